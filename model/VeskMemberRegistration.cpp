/*
 * Hands the class descriptions of the member base to VeskObjectClass, so that code holding just a
 * class name can find the class and create an object of it.
 */
#include "VeskMemberRegistration.h"

#include "VeskCommonDataCollection.h"
#include "VeskCommonModel.h"
#include "VeskCommonModelCollection.h"
#include "VeskCommonModelSystemData.h"
#include "VeskMemberRevisionUndoRedo.h"
#include "VeskMemberScheduleUndoRedo.h"
#include "VeskRevision.h"

void RegisterMemberModelClasses() {
  // The flag lives as long as the program, so a second call returns at once and several callers
  // may each ask for registration without entering a class twice.
  static bool done = false;
  if (done) return;
  done = true;
  for (const VeskClassInfo* info : {
           &VeskRevisionClass::StaticClassInfo(),
           &VeskMemberRevisionUndoRedoClass::StaticClassInfo(),
           &VeskMemberClass::StaticClassInfo(),
           &VeskMemberCommonScheduleClass::StaticClassInfo(),
           &VeskMemberScheduleClass::StaticClassInfo(),
           &VeskMemberScheduleUndoRedoClass::StaticClassInfo(),
           &VeskCommonModelSystemDataClass::StaticClassInfo(),
           &VeskCommonBaseModelClass::StaticClassInfo(),
           &VeskCommonModelClass::StaticClassInfo(),
           &VeskCommonDataCollectionClass::StaticClassInfo(),
           &VeskCommonModelCollectionClass::StaticClassInfo(),
       })
    VeskObjectClass::RegisterClass(*info);
}
