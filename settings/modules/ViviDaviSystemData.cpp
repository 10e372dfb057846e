#include "ViviDaviSystemData.h"

VESK_CLASS_IMPL(ViviDaviSystemDataClass, VeskSystemCommonDataClass)

void ViviDaviSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<ViviDaviSystemDataClass*>(target);
  if (!to) return;
  const std::int32_t size = to->windData.recordSize;
  to->windData = windData;
  to->windData.recordSize = size;
}

void ViviDaviSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, windData);
}

void ViviDaviSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, windData, "ViviDaviSystemDataClass");
}

void ViviDaviSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  ViviDaviSystemDataSaveDataTypeFields().SaveAttributes(&windData, attributes);
}

void ViviDaviSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!ViviDaviSystemDataSaveDataTypeFields().RestoreAttribute(&windData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
