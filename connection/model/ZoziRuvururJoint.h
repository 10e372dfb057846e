#pragma once
// One connection designed on a connection member's column: its types decide
// through the need predicates which of its parts count; it owns every part
// whatever its types, carries the additional loads, the support of a simple
// joint and its calculation results, and derives its geometry.
#include <memory>
#include <vector>

#include "ConnectionModelTypes.h"
#include "VeskFieldTable.h"
#include "VeskGeometryTypes.h"
#include "VeskJointPartInterfaces.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"
#include "ZoziRuvururCriticalFactors.h"

class BoltBottomDataClass;
class BoltDataClass;
class BoltDataSetClass;
class MaterialDataSetClass;
struct ReplaceMaterialDataRecord;
class VeskFaceClass;
class VeskSystemDataClass;
class WeldDataClass;
class WeldDataSetClass;
class BoltTopDataClass;
class CleatSteelDataClass;
class ColumnEndPlateDataClass;
class ColumnHaunchSteelDataClass;
class DoublerPlateBottomDataClass;
class DoublerPlateTopDataClass;
class HaunchSteelDataClass;
class JointSteelDataFromCompClass;
class RafterCapPlateDataClass;
class RafterEndPlateDataClass;
class RafterHaunchSteelDataClass;
class RafterSteelDataClass;
class SteelDataClass;
class StiffenerDataClass;
class ZoziRuvururCalculationDataClass;
class ZoziRuvururMemberClass;
class ZoziRuvururSystemDataClass;

// The rafter weld flags are not in the record: they follow the ToApply of
// the rafter's weld parts, which the file keeps.
#define VESK_FIELDS_ZoziRuvururJoint(X)                                          \
  X(JointTypeSet, JointType, jt_Simple, "JointType", Always)                     \
  X(ConnectionTypeSet, ConnectionType, ct_EndPlate, "ConnectionType", Always)    \
  X(PositionTypeSet, PositionType, pt_Top, "PositionType", Always)               \
  X(SupportMaterialTypeSet, SuppMaterialType, spmt_None, "SuppMaterialType", IfChanged) \
  X(bool, ToApplyColFlangeWeld, true, "ToApplyColFlangeWeld", Always)            \
  X(bool, ToApplyColWebWeld, true, "ToApplyColWebWeld", Always)                  \
  X(std::int32_t, CriticalCase, 0, "CriticalCase", Never)                        \
  X(std::int32_t, CurrentCriticalCase, 0, "CurrentCriticalCase", Never)          \
  X(bool, CalculateCriticalCase, false, "CalculateCriticalCase", Never)          \
  X(bool, UseSingleDoublerPlate, false, "UseSingleDoublerPlate", Never)          \
  X(double, AddGravityMoment, 0.0, "AddGravityMoment", Always)                   \
  X(double, AddGravityForce, 0.0, "AddGravityForce", Always)                     \
  X(double, AddLateralMoment, 0.0, "AddLateralMoment", Always)                   \
  X(double, AddLateralForce, 0.0, "AddLateralForce", Always)                     \
  X(double, AddAxialForce, 0.0, "AddAxialForce", Always)                         \
  X(bool, ApplyAddLoads, true, "ApplyAddLoads", Always)                          \
  X(double, Embedment, 450.0, "Embedment", IfChanged)                            \
  X(double, ConcreteFc, 25.0, "ConcreteFc", IfChanged)                           \
  X(double, TimberThicknes, 35.0, "TimberThicknes", IfChanged)                   \
  X(double, SteelThicknes, 20.0, "SteelThicknes", IfChanged)                     \
  X(bool, ValidToDraw, false, "ValidToDraw", Never)
VESK_RECORD(ZoziRuvururJointSaveDataType, VESK_FIELDS_ZoziRuvururJoint)

// Which names of a bolt choice a bulk replacement changes.
struct ReplaceBoltDataRecord {
  bool ReplaceGroup = false;
  bool ReplaceBolt = false;
  bool ReplaceLength = false;
};

// x rounded up to the next whole multiple of step, by a true ceiling (a
// distance never falls below what it was built from); step 0 or less
// leaves x whole.
std::int32_t JointRoundUp(double x, std::int32_t step);

// The sizes of a chosen section; not set while the choice is incomplete.
ConnectionSectionSizes ConnectionSizesOf(const SteelDataClass* steel);
// World rectangle of a joint drawing with its margins: 2 inches at the
// sides and bottom, 4 at the top.
void SetConnectPaintBox(TVeskPaintBox& pb, const TVeskRectF& world, double pixelsPerInch);
// "No section selected" without a material, else the section size's name.
QString ConnectSteelSizeString(const SteelDataClass* steel);

// Stores a changed value of the joint's record (reals beyond 1e-6) and marks
// the joint changed. The field is named rather than bound to a reference:
// the record is packed, and a reference into it may be misaligned.
#define ZURI_JOINT_SET(field, value)                         \
  do {                                                       \
    if (!ConnectValueDiffers(jointData.field, value)) break; \
    jointData.field = value;                                 \
    ValueChanged();                                          \
  } while (false)

class ZoziRuvururJointClass : public VeskSelectableObjectClass, public IVeskConnectionJointParts {
  VESK_CLASS(ZoziRuvururJointClass)
 public:
  explicit ZoziRuvururJointClass(VeskObjectClass* parent);
  ~ZoziRuvururJointClass() override;

  // ---- stored values ----
  JointTypeSet jointType() const override { return jointData.JointType; }
  void setJointType(JointTypeSet v);
  ConnectionTypeSet connectionType() const override { return jointData.ConnectionType; }
  void setConnectionType(ConnectionTypeSet v) { ZURI_JOINT_SET(ConnectionType, v); }
  PositionTypeSet positionType() const override { return jointData.PositionType; }
  void setPositionType(PositionTypeSet v) { ZURI_JOINT_SET(PositionType, v); }
  SupportMaterialTypeSet suppMaterialType() const { return jointData.SuppMaterialType; }
  void setSuppMaterialType(SupportMaterialTypeSet v) { ZURI_JOINT_SET(SuppMaterialType, v); }
  bool toApplyColFlangeWeld() const override { return jointData.ToApplyColFlangeWeld; }
  void setToApplyColFlangeWeld(bool v) { ZURI_JOINT_SET(ToApplyColFlangeWeld, v); }
  bool toApplyColWebWeld() const override { return jointData.ToApplyColWebWeld; }
  void setToApplyColWebWeld(bool v) { ZURI_JOINT_SET(ToApplyColWebWeld, v); }
  bool toApplyRafterFlangeWeld() const;
  void setToApplyRafterFlangeWeld(bool v);
  bool toApplyRafterWebWeld() const;
  void setToApplyRafterWebWeld(bool v);
  double addGravityMoment() const { return jointData.AddGravityMoment; }  // kN m
  void setAddGravityMoment(double v) { ZURI_JOINT_SET(AddGravityMoment, v); }
  double addGravityForce() const { return jointData.AddGravityForce; }  // kN
  void setAddGravityForce(double v) { ZURI_JOINT_SET(AddGravityForce, v); }
  double addLateralMoment() const { return jointData.AddLateralMoment; }
  void setAddLateralMoment(double v) { ZURI_JOINT_SET(AddLateralMoment, v); }
  double addLateralForce() const { return jointData.AddLateralForce; }
  void setAddLateralForce(double v) { ZURI_JOINT_SET(AddLateralForce, v); }
  double addAxialForce() const { return jointData.AddAxialForce; }
  void setAddAxialForce(double v) { ZURI_JOINT_SET(AddAxialForce, v); }
  bool applyAddLoads() const { return jointData.ApplyAddLoads; }
  void setApplyAddLoads(bool v) { ZURI_JOINT_SET(ApplyAddLoads, v); }
  double embedment() const { return jointData.Embedment; }  // mm
  void setEmbedment(double v) { ZURI_JOINT_SET(Embedment, v); }
  double concreteFc() const { return jointData.ConcreteFc; }  // MPa
  void setConcreteFc(double v) { ZURI_JOINT_SET(ConcreteFc, v); }
  double timberThicknes() const { return jointData.TimberThicknes; }
  void setTimberThicknes(double v) { ZURI_JOINT_SET(TimberThicknes, v); }
  double steelThicknes() const { return jointData.SteelThicknes; }
  void setSteelThicknes(double v) { ZURI_JOINT_SET(SteelThicknes, v); }
  std::int32_t criticalCase() const { return jointData.CriticalCase; }
  void setCriticalCase(std::int32_t v) { jointData.CriticalCase = v; }
  std::int32_t currentCriticalCase() const { return jointData.CurrentCriticalCase; }
  void setCurrentCriticalCase(std::int32_t v) { jointData.CurrentCriticalCase = v; }
  bool calculateCriticalCase() const { return jointData.CalculateCriticalCase; }
  void setCalculateCriticalCase(bool v) { jointData.CalculateCriticalCase = v; }
  bool useSingleDoublerPlate() const { return jointData.UseSingleDoublerPlate; }
  bool validToDraw() const { return jointData.ValidToDraw; }
  void setValidToDraw(bool v) { jointData.ValidToDraw = v; }

  // ---- parts ----
  ColumnHaunchSteelDataClass* columnHaunchSteelData() const { return p_ColumnHaunch.get(); }
  ColumnEndPlateDataClass* columnEndPlateData() const { return p_ColumnEndPlate.get(); }
  RafterSteelDataClass* rafterSteelData() const { return p_Rafter.get(); }
  RafterEndPlateDataClass* rafterEndPlateData() const { return p_RafterEndPlate.get(); }
  RafterHaunchSteelDataClass* rafterHaunchSteelData() const { return p_RafterHaunch.get(); }
  RafterCapPlateDataClass* rafterCapPlateData() const { return p_CapPlate.get(); }
  CleatSteelDataClass* cleatSteelData() const { return p_Cleat.get(); }
  BoltTopDataClass* boltTopData() const { return p_BoltTop.get(); }
  BoltBottomDataClass* boltBottomData() const { return p_BoltBottom.get(); }
  DoublerPlateTopDataClass* doublerPlateTopData() const { return p_DoublerTop.get(); }
  DoublerPlateBottomDataClass* doublerPlateBottomData() const { return p_DoublerBottom.get(); }
  StiffenerDataClass* stiffenerData() const { return p_Stiffener.get(); }
  ZoziRuvururCalculationDataClass* calculationData() const { return p_Calculation.get(); }
  void ClearCalculationResults();

  // ---- critical cases ----
  ZoziRuvururCriticalFactorsClass* GetCriticalStressFactor(int i) const {
    return i >= 1 && i <= p_Factors.count() ? p_Factors.GetItem(i) : nullptr;
  }
  int numberOfCriticalStressFactors() const { return p_Factors.count(); }
  ZoziRuvururCriticalFactorsClass* CreateAndAddCriticalStressFactors();
  void SetCriticalStressFactorsList(int n);
  void ClearCriticalStressFactors() { p_Factors.Clear(); }

  // ---- derived ----
  ZoziRuvururMemberClass* owningMember() const;
  QString memberName() const;
  double supportThicknes() const;
  double supportThickness() const override { return supportThicknes(); }
  SteelDataClass* rafterSteelDataToApply() const;
  bool useCompForRafter() const;

  // ---- the need predicates: which parts count ----
  bool needEndPlate() const;
  bool needColumnEndPlate() const;
  bool needColumnHaunch() const;
  bool needRafter() const;
  bool needRafterDesign() const;
  bool needRafterEndPlate() const override;
  bool needRafterHaunch() const;
  bool needTopBolts() const;
  bool needBottomBolts() const;
  bool needBolts() const override { return needTopBolts() || needBottomBolts(); }
  bool needCleat() const override { return jointData.ConnectionType == ct_Cleat; }
  bool needCleatBolt() const;
  bool needCleatColBolt() const override;
  bool needCleatRafBolt() const override;
  bool needCleatWeld() const;
  bool needDoublerPlate() const;
  bool needDoublerPlateTop() const override;
  bool needDoublerPlateBottom() const;
  bool needCapPlate() const;
  bool needCapPlateColBolt() const;
  bool needCapPlateColWeld() const;
  bool needCapPlateRafBolt() const override;
  bool needCapPlateRafWeld() const;
  bool needCapPlateBolt() const { return needCapPlateColBolt() || needCapPlateRafBolt(); }
  bool needCapPlateWeld() const { return needCapPlateColWeld() || needCapPlateRafWeld(); }
  bool needCapPlateOnTop() const;
  bool needStiffener() const override;
  bool needStiffenerApply() const;
  bool needWelded() const { return jointData.ConnectionType != ct_Cleat; }
  bool needWeldedColumn() const;
  bool needWeldedColFlange() const { return needWeldedColumn() && jointData.ToApplyColFlangeWeld; }
  bool needWeldedColWeb() const { return needWeldedColumn() && jointData.ToApplyColWebWeld; }
  bool needWeldedColHaunch() const { return needColumnHaunch() && needWeldedColumn(); }
  bool needWeldedRafter() const { return jointData.JointType != jt_Simple && needWelded(); }
  bool needWeldedRafFlange() const;
  bool needWeldedRafWeb() const;
  bool needWeldedRafHaunch() const { return needRafterHaunch() && needWeldedRafter(); }
  bool canApplyColumnHaunch() const;
  bool canApplyRafterHaunch() const { return jointData.JointType != jt_Simple && needWelded(); }

  // ---- library data ----
  // The part of that kind has names its library lacks, while the joint
  // needs that part; false for kinds the member answers.
  bool HasMissingData(JointElementTypeSet kind) const;
  // The joint uses the part of that kind (a rafter from a link counts not).
  bool NeedsDataOf(JointElementTypeSet kind) const;
  // The part of a kind, none for a kind of another sort (or of the member).
  BoltDataClass* BoltDataOf(JointElementTypeSet kind) const;
  WeldDataClass* WeldDataOf(JointElementTypeSet kind) const;
  SteelDataClass* MaterialDataOf(JointElementTypeSet kind) const;
  bool HasSameDataForReplacement(const BoltDataSetClass* set, JointElementTypeSet kind,
                                 const ReplaceBoltDataRecord& options) const;
  bool HasSameWeldDataForReplacement(const WeldDataSetClass* set, bool replaceWeld, JointElementTypeSet kind) const;
  bool HasSameMissingBoltData(const ZoziRuvururJointClass* other, JointElementTypeSet kind) const;
  bool HasSameMissingWeldData(const ZoziRuvururJointClass* other, JointElementTypeSet kind) const;
  // The part of the kind takes the new names when it uses the old ones.
  void ReplaceBoltData(const BoltDataSetClass* set, const BoltDataSetClass* newSet,
                       const ReplaceBoltDataRecord& options, JointElementTypeSet kind);
  void ReplaceWeldData(const WeldDataSetClass* set, const WeldDataSetClass* newSet, bool replaceWeld,
                       JointElementTypeSet kind);
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& options, JointElementTypeSet kind);
  // The part of the kind re-binds a missing name the user mapped.
  void UpdateMissingBoltData(const BoltDataSetClass* currentSet, const BoltDataSetClass* missingSet,
                             const BoltDataSetClass* newSet, JointElementTypeSet kind);
  void UpdateMissingWeldData(const WeldDataSetClass* currentSet, const WeldDataSetClass* missingSet,
                             const WeldDataSetClass* newSet, JointElementTypeSet kind);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet, JointElementTypeSet kind);
  void FixUpMissingData();
  void StoreSaveBoltData();
  void FixUpBoltData();
  void UpdateOnBoltDataChanged();
  void StoreSaveWeldData();
  void FixUpWeldData();
  void UpdateOnWeldDataChanged();
  void UpdateOnMaterialDataChanged();
  // Default steel of the rafter, cap plate, cleat and stiffener; default
  // bolts of the top and bottom bolts.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- size texts and steel kinds ----
  QString GetRafterSizeString() const;
  QString GetRafterHaunchSizeString() const;
  QString GetColumnHaunchSizeString() const;
  static bool cleatSteelKind(SteelType kind);
  static bool cleatBoltSteelKind(SteelType kind);
  static bool cleatWeldSteelKind(SteelType kind);
  static QString cleatSteelSetString();
  static QString cleatBoltSteelSetString();
  static QString cleatWeldSteelSetString();

  // ---- what the parts read ----
  ConnectionSectionSizes rafterSection() const override;
  QString rafterDescription() const override;
  double rafterAngle() const override;
  double rafterLength() const override;
  double cleatLegThickness() const override;
  double columnEndPlateThickness() const override;
  double rafterEndPlateThickness() const override;
  double doublerPlateThickness(bool top) const override;
  double stiffenerThickness() const override;
  double capPlateThickness() const override;
  bool rafterEndPlateWeldToColumn() const override;

  // ---- geometry ----
  // The plate depths, edge distances, haunch slopes and the single doubler
  // plate worked out from the entries and sections. Derived, never entered:
  // writing them marks nothing modified.
  void CalculateGeometry(const ZoziRuvururSystemDataClass* settings);
  // The same with the plate depths kept as they are: what a joint read from
  // its file, or refused before its checks reached its geometry, shows.
  void DeriveGeometry(const ZoziRuvururSystemDataClass* settings);
  TPoint3D transPoint() const;
  double topEnd() const;
  double bottomEnd() const;
  // The top bolts' outermost row below the column's top (mm): at or below 0
  // the bolts stand above the column, where no column backs them.
  double topBoltsBelowColumnTop() const;
  bool OverlappingWithJoint(const ZoziRuvururJointClass* other) const;
  TVeskVolumeF GetboundingVolume() const;
  // The extent of the 2D joint drawing (Top is up); empty without sections.
  TVeskRectF GetboundingRect() const;
  // Bolt holes appended to a face outline of width w: the column or rafter
  // end plate (or the circular base plate), or the cleat's column leg.
  void UpdateFacePointsForHoles(VeskFaceClass& face, double offset, double w);
  // The holes of a bolted cleat in the rafter web, along the rafter slope.
  void UpdateFacePointsForRafterHoles(VeskFaceClass& face, double offset, double w);
  // One slit from the edge point (edge, v + d/2) through the holes of
  // diameter d centred at (u, v), back to the edge.
  void CutHoleRow(VeskFaceClass& face, double edge, double v, double diameter, const std::vector<double>& us);
  // The holes of the cap plate's column side and rafter side bolts; q is
  // the reference point, p the offset point of the caller.
  void UpdateFacePointsForCapPlateHoles(VeskFaceClass& face, bool columnHoles, bool rafterHoles, const TPoint3Dd& q,
                                        const TPoint3Dd& p);
  // The drawing's world and margins (pixels per inch of the settings).
  void SetPaintBox(TVeskPaintBox& pb, double pixelsPerInch) const;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;

  // ---- calculation ----
  // Designs the joint from a clean input-check state; calculated when no
  // code was recorded.
  void Calculate(bool showErrors, const ZoziRuvururSystemDataClass* settings);
  // Link entries apply to the joint and the critical one is not known yet.
  bool findCriticalCase() const;
  // The design cases to run, 1-based and inclusive.
  int loopStart() const;
  int loopEnd() const;
  // The CurrentCriticalCase-th of the link entries that apply to the joint.
  JointSteelDataFromCompClass* criticalDataFromComp() const;

  // Builds the parts the settings show; the member places the joint.
  void BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void StoreSaveData() override;
  void SetToRedraw() override;
  void ResetOpenGL() override;
  virtual void DoAfterRestoreItUndoRedo();

  ZoziRuvururJointSaveDataType jointData;

 private:
  // Marks the joint modified and to be calculated after a changed value.
  void ValueChanged() {
    SetModified();
    SetToCalculate();
  }
  ConnectionSectionSizes columnSection() const;
  bool columnIsRectang() const;
  void MakeParts();

  std::unique_ptr<ColumnHaunchSteelDataClass> p_ColumnHaunch;
  std::unique_ptr<ColumnEndPlateDataClass> p_ColumnEndPlate;
  std::unique_ptr<RafterSteelDataClass> p_Rafter;
  std::unique_ptr<RafterEndPlateDataClass> p_RafterEndPlate;
  std::unique_ptr<RafterHaunchSteelDataClass> p_RafterHaunch;
  std::unique_ptr<RafterCapPlateDataClass> p_CapPlate;
  std::unique_ptr<CleatSteelDataClass> p_Cleat;
  std::unique_ptr<BoltTopDataClass> p_BoltTop;
  std::unique_ptr<BoltBottomDataClass> p_BoltBottom;
  std::unique_ptr<DoublerPlateTopDataClass> p_DoublerTop;
  std::unique_ptr<DoublerPlateBottomDataClass> p_DoublerBottom;
  std::unique_ptr<StiffenerDataClass> p_Stiffener;
  std::unique_ptr<ZoziRuvururCalculationDataClass> p_Calculation;
  ZoziRuvururCriticalFactorsListClass p_Factors;
};

using ZoziRuvururJointListClass = VeskOwningList<ZoziRuvururJointClass>;
