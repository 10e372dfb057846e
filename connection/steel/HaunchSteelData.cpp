#include "HaunchSteelData.h"

#include "ColumnHaunchSteelData.h"
#include "RafterHaunchSteelData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(HaunchSteelDataClass, ConnectCommonSteelDataClass)
VESK_CLASS_IMPL(ColumnHaunchSteelDataClass, HaunchSteelDataClass)
VESK_CLASS_IMPL(RafterHaunchSteelDataClass, HaunchSteelDataClass)

HaunchSteelDataClass::HaunchSteelDataClass(VeskObjectClass* parent) : ConnectCommonSteelDataClass(parent) {
  commonData.Description.Assign(GetDefaultDescription());
}

void HaunchSteelDataClass::setEndDepth(std::int32_t v) { SetPartValue(*this, haunchData.EndDepth, v); }
void HaunchSteelDataClass::setHaunchLength(std::int32_t v) { SetPartValue(*this, haunchData.HaunchLength, v); }
void HaunchSteelDataClass::setApplyHaunch(bool v) { SetPartValue(*this, haunchData.ApplyHaunch, v); }
void HaunchSteelDataClass::setApplyBottom(bool v) { SetPartValue(*this, haunchData.ApplyBottom, v); }

void HaunchSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, haunchData);
}

void HaunchSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, haunchData, "HaunchSteelDataClass");
}

void HaunchSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ConnectCommonSteelDataClass::SaveXMLAttributes(attributes);
  HaunchSteelDataSaveDataTypeFields().SaveAttributes(&haunchData, attributes);
}

void HaunchSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!HaunchSteelDataSaveDataTypeFields().RestoreAttribute(&haunchData, name, value))
    ConnectCommonSteelDataClass::RestoreAttribute(name, value);
}

void HaunchSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConnectCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<HaunchSteelDataClass*>(target);
  if (!t || t == this) return;
  t->setEndDepth(endDepth());
  t->setHaunchLength(haunchLength());
  t->setApplyHaunch(applyHaunch());
  t->setApplyBottom(applyBottom());
}
