#pragma once
// What the geometry tests share: the classes registered, XML written to text
// and read back, the attribute names an object writes, a 3D view that
// records what it is asked to do, and a file's bytes read and written.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <cmath>

#include "SilentOpenGL.h"
#include "VeskGraphicsRegistration.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskPlane.h"
#include "VeskReadObject.h"
#include "VeskVectorPage.h"
#include "VeskXMLWriter.h"

namespace geometry_test {

// A file's bytes; none when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline TPoint3D P(double x, double y, double z = 0) { return MakePoint3D(x, y, z); }

// A page of 200 x 100 with one text at (10, 50) in Liberation Sans of 20
// pixels, as the painter lays it out.
inline TVeskVectorPage OneTextPage(const QString& text) {
  return RecordVectorPage(QSizeF(200, 100), [&](QPainter& p) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(QPointF(10, 50), text);
  });
}

// The sides a polyline draws: one less than its points, one more when it is
// closed and ends elsewhere than it began.
inline int PolylineSides(const QList<QPointF>& points, bool closed) {
  if (points.size() < 2) return 0;
  return int(points.size()) - 1 + (closed && points.first() != points.last() ? 1 : 0);
}

inline void RegisterAll() {
  RegisterGraphicsClasses();
  RegisterGeometryClasses();
}

// Drawing text needs the application's fonts.
inline QGuiApplication* GuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

inline QString ToXML(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

// The object of the document's root element; FixUp is the caller's.
inline std::unique_ptr<VeskObjectClass> FromXML(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  return reader ? reader->TakeTopObject() : nullptr;
}

template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  auto read = FromXML(object);
  EXPECT_TRUE(read && read->IsA(T::StaticClassInfo()));
  if (!read || !read->IsA(T::StaticClassInfo())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

template <class T>
std::unique_ptr<T> Copy(VeskObjectClass& object) {
  auto copy = object.Duplicate(nullptr);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

inline QStringList AttributeNames(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList names;
  for (const auto& [name, value] : attributes.items()) names << name;
  return names;
}

inline void ExpectNear(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-4) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

inline bool Finite(const TPoint3D& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// Records the calls that place and label objects; compiles nothing.
class RecordingGL : public SilentOpenGL {
 public:
  QStringList calls;
  QList<std::uint32_t> lists;
  double dotSize = 0.001;
  double metresPerPoint = 0.002;

  bool IsList(std::uint32_t list) override { return lists.contains(list); }
  void DeleteList(std::uint32_t list) override { lists.removeAll(list); }
  void NewList(std::uint32_t list) override { lists << list; }
  void CallList(std::uint32_t) override { calls << QStringLiteral("call"); }
  void PushMatrix() override { calls << QStringLiteral("push"); }
  void PopMatrix() override { calls << QStringLiteral("pop"); }
  void Translate(double x, double y, double z) override {
    calls << QStringLiteral("translate %1 %2 %3").arg(x).arg(y).arg(z);
  }
  void Rotate(double angle, double x, double y, double z) override {
    calls << QStringLiteral("rotate %1 about %2 %3 %4").arg(angle).arg(x).arg(y).arg(z);
  }
  void Color(double r, double g, double b) override { calls << QStringLiteral("color %1 %2 %3").arg(r).arg(g).arg(b); }
  void Color(double r, double g, double b, double) override { Color(r, g, b); }
  void LoadName(std::uint32_t name) override { calls << QStringLiteral("name %1").arg(name); }
  double GetDotSize() const override { return dotSize; }
  double GetRealSizeByPoint(double points) const override { return points * metresPerPoint; }
  void DrawFacingText(const QString& text, const QFont&, double height) override {
    calls << QStringLiteral("text '%1' %2").arg(text).arg(height);
  }

  int Count(const QString& prefix) const {
    int n = 0;
    for (const QString& c : calls) n += c.startsWith(prefix);
    return n;
  }
  QStringList Matching(const QString& prefix) const {
    QStringList found;
    for (const QString& c : calls)
      if (c.startsWith(prefix)) found << c;
    return found;
  }
};

}  // namespace geometry_test
