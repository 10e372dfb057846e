/*
 * Gives the actions of one load combination their circular resultants and their copying. The
 * resultants depend on the shape of the footing found up the parent chain, so the same data can
 * answer differently once its parent changes.
 */
#include "DodeDizuMemberLoadCombinationData.h"

#include <cmath>

#include "DodeDizuMember.h"
#include "DodeDizuStore.h"

VESK_CLASS_IMPL(DodeDizuMemberLoadCombinationDataClass, VeskObjectClass)

namespace footing_combination {
bool OnCircle(const VeskObjectClass& object) {
  // An object with no footing above it counts as not circular.
  const auto* footing = object.GetParent<DodeDizuMemberClass>();
  return footing && footing->footingType() == est_Circle;
}
}  // namespace footing_combination

double DodeDizuMemberLoadCombinationDataClass::lateralForce() const {
  if (!footing_combination::OnCircle(*this)) return 0;
  // Forces of 3 kN and 4 kN along the two axes give 5 kN; the signs drop out.
  return std::hypot(combinationData.LateralForceX, combinationData.LateralForceY);
}

double DodeDizuMemberLoadCombinationDataClass::lateralMoment() const {
  if (!footing_combination::OnCircle(*this)) return 0;
  return std::hypot(combinationData.LateralMomentX, combinationData.LateralMomentY);
}

void DodeDizuMemberLoadCombinationDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  auto* data = dynamic_cast<DodeDizuMemberLoadCombinationDataClass*>(target);
  if (!data) return VeskObjectClass::PastePropertiesTo(target, copyName);
  // The target's change marking is off during the copy and then put back as it was, so a caller
  // that had already switched it off finds it still off.
  const bool was = data->modifySelf();
  data->setModifySelf(false);
  VeskObjectClass::PastePropertiesTo(target, copyName);
  DodeDizuMemberLoadCombinationDataSaveDataType& to = data->combinationData;
  const DodeDizuMemberLoadCombinationDataSaveDataType& from = combinationData;
  to.GravityForce = from.GravityForce;
  to.GravityMoment = from.GravityMoment;
  to.LateralForceX = from.LateralForceX;
  to.LateralMomentX = from.LateralMomentX;
  to.LateralForceY = from.LateralForceY;
  to.LateralMomentY = from.LateralMomentY;
  to.LateralEccMomX = from.LateralEccMomX;
  to.LateralEccMomY = from.LateralEccMomY;
  to.UpLiftForce = from.UpLiftForce;
  to.TotalGForce = from.TotalGForce;
  to.IsDeadLoad = from.IsDeadLoad;
  data->setModifySelf(was);
}

VESK_LEVEL_SNAPSHOT(DodeDizuMemberLoadCombinationDataClass, VeskObjectClass, combinationData)

