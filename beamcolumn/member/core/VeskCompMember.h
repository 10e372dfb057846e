#pragma once
// The beam/column member: one mark of the module model with its spans,
// supports and rigid data per axis, restraints, holes, notches, grid
// elements, loads and load input, results per axis, and the entry of its
// calculation. The member's parts and features reach it only through the
// interfaces of VeskCompMemberInterfaces.h.
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QString>
#include <vector>
#include <array>
#include <functional>
#include <memory>

#include "VeskCommonModelSystemData.h"  // DesignMethodTypeSet
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompNode.h"
#include "VeskCompResultInterfaces.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "CombinationBasicReactionData.h"
#include "LongitudinalBarGroupTypes.h"
#include "VeskCompAutoSelectItem.h"
#include "VeskCompLoadTypes.h"
#include "VeskCompMemberTypes.h"
#include "VeskCompSupport.h"
#include "VeskFormulaVariables.h"
#include "VeskGeometryTypes.h"
#include "TimberTypes.h"
#include "VeskMaterialTypes.h"  // ElementShapeTypeSet
#include "VeskMember.h"

// Why a frame member with no member designed from it is not a pass.
inline constexpr const char* kFrameMemberNotDesigned = "No member designed from this frame member";

class VeskCompAppliedLCFactorsCollectionClass;
class VeskCompCalculationDataClass;
class VeskCompCalcLoadCaseClass;
class VeskCompLCFactorsCollectionClass;
class VeskCompLoadCaseClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompMemberGridElementClass;
class VeskCompMemberHoleClass;
class VeskCompMemberLoadCollectionClass;
class VeskCompMemberNotchClass;
class VeskCompMemberRestraintClass;
class VeskCompMemberSingleLoadCollectionClass;
class VeskCompMemberSingleLoadClass;
class VeskCompMemberUDLoadClass;
class VeskCompNaturalFrequencyFactorsClass;
class VeskCompTimberProfileClass;
class VeskCompWindDataClass;
class CommonRestraintDataClass;
class VeskCoordinateSystemClass;
class VariableCollectionClass;
class DimensionVariableClass;
class MemberRestraintDataClass;
enum HoleSourceTypeSet : std::uint8_t;
class MemberCommonRestraintDataClass;
class MemberXRestraintDataClass;
class MemberYRestraintDataClass;
class MemberColumnRestraintDataClass;
class CrossingDataClass;
class MaterialDataSetClass;
class VeskCompReinforcementClass;
struct ReplaceMaterialDataRecord;
class VeskCompMemberClass;
struct TBeamDetails;
struct SpanScheduleDataRecord;
struct MemberScheduleDataRecord;
class SteelWebClass;
class SolidTimberClass;
class TimberIBeamWebClass;
class VeskCompBasicCheckPointClass;
class VeskCompEnvelopeCheckPointClass;
class VeskCompClickResultClass;
class VeskCompAutoSelectClass;
class VeskCompMemberBearingClass;
class VeskCompMemberWebStiffnerClass;
class VeskPlaneClass;
class VeskFaceClass;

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

// The load-combination headings of the model's common library, found up a
// member's parents (the beam/column model answers for its library).
class IVeskCompModelCommonHeadings {
 public:
  virtual ~IVeskCompModelCommonHeadings() = default;
  // Exact name match.
  virtual bool HasCommonHeading(const QString& name) const = 0;
};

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
                            public IVeskCompMemberLoadPositions,
                            public IVeskCompMemberNotches,
                            public IVeskCompMemberLoadInput,
                            public IVeskCompResultMember {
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
  bool applySameSpan() const override { return compData.ApplySameSpan; }
  bool isColumn() const override { return compData.IsColumn; }
  double pitch() const override { return compData.Pitch; }
  std::int32_t spacing() const { return compData.Spacing; }
  LoadAxisTypeSet currentAxis() const { return compData.currentAxis; }
  void setCurrentAxis(LoadAxisTypeSet axis) { compData.currentAxis = axis; }
  void SaveCurrentAxis() { compData.currentSaveAxis = compData.currentAxis; }
  void RestoreCurrentAxis() { compData.currentAxis = compData.currentSaveAxis; }
  bool useVeskDLDLoadStructure() const override { return compData.UseVeskDLDLoadStructure; }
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
  // The combination headings the member reads: its own once it has any,
  // else its job's shared defaults (its own when its deflection limits come
  // from a timber profile's table, which the shared ones cannot read).
  const VeskCompLCFactorsCollectionClass& headings() const;
  // The member's own headings to change, copied from the shared ones the
  // first time.
  VeskCompLCFactorsCollectionClass* LCFactorsCollection() const;
  bool ownsHeadings() const { return bool(p_LCFactorsCollection); }
  // An opened member whose headings equal the shared ones reads those
  // instead: run while nothing holds a pointer to its own.
  void ShareDefaultHeadings();
  VeskCompAppliedLCFactorsCollectionClass* appliedLCFactorsCollection() const {
    return p_AppliedLCFactorsCollection.get();
  }
  VeskCompLoadCaseCollectionClass* LCCollectionX() const;
  VeskCompLoadCaseCollectionClass* LCCollectionY() const;
  VeskCompCalculationDataClass* calculationDataX() const;
  VeskCompCalculationDataClass* calculationDataY() const;
  VariableCollectionClass* variables() const { return p_Variables.get(); }
  // ---- what the member's load cases, headings and wind data read ----
  VariableCollectionClass* variableCollection() const override { return p_Variables.get(); }
  MaterialCodeTypeSet materialCodeType() const override { return VeskMemberClass::materialCodeType(); }
  QList<int> spanMoistures() const override;
  VeskCompWindDataClass* windData() const { return p_WindData.get(); }
  VeskCompNaturalFrequencyFactorsClass* naturalFrequencyFactors() const { return p_NaturalFrequencyFactors.get(); }
  MemberRestraintDataClass* restraintData() const { return p_RestraintData.get(); }
  VeskCompAxialMemberSupportClass* axialMemberSupport() const { return p_AxialMemberSupport.get(); }
  // A frame member's crossing data for its spans, made the first time.
  CrossingDataClass* crossingData() const;
  MemberDrawing3DDataClass* drawing3DData() const { return p_Drawing3DData.get(); }
  // The grid element a 3D build draws the member beside; none for the member itself.
  VeskCompMemberGridElementClass* drawGridElement() const { return p_DrawGridElement; }
  void setDrawGridElement(VeskCompMemberGridElementClass* element) { p_DrawGridElement = element; }
  VeskObjectClass* frameModel() const;
  // The stored number follows the link (0 for none).
  void setFrameModel(VeskObjectClass* model) {
    p_FrameModel = model;
    compData.FrameModelIndex = model ? model->number() : 0;
  }

  // ---- axis convention and counts (1-based) ----
  // The Y lists only on the Y axis without ApplySameSpan.
  bool usesXLists() const { return usesXLists(compData.currentAxis); }
  bool usesXLists(LoadAxisTypeSet axis) const { return axis == lat_XAxis || compData.ApplySameSpan; }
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
  VeskCompTimberProfileClass* currentTimberProfile() const override { return p_CurrentTimberProfile; }
  // Only one of the member's own profiles; the headings' deflection values
  // follow it, so the member is calculated again.
  void setCurrentTimberProfile(VeskCompTimberProfileClass* profile);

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
  VeskCompMemberRigidDataClass* FindMemberRigidData(const VeskNodeClass* node) const;
  VeskCompMemberRigidDataClass* FindMemberRigidDataForAxis(bool x, const VeskNodeClass* node) const;
  VeskCompMemberRigidDataClass* FindRigidDataAtPoint(bool x, const TPoint3D& point) const;
  // Current axis: within 1e-6 and of one of the types.
  VeskCompMemberRigidDataClass* FindMemberRigidDataOnDistanceByType(std::initializer_list<MemberRigidDataTypeSet> types,
                                                                    double d) const;
  VeskCompMemberSupportClass* GetSupportOnBaseDistance(bool x, double d) const;
  // The rounded distance of the restraint's node from the point below tolerance.
  VeskCompMemberRestraintClass* FindRestraint(int index, const TPoint3D& point, double tolerance) const;
  // Not selected, and free on the face the list does not lay.
  VeskCompMemberRestraintClass* FindReusableRestraint(int index) const;
  VeskCompMemberHoleClass* FindHole(HoleSourceTypeSet sourceType, bool selected) const;
  VeskCompMemberHoleClass* FindHoleOnDistance(double d) const;
  // By the member's blank-separated framing-plan span names.
  VeskCompMemberSpanClass* GetMemberSpanByNameFromList(const QString& name) const;
  VeskCompMemberSpanClass* GetMemberSpanByNameAndFrameModel(const QString& name, const VeskObjectClass* model) const;
  int IndexOfMemberSpanByNameAndFrameModel(const QString& name, const VeskObjectClass* model) const;
  // Midway between the item and the one before it, whole mm; -1 when
  // they are 1 mm or less apart or the item is not listed.
  double GetRestraintInsertDistanceIn(const VeskCompMemberRestraintClass* restraint, int index) const;
  double GetSupportInsertDistanceIn(bool x, const VeskCompMemberSupportClass* support) const;
  double GetRigidDataInsertDistanceIn(bool x, const VeskCompMemberRigidDataClass* item) const;
  MemberCommonRestraintDataClass* GetRestraintXYData(bool x) const;
  // The member-wide flags and the span's layout of a restraint list number.
  MemberCommonRestraintDataClass* MemberRestraintFlagsOf(int index) const;
  CommonRestraintDataClass* SpanRestraintRule(const VeskCompMemberSpanClass* span, int index) const;
  int numberOfGridElementsL() const;
  int numberOfGridElementsR() const;
  // Extra load lists a derived member may add; none here.
  virtual VeskCompMemberLoadCollectionClass* GetAddMemberLoadsX() const { return nullptr; }
  virtual VeskCompMemberLoadCollectionClass* GetAddMemberLoadsY() const { return nullptr; }
  int GetSupportIndex(int n) const;
  int GetReactionIndex(int n) const { return GetSupportIndex(n); }
  int GetSupportNumber(int index) const;
  int GetReactionIndex(ReactionActionType actionType, int n) const override;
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
  // ---- what the calculation driver asks of a design case ----
  // The X single load the current design case applies: the
  // CurrentCriticalCase-th one to apply; none when there are fewer.
  VeskCompMemberSingleLoadClass* currentSingleMemberLoad() const;
  double GetRestraintDistance(const QString& text) const;
  double GetWebbedBeamBlockingSpacing(const QString& text) const override;
  QString GetWebbedBeamBlockingPositions(const QString& text) const;
  // "0", the multiples of the spacing below length - 1, and the length; a
  // spacing of 0 or less gives the two ends only.
  static QString BlockingPositionsOver(double spacing, double length);
  int structuralApplication() const override;
  static double GetWindPressure(double v) { return 0.6 * v * v / 1000.0; }
  bool DependsOnMember(const QString& markName, int suppNumber) const;
  // Each reference word of the loads to apply ("R>2B1", "A>B3", "M>1C"),
  // by kind R, A, M and in text order; f returns true to stop.
  void ForEachLoadReference(const std::function<bool(const QString& token, const QString& word)>& f) const;
  // The mark of a reference word: after the support digit of "R>" and "M>".
  static QString ReferencedMark(const QString& token, const QString& word);
  // Why a load this member takes from another mark cannot be taken: that
  // mark is held, not calculated or set to be designed again, so its
  // results are not those of the mark as it is now; empty when every mark
  // it reads is designed.
  QString UndesignedSourceReason() const;
  double DesignLengthOnDistance(bool xSet, double distance) const;

  // ---- geometry ----
  double memberLength() const override;
  // The start and end nodes, searched over the X spans.
  VeskNodeClass* INode() const override { return EndNode(true); }
  VeskNodeClass* JNode() const override { return EndNode(false); }
  // While one is open the member's geometry stands still (a calculation
  // runs): its end nodes, length and the distances of its supports and
  // rigid points are found once. The outermost opens empty and drops what
  // it kept on closing, so nothing kept ever meets an edit.
  class CalculationGeometryScope {
   public:
    explicit CalculationGeometryScope(const VeskCompMemberClass& member);
    ~CalculationGeometryScope();
    CalculationGeometryScope(const CalculationGeometryScope&) = delete;
    CalculationGeometryScope& operator=(const CalculationGeometryScope&) = delete;

   private:
    const VeskCompMemberClass& p_Member;
    bool p_Outermost;
  };
  double currentPitch() const override { return compData.IsColumn ? compData.Pitch - 90 : compData.Pitch; }

  // ---- geometry from the span texts: derived quantities, node
  // attachment and positions, span and support recalculation, restraint
  // layout and the restrained segment ----
  // cos(Pitch), but 1 at exactly 90: a column's span texts are its lengths.
  double DCosPitch() const override;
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
  // d along the pitch from the origin, in the member's plane.
  QPointF GetDoublePointOnDistance(double d) const;
  TPoint3D midNode() const;
  double baseLength() const override;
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
  bool hasManufactured() const;
  bool hasTimberMCL() const;
  bool hasTimberMTB() const;
  bool hasTimberPWB() const;
  bool GetHasTimberType(std::initializer_list<TimberType> types) const;
  // Every span (true without spans).
  bool isManufactured() const;
  bool isTimberMCL() const;
  bool canApplyLateralLoad() const;
  bool hasHaunch() const override;
  bool hasCope() const override;
  bool hasBuildUpSection() const override;
  bool hasLoadCaseD() const override;
  bool IsCantileverSpan(bool xAxis, int spanIndex) const override;
  bool usesWindVariable() const;
  bool needVeskLoad() const;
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
  // A reaction or moment another member could take as a load: the global
  // records, which are what a reference reads.
  bool GetHasActualReaction(LoadAxisTypeSet axis) const {
    return HasReactionValue(axis, &CombinationBasicReactionDataSaveDataType::ActualReaction);
  }
  bool GetHasActualMoment(LoadAxisTypeSet axis) const {
    return HasReactionValue(axis, &CombinationBasicReactionDataSaveDataType::ActualMoment);
  }
  bool GetHasElasticReaction(LoadAxisTypeSet axis) const {
    return HasReactionValue(axis, &CombinationBasicReactionDataSaveDataType::ElasticReaction);
  }
  bool GetHasElasticMoment(LoadAxisTypeSet axis) const {
    return HasReactionValue(axis, &CombinationBasicReactionDataSaveDataType::ElasticMoment);
  }
  bool hasActualAxialLoad() const;
  bool hasElasticAxialLoad() const;
  bool hasApplyAtPointLoad() const;
  // A heading of the member's own (not a default one), any case.
  bool HasLoadLCHeading(const QString& name) const;
  bool HasSupportSelected() const;
  // A load to apply refers to a load-sharing factor before any comment.
  bool hasGLoad() const;
  // Refills the design variables of the current axis through the engine's
  // step; without one the stored values stay.
  void UpdateMemberDesignVariables(LoadAxisTypeSet axis);

  void RecalculateSpans(LoadAxisTypeSet axis);
  void RecalculateSupportRigidData(LoadAxisTypeSet axis);
  void RecalculateRestraints();
  void RecalculateRestraintsList(int index);
  // A rule's restraint at a free member end, kept by older files, dropped
  // as the layout drops it; true when one was.
  bool DropRuleRestraintsAtFreeEnds();
  // Without a load case the point-load restraints of the index go.
  // Restraints of a rule that lays them at point loads at the places given;
  // none given: those restraints go.
  void RecalculatePointLoadRestraint(int index, const std::vector<double>* places);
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
  // The validation a calculation runs first; without one the member's own
  // input checks (ValidateCompMemberInput) run.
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
  // The member's own "UDL1" and "UDL2" lists onto the receiver's, names included.
  void CopyUDLListsTo(VeskCompMemberClass& receiver) const;
  // After loads changed: the UD-load list, the load lists, the single loads,
  // the headings and the load-case collections.
  void FixUpLoadData();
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
  // The settings give the restraint rules their defaults.
  void SetPropertiesFromRecord(const TBeamDetails& record, const QString& dataFolder,
                               const VeskSystemDataClass* settings = nullptr);

  // ---- editing: setters with their side effects, removal, replacement,
  // resets, selection and change propagation (VeskCompMemberEdit.cpp) ----
  bool applyRestraintToAllSpans() const { return compData.ApplyRestraintToAllSpans; }
  bool continuousBeam() const { return compData.ContinuesBeam; }
  bool analyseLoadsOnly() const { return compData.AnalyseLoadsOnly; }
  bool reverseSpanOrder() const { return compData.ReverseSpanOrder; }
  bool updateFrameLoads() const { return compData.UpdateFrameLoads; }
  void setApplySameSpan(bool value);
  void setApplyMaterialToAllSpans(bool value);
  void setApplyRestraintToAllSpans(bool value);
  void setTransferAxial(bool value);
  void setUpdateFrameLoads(bool value);
  void setAnalyseLoadsOnly(bool value);
  void setUseVeskDLDLoadStructure(bool value);
  void setContinuousBeam(bool value);
  void setIsColumn(bool value);
  void setMarkDesignMethod(DesignMethodTypeSet value);
  void setMemberRotation(double value);
  void setLD_Mark(const QString& value);
  void setSpanList(const QString& value);
  void setReverseSpanOrder(bool value);
  void setShowFFInSchedule(bool value);
  void setShowDesignSpans(bool value);
  void setShowBaseSpans(bool value);
  void setShowSpacing(bool value);
  void setSupportReaction(double value);
  void setMaxf_F(double value);
  void setMaxf_FFrom(const QString& value);
  void setMaxDeflectionFrom(const QString& value);
  void setMaxf_FAxis(const QString& value);
  void setMaxDynamicsAxis(const QString& value);
  void setMaxDeflectionAxis(const QString& value);
  void setDesignVariables(const VariablesArray& values);
  void setCurrentMemberSpan(VeskCompMemberSpanClass* span);
  void SetCurrentMemberXYSpan(bool xSet, VeskCompMemberSpanClass* span);
  // Links a frame model (none unlinks) and copies its combination factors.
  void LinkFrameModel(VeskObjectClass* model);
  void SetCriticalStressFactorsList(int n);
  int numberOfCriticalStressFactors() const { return p_CriticalStressFactorsList.count(); }
  void ClearLists() override;
  void RemoveMemberHole(VeskCompMemberHoleClass* hole);
  void RemoveMemberNotch(VeskCompMemberNotchClass* notch);
  void RemoveRestraint(int index, VeskCompMemberRestraintClass* restraint);
  void RemoveMemberSpan(bool xSet, VeskCompMemberSpanClass* span);
  void RemoveMemberSupport(bool xSet, VeskCompMemberSupportClass* support);
  void RemoveMemberRigidData(bool xSet, VeskCompMemberRigidDataClass* item);
  void RemoveGridElement(VeskCompMemberGridElementClass* element);
  void RemoveMemberUDLoad(VeskCompMemberUDLoadClass* load);
  void RemoveNode(VeskNodeClass* node);
  void RemoveReferences() override;
  // The current set, the new set and what to replace; each marks the member
  // to calculate when it acted.
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& record);
  void ReplaceMaterialBuildUpData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                  const ReplaceMaterialDataRecord& record);
  void ReplaceMemberNameInLoads(const QString& oldName, const QString& newName);
  void ResetCalculationResults(bool xSet, bool drawing);
  void ResetOnConvert(bool stayAlternative);
  void ResetOpenGL() override;
  void ResetScheduleDrawingProperties();
  // Where the schedule drawing put the member's picture and description on
  // its page (PageIndex); never saved.
  QRect pictRect;
  QRect descRect;
  void SetSpanSelected(bool state, int n);
  void SetSpansSelected(bool state);
  void SetSpansSelected(bool xSet, bool state);
  void SetSupportSelected(bool state, int n);
  void SetSupportsSelected(bool state);
  void SetSupportsSelected(bool xSet, bool state);
  void SetAxialSupportSelected(bool state);
  void SetRigidDataSelected(bool xSet, bool state, MemberRigidDataTypeSet type);
  void SetRigidDataSelected(bool xSet, bool state);
  void SetRestraintsSelected(bool state);
  void SetModified() override;
  void SetToCalculate() override;
  void SetToRedraw() override;
  void SetToRedrawDraft();
  // The module settings' half-lay and deflection choices; a member of one
  // material in a model takes that material's deflection limits.
  void UpdateCalculationSettings(VeskSystemDataClass* settings) override;
  // 1/5 (2/6) clear the top/bottom of the X (Y) restraints, 3/4 and 15/26
  // empty a whole list.
  void ClearRestraints(int listIndex);
  void ClearCalculationResults();
  void InitializeCalculationData();
  // The supports let go of the calculation's bearing records before they go.
  void ForgetSupportSpanRecords();

  // ---- the check-point results ----
  // A calculated member keeps its summaries (status, the checks not made,
  // ratios, critical combination, reactions, deflections, summary lines);
  // its check-point results are freed here unless a page, diagram or view
  // holds them, and made again by RestoreDetailResults when one asks.
  void ClearUnusedResults() override;
  // The bearings and stiffeners of its points kept as their snapshots until
  // asked for (VeskCompMemberRigidDataClass::ParkParts).
  void ParkRigidParts();
  // A mark just read from a file, before any fix-up: its points' parts are
  // parked (VeskCompMemberRigidDataClass::ParkPartsAsRead) and, in a job,
  // its headings filled and shared when they are the job's defaults, so a
  // file's marks never all stand unsettled at once.
  void SettleAsRead();
  bool detailResultsFreed() const { return p_DetailResultsFreed; }
  // Calculates the member again, as its last calculation ran, when its
  // check-point results were freed; what it saves and shows stays as it
  // was. False when it has no results to give (not calculated, or waiting
  // to be calculated again).
  bool RestoreDetailResults(VeskSystemDataClass* settings);
  void HoldDetailResults() { ++p_DetailHolds; }
  // The last release of a member that is not its model's current one frees
  // its check-point results.
  void ReleaseDetailResults();
  bool detailResultsHeld() const { return p_DetailHolds > 0; }
  // Lets go of the points its diagrams are drawn through; the next diagram
  // makes them again, as for a mark whose results were made again.
  void FreeDrawingResults();
  bool DimensionVariableUsed(const DimensionVariableClass* dv) const;
  VeskCompMemberRestraintClass* GetRestraintOnDistance(int index, double distance) const;
  QString GetNextMemberNotchName(const QString& name) const;
  void CopyPasteRestraintProperties(int listIndexTo);
  void PasteRestraintDefinitionPropertiesTo(VeskCompMemberClass* target);
  void PasteRestraintLocationsPropertiesTo(VeskCompMemberClass* target);
  // A geometry alternative of a frame member, made by its model; none
  // without a frame model or model.
  VeskCompMemberClass* CreateAndAddNewMember(bool doMultiple);

  // ---- defaults, library data and version updates
  // (VeskCompMemberDefaults.cpp, VeskCompMemberVersions.cpp) ----
  bool hasMaterialDataSet() const { return compData.HasMaterialDataSet; }
  void setHasMaterialDataSet(bool value) { compData.HasMaterialDataSet = value; }
  std::int32_t frameModelIndex() const { return compData.FrameModelIndex; }
  void UpdateDefaultData(VeskSystemDataClass* settings) override;
  void UpdateDefaultDataTemp(VeskSystemDataClass* settings) override;
  void UpdateDefaultRigidData(const VeskSystemDataClass* settings);
  void UpdateDefaultRigidData(bool xSet, const VeskSystemDataClass* settings);
  void UpdateDefaultMaterialData(bool xSet, const VeskSystemDataClass* settings);
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  void UpdateDefaultRestraintsData(bool xSet, const VeskSystemDataClass* settings);
  void UpdateDefaultSupportMaterialData(bool xSet, const VeskSystemDataClass* settings);
  void UpdateDefaultSupportMaterialData(const VeskSystemDataClass* settings);
  void StoreSaveIndexes(VeskCompMemberSaveDataType& record) const;
  void FixUpMaterialProperties();
  void StoreSaveMaterialData();
  void StoreSaveTreatmentData(bool xSet);
  void UpdateOnMaterialDataChanged() override;
  void UpdateTreatmentList() override;
  void UpdateTimberProfile(const QString& name, const QString& deflection);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                 const MaterialDataSetClass& newMds);
  void UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                        const MaterialDataSetClass& newMds);
  void UpdateMissingReinforcementBarData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                         const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt);
  void UpdateMissingReinforcementGroupData(const MaterialDataSetClass& currMds, const MaterialDataSetClass& missMds,
                                           const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt);
  void ReplaceReinforcementBarData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                   BarSubgroupTypeSet bsgt, const ReplaceMaterialDataRecord& record);
  void ReplaceReinforcementGroupData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                     BarSubgroupTypeSet bsgt, const ReplaceMaterialDataRecord& record);
  void UpdateMemberNotchesV31();
  void UpdateModelVersion42();
  void UpdateModelVersion59();
  void UpdateMembersBasePlateV61(const VeskSystemDataClass* settings, VeskProgressClass* progress);
  // The axis's span text rebuilt from its supports (or, without
  // recalculation, from its spans).
  void UpdateBM_lengthXAxis(bool xSet, bool recalculateSpans);



  // ---- result queries, library data, section geometry and the spans a
  // part lies under (VeskCompMemberResults.cpp, VeskCompMemberLibraryData.cpp,
  // VeskCompMemberSection.cpp) ----
  // The internal action of the type for the combination; 0 without one.
  static double GetResultValue(ActionTypeSet type, const VeskCompBasicCheckPointClass& point, int lComb);
  static double GetEnvelopeResultValue(ActionTypeSet type, const VeskCompEnvelopeCheckPointClass& point, bool max,
                                       int lComb);
  // The largest absolute value over the axis's check points (and the
  // envelope of a stud group whose settings show it); 0 without any.
  double GetMaximumResultsByType(LoadAxisTypeSet axis, ActionTypeSet type, const VeskSystemDataClass* settings,
                                 int lComb) const;
  TVeskRectF boundingresultsRect() const;
  // The member and the diagram of the selected combinations (16 selects
  // all), drawn at scale and turned by currentPitch.
  void GetBoundingResultsRectByType(LoadAxisTypeSet axis, const QSet<int>& combinations, TVeskRectF& rect,
                                    const VeskSystemDataClass* settings, double scale, ActionTypeSet type) const;
  // The factor that draws the largest selected value half the base length
  // deep, in the paint box's proportions; 1 when there is nothing to draw.
  double GetVerticalRatio(const TVeskPaintBox& pb, LoadAxisTypeSet axis, const QSet<int>& combinations,
                          const VeskSystemDataClass* settings, ActionTypeSet type) const;
  double GetHorizontalRatio(const TVeskPaintBox& pb, LoadAxisTypeSet axis, const QSet<int>& combinations,
                            const VeskSystemDataClass* settings, ActionTypeSet type) const;
  // Click areas of the drawn result tables; never saved.
  void AddClickResult(std::unique_ptr<VeskCompClickResultClass> click);
  void ClearClickResults();
  int numberOfClickResults() const;
  bool ResultClicked(int x, int y, ActionTypeSet& resultType, std::int32_t& lComb) const;

  bool hasMissingMaterialData() const;
  bool hasMissingMaterialBuildUpData() const;
  bool GetHasMissingReinforcementBarData(BarSubgroupTypeSet side) const;
  bool GetHasMissingReinforcementGroupData(BarSubgroupTypeSet side) const;
  bool hasMissingFaciaData() const;
  bool hasMissingHoleReinforcementData() const;
  // Headings the model's common library lacks; false outside a model that
  // answers for its library.
  bool hasMissingLoadLCHeadingsData() const;
  bool hasMissingLoadUDLData() const;
  bool HasSameMissingTimberData(const VeskCompMemberClass& other) const;
  bool HasSameMissingSteelData(const VeskCompMemberClass& other) const;
  bool HasSameMissingConcreteData(const VeskCompMemberClass& other) const;
  bool HasSameMissingFaciaData(const VeskCompMemberClass& other) const;
  bool HasSameMaterialDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  bool HasSameFaciaDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceFaciData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                       const ReplaceMaterialDataRecord& record);
  // The facia of a member of one material takes the new names of the
  // missing ones; the member is calculated again.
  void UpdateMissingFaciaData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                              const MaterialDataSetClass& newSet);
  bool HasSameDraftSpans(const VeskCompMemberClass& other) const;
  // Steps of the automatic size selection: the common material's choice
  // with ApplyMaterialToAllSpans, else span by span.
  void SetAutoMaterialProperty();
  bool SetNextMaterialProperty(const VeskCompAutoSelectClass& selection, AutoSelectItemTypeSet item);
  bool ResetMaterialProperty(const VeskCompAutoSelectClass& selection, AutoSelectItemTypeSet item);
  // The step's candidate becomes the current choice (a step not applied).
  void AutoResetMaterialProperty(AutoSelectItemTypeSet item);

  // The depth a section is drawn at: its own with actual sections shown,
  // else spanDepthCoefficient text lines for the deepest part.
  double GetScaledDepth(TVeskPaintBox& pb, const VeskSystemDataClass* settings, double depth) const;
  double crossSectionDepthWithOffset() const;
  double crossSectionWidthWithOffset() const;
  // The picked point's distance along the member (negative before it).
  double checkPointDistance() const;
  double checkPointDistanceB() const;
  double weightLength() const;
  TVeskRectF boundingRect() const override;
  TVeskVolumeF boundingVolume() const override;
  bool canApplyNotch() const override;
  int numberOfMemberNotchesToApply() const;
  VeskCompMemberNotchClass* FindNotchOnDistance(double d) const;
  VeskCompMemberSpanClass* FindMemberSpanForNotch(const VeskCompMemberNotchClass* notch) const;
  VeskCompMemberSpanClass* FindMemberSpanForRigidData(bool x, const VeskCompMemberRigidDataClass* item) const;
  VeskCompMemberSpanClass* FindMemberSpanForWebStiffner(const VeskCompMemberWebStiffnerClass* stiffener) const;
  bool IsWebStiffnerActive(const VeskCompMemberWebStiffnerClass* stiffener) const override;
  // The web between the flanges of the stiffener's steel or I-beam span
  // (member/display/).
  bool FitWebStiffner(const VeskCompMemberWebStiffnerClass* stiffener, WebStiffnerFit& fit) const override;
  bool FindSpanMaterialTypeAt(double distance, bool xAxis, SpanMaterialTypeSet& type) const override;
  // The bearing at a check point of the axis that the combination bears on.
  VeskCompMemberBearingClass* FindMemberBearing(LoadAxisTypeSet axis, int lComb,
                                                std::initializer_list<MemberRigidDataTypeSet> types,
                                                const VeskCompBasicCheckPointClass& point) const;
  // The other axis's combination of the same label; 0 when none.
  int GetMatchingLCIndex(LoadAxisTypeSet axis, int index) const;
  // Load-sharing coefficients of overhangs and internal spans.
  static double GetOHFactors(int i);
  static double GetCompFact(int i);
  void UpdateStartPlane(VeskPlaneClass& plane);
  void UpdateEndPlane(VeskPlaneClass& plane);
  // The common section's faces centred on the member's axis.
  void BuildSectionFaces(VeskOwningList<VeskFaceClass>& faces) const;
  void UpdateRigidDataMaterialType(const VeskSystemDataClass* settings);
  // ---- IVeskCompMemberNotches ----
  double notchSectionDepth() const override;
  int numberOfXSpans() const override { return GetNumberOfMemberXYSpans(true); }
  QList<VeskCompNotchSupport> notchSupports(bool xList) const override;
  bool NotchBearingsAt(double distance, VeskCompNotchBearing& up, VeskCompNotchBearing& down) const override;
  double EvaluateNotchLocation(const QString& text) const override;
  // Undo of the UD-load list alone: the member's own lists, imported ones
  // come again from the model.
  void SaveItUndoRedoUDLoads(VeskMemoryStream& stream);
  void RestoreItUndoRedoUDLoads(VeskMemoryStream& stream);

  // ---- IVeskCompMember ----
  DesignMethodTypeSet markDesignMethod() const override { return compData.MarkDesignMethod; }
  bool hasCantilever() const override;
  bool hasNotchWallStud() const override;
  double notchEModifier() const override;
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
  // As the elevation being drawn scales its spans; unscaled outside it.
  double GetScaledDepth(const TVeskPaintBox& pb, double depth) const override;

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

  // ---- texts, quantities, connections and drawing data (member/display/) ----
  // Report and schedule texts; line breaks "\r\n".
  QString GetSpansString(bool useBase, bool showAdditional) const;
  QString GetSpacingString() const;
  QString GetSizeString(const QString& separator) const override;
  void GetFrameMemberScheduleRecord(SpanScheduleDataRecord& record) const;
  QString GetScheduleNote(const VeskSystemDataClass* settings) const;
  QString GetWeightAndCostNote(const VeskSystemDataClass* settings) const;
  QString GetReinForcementNote(const VeskSystemDataClass* settings) const;
  QString GetITNote(const VeskSystemDataClass* settings) const;
  QString GetLaminationNote() const;
  QString GetScheduleRestraintNotes();
  QString GetRestraintReportString(int spanNumber, int index, bool top) const;
  bool printRestraintsToComps();
  bool printRestraintsToSched();
  bool GetPrintRestraintToComps(int spanNumber, int index, bool top) const;
  bool GetPrintRestraintToSched(int spanNumber, int index, bool top) const;
  void GetScheduleDataRecord(const VeskSystemDataClass* settings, MemberScheduleDataRecord& record) const;
  // The factor text appended to a load's magnitude on a pitched member.
  QString GetLoadAngleString(LoadAxisTypeSet axis, const VeskSystemDataClass* settings, const QString& loadType,
                             double loadAngle) const;
  // The marks this member's applied loads refer to, each followed by separator.
  virtual QString GetDependencyOnString(const QString& separator, bool includeSource) const;
  // The marks that depend on this member (its source's for an alternative
  // when asked), joined by ", "; empty outside a model that answers.
  QString GetDependencyFromString(int supportNumber, bool includeAlternatives) const;
  // Headings of combination i of an axis: the combined heading and the
  // heading's own name; empty when the axis or the applied headings lack it.
  QString GetCombinedHeading(int i, LoadAxisTypeSet axis) const;
  QString GetLoadHeading(int i, LoadAxisTypeSet axis) const;
  // The note of the current profile's deflection table.
  QString GetDeflectionProfileNotes() const;
  // Quantities of the common material over the weight length, computed on
  // each call: kg, currency, MJ, mm³, mm².
  double weight() const;
  double materialCost() const;
  double treatmentCost() const;
  double energy() const;
  double volume() const;
  double sectionArea() const;
  double outsideArea() const;
  // The fastener lines of the supports: up condition, then down condition.
  void UpdateConnectionsStrings(QStringList& resultList);
  // Vertical drawing offsets of the spans and supports of the current axis.
  void RecalculateSpanOffsets();
  // Texts of the elevation: the caption of the current axis (with the
  // combined heading of the current combination when loads are drawn), the
  // dimension lines, and a support's reactions (empty when too small).
  QString GetElevationCaption(bool drawLoads) const;
  QString GetSpanDimensionText(int spanNumber) const;
  QString GetOverallDimensionText() const;
  static QString ReactionText(double reaction, const VeskSystemDataClass* settings);
  static QString HorizontalReactionText(double horizontal, const VeskSystemDataClass* settings);
  static QString MomentReactionText(double moment, const VeskSystemDataClass* settings);
  static QString AxialReactionText(double axial, const VeskSystemDataClass* settings);
  // Alignment, world rectangle and margins of a 2D surface at zoom 1.
  void SetPaintBox(TVeskPaintBox& pb, const VeskSystemDataClass* settings) const;
  // The elevation of the current axis and combination (member/display/):
  // the plain override draws with the default settings.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void DrawElevation(TVeskPaintBox& pb, const VeskSystemDataClass* settings, VeskObjectClass* selectedObject,
                     VeskCADDataClass* cadData);
  // How far below its axis the elevation's supports, their texts, the
  // bearings and the dimension lines reach at the box's scale (world units).
  double ElevationDepthBelow(TVeskPaintBox& pb, const VeskSystemDataClass* settings) const;
  // How far a beam's supports' and bearings' texts reach past its left and
  // right end at the box's scale (world units, 0: not past it).
  struct ElevationReach {
    double left = 0, right = 0;
  };
  ElevationReach ElevationReachBeside(TVeskPaintBox& pb, const VeskSystemDataClass* settings) const;
  // How far a column's texts, turned along it, reach above its top (its
  // axial support's and its supports', with the caption's line over them)
  // and below its bottom at the box's scale (world units, 0: not past it;
  // both 0 for a beam).
  struct ElevationColumnReach {
    double above = 0, below = 0;
  };
  ElevationColumnReach ElevationReachAlong(TVeskPaintBox& pb, const VeskSystemDataClass* settings) const;
  // The member in a 3D view; the plain override shows what the default
  // module settings show.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildModel3D(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                    const VeskCompSystemDataClass* moduleSettings);
  // The member's one section is its spans' bodies: they are seen through with it.
  void setDrawTransparent(bool value) override;
  // The points a diagram of one result type is drawn through, in order:
  // the drawing points where they carry that result, else the check points.
  std::vector<const VeskCompBasicCheckPointClass*> ResultDiagramPoints(LoadAxisTypeSet axis,
                                                                       ActionTypeSet type) const;
  // The diagram of one result type of an axis for a set of combinations
  // (16: every applied one, never a single one).
  void DrawResultsToPaintBox(TVeskPaintBox& pb, const VeskSystemDataClass* settings, LoadAxisTypeSet axis,
                             const QSet<int>& combinations, ActionTypeSet type,
                             const VeskCompBasicCheckPointClass* checkPoint, double verticalRatio);
  // The whole-member web or timber piece with the member's holes cut in.
  bool UpdateDrawingPoints() override;
  // Drawing-only elements, made on first need; none before.
  SteelWebClass* drawSteelWeb() const;
  SolidTimberClass* drawSolidTimber() const;
  TimberIBeamWebClass* drawIBeamWeb() const;
  // ---- input checks (VeskCompMemberValidation.cpp) ----
  // The most spans a typed span text may lay out; reading any text, one
  // item never lays out more.
  static constexpr int MaximumSpansPerAxis = 9;
  bool ValidateSpanString(const QString& pStr) const;
  // Whether every span the text would lay out is finite and at most limit
  // mm either way; a text that lays out nothing passes.
  bool SpanTextWithinLimit(const QString& text, double limit) const;
  // Whether no item of the text repeats a span more often than a typed
  // text may hold spans.
  bool SpanTextFitsAxis(const QString& text) const;
  bool SpanStringHasDimensionVariable(bool xSet) const;
  bool SubstituteDimensionVariables(QStringList& items) const;
  bool ValidateMemberSupportData(QObject* owner, const VeskSystemDataClass* settings, bool xSet, bool showError,
                                 const QString& addErrorText = QString()) const;
  bool ValidateMemberRigidData(QObject* owner, const VeskSystemDataClass* settings, bool xSet, bool showError,
                               const QString& addErrorText = QString()) const;
  bool ValidateMemberHoles(QObject* owner, const VeskSystemDataClass* settings, bool showError) const;
  bool ValidateHoleSpacing(QObject* owner, VeskCompMemberHoleClass* hole, VeskCompMemberSpanClass* span,
                           const VeskSystemDataClass* settings, bool showError) const;
  bool ValidateMemberNotches(QObject* owner, const VeskSystemDataClass* settings, bool showError) const;
  bool ValidateNotchSpacing(QObject* owner, VeskCompMemberNotchClass* notch, const VeskSystemDataClass* settings,
                            bool showError) const;
  bool ValidateMaterial(bool showError) const;
  bool MemberHoleNameAlreadyExists(const QString& name, const VeskCompMemberHoleClass* mh) const;
  bool MemberNotchNameAlreadyExists(const QString& name, const VeskCompMemberNotchClass* mn) const;
  bool MemberSpanNameAlreadyExists(bool xSet, const QString& name, const VeskCompMemberSpanClass* ms) const;
  bool MemberSupportNameAlreadyExists(bool xSet, const QString& name, const VeskCompMemberSupportClass* msp) const;

  // ---- alternatives (VeskCompMemberAlternatives.cpp) ----
  void UpdateAlternativeProperties(int ind) override;
  void UpdateCalculationStatus() override;
  // The members designed from this frame member (0 for another kind).
  int numberOfFrameAlternatives() const;
  void UpdateCriticalMember() override;
  void UpdateOnMaterialDataModified() override;
  void UpdateAlternativeCrossingData();
  void UpdateAlternativeDynamicsData(bool altGeo);
  void UpdateAlternativeGeometryData(bool altGeo);
  void UpdateAlternativeHoleData();
  void UpdateAlternativeNotchData();
  void UpdateAlternativeLoadCombinationData(bool altGeo);
  void UpdateAlternativeLoadData();
  void UpdateAlternativeMaterialData();
  void UpdateAlternativeSupportData();
  void UpdateLoadCombinationFactors();
  void UpdateAlternativeCurvedBeamData();
  void UpdateAlternativeFaciaData();
  void UpdateAlternativeTimberReinforcementData();
  void UpdateAlternativeUDLLoads(bool altGeo);
  void UpdateAlternativeLoadProperties(bool altGeo);
  // ---- the rest of the family sharing and the member-level checks
  // (VeskCompMemberAlternatives.cpp, VeskCompMemberSelectionChecks.cpp) ----
  void UpdateAlternativeDefaultRigidData(bool xSet, const VeskSystemDataClass* settings);
  void UpdateAlternativeRestraintDefinitionPropertiesData(bool altGeo);
  void UpdateAlternativeRestraintLocationPropertiesData(bool altGeo);
  void UpdateCalculationQueryStatus() override;
  void UpdateFrameModelLoadCombinationFactors(const VeskCompMemberClass* member);
  virtual bool ValidateAutoMaterialProperty() const;
  // The selection setup kind of the member's own material: manufactured
  // timber by its codes, round timber, other timber, steel or concrete.
  AutoSelectTypeSet autoSelectType() const;
  bool MemberIntersectWithMember(const VeskCompMemberClass* member) const;
  VeskObjectClass* GetCriticalStressFactor(int i) const { return p_CriticalStressFactorsList.GetItem(i); }
  void AddCriticalStressFactor(std::unique_ptr<VeskObjectClass> factor) { p_CriticalStressFactorsList.Add(std::move(factor)); }

 private:
  template <class T>
  T* AttachAt(T* element, const TPoint3D& point);
  bool HasReactionValue(LoadAxisTypeSet axis, double CombinationBasicReactionDataSaveDataType::*field) const;
  // The load lists, single loads, headings and load-case collections.
  void FixUpLoadLists();
  // The job's shared headings for this member, and the headings its file
  // holds: none when they are all defaults.
  const VeskCompLCFactorsCollectionClass& SharedHeadings() const;
  VeskCompLCFactorsCollectionClass* HeadingsToWrite() const;
  // The headings to target: its own copy of these, or the shared ones.
  void PasteHeadingsTo(VeskCompMemberClass& target) const;
  VeskCompMemberRestraintListClass& RestraintList(int index);
  const VeskCompMemberRestraintListClass& RestraintList(int index) const;
  bool NodeReferenced(const VeskNodeClass* node) const;
  VeskNodeClass* EndNode(bool start) const;
  // Pieces of the elevation (member/display/).
  // The span's outline, axis, section lines, blocking, haunches and copes.
  void DrawSpanOutline(TVeskPaintBox& pb, const VeskSystemDataClass& settings, VeskCompMemberSpanClass& span,
                       bool selected, VeskObjectClass* selectedObject, VeskCADDataClass* cadData);
  // The supports' labels and reactions under the elevation, each handed to
  // `add`; `below`: where the lowest on the dimensions' side ends under the
  // axis.
  struct ElevationSupportTexts {
    double below = 0;
    bool reactions = false;  // some support had a reaction: `lastReaction` is its R
    double lastReaction = 0;
    QString lastAxialText;
  };
  ElevationSupportTexts LayOutSupportTexts(
      TVeskPaintBox& pb, const VeskSystemDataClass& settings,
      const std::function<void(const TPointF& at, const QString& text, bool bold, bool green)>& add) const;
  // Where the bearings', span and overall dimension lines stand under the
  // axis, below the supports' texts that end `textsBelow` under it, and
  // where the lowest of their lines, ticks and texts ends.
  struct ElevationDimensionLayout {
    double bearingLine = 0, spanLine = 0, lowest = 0;
  };
  ElevationDimensionLayout LayOutDimensionLines(TVeskPaintBox& pb, const VeskSystemDataClass& settings,
                                                double textsBelow) const;
  // The bearings', span and overall dimensions, below the supports' texts
  // that end `textsBelow` under the axis.
  void DrawDimensionLines(TVeskPaintBox& pb, const VeskSystemDataClass& settings, VeskCADDataClass* cadData,
                          double textsBelow);
  void DrawElevationLoads(TVeskPaintBox& pb, const VeskSystemDataClass& settings);
  QString LoadDescriptionText(const VeskCompLoadCaseClass& lc, double factor, const QString& angleText,
                              const VeskCompSystemDataClass& comp) const;
  // Blocking of one webbed-beam material on all spans, between the flanges.
  void DrawWebBlocking(TVeskPaintBox& pb, const VeskSystemDataClass& settings);
  // The applied bearings and stiffeners of supported rigid points, `outside`
  // below the axis; how far below it their texts end (0: none drawn).
  double DrawBearingDimensions(TVeskPaintBox& pb, const VeskSystemDataClass& settings, double outside,
                             VeskCADDataClass* cadData);
  // How far below the axis the texts of the bearings' dimensions at
  // `outside` end (0: none is drawn).
  double BearingTextsEnd(TVeskPaintBox& pb, double outside) const;
  // Each bearing dimension's text at `outside` where it is centred, with the
  // bearings' font on the canvas while `f` runs.
  void ForEachBearingText(TVeskPaintBox& pb, double outside,
                          const std::function<void(const TPointF& at, const QString& text)>& f) const;
  // Each text the elevation sets by its supports and bearings where it is
  // centred, the canvas in the text's own font while `f` runs; the axial
  // support's text, which is not centred, is given back.
  QString ForEachSupportAndBearingText(TVeskPaintBox& pb, const VeskSystemDataClass& settings,
                                       const std::function<void(const TPointF& at, const QString& text)>& f) const;
  // Each applied bearing and set stiffener of a supported rigid point as its
  // dimension: the distance, the lengths left and right, the size text.
  void ForEachBearingDimension(
      const std::function<void(double at, double left, double right, const QString& text)>& f) const;
  // The bearing the current combination pressed on after a calculation: the
  // upward one where it lifted, else the downward one.
  const VeskCompMemberBearingClass* CurrentBearing(const VeskCompMemberRigidDataClass& rigid) const;
  void EmptyPartLists();
  template <class F>
  void ForEachPlacedPart(bool yAxisToo, F f);
  void AddLegacyHoles(const QString& text, ElementShapeTypeSet shape);
  void ApplyCalculationStep(bool full, bool validate, VeskSystemDataClass* settings, VeskProgressClass* progress);
  void SetLoadCasePropagation(bool on);
  // ---- editing helpers (VeskCompMemberEdit.cpp) ----
  void ClearMemberParts();
  void SetCalculationFlag(bool& field, bool value);
  void ReleaseNode(VeskNodeClass* node);
  template <class List, class T>
  void RemovePlacedPart(List& list, T* part);
  void PasteRestraintSettingsTo(VeskCompMemberClass* target);
  VeskCompReinforcementClass* CommonReinforcementFor(const MaterialDataSetClass& newSet) const;
  // False when the spans mix materials.
  bool SingleSpanMaterialType(SpanMaterialTypeSet& type) const;
  void PlacePastedRestraint(const VeskCompMemberRestraintClass* source, VeskCompMemberRestraintClass* placed);
  // The common material while it applies to all spans, else each span's own.
  template <class F>
  void ForEachMaterialInForce(F f);
  // A part of the timber choice passed on to the family: member-level or
  // span by span by ApplyMaterialToAllSpans (VeskCompMemberAlternatives.cpp).
  template <class Get>
  void PassTimberPart(Get get, bool sizeGroup);
  // The receiver's loads cleared, then the three load collections copied.
  void CopyLoadsTo(VeskCompMemberClass& receiver) const;

  // Geometry recalculation helpers.
  VeskNodeClass* NodeAt(const TPoint3D& point) const;
  VeskNodeClass* NodeForElement(const TPoint3D& point);
  // Every part stores the number of its node.
  void StoreNodeNumbers();
  bool SpacingLaysFewEnough(double length, double spacing) const;
  void LayRestraintRule(int index, CommonRestraintDataClass* rule, const TPoint3D& origin, double length,
                        double startOnMember, int spanNumber, bool wholeMember);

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
  // Absent while the member reads the shared headings.
  mutable std::unique_ptr<VeskCompLCFactorsCollectionClass> p_LCFactorsCollection;
  // The shared headings, found the first time they are read.
  mutable const VeskCompLCFactorsCollectionClass* p_SharedHeadings = nullptr;
  mutable int p_SharedHeadingsCode = 0;
  std::unique_ptr<VeskCompAppliedLCFactorsCollectionClass> p_AppliedLCFactorsCollection;
  std::unique_ptr<VeskCompLoadCaseCollectionClass> p_LCCollectionX, p_LCCollectionY;
  std::unique_ptr<VeskCompCalculationDataClass> p_CalculationDataX, p_CalculationDataY;
  // What the last calculation started from that it changes as it runs, so
  // that its results can be made again alike.
  struct DetailRecipe {
    std::int32_t criticalCase = 0, currentCriticalCase = 0, infoLoadCombination = 0;
    bool calculateCriticalCase = false;
    ActionTypeSet infoResultType = at_Axial;
    double infoDistance = 0;
  } p_DetailRecipe;
  // The results came from the member's own calculation, so they can be
  // made again; results put in by other roads are never freed.
  bool p_DetailResultsMade = false;
  bool p_DetailResultsFreed = false;
  int p_DetailHolds = 0;
  std::unique_ptr<VeskCompAxialMemberSupportClass> p_AxialMemberSupport;
  std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
  std::unique_ptr<MemberDrawing3DDataClass> p_Drawing3DData;
  VeskCompMemberGridElementClass* p_DrawGridElement = nullptr;
  mutable std::unique_ptr<CrossingDataClass> p_CrossingData;
  std::unique_ptr<VeskCompMaterialDataClass> p_MaterialData;
  std::unique_ptr<VeskOwningList<VeskCompClickResultClass>> p_ClickResults;

  VeskCompMemberSpanClass* p_CurrentXSpan = nullptr;
  VeskCompMemberSpanClass* p_CurrentYSpan = nullptr;
  VeskCompTimberProfileClass* p_CurrentTimberProfile = nullptr;
  VeskObjectClass* p_FrameModel = nullptr;
  // Drawing data (member/display/).
  struct DrawingElements;
  struct DrawingElementsDeleter {
    void operator()(DrawingElements* elements) const;
  };
  std::unique_ptr<DrawingElements, DrawingElementsDeleter> p_DrawingElements;
  // What a CalculationGeometryScope keeps (VeskCompMemberLookup.cpp).
  struct CalculationGeometry;
  struct CalculationGeometryDeleter {
    void operator()(CalculationGeometry* geometry) const;
  };
  mutable std::unique_ptr<CalculationGeometry, CalculationGeometryDeleter> p_CalculationGeometry;
  // The settings of the elevation being drawn, for the features drawn on it.
  const VeskSystemDataClass* p_ElevationSettings = nullptr;
};

// Holds a member's check-point results while a page, diagram or view reads
// them: made again first when they were freed (with settings), freed again
// by the last hold of a member that is not the current one.
class VeskCompDetailResultsHold {
 public:
  VeskCompDetailResultsHold(VeskCompMemberClass& member, VeskSystemDataClass* settings) : p_Member(member) {
    p_Member.HoldDetailResults();
    if (settings) p_Member.RestoreDetailResults(settings);
  }
  ~VeskCompDetailResultsHold() { p_Member.ReleaseDetailResults(); }
  VeskCompDetailResultsHold(const VeskCompDetailResultsHold&) = delete;
  VeskCompDetailResultsHold& operator=(const VeskCompDetailResultsHold&) = delete;

 private:
  VeskCompMemberClass& p_Member;
};
