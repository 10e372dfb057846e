#include "VeskModuleSettingsRegistration.h"

#include "DodeDizuSystemData.h"
#include "VeskBracingSystemData.h"
#include "VeskDraftSystemData.h"
#include "VeskLoadSystemData.h"
#include "VeskMaterialSystemData.h"
#include "ViviDaviSystemData.h"
#include "ZoziRuvururSystemData.h"
#include "ZudoVevezoSystemData.h"
#include "ZuviVeduvSystemData.h"

void RegisterModuleSettingsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  // This order fixes the class identifiers of snapshots; keep it.
  for (const VeskClassInfo* info : {
           &VeskBracingSystemDataClass::StaticClassInfo(),
           &ZuviVeduvSystemDataClass::StaticClassInfo(),
           &VeskLoadSystemDataClass::StaticClassInfo(),
           &ViviDaviSystemDataClass::StaticClassInfo(),
           &DodeDizuScheduleViewDataClass::StaticClassInfo(),
           &DodeDizuSystemDataClass::StaticClassInfo(),
           &ZudoVevezoSystemDataClass::StaticClassInfo(),
           &VeskDefaultMaterialClass::StaticClassInfo(),
           &VeskDefaultTimberMaterialClass::StaticClassInfo(),
           &VeskDefaultSteelMaterialClass::StaticClassInfo(),
           &VeskDefaultConcreteMaterialClass::StaticClassInfo(),
           &VeskDefaultTSMaterialClass::StaticClassInfo(),
           &VeskCopeDefaultMaterialClass::StaticClassInfo(),
           &VeskHaunchDefaultMaterialClass::StaticClassInfo(),
           &VeskCrossingDefaultMaterialClass::StaticClassInfo(),
           &VeskFaciaDefaultMaterialClass::StaticClassInfo(),
           &VeskCrossLamLayerDefaultMaterialClass::StaticClassInfo(),
           &VeskWebbedFlangeDefaultMaterialClass::StaticClassInfo(),
           &VeskWebbedWebDefaultMaterialClass::StaticClassInfo(),
           &VeskWebbedBlockingDefaultMaterialClass::StaticClassInfo(),
           &VeskReinforceDefaultMaterialClass::StaticClassInfo(),
           &VeskHoleReinforceDefaultMaterialClass::StaticClassInfo(),
           &VeskBasePlateDefaultMaterialClass::StaticClassInfo(),
           &VeskColumnDefaultMaterialClass::StaticClassInfo(),
           &VeskRafterDefaultMaterialClass::StaticClassInfo(),
           &VeskCleatDefaultMaterialClass::StaticClassInfo(),
           &VeskMaterialSystemDataClass::StaticClassInfo(),
           &ZoziRuvururSystemDataClass::StaticClassInfo(),
           &VeskDraftSystemDataClass::StaticClassInfo(),
       })
    VeskObjectClass::RegisterClass(*info);
}
