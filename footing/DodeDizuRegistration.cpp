/*
 * Passes the class info of the footing types to the shared registry and then adds the footing job
 * module. The model's own registration runs first, the table follows in the order listed, and the
 * job module comes last. A static flag lets the whole sequence run once; later calls return
 * without touching the registry.
 */
#include "DodeDizuRegistration.h"

#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuCommonModelCollection.h"
#include "DodeDizuCriticalFactors.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskModelRegistration.h"

void RegisterFootingClasses() {
  // Raised before the work starts, so a call that comes back here during registration returns at
  // once instead of registering the classes twice.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterModelClasses();
  // The loop below registers exactly what is listed here, so a new footing class needs its own
  // entry. The entries are addresses of the class infos, not copies.
  const VeskClassInfo* classes[] = {
      &DodeDizuSoilStrataDataClass::StaticClassInfo(),
      // load sets
      &DodeDizuMemberLoadCombinationDataClass::StaticClassInfo(),
      &DodeDizuDurationFactorsClass::StaticClassInfo(),
      &DodeDizuLoadClass::StaticClassInfo(),
      &DodeDizuMemberLoadClass::StaticClassInfo(),
      &DodeDizuAdditionalLoadClass::StaticClassInfo(),
      &DodeDizuLoadCollectionClass::StaticClassInfo(),
      // soils and libraries
      &DodeDizuSoilClass::StaticClassInfo(),
      &DodeDizuSkinFrictionClass::StaticClassInfo(),
      &DodeDizuBearingPressureClass::StaticClassInfo(),
      &DodeDizuCommonModelCollectionClass::StaticClassInfo(),
      &DodeDizuCommonDataCollectionClass::StaticClassInfo(),
      // results
      &DodeDizuCriticalFactorsClass::StaticClassInfo(),
      &DodeDizuSkinFrictionCalculationDataClass::StaticClassInfo(),
      &DodeDizuLocalCombinationDataClass::StaticClassInfo(),
      &DodeDizuCombinationDataClass::StaticClassInfo(),
      &DodeDizuCalculationDataClass::StaticClassInfo(),
      // drawing blocks
      &DodeDizuMemberElementClass::StaticClassInfo(),
      &DodeDizuingMemberElementClass::StaticClassInfo(),
      &VeskBackFillMemberElementClass::StaticClassInfo(),
      &VeskGroundSurfaceMemberElementClass::StaticClassInfo(),
      &VeskUpStandMemberElementClass::StaticClassInfo(),
      // the mark and the model
      &DodeDizuMemberClass::StaticClassInfo(),
      &DodeDizuModelClass::StaticClassInfo(),
  };
  for (const VeskClassInfo* info : classes) VeskObjectClass::RegisterClass(*info);
  RegisterFootJobModule();
}
