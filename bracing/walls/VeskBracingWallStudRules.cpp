#include "VeskBracingWallStudRules.h"

#include <algorithm>

#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingWallStudRulesClass, VeskObjectClass)

VeskBracingWallStudRulesClass::VeskBracingWallStudRulesClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_NoggingRules(std::make_unique<VeskBracingWallNoggingRulesClass>(this)) {}

VeskBracingWallStudRulesClass::~VeskBracingWallStudRulesClass() = default;

VESK_LEVEL_SNAPSHOT(VeskBracingWallStudRulesClass, VeskObjectClass, rulesData)
VESK_LEVEL_XML_FIELDS(VeskBracingWallStudRulesClass, VeskObjectClass, rulesData,
                      VeskBracingWallStudRulesSaveDataType)

VeskBracingJunctionClass* VeskBracingWallStudRulesClass::CreateAndAddJunction() {
  return p_Junctions.Add(std::make_unique<VeskBracingJunctionClass>(this));
}

VeskBracingJunctionClass* VeskBracingWallStudRulesClass::FindJunctionForWall(const QString& wallName) const {
  for (const auto& junction : p_Junctions)
    if (VeskSameText(junction->wallName(), wallName)) return junction.get();
  return nullptr;
}

bool VeskBracingWallStudRulesClass::hasChanged() const {
  return VeskObjectClass::hasChanged() ||
         bracing_rules::DiffersFromDefaults(VeskBracingWallStudRulesSaveDataTypeFields(), rulesData);
}

void VeskBracingWallStudRulesClass::FixUp() {
  VeskObjectClass::FixUp();
  for (const auto& junction : p_Junctions) junction->FixUp();
}

void VeskBracingWallStudRulesClass::SetSelectedState(bool state) {
  for (const auto& junction : p_Junctions) junction->setSelected(state);
}

void VeskBracingWallStudRulesClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Junctions.Clear();
}

void VeskBracingWallStudRulesClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Junctions, stream);
  p_NoggingRules->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingWallStudRulesClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& junction : p_Junctions)
    if (junction->hasChanged()) junction->SaveToXML(writer);
  if (p_NoggingRules->hasChanged()) p_NoggingRules->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingWallStudRulesClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Junctions, child, this) || bracing_rules::ReplaceOwned(p_NoggingRules, child, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingWallStudRulesClass::PasteSettingsTo(VeskBracingWallStudRulesClass& to) const {
  to.setApply(apply());
  to.setApplyGeneral(applyGeneral());
  to.setApplyTopPlate(applyTopPlate());
  to.setApplyBottomPlate(applyBottomPlate());
  to.setStartDistance(startDistance());
  to.setSpacing(spacing());
  to.setNumberOf(numberOf());
  to.setFillIn(fillIn());
  to.setAddStartItem(addStartItem());
  to.setAddEndItem(addEndItem());
  to.setEqualCommonStuds(equalCommonStuds());
  p_NoggingRules->PastePropertiesTo(to.p_NoggingRules.get(), true);
}

void VeskBracingWallStudRulesClass::PasteDefaultPropertiesTo(VeskBracingWallStudRulesClass* target) {
  if (target && target != this) PasteSettingsTo(*target);
}

void VeskBracingWallStudRulesClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingWallStudRulesClass*>(target);
  if (!to || to == this) return;
  PasteSettingsTo(*to);
  const int n = std::min(numberOfJunctions(), to->numberOfJunctions());
  for (int i = 1; i <= n; ++i) GetJunction(i)->PastePropertiesTo(to->GetJunction(i), copyName);
}
