#pragma once
// The load module's common library "VeskLoadCommonData.3dta" in the
// database folder: beside the notes, descriptions and member-model groups
// of every module library, the three material lists dead loads are picked
// from (distributed, point and moment loads). A folder without it is filled
// once from the old "VESKLOADLIST.DTA" and "DEFAULTLOADLIST.DTA".
#include <memory>

#include "VeskCommonDataCollection.h"

class DeadLoadCollectionClass;

class VeskLoadCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(VeskLoadCommonDataCollectionClass)
 public:
  explicit VeskLoadCommonDataCollectionClass(VeskObjectClass* parent);
  ~VeskLoadCommonDataCollectionClass() override;

  // kPa, kN and kNm materials.
  DeadLoadCollectionClass* weightData() const { return p_Lists[0].get(); }
  DeadLoadCollectionClass* pointData() const { return p_Lists[1].get(); }
  DeadLoadCollectionClass* momentData() const { return p_Lists[2].get(); }
  // The list the editor offers for a load type: "P" points, "M" moments,
  // any other weights.
  DeadLoadCollectionClass* DataForLoadType(const QString& loadType) const;

  QString dataExtensionXML() const override { return QStringLiteral("VeskLoadCommonData.3dta"); }
  // The old notes, the material list into each of the three lists, then the
  // old default marks as library members of the groups by location.
  void LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                    VeskSystemDataClass* settings) override;
  void ResetImportFlag() override;
  std::unique_ptr<VeskMemberClass> CreateMember() override;
  // "Roof", "Wall", "Floor".
  void SetModelGroupDefaults() override;
  void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;

 private:
  std::unique_ptr<DeadLoadCollectionClass> p_Lists[3];
  // Material lists read back from a file so far.
  int p_ListsRead = 0;
};
