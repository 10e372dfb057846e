/*
 * Registers the wind classes with VeskObjectClass and then adds the wind module to the job table.
 * The general model classes go first, through their own routine, and the wind classes follow from
 * one list. The work is done on the first call, and later calls return at once.
 */
#include "ViviDaviRegistration.h"

#include "VeskModelRegistration.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyCalculationData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviCommonDataCollection.h"
#include "ViviDaviDrawElement.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviFreeRoofCalculationData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallCalculationData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelLoad.h"
#include "ViviDaviModelSystemData.h"
#include "ViviDaviPoleCalculationData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"

void RegisterWindClasses() {
  static bool done = false;
  if (done) return;
  // Set before the work begins, so a call that came back here during registration would return at
  // once and not start over.
  done = true;
  RegisterModelClasses();
  // The loop below registers just what stands in this list, so a new wind class needs its own line
  // here as well as its include above. StaticClassInfo gives a reference and an array cannot hold
  // references, hence the pointers.
  const VeskClassInfo* classes[] = {
      // results
      &ViviDaviResultRecordClass::StaticClassInfo(),
      &ViviDaviCalculationRecordClass::StaticClassInfo(),
      &ViviDaviCalculationDataClass::StaticClassInfo(),
      &ViviDaviCanopyCalculationDataClass::StaticClassInfo(),
      &ViviDaviFreeRoofCalculationDataClass::StaticClassInfo(),
      &ViviDaviFreeWallCalculationDataClass::StaticClassInfo(),
      &ViviDaviPoleCalculationDataClass::StaticClassInfo(),
      // site and structure data
      &ViviDaviBayClass::StaticClassInfo(),
      &ViviDaviBayCollectionClass::StaticClassInfo(),
      &ViviDaviBayCollectionHClass::StaticClassInfo(),
      &ViviDaviBayCollectionVClass::StaticClassInfo(),
      &ViviDaviDirectionDataClass::StaticClassInfo(),
      &ViviDaviCommonDataClass::StaticClassInfo(),
      &ViviDaviCanopyDataClass::StaticClassInfo(),
      &ViviDaviFreeRoofDataClass::StaticClassInfo(),
      &ViviDaviFreeWallDataClass::StaticClassInfo(),
      &ViviDaviWallDataClass::StaticClassInfo(),
      &ViviDaviRoofDataClass::StaticClassInfo(),
      &ViviDaviBuildingDataClass::StaticClassInfo(),
      &ViviDaviTerrainDataClass::StaticClassInfo(),
      &ViviDaviBuildingLevelDataClass::StaticClassInfo(),
      // the mark
      &ViviDaviMemberClass::StaticClassInfo(),
      // the free roof's 3D elements
      &WindDrawElementClass::StaticClassInfo(),
      &WindPostElementClass::StaticClassInfo(),
      &WindPostLeftElementClass::StaticClassInfo(),
      &WindPostRightElementClass::StaticClassInfo(),
      &WindRoofElementClass::StaticClassInfo(),
      &WindRoofLeftElementClass::StaticClassInfo(),
      &WindRoofRightElementClass::StaticClassInfo(),
      // libraries
      &ViviDaviCommonModelCollectionClass::StaticClassInfo(),
      &ViviDaviCommonDataCollectionClass::StaticClassInfo(),
      // the model
      &ViviDaviModelSystemDataClass::StaticClassInfo(),
      &ViviDaviModelClass::StaticClassInfo(),
  };
  // Runs in list order, and the array takes its length from its entries, so there is no count to
  // keep up to date.
  for (const VeskClassInfo* info : classes) VeskObjectClass::RegisterClass(*info);
  // Comes last, so that by the time the job table knows the module's loader, the classes which
  // that loader works with are registered.
  RegisterWindJobModule();
}
