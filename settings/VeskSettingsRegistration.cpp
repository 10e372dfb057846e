#include "VeskSettingsRegistration.h"

#include "VeskObject.h"

void RegisterSettingsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreClasses();
}
