/*
 * Writes and reads one stress ratio as a fixed record that follows the base object's data in the
 * stream. Saving and restoring must keep that order, base first and then factorData, or bytes
 * would land in the wrong fields.
 */
#include "ZoziRuvururCriticalFactors.h"

VESK_CLASS_IMPL(ZoziRuvururCriticalFactorsClass, VeskObjectClass)

ZoziRuvururCriticalFactorsClass::ZoziRuvururCriticalFactorsClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {
  // Zeroed first: a snapshot writes the padding after the size as it lies.
  ResetRecordBytes(factorData, [](ZoziRuvururCriticalFactorsSaveDataType& r) {
    ::new (static_cast<void*>(&r)) ZoziRuvururCriticalFactorsSaveDataType();
  });
}

void ZoziRuvururCriticalFactorsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, factorData);
}

void ZoziRuvururCriticalFactorsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, factorData, "ZoziRuvururCriticalFactorsClass");
}
