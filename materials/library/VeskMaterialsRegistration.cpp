#include "VeskMaterialsRegistration.h"

#include "VeskConcreteRegistration.h"
#include "VeskGraphicsRegistration.h"
#include "VeskMaterialBaseRegistration.h"
#include "VeskMaterialLibraryRegistration.h"
#include "VeskSteelRegistration.h"
#include "VeskTimberProductRegistration.h"
#include "VeskTimberRegistration.h"

void RegisterMaterialsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGraphicsClasses();
  // The order fixes the class identifiers of snapshots for the run: one
  // call per area of the library, lower areas first.
  RegisterSteelSizeClasses();
  RegisterMaterialBaseClasses();
  RegisterTimberClasses();
  RegisterConcreteClasses();
  RegisterTimberProductClasses();
  RegisterSteelConcreteLibraryClasses();
}
