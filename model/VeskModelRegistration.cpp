#include "VeskModelRegistration.h"

#include "VeskMaterialsRegistration.h"
#include "VeskMemberRegistration.h"

void RegisterModelClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterMaterialsClasses();
  RegisterMemberModelClasses();
  // The order fixes the class identifiers of snapshots for the run.
}
