/*
 * Registers five material, node, grade and size classes with VeskObjectClass so that they are
 * known by class info. The local flag limits the work to the first call, so repeated calls do
 * nothing.
 */
#include "VeskSteelRegistration.h"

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
}
