#pragma once
// What the front-page tests share: the classes registered, an application
// for fonts, and XML written and read back.
#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "VeskReadObject.h"
#include "VeskXMLWriter.h"
#include "ZuviVeduvRegistration.h"

inline QGuiApplication* FrontPagesApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "frontpages_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

inline void RegisterFrontPagesTestClasses() {
  FrontPagesApplication();
  RegisterFrontPagesClasses();
}

inline QString ToXML(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  if (!reader) return nullptr;
  auto top = reader->TakeTopObject();
  if (!top || !top->IsA(T::StaticClassInfo())) return nullptr;
  top->FixUp();
  return TakeAs<T>(top);
}

// A white image of the size, for drawing into.
inline QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}
