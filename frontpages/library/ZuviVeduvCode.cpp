/*
 * Stores the codes and computation types of a front-page library. Each object writes its base part
 * first and its own record second, and reads them back in that order. A code's description also
 * goes through XML and pasting, while its two flags are handled here only as part of the stream
 * record.
 */
#include "ZuviVeduvCode.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvCodeClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvComputationTypeClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSaveCodeClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSaveNoteClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSavePageClass, VeskObjectClass)

void ZuviVeduvCodeClass::setInclude(bool v) {
  // Choosing the same state again does not mark the code modified.
  if (codeData.Include == v) return;
  codeData.Include = v;
  SetModified();
}

// The separator is always added, so a code "AS 3600" without a description reads "AS 3600 : ".
QString ZuviVeduvCodeClass::listText() const { return name() + QStringLiteral(" : ") + description(); }

void ZuviVeduvCodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, codeData, "ZuviVeduvCodeClass");
}

void ZuviVeduvCodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, codeData);
}

void ZuviVeduvCodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // An empty description writes no attribute.
  attributes.AddTextIfNot(QStringLiteral("Description"), description(), QString());
}

void ZuviVeduvCodeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    VeskStoreText(codeData.Description, DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvCodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class gets the base properties only. The target's Include and Import flags
  // are not set here.
  if (auto* t = dynamic_cast<ZuviVeduvCodeClass*>(target)) t->setDescription(description());
}

void ZuviVeduvComputationTypeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, typeData, "ZuviVeduvComputationTypeClass");
}

void ZuviVeduvComputationTypeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, typeData);
}
