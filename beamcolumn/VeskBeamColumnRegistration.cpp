/*
 * Registers the model's classes and then the beam and column classes with VeskObjectClass, once
 * per run. RegisterBeamColumnClasses hands over the StaticClassInfo of each class in a fixed
 * sequence, and a static flag turns later calls into no-ops. Snapshots identify classes by that
 * sequence, so registration has to come before a snapshot is written or read.
 */
#include "VeskBeamColumnRegistration.h"

#include "ConcreteData.h"
#include "MemberSpanConcreteData.h"
#include "VeskReinforcementBar.h"
#include "VeskReinforcementData.h"

#include "CommonCrossingData.h"
#include "CrossingData.h"
#include "FaciaData.h"
#include "SpanMaterialData.h"
#include "TimberData.h"
#include "VeskCommonMaterialSet.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompAutoSelectItem.h"
#include "VeskCompMaterialData.h"
#include "CommonMaterialData.h"
#include "VeskCompCalculationData.h"
#include "MemberSpanAutoConcreteData.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCommonSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskModelRegistration.h"

void RegisterBeamColumnClasses() {
  static bool done = false;
  // A second pass would register the same classes again, so it returns before touching the
  // registry, RegisterModelClasses() included.
  if (done) return;
  // Set before the work starts, so a call that comes back here from inside the registration below
  // returns at once. It also means that a registration that throws is not tried again.
  done = true;
  // The model classes go first and take their places ahead of the list below; moving this call
  // would shift the identifiers of both groups.
  RegisterModelClasses();
  // The order fixes the class identifiers of snapshots for the run.
  VeskObjectClass::RegisterClass(VeskCommonMaterialSetClass::StaticClassInfo());
  // Inserting, removing or swapping a line changes the place of the classes after it. The
  // identifiers hold for one run, so they are no lasting key for stored files.
  VeskObjectClass::RegisterClass(CrossingDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(FaciaDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanConcreteDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReinforcementBarClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAutoSelectItemClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAutoSelectClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompTimberReinforcementDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BasicSpanMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SpanMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MemberSpanAutoConcreteDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MaterialLocationClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CommonMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CheckPointMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CommonMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CheckPointMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompCalculationDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCommonSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSupportMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBasePlateTimberDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBasePlateSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAxialSupportMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAxialMemberSupportClass::StaticClassInfo());
}
