#pragma once
// The beam/column module's common library "VeskCompCommonData.3dta" in the
// database folder: load-combination templates, deflection profiles, the
// automatic size-selection ranges, the library's headings and the web
// stiffener sizes, beside what every module's common library holds.
#include <memory>

#include "VeskCommonDataCollection.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskModuleLibraryFiles.h"

class VeskCompTimberWebStiffnerDimensionsCollectionClass;
class VeskCompSteelWebStiffnerDimensionsCollectionClass;
class VeskZipArchive;

class VeskCompCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(VeskCompCommonDataCollectionClass)
 public:
  explicit VeskCompCommonDataCollectionClass(VeskObjectClass* parent);
  ~VeskCompCommonDataCollectionClass() override;

  QString dataExtensionXML() const override { return QStringLiteral("VeskCompCommonData.3dta"); }
  std::unique_ptr<VeskMemberClass> CreateMember() override;
  VeskMemberModelGroupClass* CreateAndAddModelGroup() override;
  void SetModelGroupDefaults() override;
  void LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress, VeskSystemDataClass* settings) override;
  // A default member model by the name a job gives: taken from
  // "VeskCompDefaultModels/" of the database folder (VeskCompDefaultModels.cpp).
  void LoadMemberModel(const QString& name, VeskSystemDataClass* settings) override;
  // Old library members become member models saved as model files.
  void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) override;

  // ---- lists (1-based; none outside) ----
  VeskCompLCFactorsCollectionTemplateClass* GetLCFactorsTemplate(int i) const;
  VeskCompDeflectionClass* GetDeflection(int i) const;
  VeskCompAutoSelectClass* GetAutoSelect(int i) const;
  int numberOfLCFactorsTemplates() const { return p_LCFactorsTemplateList.count(); }
  int numberOfDeflections() const { return p_DeflectionList.count(); }
  int numberOfAutoSelects() const { return p_AutoSelectList.count(); }
  VeskCompLCFactorsCollectionClass* LCFactorsCollection() const { return p_LCFactorsCollection.get(); }
  // The headings have no parent (their defaults know no job): an edit of
  // them marks only them, and still needs the library saved.
  bool HasChangesToSave() const override;
  VeskCompTimberWebStiffnerDimensionsCollectionClass* timberWebStiffnerDimensionsCollection() const {
    return p_TimberWebStiffnerDimensionsCollection.get();
  }
  VeskCompSteelWebStiffnerDimensionsCollectionClass* steelWebStiffnerDimensionsCollection() const {
    return p_SteelWebStiffnerDimensionsCollection.get();
  }

  // ---- templates ----
  VeskCompLCFactorsCollectionTemplateClass* CreateAndAddLCFactorsTemplate();
  void RemoveLCFactorsTemplate(VeskCompLCFactorsCollectionTemplateClass* t);
  bool LCFactorsTemplateNameAlreadyExists(const QString& name, const VeskCompLCFactorsCollectionTemplateClass* skip) const;
  QString GetNextLCFactorsTemplateName(const QString& baseText) const;
  // 0 ascending, 1 descending, by name in natural order.
  void SortLCFactorsTemplates(int index);

  // ---- deflection profiles ----
  VeskCompDeflectionClass* CreateAndAddDeflection();
  void RemoveDeflection(VeskCompDeflectionClass* d);
  bool DeflectionNameAlreadyExists(const QString& name, const VeskCompDeflectionClass* skip) const;
  QString GetNextDeflectionName(const QString& baseText) const;
  VeskCompDeflectionClass* GetDeflectionByName(const QString& name) const;

  // ---- automatic selection ----
  VeskCompAutoSelectClass* CreateAndAddVeskCompAutoSelect();
  VeskCompAutoSelectClass* GetAutoSelectByType(AutoSelectTypeSet kind) const;
  // The five default sets, one per kind.
  void SetDefaults();
  void ClearCompLists();

  // ---- object framework ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  VeskOwningList<VeskCompLCFactorsCollectionTemplateClass> p_LCFactorsTemplateList;
  VeskOwningList<VeskCompDeflectionClass> p_DeflectionList;
  VeskOwningList<VeskCompAutoSelectClass> p_AutoSelectList;
  std::unique_ptr<VeskCompLCFactorsCollectionClass> p_LCFactorsCollection;
  std::unique_ptr<VeskCompTimberWebStiffnerDimensionsCollectionClass> p_TimberWebStiffnerDimensionsCollection;
  std::unique_ptr<VeskCompSteelWebStiffnerDimensionsCollectionClass> p_SteelWebStiffnerDimensionsCollection;
};

// The common library of a database folder (ending in a separator): its
// "VeskCompCommonData.3dta", else an older "CommonData.3dta", else the
// oldest library files converted (and, with saveConverted, saved). A file
// too new or unreadable is reported and raises on.
// The members of the oldest library file "VeskCompModel.SYS" of the folder
// (ending in a separator), if there is one (VeskCompDefaultModels.cpp).
void ImportOldCompLibraryMembers(VeskCompCommonDataCollectionClass& library, const QString& databaseFolder,
                                 VeskProgressClass* progress, VeskSystemDataClass* settings);
// The file of the default member model a job names, under
// "VeskCompDefaultModels/" of the database folder; empty for a name that
// could lead elsewhere (a separator, "..", a drive, a root) or is blank.
QString DefaultMemberModelPath(const QString& databaseFolder, const QString& name);

std::unique_ptr<VeskCompCommonDataCollectionClass> LoadCompCommonData(VeskObjectClass* owner,
                                                                      const QString& databaseFolder,
                                                                      VeskProgressClass* progress,
                                                                      VeskSystemDataClass* settings,
                                                                      bool saveConverted);
