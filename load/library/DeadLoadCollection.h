#pragma once
// One material list of the dead-load library (distributed, point or moment
// loads): the materials a user picks dead loads from, each offered under
// its location type.
#include "DeadLoad.h"
#include "LoadFileNames.h"

class VeskProgressClass;
class VeskSystemDataClass;

class DeadLoadCollectionClass : public VeskObjectClass {
  VESK_CLASS(DeadLoadCollectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  int numberOfDeadLoads() const { return p_DeadLoads.count(); }
  DeadLoadClass* GetDeadLoad(int i) const { return i <= numberOfDeadLoads() ? p_DeadLoads.GetItem(i) : nullptr; }
  // Appended and numbered; the list is not marked modified.
  DeadLoadClass* CreateAndAddDeadLoad();
  void RemoveDeadLoad(DeadLoadClass* item) { p_DeadLoads.Remove(item); }
  // The first item of that description ignoring case; none without one.
  DeadLoadClass* GetDeadLoadByDescription(const QString& text) const;
  // Whether an item other than Skip has exactly this description.
  bool LoadDescriptionAlreadyExists(const QString& text, const DeadLoadClass* skip) const;
  // "Material 1", "Material 2", ...: the first no item has.
  QString GetNextUniqueDescription() const;
  int GetNumberOfTypeDeadLoads(LocationTypeSet location) const;
  int numberOfDeadLoadsToImport() const;
  void ResetImportFlag();
  // 0 ascending, 1 descending natural order of the descriptions; any other
  // index leaves the list.
  void SortDeadLoads(int index);
  // The materials of "VESKLOADLIST.DTA" (found ignoring letter case) in
  // Folder: "Roof List", "Wall List" and "Floor List", in that order.
  void ImportOldLoadList(const QString& folder, VeskProgressClass* progress);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;

 private:
  DeadLoadListClass p_DeadLoads;
};
