/*
 * Enters the persistent classes of the settings into the class registry in a fixed order. The two
 * functions cover separate lists, and each works once per run of the program, guarded by its own
 * flag. Both hand the static class information to VeskObjectClass::RegisterClass, so the order of
 * the calls, within a list and between the functions, is part of the snapshot format.
 */
#include "VeskSettingsRegistration.h"

#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskHotKey.h"
#include "VeskObject.h"
#include "VeskPen.h"
#include "VeskPrinterSettings.h"
#include "VeskReportSelection.h"
#include "VeskClientData.h"
#include "VeskCompSystemData.h"
#include "VeskModuleSettingsRegistration.h"
#include "VeskRecentFiles.h"
#include "VeskRounding.h"
#include "VeskScheduleHeader.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

void RegisterSettingsClasses() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call during registration returns at once instead of
  // entering the classes twice.
  done = true;
  // Core classes come first, ahead of the list below, because their place in the order counts as
  // well.
  RegisterCoreClasses();
  // This order fixes the class identifiers of snapshots; keep it.
  for (const VeskClassInfo* info : {
           &VeskButtonPositionClass::StaticClassInfo(),
           &VeskLastScreenPositionClass::StaticClassInfo(),
           &VeskApplicationSettingsClass::StaticClassInfo(),
           &VeskApplicationSettingsSTDClass::StaticClassInfo(),
           &VeskScheduleSystemDataClass::StaticClassInfo(),
           &VeskRevisionSystemDataClass::StaticClassInfo(),
           &VeskTreatmentSystemDataClass::StaticClassInfo(),
           &VeskSystemCommonDataClass::StaticClassInfo(),
           &VeskViewDataClass::StaticClassInfo(),
           &VeskScheduleViewDataClass::StaticClassInfo(),
           &SmartConnectionScheduleViewDataClass::StaticClassInfo(),
           &VeskFontClass::StaticClassInfo(),
           &VeskPenClass::StaticClassInfo(),
           &VeskHorizontalPenClass::StaticClassInfo(),
           &VeskVerticalPenClass::StaticClassInfo(),
           &VeskOutsidePenClass::StaticClassInfo(),
           &VeskHeaderPenClass::StaticClassInfo(),
           &VeskConstructionLinePenClass::StaticClassInfo(),
           &VeskPipePenClass::StaticClassInfo(),
           &VeskPaperSizeClass::StaticClassInfo(),
           &VeskPrinterClass::StaticClassInfo(),
           &VeskScheduleHeaderClass::StaticClassInfo(),
           &VeskHotKeyClass::StaticClassInfo(),
           &VeskFloatingMarkViewerClass::StaticClassInfo(),
           &VeskScheduleFontClass::StaticClassInfo(),
           &VeskFrameSpanFontClass::StaticClassInfo(),
           &VeskFrameNodeFontClass::StaticClassInfo(),
           &VeskDrawingPlaneSystemDataClass::StaticClassInfo(),
       })
    VeskObjectClass::RegisterClass(*info);
  // These groups follow the list above in this sequence. Swapping two calls would change the order
  // of registration just as moving an entry of the list would.
  RegisterSettingsSelectionClasses();
  RegisterClientDataClasses();
  RegisterCompSettingsClasses();
  RegisterModuleSettingsClasses();
}

void RegisterSystemDataClasses() {
  static bool done = false;
  if (done) return;
  // The flag lets several start-up paths call this function. The first call decides where these
  // classes stand in the order, and later calls change nothing.
  done = true;
  // The classes of the settings file, in this order.
  for (const VeskClassInfo* info : {
           &VeskRoundingClass::StaticClassInfo(),
           &VeskFileDataClass::StaticClassInfo(),
           &VeskSystemDataClass::StaticClassInfo(),
           &ProjectTypeClass::StaticClassInfo(),
           &VeskSystemDataChangeClass::StaticClassInfo(),
           &VeskSystemDataCollectionClass::StaticClassInfo(),
       })
    VeskObjectClass::RegisterClass(*info);
}
