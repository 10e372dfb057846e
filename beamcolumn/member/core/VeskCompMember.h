#pragma once
// The beam/column member: one mark of the module model with its spans,
// supports and rigid data per axis, restraints, holes, notches, grid
// elements, loads and load input, results per axis, and the entry of its
// calculation. The member's parts and features reach it only through the
// interfaces of VeskCompMemberInterfaces.h.
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "VeskCommonModelSystemData.h"  // DesignMethodTypeSet
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompNode.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompLoadTypes.h"
#include "VeskCompMemberTypes.h"
#include "VeskCompSupport.h"
#include "VeskFormulaVariables.h"
#include "VeskGeometryTypes.h"
#include "VeskMaterialTypes.h"  // ElementShapeTypeSet
#include "VeskMember.h"

class VeskCompAppliedLCFactorsCollectionClass;
class VeskCompCalculationDataClass;
class VeskCompCalcLoadCaseClass;
class VeskCompLCFactorsCollectionClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompMemberGridElementClass;
class VeskCompMemberHoleClass;
class VeskCompMemberLoadCollectionClass;
class VeskCompMemberNotchClass;
class VeskCompMemberRestraintClass;
class VeskCompMemberSingleLoadCollectionClass;
class VeskCompMemberUDLoadClass;
class VeskCompNaturalFrequencyFactorsClass;
class VeskCompTimberProfileClass;
class VeskCompWindDataClass;
class CommonRestraintDataClass;
class VeskCoordinateSystemClass;
class VariableCollectionClass;
class MemberRestraintDataClass;
class MemberXRestraintDataClass;
class MemberYRestraintDataClass;
class MemberColumnRestraintDataClass;
class CrossingDataClass;
class VeskCompMemberClass;
struct TBeamDetails;

// ---- The engine seam: what the member asks of the calculation engine. The
// engine's registration installs one; without one a calculation is held.
class IVeskCompMemberEngine {
 public:
  virtual ~IVeskCompMemberEngine() = default;
  virtual void CalculateCompMember(bool full, VeskCompMemberClass& member, VeskSystemDataClass* settings,
                                   VeskProgressClass* progress) = 0;
  virtual void CalculatePointLoadRigidData(VeskCompMemberClass& member, bool xAxis) = 0;
  virtual void UpdateCompResultEnvelope(VeskCompMemberClass& member) = 0;
  // The distance of the critical check point of the current axis for the
  // result type and combination; false when there is none.
  virtual bool FindCriticalCheckPoint(VeskCompMemberClass& member, ActionTypeSet rt, int lComb,
                                      double& distance) = 0;
  // The reaction (kN) at support reactionNumber and the deflection (mm) at a
  // distance, of a combination on an axis.
  virtual double GetCombinationReaction(VeskCompMemberClass& member, bool xAxis, int lComb, int reactionNumber) = 0;
  virtual double GetCombinationDeflection(VeskCompMemberClass& member, bool xAxis, int lComb, double distance) = 0;
};
void SetCompMemberEngine(IVeskCompMemberEngine* engine);
IVeskCompMemberEngine* CompMemberEngine();
// The engine's design-variable step for the span and spacing texts,
// installed by the module's registration like the engine.
using CompDesignVariablesUpdate = void (*)(VeskCompMemberClass& member, LoadAxisTypeSet axis);
void SetCompDesignVariablesUpdate(CompDesignVariablesUpdate update);

#pragma pack(push, 4)
struct VeskCompMemberSaveDataType {
  std::int32_t recordSize = 0;
  str25 LD_Mark{};
  str80 BM_lengthXAxis = str80(QStringLiteral(" "));
  str80 BM_lengthYAxis = str80(QStringLiteral(" "));
  std::int32_t Spacing = 0;
  double Pitch = 0;
  double MemberRotation = 0;
  double SupportReaction = 0;
  bool ApplySameSpan = true;
  str255 SpanList{};
  bool ReverseSpanOrder = false;
  VeskFixedText<128> LoadAreaEquation{};
  DesignMethodTypeSet MarkDesignMethod = dmt_LimitState;
  bool IsColumn = false;
  std::int32_t CurrentMemberXSpanIndex = 0;
  std::int32_t CurrentMemberYSpanIndex = 0;
  std::int32_t CurrentTimberProfileIndex = 0;
  std::int32_t CalculationIndex = 0;
  std::int32_t LastAppliedLoadCombination = 1;
  bool UseVeskDLDLoadStructure = false;
  bool AnalyseLoadsOnly = false;
  bool TransferAxial = false;
  bool ShowFFInSchedule = false;
  bool ShowDesignSpans = false;
  bool ShowBaseSpans = false;
  bool ShowSpacing = false;
  bool ApplyMaterialToAllSpans = true;
  bool ApplyRestraintToAllSpans = true;
  bool ContinuesBeam = true;
  std::int32_t CriticalCase = 0;
  std::int32_t CurrentCriticalCase = 0;
  bool CalculateCriticalCase = false;
  bool UpdateResultEnvelope = false;
  bool RecalculateDrawingResults = false;
  bool UpdateSpanOffsets = true;
  bool UpdateFrameLoads = false;
  double Maxf_F = 0;
  str25 Maxf_FFrom{};
  VeskFixedText<10> Maxf_FAxis{};
  double MaxDynamics = 0;
  VeskFixedText<10> MaxDynamicsAxis{};
  double MaxDeflection = 0;
  str25 MaxDeflectionFrom{};
  VeskFixedText<10> MaxDeflectionAxis{};
  std::int32_t currentLCIndex = 1;
  LoadAxisTypeSet currentAxis = lat_XAxis;
  LoadAxisTypeSet currentSaveAxis = lat_XAxis;
  bool CopyMaterial = false;
  bool ValidateMaterials = true;
  float CheckPointX = -1;
  float CheckPointY = -1;
  VariablesArray DesignXVariables{};
  VariablesArray DesignYVariables{};
  bool XCalc = false;
  bool YCalc = false;
  bool RecalculateLoads = true;
  std::int32_t FrameModelIndex = 0;
  std::int32_t PageIndex = 0;
  std::int32_t CopyRestraintIndex = 0;
  std::int32_t CopySpanNumber = 0;
  bool UseHalfLay = false;
  bool UsePll = false;
  bool LiveLoadDeflectionOnly = false;
  std::int32_t DeflectionSpanLimit = 0;
  bool CheckLocalDeflection = false;
  bool ApplyLoadSharing = false;
  bool HasMaterialDataSet = false;
  bool UpdateSpansOnly = false;
  bool UpdateRigid = false;
  ActionTypeSet InfoResultType = at_Axial;
  double InfoDistance = 0;
  std::int32_t InfoLoadCombination = 0;
};
#pragma pack(pop)

// How the member is placed in the model's 3D view.
enum DrawingMemberTypeSet : std::uint8_t {
  dmt_BaseMember, dmt_BaseMemberCopy, dmt_RestraintMember, dmt_ReactionMember
};
#pragma pack(push, 4)
struct MemberDrawing3DDataSaveDataType {
  DrawingMemberTypeSet DrawingMemberType = dmt_BaseMember;
  LoadHeightTypeSet LoadHeightType = lht_Center;
  std::uint8_t HOffsetType = 0;
  std::uint8_t VOffsetType = 0;
  TPoint3D GlobalOffset{};
  TPoint3D EndOffset{};
  std::int32_t reactionIndex = 0;
  bool DrawForFrame = false;
};
#pragma pack(pop)

class MemberDrawing3DDataClass : public VeskObjectClass {
  VESK_CLASS(MemberDrawing3DDataClass)
 public:
  explicit MemberDrawing3DDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  MemberDrawing3DDataSaveDataType drawingData;
};


class VeskCompMemberClass : public VeskMemberClass,
                            public IVeskCompMember,
                            public IVeskCompMemberGeometry,
                            public IVeskCompMemberParts,
                            public IVeskCompMemberLoads,
                            public IVeskCompMemberLoadPositions {
  VESK_CLASS(VeskCompMemberClass)
 public:
  // Create: the record defaults and the objects the constructor makes.
  explicit VeskCompMemberClass(VeskObjectClass* parent);
  ~VeskCompMemberClass() override;
  // A new or loaded member: Create, then its material, TransferAxial, the
  // three standard UDL lists, the default headings and the design method in
  // both load-case collections.
  static std::unique_ptr<VeskCompMemberClass> CreateMember(VeskObjectClass* parent);
  void CreateMaterialData();

  // ---- record ----
  VeskCompMemberSaveDataType compData;
  QString LD_Mark() const { return compData.LD_Mark.ToString(); }
  QString BM_lengthXAxis() const { return compData.BM_lengthXAxis.ToString(); }
  QString BM_lengthYAxis() const { return compData.BM_lengthYAxis.ToString(); }
  QString loadAreaEquation() const { return compData.LoadAreaEquation.ToString(); }
  QString spanList() const { return compData.SpanList.ToString(); }
  bool applySameSpan() const { return compData.ApplySameSpan; }
  bool isColumn() const override { return compData.IsColumn; }
  double pitch() const { return compData.Pitch; }
  std::int32_t spacing() const { return compData.Spacing; }
  LoadAxisTypeSet currentAxis() const { return compData.currentAxis; }
  void setCurrentAxis(LoadAxisTypeSet axis) { compData.currentAxis = axis; }
  void SaveCurrentAxis() { compData.currentSaveAxis = compData.currentAxis; }
  void RestoreCurrentAxis() { compData.currentAxis = compData.currentSaveAxis; }
  bool useVeskDLDLoadStructure() const { return compData.UseVeskDLDLoadStructure; }
  bool transferAxial() const { return compData.TransferAxial; }
  bool updateRigid() const { return compData.UpdateRigid; }
  void setUpdateRigid(bool value) override { compData.UpdateRigid = value; }
  // Through the span setter: stores at most 80 characters.
  void setBM_lengthXAxis(const QString& value);
  void setBM_lengthYAxis(const QString& value);
  void setSpacing(std::int32_t value);
  void setPitch(double value);
  void setLoadAreaEquation(const QString& value);

  // ---- owned objects ----
  VeskCompMemberLoadCollectionClass* memberLoadsX() const override;
  VeskCompMemberLoadCollectionClass* memberLoadsY() const;
  VeskCompMemberSingleLoadCollectionClass* memberSingleLoadsX() const { return p_MemberSingleLoadsX.get(); }
  VeskCompLCFactorsCollectionClass* LCFactorsCollection() const { return p_LCFactorsCollection.get(); }
  VeskCompAppliedLCFactorsCollectionClass* appliedLCFactorsCollection() const {
    return p_AppliedLCFactorsCollection.get();
  }
  VeskCompLoadCaseCollectionClass* LCCollectionX() const;
  VeskCompLoadCaseCollectionClass* LCCollectionY() const;
  VeskCompCalculationDataClass* calculationDataX() const;
  VeskCompCalculationDataClass* calculationDataY() const;
  VariableCollectionClass* variables() const { return p_Variables.get(); }
  VeskCompWindDataClass* windData() const { return p_WindData.get(); }
  VeskCompNaturalFrequencyFactorsClass* naturalFrequencyFactors() const { return p_NaturalFrequencyFactors.get(); }
  MemberRestraintDataClass* restraintData() const { return p_RestraintData.get(); }
  VeskCompAxialMemberSupportClass* axialMemberSupport() const { return p_AxialMemberSupport.get(); }
  CrossingDataClass* crossingData() const { return p_CrossingData.get(); }
  MemberDrawing3DDataClass* drawing3DData() const { return p_Drawing3DData.get(); }
  VeskObjectClass* frameModel() const;
  void setFrameModel(VeskObjectClass* model) { p_FrameModel = model; }

  // ---- axis convention and counts (1-based) ----
  // The Y lists only on the Y axis without ApplySameSpan.
  bool usesXLists() const { return compData.currentAxis == lat_XAxis || compData.ApplySameSpan; }
  int numberOfMemberSpans() const override { return GetNumberOfMemberXYSpans(usesXLists()); }
  VeskCompMemberSpanClass* GetMemberSpan(int i) const override { return GetMemberXYSpan(usesXLists(), i); }
  int GetNumberOfMemberXYSpans(bool x) const override { return (x ? p_XSpans : p_YSpans).count(); }
  VeskCompMemberSpanClass* GetMemberXYSpan(bool x, int i) const override;
  int numberOfMemberSupports() const { return GetNumberOfMemberXYSupports(usesXLists()); }
  VeskCompMemberSupportClass* GetMemberSupport(int i) const { return GetMemberXYSupport(usesXLists(), i); }
  int GetNumberOfMemberXYSupports(bool x) const { return (x ? p_XSupports : p_YSupports).count(); }
  VeskCompMemberSupportClass* GetMemberXYSupport(bool x, int i) const;
  int numberOfMemberRigidData() const { return GetNumberOfMemberXYRigidData(usesXLists()); }
  VeskCompMemberRigidDataClass* GetMemberRigidData(int i) const { return GetMemberXYRigidData(usesXLists(), i); }
  int GetNumberOfMemberXYRigidData(bool x) const { return (x ? p_XRigidData : p_YRigidData).count(); }
  VeskCompMemberRigidDataClass* GetMemberXYRigidData(bool x, int i) const;
  int maxNumberOfMemberSpans() const;
  VeskCompMemberSpanClass* currentMemberSpan() const override;
  VeskCompMemberSpanClass* GetCurrentMemberXYSpan(bool x) const { return x ? p_CurrentXSpan : p_CurrentYSpan; }
  int GetNumberOfRestraints(int index) const;
  VeskCompMemberRestraintClass* GetRestraint(int i, int index) const;
  int numberOfNodes() const override { return p_NodeList.count(); }
  VeskNodeClass* GetNode(int i) const override;
  int numberOfMemberHoles() const { return p_HoleList.count(); }
  VeskCompMemberHoleClass* GetMemberHole(int i) const;
  int numberOfMemberNotches() const { return p_NotchList.count(); }
  VeskCompMemberNotchClass* GetMemberNotch(int i) const;
  int numberOfGridElements() const { return p_GridList.count(); }
  VeskCompMemberGridElementClass* GetGridElement(int i) const;
  int numberOfMemberUDLoads() const { return p_UDLoadList.count(); }
  VeskCompMemberUDLoadClass* GetMemberUDLoad(int i) const override;
  int numberOfTimberProfiles() const { return p_TimberProfileList.count(); }
  VeskCompTimberProfileClass* GetTimberProfile(int i) const;
  VeskCompTimberProfileClass* currentTimberProfile() const { return p_CurrentTimberProfile; }

  // ---- adding parts (each attaches to a node found within 1e-6 or made) ----
  VeskCompNodeClass* CreateAndAddNode(const TPoint3D& point);
  VeskCompMemberSpanClass* CreateAndAddMemberSpan(bool xSet, const TPoint3D& sp, const TPoint3D& ep);
  VeskCompMemberSupportClass* CreateAndAddMemberSupport(bool xSet, const TPoint3D& np);
  VeskCompMemberRigidDataClass* CreateAndAddMemberRigidData(bool xSet, const TPoint3D& np);
  VeskCompMemberHoleClass* CreateAndAddMemberHole(const TPoint3D& np);
  VeskCompMemberNotchClass* CreateAndAddMemberNotch();
  VeskCompMemberGridElementClass* CreateAndAddGridElement();
  VeskCompMemberRestraintClass* CreateAndAddRestraint(const TPoint3D& np, int listIndex);
  VeskCompMemberUDLoadClass* CreateAndAddMemberUDLoad(const QString& name, const QString& description);
  VeskCompTimberProfileClass* CreateAndTimberProfile();
  // The first X load: the self weight.
  VeskCompMemberLoadClass* CreateDefaultLoad();

  // ---- clearing ----
  void ClearSpans(bool xSet);
  void ClearSupports(bool xSet);
  void ClearRigidData(bool xSet);
  void ClearHoles();
  void ClearNotches();
  void ClearGrids();
  void ClearNodes();
  void ClearLoads();
  void ClearRestraintList(int listIndex);
  void ClearAxialSupports();
  void ClearAllLists();
  // Every node no element refers to is removed; the rest renumbered.
  void RemoveOrphanNodes();

  // ---- look-ups ----
  // The node whose rounded distance from the point is below tolerance.
  VeskNodeClass* FindNode(const TPoint3D& point, double tolerance) const;
  VeskCompMemberSupportClass* FindMemberSupport(const VeskNodeClass* node) const;
  VeskCompMemberSupportClass* FindMemberSupport(bool x, const VeskNodeClass* node) const;
  VeskCompMemberSupportClass* FindMemberSupportOnDistance(double d) const;
  VeskCompMemberRigidDataClass* FindMemberRigidDataOnDistance(bool x, double d) const;
  VeskCompMemberSpanClass* FindMemberSpanForDistance(double d) const;
  VeskCompMemberSpanClass* GetMemberSpanByName(const QString& name) const;
  VeskCompMemberUDLoadClass* GetMemberUDLoadByName(const QString& name) const override;
  QString GetNextMemberSpanName(bool x, const QString& name) const;
  QString GetNextMemberSupportName(bool x, const QString& name) const;
  QString GetNextRestraintName(const QString& name, int index) const;
  QString GetNextMemberHoleName(const QString& name) const;
  int GetSupportIndex(int n) const;
  int GetReactionIndex(int n) const { return GetSupportIndex(n); }
  int GetSupportNumber(int index) const;
  int GetReactionIndex(ReactionActionType actionType, int n) const;
  // Two nodes coincide when their distance rounds (halves to even) to 0.
  static bool NodesCoincide(const VeskNodeClass* a, const VeskNodeClass* b);

  // ---- queries for the calculation ----
  VariablesArray designVariables() const;
  bool useLS() const { return compData.MarkDesignMethod == dmt_LimitState; }
  QString desStr1() const { return useLS() ? QStringLiteral("LS1") : QStringLiteral("PS1"); }
  QString desStr2() const { return useLS() ? QStringLiteral("LS2") : QStringLiteral("PS1"); }
  bool designGroupOfStuds() const;
  virtual bool GetfindCritical() const;
  virtual int GetloopStart() const;
  virtual int GetloopEnd() const;
  double GetRestraintDistance(const QString& text) const;
  double GetWebbedBeamBlockingSpacing(const QString& text) const override;
  QString GetWebbedBeamBlockingPositions(const QString& text) const;
  int structuralApplication() const override;
  static double GetWindPressure(double v) { return 0.6 * v * v / 1000.0; }
  bool DependsOnMember(const QString& markName, int suppNumber) const;
  double DesignLengthOnDistance(bool xSet, double distance) const;

  // ---- geometry ----
  double memberLength() const override;
  // The start and end nodes, searched over the X spans.
  VeskNodeClass* INode() const override { return EndNode(true); }
  VeskNodeClass* JNode() const override { return EndNode(false); }
  double currentPitch() const override { return compData.IsColumn ? compData.Pitch - 90 : compData.Pitch; }

  // ---- geometry from the span texts: derived quantities, node
  // attachment and positions, span and support recalculation, restraint
  // layout and the restrained segment ----
  // cos(Pitch), but 1 at exactly 90: a column's span texts are its lengths.
  double DCosPitch() const;
  double supportPitch() const { return compData.IsColumn ? -90 : 0; }
  double IOnLength() const { return 0; }
  double JOnLength() const { return memberLength(); }
  // Within 1e-6 of the member's ends.
  bool IsDistanceOnMember(double d) const;
  // Where a point d along the member lies from the start node, laid as
  // UpdateNodesPositions lays the nodes; PointAlongMember adds the start.
  TPoint3D LayoutOffset(double d) const;
  TPoint3D PointAlongMember(double d) const;
  TPoint3D GetPointOnDistance(double d) const;
  TPoint3D midNode() const;
  double baseLength() const;
  double totalXLength() const;
  double totalYLength() const;
  bool isCantileverRight() const;
  bool HasGridElement(HAlignementTypeSet alignment) const;
  double GetMaxGridElementDistance(HAlignementTypeSet alignment) const;
  void FindGridElementOffsets(double& leftOffset, double& rightOffset, double d) const;
  // The segment at a check point's distance counts as held against twist.
  bool GetSupportTorsion(double distance) const;
  // mm: the profile's table, else the heading's own limit, else 12.5 for
  // the first heading and 9 for the others.
  double GetAppliedDeflectionLimit(int k) const;
  // Over the current axis's spans; none gives false (and true for the
  // "every" and "same" forms).
  bool hasTimber() const;
  bool hasSteel() const;
  bool hasConcrete() const;
  bool hasSameMaterial() const;
  bool hasUniformMaterial() const;
  bool hasSameMaterialType() const;
  bool hasReinforcement() const;
  bool hasHole() const;
  bool canApplyPreCamber() const;
  bool canApplyBasePlate() const;
  double memberLengthExt() const;
  double crossSectionWidth() const;
  bool hasLoads() const;
  bool hasLoadsToApply() const;
  bool hasBothLoads() const;
  // Some load to apply of either axis has the load type (any case).
  bool HasAppliedLoadOfType(const QString& loadType) const;
  bool hasPointLoad() const { return HasAppliedLoadOfType(QStringLiteral("P")); }
  bool hasAxialLoad() const { return HasAppliedLoadOfType(QStringLiteral("A")); }
  bool GetHasResults(LoadAxisTypeSet axis) const;
  bool hasXResults() const { return calculated() && GetHasResults(lat_XAxis); }
  bool hasYResults() const { return calculated() && GetHasResults(lat_YAxis); }
  bool hasBothResults() const { return calculated() && GetHasResults(lat_XAxis) && GetHasResults(lat_YAxis); }
  bool hasValidResult() const;
  // A load to apply refers to a load-sharing factor before any comment.
  bool hasGLoad() const;
  // The current axis's design variables written back.
  void setDesignVariables(const VariablesArray& values);
  // Refills the design variables of the current axis through the engine's
  // step; without one the stored values stay.
  void UpdateMemberDesignVariables(LoadAxisTypeSet axis);

  void RecalculateSpans(LoadAxisTypeSet axis);
  void RecalculateSupportRigidData(LoadAxisTypeSet axis);
  void RecalculateRestraints();
  void RecalculateRestraintsList(int index);
  // Without a load case the point-load restraints of the index go.
  void RecalculatePointLoadRestraint(int index, const VeskCompCalcLoadCaseClass* loadCase);
  void RecalculateAllPointLoadRestraints(int index);
  void RecalculatePointLoadRestraints(LoadAxisTypeSet axis);
  void RecalculatePointLoadRigidData(LoadAxisTypeSet axis, const VeskSystemDataClass* settings);
  bool RestraintAlreadyExistsOnDistance(const VeskCompMemberRestraintClass* restraint, int index, double d) const;
  bool RestraintNameAlreadyExists(const QString& name, const VeskCompMemberRestraintClass* restraint,
                                  int index) const;
  bool RestraintsOverlapping() const;
  // face 1 top, 2 bottom: the restrained segment around the distance.
  void SetBatLocations(int face, double distance, bool columnList, double& left, double& right) const;

  void UpdateSpanNodes(VeskCompMemberSpanClass* ms, const TPoint3D& sp, const TPoint3D& ep);
  void UpdateSupportNodes(VeskCompSupportClass* msp, const TPoint3D& np);
  void UpdateHoleNodes(VeskCompMemberHoleClass* mh, const TPoint3D& np);
  void UpdateRigidDataNodes(bool xSet, VeskCompMemberRigidDataClass* mrd, const TPoint3D& np, bool sort);
  void UpdateRestraintNodes(VeskCompMemberRestraintClass* mrs, const TPoint3D& np, int listIndex);
  void UpdateNodesPositions();
  void SortNodes();
  void RenumberNodes();
  void TranslateNodes(const TPoint3D& p);
  void UpdateElementRotations();
  void UpdateHolesPositions();
  void UpdateFastenersHoles();
  void UpdateAxialSupport();
  void UpdateCoordinateSystem();
  void UpdateRigidDataList(bool xSet);
  void SortRestraints(int listIndex);
  void SortRigidData(bool xSet);
  void SortSupports(bool xSet);
  void SortGridElements();
  void UpdateGridElements(int gridNumberOf, double gridSpacing);
  double TotalHoleDepthOnDistance(double distance) const;
  void SmoothCalculationData(const VeskSystemDataClass* systemData);
  void ResteRestraintType(int listIndex, bool pointRestraints);
  void UpdateRestraintList(int listIndex, bool checkEmptySourceType);
  VeskCompMemberRestraintClass* PlaceRestraintAtDistance(const TPoint3D& point, MemberRestraintTypeSet topType,
                                                         double distance, MemberRestraintTypeSet bottomType,
                                                         int index, MemberRestraintSourceTypeSet source);
  void SetRestraintTypes(VeskCompMemberRestraintClass* restraint, MemberRestraintTypeSet topType,
                         MemberRestraintTypeSet bottomType, int index);
  void PlaceBridgingRestraints(int spanNumber, int index, MemberRestraintSourceTypeSet source);
  static MemberRestraintTypeSet DefaultRestraintTopType(int index);
  static MemberRestraintTypeSet DefaultRestraintBottomType(int index);
  VeskCompMemberUDLoadClass* GetMemberUDLoadByNumber(int n) const;
  // 0 by number; 1 own lists before imported ones, then by name.
  void SortMemberUDLoads(int index);
  VeskCoordinateSystemClass* coordinateSystem() const { return p_CoordinateSystem.get(); }
  MemberXRestraintDataClass* restraintXData() const { return p_RestraintXData.get(); }
  MemberYRestraintDataClass* restraintYData() const { return p_RestraintYData.get(); }
  MemberColumnRestraintDataClass* restraintColumnData() const { return p_RestraintColumnData.get(); }

  // ---- calculation ----
  void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                 VeskProgressClass* progress) override;
  void CalculateResultInfo(VeskSystemDataClass* settings, ActionTypeSet rt, int lComb, VeskProgressClass* progress);
  bool isAnyHeld() const override;
  MemberTypeSet GetdefaultMemberType() const override { return mt_Comp; }
  void ClearCriticalStressFactors();
  void AdjustNumberOfLoadCombinations();
  // The validation a calculation runs first; the member's own checks of
  // spans, loads and combinations replace the default, which accepts.
  std::function<bool(VeskCompMemberClass&)> validateInput;

  // ---- paste and fix-up ----
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void PasteGeometryPropertiesTo(VeskCompMemberClass* target) const;
  void PasteLoadCombinationPropertiesTo(VeskCompMemberClass* target) const;
  void PasteLoadPropertiesTo(VeskCompMemberClass* target) const;
  void PasteMaterialPropertiesTo(VeskCompMemberClass* target) const;
  void PasteDynamicsPropertiesTo(VeskCompMemberClass* target) const;
  void PasteNotchPropertiesTo(VeskCompMemberClass* target) const;
  void PasteHolePropertiesTo(VeskCompMemberClass* target) const;
  // Member loads look their UD-load lists up again after the list changed.
  void UpdateMultipleLoadData();
  void PasteAllHolesTo(VeskCompMemberClass* target, bool userOnly) const;
  void UpdateMemberUDLoadList();
  void FixUp() override;

  // ---- persistence ----
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void StoreSaveData() override;
  // A member of an older program generation. dataFolder is where its
  // picture may lie: only a file of that folder is taken.
  void SetPropertiesFromRecord(const TBeamDetails& record, const QString& dataFolder);

  // ---- IVeskCompMember ----
  DesignMethodTypeSet markDesignMethod() const override { return compData.MarkDesignMethod; }
  bool hasCantilever() const override;
  bool hasNotchWallStud() const override { return false; }
  double notchEModifier() const override { return 1; }
  QString markName() const override { return VeskMemberClass::markName(); }
  double memberRotation() const override { return compData.MemberRotation; }
  bool applyMaterialToAllSpans() const override { return compData.ApplyMaterialToAllSpans; }
  // The source member's for the geometry alternatives.
  VeskCompMaterialDataClass* materialData() const override;

  // ---- IVeskCompMemberGeometry ----
  bool currentAxisIsX() const override { return compData.currentAxis == lat_XAxis; }
  double TopEdgeOnDistance(const TPoint3D& point) const override;
  double BottomEdgeOnDistance(const TPoint3D& point) const override;
  double FrontEdgeOnDistance(const TPoint3D& point) const override;
  double BackEdgeOnDistance(const TPoint3D& point) const override;
  double GetScaledDepth(const TVeskPaintBox&, double depth) const override { return depth; }

  // ---- IVeskCompMemberParts ----
  MemberTypeSet memberType() const override { return VeskMemberClass::memberType(); }
  bool isCantileverLeft(bool xAxis) const override;
  VeskCompSupportClass* FindSupportOnNode(const VeskNodeClass* node, bool xAxis) const override;
  VeskCompMemberRigidDataClass* FindRigidDataOnNode(const VeskNodeClass* node, bool xAxis) const override;
  VeskCompMemberRigidDataClass* FindRigidDataOnBaseDistance(double distance, bool xAxis,
                                                            const VeskCompMemberRigidDataClass* except) const override;
  double base() const override;
  double crossSectionDepth() const override;
  double CrossSectionWidthOnDistance(double distance) const override;
  double CrossSectionDepthOnDistance(double distance) const override;

  // ---- IVeskCompMemberLoads ----
  bool loadsOnColumn() const override { return compData.IsColumn; }
  double loadsPitch() const override { return compData.Pitch; }

  // ---- IVeskCompMemberLoadPositions ----
  double loadMemberLength() const override { return memberLength(); }
  int numberOfLoadSpans() const override { return GetNumberOfMemberXYSpans(true); }
  double loadSpanIOnLength(int i) const override;
  double loadSpanJOnLength(int i) const override;
  double loadSpanLength(int i) const override;
  VariablesArray loadDesignVariables() const override { return compData.DesignXVariables; }

 private:
  template <class T>
  T* AttachAt(T* element, const TPoint3D& point);
  VeskCompMemberRestraintListClass& RestraintList(int index);
  const VeskCompMemberRestraintListClass& RestraintList(int index) const;
  bool NodeReferenced(const VeskNodeClass* node) const;
  VeskNodeClass* EndNode(bool start) const;
  void EmptyPartLists();
  template <class F>
  void ForEachPlacedPart(bool yAxisToo, F f);
  void AddLegacyHoles(const QString& text, ElementShapeTypeSet shape);
  void ApplyCalculationStep(bool full, bool validate, VeskSystemDataClass* settings, VeskProgressClass* progress);
  void SetLoadCasePropagation(bool on);

  // Geometry recalculation helpers.
  VeskNodeClass* NodeAt(const TPoint3D& point) const;
  VeskNodeClass* NodeForElement(const TPoint3D& point);
  // Every part stores the number of its node.
  void StoreNodeNumbers();
  void LayRestraintRule(int index, CommonRestraintDataClass* rule, const TPoint3D& origin, double length,
                        double startOnMember, int spanNumber, bool wholeMember);
  CommonRestraintDataClass* SpanRestraintRule(const VeskCompMemberSpanClass* span, int index) const;

  VeskNodeListClass p_NodeList;
  VeskCompMemberSpanListClass p_XSpans, p_YSpans;
  VeskCompMemberSupportListClass p_XSupports, p_YSupports;
  VeskCompMemberRigidDataListClass p_XRigidData, p_YRigidData;
  VeskOwningList<VeskCompMemberHoleClass> p_HoleList;
  VeskOwningList<VeskCompMemberNotchClass> p_NotchList;
  VeskOwningList<VeskCompMemberGridElementClass> p_GridList;
  VeskCompMemberRestraintListClass p_XRestraints, p_YRestraints, p_XColumnRestraints, p_YColumnRestraints;
  VeskOwningList<VeskCompMemberUDLoadClass> p_UDLoadList;
  VeskOwningList<VeskCompTimberProfileClass> p_TimberProfileList;
  VeskOwningList<VeskObjectClass> p_CriticalStressFactorsList;

  std::unique_ptr<MemberRestraintDataClass> p_RestraintData;
  std::unique_ptr<MemberXRestraintDataClass> p_RestraintXData;
  std::unique_ptr<MemberYRestraintDataClass> p_RestraintYData;
  std::unique_ptr<MemberColumnRestraintDataClass> p_RestraintColumnData;
  std::unique_ptr<VeskCompMemberLoadCollectionClass> p_MemberLoadsX, p_MemberLoadsY;
  std::unique_ptr<VeskCompMemberSingleLoadCollectionClass> p_MemberSingleLoadsX;
  std::unique_ptr<VariableCollectionClass> p_Variables;
  std::unique_ptr<VeskCompWindDataClass> p_WindData;
  std::unique_ptr<VeskCompNaturalFrequencyFactorsClass> p_NaturalFrequencyFactors;
  std::unique_ptr<VeskCompLCFactorsCollectionClass> p_LCFactorsCollection;
  std::unique_ptr<VeskCompAppliedLCFactorsCollectionClass> p_AppliedLCFactorsCollection;
  std::unique_ptr<VeskCompLoadCaseCollectionClass> p_LCCollectionX, p_LCCollectionY;
  std::unique_ptr<VeskCompCalculationDataClass> p_CalculationDataX, p_CalculationDataY;
  std::unique_ptr<VeskCompAxialMemberSupportClass> p_AxialMemberSupport;
  std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
  std::unique_ptr<MemberDrawing3DDataClass> p_Drawing3DData;
  std::unique_ptr<CrossingDataClass> p_CrossingData;
  std::unique_ptr<VeskCompMaterialDataClass> p_MaterialData;

  VeskCompMemberSpanClass* p_CurrentXSpan = nullptr;
  VeskCompMemberSpanClass* p_CurrentYSpan = nullptr;
  VeskCompTimberProfileClass* p_CurrentTimberProfile = nullptr;
  VeskObjectClass* p_FrameModel = nullptr;
};
