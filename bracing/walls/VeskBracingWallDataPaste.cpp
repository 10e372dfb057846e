// A wall's properties pasted onto another wall, and the plain setters the
// paste goes through.
#include <cmath>

#include "VeskBracingWallData.h"
#include "VeskStoreValue.h"

namespace {

// Reals change only by more than 1e-6.
bool StoreReal(double& field, double value) {
  if (!std::isfinite(value) || std::fabs(field - value) <= 1e-6) return false;
  field = value;
  return true;
}

}  // namespace

void VeskBracingWallDataClass::setLoadBearing(bool value) {
  if (VeskStoreValue(wallData.LoadBearing, value)) SetModified();
}
void VeskBracingWallDataClass::setWallWeight(double value) {
  if (StoreReal(wallData.WallWeight, value)) SetModified();
}
void VeskBracingWallDataClass::setRoofAndFloorLoad(double value) {
  if (StoreReal(wallData.RoofAndFloorLoad, value)) SetModified();
}
void VeskBracingWallDataClass::setPlasterType(PlasterTypeSet value) {
  if (!VeskStoreValue(wallData.PlasterType, value)) return;
  SetModified();
  SetToCalculate();
}
void VeskBracingWallDataClass::setIsSupportWall(bool value) {
  if (VeskStoreValue(wallData.IsSupportWall, value)) SetModified();
}
void VeskBracingWallDataClass::setTransparent(bool value) {
  if (VeskStoreValue(wallData.Transparent, value)) SetModified();
}

void VeskBracingWallDataClass::PasteVoidsTo(VeskBracingWallDataClass* target, bool panels, bool openings) const {
  const double ratio = double(target->wallLength()) / double(wallLength());
  const auto copy = [&](VeskBracingVoidClass* from, VeskBracingVoidClass* to) {
    from->PastePropertiesTo(to, true);
    const double x = std::nearbyint(ratio * from->positionX());
    to->setPositionX(std::int32_t(std::fmin(x, double(INT32_MAX))));
  };
  if (panels)
    for (const auto& panel : p_Bracings)
      if (!target->FindVoidOnSamePosition(panel.get(), ratio)) copy(panel.get(), target->CreateAndAddWallBracing());
  if (openings)
    for (const auto& opening : p_Openings)
      if (!target->FindVoidOnSamePosition(opening.get(), ratio)) copy(opening.get(), target->CreateAndAddWallOpening());
}

void VeskBracingWallDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  auto* to = dynamic_cast<VeskBracingWallDataClass*>(target);
  if (to == this) return;
  // No length, no ratio to place the elements by: nothing is pasted.
  if (to && wallLength() <= 0) return;
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  if (!to) return;
  to->setDescription(description());
  to->setLoadBearing(loadBearing());
  to->setWallWeight(wallWeight());
  to->setRoofAndFloorLoad(roofAndFloorLoad());
  to->setPlasterType(plasterType());
  p_OutHeight->PastePropertiesTo(to->p_OutHeight.get(), true);
  p_InHeight->PastePropertiesTo(to->p_InHeight.get(), true);
  PasteVoidsTo(to, true, true);
  to->setApplyFastener(applyFastener());
  to->setFastenerGroup(fastenerGroup());
  to->setFastener(fastener());
  to->setFastenerSpacing(fastenerSpacing());
  to->setWallDefinition(wallDefinition());
  to->setIsSupportWall(isSupportWall());
  to->setTransparent(transparent());
}

void VeskBracingWallDataClass::PasteGeometryPropertiesTo(VeskBracingWallDataClass* to) const {
  if (!to || to == this) return;
  to->setDescription(description());
  to->setLoadBearing(loadBearing());
  to->setWallWeight(wallWeight());
  to->setRoofAndFloorLoad(roofAndFloorLoad());
  to->setPlasterType(plasterType());
  to->setApplyFastener(applyFastener());
  to->setFastener(fastener());
  to->setFastenerSpacing(fastenerSpacing());
  to->setWallDefinition(wallDefinition());
  to->setIsSupportWall(isSupportWall());
  to->setTransparent(transparent());
  p_OutHeight->PastePropertiesTo(to->p_OutHeight.get(), true);
  p_InHeight->PastePropertiesTo(to->p_InHeight.get(), true);
}

void VeskBracingWallDataClass::PasteStudRulesPropertiesTo(VeskBracingWallDataClass* to) const {
  if (!to || to == this) return;
  for (const auto& rules : p_StudRules)
    if (VeskBracingWallStudRulesClass* other = to->FindStudRules(rules->wallPlaneType()))
      rules->PastePropertiesTo(other, true);
}

void VeskBracingWallDataClass::PasteWallPropertiesTo(VeskBracingWallDataClass* to, PasteWallDataSet kinds) const {
  if (!to || to == this || wallLength() <= 0) return;
  if (kinds.has(pwdt_Geometry)) PasteGeometryPropertiesTo(to);
  if (kinds.has(pwdt_Bracing) || kinds.has(pwdt_Opening))
    PasteVoidsTo(to, kinds.has(pwdt_Bracing), kinds.has(pwdt_Opening));
  if (kinds.has(pwdt_WallStudRules)) PasteStudRulesPropertiesTo(to);
  // The studs regenerate from their rules once the framing is built.
}
