#include "VeskBaseModel.h"

void RegisterCoreClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(VeskObjectClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBaseModelClass::StaticClassInfo());
}
