/*
 * Copies, stores and reloads the front-page grid record together with an owned child that holds
 * the standard forms' window settings. Each override does its own part and calls the base for the
 * rest. The grid record follows the base's data in the stream and the base's attributes in XML,
 * while the owned child goes ahead of the base's children in both.
 */
#include "ZuviVeduvSystemData.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvSystemDataClass, VeskSystemCommonDataClass)

ZuviVeduvSystemDataClass::ZuviVeduvSystemDataClass(VeskObjectClass* parent)
    : VeskSystemCommonDataClass(parent),
      p_ApplicationSettingsSTD(std::make_unique<VeskApplicationSettingsSTDClass>(this)) {}

void ZuviVeduvSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<ZuviVeduvSystemDataClass*>(target);
  if (!to) return;
  // The struct assignment below also overwrites recordSize, so the target's own value is kept and
  // put back.
  const std::int32_t size = to->frontData.recordSize;
  to->frontData = frontData;
  to->frontData.recordSize = size;
  p_ApplicationSettingsSTD->PastePropertiesTo(to->p_ApplicationSettingsSTD.get(), true);
}

void ZuviVeduvSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, frontData);
}

void ZuviVeduvSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, frontData, "ZuviVeduvSystemDataClass");
}

void ZuviVeduvSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_ApplicationSettingsSTD->SaveIt(stream);
  VeskSystemCommonDataClass::SaveItObjects(stream);
}

// A matching child replaces the one built in the constructor, which is destroyed; a null child
// goes on to the base.
void ZuviVeduvSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskApplicationSettingsSTDClass::StaticClassInfo()))
    p_ApplicationSettingsSTD.reset(static_cast<VeskApplicationSettingsSTDClass*>(child.release()));
  else
    VeskSystemCommonDataClass::RestoreObject(std::move(child));
}

void ZuviVeduvSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  ZuviVeduvSystemDataSaveDataTypeFields().SaveAttributes(&frontData, attributes);
}

void ZuviVeduvSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_ApplicationSettingsSTD->SaveToXML(writer);
  VeskSystemCommonDataClass::SaveXMLObjects(writer, progress);
}

// The base is asked only when this class's field table does not take the name.
void ZuviVeduvSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!ZuviVeduvSystemDataSaveDataTypeFields().RestoreAttribute(&frontData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
