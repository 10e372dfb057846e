/*
 * Holds its own copies of choices, so a template does not depend on the job they came from. Each
 * list owns its items, and those created or restored here get the template as parent. The two
 * texts sit in a record for the binary save and become attributes in XML, while the list items are
 * saved as child objects in both forms.
 */
#pragma once
// A named set of front-page choices, stored from one job and applied to
// another.
#include "VeskFixedText.h"
#include "VeskObject.h"
#include "VeskObjectList.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvDocument.h"

#pragma pack(push, 4)
// Its layout is part of the binary save, whereas the XML save writes the two texts by name.
struct ZuviVeduvTemplateSaveDataType {
  std::int32_t recordSize = 0;
  str80 ComputationType{};
  str80 CertifiedBy{};
};
#pragma pack(pop)

class ZuviVeduvTemplateClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvTemplateClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString computationType() const { return templateData.ComputationType.ToString(); }
  void setComputationType(const QString& v) { SetText(templateData.ComputationType, v); }
  QString certifiedBy() const { return templateData.CertifiedBy.ToString(); }
  void setCertifiedBy(const QString& v) { SetText(templateData.CertifiedBy, v); }

  // Like the other creators, gives back a bare pointer to an empty item that the list goes on
  // owning, so the pointer is good only while the item stays there.
  ZuviVeduvSaveCodeClass* CreateAndAddCode() { return p_Codes.Add(std::make_unique<ZuviVeduvSaveCodeClass>(this)); }
  ZuviVeduvSaveNoteClass* CreateAndAddNote() { return p_Notes.Add(std::make_unique<ZuviVeduvSaveNoteClass>(this)); }
  ZuviVeduvSavePageClass* CreateAndAddPage() { return p_Pages.Add(std::make_unique<ZuviVeduvSavePageClass>(this)); }
  ZuviVeduvDocumentCertClass* CreateAndAddDocumentCert() {
    return p_DocumentsCert.Add(std::make_unique<ZuviVeduvDocumentCertClass>(this));
  }
  ZuviVeduvDocumentUsedClass* CreateAndAddDocumentUsed() {
    return p_DocumentsUsed.Add(std::make_unique<ZuviVeduvDocumentUsedClass>(this));
  }
  // Valid from 1 to numberOfCodes(); the other getters count the same way in their own lists.
  ZuviVeduvSaveCodeClass* GetCode(int i) const { return p_Codes.GetItem(i); }
  ZuviVeduvSaveNoteClass* GetNote(int i) const { return p_Notes.GetItem(i); }
  ZuviVeduvSavePageClass* GetPage(int i) const { return p_Pages.GetItem(i); }
  ZuviVeduvDocumentCertClass* GetDocumentCert(int i) const { return p_DocumentsCert.GetItem(i); }
  ZuviVeduvDocumentUsedClass* GetDocumentUsed(int i) const { return p_DocumentsUsed.GetItem(i); }
  int numberOfCodes() const { return p_Codes.count(); }
  int numberOfNotes() const { return p_Notes.count(); }
  int numberOfPages() const { return p_Pages.count(); }
  int numberOfDocumentsCert() const { return p_DocumentsCert.count(); }
  int numberOfDocumentsUsed() const { return p_DocumentsUsed.count(); }
  void ClearData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // The child is handed over for good: it ends in one of the lists or goes on to the base class.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvTemplateSaveDataType templateData;

 private:
  VeskOwningList<ZuviVeduvSaveCodeClass> p_Codes;
  VeskOwningList<ZuviVeduvSaveNoteClass> p_Notes;
  VeskOwningList<ZuviVeduvSavePageClass> p_Pages;
  // Kept apart from p_DocumentsUsed although both item classes add nothing to their common base:
  // the class alone decides which list a restored document enters.
  VeskOwningList<ZuviVeduvDocumentCertClass> p_DocumentsCert;
  VeskOwningList<ZuviVeduvDocumentUsedClass> p_DocumentsUsed;
};
