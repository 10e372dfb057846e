/*
 * Pastes, streams and reads back the load colours held in loadData, on top of what the common
 * settings base handles. Saving and restoring both take the base part first and the record second,
 * so the two must change together.
 */
#include "VeskLoadSystemData.h"

VESK_CLASS_IMPL(VeskLoadSystemDataClass, VeskSystemCommonDataClass)

void VeskLoadSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskLoadSystemDataClass*>(target);
  if (!to) return;
  // Saved before the whole record is overwritten and put back after, since recordSize belongs to
  // the target's own record.
  const std::int32_t size = to->loadData.recordSize;
  to->loadData = loadData;
  to->loadData.recordSize = size;
}

void VeskLoadSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, loadData);
}

void VeskLoadSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, loadData, "VeskLoadSystemDataClass");
}

void VeskLoadSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  VeskLoadSystemDataSaveDataTypeFields().SaveAttributes(&loadData, attributes);
}

void VeskLoadSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskLoadSystemDataSaveDataTypeFields().RestoreAttribute(&loadData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
