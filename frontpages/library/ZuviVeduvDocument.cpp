/*
 * Carries a document's reference and date through the binary save, the XML save and copying, and
 * gives the date as the pages print it. The typed text is what is stored and copied; it is
 * converted only for printing, so nothing the user wrote is lost.
 */
#include "ZuviVeduvDocument.h"

#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvDocumentClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvDocumentCertClass, ZuviVeduvDocumentClass)
VESK_CLASS_IMPL(ZuviVeduvDocumentUsedClass, ZuviVeduvDocumentClass)

QString ZuviVeduvDocumentClass::printedDate() const {
  const QString typed = dateEntered();
  const TDateTime date = TextToDate(typed);
  // Only a date above 0 counts as read. When that fails, or formatting gives an empty text, the
  // typed text is printed, so a word in place of a date still shows.
  const QString shown = date > 0 ? DateToText(date) : QString();
  return shown.isEmpty() ? typed : shown;
}

void ZuviVeduvDocumentClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, documentData, "ZuviVeduvDocumentClass");
}
void ZuviVeduvDocumentClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, documentData);
}
void ZuviVeduvDocumentClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("Reference"), reference());
  attributes.AddText(QStringLiteral("DateEntered"), dateEntered());
}
void ZuviVeduvDocumentClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Reference"))
    VeskStoreText(documentData.Reference, DecodeXMLText(value));
  else if (VeskSameText(name, u"DateEntered"))
    VeskStoreText(documentData.DateEntered, DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
void ZuviVeduvDocumentClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast is to the shared base, so a document to certify can be pasted onto a document used.
  if (auto* t = dynamic_cast<ZuviVeduvDocumentClass*>(target)) {
    t->setReference(reference());
    t->setDateEntered(dateEntered());
  }
}
