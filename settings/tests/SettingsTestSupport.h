#pragma once
// Shared helpers of the settings tests: attribute lists as one text, XML and
// snapshot round trips, the child elements an object writes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <ostream>

#include "VeskObject.h"
#include "VeskReadObject.h"
#include "VeskSettingsRegistration.h"
#include "VeskXMLWriter.h"

#include "../../core/tests/QtPrinters.h"

namespace settings_test {

// The attributes an object writes, as "Name=value" joined by "; ".
inline QString Attributes(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList parts;
  for (const auto& [name, value] : attributes.items()) parts << name + u'=' + value;
  return parts.join(QStringLiteral("; "));
}

inline QString XmlText(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

// The element names of the object's direct children, in file order.
inline QStringList ChildElements(VeskObjectClass& object) {
  QStringList names;
  for (const QString& line : XmlText(object).split(QStringLiteral("\r\n"))) {
    if (!line.startsWith(QStringLiteral("  <")) || line.startsWith(QStringLiteral("   ")) ||
        line.startsWith(QStringLiteral("  </")))
      continue;
    QString name = line.mid(3);
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[ />]")));
    names << name.left(end);
  }
  return names;
}

// The object of a document's root element, built by the loader.
template <class T>
std::unique_ptr<T> ReadXml(const QString& xml) {
  const QString text = xml.startsWith(QStringLiteral("<?xml"))
                           ? xml
                           : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n") + xml;
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  if (!top || !top->IsA(T::StaticClassInfo())) {
    ADD_FAILURE() << "root is not a " << T::StaticClassInfo().className;
    return nullptr;
  }
  return std::unique_ptr<T>(static_cast<T*>(top.release()));
}

template <class T>
std::unique_ptr<T> XmlCopy(VeskObjectClass& object) {
  return ReadXml<T>(XmlText(object));
}

template <class T>
std::unique_ptr<T> SnapshotCopy(VeskObjectClass& object) {
  std::unique_ptr<VeskObjectClass> copy = object.Duplicate(nullptr);
  if (!copy->IsA(T::StaticClassInfo())) {
    ADD_FAILURE() << "snapshot is not a " << T::StaticClassInfo().className;
    return nullptr;
  }
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

// Fonts and painters want a GUI application; one lives for the whole run.
inline bool EnsureGuiApplication() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  if (QCoreApplication::instance()) return false;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "settings_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return app != nullptr;
}

class SettingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterSettingsClasses(); }
};

}  // namespace settings_test
