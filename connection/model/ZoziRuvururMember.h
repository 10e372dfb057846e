#pragma once
// A connection member: a steel column with the joints designed on it, the
// links that take sections and actions from beam/column members, and its
// calculation.
#include <memory>

#include "JointSteelDataFromComp.h"
#include "VeskMember.h"
#include "ZoziRuvururJoint.h"

class ColumnSteelDataClass;
struct VeskDimmerSettings;

#define VESK_FIELDS_ZoziRuvururMember(X)                             \
  X(std::int32_t, CurrentJointIndex, 0, "CurrentJointIndex", Always) \
  X(bool, RefreshJointData, false, "RefreshJointData", Never)
VESK_RECORD(ZoziRuvururMemberSaveDataType, VESK_FIELDS_ZoziRuvururMember)

class ZoziRuvururMemberClass : public VeskMemberClass, public IVeskConnectionMemberParts {
  VESK_CLASS(ZoziRuvururMemberClass)
 public:
  explicit ZoziRuvururMemberClass(VeskObjectClass* parent);
  ~ZoziRuvururMemberClass() override;

  ColumnSteelDataClass* columnSteelData() const { return p_Column.get(); }
  SteelDataClass* columnSteelDataToApply() const;
  bool useCompForColumn() const;
  bool refreshJointData() const { return memberData2.RefreshJointData; }
  void setRefreshJointData(bool v) { memberData2.RefreshJointData = v; }

  // ---- joints ----
  ZoziRuvururJointClass* GetConnectJoint(int i) const {
    return i >= 1 && i <= p_Joints.count() ? p_Joints.GetItem(i) : nullptr;
  }
  int numberOfConnectJoints() const { return p_Joints.count(); }
  ZoziRuvururJointClass* CreateAndAddConnectJoint();
  void RemoveConnectJoint(ZoziRuvururJointClass* joint);
  QString GetNextConnectJointName(const QString& base) const;
  bool ConnectJointNameAlreadyExists(const QString& name, const ZoziRuvururJointClass* skip) const;
  ZoziRuvururJointClass* GetConnectJointByName(const QString& name) const;
  ZoziRuvururJointClass* currentConnectJoint() const;
  void setCurrentConnectJoint(ZoziRuvururJointClass* joint) { p_Current = joint; }

  // ---- links ----
  JointSteelDataFromCompClass* GetDataFromComp(int i) const {
    return i >= 1 && i <= p_Links.count() ? p_Links.GetItem(i) : nullptr;
  }
  int numberOfDataFromComp() const { return p_Links.count(); }
  JointSteelDataFromCompClass* CreateAndAddDataFromComp();
  void RemoveDataFromComp(JointSteelDataFromCompClass* entry);
  int NumberOfDataFromCompForJointToApply(const ZoziRuvururJointClass* joint) const;
  // One place up (when not first) or down (when not last).
  void MoveDataFromComp(JointSteelDataFromCompClass* entry, bool up);
  // The first entry whose column link names the same mark (case ignored),
  // span and reaction; for a joint that is not simple only one whose rafter
  // link for the joint is still unmarked.
  JointSteelDataFromCompClass* FindDataFromComp(const ZoziRuvururJointClass* joint,
                                                const ColumnSteelDataFromCompClass* column) const;
  // A simple joint has no rafter: its rafter links are emptied.
  void UpdateJointSteelDataFromComp(const ZoziRuvururJointClass* joint);

  // ---- library data ----
  // The own column's steel (a column taken from a link does not count).
  bool hasMissingMaterialData() const;
  // The column's welds at the first joint that needs them; any joint's
  // answer for the other kinds.
  bool HasMissingJointData(JointElementTypeSet kind) const;

  // ---- checks and calculation ----
  // Base and cap joints: at most one of each.
  bool Validate(QObject* owner, const VeskDimmerSettings* settings, bool showErrors, const QString& prefix) const;
  bool ValidateOverlapping(QObject* owner, const VeskDimmerSettings* settings, bool showErrors,
                           const QString& prefix) const;
  void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                 VeskProgressClass* progress) override;
  void ClearCalculationResults();

  // ---- what the parts read ----
  ConnectionSectionSizes columnSection() const override;
  QString columnDescription() const override;
  int numberOfJoints() const override { return p_Joints.count(); }
  const IVeskConnectionJointParts* joint(int i) const override { return GetConnectJoint(i); }
  VeskObjectClass* GetJointObject(int i) const override { return GetConnectJoint(i); }
  bool steelKindAllowed(SteelType kind) const override;
  QString steelSetString() const override;

  bool validToDraw() const override;
  void setValidToDraw(bool value) override;
  MemberTypeSet GetdefaultMemberType() const override { return mt_Connect; }

  // Places each visible joint on the column and has it build its parts.
  void BuildMemberOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  TVeskVolumeF GetboundingVolume() const;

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
  void SetToCalculate() override;
  void SetToRedraw() override;
  void DoAfterRestoreItUndoRedo() override;

  ZoziRuvururMemberSaveDataType memberData2;

 private:
  std::unique_ptr<ColumnSteelDataClass> p_Column;
  ZoziRuvururJointListClass p_Joints;
  JointSteelDataFromCompListClass p_Links;
  ZoziRuvururJointClass* p_Current = nullptr;
};
