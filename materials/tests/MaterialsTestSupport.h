#pragma once
// What the materials tests share: the classes registered, the attributes an
// object writes, XML written and read back, snapshot copies, a steel material
// stand-in that owns sizes, and the messages the headless service recorded.
#include <gtest/gtest.h>

#include <QHash>
#include <memory>
#include <ostream>

#include <QGuiApplication>
#include <QStringList>

#include "SteelMaterialSize.h"
#include "VeskExceptions.h"
#include "VeskStream.h"
#include "TimberMaterial.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskSteelInterfaces.h"
#include "VeskObject.h"
#include "VeskPaintBox.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace materials_test {

inline QHash<QString, QString> Attributes(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QHash<QString, QString> result;
  for (const auto& [name, value] : attributes.items()) result.insert(name, value);
  return result;
}

inline QString XMLText(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

template <class T>
std::unique_ptr<T> ReadXML(const QString& text, VeskObjectClass* parent = nullptr) {
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, parent, QString());
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  if (!top || !top->IsA(T::StaticClassInfo())) {
    ADD_FAILURE() << "root is not a " << T::StaticClassInfo().className;
    return nullptr;
  }
  return std::unique_ptr<T>(static_cast<T*>(top.release()));
}

template <class T>
std::unique_ptr<T> XMLRoundTrip(VeskObjectClass& object, VeskObjectClass* parent = nullptr) {
  return ReadXML<T>(XMLText(object), parent);
}

inline void RegisterAll() { RegisterMaterialsClasses(); }

inline QString ToXML(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

inline std::unique_ptr<VeskObjectClass> ParseXML(const QString& document) {
  const QByteArray bytes(reinterpret_cast<const char*>(document.utf16()), document.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  return reader ? reader->TakeTopObject() : nullptr;
}

// The object read back from its own XML, without FixUp.
template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  auto read = ParseXML(ToXML(object));
  EXPECT_TRUE(read && read->IsA(T::StaticClassInfo()));
  if (!read || !read->IsA(T::StaticClassInfo())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

template <class T>
std::unique_ptr<T> Copy(VeskObjectClass& object, VeskObjectClass* parent = nullptr) {
  auto copy = object.Duplicate(parent);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

inline QStringList AttributeNames(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList names;
  for (const auto& [name, value] : attributes.items()) names << name;
  return names;
}

inline QString AttributeValue(VeskObjectClass& object, const QString& name) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  return attributes.Value(name);
}

// The text of the last message shown since the last clear, empty when none.
inline QString LastMessage() {
  const auto records = VeskHeadlessMessages().records();
  return records.isEmpty() ? QString() : records.last().Text;
}

// A snapshot whose record size word at `at` is damaged must raise the
// blob-size error naming the class whose record it is.
inline void ExpectDamagedRecordRaises(QByteArray bytes, qsizetype at, VeskObjectClass* parent,
                                      const QString& className) {
  ASSERT_GE(at, 0);
  bytes[at] = char(bytes[at] + 1);
  VeskMemoryStream damaged;
  damaged.Write(bytes.constData(), bytes.size());
  try {
    VeskObjectClass::RestoreFromStream(damaged, parent, true);
    ADD_FAILURE() << "no error raised";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), className);
  }
}

inline QGuiApplication* GuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "materials_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// A steel material of one kind that owns its sizes.
class TestSteelMaterial : public VeskObjectClass, public IVeskSteelMaterial {
 public:
  explicit TestSteelMaterial(SteelType kind, double costPerTonne = 0, double energy = 0)
      : VeskObjectClass(nullptr), p_Kind(kind), p_Cost(costPerTonne), p_Energy(energy) {}
  SteelType typeOfSteel() const override { return p_Kind; }
  double costPerTonne() const override { return p_Cost; }
  double embodiedEnergy() const override { return p_Energy; }
  ResidualStressTypeSet residualStressType() const override { return residual; }
  ResidualStressTypeSet residual = rst_HR;

  SteelMaterialSizeClass* AddSize(const QString& name = QStringLiteral("Size"),
                                  const VeskClassInfo& shape = SteelMaterialSizeClass::StaticClassInfo()) {
    auto* size = sizes.Add(SteelMaterialSizeClass::CreateSteelMaterialSize(shape, this));
    size->setName(name);
    return size;
  }
  VeskOwningList<SteelMaterialSizeClass> sizes;

 private:
  SteelType p_Kind;
  double p_Cost, p_Energy;
};

inline QStringList RecordedMessages() {
  QStringList texts;
  for (const auto& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

// A double-buffered paint box over an image, white, mapping the world
// rectangle onto w x h pixels.
struct ImagePaintBox {
  TVeskPaintBox box;
  ImagePaintBox(int w, int h, const TVeskRectF& world) {
    GuiApplication();
    box.setColor(clWhite);
    box.SetBounds(0, 0, w, h);
    box.setDoubleBuffer(true);
    box.setWorldRect(world);
  }
  // The finished picture.
  const QImage& image() {
    box.canvas().Release();
    return box.bitmap();
  }
  // The colour of the first pixel within r pixels of the world point that is
  // not white; white when there is none.
  QRgb InkNear(double x, double y, int r = 1) {
    const QImage& picture = image();
    const TPoint p = box.WorldToCanvas(x, y);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (picture.valid(p.X + dx, p.Y + dy) && picture.pixel(p.X + dx, p.Y + dy) != qRgb(255, 255, 255))
          return picture.pixel(p.X + dx, p.Y + dy);
    return qRgb(255, 255, 255);
  }
  bool Dark(double x, double y, int r = 1) { return qGray(InkNear(x, y, r)) < 128; }
  // Kept to be looked at when ZURI_SHAPE_IMAGES names a folder.
  void Keep(const QString& name) {
    const QString folder = qEnvironmentVariable("ZURI_SHAPE_IMAGES");
    if (!folder.isEmpty()) image().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
};

// A timber library that owns its materials; choices placed below it find
// it up their parents.
class TestTimberLibrary : public VeskObjectClass, public IVeskTimberMaterialLibrary {
 public:
  TestTimberLibrary() : VeskObjectClass(nullptr) {}
  int numberOfMaterials() const override { return materials.count(); }
  TimberMaterialClass* GetMaterial(int i) const override {
    return i >= 1 && i <= materials.count() ? materials.GetItem(i) : nullptr;
  }
  // A material with the ten F-grades, of the kind, with the depths and
  // widths given (sawn kinds).
  TimberMaterialClass* AddMaterial(const QString& name, TimberType kind = SST,
                                   std::initializer_list<double> depths = {},
                                   std::initializer_list<double> widths = {}) {
    auto* m = materials.Add(TimberMaterialClass::CreateMaterial(this));
    m->setName(name);
    m->setTypeOfTimber(kind);
    for (double d : depths) m->dimensionsCollection()->CreateAndAddDepth()->setSize(d);
    for (double w : widths) m->dimensionsCollection()->CreateAndAddWidth()->setSize(w);
    return m;
  }
  void RemoveMaterial(TimberMaterialClass* m) { materials.Remove(m); }
  VeskOwningList<TimberMaterialClass> materials;
};

}  // namespace materials_test
