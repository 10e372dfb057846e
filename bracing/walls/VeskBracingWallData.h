#pragma once
// One straight wall between two nodes of the plan: its make-up from a wall
// definition, the loads and tie-down data the racking check and framing
// need, its bracing panels and openings, the tie-down fasteners along it,
// one set of stud rules per face and the heights of its two leaves.
#include <array>
#include <cstdint>
#include <memory>

#include <QStringList>

#include "VeskBracingCommonWallData.h"
#include "VeskBracingConstants.h"
#include "VeskBracingNoggingRules.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallFastener.h"
#include "VeskBracingWallHeight.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallStudRules.h"
#include "VeskDraftLine.h"
#include "VeskCommonTypes.h"
#include "VeskFixedText.h"
#include "VeskObjectLink.h"
#include "VeskSelectableObject.h"
#include "WallDataSet.h"

class VeskBracingFastenerClass;
class VeskBracingFastenerGroupClass;
class VeskBracingSystemDataClass;
class VeskDraftSpanClass;
enum DirectionTypeSet : std::uint8_t;
class VeskDraftWallSpanClass;
class VeskBracingWallDefinitionClass;
class QObject;
class VeskNodeClass;
class VeskDrawingPlaneClass;
class VeskPlaneClass;
class VeskCoordinateSystemClass;
class VeskSystemDataClass;
class TVeskPaintBox;
class VeskCADDataClass;
class IVeskOpenGL;

// What a replacement of library items replaces.
struct ReplaceWallDataRecord {
  bool ReplaceDefinition = false;
  bool ReplaceFastenerGroup = false;
  bool ReplaceFastener = false;
};

enum WallTypeSet : std::uint8_t { wt_Full, wt_Outside, wt_Inside };
enum WallDataElementTypeSet : std::uint8_t { wdet_Bracing, wdet_Opening, wdet_None };

// mm: the bracing settings' end fastener offset, 100 without settings.
std::int32_t BracingEndFastenerOffset(const VeskSystemDataClass* systemData);

#pragma pack(push, 4)
struct VeskBracingWallDataSaveDataType {
  std::int32_t recordSize = 0;
  str80 Description{};
  bool LoadBearing = false;
  std::int32_t INodeIndex = 0;
  std::int32_t JNodeIndex = 0;
  double WallWeight = 0;        // kPa
  double RoofAndFloorLoad = 0;  // kN/m
  bool ApplyFastener = false;
  str80 FastenerGroupName{};
  str80 FastenerName{};
  FastenerTypeSet FastenerType = ft_J4;
  std::int32_t FastenerSpacing = 1200;  // mm
  str80 WallDefinitionName{};
  PlasterTypeSet PlasterType = pt_None;
  bool Valid = true;
  bool DrawSingle = false;
  std::array<bool, 12> DataChanged{};
  std::array<bool, 12> DataSame{};
  WallPlaneTypeSet WallPlaneType = wpt_BackIn;
  bool IsSupportWall = false;
  bool Transparent = false;
};
#pragma pack(pop)

class VeskBracingWallDataClass : public VeskSelectableObjectClass, public IVeskBracingWallFaceHeights {
  VESK_CLASS(VeskBracingWallDataClass)
 public:
  explicit VeskBracingWallDataClass(VeskObjectClass* parent);
  ~VeskBracingWallDataClass() override;

  // ---- end nodes: 1 is I, 2 is J; none when absent ----
  VeskNodeClass* GetNode(int index) const;
  // Stores the node and its number; the node's references are the caller's.
  void SetNode(int index, VeskNodeClass* node);
  VeskNodeClass* INode() const { return GetNode(1); }
  VeskNodeClass* JNode() const { return GetNode(2); }
  // The ends exchanged; both nodes rebuild their intersections.
  void SwapEnds();
  // Both nodes present.
  bool hasBothNodes() const { return INode() && JNode(); }

  // ---- make-up ----
  VeskBracingWallDefinitionClass* wallDefinition() const { return p_WallDefinition.get(); }
  void setWallDefinition(VeskBracingWallDefinitionClass* value);
  // mm; 10 each without a definition.
  std::int32_t outThickness() const;
  std::int32_t inThickness() const;
  std::int32_t gapThickness() const;
  std::int32_t wallThickness() const;
  WallTypeSet wallType() const;
  // mm between the two nodes, rounded; 0 while a node is missing.
  std::int32_t wallLength() const;
  double actualWallLength() const;
  // The usable length along the wall after the model trims it where walls
  // meet: startX is the larger shortening of the two leaves at the J end,
  // endX wallLength less the larger at the I end (mm, rounded). A leaf
  // reaching beyond its node counts as not shortened: 0 and wallLength
  // for an untrimmed wall.
  std::int32_t startX() const;
  std::int32_t endX() const;
  // ---- footprint, plan ----
  // Corners P1..P4 of a leaf's footprint: P1 at the I end and P2 at the J
  // end of the face nearer the wall line, P3 at the J end and P4 at the I
  // end of the far face. The leaves lie on the side turned -90 degrees
  // (clockwise on plan) from the direction I to J.
  using WallRectangle = std::array<TPoint3D, 4>;
  // Rebuilds the four offset lines, both base rectangles and both wall
  // rectangles (equal to the base ones until walls are trimmed where they
  // meet). A wall missing a node keeps what it had.
  void SetBaseRectangle();
  const WallRectangle& baseRectangleOut() const { return p_BaseOut; }
  const WallRectangle& baseRectangleIn() const { return p_BaseIn; }
  const WallRectangle& wallRectangleOut() const { return p_WallOut; }
  const WallRectangle& wallRectangleIn() const { return p_WallIn; }
  void setWallRectangleOut(const WallRectangle& value) { p_WallOut = value; }
  void setWallRectangleIn(const WallRectangle& value) { p_WallIn = value; }
  // The plan's outlines, the leaf lines cut where walls share a node.
  const WallRectangle& draftRectangleOut() const { return p_DraftOut; }
  const WallRectangle& draftRectangleIn() const { return p_DraftIn; }
  void setDraftRectangleOut(const WallRectangle& value) { p_DraftOut = value; }
  void setDraftRectangleIn(const WallRectangle& value) { p_DraftIn = value; }
  // The leaf lines 1 to 4, I to J: the outer and inner faces of the outer
  // leaf, then of the inner leaf; base ends p1, p2 and cut ends pc1, pc2
  // (reset to the base ends by SetBaseRectangle). None before the wall has
  // both nodes.
  VeskDraftLineClass* leafLine(int k) const {
    return k >= 1 && k <= 4 ? p_LeafLines[std::size_t(k - 1)].get() : nullptr;
  }
  // The midpoint of I and J.
  TPoint3D CalcMidCoordinate() const;
  // The point at ratio of the way from I to J (from J when fromIPoint is
  // false).
  TPoint3D GetPoint3DOnWall(bool fromIPoint, double ratio) const;
  // The point lies within the tolerance (mm) of the segment I-J.
  bool IsPointOnWall(const TPoint3D& point, double tolerance) const;
  // A wall of some length with both ends on the plane.
  bool IsWallOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  // The lines that show the wall on a drawing plane; rebuilt, never stored.
  int numberOfDraftLines() const { return p_DraftLines.count(); }
  VeskDraftLineClass* GetDraftLine(int i) const {
    return i >= 1 && i <= p_DraftLines.count() ? p_DraftLines.GetItem(i) : nullptr;
  }
  VeskDraftLineClass* CreateAndAddDraftLine();
  // On a floor plane the wall lies on: the four sides of each leaf's draft
  // rectangle (outer leaf first), unless the settings show walls in layout
  // or crossing form (no settings: the outline). Any other plane: the
  // outline where it cuts each leaf's body between its bottom and top edges.
  void SetDraftLines(VeskDrawingPlaneClass* plane, const VeskBracingSystemDataClass* settings = nullptr);
  // Degrees (0 to 360) of the direction I to J in the plane's coordinates.
  double GetWallAngleOnPlane(VeskCoordinateSystemClass& plane) const;
  // ---- plan drawing (bracing/drawing/) ----
  // On a floor plane the wall lies on (2 mm): the leaves, the outline line
  // and, unless wallOnly or a neighbouring floor is drawn, the fasteners,
  // panels, openings and labels; DrawOutlineFace the outline line alone.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData,
                   VeskCoordinateSystemClass& plane);
  void DrawOnPlaneWallOnly(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCoordinateSystemClass& plane);
  // The pick view: the wall without CAD data, then the "Left" and "Right"
  // side marks when the settings ask for them, then the end nodes.
  void DrawOnPlanePT(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCoordinateSystemClass& plane);
  void DrawOutlineFace(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData,
                       VeskCoordinateSystemClass& plane);
  void DrawWallOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData,
                       bool withOutline, bool wallOnly, VeskCoordinateSystemClass& plane);
  // The empty rectangle widened by both end nodes on a drawing plane.
  TVeskRectF GetBoundingRectOnPlane(VeskObjectClass* plane) const override;
  // mm on plan from the face's J-end corner, rounded.
  std::int32_t GetDraftNodeDistance(const VeskNodeClass& node, WallPlaneTypeSet face) const;
  // The wall's own plane, set to one face: origin at the face's J-end
  // corner, x along the wall towards I, y up.
  VeskDrawingPlaneClass* drawingPlane() const { return p_DrawingPlane.get(); }
  void UpdateDrawingPlane(WallPlaneTypeSet face);
  // The point lies in the footprint of the outer or else the inner leaf, in
  // the plane's coordinates rounded to whole mm.
  bool IsPointOnWallArea(VeskCoordinateSystemClass& plane, const TPoint3D& point) const;
  // The node lies within the face's outline (bottom and top lines with
  // their break points) on the face's plane.
  bool IsDraftNodeInsideWall(const VeskNodeClass& node, WallPlaneTypeSet face);
  // Raises or lowers the top of the face's leaf to meet the model's current
  // drawing plane where it lies above both of the face's corners; false,
  // and nothing changed, otherwise.
  bool SetTopWallHeightToPlane(WallPlaneTypeSet face);

  // Plan angles (degrees, counter-clockwise from east) of the direction
  // from J to I (wallAngle1) and from I to J (wallAngle2), in (0, 360].
  double wallAngle1() const;
  double wallAngle2() const;
  // The compass bearing of the direction from I to J (clockwise from
  // north, 0 to 360): |cos| is the wall's north-south share, |sin| its
  // east-west share.
  double wallAngle() const;

  // ---- stored data ----
  QString description() const { return wallData.Description.ToString(); }
  void setDescription(const QString& value);
  // The nominal tie-down fastener: a group gives its first fastener.
  VeskBracingFastenerGroupClass* fastenerGroup() const { return p_FastenerGroup.get(); }
  void setFastenerGroup(VeskBracingFastenerGroupClass* value);
  VeskBracingFastenerClass* fastener() const { return p_Fastener.get(); }
  void setFastener(VeskBracingFastenerClass* value);
  FastenerTypeSet fastenerType() const { return wallData.FastenerType; }
  void setFastenerType(FastenerTypeSet value);
  WallPlaneTypeSet wallPlaneType() const { return wallData.WallPlaneType; }
  void setWallPlaneType(WallPlaneTypeSet value);
  bool GetDataChanged(int i) const;  // 1-based, 1 to 12
  void SetDataChanged(int i, bool value);
  bool GetDataSame(int i) const;
  void SetDataSame(int i, bool value);

  // ---- leaves ----
  VeskBracingOutWallDataClass* outWall() const { return p_OutWall.get(); }
  VeskBracingInWallDataClass* inWall() const { return p_InWall.get(); }

  // ---- heights ----
  VeskBracingOutWallHeightClass* outWallHeight() const { return p_OutHeight.get(); }
  VeskBracingInWallHeightClass* inWallHeight() const { return p_InHeight.get(); }
  // The edges of the leaf of the current face: the inner leaf for the two
  // back faces.
  VeskBracingWallEdgeClass* topWallEdge() const;
  VeskBracingWallEdgeClass* bottomWallEdge() const;
  std::int32_t TopHeightOnDistance(std::int32_t d) const;
  std::int32_t BottomHeightOnDistance(std::int32_t d) const;
  void FaceEdgeHeights(double& topStart, double& topEnd, double& bottomStart, double& bottomEnd) const override;

  // ---- panels and openings ----
  int numberOfWallBracings() const { return p_Bracings.count(); }
  VeskBracingWallBracingClass* GetWallBracing(int i) const { return p_Bracings.GetItem(i); }
  int numberOfWallOpenings() const { return p_Openings.count(); }
  VeskBracingWallOpeningClass* GetWallOpening(int i) const { return p_Openings.GetItem(i); }
  int numberOfSelectedWallBracings() const;
  int numberOfSelectedWallOpenings() const;
  VeskBracingWallBracingClass* CreateAndAddWallBracing();
  VeskBracingWallOpeningClass* CreateAndAddWallOpening();
  // The base, a blank and the lowest number no panel (opening) bears.
  QString GetNextWallBracingName(const QString& base) const;
  QString GetNextWallOpeningName(const QString& base) const;
  bool WallBracingNameAlreadyExists(const QString& name, const VeskBracingWallBracingClass* except) const;
  bool WallOpeningNameAlreadyExists(const QString& name, const VeskBracingWallOpeningClass* except) const;
  void RemoveWallBracing(VeskBracingWallBracingClass* panel);
  void RemoveWallOpening(VeskBracingWallOpeningClass* opening);
  void RemoveSelectedWallBracings();
  void RemoveSelectedWallOpenings();
  void SelecteAllWallBracings(bool state);
  void SelecteAllWallOpenings(bool state);
  void SetWallBracingsLocked(bool state);
  void SetWallOpeningsLocked(bool state);
  // Where a new element starts: past the last one, not before startX; 0
  // when that lies beyond endX.
  std::int32_t GetNextWallBracingPositionX() const;
  std::int32_t GetNextWallOpeningPositionX() const;
  // Arrow keys (Qt key codes) move by 100 mm; a delta moves by itself.
  void MoveElement(int key, VeskBracingVoidClass* element, WallDataElementTypeSet kind);
  void MoveElement(const TPoint& delta, VeskBracingVoidClass* element, WallDataElementTypeSet kind);
  // Selected, unlocked elements of the kind.
  void MoveSelectedElements(int key, WallDataElementTypeSet kind);
  void MoveSelectedElements(const TPoint& delta, WallDataElementTypeSet kind);
  VeskBracingWallOpeningClass* FindWallOpeningOnDistanceX(std::int32_t d) const;
  // The first opening starting within ds..de whose height range holds h.
  VeskBracingWallOpeningClass* FindWallOpeningOnRegionX(std::int32_t ds, std::int32_t de, std::int32_t h) const;
  // The nearest other opening over d above (below) the given one; the
  // first on equal gaps.
  VeskBracingWallOpeningClass* FindClosestWallOpeningAboveOnDistanceX(const VeskBracingWallOpeningClass* opening,
                                                                      std::int32_t d) const;
  VeskBracingWallOpeningClass* FindClosestWallOpeningBelowOnDistanceX(const VeskBracingWallOpeningClass* opening,
                                                                      std::int32_t d) const;
  // The same among the openings with an end within ds..de.
  VeskBracingWallOpeningClass* FindClosestWallOpeningAboveOnRegionX(const VeskBracingWallOpeningClass* opening,
                                                                    std::int32_t ds, std::int32_t de) const;
  VeskBracingWallOpeningClass* FindClosestWallOpeningBelowOnRegionX(const VeskBracingWallOpeningClass* opening,
                                                                    std::int32_t ds, std::int32_t de) const;
  // The first panel, else opening, of the void's kind at its height and at
  // its PositionX times ratio.
  VeskBracingVoidClass* FindVoidOnSamePosition(const VeskBracingVoidClass* v, double ratio) const;
  void ClearWallVoidsForces();
  // kN: the sum of the panels' ratings.
  double totalRating() const;

  // ---- library links ----
  // The names the library lacked at the last fix-up ("not defined" for an
  // empty fastener name); a link set by hand clears its name.
  WallDataSetClass* missingData() const { return p_MissingData.get(); }
  bool hasMissingDefinitionData() const { return p_MissingData->IsSetFor(wds_Definition); }
  // Only while the wall applies its nominal fastener.
  bool hasMissingFastenerData() const;
  bool hasMissingBracingData() const;
  bool hasMissingOpeningData() const;
  bool hasMissingBracingFastenerData() const;
  bool hasMissingOpeningFastenerData() const;
  // Links the definition, group and fastener of the stored names.
  void FixUpWallDefinition();
  void FixUpFastener();
  // A wall of an older floor record: its ends are that floor's wall points
  // (none when its numbers name no point).
  void FixUpOld(VeskNodeClass* iNode, VeskNodeClass* jNode);
  void UpdateCurrentDataSet(WallDataSetClass& set) const;
  bool HasSameMissingData(const VeskBracingWallDataClass& other, WDSTypeSet kind) const;
  // Maps this wall's missing names, when they are those of missingSet, onto
  // the library items named in newSet.
  void UpdateMissingWallData(const WallDataSetClass& currentSet, const WallDataSetClass& missingSet, WDSTypeSet kind,
                             const WallDataSetClass& newSet);
  bool HasSameDataForReplacement(const WallDataSetClass& set, WDSTypeSet kind, const ReplaceWallDataRecord& flags) const;
  void ReplaceWallData(const WallDataSetClass& set, const WallDataSetClass& newSet, WDSTypeSet kind,
                       const ReplaceWallDataRecord& flags);
  // The floor's wall height at node I's level and the settings' default
  // wall definition's names; the links follow at the next fix-up.
  void UpdateDefaultData(const VeskSystemDataClass* systemData);

  // ---- checks ----
  // At most one message, shown when asked: the nominal fastener's group or
  // fastener missing, else the first panel without a tie-down.
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* systemData, bool showError);
  // The wall's input check; the messages go to errorList when given, after
  // "Input Data NOT valid: " as the first line when addHeader is set and the
  // wall fails. Valid takes the result.
  bool Validate(QStringList* errorList, bool addHeader, const VeskSystemDataClass* systemData);
  bool valid() const { return wallData.Valid; }
  bool applyFastener() const { return wallData.ApplyFastener; }
  void setApplyFastener(bool value);
  std::int32_t fastenerSpacing() const { return wallData.FastenerSpacing; }
  void setFastenerSpacing(std::int32_t value);

  bool loadBearing() const { return wallData.LoadBearing; }
  void setLoadBearing(bool value);
  double wallWeight() const { return wallData.WallWeight; }  // kPa
  void setWallWeight(double value);
  double roofAndFloorLoad() const { return wallData.RoofAndFloorLoad; }  // kN/m
  void setRoofAndFloorLoad(double value);
  PlasterTypeSet plasterType() const { return wallData.PlasterType; }
  void setPlasterType(PlasterTypeSet value);
  bool isSupportWall() const { return wallData.IsSupportWall; }
  void setIsSupportWall(bool value);
  bool transparent() const { return wallData.Transparent; }
  void setTransparent(bool value);

  // ---- paste onto another wall ----
  // Elements copied keep their place in proportion: PositionX times the
  // ratio of the two walls' lengths. A source of no length has no ratio and
  // pastes nothing.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void PasteGeometryPropertiesTo(VeskBracingWallDataClass* target) const;
  void PasteStudRulesPropertiesTo(VeskBracingWallDataClass* target) const;
  void PasteWallPropertiesTo(VeskBracingWallDataClass* target, PasteWallDataSet kinds) const;
  // Undo and redo: the node numbers too, the target relinked to its nodes.
  void PastePropertiesToUndoRedo(VeskBracingWallDataClass* target);
  // The values the wall editor marked changed (DataChanged 1 to 12).
  void PasteSelectedWallPropertiesTo(VeskBracingWallDataClass* target) const;
  // The opening chosen in the paste dialog whose opening stud rules a paste
  // of opening stud rules (without the openings) copies; not saved.
  VeskBracingWallOpeningClass* copyWallOpening() const { return p_CopyWallOpening.get(); }
  void setCopyWallOpening(VeskBracingWallOpeningClass* opening) { p_CopyWallOpening = opening; }

  // ---- selection, with the wall's parts ----
  void ClearSelected() override;
  void SetSelectedState(bool state) override;
  void SetLabelSelectedState(bool state) override;

  // ---- layout along the wall ----
  // Places the tie-down fasteners: at panel ends and beside openings on the
  // floor with their own fastener, along the rest at the wall's spacing
  // with its nominal one. Fasteners placed again keep their identity.
  void RecalculateFasteners(const VeskSystemDataClass* systemData);
  // Equal gaps between the selected panels (openings for wdet_Opening), the
  // first staying put; inWindow spreads them over the wall's length.
  void SpaceBracingVoidsHorizontally(WallDataElementTypeSet kind, bool inWindow);

  // ---- tie-down fasteners and rules ----
  int numberOfWallFasteners() const { return p_Fasteners.count(); }
  VeskBracingWallFastenerClass* GetWallFastener(int i) const { return p_Fasteners.GetItem(i); }
  VeskBracingWallFastenerClass* CreateAndAddWallFastener();
  void SortWallFasteners();  // by Distance
  VeskBracingWallFastenerClass* FindWallFastener(std::int32_t distance, WallFastenerTypeSet kind,
                                                 const VeskBracingFastenerClass* fastener) const;
  // Its former place, 0 when it was not the wall's.
  int RemoveWallFastener(VeskBracingWallFastenerClass* wallFastener);
  // ---- framing of the faces ----
  // Framing members are wall spans of the model; positions along a face run
  // from its J-end corner, heights from the floor (mm).
  // A member's position: its node I's plan distance from the face's J-end
  // corner, rounded; negative when that node lies beyond the corner.
  std::int32_t GetDraftSpanDistance(const VeskDraftSpanClass& span, WallPlaneTypeSet face) const;
  // Among this wall's members on the face that carry the keep mark (their
  // selected flag) and are of a kind in the set: the nearest strictly after
  // (before) the position; the later (earlier) in the model on equal
  // distances.
  VeskDraftWallSpanClass* FindDraftWallSpanAfter(double d, WallPlaneTypeSet face, WallStudKinds kinds) const;
  VeskDraftWallSpanClass* FindDraftWallSpanBefore(double d, WallPlaneTypeSet face, WallStudKinds kinds) const;
  // One member between two points of the face (the drawing plane must be
  // set to it): a span already there, else an unmarked one of this kind
  // moved there, else a new one with the kind's stud defaults. It carries
  // the keep mark; none outside a model.
  VeskDraftWallSpanClass* AddSpan(WallPlaneTypeSet face, WallStudTypeSet kind, VeskBracingWallOpeningClass* opening,
                                  const TPointF& start, const TPointF& end);
  // One user member from the model's current framing node on the current
  // face: up or down to the wall's edge, or across to the node-I end
  // (left-right) or the J end (right-left), stopping at the top edge; none
  // shorter than 1 mm or without a current node.
  void CreateStudAtPoint(DirectionTypeSet direction);
  // The user studs of the wall keep their place on its faces while the wall
  // moves: their ends stored on each face plane, then put back (a node moves
  // itself only when nothing else uses it). In bracing/editing/.
  void SaveDraftWallUserSpanLocations();
  void RestoreDraftWallUserSpanLocations();
  // The wall spans of the wall on the face; on its current face.
  int NumberOfSpans(WallPlaneTypeSet wallPlaneType) const;
  int numberOfDraftWallSpans() const;
  // The wall spans of the wall; by description (ignoring case) or kind.
  void SelecteAllSpans(bool state);
  void SelecteAllSpans(const QString& description, bool state);
  void SelecteAllSpans(WallStudTypeSet studType, bool state);
  // The properties of this wall's members, kind by kind, onto the target
  // wall's members of the same kind.
  void PasteStudPropertiesTo(VeskBracingWallDataClass* to) const;
  // A framing span joining the two points (either way round): the wall's
  // own members first, then the whole plan.
  VeskDraftSpanClass* FindFramingAt(const TPoint3D& a, const TPoint3D& b) const;
  // mm cut off the face's leaf at its J end (start) and at its I end.
  std::int32_t FaceStartOffset(WallPlaneTypeSet face) const;
  std::int32_t FaceEndOffset(WallPlaneTypeSet face) const;
  void RecalculateStuds() { RecalculateWallStudsForPlane(wallData.WallPlaneType); }
  // Junction studs, common studs, plates and noggings of one face by its
  // rules; user and opening members stay, members the rules no longer make
  // go, the others keep their identity.
  void RecalculateWallStudsForPlane(WallPlaneTypeSet face);
  // All four faces with the members around the openings.
  void RecalculateAllStuds();
  // The walls meeting the face, one junction per wall with a row per face
  // of it; the user's Apply on a row stays.
  void RecalculateJunctions(WallPlaneTypeSet face);
  void RecalculateAllJunctions();
  void CopyStudRule(WallPlaneTypeSet from, WallPlaneTypeSet to);
  bool hasStudRulesApplied() const;
  bool hasOpeningStudRulesApplied() const;
  bool canRefreshStudSpans() const;
  // Some framing span of the model refers to the wall.
  bool hasStud() const;

  int numberOfStudRules() const { return p_StudRules.count(); }
  VeskBracingWallStudRulesClass* GetStudRules(int i) const { return p_StudRules.GetItem(i); }
  VeskBracingWallStudRulesClass* FindStudRules(WallPlaneTypeSet face) const;
  // The face's rules, and every opening's for it, stop applying.
  void ClearStudRule(WallPlaneTypeSet face);
  bool FastenerIsUsed(const VeskBracingFastenerClass* fastener) const;

  // ---- drawing (views/) ----
  // The elevation face of the current face (mm, x from the J end, y up):
  // the wall's extent between its trims at the ends, under its top edge.
  bool UpdateDrawingPoints() override;
  // That face extruded GetSolidDepth into the wall (metres).
  bool UpdateFacePoints() override;
  // The bracing settings' wall fill colour.
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  // mm: 0.4 of the wall's thickness.
  double GetSolidDepth() const { return wallThickness() * 0.4; }
  // The elevation rectangle: 0 to wallLength across, from the lowest to the
  // highest height of the shown leaf's edges (0 always inside). The inner
  // leaf shows for the back faces.
  TVeskRectF boundingRect() const override;
  TVeskRectF GetboundingRect() const { return boundingRect(); }
  // Fits an unzoomed paint box to the elevation with a text line below.
  void SetPaintBox(TVeskPaintBox& pb);
  // The wall detail of the wall editor and the framing plot: outline of the
  // shown leaf, node numbers, length and end heights, draft lines, panels
  // and openings, and inside a model its junction rows, wall spans and
  // nodes. CAD data only chooses the CAD font and measures.
  void DrawOnEditPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData);
  // The plain elevation, copied to CAD data when given.
  void DrawTo(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
              VeskObjectClass* selectedObject);
  using VeskSelectableObjectClass::DrawTo;
  // DrawTo, then the junction rows, wall spans and nodes, into CAD data too.
  void DrawOnEditPlane1(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData);
  // Both leaves by the settings, the openings, and for a wall shown alone
  // its wall spans, nodes and the current drawing plane.
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  // Shown alone (the wall editor's 3D view): built as above, with the
  // settings the draw settings come from.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void ResetOpenGL() override;
  // Metres: the plan extent of the two nodes and the heights of both leaves.
  TVeskVolumeF boundingVolume() const override;
  bool drawSingle() const { return wallData.DrawSingle; }
  void setDrawSingle(bool value) { wallData.DrawSingle = value; }

  // ---- life cycle and persistence ----
  // Also marks both end nodes.
  void setProcess(bool value) override;
  void CreateLists() override;
  void SetToRedraw() override;
  // The children's relinking and a set of stud rules for every face.
  void FixUp() override;
  void StoreSaveData() override;
  void RenumberComponents() override;
  int GetClickListIndex() const override { return 25; }
  int GetLabelType() const override { return 4; }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingWallDataSaveDataType wallData;

 private:
  void PasteVoidsTo(VeskBracingWallDataClass* target, bool panels, bool openings) const;
  // The user studs of this wall placed at the same face points on the target.
  void PasteUserStudsTo(VeskBracingWallDataClass* target);
  template <class Move>
  void ForSelectedUnlocked(WallDataElementTypeSet kind, Move move);
  template <class Candidate>
  VeskBracingWallOpeningClass* ClosestOpening(const VeskBracingWallOpeningClass* opening, bool above,
                                              Candidate candidate) const;
  VeskObjectLink<VeskNodeClass> p_INode, p_JNode;
  VeskObjectLink<VeskBracingWallDefinitionClass> p_WallDefinition;
  VeskObjectLink<VeskBracingFastenerGroupClass> p_FastenerGroup;
  VeskObjectLink<VeskBracingFastenerClass> p_Fastener;
  VeskObjectLink<VeskBracingWallOpeningClass> p_CopyWallOpening;
  VeskBracingWallBracingListClass p_Bracings;
  VeskBracingWallOpeningListClass p_Openings;
  VeskBracingWallFastenerListClass p_Fasteners;
  VeskOwningList<VeskBracingWallStudRulesClass> p_StudRules;
  // The steps of a face pass; the drawing plane is set to the face.
  void MakeCommonStuds(const VeskBracingWallStudRulesClass& rules, WallPlaneTypeSet face);
  void MakePlates(const VeskBracingWallStudRulesClass& rules, WallPlaneTypeSet face);
  void MakeWallNoggings(const VeskBracingWallStudRulesClass& rules, WallPlaneTypeSet face);
  std::unique_ptr<VeskBracingOutWallDataClass> p_OutWall;
  std::unique_ptr<VeskBracingInWallDataClass> p_InWall;
  std::unique_ptr<VeskBracingOutWallHeightClass> p_OutHeight;
  std::unique_ptr<VeskBracingInWallHeightClass> p_InHeight;
  std::unique_ptr<WallDataSetClass> p_MissingData;
  std::unique_ptr<VeskDrawingPlaneClass> p_DrawingPlane;
  WallRectangle p_BaseOut{}, p_BaseIn{}, p_WallOut{}, p_WallIn{}, p_DraftOut{}, p_DraftIn{};
  std::array<std::unique_ptr<VeskDraftLineClass>, 4> p_LeafLines;
  VeskDraftLineListClass p_DraftLines;
};

using VeskBracingWallDataListClass = VeskOwningList<VeskBracingWallDataClass>;
