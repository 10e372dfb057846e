/*
 * Hands the class info of the CAD import, outline, cross-laminated and webbed beam classes to
 * VeskObjectClass::RegisterClass, one call for each class. A static flag lets the first call do
 * the work and turns later calls into a plain return, so several callers can ask for the
 * registration without agreeing who goes first.
 */
#include "VeskTimberProductRegistration.h"

#include "CommonOutline.h"
#include "MaterialOutline.h"
#include "TimberCrossLamCode.h"
#include "TimberCrossLamResults.h"
#include "TimberWebbedBeamCode.h"
#include "TimberWebbedBeamResults.h"
#include "VeskImportFromCADData.h"

void RegisterTimberProductClasses() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a call that came back here while they run would return at
  // once too.
  done = true;
  auto reg = [](const VeskClassInfo& info) { VeskObjectClass::RegisterClass(info); };
  reg(VeskImportSpanClass::StaticClassInfo());
  reg(VeskImportNodeClass::StaticClassInfo());
  reg(VeskImportFromCADDataClass::StaticClassInfo());
  reg(OutlineNodeClass::StaticClassInfo());
  reg(OutlineEdgeClass::StaticClassInfo());
  reg(CommonOutlineClass::StaticClassInfo());
  reg(MaterialOutlineClass::StaticClassInfo());
  reg(MaterialHoleOutlineClass::StaticClassInfo());
  reg(TimberCrossLamCodeLayerClass::StaticClassInfo());
  reg(TimberCrossLamResultsClass::StaticClassInfo());
  reg(TimberCrossLamCodeClass::StaticClassInfo());
  reg(TimberWebbedBeamResultsClass::StaticClassInfo());
  reg(TimberWebbedBeamWorkingStressResultsClass::StaticClassInfo());
  reg(TimberWebbedBeamLimitStateResultsClass::StaticClassInfo());
  reg(TimberWebbedBeamTopFlangeClass::StaticClassInfo());
  reg(TimberWebbedBeamBottomFlangeClass::StaticClassInfo());
  reg(TimberWebbedBeamWebClass::StaticClassInfo());
  reg(TimberWebbedBeamBlockingClass::StaticClassInfo());
  reg(TimberWebbedBeamCodeClass::StaticClassInfo());
}
