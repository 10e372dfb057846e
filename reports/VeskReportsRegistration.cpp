#include "VeskReportsRegistration.h"

#include "VeskGraphicsRegistration.h"

void RegisterReportsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGraphicsClasses();
}
