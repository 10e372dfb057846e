#pragma once
// The front-page library: the standard forms (pages) with codes, notes,
// computation types and templates, kept in the database folder.
#include "VeskObjectList.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvNote.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvTemplate.h"

class ZuviVeduvCommonDataCollectionClass : public ZuviVeduvPageCollectionClass {
  VESK_CLASS(ZuviVeduvCommonDataCollectionClass)
 public:
  explicit ZuviVeduvCommonDataCollectionClass(VeskObjectClass* parent);
  ~ZuviVeduvCommonDataCollectionClass() override;

  ZuviVeduvCodeClass* CreateAndAddCode();
  ZuviVeduvComputationTypeClass* CreateAndAddComputationType();
  ZuviVeduvNoteClass* CreateAndAddFrontNote();
  ZuviVeduvTemplateClass* CreateAndAddTemplate();
  ZuviVeduvCodeClass* GetCode(int i) const { return p_Codes.GetItem(i); }
  ZuviVeduvNoteClass* GetFrontNote(int i) const { return p_Notes.GetItem(i); }
  ZuviVeduvComputationTypeClass* GetComputationType(int i) const { return p_Types.GetItem(i); }
  ZuviVeduvTemplateClass* GetTemplate(int i) const { return p_Templates.GetItem(i); }
  int numberOfCodes() const { return p_Codes.count(); }
  int numberOfFrontNotes() const { return p_Notes.count(); }
  int numberOfComputationTypes() const { return p_Types.count(); }
  int numberOfTemplates() const { return p_Templates.count(); }
  int numberOfCodesToImport() const;
  int numberOfFrontNotesToImport() const;
  int numberOfComputationTypesToImport() const;

  ZuviVeduvCodeClass* GetCodeByName(const QString& name) const;
  ZuviVeduvNoteClass* GetFrontNoteByName(const QString& name) const;
  ZuviVeduvComputationTypeClass* GetComputationTypeByName(const QString& name) const;
  bool CodeNameAlreadyExists(const QString& name, const ZuviVeduvCodeClass* code) const;
  bool FrontNoteNameAlreadyExists(const QString& name, const ZuviVeduvNoteClass* note) const;
  bool ComputationTypeNameAlreadyExists(const QString& name, const ZuviVeduvComputationTypeClass* type) const;
  bool TemplateNameAlreadyExists(const QString& name, const ZuviVeduvTemplateClass* item) const;
  // The base followed directly by the first free number: "Code1", "Code2".
  QString GetNextCodeName(const QString& base) const;
  QString GetNextComputationTypeName(const QString& base) const;
  QString GetNextTemplateName(const QString& base) const;
  void RemoveCode(ZuviVeduvCodeClass* code);
  void RemoveFrontNote(ZuviVeduvNoteClass* note);
  void RemoveComputationType(ZuviVeduvComputationTypeClass* type);
  void RemoveTemplate(ZuviVeduvTemplateClass* item);
  void SortCodeByName();
  void SortTemplateByName();
  // 0 ascending, 1 descending by name; any other index keeps the order.
  void SortCodes(int index);
  void SortComputationType(int index);
  void SortTemplateList(int index);
  void SortFrontNote(int index);

  // The import of the older ini file and page-layout files of the folder
  // (ending in a separator). A page layout that cannot be read is named and
  // left out; a failure of the ini file stops the import with what was read
  // and names that file.
  void LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress, VeskSystemDataClass* settings) override;
  // The last import stopped before its end: what it made is not to be saved.
  bool importStopped() const { return p_ImportStopped; }
  void ResetImportFlag() override;

  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  VeskOwningList<ZuviVeduvCodeClass> p_Codes;
  VeskOwningList<ZuviVeduvNoteClass> p_Notes;
  VeskOwningList<ZuviVeduvComputationTypeClass> p_Types;
  VeskOwningList<ZuviVeduvTemplateClass> p_Templates;
  bool p_ImportStopped = false;
};

// The library file's name in the database folder.
const QString& FrontLibraryFileName();
// The library of the database folder (ending in a separator), read from its
// file or built from the older files and, when allowed and the folder can be
// written, saved at once.
std::unique_ptr<ZuviVeduvCommonDataCollectionClass> LoadFrontCommonData(VeskObjectClass* frontModel,
                                                                        const QString& databaseFolder,
                                                                        VeskProgressClass* progress,
                                                                        VeskSystemDataClass* settings,
                                                                        bool saveAllowed);
