/*
 * Brings attributes of older load files to their present names while the XML is read, one
 * attribute at a time. The file's version and the class of the object being read decide which
 * table applies; anything else keeps what the base reader made of it.
 */
#include "VeskLoadReadModel.h"

#include "DeadLoad.h"
#include "VeskLoadMember.h"

namespace load_read_model {
// Both bounds are exclusive: a file of version 3001 has its mark attributes renamed, one of 3002
// does not.
constexpr std::int32_t kMarkNamesBefore = 3002;
constexpr std::int32_t kDeadLoadLocationBefore = 3017;

const char16_t* const kMarkNames[][2] = {{u"Mark", u"MarkName"},
                                         {u"Notes", u"Note"},
                                         {u"DateMarkCreated", u"DateCreated"},
                                         {u"DateMarkLastEdited", u"DateEdited"}};
const char16_t* const kLocations[][2] = {{u"ll_Roof", u"lt_Roof"}, {u"ll_Wall", u"lt_Wall"}, {u"ll_Floor", u"lt_Floor"}};
}  // namespace load_read_model

void VeskLoadReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadBaseModelClass::TranslateAttribute(object, name, value);
  if (!object) return;
  const std::int32_t version = FileVersion();
  if (version < load_read_model::kMarkNamesBefore && object->IsA(VeskLoadMemberClass::StaticClassInfo())) {
    for (const auto& rule : load_read_model::kMarkNames)
      if (VeskSameText(name, rule[0])) {
        name = QString::fromUtf16(rule[1]);
        return;
      }
  }
  if (version < load_read_model::kDeadLoadLocationBefore && object->IsA(DeadLoadClass::StaticClassInfo()) &&
      VeskSameText(name, u"Location")) {
    name = QStringLiteral("LocationType");
    // Values must match exactly, and one not in the table stays as read. No result is itself an
    // old name, so running on after a match does no harm.
    for (const auto& rule : load_read_model::kLocations)
      if (value == QString::fromUtf16(rule[0])) value = QString::fromUtf16(rule[1]);
  }
}
