/*
 * Stores a result type and its text together in one fixed-size record, written and read whole
 * after the base object's data. The text sits in the record's own buffer, so it is converted from
 * QString on the way in and back on the way out.
 */
#include "ZoziRuvururResultInfo.h"

VESK_CLASS_IMPL(ZoziRuvururResultInfoClass, VeskObjectClass)

ZoziRuvururResultInfoClass::ZoziRuvururResultInfoClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Zeroed first: a snapshot writes the padding after the type as it lies.
  ResetRecordBytes(infoData, [](ZoziRuvururResultInfoSaveDataType& r) {
    ::new (static_cast<void*>(&r)) ZoziRuvururResultInfoSaveDataType();
  });
}

void ZoziRuvururResultInfoClass::setDescription(const QString& text) { VeskStoreText(infoData.Description, text); }

void ZoziRuvururResultInfoClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, infoData);
}

void ZoziRuvururResultInfoClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, infoData, "ZoziRuvururResultInfoClass");
}
