#include "DodeDizuSystemData.h"

VESK_CLASS_IMPL(DodeDizuScheduleViewDataClass, VeskScheduleViewDataClass)
VESK_CLASS_IMPL(DodeDizuSystemDataClass, VeskSystemCommonDataClass)

// ---- DodeDizuScheduleViewDataClass ----

void DodeDizuScheduleViewDataClass::SetFlag(bool DodeDizuScheduleViewDataSaveDataType::*field, bool value) {
  if (footViewData.*field == value) return;
  footViewData.*field = value;
  SetModified();
}

void DodeDizuScheduleViewDataClass::setShowVolumeOfConcrete(bool value) {
  SetFlag(&DodeDizuScheduleViewDataSaveDataType::ShowVolumeOfConcrete, value);
}
void DodeDizuScheduleViewDataClass::setShowFootingDepth(bool value) {
  SetFlag(&DodeDizuScheduleViewDataSaveDataType::ShowFootingDepth, value);
}
void DodeDizuScheduleViewDataClass::setShowFoundingDepth(bool value) {
  SetFlag(&DodeDizuScheduleViewDataSaveDataType::ShowFoundingDepth, value);
}
void DodeDizuScheduleViewDataClass::setShowFootingSoilType(bool value) {
  SetFlag(&DodeDizuScheduleViewDataSaveDataType::ShowFootingSoilType, value);
}
void DodeDizuScheduleViewDataClass::setShowBearingCapacity(bool value) {
  SetFlag(&DodeDizuScheduleViewDataSaveDataType::ShowBearingCapacity, value);
}

bool DodeDizuScheduleViewDataClass::hasChanged() const {
  return VeskScheduleViewDataClass::hasChanged() || !footViewData.ShowVolumeOfConcrete ||
         !footViewData.ShowFootingDepth || !footViewData.ShowFoundingDepth || !footViewData.ShowFootingSoilType ||
         !footViewData.ShowBearingCapacity;
}

void DodeDizuScheduleViewDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskScheduleViewDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<DodeDizuScheduleViewDataClass*>(target);
  if (!to) return;
  to->setShowVolumeOfConcrete(footViewData.ShowVolumeOfConcrete);
  to->setShowFootingDepth(footViewData.ShowFootingDepth);
  to->setShowFoundingDepth(footViewData.ShowFoundingDepth);
  to->setShowFootingSoilType(footViewData.ShowFootingSoilType);
  to->setShowBearingCapacity(footViewData.ShowBearingCapacity);
}

void DodeDizuScheduleViewDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskScheduleViewDataClass::SaveIt(stream);
  WriteSaveRecord(stream, footViewData);
}

void DodeDizuScheduleViewDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskScheduleViewDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, footViewData, "DodeDizuScheduleViewDataClass");
}

void DodeDizuScheduleViewDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskScheduleViewDataClass::SaveXMLAttributes(attributes);
  DodeDizuScheduleViewDataSaveDataTypeFields().SaveAttributes(&footViewData, attributes);
}

void DodeDizuScheduleViewDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!DodeDizuScheduleViewDataSaveDataTypeFields().RestoreAttribute(&footViewData, name, value))
    VeskScheduleViewDataClass::RestoreAttribute(name, value);
}

// ---- DodeDizuSystemDataClass ----

DodeDizuSystemDataClass::DodeDizuSystemDataClass(VeskObjectClass* parent) : VeskSystemCommonDataClass(parent) {
  SetScheduleViewData(std::make_unique<DodeDizuScheduleViewDataClass>(this));
}

DodeDizuScheduleViewDataClass* DodeDizuSystemDataClass::footScheduleViewData() const {
  // RestoreObject keeps the slot of this class.
  return static_cast<DodeDizuScheduleViewDataClass*>(scheduleViewData());
}

void DodeDizuSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<DodeDizuSystemDataClass*>(target);
  if (!to) return;
  const std::int32_t size = to->footData.recordSize;
  to->footData = footData;
  to->footData.recordSize = size;
}

void DodeDizuSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, footData);
}

void DodeDizuSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, footData, "DodeDizuSystemDataClass");
}

void DodeDizuSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskScheduleViewDataClass::StaticClassInfo()) &&
      !child->IsA(DodeDizuScheduleViewDataClass::StaticClassInfo())) {
    child->PastePropertiesTo(footScheduleViewData(), true);
    return;
  }
  VeskSystemCommonDataClass::RestoreObject(std::move(child));
}

void DodeDizuSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  DodeDizuSystemDataSaveDataTypeFields().SaveAttributes(&footData, attributes);
}

void DodeDizuSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!DodeDizuSystemDataSaveDataTypeFields().RestoreAttribute(&footData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
