#include "VeskBracingReadModel.h"

#include "VeskBracingCommonVoid.h"
#include "VeskBracingStudDefaultData.h"

namespace bracing_read_model {

struct Rename {
  std::int32_t before;
  const char16_t* element;
  const VeskClassInfo& (*made)();
};
const Rename kRenames[] = {
    {VeskBracingReadModelClass::CommonVoidNamesVersion, u"VeskBracingWallBracingClass",
     &VeskBracingCommonWallBracingClass::StaticClassInfo},
    {VeskBracingReadModelClass::CommonVoidNamesVersion, u"VeskBracingWallOpeningClass",
     &VeskBracingCommonWallOpeningClass::StaticClassInfo},
    {VeskBracingReadModelClass::StudDefaultDataVersion, u"VeskBracingStudDescriptionCollectionClass",
     &VeskBracingStudDefaultDataCollectionClass::StaticClassInfo},
    {VeskBracingReadModelClass::StudDefaultDataVersion, u"VeskBracingStudDescriptionClass",
     &VeskBracingStudDefaultDataClass::StaticClassInfo},
};

}  // namespace bracing_read_model

std::unique_ptr<VeskObjectClass> VeskBracingReadModelClass::CreateElementObject(const QString& elementName,
                                                                               VeskObjectClass* parent) {
  const std::int32_t version = ModelObject() ? FileVersion() : 0;
  for (const bracing_read_model::Rename& rule : bracing_read_model::kRenames)
    if (version > 0 && version < rule.before && VeskSameText(elementName, rule.element))
      return VeskObjectClass::CreateInstance(rule.made(), parent);
  return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
}
