/*
 * Saves, restores and copies a set of front-page choices held in separate lists plus two texts.
 * Saving writes the lists one after another as children of the template; on the way back
 * RestoreObject sorts each child into its list by class. Copying lets the target make its own
 * items, so the two templates share no objects.
 */
#include "ZuviVeduvTemplate.h"

#include "VeskProgress.h"
#include "VeskXMLWriter.h"
#include "ZuviVeduvObjectLists.h"

VESK_CLASS_IMPL(ZuviVeduvTemplateClass, VeskObjectClass)

namespace {
// The add argument is the target's own creator for the list in question; each source item is
// pasted onto a fresh item it makes.
template <class T>
void PasteList(const VeskOwningList<T>& from, T* (ZuviVeduvTemplateClass::*add)(), ZuviVeduvTemplateClass& to) {
  for (const auto& item : from) item->PastePropertiesTo((to.*add)(), true);
}

}  // namespace

// Empties the lists only; the computation type and certifiedBy texts keep their values.
void ZuviVeduvTemplateClass::ClearData() {
  p_Codes.Clear();
  p_Notes.Clear();
  p_Pages.Clear();
  p_DocumentsCert.Clear();
  p_DocumentsUsed.Clear();
}

void ZuviVeduvTemplateClass::CreateLists() {
  VeskObjectClass::CreateLists();
  ClearData();
}

void ZuviVeduvTemplateClass::SaveItObjects(VeskMemoryStream& stream) {
  // The order of the lists does not matter for filing, as children are sorted by class, but the
  // order within a list does.
  for (const auto& i : p_Codes) i->SaveIt(stream);
  for (const auto& i : p_Notes) i->SaveIt(stream);
  for (const auto& i : p_Pages) i->SaveIt(stream);
  for (const auto& i : p_DocumentsCert) i->SaveIt(stream);
  for (const auto& i : p_DocumentsUsed) i->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZuviVeduvTemplateClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, templateData, "ZuviVeduvTemplateClass");
}

void ZuviVeduvTemplateClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, templateData);
}

void ZuviVeduvTemplateClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("ComputationType"), computationType());
  attributes.AddText(QStringLiteral("CertifiedBy"), certifiedBy());
}

void ZuviVeduvTemplateClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  SaveFrontListToXML(p_Codes, writer, progress, "Saving codes data");
  SaveFrontListToXML(p_Notes, writer, progress, "Saving notes data");
  SaveFrontListToXML(p_Pages, writer, progress, "Saving pages data");
  SaveFrontListToXML(p_DocumentsCert, writer, progress, "Saving documents data");
  SaveFrontListToXML(p_DocumentsUsed, writer, progress, "Saving documents data");
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvTemplateClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ComputationType"))
    VeskStoreText(templateData.ComputationType, DecodeXMLText(value));
  else if (VeskSameText(name, u"CertifiedBy"))
    VeskStoreText(templateData.CertifiedBy, DecodeXMLText(value));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvTemplateClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The tests stop at the first list that takes the child. They ask for the exact class, which
  // keeps the two document kinds with their common base apart; a refused child is still whole when
  // it goes on to the base class.
  if (child && (TakeIntoFrontList(child, p_Codes, this) || TakeIntoFrontList(child, p_Notes, this) || TakeIntoFrontList(child, p_Pages, this) ||
                TakeIntoFrontList(child, p_DocumentsCert, this) || TakeIntoFrontList(child, p_DocumentsUsed, this)))
    return;
  VeskObjectClass::RestoreObject(std::move(child));
}

void ZuviVeduvTemplateClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvTemplateClass*>(target);
  if (!t) return;
  // Items are added to those the target already has: 3 codes pasted onto 2 give 5. Calling
  // ClearData on the target first leaves just the pasted ones.
  PasteList(p_Codes, &ZuviVeduvTemplateClass::CreateAndAddCode, *t);
  PasteList(p_Notes, &ZuviVeduvTemplateClass::CreateAndAddNote, *t);
  PasteList(p_Pages, &ZuviVeduvTemplateClass::CreateAndAddPage, *t);
  PasteList(p_DocumentsCert, &ZuviVeduvTemplateClass::CreateAndAddDocumentCert, *t);
  PasteList(p_DocumentsUsed, &ZuviVeduvTemplateClass::CreateAndAddDocumentUsed, *t);
  t->setComputationType(computationType());
  t->setCertifiedBy(certifiedBy());
  // Comes last, when the lists and both texts are in place.
  t->FixUp();
}
