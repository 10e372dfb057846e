#pragma once
// The member loads of one axis of a beam/column member, in the order of the
// load table, and what the load-case build, editors and reports ask of them
// as a whole.
#include <QString>

#include "VeskCompMemberLoad.h"
#include "VeskObject.h"

class VeskCompMemberLoadCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskCompMemberLoadCollectionClass)
 public:
  explicit VeskCompMemberLoadCollectionClass(VeskObjectClass* parent);

  // A new load at the end, numbered by its place, with the next input index
  // and the member's first distributed-load list.
  virtual VeskCompMemberLoadClass* CreateAndAddMemberLoad();
  // One more than the largest input index (1 for none).
  std::int32_t NextInputIndex() const;
  // 1-based; none outside the list.
  VeskCompMemberLoadClass* GetMemberLoad(int i) const;
  int numberOfMemberLoads() const { return p_Loads.count(); }
  int numberOfMemberLoadsToApply() const;
  // The highest combination the loads to apply reach, at least 1.
  int numberOfCombinationCases() const;
  void RemoveMemberLoad(VeskCompMemberLoadClass* load);
  // Exchanges with the neighbour above (up) or below; marks the collection
  // either way.
  void MoveMemberLoad(VeskCompMemberLoadClass* load, bool up);
  void ClearLoads();
  void AdjustNumberOfLoadCombinations();
  bool HasMemberLoadWithSameParams(const QString& loadCase, const QString& loadType, const QString& location,
                                   const QString& magnitude) const;
  bool hasDMSLoad() const;
  bool hasMissingUDLData() const;
  bool needVeskLoad() const;
  bool usesWindVariable() const;
  // True when some load uses the variable; applied when one that uses it is
  // to apply.
  bool VariableUsed(Variables code, bool& applied) const;
  bool GethasChanged() const;
  bool hasChanged() const override { return GethasChanged(); }

  void CreateLists() override;
  void FixUp() override;
  void RenumberComponents() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 protected:
  // Appends a load made elsewhere, numbered by its place.
  VeskCompMemberLoadClass* AddLoad(std::unique_ptr<VeskCompMemberLoadClass> load);
  void LoadsChanged();
  VeskCompMemberLoadListClass& loads() { return p_Loads; }

 private:
  VeskCompMemberLoadListClass p_Loads;
};

class VeskCompMemberLoadXCollectionClass : public VeskCompMemberLoadCollectionClass {
  VESK_CLASS(VeskCompMemberLoadXCollectionClass)
 public:
  explicit VeskCompMemberLoadXCollectionClass(VeskObjectClass* parent);
};

class VeskCompMemberLoadYCollectionClass : public VeskCompMemberLoadCollectionClass {
  VESK_CLASS(VeskCompMemberLoadYCollectionClass)
 public:
  explicit VeskCompMemberLoadYCollectionClass(VeskObjectClass* parent);
};
