#include "VeskWallDefinition.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskWallDefinitionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingWallDefinitionClass, VeskWallDefinitionClass)

// ---- VeskWallDefinitionClass ----

void VeskWallDefinitionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskWallDefinitionClass*>(target);
  if (!to) return;
  to->setPlasterType(plasterType());
  to->setFastenerGroupName(fastenerGroupName());
  to->setFastenerName(fastenerName());
  to->setFastenerType(fastenerType());
  to->setFastenerSpacing(fastenerSpacing());
}

void VeskWallDefinitionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, wallDefinitionData);
}

void VeskWallDefinitionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, wallDefinitionData, "VeskWallDefinitionClass");
}

void VeskWallDefinitionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskWallDefinitionSaveDataTypeFields().SaveAttributes(&wallDefinitionData, attributes);
}

void VeskWallDefinitionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskWallDefinitionSaveDataTypeFields().RestoreAttribute(&wallDefinitionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskBracingWallDefinitionClass ----

void VeskBracingWallDefinitionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskWallDefinitionClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingWallDefinitionClass*>(target);
  if (!to) return;
  to->setOutThickness(outThickness());
  to->setOutColor(outColor());
  to->setInThickness(inThickness());
  to->setInColor(inColor());
  to->setGapThickness(gapThickness());
  to->setTextureImage(textureImage());
  to->setNotes(notes());
}

void VeskBracingWallDefinitionClass::SaveIt(VeskMemoryStream& stream) {
  VeskWallDefinitionClass::SaveIt(stream);
  WriteSaveRecord(stream, bracingWallDefinitionData);
}

void VeskBracingWallDefinitionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskWallDefinitionClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, bracingWallDefinitionData, "VeskBracingWallDefinitionClass");
}

void VeskBracingWallDefinitionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskWallDefinitionClass::SaveXMLAttributes(attributes);
  VeskBracingWallDefinitionSaveDataTypeFields().SaveAttributes(&bracingWallDefinitionData, attributes);
}

void VeskBracingWallDefinitionClass::RestoreAttribute(const QString& name, const QString& value) {
  const QString field = VeskSameText(name, u"ImagePath") ? QStringLiteral("TextureImage") : name;
  if (!VeskBracingWallDefinitionSaveDataTypeFields().RestoreAttribute(&bracingWallDefinitionData, field, value))
    VeskWallDefinitionClass::RestoreAttribute(name, value);
}
