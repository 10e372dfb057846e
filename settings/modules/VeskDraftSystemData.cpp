/*
 * Copies, saves and restores the framing-plan settings as one record, draftData, layered on the
 * common settings. Each method calls the base first, except RestoreAttribute, which tries its own
 * field table and passes on only the names that table does not take.
 */
#include "VeskDraftSystemData.h"

VESK_CLASS_IMPL(VeskDraftSystemDataClass, VeskSystemCommonDataClass)

void VeskDraftSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftSystemDataClass*>(target);
  if (!to) return;
  VeskDraftSystemDataSaveDataType d = draftData;
  // The target keeps its own recordSize and ShowWallDetails: a source with true pasted on a target
  // with false leaves false.
  d.recordSize = to->draftData.recordSize;
  d.ShowWallDetails = to->draftData.ShowWallDetails;
  to->draftData = d;
}

void VeskDraftSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, draftData);
}

void VeskDraftSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, draftData, "VeskDraftSystemDataClass");
}

void VeskDraftSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  VeskDraftSystemDataSaveDataTypeFields().SaveAttributes(&draftData, attributes);
}

void VeskDraftSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskDraftSystemDataSaveDataTypeFields().RestoreAttribute(&draftData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
