/*
 * Registers the core classes, and a static flag makes repeated calls do nothing. The order of the
 * calls matters because registry identifiers follow it.
 */
#include "VeskBaseModel.h"
#include "VeskMemberModel.h"
#include "VeskNotes.h"

void RegisterCoreClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(VeskObjectClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBaseModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskDescriptionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskNotesClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskMemberModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskMemberModelGroupClass::StaticClassInfo());
}
