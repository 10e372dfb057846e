#include "VeskSteelRegistration.h"

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelMaterialUnEqualAnglesSize.h"
#include "SteelMaterialUniversalBeamSize.h"
#include "SteelMaterialUniversalColumnSize.h"
#include "SteelMaterialTaperedFlangeBeamSize.h"
#include "SteelMaterialChannelsSize.h"
#include "SteelMaterialCirculiarHollowSectionSize.h"
#include "SteelMaterialReinforcementBarSize.h"
#include "SteelMaterialColdFormedZSectionSize.h"
#include "SteelMaterialColdFormedCSectionSize.h"
#include "SteelMaterialRectangularHollowSectionSize.h"
#include "SteelMaterialSquareHollowSectionSize.h"
#include "SteelMaterialInvertTSize.h"
#include "SteelMaterialMildSteelFlatPlateSize.h"
#include "SteelMaterialLSBSectionSize.h"
#include "SteelMaterialTHSectionSize.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelSupportGrade.h"
#include "VeskCommonMaterialData.h"
#include "VeskMaterialNode.h"

void RegisterSteelSizeClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(VeskCommonMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskMaterialNodeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelSupportGradeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialGradeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialEqualAnglesSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialUnEqualAnglesSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialUniversalBeamSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialUniversalColumnSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialTaperedFlangeBeamSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialChannelsSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialCirculiarHollowSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialReinforcementBarSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialColdFormedZSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialColdFormedCSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialRectangularHollowSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialSquareHollowSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialInvertTSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialMildSteelFlatPlateSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialLSBSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialTHSectionSizeClass::StaticClassInfo());
}
