/*
 * Saves the shape into a fresh memory stream and reloads the same object from it; null data makes
 * Restore do nothing.
 */
#include "VeskImportDataSnapshot.h"

#include "VeskImportFromCADData.h"

void VeskImportDataSnapshot::Take(VeskImportFromCADDataClass* data) {
  p_Data = data;
  p_Stream = VeskMemoryStream();
  if (data) data->SaveIt(p_Stream);
}

void VeskImportDataSnapshot::Restore() {
  if (!p_Data) return;
  p_Data->currentNode = nullptr;
  p_Data->RestoreItAsTaken(p_Stream);
  p_Data->currentNode = nullptr;
}
