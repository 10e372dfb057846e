#include "VeskModelRegistration.h"

#include "VeskJobRegistration.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemberRegistration.h"

void RegisterModelClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterMaterialsClasses();
  RegisterMemberModelClasses();
  RegisterJobClasses();
  // The order fixes the class identifiers of snapshots for the run.
}
