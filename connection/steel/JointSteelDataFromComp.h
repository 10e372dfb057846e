#pragma once
// One entry of a connection member's links: a column link and one rafter
// link per joint.
#include <memory>

#include "SteelDataFromComp.h"

#pragma pack(push, 4)
struct JointSteelDataFromCompSaveDataType {
  std::int32_t recordSize = 0;
};
struct JointSteelDataFromCompNodeSaveDataType {
  std::int32_t recordSize = 0;
  bool ToApply = true;
};
#pragma pack(pop)

class JointSteelDataFromCompClass : public VeskObjectClass {
  VESK_CLASS(JointSteelDataFromCompClass)
 public:
  explicit JointSteelDataFromCompClass(VeskObjectClass* parent);
  // The entry with a rafter link for each joint of the parent member.
  static std::unique_ptr<JointSteelDataFromCompClass> CreateJointSteelDataFromComp(VeskObjectClass* parent);

  ColumnSteelDataFromCompClass* columnSteelData() const { return p_Column.get(); }
  int numberOfRafterSteelData() const { return p_Rafters.count(); }
  // 1-based; none outside.
  RafterSteelDataFromCompClass* GetRafterSteelData(int i) const {
    return i >= 1 && i <= p_Rafters.count() ? p_Rafters.GetItem(i) : nullptr;
  }
  RafterSteelDataFromCompClass* CreateAndAddRafterSteelData();
  void RemoveRafterSteelData(RafterSteelDataFromCompClass* link);
  RafterSteelDataFromCompClass* FindRafterSteelDataForJoint(const VeskObjectClass* joint) const;
  bool ApplyForJoint(const VeskObjectClass* joint) const;

  void UpdateMaterialData(const IVeskCompReadModel* compModel);
  // The column link's selection, then each applied rafter link's of a joint
  // that is not simple.
  bool Validate(QObject* owner, const QString& prefix, bool showError) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  JointSteelDataFromCompSaveDataType p_Record;
  std::unique_ptr<ColumnSteelDataFromCompClass> p_Column;
  RafterSteelDataFromCompListClass p_Rafters;
};

using JointSteelDataFromCompListClass = VeskOwningList<JointSteelDataFromCompClass>;

// A column and rafter link pair of the frame editor; only its flag is kept
// in snapshots.
class JointSteelDataFromCompNodeClass : public VeskObjectClass {
  VESK_CLASS(JointSteelDataFromCompNodeClass)
 public:
  explicit JointSteelDataFromCompNodeClass(VeskObjectClass* parent);

  bool toApply() const { return p_Record.ToApply; }
  void setToApply(bool v);
  ColumnSteelDataFromCompClass* columnSteelData() const { return p_Column.get(); }
  RafterSteelDataFromCompClass* rafterSteelData() const { return p_Rafter.get(); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  JointSteelDataFromCompNodeSaveDataType p_Record;
  std::unique_ptr<ColumnSteelDataFromCompClass> p_Column;
  std::unique_ptr<RafterSteelDataFromCompClass> p_Rafter;
};

using JointSteelDataFromCompNodeListClass = VeskOwningList<JointSteelDataFromCompNodeClass>;
