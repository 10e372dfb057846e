#pragma once
// The bracing library "VeskBracingCommonData.3dta" of the database folder:
// wall definitions, fastener groups, bracing panel and opening types, span
// and flooring materials, stud default templates and the replacements the
// user chose for names a job used that the library lacked. Every job's
// walls, voids, fasteners, framing spans and floorings name its items.
#include <memory>

#include "MatchMissing.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingStudDefaultData.h"
#include "VeskCommonDataCollection.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskWallDefinition.h"

class VeskBracingSystemDataClass;
class VeskMemoryStream;

// Why a library holds nothing: its file could not be read.
enum BracingLibraryLoadState : std::uint8_t { bls_Loaded, bls_CannotOpen, bls_NewerVersion };

class VeskBracingCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(VeskBracingCommonDataCollectionClass)
 public:
  static constexpr const char* FileName = "VeskBracingCommonData.3dta";
  // Libraries before this version take the settings' colours once.
  static constexpr std::int32_t LibraryColorsVersion = 3035;

  explicit VeskBracingCommonDataCollectionClass(VeskObjectClass* parent);
  ~VeskBracingCommonDataCollectionClass() override;

  QString dataExtensionXML() const override { return QString::fromLatin1(FileName); }

  // ---- wall definitions ----
  int numberOfWallDefinitions() const { return p_WallDefinitions.count(); }
  VeskBracingWallDefinitionClass* GetWallDefinition(int i) const { return p_WallDefinitions.GetItem(i); }
  VeskBracingWallDefinitionClass* CreateAndAddWallDefinition();
  bool WallDefinitionNameAlreadyExists(const QString& name, const VeskBracingWallDefinitionClass* except) const;
  QString GetNextWallDefinitionName(const QString& base) const;
  VeskBracingWallDefinitionClass* GetWallDefinitionByName(const QString& name) const;
  void SortWallDefinitions(int sortIndex);
  void RemoveWallDefinition(VeskBracingWallDefinitionClass* item);

  // ---- fastener groups ----
  int numberOfFastenerGroups() const { return p_FastenerGroups.count(); }
  VeskBracingFastenerGroupClass* GetFastenerGroup(int i) const { return p_FastenerGroups.GetItem(i); }
  VeskBracingFastenerGroupClass* CreateAndAddFastenerGroup();
  bool FastenerGroupNameAlreadyExists(const QString& name, const VeskBracingFastenerGroupClass* except) const;
  QString GetNextFastenerGroupName(const QString& base) const;
  VeskBracingFastenerGroupClass* GetFastenerGroupByName(const QString& name) const;
  void SortFastenerGroups(int sortIndex);
  void RemoveFastenerGroup(VeskBracingFastenerGroupClass* item);

  // ---- bracing panel types ----
  int numberOfWallBracings() const { return p_WallBracings.count(); }
  VeskBracingCommonWallBracingClass* GetWallBracing(int i) const { return p_WallBracings.GetItem(i); }
  VeskBracingCommonWallBracingClass* CreateAndAddWallBracing();
  bool WallBracingNameAlreadyExists(const QString& name, const VeskBracingCommonWallBracingClass* except) const;
  QString GetNextWallBracingName(const QString& base) const;
  VeskBracingCommonWallBracingClass* GetWallBracingByName(const QString& name) const;
  void SortWallBracings(int sortIndex);
  void RemoveWallBracing(VeskBracingCommonWallBracingClass* item);

  // ---- opening types ----
  int numberOfWallOpenings() const { return p_WallOpenings.count(); }
  VeskBracingCommonWallOpeningClass* GetWallOpening(int i) const { return p_WallOpenings.GetItem(i); }
  VeskBracingCommonWallOpeningClass* CreateAndAddWallOpening();
  bool WallOpeningNameAlreadyExists(const QString& name, const VeskBracingCommonWallOpeningClass* except) const;
  QString GetNextWallOpeningName(const QString& base) const;
  VeskBracingCommonWallOpeningClass* GetWallOpeningByName(const QString& name) const;
  void SortWallOpenings(int sortIndex);
  void RemoveWallOpening(VeskBracingCommonWallOpeningClass* item);

  // ---- span materials (made unnamed; the editors name them) ----
  int numberOfSpanMaterialData() const { return p_SpanMaterialData.count(); }
  VeskDraftSpanMaterialDataClass* GetSpanMaterialData(int i) const { return p_SpanMaterialData.GetItem(i); }
  VeskDraftSpanMaterialDataClass* CreateAndAddSpanMaterialData();
  bool SpanMaterialDataNameAlreadyExists(const QString& name, const VeskDraftSpanMaterialDataClass* except) const;
  QString GetNextSpanMaterialDataName(const QString& base) const;
  VeskDraftSpanMaterialDataClass* GetSpanMaterialDataByName(const QString& name) const;
  void SortSpanMaterialData(int sortIndex);
  void RemoveSpanMaterialData(VeskDraftSpanMaterialDataClass* item);

  // ---- flooring materials ----
  int numberOfFlooringMaterialData() const { return p_FlooringMaterialData.count(); }
  VeskDraftFlooringMaterialDataClass* GetFlooringMaterialData(int i) const {
    return p_FlooringMaterialData.GetItem(i);
  }
  VeskDraftFlooringMaterialDataClass* CreateAndAddFlooringMaterialData();
  bool FlooringMaterialDataNameAlreadyExists(const QString& name,
                                             const VeskDraftFlooringMaterialDataClass* except) const;
  QString GetNextFlooringMaterialDataName(const QString& base) const;
  VeskDraftFlooringMaterialDataClass* GetFlooringMaterialDataByName(const QString& name) const;
  void SortFlooringMaterialData(int sortIndex);
  void RemoveFlooringMaterialData(VeskDraftFlooringMaterialDataClass* item);

  // ---- stud default data templates ----
  int numberOfStudDefaultDataTemplates() const { return p_StudDefaultDataTemplates.count(); }
  VeskBracingStudDefaultDataCollectionTemplateClass* GetStudDefaultDataTemplate(int i) const {
    return p_StudDefaultDataTemplates.GetItem(i);
  }
  VeskBracingStudDefaultDataCollectionTemplateClass* CreateAndAddStudDefaultDataTemplate();
  bool StudDefaultDataTemplateNameAlreadyExists(const QString& name,
                                                const VeskBracingStudDefaultDataCollectionTemplateClass* except) const;
  QString GetNextStudDefaultDataTemplateName(const QString& base) const;
  void SortStudDefaultDataTemplates(int sortIndex);
  void RemoveStudDefaultDataTemplate(VeskBracingStudDefaultDataCollectionTemplateClass* item);

  // ---- fastener labels ----
  // A fastener of the model, other than the one given, that the model uses
  // bears exactly this label; false without a bracing model above.
  bool FastenerLabelNameAlreadyExists(const QString& label, const VeskBracingFastenerClass* fastener) const;
  QString GetUniqueFastenerLabelName() const;

  // ---- replacements of missing names ----
  int numberOfMatchMissingData() const { return p_MatchMissingData.count(); }
  MatchMissingClass* GetMatchMissingData(int i) const { return p_MatchMissingData.GetItem(i); }
  MatchMissingClass* FindMatchMissingData(const QString& name, bool create);
  MatchMissingClass* CreateAndAddMatchMissingData(const QString& name);
  int numberOfMatchMissingFastenerData() const { return p_MatchMissingFastenerData.count(); }
  MatchMissingfastenerGroupClass* GetMatchMissingFastenerData(int i) const {
    return p_MatchMissingFastenerData.GetItem(i);
  }
  MatchMissingfastenerGroupClass* FindMatchMissingFastenerData(const QString& name, bool create);
  MatchMissingfastenerGroupClass* CreateAndAddMatchMissingFastenerData(const QString& name);

  // ---- import ----
  void ResetImportFlag() override;
  int numberOfWallDefinitionsToImport() const;
  int numberOfWallBracingsToImport() const;
  int numberOfWallOpeningsToImport() const;
  int numberOfSpanMaterialDataToImport() const;

  // ---- selections of the editors (never saved) ----
  VeskBracingCommonVoidClass* currentVoid() const { return p_CurrentVoid; }
  void setCurrentVoid(VeskBracingCommonVoidClass* value) { p_CurrentVoid = value; }
  // The stored one, else the first definition, else none.
  VeskBracingWallDefinitionClass* currentWallDefinition() const;
  void setCurrentWallDefinition(VeskBracingWallDefinitionClass* value) { p_CurrentWallDefinition = value; }
  VeskDraftSpanMaterialDataClass* currentSpanMaterialData() const { return p_CurrentSpanMaterialData; }
  void setCurrentSpanMaterialData(VeskDraftSpanMaterialDataClass* value) { p_CurrentSpanMaterialData = value; }
  VeskDraftFlooringMaterialDataClass* currentFlooringMaterialData() const { return p_CurrentFlooringMaterialData; }
  void setCurrentFlooringMaterialData(VeskDraftFlooringMaterialDataClass* value) {
    p_CurrentFlooringMaterialData = value;
  }

  // ---- undo of the material lists ----
  void SaveItUndoRedoSpanMaterialData(VeskMemoryStream& stream);
  void SaveItUndoRedoFlooringMaterialData(VeskMemoryStream& stream);
  void RestoreItUndoRedoSpanMaterialData(VeskMemoryStream& stream);
  void RestoreItUndoRedoFlooringMaterialData(VeskMemoryStream& stream);

  // ---- loading ----
  // Builds the library from the older "Fasteners.dta" and
  // "VoidInitialData.VID" of the folder; missing files import nothing.
  void LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                    VeskSystemDataClass* settings) override;
  // The base step; a library read from a file older than
  // LibraryColorsVersion takes the settings' colours and, when allowed and
  // the folder is writable, is saved. A library whose file could not be
  // read is left alone.
  void FixUpAfterLoad(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                      VeskSystemDataClass* settings) override;
  // Every panel type the bracing colour, window types the window colour,
  // other opening types the door colour.
  void UpdateLibraryColors(const VeskBracingSystemDataClass& settings);

  // A library whose file could not be read is empty and never saved:
  // SaveToFile raises and leaves the file as it is.
  BracingLibraryLoadState loadState() const { return p_LoadState; }
  bool loaded() const { return p_LoadState == bls_Loaded; }
  QString loadFailureFile() const { return p_LoadFailureFile; }
  QString loadFailureReason() const { return p_LoadFailureReason; }
  void MarkLoadFailed(BracingLibraryLoadState state, const QString& fileName, const QString& reason);
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;

 private:
  VeskBracingWallDefinitionListClass p_WallDefinitions;
  VeskBracingFastenerGroupListClass p_FastenerGroups;
  VeskBracingCommonWallBracingListClass p_WallBracings;
  VeskBracingCommonWallOpeningListClass p_WallOpenings;
  VeskDraftSpanMaterialDataListClass p_SpanMaterialData;
  VeskDraftFlooringMaterialDataListClass p_FlooringMaterialData;
  VeskBracingStudDefaultDataCollectionTemplateListClass p_StudDefaultDataTemplates;
  MatchMissingfastenerGroupListClass p_MatchMissingFastenerData;
  MatchMissingListClass p_MatchMissingData;

  VeskBracingCommonVoidClass* p_CurrentVoid = nullptr;
  VeskBracingWallDefinitionClass* p_CurrentWallDefinition = nullptr;
  VeskDraftSpanMaterialDataClass* p_CurrentSpanMaterialData = nullptr;
  VeskDraftFlooringMaterialDataClass* p_CurrentFlooringMaterialData = nullptr;

  BracingLibraryLoadState p_LoadState = bls_Loaded;
  QString p_LoadFailureFile;
  QString p_LoadFailureReason;
};

// The library of the database folder, as every bracing model loads it:
// its file when there is one; else built from the older files
// and, with saveAllowed and a writable folder, saved. A file that exists but
// cannot be read (damaged, too new, another kind) gives an empty library
// marked not loaded; the user is told once per kind with file and reason.
std::unique_ptr<VeskBracingCommonDataCollectionClass> LoadBracingCommonData(VeskObjectClass* parent,
                                                                            const QString& databaseFolder,
                                                                            VeskProgressClass* progress,
                                                                            bool saveAllowed);
