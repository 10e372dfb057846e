/*
 * One call makes the module's model classes known by their static class info, then sets up the job
 * module and the read interface.
 */
#include "VeskCompModelRegistration.h"

#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskCompModelReads.h"
#include "VeskCompModelSystemData.h"
#include "VeskCompMicroStranModel.h"
#include "VeskCompMultiFrameModel.h"
#include "VeskCompSpaceGassModel.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"

// The list is written out by hand, so a further class that is to be found through the registry
// needs its own line here.
void RegisterCompModelClasses() {
  VeskObjectClass::RegisterClass(VeskCompModelSystemDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMultiFrameModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSpaceGassModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMicroStranModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompTimberWebStiffnerDimensionsCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompSteelWebStiffnerDimensionsCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompCommonDataCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompCommonModelCollectionClass::StaticClassInfo());
  // These last two calls add no class info here; RegisterCompModelReads, for one, installs the
  // factory that turns a model object into its reader.
  RegisterCompJobModule();
  RegisterCompModelReads();
}
