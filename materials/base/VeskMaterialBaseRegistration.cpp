/*
 * Hands the class info of the shared material classes to VeskObjectClass, so that objects of these
 * kinds can be created again when saved data is read. The single function takes no input and
 * returns nothing; its whole effect is the set of registrations. It may be called from several
 * places, because a flag lets the first call do the work and makes later ones return at once.
 */
#include "VeskMaterialBaseRegistration.h"

#include "SteelData.h"
#include "VeskMaterialData.h"

#include "MatchMissingConcreteMaterial.h"
#include "MatchMissingSupportMaterial.h"
#include "MatchMissingTimberMaterial.h"
#include "MaterialDataSet.h"
#include "MaterialSizeFormat.h"
#include "SteelMaterial.h"
#include "VeskBuilUpFaceSection.h"
#include "VeskBuilUpSection.h"
#include "VeskMaterialTreatment.h"
#include "VeskSectionFace.h"

void RegisterMaterialBaseClasses() {
  // The flag lives as long as the program and is set before the first registration, so a call made
  // while the list is still being worked through also returns at once.
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(MatchMissingClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelMaterialClass::StaticClassInfo());
  // Built-up sections are working objects, registered only so that a
  // snapshot of an owner that holds one can be restored.
  VeskObjectClass::RegisterClass(VeskBuilUpElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilUpSectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskSectionFaceClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilUpFaceElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilUpFaceSectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskTimberTreatmentClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskSteelTreatmentClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskConcreteTreatmentClass::StaticClassInfo());
  // The base link and the element's link derived from it both need an entry, as each has its own
  // class info. A material choice accepts only the derived kind as a treatment child when it is
  // restored.
  VeskObjectClass::RegisterClass(VeskMaterialTreatmentClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskMaterialDataTreatmentClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MaterialSizeFormatClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MaterialDataSetClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskMaterialDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(SteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingSizeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingGradeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingDepthClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingWidthClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingSteelMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingConcreteMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingTimberMaterialClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingSupportMaterialClass::StaticClassInfo());
}
