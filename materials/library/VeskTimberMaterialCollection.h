#pragma once
// The timber library of a job and the root of the timber library file: its
// materials, treatments, lamination factors and the tables of replacements
// the user chose for material names the library lacks.
#include <memory>

#include "LoadMaterialCollectionRecord.h"
#include "MatchMissingMaterial.h"
#include "MatchMissingSupportMaterial.h"
#include "MatchMissingTimberMaterial.h"
#include "TimberMaterial.h"
#include "VeskBaseModel.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialLibrary.h"  // VeskLibraryLoadState
#include "VeskMaterialTypes.h"
#include "VeskTimberLamination.h"
#include "VeskTreatment.h"

class VeskMaterialCollectionClass;
class VeskProgressClass;

#pragma pack(push, 4)
struct VeskTimberMaterialCollectionSaveDataType {
  std::int32_t recordSize = 0;
  str80 CurrentMaterialName{};  // snapshots only
  std::int32_t LastSortingIndex = 0;
};
#pragma pack(pop)

class VeskTimberMaterialCollectionClass : public VeskBaseModelClass,
                                          public IVeskTreatmentLibrary,
                                          public IVeskMaterialLibraries,
                                          public IVeskTimberMaterialLibrary {
  VESK_CLASS(VeskTimberMaterialCollectionClass)
 public:
  explicit VeskTimberMaterialCollectionClass(VeskObjectClass* parent);
  ~VeskTimberMaterialCollectionClass() override;

  // Itself for timber, so that its materials' treatment links re-link also
  // while it stands alone; the other families from the holder above it.
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const override;

  // The library file of a material code.
  static QString FileName(MaterialCodeTypeSet code);
  // The combined library file of older versions, read when the per-code file
  // is missing.
  static QString CombinedFileName() { return QStringLiteral("VeskMaterial.3dta"); }

  // ---- materials ----
  TimberMaterialClass* GetMaterial(int i) const override;  // 1-based; none outside the list
  int numberOfMaterials() const override { return p_Materials.count(); }
  int numberOfMaterialsToImport() const;
  // Look-ups ignore case.
  TimberMaterialClass* GetMaterialByName(const QString& name) const override;
  IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const override {
    return const_cast<VeskTimberMaterialCollectionClass*>(this);
  }
  bool MaterialNameAlreadyExists(const QString& name, const TimberMaterialClass* material) const;
  TimberMaterialClass* GetFirstMaterialByType(TimberType kind) const;
  // A new material with the ten default grades, numbered last.
  TimberMaterialClass* CreateAndAddMaterial();
  void RemoveMaterial(TimberMaterialClass* material);
  TimberMaterialClass* currentMaterial = nullptr;

  // ---- treatments ----
  VeskTimberTreatmentClass* CreateAndAddTreatment();
  void RemoveTreatment(VeskTreatmentClass* treatment);
  VeskTreatmentClass* GetTreatment(int i) const override;
  int numberOfTreatments() const override { return p_Treatments.count(); }
  bool TreatmentNameAlreadyExists(const QString& name, const VeskTreatmentClass* treatment) const;
  // name_1, name_2, ... : the first that no treatment has.
  QString GetNextTreatmentName(const QString& name) const;
  // Each material's treatment links brought in line with the treatments.
  void UpdateMaterialsTreatmentList();
  // Editors call these around a change of the treatments, so that the
  // materials' links survive it by name.
  void StoreSaveTreatmentData();
  void FixUpTreatmentData();

  // ---- laminations ----
  VeskTimberLaminationClass* CreateAndAddLamination();
  VeskTimberLaminationClass* GetLamination(int i) const;
  int numberOfLaminations() const { return p_Laminations.count(); }
  VeskTimberLaminationClass* GetLaminationByType(LaminationTypeSet type) const override;
  // Appends the six standard laminations, lt_None to lt_Composite.
  void CreateLaminations();

  // ---- missing names ----
  MatchMissingTimberMaterialClass* FindMatchMissingMaterial(const QString& missingName, bool createNew);
  int numberOfMatchMissingMaterials() const { return p_MatchMissingMaterials.count(); }
  MatchMissingMaterialClass* GetMatchMissingMaterial(int i) const;
  int numberOfMatchMissingSupportMaterials() const { return p_MatchMissingSupportMaterials.count(); }
  MatchMissingMaterialClass* GetMatchMissingSupportMaterial(int i) const;

  // ---- sorting and maintenance ----
  // 0 name, 1 name descending (natural order), 2 sort number, 3 kind rank
  // (webbed beams last), 4 kind rank descending; any index is remembered.
  void SortMaterials(std::int32_t index);
  void SortTreatments(std::int32_t index);
  void SortTimberSizes(std::int32_t index);
  std::int32_t lastSortingIndex() const { return timberCollectionData.LastSortingIndex; }
  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);
  void UpdateTimberSizes();
  // The derived values of the manufactured codes, webbed beams last.
  void RecalculateProperties(const LoadMaterialCollectionRecord& record);
  // Empties the materials, treatments and laminations; the missing-name
  // tables stay.
  void ClearAllLists();

  // ---- files ----
  // Builds the library from the old species ini file of the folder. False,
  // with the user told, when the file exists but gives no species.
  bool ImportOldTimberFiles(const QString& folder, bool useSystemFile, VeskProgressClass* progress);
  // Writes the library file of the code into the folder. A library that
  // could not be read writes nothing and answers false: the file it came
  // from stays.
  bool SaveCollection(const QString& folder, MaterialCodeTypeSet code, VeskProgressClass* progress);
  // Refuses (EFileWriteError) for a library whose file could not be read.
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  // A library whose file existed but could not be read (damaged, too new)
  // is read-only.
  VeskLibraryLoadState loadState() const { return p_LoadState; }
  bool loaded() const { return p_LoadState == lls_Loaded; }
  bool readOnly() const { return p_LoadState != lls_Loaded; }
  const QString& loadFailureFile() const { return p_LoadFailureFile; }
  const QString& loadFailureReason() const { return p_LoadFailureReason; }
  void MarkLoadFailed(VeskLibraryLoadState state, const QString& fileName, const QString& reason);

  // ---- undo ----
  void SaveItUndoRedoMaterials(VeskMemoryStream& stream);
  void RestoreItUndoRedoMaterials(VeskMemoryStream& stream);
  void SaveItUndoRedoTreatments(VeskMemoryStream& stream);
  void RestoreItUndoRedoTreatments(VeskMemoryStream& stream);
  // Both tables of missing names, as the steel and concrete libraries.
  void SaveItUndoRedoMatchMissing(VeskMemoryStream& stream);
  void RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream);

  // ---- persistence ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void StoreSaveData() override;
  // Copies the materials (with their own grades only) and laminations;
  // treatments and missing-name tables are not copied.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskTimberMaterialCollectionSaveDataType timberCollectionData;

 private:
  TimberMaterialListClass p_Materials;
  VeskTimberTreatmentListClass p_Treatments;
  VeskTimberLaminationListClass p_Laminations;
  MatchMissingMaterialListClass p_MatchMissingMaterials;
  MatchMissingMaterialListClass p_MatchMissingSupportMaterials;
  bool p_Upgraded = false;  // the conversions of older files have run
  VeskLibraryLoadState p_LoadState = lls_Loaded;
  QString p_LoadFailureFile;
  QString p_LoadFailureReason;
};

// Loads the timber library of the folder for the record's material code:
// the per-code file, else the combined file of older versions, else the old
// species ini file. Never none; a file that cannot be read gives an empty,
// read-only library and the user is told once.
std::unique_ptr<VeskTimberMaterialCollectionClass> LoadTimberMaterialCollection(VeskMaterialCollectionClass* holder,
                                                                                const QString& folder,
                                                                                const LoadMaterialCollectionRecord& record,
                                                                                VeskProgressClass* progress);
