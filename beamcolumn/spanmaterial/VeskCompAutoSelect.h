#pragma once
// A setup of automatic size selection for one kind of material: limits on
// depth, width and number of members, and the ordered steps to take.
#include "VeskStoreValue.h"
#include "VeskCompAutoSelectItem.h"

#define VESK_FIELDS_VeskCompAutoSelect(X)                       \
  X(AutoSelectTypeSet, SelectType, ast_Timber, "SelectType", Never) \
  X(bool, AllDepth, true, "AllDepth", IfChanged)                \
  X(bool, AllWidth, true, "AllWidth", IfChanged)                \
  X(bool, AllNumberOf, true, "AllNumberOf", IfChanged)          \
  X(std::int32_t, MinDepth, 20, "MinDepth", IfChanged)          \
  X(std::int32_t, MinWidth, 20, "MinWidth", IfChanged)          \
  X(std::int32_t, MinNumberOf, 1, "MinNumberOf", IfChanged)     \
  X(std::int32_t, MaxDepth, 60, "MaxDepth", IfChanged)          \
  X(std::int32_t, MaxWidth, 60, "MaxWidth", IfChanged)          \
  X(std::int32_t, MaxNumberOf, 1, "MaxNumberOf", IfChanged)
VESK_RECORD(VeskCompAutoSelectSaveDataType, VESK_FIELDS_VeskCompAutoSelect)

class VeskCompAutoSelectClass : public VeskObjectClass {
  VESK_CLASS(VeskCompAutoSelectClass)
 public:
  explicit VeskCompAutoSelectClass(VeskObjectClass* parent);
  // A setup of the kind with its default steps.
  static std::unique_ptr<VeskCompAutoSelectClass> CreateAutoSelect(VeskObjectClass* parent, AutoSelectTypeSet kind);

  VeskCompAutoSelectItemClass* CreateAndAddVeskCompAutoSelectItem();
  // 1-based; none outside the list.
  VeskCompAutoSelectItemClass* GetAutoSelectItem(int index) const;
  int numberOfAutoSelectItems() const { return p_Items.count(); }
  // Exchanges the steps at the 1-based positions; raises outside the list.
  void SwapItems(int i, int j);

  // Writers store a changed value and mark the setup modified.
  AutoSelectTypeSet selectType() const { return autoData.SelectType; }
  void setSelectType(AutoSelectTypeSet value);
  bool allDepth() const { return autoData.AllDepth; }
  void setAllDepth(bool value);
  bool allWidth() const { return autoData.AllWidth; }
  void setAllWidth(bool value);
  bool allNumberOf() const { return autoData.AllNumberOf; }
  void setAllNumberOf(bool value);
  std::int32_t minDepth() const { return autoData.MinDepth; }
  void setMinDepth(std::int32_t value);
  std::int32_t minWidth() const { return autoData.MinWidth; }
  void setMinWidth(std::int32_t value);
  std::int32_t minNumberOf() const { return autoData.MinNumberOf; }
  void setMinNumberOf(std::int32_t value);
  std::int32_t maxDepth() const { return autoData.MaxDepth; }
  void setMaxDepth(std::int32_t value);
  std::int32_t maxWidth() const { return autoData.MaxWidth; }
  void setMaxWidth(std::int32_t value);
  std::int32_t maxNumberOf() const { return autoData.MaxNumberOf; }
  void setMaxNumberOf(std::int32_t value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompAutoSelectSaveDataType autoData;

 private:
  template <class T>
  void Store(T& field, T value) {
    if (VeskStoreValue(field, value)) SetModified();
  }
  VeskCompAutoSelectItemListClass p_Items;
};

class VeskCompAutoSelectListClass : public VeskOwningList<VeskCompAutoSelectClass> {};
