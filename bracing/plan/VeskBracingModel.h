#pragma once
// The one document of wall bracing and the framing plan: it owns the plan's
// nodes, walls, draft lines and drawing planes (further items join with
// their kinds), its settings and the bracing library it loaded.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "VeskBracingFloorData.h"
#include "VeskBracingFloorDataOld.h"
#include "VeskBracingImportData.h"
#include "VeskBracingModelInterface.h"
#include "VeskBracingModelSystemData.h"
#include "VeskBracingVoidLabelCollection.h"
#include "CompFramingPlan.h"
#include "VeskBracingNode.h"
#include "VeskBracingWallData.h"
#include "VeskCommonModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftDimension.h"
#include "VeskDraftNotes.h"
#include "VeskPipe.h"
#include "VeskDraftLine.h"
#include "VeskDraftSpan.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"

class VeskBracingCommonDataCollectionClass;
struct ParallelLayoutType;
class TVeskPaintBox;
class VeskBracingSystemDataClass;
class VeskLineClass;
class VoidDataSetClass;

#pragma pack(push, 4)
struct VeskBracingModelSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t CurrentDrawingPlaneIndex = 0;
  std::int32_t CurrentFloorDataIndex = 0;
  std::int32_t DraftNodeCounter = 0;
  std::int32_t DraftSpanCounter = 0;
  std::int32_t SpanGroupCounter = 0;
  std::int32_t ConstructionSpanCounter = 0;
  std::int32_t BlockingCounter = 0;
  std::int32_t PipeCounter = 0;
  std::int32_t WallDataCounter = 0;
  std::int32_t DraftSpanDrawingCounter = 0;
  bool ShowLevelAbove = false;
  bool ShowLevelBelow = false;
  bool ValidToDraw = false;
  double RotationAngleIncrement = 10.0;  // degrees
  std::int32_t StreamTerminator = 0;
  bool CalculateSelf = true;
};
#pragma pack(pop)

class VeskBracingModelClass : public VeskCommonModelClass, public IVeskBracingModel, public IVeskCompFramingPlan {
  VESK_CLASS(VeskBracingModelClass)
 public:
  explicit VeskBracingModelClass(VeskObjectClass* parent);
  ~VeskBracingModelClass() override;

  // ---- library and settings ----
  VeskBracingCommonDataCollectionClass* bracingLibrary() const override;
  bool FastenerIsUsed(const VeskBracingFastenerClass* fastener) const override;
  VeskBracingModelSystemDataClass* bracingModelSystemData() const;
  QString GetCommonDataFileName() const override { return QStringLiteral("VeskBracingCommonData.3dta"); }
  QString dataExtensionXML() const override { return QStringLiteral(".3BRC"); }
  ReportTypeSet GetReportType() const override { return rt_Bracing; }
  void LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                             VeskSystemDataClass* settings, VeskProgressClass* progress) override;

  // ---- items, 1-based; none outside 1..count ----
  int numberOfNodes() const { return p_Nodes.count(); }
  VeskDraftNodeClass* GetNode(int i) const { return ItemAt(p_Nodes, i); }
  int numberOfSelectedNodes() const;
  int numberOfDraftLines() const { return p_DraftLines.count(); }
  VeskDraftLineClass* GetDraftLine(int i) const { return ItemAt(p_DraftLines, i); }
  int numberOfSelectedLines() const;
  int numberOfProcessLines() const;
  int numberOfDraftSpanLines() const { return p_SpanGroupLines.count(); }
  VeskDraftLineClass* GetDraftSpanLine(int i) const { return ItemAt(p_SpanGroupLines, i); }
  int numberOfDrawingPlanes() const { return p_DrawingPlanes.count(); }
  VeskDrawingPlaneClass* GetDrawingPlane(int i) const { return ItemAt(p_DrawingPlanes, i); }
  int numberOfWallData() const override { return p_Walls.count(); }
  VeskBracingWallDataClass* GetWallData(int i) const override { return ItemAt(p_Walls, i); }
  int numberOfSelectedWallData() const;
  int numberOfProcessWallData() const;
  int numberOfSelectedConstructionSpans() const;
  int numberOfProcessConstructionSpans() const;
  int numberOfSelectedBlockings() const;
  int numberOfSelectedPipes() const;
  int numberOfSelectedNotes() const;
  int numberOfSelectedDimensions() const;
  // Framing spans marked to process (the selected count is of the
  // selection's working list, below).
  int numberOfProcessSpans() const;
  bool hasDataSet() const { return numberOfWallData() > 0; }
  // Some floor has a wall with studs.
  bool hasFloorWithStud() const;
  // The wall outlines at the nodes again unless they are current.
  void RefreshData();
  VeskBracingWallDataClass* GetWallDataByName(const QString& name) const;
  // The working list of the selected nodes; never owns them.
  VeskNodeReferenceListClass& selectedNodes() { return p_SelectedNodes; }

  VeskDraftLineClass* CreateAndAddDraftLine();
  // Into the span lines, numbered by their place.
  VeskDraftLineClass* CreateAndAddDraftSpanLine();
  VeskDrawingPlaneClass* CreateAndAddDrawingPlane(DrawingPlaneTypeSet planeType);
  // Appended and numbered by their place; the plan's creation names them.
  template <class T>
  T* AddPlanItem(std::unique_ptr<T> item);

  // ---- creating plan items ----
  // Items drawn between two points share the nodes within NodeShareTolerance
  // of their ends and are broken where they cross items of their kind
  // (unless continuous). Each returns the last item created, none when the
  // line made nothing. With settings a wall shorter than their minimum item
  // length is refused; the settings also give defaults and colours.
  VeskBracingWallDataClass* CreateAndAddWallData(const CreateNewItemDataType& request,
                                                 const VeskSystemDataClass* settings);
  VeskDraftSpanClass* CreateAndAddDraftSpan(const CreateNewItemDataType& request,
                                            const VeskSystemDataClass* settings = nullptr);
  VeskConstructionSpanClass* CreateAndAddConstructionSpan(const CreateNewItemDataType& request);
  VeskDraftBlockingClass* CreateAndAddBlocking(const CreateNewItemDataType& request,
                                               const VeskSystemDataClass* settings = nullptr);
  VeskPipeClass* CreateAndAddPipe(const CreateNewItemDataType& request);
  // The wall span at these ends (existing or new); none when a framing span
  // that is not a wall span holds them.
  VeskDraftSpanClass* CreateAndAddDraftWallSpan(const CreateNewItemDataType& request);
  // Between the first two selected nodes, continuous.
  VeskConstructionSpanClass* CreateAndAddConstructionSpanForSelection();
  VeskDraftSpanClass* CreateAndAddDraftSpanForSelection();
  VeskDraftDimensionClass* CreateAndAddDimensionForSelection(VeskCoordinateSystemClass& plane);
  // One dimension between each pair of neighbours along a straight row of
  // selected nodes; the selection is cleared after.
  void CreateAndAddDimensionForMultipleSelection(VeskCoordinateSystemClass& plane);

  VeskDraftNodeClass* CreateAndAddNode(const TPoint3D& point);
  VeskDraftNodeClass* CreateAndAddDraftSpanNode(const TPoint3D& point);
  VeskDraftNodeClass* CreateAndAddConstructionSpanNode(const TPoint3D& point);
  VeskDraftNodeClass* CreateAndAddPipeNode(const TPoint3D& point);
  VeskBracingNodeClass* CreateAndAddWallNode(const TPoint3D& point);
  // A wall node takes the node's place: every item ending on it follows.
  VeskBracingNodeClass* ReplaceWithWallNode(VeskDraftNodeClass* node);
  void UpdateWallDataNodes(VeskBracingWallDataClass* wall, const TPoint3D& start, const TPoint3D& end);
  void UpdateDraftSpanNodes(VeskCommonSpanClass* span, const TPoint3D& start, const TPoint3D& end);
  void UpdateConstructionSpanNodes(VeskCommonSpanClass* line, const TPoint3D& start, const TPoint3D& end);
  void UpdatePipeNodes(VeskCommonSpanClass* pipe, const TPoint3D& start, const TPoint3D& end);
  void UpdateBlockingNodes(VeskCommonSpanClass* blocking, const TPoint3D& start, const TPoint3D& end) {
    UpdateDraftSpanNodes(blocking, start, end);
  }

  // ---- finding ----
  static constexpr double NodeShareTolerance = 0.01;  // mm, every coordinate
  static constexpr double SameItemTolerance = 1e-6;   // mm
  static constexpr double CrossingTolerance = 1.0;    // mm
  static constexpr double StraightTolerance = 3.0;    // mm: nodes this far or more off a run's line are not on it
  VeskBracingWallDataClass* FindWallData(const TPoint3D& start, const TPoint3D& end, double tolerance) const;
  VeskBracingWallDataClass* FindWallDataOnSamePosition(const TPoint3D& start, const TPoint3D& end) const {
    return FindWallData(start, end, SameItemTolerance);
  }
  VeskDraftSpanClass* FindDraftSpan(const TPoint3D& start, const TPoint3D& end, double tolerance) const;
  VeskConstructionSpanClass* FindConstructionSpan(const TPoint3D& start, const TPoint3D& end,
                                                  double tolerance) const;
  VeskDraftBlockingClass* FindBlocking(const TPoint3D& start, const TPoint3D& end, double tolerance) const;
  VeskPipeClass* FindPipe(const TPoint3D& start, const TPoint3D& end, double tolerance) const;
  // Nodes marked to ignore are passed over.
  VeskDraftNodeClass* FindNodeAtPoint(const TPoint3D& point, double tolerance) const;
  VeskDraftNodeClass* FindNodeOnSameLocation(const VeskNodeClass* node, double tolerance) const;
  // Letters compared without regard to case.
  VeskDraftNodeClass* FindNodeByName(const QString& name) const;
  // The job's look-up of plan nodes (beam/column supports on grid nodes).
  VeskNodeClass* FindPlanNodeByName(const QString& name) const override { return FindNodeByName(name); }
  VeskBracingWallDataClass* FindWallDataAtPoint(VeskCoordinateSystemClass& plane, const TPoint3D& point) const;
  VeskDraftSpanClass* FindDraftSpanAtPoint(const TPoint3D& point, double tolerance) const;
  VeskConstructionSpanClass* FindConstructionSpanAtPoint(const TPoint3D& point, double tolerance) const;
  // The nearest within the tolerance; the first on equal distances.
  VeskDraftLineClass* FindDraftLineAtPoint(const TPoint3D& point, double tolerance) const;
  VeskDrawingPlaneClass* FindDrawingPlaneOnHeight(DrawingPlaneTypeSet planeType, double height) const;
  int CountDrawingPlaneOnHeight(DrawingPlaneTypeSet planeType, double height) const;
  // Draft lines, then framing spans, then construction lines marked to
  // process decide the kind; walls otherwise.
  DraftElementTypeSet GetProcessElementType() const;
  // Degrees (0 to 360) of the elevation from node1 to node2; 0 without both.
  static double CalculatePitch(const VeskNodeClass* node1, const VeskNodeClass* node2);
  bool CanConvertConstructionSpanToWall(const VeskSystemDataClass* settings) const;
  bool CanConvertDraftSpansToWall(const VeskSystemDataClass* settings) const;
  bool canTranslate3D() const override;
  // The first two selected items of the kind cross within 1 mm: the point.
  bool CanAddNewPointAtIntersection(DraftElementTypeSet kind, TPoint3D& point) const;
  // Some item of the kind is selected and each selected one lies on a floor
  // plane (2 mm).
  bool canConvertConstSpanToWall() const;
  bool canConvertDraftSpanToWall() const;
  // An end of one of the first two selected spans lies on the other (1 mm).
  bool canEditSpansEndCuts() const;
  // No selected node is held by a wall span.
  bool canMoveNode() const;
  bool selectedIsGroupSpan() const;
  bool selectedIsWallSpan() const;
  // With a current span in a group, every selected span is in one.
  bool selectedAreGroupSpans() const;
  VeskDraftSpanClass* currentDraftSpan() const { return p_CurrentSpan.get(); }
  void setCurrentDraftSpan(VeskDraftSpanClass* span) { p_CurrentSpan = span; }
  // The current span draws over the others.
  void SendToBackDraftSpan();
  VeskDraftSpanClass* FindDraftWallSpan(const VeskBracingWallDataClass* wall, const VeskObjectClass* opening,
                                        WallPlaneTypeSet planeType, WallStudTypeSet studType,
                                        bool selectedState) const;
  // Appended; the group also takes the next "SpanGroup_" name as its unique
  // name and its name.
  VeskBracingFlooringClass* CreateAndAddFlooring();
  VeskBracingSpanGroupClass* CreateAndAddSpanGroup();
  // The name, a blank and the lowest free number; another item of the list
  // (except skipped) bears the name, ignoring case.
  QString GetNextFlooringName(const QString& name) const;
  QString GetNextSpanGroupName(const QString& name) const;
  bool FlooringNameAlreadyExists(const QString& name, const VeskBracingFlooringClass* except) const;
  bool SpanGroupNameAlreadyExists(const QString& name, const VeskBracingSpanGroupClass* except) const;
  bool DimensionNameAlreadyExists(const QString& name, const VeskDraftDimensionClass* except) const;
  // 0 by number ascending, 1 by drawing number descending; neither marks
  // modified nor renumbers. Other indexes do nothing.
  bool SortDraftSpanList(int index);
  // 0 by name ascending, 1 descending; other indexes do nothing.
  void SortFlooring(int index);
  // The span group list's order: by the names the user gave, as floorings
  // (SortSpanGroup orders by the unique names the member selector shows).
  void SortSpanGroupsByName(int index);
  // The point the editing operations order nodes from (run time only).
  const TPoint3D& sortReferencePoint() const { return p_SortReferencePoint; }
  void setSortReferencePoint(const TPoint3D& point) { p_SortReferencePoint = point; }
  // 1 when node1 lies farther from its model's sort reference point than
  // node2, -1 when nearer, 0 on equal distances or without such a model.
  static int CompareNodeDistance(const VeskNodeClass* node1, const VeskNodeClass* node2);
  // The group whose outline the spans being laid are clipped to; none
  // outside the span group's dialog.
  VeskBracingSpanGroupClass* currentSpanGroup() const { return p_CurrentSpanGroup.get(); }
  void setCurrentSpanGroup(VeskBracingSpanGroupClass* group) { p_CurrentSpanGroup = group; }
  // The flooring the flooring dialog works on (run time only).
  VeskBracingFlooringClass* currentFlooring() const { return p_CurrentFlooring.get(); }
  void setCurrentFlooring(VeskBracingFlooringClass* flooring) { p_CurrentFlooring = flooring; }
  // The nearest crossing of the piece from `from` to the drawn end with an
  // unselected outline line of the current span group (1 mm); the line is
  // selected and the count goes up. In the any-crossing mode a crossing at
  // the piece's own ends counts too.
  bool FindNearestSpanGroupLineCrossing(const TPoint3D& from, const CreateNewItemDataType& request,
                                        bool anyCrossing, TPoint3D& crossing, int& crossings);
  // A floor plane for every floor that has none at its level.
  void UpdateDrawingPlaneList();

  // ---- wall outlines ----
  // Leaf lines of walls meeting at the nodes cut against each other for the
  // plan (draft rectangles) and by each intersection's locks (wall
  // rectangles). Nothing changes while a wall lacks its definition.
  void UpdateWallOutlines();
  void UpdateDraftRectangles();

  // ---- nodes at one place ----
  // node1's items move to node2 (a wall node takes node2's place first when
  // a wall moves) and node1 goes.
  void UpdateDuplicatedNodes(VeskDraftNodeClass* node1, VeskDraftNodeClass* node2);
  // One end of an item goes by the offset (moves of 1 mm or less do
  // nothing). Moving takes the node with every item on it (merged into a
  // node already there); otherwise the item alone ends on the node at the
  // new place, found or made, and the old node stays.
  void TranslateSingleDraftNode(VeskObjectClass* item, VeskDraftNodeClass* node, bool move, const TPoint3D& offset);
  // Merges every group of nodes within 1e-6 mm into one; numbers 1 to n.
  void ClearDuplicatedNodes();

  // ---- print selection (bracing/editing/) ----
  // Every floor's (plane's) current flag and its report selections of the
  // report type take the state.
  void SetFloorDataCurrentPrintToLayout(ReportTypeSet reportType, bool state);
  void SetFloorDataCurrentPrintToDetails(ReportTypeSet reportType, bool state);
  void SetDrawingPlaneCurrentPrintToLayout(ReportTypeSet reportType, bool state);
  int NumberOfFloorDataCurrentPrintToLayout() const;
  int NumberOfFloorDataCurrentPrintToDetails() const;
  int NumberOfDrawingPlanesCurrentPrintToLayout() const;
  // The first floor (plane) to print: by its current flag while the job
  // summary prints, else by its stored one.
  VeskBracingFloorDataClass* FindFirstFloorPrintToLayout(const VeskSystemDataClass* systemData) const;
  VeskDrawingPlaneClass* FindFirstPlanePrintToLayout(const VeskSystemDataClass* systemData) const;
  // Floors' current flags from their stored ones; planes keep theirs.
  void UpdateCurrentPrintingProperties() override;

  // ---- items on a plane (0 without a plane) ----
  int NumberOfNodesOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  int NumberOfWallDataOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  int NumberOfDraftSpansOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  int NumberOfConstructionSpansOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  int NumberOfBlockingsOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  int NumberOfPipesOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  // A node within 2 mm of the plane, else any draft line at all.
  bool HasItemOnPlane(const VeskPlaneClass* plane) const;

  // ---- a plane through an item ----
  // A named plane of the type; for a wall, framing span or construction
  // line it stands vertical through the item (origin at node I when iNode,
  // else node J) and becomes current.
  bool AddPlaneForObject(VeskObjectClass* item, DrawingPlaneTypeSet planeType, bool iNode);
  // An unnamed item plane through the item whose normal is nPoint x the
  // item's direction; it does not become current.
  VeskDrawingPlaneClass* AddPlaneForObject1(VeskObjectClass* item, const TPoint3D& nPoint, bool iNode, bool invert);

  // ---- the ends of walls and spans ----
  // End 1 by offsetI, end 2 by offsetJ (none for an offset of 1e-6 or
  // less); moving takes the node with everything on it, otherwise the item
  // alone goes to the node at the new place.
  void MoveItemEnds(VeskObjectClass* item, const TPoint3D& offsetI, const TPoint3D& offsetJ, bool moveI, bool moveJ);
  // The end nearer the item's click point goes to the other object by the
  // kind; eot_Intersect only adds a node at the crossing.
  void ExtendItemEndToObject(VeskObjectClass* item, VeskObjectClass* other, ExtendObjectTypeSet kind);
  // The probe meets the candidate nearer its start than best (and within
  // tolerance + extra of referencePoint): best, the request's start and the
  // points are set.
  static bool TestNearestIntersection(const VeskLineClass& probe, const VeskLineClass& candidate, double tolerance,
                                      bool allowEnds, double& distance, double& best, TPoint3D& point,
                                      TPoint3D& point2, CreateNewItemDataType& newItemData,
                                      const TPoint3D& referencePoint, double extra);

  // ---- moving, mirroring, extending and pasting (bracing/editing/) ----
  // Every wall's user studs stored on, and put back onto, its faces.
  void SaveDraftWallUserSpanLocations();
  void RestoreDraftWallUserSpanLocations();
  void TranslateDraftNode(VeskDraftNodeClass* node, const VeskSystemDataClass* settings, bool move,
                          const TPoint3D& offset);
  void TranslateNode(VeskObjectClass* item, VeskObjectClass* target, TranslateNodeTypeSet kind);
  // The process nodes onto the line through the two farthest apart.
  void TranslateNodesToStraightLine();
  // The process items of the sample's kind (their nodes for a node sample)
  // by the offset; a node shared by several moves once.
  void TranslateMultipleDraftItems(VeskObjectClass* sample, const VeskSystemDataClass* settings, bool moveJ,
                                   bool moveI, const TPoint3D& offset);
  // The wall, framing span or construction line whose ends give the line
  // that mirroring reflects in.
  VeskObjectClass* mirrorItem() const { return p_MirrorItem.get(); }
  void setMirrorItem(VeskObjectClass* item) { p_MirrorItem = item; }
  void ClearMirrorItem() { p_MirrorItem = nullptr; }
  // Copies take new names from the counters: names link members and
  // junctions, so no two items share one.
  void MirrorSelectedItems(DraftElementTypeSet kind, bool createNew, const VeskSystemDataClass* settings);
  void ExtendDraftItems(VeskObjectClass* sample, const VeskSystemDataClass* settings, bool moveJ, bool moveI,
                        const TPoint3D& offsetJ, const TPoint3D& offsetI);
  void ExtendDraftItems(VeskObjectClass* sample, VeskObjectClass* target, ExtendObjectTypeSet extendKind,
                        const VeskSystemDataClass* settings);
  // count copies at firstOffset + k step; none where an item of the kind
  // already has those ends.
  void PasteDraftItem(VeskObjectClass* item, const TPoint3D& firstOffset, const VeskSystemDataClass* settings,
                      int count, const TPoint3D& step);
  void PasteDraftItemPerpendicular(VeskObjectClass* sample, const TPoint3D& firstOffset,
                                   const VeskSystemDataClass* settings, VeskCoordinateSystemClass& plane, int count,
                                   const TPoint3D& step);
  // The walls of copyFloorData onto the current floor; walls already there
  // take the properties again. No source link outlives the copy.
  void PasteFloorWallPropertiesTo(const VeskSystemDataClass* settings);
  void PasteWallPropertiesTo(PasteWallDataSet pasteSet);
  void PasteSpanPropertiesTo(PasteSpanDataSet pasteSet);
  void PasteNodePropertiesTo();
  void ReplaceWallData(const WallDataSetClass& oldSet, const WallDataSetClass& newSet, WDSTypeSet kind,
                       const ReplaceWallDataRecord& record);
  void ReplaceVoidData(const VoidDataSetClass& oldSet, const VoidDataSetClass& newSet, bool isBracing,
                       VDSTypeSet kind, const ReplaceVoidDataRecord& record);
  // The sources of the property pastes.
  VeskBracingWallDataClass* copyWallData() const { return p_CopyWall.get(); }
  void setCopyWallData(VeskBracingWallDataClass* wall) { p_CopyWall = wall; }
  VeskDraftSpanClass* copyDraftSpan() const { return p_CopySpan.get(); }
  void setCopyDraftSpan(VeskDraftSpanClass* span) { p_CopySpan = span; }
  VeskDraftNodeClass* copyDraftNode() const { return p_CopyNode.get(); }
  void setCopyDraftNode(VeskDraftNodeClass* node) { p_CopyNode = node; }
  VeskBracingFloorDataClass* copyFloorData() const { return p_CopyFloor.get(); }
  void setCopyFloorData(VeskBracingFloorDataClass* floor) { p_CopyFloor = floor; }
  // The items the dialogs and pastes work on (run time only; none when the
  // item goes).
  VeskBracingFloorDataClass* copyItemFloorData() const { return p_CopyItemFloor.get(); }
  void setCopyItemFloorData(VeskBracingFloorDataClass* floor) { p_CopyItemFloor = floor; }
  VeskConstructionSpanClass* currentConstructionSpan() const { return p_CurrentConstructionSpan.get(); }
  void setCurrentConstructionSpan(VeskConstructionSpanClass* line) { p_CurrentConstructionSpan = line; }
  VeskConstructionSpanClass* copyConstructionSpan() const { return p_CopyConstructionSpan.get(); }
  void setCopyConstructionSpan(VeskConstructionSpanClass* line) { p_CopyConstructionSpan = line; }
  // Copy and paste: what the copy slots held, by name (by number when
  // unnamed), taken before a snapshot replaces every item; after it each
  // slot links the item of that name again, or holds none when it is gone.
  struct CopySlotKey {
    QString name;
    int number = 0;
    bool held = false;
  };
  struct CopySlotKeys {
    CopySlotKey wall, span, line, node, floor, itemFloor;
  };
  CopySlotKeys TakeCopySlotKeys() const;
  void RelinkCopySlots(const CopySlotKeys& keys);
  VeskDraftBlockingClass* currentBlocking() const { return p_CurrentBlocking.get(); }
  void setCurrentBlocking(VeskDraftBlockingClass* blocking) { p_CurrentBlocking = blocking; }
  VeskDraftBlockingClass* copyBlocking() const { return p_CopyBlocking.get(); }
  void setCopyBlocking(VeskDraftBlockingClass* blocking) { p_CopyBlocking = blocking; }
  VeskPipeClass* currentPipe() const { return p_CurrentPipe.get(); }
  void setCurrentPipe(VeskPipeClass* pipe) { p_CurrentPipe = pipe; }
  VeskPipeClass* copyPipe() const { return p_CopyPipe.get(); }
  void setCopyPipe(VeskPipeClass* pipe) { p_CopyPipe = pipe; }
  VeskDraftNotesClass* currentDraftNotes() const { return p_CurrentNotes.get(); }
  void setCurrentDraftNotes(VeskDraftNotesClass* note) { p_CurrentNotes = note; }
  VeskDraftDimensionClass* currentDraftDimension() const { return p_CurrentDimension.get(); }
  void setCurrentDraftDimension(VeskDraftDimensionClass* dimension) { p_CurrentDimension = dimension; }

  // ---- merging and splitting (bracing/editing/) ----
  // True when the selection lies in a straight line (3 mm); with doTest
  // only the check and its message. A merge whose result already exists is
  // refused with a message and changes nothing.
  bool MergeConstructionSpans(bool doTest);
  bool MergeDraftSpans(bool doTest);
  bool MergeWallData(const VeskSystemDataClass* settings, bool doTest);
  // index is the item's 1-based place in its list. Selected nodes that are
  // the item's ends or off it are passed over; the selection is cleared.
  bool SplitConstructionSpan(const SelectPointDataType& request, int index);
  bool SplitDraftSpan(const SelectPointDataType& request, int index);
  // False when a piece would be shorter than the minimum item length or the
  // break runs through a panel or opening (named in a message); nothing
  // changes then. Each element goes to the piece that holds it.
  bool SplitWallData(const SelectPointDataType& request, int index, const VeskSystemDataClass* settings);

  // ---- selection and process flags ----
  void SetSelectedState(bool state) override;
  void ClearSelected() override;
  void SetSelectedProcess(DraftElementTypeSet kind = det_None);
  void ReSetSelectedProcess(DraftElementTypeSet kind = det_None);
  void SetProcessSelected();
  void SetSelectedOfKinds(bool state, DraftElementTypeSet kind1, DraftElementTypeSet kind2);
  // The selected framing spans and their end nodes, the nodes in order from
  // one end of the selection to the other.
  void UpdateSelectedItems() override;
  void ClearSelectedItems();
  int numberOfSelectedSpans() const { return int(p_SelectedSpans.size()); }
  VeskDraftSpanClass* GetSelectedSpan(int i) const {
    return i >= 1 && i <= numberOfSelectedSpans() ? p_SelectedSpans[std::size_t(i - 1)] : nullptr;
  }
  VeskBracingWallDataClass* selectedWallData() const;
  VeskDraftSpanClass* selectedDraftSpan() const;
  VeskDraftSpanClass* FindFirstSelectedDraftSpan() const { return selectedDraftSpan(); }
  VeskConstructionSpanClass* selectedConstructionSpan() const;
  VeskDraftBlockingClass* selectedBlocking() const;
  VeskPipeClass* selectedPipe() const;
  VeskDraftNodeClass* selectedDraftNode() const;
  bool SelectedNodeUsedBy() const;

  // ---- removing and converting ----
  // An item between two nodes leaves with the nodes only it used; a wall
  // also takes its wall spans.
  void RemoveConstructionSpan(VeskConstructionSpanClass* line);
  void RemoveDraftSpan(VeskDraftSpanClass* span);
  void RemoveBlocking(VeskDraftBlockingClass* blocking);
  void RemovePipe(VeskPipeClass* pipe);
  void RemoveWallData(VeskBracingWallDataClass* wall);
  // The nodes stay.
  void RemoveDimension(VeskDraftDimensionClass* dimension);
  // Callers re-point or remove the node's users first.
  void RemoveNode(VeskNodeClass* node);
  void RemoveDrawingPlane(VeskDrawingPlaneClass* plane);
  // With its floor planes; its walls stay.
  void RemoveFloorData(VeskBracingFloorDataClass* floor);
  void RemoveFlooring(VeskBracingFlooringClass* flooring);
  void RemoveSpanGroup(VeskBracingSpanGroupClass* group);
  void RemoveDraftWallSpans(const VeskBracingWallDataClass* wall, const VeskObjectClass* opening,
                            WallPlaneTypeSet planeType, WallStudTypeSet studType, bool selectedState);
  // 1-based.
  void DeleteConstructionSpan(int index);
  void DeleteDraftSpan(int index);
  void DeletePipe(int index);
  void DeleteWallData(int index);
  void DeleteDimension(int index);
  // Framing spans, construction lines and walls shorter (rounded to whole
  // millimetres) than the settings' minimum item length.
  void ClearZeroLengthItems(const VeskSystemDataClass* settings);
  // Each gives the item of the new kind (an existing one at the same ends),
  // or none. A wall the creation would refuse leaves the old item in place.
  VeskDraftSpanClass* ConvertConstructionSpanToDraftSpan(VeskConstructionSpanClass* line);
  VeskBracingWallDataClass* ConvertConstructionSpanToWall(VeskConstructionSpanClass* line,
                                                          const VeskSystemDataClass* settings);
  VeskConstructionSpanClass* ConvertDraftSpanToConstructionSpan(VeskDraftSpanClass* span);
  VeskBracingWallDataClass* ConvertDraftSpanToWall(VeskDraftSpanClass* span, const VeskSystemDataClass* settings);
  VeskConstructionSpanClass* ConvertWallToConstructionSpan(VeskBracingWallDataClass* wall);
  VeskDraftSpanClass* ConvertWallToDraftSpan(VeskBracingWallDataClass* wall);
  VeskConstructionSpanClass* ConvertDraftLineToConstructionSpan(const VeskDraftLineClass* line);
  VeskDraftSpanClass* ConvertDraftLineToDraftSpan(const VeskDraftLineClass* line);

  // ---- framing items, 1-based ----
  int numberOfDraftSpans() const override { return p_DraftSpans.count(); }
  VeskDraftSpanClass* GetDraftSpan(int i) const { return ItemAt(p_DraftSpans, i); }
  int numberOfBlockings() const { return p_Blockings.count(); }
  VeskDraftBlockingClass* GetBlocking(int i) const { return ItemAt(p_Blockings, i); }
  int numberOfConstructionSpans() const { return p_ConstructionSpans.count(); }
  VeskConstructionSpanClass* GetConstructionSpan(int i) const { return ItemAt(p_ConstructionSpans, i); }
  int numberOfPipes() const { return p_Pipes.count(); }
  VeskPipeClass* GetPipe(int i) const { return ItemAt(p_Pipes, i); }
  int numberOfDimensions() const { return p_Dimensions.count(); }
  VeskDraftDimensionClass* GetDimension(int i) const { return ItemAt(p_Dimensions, i); }
  int numberOfDraftNotes() const { return p_DraftNotes.count(); }
  VeskDraftNotesClass* GetDraftNotes(int i) const { return ItemAt(p_DraftNotes, i); }
  // A note whose box runs from corner1 (top left) across to corner2, in the
  // plane's whole millimetres.
  VeskDraftNotesClass* CreateAndAddDraftNotes(const TPoint3D& origin, const TPoint& corner1, const TPoint& corner2);
  void RemoveDraftNotes(VeskDraftNotesClass* note);
  int numberOfFloorings() const { return p_Floorings.count(); }
  VeskBracingFlooringClass* GetFlooring(int i) const { return ItemAt(p_Floorings, i); }
  int numberOfSpanGroups() const override { return p_SpanGroups.count(); }
  VeskBracingSpanGroupClass* GetSpanGroup(int i) const { return ItemAt(p_SpanGroups, i); }
  // The first group whose unique name equals the name, ignoring case.
  VeskBracingSpanGroupClass* FindSpanGroupByUniqueName(const QString& name) const;

  // ---- framing spans as beam/column members (framing/) ----
  // The member is linked by names only: its span list names the framing
  // spans, its supports the nodes. Each builder reads the selected lists.
  // The first framing span so named, ignoring case.
  VeskDraftSpanClass* GetDraftSpanByName(const QString& name) const;
  void UpdateCompMember(VeskCompMemberClass& member, bool initialise) override;
  void UpdateSingleSpanCompMember(VeskCompMemberClass& member) override;
  void UpdateContinuousCompMember(VeskCompMemberClass& member) override;
  // Every framing-plan member rebuilt from its framing spans (geometry only).
  void RefreshCompMembers() override;
  void ReverseSpanOrder(VeskCompMemberClass& member) override;
  void UpdateSelectedItemsForMember(const VeskCompMemberClass& member);
  void UpdateMemberDataToReverse(VeskCompMemberClass& member);
  void UpdateDraftSpansProperties() override;
  void UpdateDraftSpanSupports();
  bool ValidateSelectonForComp(bool showMessages) override;
  bool SelectedDraftSpansOvelap(QString& message) override;
  bool SelectedDraftSpansUsedByComp() const;
  // Everything deselected, then the framing spans the text names.
  void SelectCurrentMemberSpans(const QString& spanList);
  // The framing spans (on the plane within 2 mm, when given; not designed,
  // without a plane) described like a selected object of the list.
  void SelectDraftSpansFromList(const VeskObjectListClass& list, VeskCoordinateSystemClass* plane);
  void SelectDraftSpansFromSelectedSpanGroup();
  // A plain named object appended for each description not yet listed.
  void UpdateUniqueDraftSpanList(VeskObjectListClass& list, VeskCoordinateSystemClass* plane) const;

  // ---- spans laid over span groups (framing/) ----
  // The group's parallel spans over its outline, reusing its old spans
  // (their names kept) and removing those left over; in preview only the
  // span preview lines, nothing else changes.
  void CreateDrawMultipleDraftSpansForGroup(VeskDrawingPlaneClass* plane, bool preview,
                                            const VeskSystemDataClass* settings, VeskBracingSpanGroupClass* group);
  // One span (or preview line) per piece of the drawn line inside the
  // current group's outline; the last span laid, none when none.
  VeskDraftSpanClass* CreateAndAddDraftSpanForGroup(const CreateNewItemDataType& request,
                                                    VeskBracingSpanGroupClass* group, bool preview,
                                                    const VeskSystemDataClass* settings);
  // Walls (kind det_Wall), framing spans (det_DraftSpan) or construction
  // lines (any other kind) laid in parallel over the extent of the items
  // marked to process, each with the request's other fields; a preview
  // only draws the lines on the paint box.
  void CreateDrawMultipleItems(TVeskPaintBox* pb, VeskCoordinateSystemClass* plane, bool preview,
                               const CreateNewItemDataType& request, const ParallelLayoutType& layout,
                               DraftElementTypeSet kind, const VeskSystemDataClass* settings);
  // The plan editor's command: the same, neither previewed nor drawn.
  void CreateMultipleDraftItems(VeskCoordinateSystemClass* plane, const VeskSystemDataClass* settings,
                                const CreateNewItemDataType& request, const ParallelLayoutType& layout,
                                DraftElementTypeSet kind);

  // ---- the beam/column module's view of the plan ----
  QString DraftSpanName(int i) const override;
  int DraftSpanNumber(int i) const override;
  QString DraftSpanDescription(int i) const override;
  bool DraftSpanSelected(int i) const override;
  void SetDraftSpanSelected(int i, bool state) override;
  bool DraftSpanDesigned(int i) const override;
  QString DraftSpanNodeName(int i, int end) const override;
  TPoint3D DraftSpanNodePoint(int i, int end) const override;
  double DraftSpanLength(int i) const override;
  int DraftSpanOfPick(int selectionName) const override;
  QString SpanGroupName(int i) const override;
  bool SpanGroupSelected(int i) const override;
  void SetSpanGroupSelected(int i, bool state) override;
  bool SpanGroupHasDraftSpan(int group, int span) const override;
  void SortSpanGroup(int order) override;
  // The model behind a selectable object, as the 3D viewers build those.
  VeskObjectClass* drawingObject() override;
  void DiscardDrawing() override { ResetOpenGL(); }

  // ---- floors ----
  int numberOfFloorData() const { return p_Floors.count(); }
  VeskBracingFloorDataClass* GetFloorData(int i) const { return ItemAt(p_Floors, i); }
  // Appended and numbered; the dialogs name it.
  VeskBracingFloorDataClass* CreateAndAddFloorData();
  // The stored floor, which may be none.
  VeskBracingFloorDataClass* currentFloorData() const { return p_CurrentFloor.get(); }
  void setCurrentFloorData(VeskBracingFloorDataClass* floor) { p_CurrentFloor = floor; }
  QString GetNextFloorDataName(const QString& base) const;
  bool FloorDataNameAlreadyExists(const QString& name, const VeskBracingFloorDataClass* except) const;
  // Over the floors' CAD file names (a floor's name while it has none).
  bool FloorDataCADFileNameAlreadyExists(const QString& fileName, const VeskBracingFloorDataClass* except) const;
  // Another floor lies within 1e-6 mm of the level.
  bool FloorLevelAlreadyExists(const VeskBracingFloorDataClass* floor, double level) const;
  // The first floor within 1e-6 mm of the height.
  VeskBracingFloorDataClass* FindFloorDataOnHeight(double height) const;
  // Floor planes only: the floor on it, the nearest strictly above, the
  // nearest strictly below (the first on equal levels).
  VeskBracingFloorDataClass* FindFloorDataOnPlane(const VeskDrawingPlaneClass* plane) const;
  VeskBracingFloorDataClass* FindFloorDataAbovePlane(const VeskDrawingPlaneClass* plane) const;
  VeskBracingFloorDataClass* FindFloorDataBelowPlane(const VeskDrawingPlaneClass* plane) const;
  bool HasWallDataOnFloor(const VeskBracingFloorDataClass* floor) const;
  // Some floor's results are not current.
  bool GethasMemberToCalculate() const;

  // ---- labels ----
  VeskBracingLabelCollectionClass* bracingLabels() const { return p_BracingLabels.get(); }
  VeskOpeningLabelCollectionClass* openingLabels() const { return p_OpeningLabels.get(); }
  VeskBracingVoidLabelSelectionDataCollectionClass* labelSelection() const { return p_LabelSelection.get(); }
  // Every panel and opening of every wall gets a label standing for it
  // (panels from the label selection's ranges first), labels no void uses
  // go, the lists sort by text and each void links to its label.
  void RestoreVoidLabelLists();

  // ---- missing library data ----
  // Some wall names a definition, panel or opening type, or fastener the
  // bracing library lacks (as its last fix-up found).
  bool hasMissingWallDefinition() const;
  bool hasMissingWallBracingData() const;
  bool hasMissingWallOpeningData() const;
  bool hasMissingWallBracingFastenerData() const;
  bool hasMissingWallOpeningFastenerData() const;
  bool hasMissingWallFastenerData() const;
  // Any of the six, in that order.
  bool GethasMissingData() const;
  bool hasMissingData() const override { return GethasMissingData(); }
  // One line per missing name, naming the wall (and panel or opening).
  QStringList MissingDataDescriptions() const;
  // The missing-data forms' mapping, passed to every wall, panel or opening.
  void UpdateMissingWallData(const WallDataSetClass& currentSet, const WallDataSetClass& missingSet, WDSTypeSet kind,
                             const WallDataSetClass& newSet);
  void UpdateMissingVoidData(const VoidDataSetClass& currentSet, const VoidDataSetClass& missingSet, bool isBracing,
                             VDSTypeSet kind, const VoidDataSetClass& newSet);

  // ---- calculation ----
  // No wall lacks the wall definition it names; stored in ValidToDraw.
  bool CheckValidToDraw();
  // The racking check of every floor in turn; false when the input was not
  // valid to draw, a floor's input failed or raised, or the user cancelled.
  bool CalculateAllMembers(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                           VeskProgressWindow* progressForm) override;

  // The stored plane, else the first, else none.
  VeskDrawingPlaneClass* currentDrawingPlane() const;
  // A different plane rebuilds the draft lines of the walls for it.
  void setCurrentDrawingPlane(VeskDrawingPlaneClass* plane);
  // The model's draft lines anew from the walls on the current plane, red,
  // each referring to its wall; the current wall's own lines are rebuilt
  // for its elevation plane after. Settings choose how walls show.
  void UpdateDraftLines(const VeskBracingSystemDataClass* settings = nullptr);
  VeskBracingWallDataClass* currentWallData() const { return p_CurrentWall.get(); }
  VeskDraftNodeClass* currentDraftNode() const { return p_CurrentNode.get(); }
  void setCurrentDraftNode(VeskDraftNodeClass* node) { p_CurrentNode = node; }
  // The prefix and the lowest free number, as for planes.
  QString GetNextDimensionName(const QString& prefix) const;
  void setCurrentWallData(VeskBracingWallDataClass* wall) { p_CurrentWall = wall; }
  // The framing span or construction line a pick dialog works on; before
  // the current wall when set.
  VeskObjectClass* currentDrawingItem() const { return p_CurrentDrawingItem.get(); }
  void setCurrentDrawingItem(VeskObjectClass* item) { p_CurrentDrawingItem = item; }

  // ---- the plan drawing (bracing/drawing/) ----
  // The layers on one plane: the floor below in its colour, walls (the
  // selected last), construction lines, blockings, pipes, framing spans
  // (bottom, centre, top), nodes, notes, dimensions, then the floor above.
  // A neighbouring floor never goes to the CAD data nor is clickable.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData,
                   VeskDrawingPlaneClass* plane);
  // The items being processed and the start mark of a new item.
  void DrawOnPlaneProcess(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, const TPoint& originPoint,
                          VeskDrawingPlaneClass* plane);
  // The current span or construction line, else the current wall, for
  // picking, with the nodes lying on it.
  void DrawOnPlanePT(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskDrawingPlaneClass* plane);
  void DrawOnPlaneWallOnly(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskDrawingPlaneClass* plane);
  // The span group dialog: the walls' draft lines, the current span group,
  // its preview lines, construction lines and its origin mark; the
  // flooring dialogs: the walls' draft lines and the one flooring.
  void DrawOnPlaneSpanGroup(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskDrawingPlaneClass* plane);
  void DrawOnPlaneFlooring(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskDrawingPlaneClass* plane);
  void DrawOnPlanePolygon(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskBracingFlooringClass* flooring,
                          VeskDrawingPlaneClass* plane);
  // The label-selected state of every node, wall, framing span,
  // construction line, pipe and blocking.
  void SetLabelSelectedState(bool state);
  bool showLevelAbove() const { return bracingModelData.ShowLevelAbove; }
  bool showLevelBelow() const { return bracingModelData.ShowLevelBelow; }
  // A change resizes the coordinate system's axes.
  void setShowLevelAbove(bool value);
  void setShowLevelBelow(bool value);
  double rotationAngleIncrement() const { return bracingModelData.RotationAngleIncrement; }
  // A change of more than 1e-6 degrees is stored and marks the model modified.
  void setRotationAngleIncrement(double value);
  // The selected framing spans on the plane alone.
  void DrawOnPlaneSpans(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskDrawingPlaneClass* plane);
  void DrawCoordinateSystemOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData,
                                   VeskDrawingPlaneClass* plane);
  // At least -10, 1000, 1000, -10 (Left, Top, Right, Bottom), widened by the
  // nodes (wall nodes only with wallsOnly) and draft line ends on the plane.
  TVeskRectF FindBoundingRectOnPlane(VeskDrawingPlaneClass* plane, bool wallsOnly);
  // The processed draft lines, else spans, else construction lines, else
  // walls, from the empty rectangle.
  TVeskRectF FindBoundingRectOnPlaneProcess(VeskCoordinateSystemClass* plane);
  // Unless zoomed, centred on the model's extent; OnPlane joins the
  // floors above and below when they show.
  void SetPaintBox(TVeskPaintBox& pb, VeskDrawingPlaneClass* plane);
  void SetPaintBoxOnPlane(TVeskPaintBox& pb, VeskDrawingPlaneClass* plane);
  void SetPaintBoxOnPlaneProcess(TVeskPaintBox& pb, VeskDrawingPlaneClass* plane);

  // ---- names and sorting ----
  // The plane kind's prefix (which ends in a blank), a blank and the lowest
  // free number.
  QString GetNextDrawingPlaneName(DrawingPlaneTypeSet planeType) const;
  bool DrawingPlaneNameAlreadyExists(const QString& name, const VeskDrawingPlaneClass* except) const;
  // Sorts one list by the index's key, marks modified and renumbers.
  bool SortModelItems(int index);

  // ---- 3D view, extents and zoom selection (VeskBracingModel3D.cpp) ----
  // Nodes, then by the settings framing spans (wall spans by their own
  // switch), construction lines, blocking and pipes, visible floorings; each
  // wall; the coordinate system and the current drawing plane. Marks nothing
  // modified; nothing while a wall lacks its definition.
  void BuildOpenGL(IVeskOpenGL& gl, VeskSystemDataClass* settings) override;
  void ResetOpenGL() override;
  // Metres; always holds the cube -1 to 1.
  TVeskVolumeF boundingVolume() const override;
  // The selected walls, else nodes, else framing spans, else construction
  // lines; the empty volume with nothing selected.
  TVeskVolumeF GetBoundingVolumeForSelected(IVeskOpenGL& gl, VeskSystemDataClass* settings) override;
  // The union of the walls' elevation rectangles, at least 0 to 1000 high.
  TVeskRectF boundingRect() const override;
  // The axes sized from the model's volume (or the volume already taken).
  void RefreshCoordinateSystemData();
  void RefreshCoordinateSystemData(const TVeskVolumeF& v);
  VeskCoordinateSystemClass* coordinateSystem() const { return p_CoordinateSystem.get(); }
  // Selects by the paint box's selected window on the plane; never
  // deselects.
  void ZoomSelectOnPlane(TVeskPaintBox& pb, VeskCoordinateSystemClass& plane, ZoomSelectTypeSet kind);

  // ---- change and numbering ----
  void SetModified() override;
  // The members, then every plan item, plane, floor, flooring, span group
  // and wall, none of them passing it back up.
  void SetToRedraw() override;
  void SetToCalculate() override;
  void StoreSaveData() override;
  void RenumberComponents() override;
  void FixUp() override;

  // ---- regenerating the framing of walls ----
  // While framing runs, each wall's wall spans are held by wall (in list
  // order), so that a member is found among its wall's few and not in the
  // whole plan; the keep marks of every framing span are cleared once at
  // the start unless keepMarks. Nested runs share the outer one's.
  void BeginFraming(bool keepMarks = false);
  void EndFraming();
  bool framing() const { return p_FramingDepth > 0; }
  // The wall's wall spans during a run; empty outside one.
  std::vector<VeskDraftWallSpanClass*>& FramingMembersOf(const VeskBracingWallDataClass* wall);

  // ---- labels of every panel and opening ----
  void UpdateWallBracingLabels();
  void UpdateWallOpeningLabels();

  // ---- undo snapshots (in memory only) ----
  // Numbers and stores the links of every item before a snapshot.
  void DoBeforeUndoRedo();
  void DoAfterRestoreItUndoRedo();
  void SaveItUndoRedoConstructionSpans(VeskMemoryStream& stream);
  void SaveItUndoRedoDrawingPlanes(VeskMemoryStream& stream);
  void SaveItUndoRedoFloorings(VeskMemoryStream& stream);
  void SaveItUndoRedoFloors(VeskMemoryStream& stream);
  void SaveItUndoRedoNodes(VeskMemoryStream& stream);
  void SaveItUndoRedoSpanGroups(VeskMemoryStream& stream);
  void SaveItUndoRedoSpans(VeskMemoryStream& stream);
  // The nodes and framing spans, then the current wall. The stream starts
  // with where the wall begins in it, so any snapshot restores its own.
  void SaveItUndoRedoWall(VeskMemoryStream& stream);
  // Every wall with its panels and openings, each on its own. The restore
  // puts each wall back in place, as taken (whatever points at a wall keeps
  // it), and raises, changing nothing, when the walls are not those taken.
  void SaveItUndoRedoWalls(VeskMemoryStream& stream);
  void RestoreItUndoRedoWalls(VeskMemoryStream& stream);
  void RestoreItUndoRedoConstructionSpans(VeskMemoryStream& stream);
  void RestoreItUndoRedoDrawingPlanes(VeskMemoryStream& stream);
  void RestoreItUndoRedoFloorings(VeskMemoryStream& stream);
  void RestoreItUndoRedoFloors(VeskMemoryStream& stream);
  void RestoreItUndoRedoNodes(VeskMemoryStream& stream);
  void RestoreItUndoRedoSpanGroups(VeskMemoryStream& stream);
  void RestoreItUndoRedoSpans(VeskMemoryStream& stream);
  void RestoreItUndoRedoWall(VeskMemoryStream& stream);

  // ---- checks and the CAD import ----
  // The walls in order until one fails: its messages only, after "Input
  // Data NOT valid: " as the first line when addHeader is set.
  bool Validate(QStringList* errorList, bool addHeader, const VeskSystemDataClass* systemData);
  VeskBracingImportDataClass* importData() const { return p_ImportData.get(); }
  // The buffer holds the lines' spans only; a bad line changes nothing.
  void UpdateImportData(const QStringList& lines);
  // The buffer's spans become items of its kind on the plane, from their
  // exact millimetres moved as the buffer's PlanPlacement says; a buffer a
  // plan cannot hold raises EConvertError naming the line, nothing made.
  void UpdateFloorFromImportData(VeskCoordinateSystemClass& plane, const VeskSystemDataClass* systemData,
                                 VeskProgressClass* progress);

  // ---- the model file ----
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Relinks and upgrades a model read from its file; leaves it unmodified.
  void FixUpAfterLoading(const QString& databaseFolder, VeskProgressClass* progress, bool autoSave,
                         VeskSystemDataClass* settings) override;
  // After library data changed, the links by name are made again: framing
  // spans (their material, group and member), floors and floorings (their
  // material), walls with their panels and openings (their fasteners).
  // Each first keeps the names of the items it is linked to, so an item
  // renamed in the library stays linked and one deleted is named missing.
  void FixUpDraftSpans();
  void FixUpFlooring();
  void FixUpFastener();
  // The first item of a model as read whose node, wall or opening number
  // names nothing in the file, described for the user; empty when every
  // one resolves.
  QString FindUnresolvedLink() const;
  // Panels take the settings' bracing colour, openings the window or the
  // door colour.
  void ResetVoidColours(const VeskBracingSystemDataClass& settings);
  // A floor at the level of every wall's start node that has none.
  void CreateMissingFloorLevels();
  // Every old floor record becomes a floor standing on the walls of the one
  // below, with its walls at that level; the records go once converted, so
  // a later fix-up (undo, redo) adds nothing again.
  void UpdateFromOldFloorData();
  int numberOfOldFloorData() const { return p_OldFloors.count(); }
  // The floors of an old ".TDN" file (the path without its extension) as
  // old floor records, and its label selection; nothing without the file.
  void LoadFromTDNFile(const QString& path);
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingModelSaveDataType bracingModelData;

 private:
  // Appended, numbered and named from the counters; the creation
  // operations place them.
  VeskDraftNodeClass* AddNode(std::unique_ptr<VeskDraftNodeClass> node);
  VeskBracingWallDataClass* AddWall(std::unique_ptr<VeskBracingWallDataClass> wall);
  template <class T>
  VeskOwningList<T>& ListOf();
  template <class T>
  static T* ItemAt(const VeskOwningList<T>& list, int i) {
    return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
  }
  template <class NodeT>
  NodeT* CreateAndAddNodeOf(const TPoint3D& point);
  template <class NodeT>
  void UpdateItemNodes(VeskObjectClass* item, const TPoint3D& start, const TPoint3D& end);
  // Walks the drawn line and calls make for each piece.
  template <class Make>
  void CreateAlongLine(const CreateNewItemDataType& request, DraftElementTypeSet processKind,
                       DraftElementTypeSet crossKind, Make make);
  bool FindNearestCrossing(DraftElementTypeSet kind, const TPoint3D& from, const CreateNewItemDataType& request,
                           bool anyCrossing, TPoint3D& crossing, VeskObjectClass*& item) const;
  // Removes the item from its end nodes and the nodes it alone used.
  void ReleaseEndNodes(VeskObjectClass* item, VeskNodeClass* n1, VeskNodeClass* n2);
  void RepointReferences(VeskNodeClass* from, VeskNodeClass* to);
  // The node that carries the items afterwards.
  VeskDraftNodeClass* MergeNodeInto(VeskDraftNodeClass* node1, VeskDraftNodeClass* node2);
  // One end of the item to the target: the node itself (move) or the item
  // alone onto the node there, found or made. The node the end is on after.
  VeskDraftNodeClass* ShiftItemEnd(VeskObjectClass* item, VeskDraftNodeClass* node, const TPoint3D& target,
                                   bool move);
  template <class Span, class Remove, class Create>
  bool MergeSpansOf(VeskOwningList<Span>& list, bool doTest, const QString& notStraight, Remove remove,
                    Create create);
  // The break points along the item (I to J, its ends excluded); empty when
  // the request gives none on it.
  std::vector<TPoint3D> SplitPoints(const SelectPointDataType& request, VeskNodeClass* iNode,
                                    VeskNodeClass* jNode) const;
  template <class Span, class Attach, class Create>
  void SplitSpanOf(Span* span, const SelectPointDataType& request, Attach attach, Create create);
  template <class Item, class Reattach, class AddPiece>
  std::vector<Item*> SplitItem(Item* item, const std::vector<TPoint3D>& breaks, bool fromINode, Reattach reattach,
                               AddPiece addPiece);
  VeskObjectLink<VeskObjectClass> p_MirrorItem;
  std::unique_ptr<VeskSelectableObjectClass> p_FramingView;
  VeskObjectLink<VeskObjectClass> p_CurrentDrawingItem;
  VeskObjectLink<VeskBracingWallDataClass> p_CopyWall;
  VeskObjectLink<VeskDraftSpanClass> p_CopySpan;
  VeskObjectLink<VeskDraftNodeClass> p_CopyNode;
  VeskObjectLink<VeskBracingFloorDataClass> p_CopyFloor;
  VeskObjectLink<VeskBracingFloorDataClass> p_CopyItemFloor;
  VeskObjectLink<VeskConstructionSpanClass> p_CurrentConstructionSpan;
  VeskObjectLink<VeskConstructionSpanClass> p_CopyConstructionSpan;
  VeskObjectLink<VeskDraftBlockingClass> p_CurrentBlocking;
  VeskObjectLink<VeskDraftBlockingClass> p_CopyBlocking;
  VeskObjectLink<VeskPipeClass> p_CurrentPipe;
  VeskObjectLink<VeskPipeClass> p_CopyPipe;
  VeskObjectLink<VeskDraftNotesClass> p_CurrentNotes;
  VeskObjectLink<VeskDraftDimensionClass> p_CurrentDimension;
  TPoint3D p_SortReferencePoint;
  std::vector<VeskDraftSpanClass*> p_SelectedSpans;
  int p_FramingDepth = 0;
  std::unordered_map<const VeskBracingWallDataClass*, std::vector<VeskDraftWallSpanClass*>> p_FramingMembers;
  // Files older than the kept blocking counter are numbered from their names.
  bool p_BlockingCounterRead = false;
  VeskDraftNodeListClass p_Nodes;
  VeskDraftSpanListClass p_DraftSpans;
  VeskDraftBlockingListClass p_Blockings;
  VeskConstructionSpanListClass p_ConstructionSpans;
  VeskBracingFlooringListClass p_Floorings;
  VeskPipeListClass p_Pipes;
  VeskDraftDimensionListClass p_Dimensions;
  VeskDraftNotesListClass p_DraftNotes;
  VeskBracingSpanGroupListClass p_SpanGroups;
  VeskDraftLineListClass p_SpanGroupLines;
  VeskDraftLineListClass p_DraftLines;
  VeskNodeReferenceListClass p_SelectedNodes;
  VeskDrawingPlaneListClass p_DrawingPlanes;
  VeskBracingWallDataListClass p_Walls;
  VeskBracingFloorDataListClass p_Floors;
  VeskBracingFloorDataOldListClass p_OldFloors;
  std::unique_ptr<VeskBracingImportDataClass> p_ImportData;
  std::unique_ptr<VeskBracingLabelCollectionClass> p_BracingLabels;
  std::unique_ptr<VeskOpeningLabelCollectionClass> p_OpeningLabels;
  std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> p_LabelSelection;
  // Owned without a parent: sizing its axes marks nothing modified.
  std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
  VeskObjectLink<VeskBracingFloorDataClass> p_CurrentFloor;
  VeskObjectLink<VeskDrawingPlaneClass> p_CurrentPlane;
  VeskObjectLink<VeskBracingWallDataClass> p_CurrentWall;
  VeskObjectLink<VeskDraftNodeClass> p_CurrentNode;
  VeskObjectLink<VeskDraftSpanClass> p_CurrentSpan;
  VeskObjectLink<VeskBracingSpanGroupClass> p_CurrentSpanGroup;
  VeskObjectLink<VeskBracingFlooringClass> p_CurrentFlooring;
};

template <>
inline VeskOwningList<VeskDraftSpanClass>& VeskBracingModelClass::ListOf<VeskDraftSpanClass>() { return p_DraftSpans; }
template <>
inline VeskOwningList<VeskDraftBlockingClass>& VeskBracingModelClass::ListOf<VeskDraftBlockingClass>() {
  return p_Blockings;
}
template <>
inline VeskOwningList<VeskConstructionSpanClass>& VeskBracingModelClass::ListOf<VeskConstructionSpanClass>() {
  return p_ConstructionSpans;
}
template <>
inline VeskOwningList<VeskBracingFlooringClass>& VeskBracingModelClass::ListOf<VeskBracingFlooringClass>() {
  return p_Floorings;
}
template <>
inline VeskOwningList<VeskBracingSpanGroupClass>& VeskBracingModelClass::ListOf<VeskBracingSpanGroupClass>() {
  return p_SpanGroups;
}

template <>
inline VeskOwningList<VeskPipeClass>& VeskBracingModelClass::ListOf<VeskPipeClass>() { return p_Pipes; }
template <>
inline VeskOwningList<VeskDraftDimensionClass>& VeskBracingModelClass::ListOf<VeskDraftDimensionClass>() {
  return p_Dimensions;
}

template <>
inline VeskOwningList<VeskDraftNotesClass>& VeskBracingModelClass::ListOf<VeskDraftNotesClass>() {
  return p_DraftNotes;
}

template <class T>
T* VeskBracingModelClass::AddPlanItem(std::unique_ptr<T> item) {
  item->setParent(this);
  T* added = ListOf<T>().Add(std::move(item));
  added->setNumber(ListOf<T>().count());
  return added;
}
