#pragma once
// The weld library: the company-wide weld types of the database folder
// ("VeskWeld.3dta"), with the user's answers for missing weld names. The
// job model keeps one copy while a job is open; it has no parent.
#include "MatchMissingWeld.h"
#include "VeskBaseModel.h"
#include "VeskJobLibraries.h"
#include "VeskWeld.h"

#pragma pack(push, 4)
struct VeskWeldCollectionSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t LastSortingIndex = 0;
};
#pragma pack(pop)

class VeskWeldCollectionClass : public VeskBaseModelClass, public IVeskJobSharedLibrary {
  VESK_CLASS(VeskWeldCollectionClass)
 public:
  explicit VeskWeldCollectionClass(VeskObjectClass* parent);

  static QString FileName() { return VeskJobLibrariesClass::WeldFileName(); }

  // A new weld type at the end of the user's order.
  VeskWeldClass* CreateAndAddWeld();
  void RemoveWeld(VeskWeldClass* weld);
  VeskWeldClass* GetWeld(int i) const;  // 1-based; none outside
  int numberOfWelds() const { return p_Welds.count(); }
  VeskWeldClass* GetWeldByName(const QString& name) const;
  bool WeldNameAlreadyExists(const QString& name, const VeskWeldClass* except) const;
  void SortWelds(int sortIndex);

  void ResetImportFlag();
  int numberOfWeldsToImport() const;

  MatchMissingWeldClass* FindMatchMissingWeld(const QString& name, bool createNew);
  MatchMissingWeldClass* CreateAndAddMatchMissingWeld(const QString& name);
  int numberOfMatchMissingWelds() const { return p_MatchMissing.count(); }
  MatchMissingWeldClass* GetMatchMissingWeld(int i) const;
  // The missing names' table alone, for a repair that may be cancelled.
  void SaveItUndoRedoMatchMissing(VeskMemoryStream& stream);
  void RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream);

  // Empties the weld types; the missing names stay.
  void ClearAllLists() { p_Welds.Clear(); }
  void DoAfterRestoreItUndoRedo();

  std::int32_t lastSortingIndex() const { return collectionData.LastSortingIndex; }
  void setLastSortingIndex(std::int32_t value) { collectionData.LastSortingIndex = value; }

  // Writes Folder + "VeskWeld.3dta".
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

  VeskWeldCollectionSaveDataType collectionData;

 private:
  VeskWeldListClass p_Welds;
  MatchMissingWeldListClass p_MatchMissing;
};

// As LoadBoltCollection, for "VeskWeld.3dta".
std::unique_ptr<VeskWeldCollectionClass> LoadWeldCollection(const QString& folder);
