/*
 * Gives tests the means to build steel sizes without a full model, save them and check the result.
 * A test registers the classes, makes a TestSteelMaterial, adds sizes to it, and then compares XML
 * text, attribute names or an object read back. GuiApplication provides the one Qt application
 * that tests needing GUI classes can share. Messages are read from the headless service, whose
 * record is shared by its users.
 */
#pragma once
// What the material tests share: the classes registered, XML written and
// read back, a steel material stand-in that owns sizes, and the messages the
// headless service recorded.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStringList>

#include "SteelMaterialSize.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskReadObject.h"
#include "VeskSteelInterfaces.h"
#include "VeskXMLWriter.h"

namespace material_test {

inline void RegisterAll() { RegisterMaterialsClasses(); }

inline QGuiApplication* GuiApplication() {
  // An application that already exists is reused. If it is not a GUI one the result is null,
  // because Qt allows only one application object per process.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  // This must come before the application is constructed, since Qt picks its platform plugin then.
  // A value already set in the environment wins.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so they have to outlive this call.
  static int argc = 1;
  static char name[] = "materials_tests";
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

template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  auto reader = ParseModelStream(writer.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  auto read = reader ? reader->TakeTopObject() : nullptr;
  EXPECT_TRUE(read && read->IsA(T::StaticClassInfo()));
  // EXPECT_TRUE records the failure but carries on, so the test is repeated here to avoid casting
  // a null or wrongly typed object.
  if (!read || !read->IsA(T::StaticClassInfo())) return nullptr;
  // The cast relies on the IsA check above; release() hands ownership to the returned pointer.
  return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

inline QStringList AttributeNames(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList names;
  // Names keep the order in which the attributes are held, so a test can check order as well as
  // presence.
  for (const auto& [name, value] : attributes.items()) names << name;
  return names;
}

// A steel material of one kind that owns its sizes.
class TestSteelMaterial : public VeskObjectClass, public IVeskSteelMaterial {
 public:
  explicit TestSteelMaterial(SteelType kind, double costPerTonne = 0, double energy = 0)
      : VeskObjectClass(nullptr), p_Kind(kind), p_Cost(costPerTonne), p_Energy(energy) {}
  SteelType typeOfSteel() const override { return p_Kind; }
  double costPerTonne() const override { return p_Cost; }
  double embodiedEnergy() const override { return p_Energy; }

  SteelMaterialSizeClass* AddSize(const QString& name = QStringLiteral("Size"),
                                  const VeskClassInfo& shape = SteelMaterialSizeClass::StaticClassInfo()) {
    // The list owns the new size and the caller gets a plain pointer, which must not be deleted or
    // used after the material is gone.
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
  // Reading does not clear the record, so messages from earlier steps are included.
  for (const auto& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

}  // namespace material_test
