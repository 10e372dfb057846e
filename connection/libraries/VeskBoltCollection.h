#pragma once
// The bolt library: the company-wide bolt groups and bolt grades of the
// database folder ("VeskBolt.3dta"), with the user's answers for missing
// bolt names. The job model keeps one copy while a job is open. It has no
// parent, so nothing inside it reaches the job model.
#include "MatchMissingBoltGroup.h"
#include "VeskBaseModel.h"
#include "VeskBoltGroup.h"
#include "VeskJobLibraries.h"

class QObject;
struct VeskDimmerSettings;

#pragma pack(push, 4)
struct VeskBoltCollectionSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t LastSortingIndex = 0;
};
#pragma pack(pop)

class VeskBoltCollectionClass : public VeskBaseModelClass, public IVeskJobSharedLibrary {
  VESK_CLASS(VeskBoltCollectionClass)
 public:
  explicit VeskBoltCollectionClass(VeskObjectClass* parent);

  static QString FileName() { return VeskJobLibrariesClass::BoltFileName(); }

  // ---- groups ----
  VeskBoltGroupClass* CreateAndAddBoltGroup();
  void RemoveBoltGroup(VeskBoltGroupClass* group);
  VeskBoltGroupClass* GetBoltGroup(int i) const;  // 1-based; none outside
  int numberOfBoltGroups() const { return p_Groups.count(); }
  VeskBoltGroupClass* GetBoltGroupByName(const QString& name) const;
  bool BoltGroupNameAlreadyExists(const QString& name, const VeskBoltGroupClass* except) const;
  void SortBoltGroups(int sortIndex);

  // ---- grades ----
  VeskBoltGradeClass* CreateAndAddBoltGrade();
  // Groups linked to the grade lose the link; their stored name stays.
  void RemoveBoltGrade(VeskBoltGradeClass* grade);
  VeskBoltGradeClass* GetBoltGrade(int i) const;  // 1-based; none outside
  int numberOfBoltGrades() const { return p_Grades.count(); }
  VeskBoltGradeClass* GetBoltGradeByName(const QString& name) const;
  bool BoltGradeNameAlreadyExists(const QString& name, const VeskBoltGradeClass* except) const;
  // Base + " " + the first counter from 1 that no grade bears.
  QString GetNextBoltGradeName(const QString& base) const;
  void SortBoltGrades(int sortIndex);
  // Stops at the first grade that fails.
  bool ValidateAllGradeData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  // ---- import ----
  void ResetImportFlag();
  int numberOfBoltGroupsToImport() const;
  int numberOfBoltGradesToImport() const;

  // ---- missing names ----
  MatchMissingBoltGroupClass* FindMatchMissingBoltGroup(const QString& name, bool createNew);
  MatchMissingBoltGroupClass* CreateAndAddMatchMissingBoltGroup(const QString& name);
  int numberOfMatchMissingBoltGroups() const { return p_MatchMissing.count(); }
  MatchMissingBoltGroupClass* GetMatchMissingBoltGroup(int i) const;
  // The missing names' table alone, for a repair that may be cancelled.
  void SaveItUndoRedoMatchMissing(VeskMemoryStream& stream);
  void RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream);

  // Empties groups and grades; the missing names stay.
  void ClearAllLists();
  void DoAfterRestoreItUndoRedo();

  std::int32_t lastSortingIndex() const { return collectionData.LastSortingIndex; }
  void setLastSortingIndex(std::int32_t value) { collectionData.LastSortingIndex = value; }

  // Writes Folder + "VeskBolt.3dta".
  void SaveCollection(const QString& folder, VeskProgressClass* progress) override;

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
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBoltCollectionSaveDataType collectionData;

 private:
  VeskBoltGroupListClass p_Groups;
  VeskBoltGradeListClass p_Grades;
  MatchMissingBoltGroupListClass p_MatchMissing;
};

// The bolt library of the folder (ending with the path separator): empty
// when "VeskBolt.3dta" is absent. A file that is there but cannot be opened
// or read, is damaged or is newer than this program is reported with its name
// and the reason and raises EJobFileReadError or
// EWrongVersionNumberException; it is never treated as absent, so nothing
// empty is ever saved over it.
std::unique_ptr<VeskBoltCollectionClass> LoadBoltCollection(const QString& folder);
