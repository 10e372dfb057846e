#include "VeskModelSystemData.h"

#include <array>
#include <cmath>

#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskModelSystemDataClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(StateTypeSet) {
  static constexpr std::array<const char*, 7> names = {"st_Vic", "st_Nsw", "st_Qld", "st_Sa",
                                                      "st_Tas", "st_Wa",  "st_Nz"};
  return names;
}

VeskModelSystemDataClass::VeskModelSystemDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskModelSystemDataClass::setMaterialCodeType(MaterialCodeTypeSet value) {
  if (value == modelSystemData.MaterialCodeType) return;
  modelSystemData.MaterialCodeType = value;
  modelSystemData.StateType = value == mct_NewZealand ? st_Nz : st_Vic;
  SetModified();
}

void VeskModelSystemDataClass::setAllowableStress(double value) {
  if (std::fabs(value - modelSystemData.AllowableStress) <= 1e-6) return;
  modelSystemData.AllowableStress = value;
  SetModified();
}

void VeskModelSystemDataClass::setStateType(StateTypeSet value) {
  if (value == modelSystemData.StateType) return;
  modelSystemData.StateType = value;
  SetModified();
}

void VeskModelSystemDataClass::UpdateDefaultData(const VeskSystemDataClass& settings) {
  modelSystemData.MaterialCodeType = settings.systemData.MaterialCodeType;
  modelSystemData.AllowableStress = settings.systemData.AllowableStress;
}

void VeskModelSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, modelSystemData);
}

void VeskModelSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, modelSystemData, "VeskModelSystemDataClass");
}

void VeskModelSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskModelSystemDataSaveDataTypeFields().SaveAttributes(&modelSystemData, attributes);
}

void VeskModelSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskModelSystemDataSaveDataTypeFields().RestoreAttribute(&modelSystemData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskModelSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskModelSystemDataClass*>(target)) {
    const std::int32_t size = t->modelSystemData.recordSize;
    t->modelSystemData = modelSystemData;
    t->modelSystemData.recordSize = size;
  }
}
