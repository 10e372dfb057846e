#include "DeadLoad.h"

#include <cmath>

#include "VeskLegacyIniFile.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(DeadLoadClass, VeskObjectClass)

void DeadLoadClass::setMagnitude(double value) {
  if (!std::isfinite(value) || std::fabs(deadLoadData.Magnitude - value) <= 1e-6) return;
  deadLoadData.Magnitude = value;
  SetModified();
}

void DeadLoadClass::setModifyByPitch(bool value) {
  if (deadLoadData.ModifyByPitch == value) return;
  deadLoadData.ModifyByPitch = value;
  SetModified();
}

void DeadLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<DeadLoadClass*>(target);
  if (!t || t == this) return;
  t->setDescription(description());
  t->setMagnitude(magnitude());
  t->setModifyByPitch(modifyByPitch());
  t->setLocationType(locationType());
}

void DeadLoadClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, deadLoadData);
}

void DeadLoadClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, deadLoadData, "DeadLoadClass");
}

void DeadLoadClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  DeadLoadSaveDataTypeFields().SaveAttributes(&deadLoadData, attributes);
}

void DeadLoadClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!DeadLoadSaveDataTypeFields().RestoreAttribute(&deadLoadData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void DeadLoadClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  const QString s = prefix + QString::number(number());
  VeskObjectClass::LoadFromIniFile(iniFile, s);
  const QString section = s + QStringLiteral("DeadLoadClass");
  deadLoadData.Description.Assign(iniFile.ReadString(section, QStringLiteral("Description"), QString()));
  double m = 0;
  if (TextToReal(iniFile.ReadString(section, QStringLiteral("Magnitude"), QStringLiteral("0")), m))
    deadLoadData.Magnitude = m;
  deadLoadData.ModifyByPitch = iniFile.ReadBool(section, QStringLiteral("ModifyByPitch"), false);
}
