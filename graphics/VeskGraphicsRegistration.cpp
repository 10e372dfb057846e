/*
 * Runs a fixed sequence of class registrations on the first call and returns at once on later
 * ones.
 */
#include "VeskGraphicsRegistration.h"

#include "VeskDrawText.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskPlane.h"
#include "VeskSelectableObject.h"
#include "VeskSettingsRegistration.h"

void RegisterGraphicsClasses() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a nested call would return instead of starting the sequence
  // again.
  done = true;
  RegisterSettingsClasses();
  // The order fixes the class identifiers of snapshots for the run.
  VeskObjectClass::RegisterClass(VeskSelectableObjectClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskFacePointClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(PlanePointClass::StaticClassInfo());
  RegisterGeometryClasses();
  RegisterDrawTextClasses();
}
