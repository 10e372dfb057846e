#pragma once
// What the steel and the concrete library have in common: one library file
// per material code holding the materials, their treatments, the grades of
// supports and the tables of missing names. Each library instantiates this
// with its own entry classes.
#include <QString>
#include <cstdint>
#include <memory>

#include "MatchMissingMaterial.h"
#include "MatchMissingSupportMaterial.h"
#include "VeskBaseModel.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialTypes.h"

class QObject;
struct VeskDimmerSettings;
class VeskProgressClass;

#pragma pack(push, 4)
struct VeskMaterialLibrarySaveDataType {
  std::int32_t recordSize = 0;
  str80 CurrentMaterialName{};  // kept in snapshots only
};
#pragma pack(pop)

// Why a library file that exists could not be taken; the library then stays
// empty and is never written over that file.
enum VeskLibraryLoadState : std::uint8_t { lls_Loaded, lls_CannotOpen, lls_NewerVersion };

template <class Traits>
class VeskMaterialLibraryClass : public VeskBaseModelClass,
                                 public IVeskTreatmentLibrary,
                                 public IVeskMaterialLibraries {
 public:
  using TraitsType = Traits;
  using Material = typename Traits::Material;
  using Treatment = typename Traits::Treatment;
  using Grade = typename Traits::Grade;
  using MissingMaterial = typename Traits::MissingMaterial;

  explicit VeskMaterialLibraryClass(VeskObjectClass* parent);
  ~VeskMaterialLibraryClass() override;

  // ---- files ----
  // The library's file name for a material code.
  static QString FileNameOf(MaterialCodeTypeSet code);
  // Writes the library to folder/FileNameOf(code). A library whose file
  // could not be read writes nothing and answers false.
  bool SaveCollection(const QString& folder, MaterialCodeTypeSet code, VeskProgressClass* progress);
  // Refuses (EFileWriteError) for a library whose file could not be read.
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  VeskLibraryLoadState loadState() const { return p_LoadState; }
  // True when the library stands for a file it could not read: read-only.
  bool readOnly() const { return p_LoadState != lls_Loaded; }
  QString loadFailureFile() const { return p_LoadFailureFile; }
  QString loadFailureReason() const { return p_LoadFailureReason; }
  void MarkLoadFailed(VeskLibraryLoadState state, const QString& fileName, const QString& reason);

  // ---- materials ----
  Material* CreateAndAddMaterial();
  void RemoveMaterial(Material* material);
  int numberOfMaterials() const { return p_Materials.count(); }
  Material* GetMaterial(int i) const { return p_Materials.GetItem(i); }  // 1-based
  Material* GetMaterialByName(const QString& name) const;            // case ignored
  bool MaterialNameAlreadyExists(const QString& name, const Material* except) const;
  int numberOfMaterialsToImport() const;
  Material* currentMaterial() const { return p_CurrentMaterial; }
  void setCurrentMaterial(Material* material) { p_CurrentMaterial = material; }
  QString currentMaterialName() const { return libraryData.CurrentMaterialName.ToString(); }
  // 0 name ascending, 1 descending (natural order), 2 sort number; others
  // keep the order.
  void SortMaterials(int index);
  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);

  // ---- treatments ----
  Treatment* CreateAndAddTreatment();
  void RemoveTreatment(Treatment* treatment);
  int numberOfTreatments() const override { return p_Treatments.count(); }
  Treatment* GetTreatment(int i) const override { return p_Treatments.GetItem(i); }
  Treatment* GetTreatmentByName(const QString& name) const override;
  bool TreatmentNameAlreadyExists(const QString& name, const Treatment* except) const;
  // name + "_" + the first counter from 1 that no treatment has.
  QString GetNextTreatmentName(const QString& name) const;
  // 0 name ascending, 1 descending; others keep the order.
  void SortTreatments(int index);
  void UpdateMaterialsTreatmentList();
  void FixUpTreatmentData();
  void StoreSaveTreatmentData();

  // ---- support grades ----
  Grade* CreateAndAddGrade();
  void RemoveGrade(Grade* grade);
  int numberOfGrades() const { return p_Grades.count(); }
  Grade* GetGrade(int i) const { return p_Grades.GetItem(i); }
  Grade* GetGradeByName(const QString& name) const;
  bool GradeNameAlreadyExists(const QString& name, const Grade* except) const;
  // name + " " + the first counter from 1 that no grade has.
  QString GetNextGradeName(const QString& name) const;
  // Stops at the first grade that fails.
  bool ValidateGrades(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  // ---- missing names ----
  MissingMaterial* CreateAndAddMatchMissingMaterial(const QString& name);
  MissingMaterial* FindMatchMissingMaterial(const QString& name, bool createNew);
  int numberOfMatchMissingMaterials() const { return p_MissingMaterials.count(); }
  MissingMaterial* GetMatchMissingMaterial(int i) const;
  int numberOfMatchMissingSupportMaterials() const { return p_MissingSupportMaterials.count(); }
  MatchMissingSupportMaterialClass* GetMatchMissingSupportMaterial(int i) const {
    return static_cast<MatchMissingSupportMaterialClass*>(p_MissingSupportMaterials.GetItem(i));
  }

  // Empties materials, treatments and support grades; the missing names stay.
  void ClearAllLists();

  // ---- undo ----
  void DoBeforeUndoRedo();
  void DoAfterRestoreItUndoRedo();
  void SaveItUndoRedoMaterials(VeskMemoryStream& stream);
  void RestoreItUndoRedoMaterials(VeskMemoryStream& stream);
  void SaveItUndoRedoTreatments(VeskMemoryStream& stream);
  void RestoreItUndoRedoTreatments(VeskMemoryStream& stream);
  // Both tables of missing names (materials and support grades), which
  // hold names only: a repair cancelled puts back the choices it recorded.
  void SaveItUndoRedoMatchMissing(VeskMemoryStream& stream);
  void RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream);

  // ---- the treatments a material's links find ----
  // This library for its own family; other families from the libraries
  // above it.
  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const override;

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskMaterialLibrarySaveDataType libraryData;

 private:
  void FreeLists();

  VeskOwningList<Material> p_Materials;
  VeskOwningList<Treatment> p_Treatments;
  VeskOwningList<Grade> p_Grades;
  MatchMissingMaterialListClass p_MissingMaterials;
  MatchMissingMaterialListClass p_MissingSupportMaterials;
  Material* p_CurrentMaterial = nullptr;  // in p_Materials or none
  VeskLibraryLoadState p_LoadState = lls_Loaded;
  QString p_LoadFailureFile;
  QString p_LoadFailureReason;
};

// The combined library file of older versions, read when a library's own
// file is missing.
inline constexpr const char16_t* VeskCombinedMaterialFileName = u"VeskMaterial.3dta";

namespace material_library {
// Tells the user once per kind of failure that a library file could not be
// read: the file, and the reason when there is one.
void TellLoadFailure(const QString& fileName, int kind, const QString& reason);
}  // namespace material_library

// Loads a library of the class Library from folder: its file for the code,
// else the combined file. Sets *noFile when neither exists (the result is
// then empty). A file that exists but cannot be read, or was written by a
// newer version, gives an empty read-only library, and the user is told
// once with the file and the reason.
template <class Library>
std::unique_ptr<Library> LoadMaterialLibrary(VeskObjectClass* parent, const QString& folder,
                                             MaterialCodeTypeSet code, VeskProgressClass* progress,
                                             bool* noFile);
