/*
 * Holds the front-page state in three layers: a plain record for texts and date, owning lists for
 * the saved entries and documents, and reference lists of library items derived from those
 * entries. Editing methods change the saved layer, FixUp derives the links from it, and the page
 * interfaces read the links, the documents and the variable tree. Methods that look something up
 * in the library return or do nothing for a name it lacks.
 */
#pragma once
// The front pages of one job: the library codes, notes and standard forms
// it uses (by name), its documents, the computation type, the certifier and
// the certification date, and the page variables every front page and page
// border reads.
#include <memory>

#include "VeskCommonModel.h"
#include "VeskFixedText.h"
#include "VeskObjectList.h"
#include "VeskTextUtils.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvDataSource.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageVariable.h"

class ZuviVeduvCommonDataCollectionClass;
class ZuviVeduvNoteClass;
class ZuviVeduvTemplateClass;

#pragma pack(push, 4)
// Passed whole to ReadSaveRecord and WriteSaveRecord, so the order, types and packing of the
// fields belong to the stored form. The pack setting caps member alignment at 4 bytes; without it
// the date could be placed differently.
struct ZuviVeduvModelSaveDataType {
  std::int32_t recordSize = 0;
  str80 ComputationType{};
  str80 CertifiedBy{};
  TDateTime CertificationDate = 0;
  std::int32_t currentMemberIndex = 0;
};
#pragma pack(pop)

// Owns its saved entries, documents, data sources and variable tree, and only refers to library
// items. Pointers to those items hold no longer than the library they came from.
class ZuviVeduvModelClass : public VeskCommonModelClass, public IZuviVeduvFrontChoices, public IZuviVeduvFrontPageSource {
  VESK_CLASS(ZuviVeduvModelClass)
 public:
  static QString Extension() { return QStringLiteral(".3FNT"); }
  explicit ZuviVeduvModelClass(VeskObjectClass* parent);
  ~ZuviVeduvModelClass() override;

  QString computationType() const override { return frontData.ComputationType.ToString(); }
  void setComputationType(const QString& v) { SetText(frontData.ComputationType, v); }
  QString certifiedBy() const { return frontData.CertifiedBy.ToString(); }
  void setCertifiedBy(const QString& v) { SetText(frontData.CertifiedBy, v); }
  TDateTime certificationDate() const { return frontData.CertificationDate; }
  // Ignores tiny differences and marks the model modified on a real change.
  void setCertificationDate(TDateTime v);
  // Null when no library of the expected class is attached, so test the result before use.
  ZuviVeduvCommonDataCollectionClass* library() const;
  // Defined in the .cpp file because converting the library pointer to the page collection type
  // needs the full class, which is only declared here.
  ZuviVeduvPageCollectionClass* commonDataCollection() const override;
  // Stays owned by the model and is replaced by CreateLists.
  ZuviVeduvPageVariableClass* rootVariable() const override { return p_RootVariable.get(); }

  // Saved choices, by name.
  ZuviVeduvSaveCodeClass* CreateAndAddSaveCode();
  ZuviVeduvSaveNoteClass* CreateAndAddSaveNote();
  ZuviVeduvSavePageClass* CreateAndAddSaveSTDForm();
  ZuviVeduvDocumentCertClass* CreateAndAddDocumentCert();
  ZuviVeduvDocumentUsedClass* CreateAndAddDocumentUsed();
  void RemoveSaveCode(ZuviVeduvSaveCodeClass* item);
  void RemoveSaveNote(ZuviVeduvSaveNoteClass* item);
  void RemoveSaveSTDForm(ZuviVeduvSavePageClass* item);
  void RemoveDocumentCert(ZuviVeduvDocumentCertClass* item);
  void RemoveDocumentUsed(ZuviVeduvDocumentUsedClass* item);
  ZuviVeduvSaveCodeClass* GetSaveCode(int i) const { return p_SaveCodes.GetItem(i); }
  ZuviVeduvSaveNoteClass* GetSaveNote(int i) const { return p_SaveNotes.GetItem(i); }
  ZuviVeduvSavePageClass* GetSaveSTDForm(int i) const { return p_SavePages.GetItem(i); }
  // These three search the saved entries, not the library, so they also find names that have no
  // library item.
  ZuviVeduvSaveCodeClass* GetSaveCodeByName(const QString& name) const;
  ZuviVeduvSaveNoteClass* GetSaveNoteByName(const QString& name) const;
  ZuviVeduvSavePageClass* GetSaveSTDFormByName(const QString& name) const;
  int numberOfSaveCodes() const { return p_SaveCodes.count(); }
  int numberOfSaveNotes() const { return p_SaveNotes.count(); }
  int numberOfSaveSTDForms() const { return p_SavePages.count(); }
  // Undo pairs of the front-page editors: one list as snapshots in order,
  // ended by 0; restoring clears the list, takes back only items of its
  // class and links the names again.
  void SaveItUndoRedoSaveCode(VeskMemoryStream& stream);
  void RestoreItUndoRedoSaveCode(VeskMemoryStream& stream);
  void SaveItUndoRedoSaveNote(VeskMemoryStream& stream);
  void RestoreItUndoRedoSaveNote(VeskMemoryStream& stream);
  void SaveItUndoRedoSaveSTDForm(VeskMemoryStream& stream);
  void RestoreItUndoRedoSaveSTDForm(VeskMemoryStream& stream);
  void SaveItUndoRedoDocumentCert(VeskMemoryStream& stream);
  void RestoreItUndoRedoDocumentCert(VeskMemoryStream& stream);
  void SaveItUndoRedoDocumentUsed(VeskMemoryStream& stream);
  void RestoreItUndoRedoDocumentUsed(VeskMemoryStream& stream);
  // Saved names the library lacks: kept, not printed, and linked again once
  // the library has them.
  QStringList MissingCodeNames() const;
  QStringList MissingNoteNames() const;
  QStringList MissingSTDFormNames() const;

  // The library items the saved names designate.
  int numberOfCodes() const override { return p_Codes.count(); }
  ZuviVeduvCodeClass* GetCode(int i) const override { return p_Codes.GetItem(i); }
  int numberOfNotes() const override { return p_Notes.count(); }
  ZuviVeduvNoteClass* GetNote(int i) const override { return p_Notes.GetItem(i); }
  int numberOfPages() const { return p_Pages.count(); }
  ZuviVeduvPageClass* GetPage(int i) const { return p_Pages.GetItem(i); }
  int numberOfDocumentsCert() const override { return p_DocumentsCert.count(); }
  ZuviVeduvDocumentCertClass* GetDocumentCert(int i) const override { return p_DocumentsCert.GetItem(i); }
  int numberOfDocumentsUsed() const override { return p_DocumentsUsed.count(); }
  ZuviVeduvDocumentUsedClass* GetDocumentUsed(int i) const override { return p_DocumentsUsed.GetItem(i); }
  int numberOfDataSources() const { return int(p_DataSources.size()); }
  // Refilled before it is handed out.
  ZuviVeduvDataSource* GetDataSource(int i) const;
  QList<ZuviVeduvPageTableDataSourceClass*> dataSources() const override;

  // Call these after changing the include flag of a library item; they read the flag and do not
  // set it.
  void UpdateSaveCode(ZuviVeduvCodeClass* code);
  void UpdateSaveNote(ZuviVeduvNoteClass* note);
  void UpdateSaveSTDForm(ZuviVeduvPageClass* page);
  // Together these two carry choices to and from a template. Neither carries the certification
  // date, which stays with the job.
  void UpdateTemplateData(ZuviVeduvTemplateClass* item) const;
  void UpdateFromTemplateData(ZuviVeduvTemplateClass* item);
  void UpdateRootVarData(VeskSystemDataClass* settings, VeskJobClass* job);
  void UpdateRootVarPrintData(VeskSystemDataClass* settings, VeskJobClass* job) override;

  QString dataExtensionXML() const override { return Extension(); }
  QString GetCommonDataFileName() const override;
  // Replaces the library and leaves the links to be rebuilt by FixUp, which FixUpAfterLoading
  // calls.
  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  void RefreshCommonDataCollection(VeskSystemDataClass* settings) override;
  void UpdateCurrentPrintingProperties() override;
  void ClearImages() override;
  void FixUpImages() override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Must run after the saved lists or the library are replaced from outside. It does not alter
  // which names are saved, only their selected flags, the links and the library's include flags.
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // Public, so it can be written directly, but a direct write to the date bypasses the comparison
  // and the SetModified call in setCertificationDate.
  ZuviVeduvModelSaveDataType frontData;

 private:
  // These templates are defined in the .cpp file, so they can be instantiated only there, by the
  // generated undo methods.
  template <class T>
  void SaveUndoList(const VeskOwningList<T>& list, VeskMemoryStream& stream);
  template <class T>
  void RestoreUndoList(VeskOwningList<T>& list, VeskMemoryStream& stream);
  VeskOwningList<ZuviVeduvSaveCodeClass> p_SaveCodes;
  VeskOwningList<ZuviVeduvSaveNoteClass> p_SaveNotes;
  VeskOwningList<ZuviVeduvSavePageClass> p_SavePages;
  VeskOwningList<ZuviVeduvDocumentCertClass> p_DocumentsCert;
  VeskOwningList<ZuviVeduvDocumentUsedClass> p_DocumentsUsed;
  // Built by CreateLists in a fixed order, which GetDataSource exposes as numbers from 1.
  std::vector<std::unique_ptr<ZuviVeduvDataSource>> p_DataSources;
  // Non-owning links, derived from the saved lists above and never stored. Clearing them loses
  // nothing that FixUp cannot rebuild while the library is attached.
  VeskReferenceList<ZuviVeduvCodeClass> p_Codes;
  VeskReferenceList<ZuviVeduvNoteClass> p_Notes;
  VeskReferenceList<ZuviVeduvPageClass> p_Pages;
  std::unique_ptr<ZuviVeduvPageVariableClass> p_RootVariable;
};

// "05/03/2024", the job's date format; "Unknown" for no date.
QString FrontDateText(TDateTime date);
