/*
 * Lets bracing files of earlier versions be read into the present classes. CreateElementObject
 * chooses the class for an element, TranslateAttribute rewrites attribute names and values through
 * its references, and AfterReadObject fills in what an older file did not say. The three go by
 * FileVersion, where 0 switches no rule on. The check of kind names at the end of
 * TranslateAttribute applies whatever the version.
 */
#include "VeskBracingReadModel.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingConstants.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingFloorDataOld.h"
#include "VeskBracingModel.h"
#include "VeskBracingJunction.h"
#include "VeskBracingNode.h"
#include "VeskBracingStudDefaultData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallFastener.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskBracingWallStudRules.h"
#include "VeskDraftSpan.h"
#include "VeskExceptions.h"
#include "VeskFieldTable.h"
#include "VeskPipe.h"
#include "VeskTextUtils.h"

namespace bracing_read_model {

// One rule: in files with a version from 1 up to but not including before, the element is made as
// the class that made returns. Holding a function rather than the class info means the info is
// asked for only when a rule applies.
struct Rename {
  std::int32_t before;
  const char16_t* element;
  const VeskClassInfo& (*made)();
  bool inLibraryOnly;
};
// The first rule that fits wins. The two void names are limited to the library because a wall's
// own panels and openings still use classes of those names.
const Rename kRenames[] = {
    {VeskBracingReadModelClass::CommonVoidNamesVersion, u"VeskBracingWallBracingClass",
     &VeskBracingCommonWallBracingClass::StaticClassInfo, true},
    {VeskBracingReadModelClass::CommonVoidNamesVersion, u"VeskBracingWallOpeningClass",
     &VeskBracingCommonWallOpeningClass::StaticClassInfo, true},
    {VeskBracingReadModelClass::WallNodesVersion, u"VeskBracingWallPointClass", &VeskBracingNodeClass::StaticClassInfo,
     false},
    {VeskBracingReadModelClass::StudDefaultDataVersion, u"VeskBracingStudDescriptionCollectionClass",
     &VeskBracingStudDefaultDataCollectionClass::StaticClassInfo, false},
    {VeskBracingReadModelClass::StudDefaultDataVersion, u"VeskBracingStudDescriptionClass",
     &VeskBracingStudDefaultDataClass::StaticClassInfo, false},
};

// The kinds a bracing file writes by name.
struct KindAttribute {
  // An attribute name with the texts allowed as its value.
  const char16_t* name;
  std::span<const char* const> names;
};
// The texts come from the enumerations themselves, so a value added there is accepted here without
// a change to this table.
const KindAttribute kKinds[] = {
    {u"WallStudType", VeskEnumNames(WallStudTypeSet{})},
    {u"WallPlaneType", VeskEnumNames(WallPlaneTypeSet{})},
    {u"BracingVoidType", VeskEnumNames(BracingVoidTypeSet{})},
    {u"LogoType", VeskEnumNames(FastenerLogoTypeSet{})},
    {u"PipeType", VeskEnumNames(PipeTypeSet{})},
};

// Limits the kind check to these classes and those derived from them; an attribute of the same
// name on another object passes unchecked. A new class that writes one of the kinds has to be
// added here to be checked.
bool IsBracingClass(const VeskObjectClass* object) {
  return VeskObjectClass::IsA(object, &VeskBracingWallDataClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskDraftCommonSpanClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingStudDefaultDataClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingVoidClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingCommonVoidClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingWallFastenerClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingFastenerClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskPipeClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingWallStudRulesClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingWallOpeningStudRulesClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingJunctionClass::StaticClassInfo()) ||
         VeskObjectClass::IsA(object, &VeskBracingJunctionRowClass::StaticClassInfo());
}

}  // namespace bracing_read_model

std::unique_ptr<VeskObjectClass> VeskBracingReadModelClass::CreateElementObject(const QString& elementName,
                                                                               VeskObjectClass* parent) {
  // While no model object exists yet, as for the root element, the version counts as 0 and the
  // element goes to the base reader under its own name.
  const std::int32_t version = ModelObject() ? FileVersion() : 0;
  // Only a direct child of the library counts; the parent's own parents are not looked at.
  const bool inLibrary = VeskObjectClass::IsA(parent, &VeskBracingCommonDataCollectionClass::StaticClassInfo());
  // Floors of older files held their own wall points and walls.
  if (version > 0 && version < OwnWallsFloorVersion && VeskSameText(elementName, u"VeskBracingFloorDataClass") &&
      VeskObjectClass::IsA(parent, &VeskBracingModelClass::StaticClassInfo()))
    return VeskObjectClass::CreateInstance(VeskBracingFloorDataOldClass::StaticClassInfo(), parent);
  // The version test is strict: if before were 12, a file of version 11 would be translated and
  // one of version 12 would not.
  for (const bracing_read_model::Rename& rule : bracing_read_model::kRenames)
    if (version > 0 && version < rule.before && (inLibrary || !rule.inLibraryOnly) &&
        VeskSameText(elementName, rule.element))
      return VeskObjectClass::CreateInstance(rule.made(), parent);
  return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
}

void VeskBracingReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  // The base goes first, so the rules below see the name and value as it left them.
  VeskReadBaseModelClass::TranslateAttribute(object, name, value);
  if (!ModelObject() || !object) return;
  const std::int32_t version = FileVersion();
  // Walls once named their ends by wall point number; only the attribute's name changes, the
  // number is kept as it stands.
  if (version > 0 && version < WallNodesVersion && VeskObjectClass::IsA(object, &VeskBracingWallDataClass::StaticClassInfo())) {
    if (VeskSameText(name, u"IWallPointNumber"))
      name = QStringLiteral("INodeIndex");
    else if (VeskSameText(name, u"JWallPointNumber"))
      name = QStringLiteral("JNodeIndex");
  }
  // The single jamb of older files becomes the left one. This has to come before the kind check
  // below, which tests the new value.
  if (version > 0 && version < TwoJambsVersion && VeskSameText(name, u"WallStudType") &&
      VeskSameText(value, u"wst_Jamb") &&
      (VeskObjectClass::IsA(object, &VeskDraftWallSpanClass::StaticClassInfo()) ||
       VeskObjectClass::IsA(object, &VeskBracingStudDefaultDataClass::StaticClassInfo())))
    value = QStringLiteral("wst_JambLeft");
  // Unlike the other limits this one is inclusive: the constant is the last version with the old
  // names, not the first with the new.
  if (version > 0 && version <= LastDXFNamesVersion) {
    if (VeskObjectClass::IsA(object, &VeskBracingFloorDataClass::StaticClassInfo())) {
      if (VeskSameText(name, u"SaveToDXF"))
        name = QStringLiteral("SaveToCAD");
      else if (VeskSameText(name, u"DXFFileName"))
        name = QStringLiteral("CADFileName");
    } else if (VeskObjectClass::IsA(object, &VeskBracingFastenerGroupClass::StaticClassInfo()) &&
               VeskSameText(name, u"DXFFilePath")) {
      // Fastener groups used another old name than floors, but both end up as CADFileName.
      name = QStringLiteral("CADFileName");
    }
  }
  // Reached after all translations, so older spellings have had their chance to become present
  // ones.
  if (!bracing_read_model::IsBracingClass(object)) return;
  // A negative result means the text is not among the names. Raising stops the read, so an unknown
  // kind is not taken for some other one.
  for (const bracing_read_model::KindAttribute& kind : bracing_read_model::kKinds)
    if (VeskSameText(name, kind.name) && VeskFieldDetail::ReadEnumValue(value, kind.names) < 0)
      throw EReadError(QStringLiteral("%1 is no %2 known to this program").arg(value, name));
}

// Works on what the object holds after reading: in an older file a panel with height 2400 keeps
// it, while one with height 0 is set to full height.
void VeskBracingReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadBaseModelClass::AfterReadObject(object);
  if (!ModelObject() || !object) return;
  // Panels of older files kept no height for the full height.
  if (FileVersion() > 0 && FileVersion() < WallNodesVersion)
    if (auto* panel = dynamic_cast<VeskBracingWallBracingClass*>(object); panel && panel->height() == 0)
      panel->setFullHeight(true);
}
