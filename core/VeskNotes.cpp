/*
 * Gives notes and descriptions their one text of at most 255 characters and carries it through
 * pasting, XML and binary snapshots, where the base class saves its own part first.
 */
#include "VeskNotes.h"

#include "VeskXMLWriter.h"

// Only its two kinds are ever built or registered.
VESK_ABSTRACT_CLASS_IMPL(VeskCommonDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskNotesClass, VeskCommonDataClass)
VESK_CLASS_IMPL(VeskDescriptionClass, VeskCommonDataClass)

void VeskCommonDataClass::setDescription(const QString& value) {
  // Cut before comparing, so a text that differs only past character 255 changes nothing and does
  // not mark the object modified.
  const str255 cut(value);
  if (cut == commonData.Description) return;
  commonData.Description = cut;
  SetModified();
}

void VeskCommonDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskCommonDataClass*>(target)) t->setDescription(description());
}

void VeskCommonDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Description"), description());  // also when empty
}

void VeskCommonDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    commonData.Description.Assign(DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskCommonDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, commonData);
}

void VeskCommonDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Must read in the order SaveIt wrote: the base part first, then this record.
  ReadSaveRecord(stream, commonData, "VeskCommonDataClass");
}
