/*
 * Streams the undo record with the base object's data first and undoData second; reading must keep
 * that order.
 */
#include "VeskMemberRevisionUndoRedo.h"

VESK_CLASS_IMPL(VeskMemberRevisionUndoRedoClass, VeskObjectClass)

void VeskMemberRevisionUndoRedoClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, undoData);
}

void VeskMemberRevisionUndoRedoClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, undoData, "VeskMemberRevisionUndoRedoClass");
}
