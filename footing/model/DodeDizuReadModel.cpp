/*
 * Reads footing files of older versions by translating them as they are parsed. Old element names
 * are mapped to present classes, then attributes are renamed or rewritten, and what needs a
 * complete object waits until that object has been read. One value, the added gravity load, is
 * carried from the attribute step to the end of its footing. Each rule has its own version limit,
 * and a version of zero or less gets no translation.
 */
#include "DodeDizuReadModel.h"

#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskXMLWriter.h"

namespace footing_read_model {

// A rule holds for files with a version below "before". A 3010 file's DodeDizuMemberReactionClass
// becomes a DodeDizuMemberLoadClass, while in a 3011 file the same name goes to the base reader.
struct Rename {
  std::int32_t before;
  const char16_t* element;
  const VeskClassInfo& (*made)();
};
const Rename kRenames[] = {
    {3011, u"DodeDizuMemberReactionCombinationDataClass", &DodeDizuMemberLoadCombinationDataClass::StaticClassInfo},
    {3011, u"DodeDizuMemberReactionClass", &DodeDizuMemberLoadClass::StaticClassInfo},
    {3019, u"DodeDizuMemberLoadCollectionClass", &DodeDizuLoadCollectionClass::StaticClassInfo},
    {3019, u"DodeDizuModelDataClass", &DodeDizuSoilStrataDataClass::StaticClassInfo},
};

}  // namespace footing_read_model

std::unique_ptr<VeskObjectClass> DodeDizuReadModelClass::CreateElementObject(const QString& elementName,
                                                                             VeskObjectClass* parent) {
  const std::int32_t version = Version();
  for (const footing_read_model::Rename& rule : footing_read_model::kRenames)
    if (version > 0 && version < rule.before && VeskSameText(elementName, rule.element))
      return VeskObjectClass::CreateInstance(rule.made(), parent);
  return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
}

void DodeDizuReadModelClass::TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) {
  VeskReadBaseModelClass::TranslateAttribute(object, name, value);
  const std::int32_t version = Version();
  if (!object || version <= 0) return;
  if (object->IsA(DodeDizuMemberClass::StaticClassInfo())) {
    // Only the four-character prefix changes: "fmt_X" becomes "est_X". A value without the prefix
    // is left alone.
    if (version < 3005 && VeskSameText(name, u"FootingType") && value.startsWith(QStringLiteral("fmt_")))
      value = QStringLiteral("est_") + value.mid(4);
    if (version < 3006 && VeskSameText(name, u"IsAlternative") && XMLTextToBoolean(value)) {
      name = QStringLiteral("MemberType");
      value = QStringLiteral("mt_FootAltSize");
    }
    // Kept aside because the load groups that will carry it are children of the footing, read
    // after its attributes.
    if (version < 3019 && VeskSameText(name, u"AddGravityLoad")) p_AddGravityLoad = XMLTextToReal(value);
  }
  if (object->IsA(DodeDizuLoadClass::StaticClassInfo())) {
    if (version < 3019 && VeskSameText(name, u"MarkDescription")) name = QStringLiteral("Description");
    if (version < 3012 && object->IsA(DodeDizuMemberLoadClass::StaticClassInfo()) && VeskSameText(name, u"Axis")) {
      // The old format named one axis per load; now each direction has its own flag. The axis
      // picks the flag's name, and the value is overwritten last because these tests still read
      // it.
      if (VeskSameText(value, u"lat_XAxis"))
        name = QStringLiteral("UseGravityForce");
      else if (VeskSameText(value, u"lat_YAxis"))
        name = QStringLiteral("UseLateralForce");
      else if (VeskSameText(value, u"lat_ZAxis"))
        name = QStringLiteral("UseAxialForce");
      else
        return;
      value = QStringLiteral("-1");
    }
  }
}

void DodeDizuReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadBaseModelClass::AfterReadObject(object);
  const std::int32_t version = Version();
  if (!object || version <= 0) return;
  if (version < 3012) {
    // Runs when the set is complete, since its loads must all be there before the list is
    // compacted.
    if (auto* set = dynamic_cast<DodeDizuLoadCollectionClass*>(object)) set->CompacMemberLoadsList();
    // The set that files before 3011 had no element for holds one reaction
    // per axis as well.
    if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(object); footing && version < 3011)
      for (int i = 1; i <= footing->numberOfLoadCollections(); ++i) footing->GetLoadCollection(i)->CompacMemberLoadsList();
  }
  if (version < 3019)
    if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(object)) {
      // A load within 1e-6 of zero is treated as none, so no group or load is created for it.
      if (std::fabs(p_AddGravityLoad) > 1e-6) {
        if (footing->numberOfLoadCollections() == 0)
          footing->CreateAndAddLoadCollection()->setName(
              footing->GetNextLoadCollectionName(QStringLiteral("Load group")));
        // Each group gets the full force, not a share: 5 with two groups adds a load of 5 to both.
        for (int i = 1; i <= footing->numberOfLoadCollections(); ++i) {
          DodeDizuLoadCollectionClass* set = footing->GetLoadCollection(i);
          DodeDizuAdditionalLoadClass* load = set->CreateAndAddAdditionalLoad();
          load->setName(set->GetNextAdditionalLoadName(QStringLiteral("Additional load")));
          load->setForce(p_AddGravityLoad);
          load->setUseGravityForce(true);
        }
      }
      // Cleared after each footing, or the next one without the attribute would take over this
      // load.
      p_AddGravityLoad = 0;
    }
  // The model ends after its children, so the soils from the file are already in the list.
  if (auto* model = dynamic_cast<DodeDizuModelClass*>(object)) {
    DodeDizuSoilStrataDataClass* soils = model->soilStrataData();
    if (version < 3013) soils->CreateDefaultData();
    // Copies the first soil's item properties to the others: with three soils, to 2 and 3. With
    // one or none the loop does not run.
    if (version < 3032)
      for (int i = 2; i <= soils->numberOfSoils(); ++i) soils->GetSoil(1)->PasteItemsPropertiesTo(soils->GetSoil(i));
  }
}
