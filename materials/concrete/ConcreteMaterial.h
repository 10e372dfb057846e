#pragma once
// A concrete material of the concrete library: one shape family whose kind
// decides the shape class of all its sizes. It owns the sizes, links a
// default and a current size by name, sorts them and re-creates them when
// the kind changes.
#include <memory>

#include "ConcreteMaterialSize.h"
#include "VeskMaterial.h"

#pragma pack(push, 4)
struct ConcreteMaterialSaveDataType {
  std::int32_t recordSize = 0;
  ConcreteType TypeOfConcrete = ct_EA;
  str80 DefaultConcreteMaterialSizeName{};
  str80 CurrentConcreteMaterialSizeName{};
  std::int32_t DisplayMaterialSizeInOrder = 0;  // sort index last chosen
};
#pragma pack(pop)

class ConcreteMaterialClass : public VeskMaterialClass {
  VESK_CLASS(ConcreteMaterialClass)
 public:
  explicit ConcreteMaterialClass(VeskObjectClass* parent);
  ~ConcreteMaterialClass() override;
  // How the library makes a new material.
  static std::unique_ptr<ConcreteMaterialClass> CreateMaterial(VeskObjectClass* parent);

  ConcreteType typeOfConcrete() const { return concreteData.TypeOfConcrete; }
  // The sizes keep their classes until UpdateSizes.
  void setTypeOfConcrete(ConcreteType value);
  std::int32_t displaySizeInOrder() const { return concreteData.DisplayMaterialSizeInOrder; }
  void setDisplaySizeInOrder(std::int32_t value);

  // ---- sizes ----
  // The shape class of the kind; ct_SP and unknown kinds give the plain size.
  static const VeskClassInfo& SizeClassOf(ConcreteType kind);
  ConcreteMaterialSizeClass* CreateAndAddSize();
  // Frees the size; default and current links to it are cleared.
  void RemoveSize(ConcreteMaterialSizeClass* size);
  int numberOfSizes() const { return p_SizeList.count(); }
  ConcreteMaterialSizeClass* GetSize(int i) const {  // 1-based, none outside the list
    return i >= 1 && i <= p_SizeList.count() ? p_SizeList.GetItem(i) : nullptr;
  }
  ConcreteMaterialSizeClass* GetSizeByName(const QString& name) const;  // A to Z case ignored
  bool SizeNameAlreadyExists(const QString& name, const ConcreteMaterialSizeClass* size) const;
  ConcreteMaterialSizeClass* GetNextSize(const ConcreteMaterialSizeClass* size) const;
  // The size whose depth is nearest (the earlier of equals); none beyond 10000 mm.
  ConcreteMaterialSizeClass* GetClosestSize(double depth) const;
  ConcreteMaterialSizeClass* defaultSize() const;
  void setDefaultSize(ConcreteMaterialSizeClass* size);
  ConcreteMaterialSizeClass* currentSize() const { return p_CurrentSize; }
  void setCurrentSize(ConcreteMaterialSizeClass* size) { p_CurrentSize = size; }
  // Index 2k ascending, 2k + 1 descending by key k (0..63); 80 by depth then
  // width; any other index changes nothing.
  void SortSizes(int sortIndex);
  // Re-creates every size as the shape class of the current kind, keeping
  // names, values and grades; the size links follow by name.
  void UpdateSizes();
  void StoreSizeNames(ConcreteMaterialSaveDataType& record) const;

  // ---- material operations ----
  FaceMaterialTypeSet GetfaceMaterialType() const override { return fmt_NotDefConcrete; }
  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state) override;
  void SetDefaultSizeFormatList() override;
  void UpdateTreatmentList() override;
  void PastePropertiesToImport(VeskMaterialClass* target, bool copyName) override;
  bool ValidateDynamicFactors(QObject* owner, const VeskDimmerSettings* systemData, bool showError) override;
  bool Validate(bool /*showError*/) { return true; }
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  bool ValidateSizes(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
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
  void SetToRedraw() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ConcreteMaterialSaveDataType concreteData;

 private:
  std::unique_ptr<ConcreteMaterialSizeClass> NewSize();
  void CopyNamesAndKind(ConcreteMaterialClass* target);

  ConcreteMaterialSizeListClass p_SizeList;
  ConcreteMaterialSizeClass* p_DefaultSize = nullptr;
  ConcreteMaterialSizeClass* p_CurrentSize = nullptr;
};

using ConcreteMaterialListClass = VeskOwningList<ConcreteMaterialClass>;
