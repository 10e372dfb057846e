#pragma once
// Helpers of the module settings tests: registration, the attribute names an
// object writes, and the names a field table gives for a new record.
#include "SettingsTestSupport.h"
#include "VeskFieldTable.h"
#include "VeskModuleSettingsRegistration.h"

namespace settings_test {

// What every module settings element writes first.
inline const QStringList& BaseAttributeNames() {
  static const QStringList names{"Show3DView",      "ShowBitmapView",  "BeforePageNumber",
                                 "AfterPageNumber", "StartPageNumber", "MemberModelTitle"};
  return names;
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

// The attribute names of the table's fields written always, in table order.
inline QStringList AlwaysWrittenNames(const VeskFieldTable& table) {
  QStringList names;
  for (const VeskFieldInfo& f : table.fields())
    if (f.rule == VeskWriteRule::Always) names << QString::fromLatin1(f.xmlName);
  return names;
}

class ModuleSettingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterSettingsClasses();
    RegisterModuleSettingsClasses();
  }
};

}  // namespace settings_test
