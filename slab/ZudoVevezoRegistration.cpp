/*
 * Registers the slab classes once per process, however often it is called, and does so after the
 * model classes.
 */
#include "ZudoVevezoRegistration.h"

#include "VeskModelRegistration.h"
#include "ZudoVevezoCalculationData.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoModelLoad.h"

void RegisterSlabClasses() {
  static bool done = false;
  if (done) return;
  // Set before the registrations run, so a nested call made from within one of them would return
  // at once instead of starting over.
  done = true;
  RegisterModelClasses();
  VeskObjectClass::RegisterClass(ZudoVevezoCalculationRecordClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZudoVevezoCalculationDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZudoVevezoMemberClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZudoVevezoCommonModelCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZudoVevezoCommonDataCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZudoVevezoModelClass::StaticClassInfo());
  RegisterDidudiJobModule();
}
