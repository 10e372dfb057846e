#include "LiveLoad.h"

#include "VeskLegacyIniFile.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(LiveLoadClass, VeskObjectClass)

void LiveLoadClass::setApplyLocation(bool value) {
  if (liveLoadData.ApplyLocation == value) return;
  liveLoadData.ApplyLocation = value;
  SetModified();
}

void LiveLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<LiveLoadClass*>(target);
  if (!t || t == this) return;
  t->setMagnitude(magnitude());
  t->setLocation(location());
  t->setApplyLocation(applyLocation());
}

void LiveLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, liveLoadData);
}

void LiveLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, liveLoadData, "LiveLoadClass");
}

void LiveLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  LiveLoadSaveDataTypeFields().SaveAttributes(&liveLoadData, attributes);
}

void LiveLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!LiveLoadSaveDataTypeFields().RestoreAttribute(&liveLoadData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void LiveLoadClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  const QString s = prefix + QString::number(number());
  VeskObjectClass::LoadFromIniFile(iniFile, s);
  const QString section = s + QStringLiteral("LiveLoadClass");
  liveLoadData.Magnitude.Assign(iniFile.ReadString(section, QStringLiteral("Magnitude"), QStringLiteral("0")));
  liveLoadData.Location.Assign(iniFile.ReadString(section, QStringLiteral("Location"), QStringLiteral("0")));
}
