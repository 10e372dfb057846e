#include "ZuviVeduvTemplate.h"

#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvTemplateClass, VeskObjectClass)

namespace {
template <class T>
void SaveList(const VeskOwningList<T>& list, VeskXMLWriter& writer, VeskProgressClass* progress, const char* caption) {
  if (progress) {
    progress->setCaption(QString::fromLatin1(caption));
    progress->setMin(0);
    progress->setMax(list.count());
  }
  for (const auto& item : list) item->SaveToXML(writer);
}

template <class T>
void PasteList(const VeskOwningList<T>& from, T* (ZuviVeduvTemplateClass::*add)(), ZuviVeduvTemplateClass& to) {
  for (const auto& item : from) item->PastePropertiesTo((to.*add)(), true);
}

// Exactly the class: a document to certify is no document used.
template <class T>
bool TakeInto(std::unique_ptr<VeskObjectClass>& child, VeskOwningList<T>& list, VeskObjectClass* parent) {
  if (&child->ClassInfo() != &T::StaticClassInfo()) return false;
  child->setParent(parent);
  list.Add(TakeAs<T>(child));
  return true;
}
}  // namespace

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
  SaveList(p_Codes, writer, progress, "Saving codes data");
  SaveList(p_Notes, writer, progress, "Saving notes data");
  SaveList(p_Pages, writer, progress, "Saving pages data");
  SaveList(p_DocumentsCert, writer, progress, "Saving documents data");
  SaveList(p_DocumentsUsed, writer, progress, "Saving documents data");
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
  if (child && (TakeInto(child, p_Codes, this) || TakeInto(child, p_Notes, this) || TakeInto(child, p_Pages, this) ||
                TakeInto(child, p_DocumentsCert, this) || TakeInto(child, p_DocumentsUsed, this)))
    return;
  VeskObjectClass::RestoreObject(std::move(child));
}

void ZuviVeduvTemplateClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvTemplateClass*>(target);
  if (!t) return;
  PasteList(p_Codes, &ZuviVeduvTemplateClass::CreateAndAddCode, *t);
  PasteList(p_Notes, &ZuviVeduvTemplateClass::CreateAndAddNote, *t);
  PasteList(p_Pages, &ZuviVeduvTemplateClass::CreateAndAddPage, *t);
  PasteList(p_DocumentsCert, &ZuviVeduvTemplateClass::CreateAndAddDocumentCert, *t);
  PasteList(p_DocumentsUsed, &ZuviVeduvTemplateClass::CreateAndAddDocumentUsed, *t);
  t->setComputationType(computationType());
  t->setCertifiedBy(certifiedBy());
  t->FixUp();
}
