#pragma once
// A connection member: a steel column with the joints designed on it, the
// links that take sections and actions from beam/column members, and its
// calculation.
#include <QRect>
#include <memory>
#include <vector>

#include "ConnectResultTypes.h"

#include "JointSteelDataFromComp.h"
#include "VeskMember.h"
#include "ZoziRuvururJoint.h"

class ColumnSteelDataClass;
class MaterialDataSetClass;
struct ReplaceMaterialDataRecord;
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

  // The links take their sections and reactions anew; the member is not
  // marked modified by it. A design made on what they read before and now
  // read otherwise stands no more: the member is set to be calculated.
  void UpdateMaterialData(const IVeskCompReadModel* compModel);
  // A digest of every value a design reads that the member does not hold
  // itself: each link's mark, span and reaction, what it found of them and
  // the reactions it took; the dimensions and properties of each section
  // in force (the links' and the joints' own) with the fy, fyw, fu and
  // effective moduli of its grade; each bolt group's, bolt's, length's and
  // bolt grade's values and each weld's, for the parts the joints use.
  QByteArray designInputsDigest() const;
  // The last design read the values that are there now.
  bool designedOnCurrentInputs() const;
  // A design made on other values than those there now (a library edited
  // while the job is open) is set to be calculated; nothing is marked
  // modified.
  void UnsetDesignOnChangedInputs();
  // Undo of the link entries alone.
  void SaveItUndoRedoDataFromComp(VeskMemoryStream& stream);
  void RestoreItUndoRedoDataFromComp(VeskMemoryStream& stream);

  // ---- node link pairs and single links (not saved) ----
  JointSteelDataFromCompNodeClass* GetDataFromCompNode(int i) const {
    return i >= 1 && i <= p_NodePairs.count() ? p_NodePairs.GetItem(i) : nullptr;
  }
  int numberOfDataFromCompNode() const { return p_NodePairs.count(); }
  JointSteelDataFromCompNodeClass* CreateAndAddDataFromCompNode();
  void RemoveDataFromCompNode(JointSteelDataFromCompNodeClass* pair) { p_NodePairs.Remove(pair); }
  void ClearDataFromCompNode() { p_NodePairs.Clear(); }
  SteelDataFromCompClass* GetSteelDataFromComp(int i) const {
    return i >= 1 && i <= p_SingleLinks.count() ? p_SingleLinks.GetItem(i) : nullptr;
  }
  int numberOfSteelDataFromComp() const { return p_SingleLinks.count(); }
  SteelDataFromCompClass* CreateAndAddSteelDataFromComp();
  void ClearSteelDataFromComp() { p_SingleLinks.Clear(); }
  // One single link per selected node of the frame model (1-based) and
  // frame member with steel: at the member's first support on that node.
  void UpdateSteelDataFromCompNode(const IVeskCompReadModel* compModel, int frameModel);

  // ---- results view ----
  void AddClickResult(const QRect& rect, std::int32_t loadCombination, ConnectResultTypeSet resultType);
  int numberOfClickResults() const { return int(p_ClickResults.size()); }
  void ClearClickResults() { p_ClickResults.clear(); }
  // The first result area holding the point gives its combination and type.
  bool ResultClicked(int x, int y, std::int32_t& loadCombination, ConnectResultTypeSet& resultType) const;
  // The current joint designed again for one result type, messages off.
  void CalculateResultInfo(VeskSystemDataClass* settings, ConnectResultTypeSet resultType);

  // ---- drawing ----
  // The current joint's extent, else the member's own.
  TVeskRectF GetboundingRect() const;
  void SetPaintBox(TVeskPaintBox& pb, double pixelsPerInch) const;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;

  // ---- library data ----
  // The own column's steel (a column taken from a link does not count).
  bool hasMissingMaterialData() const;
  // The column's welds at the first joint that needs them; any joint's
  // answer for the other kinds.
  bool HasMissingJointData(JointElementTypeSet kind) const;
  void StoreSaveMaterialData();
  void FixUpMaterialData();
  void StoreSaveBoltData();
  void FixUpBoltData();
  // The weld pair also keeps the column's flange and web welds.
  void StoreSaveWeldData();
  void FixUpWeldData();
  void FixUpMissingData();
  void FixUpMissingMaterialData(MDSTypeSet kind);
  // The own column takes the new steel when it uses the replaced one.
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& options);
  void ReplaceJointMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                const ReplaceMaterialDataRecord& options, JointElementTypeSet kind);
  void ReplaceJointBoltData(const BoltDataSetClass* set, const BoltDataSetClass* newSet,
                            const ReplaceBoltDataRecord& options, JointElementTypeSet kind);
  // The column's welds for the two column weld kinds, else every joint's.
  void ReplaceWeldData(const WeldDataSetClass* set, const WeldDataSetClass* newSet, bool replaceWeld,
                       JointElementTypeSet kind);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  void UpdateMissingJointMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                      const MaterialDataSetClass& newSet, JointElementTypeSet kind);
  void UpdateMissingJointBoltData(const BoltDataSetClass* currentSet, const BoltDataSetClass* missingSet,
                                  const BoltDataSetClass* newSet, JointElementTypeSet kind);
  void UpdateMissingWeldData(const WeldDataSetClass* currentSet, const WeldDataSetClass* missingSet,
                             const WeldDataSetClass* newSet, JointElementTypeSet kind);
  void UpdateOnBoltDataChanged() override;
  void UpdateOnWeldDataChanged() override;
  void UpdateOnMaterialDataChanged() override;
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- size texts ----
  QString GetColumnSizeString() const;
  // Some joint takes its rafter from a beam/column member.
  bool useCompForRafter() const;
  // Column or some rafter taken from a beam/column member: the member is to
  // be calculated again when those change.
  bool hasCompLink() const { return useCompForColumn() || useCompForRafter(); }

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
  void ResetOpenGL() override;
  void StoreSaveData() override;

  ZoziRuvururMemberSaveDataType memberData2;

 private:
  std::unique_ptr<ColumnSteelDataClass> p_Column;
  ZoziRuvururJointListClass p_Joints;
  JointSteelDataFromCompListClass p_Links;
  ZoziRuvururJointClass* p_Current = nullptr;
  JointSteelDataFromCompNodeListClass p_NodePairs;
  SteelDataFromCompListClass p_SingleLinks;
  // A result area of the results view: never saved, copied or undone.
  struct ClickResult {
    QRect rect;
    std::int32_t loadCombination = 0;
    ConnectResultTypeSet resultType = crt_None;
  };
  std::vector<ClickResult> p_ClickResults;
  // designInputsDigest as the last design read it: never saved, copied or undone.
  QByteArray p_DesignedInputs;
};
