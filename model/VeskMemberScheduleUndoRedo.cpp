/*
 * Streams the undo record in two parts, the base object's data and then undoData, and restores
 * them in that order.
 */
#include "VeskMemberScheduleUndoRedo.h"

VESK_CLASS_IMPL(VeskMemberScheduleUndoRedoClass, VeskObjectClass)

void VeskMemberScheduleUndoRedoClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, undoData);
}

void VeskMemberScheduleUndoRedoClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, undoData, "VeskMemberScheduleUndoRedoClass");
}
