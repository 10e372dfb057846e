/*
 * Registers the concrete grade, size and material classes with VeskObjectClass by their class
 * information. The general size class is registered along with the specific shapes, from angles
 * and beams to the user-drawn outline, and the material class comes last. One function holds the
 * whole list, so a new concrete shape class that needs registering gets its include and its line
 * here.
 */
#include "VeskConcreteRegistration.h"

#include "ConcreteMaterial.h"
#include "ConcreteMaterialChannelsSize.h"
#include "ConcreteMaterialCirculiarHollowSectionSize.h"
#include "ConcreteMaterialEqualAnglesSize.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialInvertTSize.h"
#include "ConcreteMaterialMildFlatPlateSize.h"
#include "ConcreteMaterialRectangularHollowSectionSize.h"
#include "ConcreteMaterialSize.h"
#include "ConcreteMaterialSquareHollowSectionSize.h"
#include "ConcreteMaterialTaperedFlangeBeamSize.h"
#include "ConcreteMaterialUnEqualAnglesSize.h"
#include "ConcreteMaterialUniversalBeamSize.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"

// May be called repeatedly: the flag lives as long as the program, so later calls return without
// registering a class twice.
void RegisterConcreteClasses() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a nested call made during them would also return at once.
  done = true;
  VeskObjectClass::RegisterClass(ConcreteMaterialGradeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialEqualAnglesSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialUnEqualAnglesSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialUniversalBeamSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialTaperedFlangeBeamSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialChannelsSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialCirculiarHollowSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialRectangularHollowSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialSquareHollowSectionSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialInvertTSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialMildFlatPlateSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialUserDefinedOutlineSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ConcreteMaterialClass::StaticClassInfo());
}
