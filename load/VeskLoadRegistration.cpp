/*
 * Registers the load module's classes and job-table row on the first call; later calls return at
 * once.
 */
#include "VeskLoadRegistration.h"

#include "DeadLoadCollection.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadModelLoad.h"

void RegisterLoadClasses() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call also returns early instead of registering twice.
  done = true;
  // Must stay ahead of the loop, or the load classes would take their places before the
  // beam/column ones.
  RegisterBeamColumnClasses();
  // The order fixes the class identifiers of snapshots for the run.
  const VeskClassInfo* classes[] = {
      &DeadLoadClass::StaticClassInfo(),
      &LiveLoadClass::StaticClassInfo(),
      &VeskLoadMemberClass::StaticClassInfo(),
      &DeadLoadCollectionClass::StaticClassInfo(),
      &VeskLoadCommonModelCollectionClass::StaticClassInfo(),
      &VeskLoadCommonDataCollectionClass::StaticClassInfo(),
      &VeskLoadModelClass::StaticClassInfo(),
  };
  for (const VeskClassInfo* info : classes) VeskObjectClass::RegisterClass(*info);
  RegisterLoadJobModule();
}
