#include "VeskGraphicsRegistration.h"

#include "VeskSettingsRegistration.h"

void RegisterGraphicsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSettingsClasses();
}
