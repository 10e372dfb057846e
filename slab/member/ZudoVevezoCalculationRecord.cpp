/*
 * Writes and reads one span case's results as a single record after the base object's own data, in
 * the same order both ways.
 */
#include "ZudoVevezoCalculationRecord.h"

VESK_CLASS_IMPL(ZudoVevezoCalculationRecordClass, VeskObjectClass)

void ZudoVevezoCalculationRecordClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, recordData);
}

void ZudoVevezoCalculationRecordClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, recordData, "ZudoVevezoCalculationRecordClass");
}
