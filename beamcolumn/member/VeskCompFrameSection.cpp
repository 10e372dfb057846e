/*
 * Copies a section's number and carries it through snapshots and XML, each time letting
 * VeskObjectClass handle its own part first, except when reading an attribute, where the section's
 * field table is asked before the base.
 */
#include "VeskCompFrameSection.h"

#include "VeskStream.h"

VESK_CLASS_IMPL(VeskCompFrameSectionClass, VeskObjectClass)

VeskCompFrameSectionClass::VeskCompFrameSectionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskCompFrameSectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class keeps just the base properties pasted above.
  if (auto* t = dynamic_cast<VeskCompFrameSectionClass*>(target); t && t != this)
    t->setSectionNumber(sectionNumber());
}

void VeskCompFrameSectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, sectionData);
}

void VeskCompFrameSectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, sectionData, "VeskCompFrameSectionClass");
}

void VeskCompFrameSectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompFrameSectionSaveDataTypeFields().SaveAttributes(&sectionData, attributes);
}

void VeskCompFrameSectionClass::RestoreAttribute(const QString& name, const QString& value) {
  // An attribute that is absent from the file never gets here, so its field keeps the default.
  if (!VeskCompFrameSectionSaveDataTypeFields().RestoreAttribute(&sectionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
