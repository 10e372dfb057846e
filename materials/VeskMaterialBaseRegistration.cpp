#include "VeskMaterialBaseRegistration.h"

#include "VeskBuilUpFaceSection.h"
#include "VeskBuilUpSection.h"
#include "VeskObject.h"
#include "VeskSectionFace.h"

void RegisterMaterialBaseClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  // Built-up sections are working objects, registered only so that a
  // snapshot of an owner that holds one can be restored.
  VeskObjectClass::RegisterClass(VeskBuilUpElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilUpSectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskSectionFaceClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilUpFaceElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBuilUpFaceSectionClass::StaticClassInfo());
}
