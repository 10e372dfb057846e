/*
 * Hands the class information of four job classes to the object registry once per process; a
 * static flag turns repeated calls into no-ops.
 */
#include "VeskJobRegistration.h"

#include "VeskClientCollection.h"
#include "VeskJob.h"
#include "VeskModel.h"

void RegisterJobClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(VeskClientCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskJobClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskModelSystemDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskModelClass::StaticClassInfo());
}
