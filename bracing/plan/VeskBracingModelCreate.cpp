// Creating and finding plan items: nodes shared within 0.01 mm, drawn lines
// broken where they cross, names and numbers from the model's counters.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "VeskBracingModel.h"
#include "BracingNamedLists.h"
#include "PlanNodeOrder.h"
#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

// Coordinates are singles: a node stored at 1000.01 reads back 1000.0100098,
// so the comparison allows the storage step of the larger value.
bool Within(double a, double b, double tolerance) {
  // With a tolerance of 0.01, 1000 and 1000.0100098 differ by 0.0100098. The bare tolerance would
  // refuse them, but the storage step adds about 0.00024 at this size, so they match.
  return std::fabs(a - b) <= tolerance + 2.0 * FLT_EPSILON * std::max(std::fabs(a), std::fabs(b));
}

// Each axis is tested on its own, so the reach is a box and not a sphere: points 0.01 apart on all
// three axes match although they are about 0.017 apart.
bool SamePoint(const TPoint3D& a, const TPoint3D& b, double tolerance) {
  return Within(a.X, b.X, tolerance) && Within(a.Y, b.Y, tolerance) && Within(a.Z, b.Z, tolerance);
}

// Rounded to whole millimetres, halves to even, as lengths of items are.
double RoundedLength(const TPoint3D& a, const TPoint3D& b) { return std::nearbyint(Distance3D(a, b)); }

// Either way round, the ends match within the tolerance.
template <class T, class Match>
T* FindByEnds(const VeskOwningList<T>& list, const TPoint3D& start, const TPoint3D& end, Match match) {
  // The first match in list order wins. An item lacking either node is passed over, as it has no
  // ends to compare.
  for (const auto& item : list) {
    if (!item->INode() || !item->JNode()) continue;
    const TPoint3D i = item->INode()->point(), j = item->JNode()->point();
    if ((match(i, start) && match(j, end)) || (match(i, end) && match(j, start))) return item.get();
  }
  return nullptr;
}

// Without settings the minimum is 0, which no length falls below, so callers then refuse nothing
// as too short.
std::int32_t MinimumItemLength(const VeskSystemDataClass* settings) {
  return settings && settings->bracingSystemData() ? settings->bracingSystemData()->bracingData.MinimumItemLength : 0;
}

void ApplySpanColour(VeskObjectClass* item, const VeskSystemDataClass* settings) {
  if (settings && settings->bracingSystemData()) item->setColor(settings->bracingSystemData()->bracingData.DraftSpanColor);
}

// The user's own text is kept only when the request both carries one and asks for pieces between
// crossings. Otherwise the base and counter are joined, as in "span 7".
QString NumberedDescription(const CreateNewItemDataType& request, const QString& base, int counter) {
  if (request.IntersectOnly && request.UserDescription) return request.Description;
  return base + QString::number(counter);
}

}  // namespace

// ---- nodes ----

template <class NodeT>
NodeT* VeskBracingModelClass::CreateAndAddNodeOf(const TPoint3D& point) {
  // Adds a node without looking for one already at the point; UpdateItemNodes does that search
  // before it comes here. The point is set before the node joins the list, and the cast relies on
  // AddNode returning the node it was handed.
  auto node = std::make_unique<NodeT>(this);
  node->setPoint(point);
  return static_cast<NodeT*>(AddNode(std::move(node)));
}

VeskDraftNodeClass* VeskBracingModelClass::CreateAndAddNode(const TPoint3D& point) {
  return CreateAndAddNodeOf<VeskDraftNodeClass>(point);
}
VeskDraftNodeClass* VeskBracingModelClass::CreateAndAddDraftSpanNode(const TPoint3D& point) {
  return CreateAndAddNodeOf<VeskDraftSpanNodeClass>(point);
}
VeskDraftNodeClass* VeskBracingModelClass::CreateAndAddConstructionSpanNode(const TPoint3D& point) {
  return CreateAndAddNodeOf<VeskConstructionSpanNodeClass>(point);
}
VeskDraftNodeClass* VeskBracingModelClass::CreateAndAddPipeNode(const TPoint3D& point) {
  return CreateAndAddNodeOf<VeskPipeNodeClass>(point);
}
VeskBracingNodeClass* VeskBracingModelClass::CreateAndAddWallNode(const TPoint3D& point) {
  return CreateAndAddNodeOf<VeskBracingNodeClass>(point);
}

// Moves the users of one node to another and leaves the old node in the list; both callers remove
// it straight afterwards. Reference and end indexes count from 1. Both ends of a user are tested
// separately, because an item may have the same node at each end.
void VeskBracingModelClass::RepointReferences(VeskNodeClass* from, VeskNodeClass* to) {
  // Every kind that ends on a node follows, so nothing keeps a freed node.
  for (int r = 1; r <= from->numberOfReferences(); ++r) {
    VeskObjectClass* user = from->GetReference(r);
    if (auto* span = dynamic_cast<VeskCommonSpanClass*>(user)) {
      if (span->INode() == from) span->setINode(to);
      if (span->JNode() == from) span->setJNode(to);
    } else if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(user)) {
      for (int end = 1; end <= 2; ++end)
        if (wall->GetNode(end) == from) wall->SetNode(end, to);
    } else if (auto* dimension = dynamic_cast<VeskDraftDimensionClass*>(user)) {
      for (int end = 1; end <= 2; ++end)
        if (dimension->GetByIndex(end) == from) dimension->SetByIndex(end, to);
    }
    // The new node must know its users as well, or the next merge or replacement of it would not
    // find them to repoint.
    to->AddReference(user);
  }
  // The current node is a pointer of its own, not a reference, so the loop above does not reach
  // it.
  if (currentDraftNode() == from) setCurrentDraftNode(dynamic_cast<VeskDraftNodeClass*>(to));
}

// The order matters: the new node takes its point from the old one, the users move over, and only
// then is the old one removed. The caller's pointer is dead afterwards and must be replaced by the
// returned one.
VeskBracingNodeClass* VeskBracingModelClass::ReplaceWithWallNode(VeskDraftNodeClass* node) {
  VeskBracingNodeClass* wallNode = CreateAndAddWallNode(node->point());
  RepointReferences(node, wallNode);
  RemoveNode(node);
  return wallNode;
}

// Moves everything from node1 to node2 and removes node1, so the merged items end at node2's
// point. Callers must go on with the returned pointer, because node2 itself may have been replaced
// by a wall node. With a null or the same node on both sides nothing changes.
VeskDraftNodeClass* VeskBracingModelClass::MergeNodeInto(VeskDraftNodeClass* node1, VeskDraftNodeClass* node2) {
  if (!node1 || !node2 || node1 == node2) return node2;
  // A wall has to end on a wall node. If one uses node1 and node2 is of another kind, node2 is
  // replaced before the users are moved across.
  bool wall = false;
  for (int r = 1; r <= node1->numberOfReferences(); ++r)
    wall = wall || dynamic_cast<VeskBracingWallDataClass*>(node1->GetReference(r));
  if (wall && !dynamic_cast<VeskBracingNodeClass*>(node2)) node2 = ReplaceWithWallNode(node2);
  // Pipes, blockings and dimensions follow too: none keeps a freed node.
  RepointReferences(node1, node2);
  RemoveNode(node1);
  return node2;
}

void VeskBracingModelClass::UpdateDuplicatedNodes(VeskDraftNodeClass* node1, VeskDraftNodeClass* node2) {
  MergeNodeInto(node1, node2);
}

// Merges nodes that lie on the same location and renumbers what is left. Three nodes on one spot
// at positions 1, 2 and 3 end as one: the second and then the third are merged into the first
// before the index moves on.
void VeskBracingModelClass::ClearDuplicatedNodes() {
  // The last node needs no turn of its own, since any partner it had would have found it earlier.
  // The count is read afresh on each pass because merging shortens the list.
  for (int i = 1; i < p_Nodes.count();) {
    VeskDraftNodeClass* node = p_Nodes.GetItem(i);
    while (VeskDraftNodeClass* other = FindNodeOnSameLocation(node, SameItemTolerance))
      node = MergeNodeInto(other, node);
    // A node replaced by a wall node went to the end: the one now here is new.
    if (p_Nodes.GetItem(i) == node) ++i;
  }
  RenumberComponents();
}

// Gives an item its two end nodes, sharing a node already at the point and making one of kind
// NodeT only when there is none. A shared node keeps its own kind, except that a wall has it
// replaced by a wall node. The item is also entered in each node's references, which later merging
// depends on.
template <class NodeT>
void VeskBracingModelClass::UpdateItemNodes(VeskObjectClass* item, const TPoint3D& start, const TPoint3D& end) {
  auto* wall = dynamic_cast<VeskBracingWallDataClass*>(item);
  auto* span = dynamic_cast<VeskCommonSpanClass*>(item);
  const TPoint3D points[2] = {start, end};
  for (int e = 1; e <= 2; ++e) {
    // The second pass can find the node made in the first. An item shorter than the sharing
    // tolerance therefore gets one node at both ends.
    VeskDraftNodeClass* node = FindNodeAtPoint(points[e - 1], NodeShareTolerance);
    if (!node) node = CreateAndAddNodeOf<NodeT>(points[e - 1]);
    // A wall always ends on wall nodes.
    if (wall && !dynamic_cast<VeskBracingNodeClass*>(node)) node = ReplaceWithWallNode(node);
    if (wall) wall->SetNode(e, node);
    if (span) e == 1 ? span->setINode(node) : span->setJNode(node);
    node->AddReference(item);
  }
}

void VeskBracingModelClass::UpdateWallDataNodes(VeskBracingWallDataClass* wall, const TPoint3D& start,
                                                const TPoint3D& end) {
  UpdateItemNodes<VeskBracingNodeClass>(wall, start, end);
}
void VeskBracingModelClass::UpdateDraftSpanNodes(VeskCommonSpanClass* span, const TPoint3D& start,
                                                 const TPoint3D& end) {
  UpdateItemNodes<VeskDraftSpanNodeClass>(span, start, end);
}
void VeskBracingModelClass::UpdateConstructionSpanNodes(VeskCommonSpanClass* line, const TPoint3D& start,
                                                        const TPoint3D& end) {
  UpdateItemNodes<VeskConstructionSpanNodeClass>(line, start, end);
}
void VeskBracingModelClass::UpdatePipeNodes(VeskCommonSpanClass* pipe, const TPoint3D& start, const TPoint3D& end) {
  UpdateItemNodes<VeskPipeNodeClass>(pipe, start, end);
}

// ---- crossings ----

DraftElementTypeSet VeskBracingModelClass::GetProcessElementType() const {
  // The first list holding an item marked for processing decides the kind, in the order draft
  // lines, draft spans, construction lines. Walls are the answer both when walls are marked and
  // when nothing is.
  auto any = [](const auto& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& item) { return item->process(); });
  };
  if (any(p_DraftLines)) return det_Line;
  if (any(p_DraftSpans)) return det_DraftSpan;
  if (any(p_ConstructionSpans)) return det_ConstructionSpan;
  return det_Wall;
}

namespace {
// The crossing of the piece from its start to the drawn end nearest to that
// start, over the candidates offered in list order (the first wins a tie).
class NearestCrossing {
 public:
  // The drawn segment runs from the current position of the walk, but the reach is measured over
  // the whole request, from its start to its end. One object serves one step; the walk makes a new
  // one when it moves on.
  NearestCrossing(const TPoint3D& from, const CreateNewItemDataType& request, bool anyCrossing)
      : p_Drawn(nullptr, from, request.EndPoint), p_From(from), p_Start(request.StartPoint),
        p_End(request.EndPoint), p_Reach(Distance3D(request.StartPoint, request.EndPoint) +
                                         VeskBracingModelClass::CrossingTolerance),
        p_AnyCrossing(anyCrossing) {}
  // Offers one candidate segment and keeps it if its crossing is the nearest to the current
  // position so far. With crossings 1200 and 3000 away, the one at 1200 is kept whichever comes
  // first.
  void Test(VeskObjectClass* candidate, const TPoint3D& a, const TPoint3D& b) {
    constexpr double tolerance = VeskBracingModelClass::CrossingTolerance;
    const VeskLineClass line(nullptr, a, b);
    // A segment without a usable direction, such as one with both ends on a point, cannot be
    // crossed.
    if (!line.valid()) return;
    TPoint3D x;
    if (!p_Drawn.LineSegmentIntersectionWithLineSegment(line, x, tolerance)) return;
    if (Distance3D(p_Start, x) > p_Reach) return;
    // A line that runs through the piece's start or the drawn end does not
    // break it.
    if (!p_AnyCrossing &&
        (line.PointDistanceFromLine(p_From) <= tolerance || line.PointDistanceFromLine(p_End) <= tolerance))
      return;
    const double d = Distance3D(p_From, x);
    // The first accepted crossing is taken whatever its distance, since the best distance still
    // holds its initial 0. After that only a strictly nearer one replaces it.
    if (!item || d < p_Best) {
      item = candidate;
      p_Best = d;
      crossing = x;
    }
  }
  VeskObjectClass* item = nullptr;
  TPoint3D crossing{};

 private:
  const VeskLineClass p_Drawn;
  const TPoint3D p_From, p_Start, p_End;
  const double p_Reach;
  const bool p_AnyCrossing;
  double p_Best = 0;
};
}  // namespace

// Returns the nearest crossing of one kind of item with the rest of the drawn line. The item comes
// back null and the point zero when there is none. Kinds without a case here, such as blockings
// and pipes, have no candidates and do not break a line.
bool VeskBracingModelClass::FindNearestCrossing(DraftElementTypeSet kind, const TPoint3D& from,
                                                const CreateNewItemDataType& request, bool anyCrossing,
                                                TPoint3D& crossing, VeskObjectClass*& item) const {
  NearestCrossing nearest(from, request, anyCrossing);
  auto test = [&](VeskObjectClass* candidate, const TPoint3D& a, const TPoint3D& b) {
    // Selection doubles as the mark for crossings already used, so selected items are passed over.
    // When any crossing counts, only items marked for processing are offered.
    if (candidate->selected() || (anyCrossing && !candidate->process())) return;
    nearest.Test(candidate, a, b);
  };
  auto overSpans = [&](const auto& list) {
    for (const auto& s : list)
      if (s->INode() && s->JNode()) test(s.get(), s->INode()->point(), s->JNode()->point());
  };
  switch (kind) {
    case det_ConstructionSpan:
      overSpans(p_ConstructionSpans);
      break;
    case det_DraftSpan:
      overSpans(p_DraftSpans);
      break;
    case det_Wall:
      overSpans(p_Walls);
      break;
    case det_Line:
      for (const auto& l : p_DraftLines) test(l.get(), l->pc1, l->pc2);
      break;
    default:
      break;
  }
  item = nearest.item;
  crossing = nearest.crossing;
  return item != nullptr;
}

// Does the same search over the lines of the current span group, without looking at the process
// flag. The point and the count are written only when a crossing is found, and the line found is
// marked here instead of by the caller.
bool VeskBracingModelClass::FindNearestSpanGroupLineCrossing(const TPoint3D& from,
                                                             const CreateNewItemDataType& request,
                                                             bool anyCrossing, TPoint3D& crossing,
                                                             int& crossings) {
  const VeskBracingSpanGroupClass* group = currentSpanGroup();
  if (!group) return false;
  NearestCrossing nearest(from, request, anyCrossing);
  for (int i = 1; i <= group->numberOfLines(); ++i) {
    VeskDraftLineClass* line = group->GetLine(i);
    if (!line->selected()) nearest.Test(line, line->pc1, line->pc2);
  }
  if (!nearest.item) return false;
  // Marked as used, so the walk along the drawn line moves on past it.
  nearest.item->setSelected(true);
  ++crossings;
  crossing = nearest.crossing;
  return true;
}

// Walks along the drawn line and calls make for each piece. With crossings at 1000 and 3000 on a
// line from 0 to 6000, a normal request gives 0 to 1000, 1000 to 3000 and 3000 to 6000. Callers
// must clear the selection first, because a candidate still selected would be taken as already
// used.
template <class Make>
void VeskBracingModelClass::CreateAlongLine(const CreateNewItemDataType& request, DraftElementTypeSet processKind,
                                            DraftElementTypeSet crossKind, Make make) {
  TPoint3D from = request.StartPoint, previous = request.StartPoint;
  int crossings = 0;
  // Each crossing found is selected and never found again: the walk ends.
  for (;;) {
    TPoint3D x;
    VeskObjectClass* hit = nullptr;
    // Only pieces between two crossings are made here. The first crossing just sets the start, and
    // the stretch after the last one is dropped, so crossings at 1000, 3000 and 4500 give 1000 to
    // 3000 and 3000 to 4500.
    if (request.IntersectOnly) {
      if (!FindNearestCrossing(processKind, from, request, true, x, hit)) break;
      hit->setSelected(true);
      if (++crossings > 1) make(from, x);
      from = x;
      continue;
    }
    // A continuous request skips the search and falls through to one piece over the full length.
    if (!request.Continuous && FindNearestCrossing(crossKind, from, request, false, x, hit)) {
      hit->setSelected(true);
      make(from, x);
      previous = from = x;
      continue;
    }
    // The closing piece runs from the last break, or from the start when nothing was crossed. It
    // is offered even when an earlier piece was refused by make.
    make(previous, request.EndPoint);
    break;
  }
}

// ---- items between two points ----

VeskBracingWallDataClass* VeskBracingModelClass::CreateAndAddWallData(const CreateNewItemDataType& request,
                                                                      const VeskSystemDataClass* settings) {
  const DraftElementTypeSet processKind = GetProcessElementType();
  // Clears the marks left by earlier work so that every wall is a candidate again; the same call
  // after the walk removes the marks the walk itself set.
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  VeskBracingWallDataClass* last = nullptr;
  CreateAlongLine(request, processKind, det_Wall, [&](const TPoint3D& a, const TPoint3D& b) {
    // Two items crossing the line at the same place give a piece of no length between them, which
    // is dropped.
    if (Distance3D(a, b) < SameItemTolerance && request.IntersectOnly) return;
    if (FindWallDataOnSamePosition(a, b)) return;
    // The length is rounded before it is compared: with a minimum of 300, a piece of 299.6 counts
    // as 300 and is kept, while 299.4 counts as 299 and is refused.
    if (settings && RoundedLength(a, b) < MinimumItemLength(settings)) return;
    // Both ends on one node that is not a wall node: replacing it for the
    // first end would free it under the second.
    VeskDraftNodeClass* na = FindNodeAtPoint(a, NodeShareTolerance);
    if (na && na == FindNodeAtPoint(b, NodeShareTolerance) && !dynamic_cast<VeskBracingNodeClass*>(na)) return;
    // The counter catches up with names given before it was kept.
    auto& counter = bracingModelData.WallDataCounter;
    // Numbering starts again once the last wall is gone.
    if (p_Walls.count() == 0) counter = 0;
    if (counter < p_Walls.count()) {
      counter = p_Walls.count();
      // The number is read from the sixth character of the name on, and a name without one there
      // is passed over. With two walls, a counter of 1 and a name ending in 12 after its first
      // five characters, the counter goes to 2 and then to 12.
      for (const auto& w : p_Walls) {
        bool ok = false;
        const int n = w->name().mid(5).toInt(&ok);
        if (ok) counter = std::max(counter, n);
      }
    }
    VeskBracingWallDataClass* wall = AddWall(std::make_unique<VeskBracingWallDataClass>(this));
    wall->setDescription(NumberedDescription(request, QStringLiteral("Wall "), counter));
    // The end nodes come before the outline, intersection and plane steps, so that those work on a
    // wall with both ends in place.
    UpdateWallDataNodes(wall, a, b);
    if (settings) wall->UpdateDefaultData(settings);
    wall->FixUpFastener();
    wall->FixUpWallDefinition();
    wall->SetBaseRectangle();
    for (VeskNodeClass* n : {wall->INode(), wall->JNode()})
      if (auto* wn = dynamic_cast<VeskBracingNodeClass*>(n)) wn->UpdateIntersectionList();
    wall->UpdateDrawingPlane(wall->wallData.WallPlaneType);
    if (settings) wall->RecalculateFasteners(settings);
    // The new wall is selected so that the rest of the walk does not take it for a crossing. It is
    // also taken out of processing, which keeps it from deciding the kind for the next item drawn.
    wall->setSelected(true);
    wall->setProcess(false);
    last = wall;
  });
  SetModified();
  SetToCalculate();
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  return last;
}

// Returns the last span made, or null when the walk made none. The pieces are broken at the draft
// spans they cross, and the whole line is one span when the request is continuous.
VeskDraftSpanClass* VeskBracingModelClass::CreateAndAddDraftSpan(const CreateNewItemDataType& request,
                                                                 const VeskSystemDataClass* settings) {
  const DraftElementTypeSet processKind = GetProcessElementType();
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  VeskDraftSpanClass* last = nullptr;
  // Framing spans may lie twice over the same ends.
  CreateAlongLine(request, processKind, det_DraftSpan, [&](const TPoint3D& a, const TPoint3D& b) {
    if (Distance3D(a, b) < SameItemTolerance && request.IntersectOnly) return;
    // Counted after the length check, so a dropped piece uses up no number. The same number goes
    // into the name and the default description: "span_7" and "span 7".
    const int n = ++bracingModelData.DraftSpanCounter;
    auto* span = AddPlanItem(std::make_unique<VeskDraftSpanClass>(this));
    span->setName(QStringLiteral("span_") + QString::number(n));
    span->setDescription(NumberedDescription(request, QStringLiteral("span "), n));
    ApplySpanColour(span, settings);
    UpdateDraftSpanNodes(span, a, b);
    span->setSelected(true);
    span->setProcess(false);
    last = span;
  });
  SetModified();
  SetToCalculate();
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  return last;
}

VeskConstructionSpanClass* VeskBracingModelClass::CreateAndAddConstructionSpan(const CreateNewItemDataType& request) {
  const DraftElementTypeSet processKind = GetProcessElementType();
  SetSelectedOfKinds(false, processKind, det_ConstructionSpan);
  VeskConstructionSpanClass* last = nullptr;
  CreateAlongLine(request, processKind, det_ConstructionSpan, [&](const TPoint3D& a, const TPoint3D& b) {
    if (Distance3D(a, b) < SameItemTolerance && request.IntersectOnly) return;
    // A line already lying between these ends, drawn either way round, is left as it is, and the
    // walk goes on with the next piece.
    if (FindConstructionSpan(a, b, SameItemTolerance)) return;
    const int n = ++bracingModelData.ConstructionSpanCounter;
    auto* line = AddPlanItem(std::make_unique<VeskConstructionSpanClass>(this));
    line->setName(QStringLiteral("Construction line ") + QString::number(n));
    UpdateConstructionSpanNodes(line, a, b);
    line->setSelected(true);
    line->setProcess(false);
    last = line;
  });
  SetModified();
  SetToCalculate();
  SetSelectedOfKinds(false, processKind, det_ConstructionSpan);
  return last;
}

// Blockings are broken where they cross draft spans, not where they cross each other. A line over
// two spans therefore gives three blockings, unless one already lies between the same ends.
VeskDraftBlockingClass* VeskBracingModelClass::CreateAndAddBlocking(const CreateNewItemDataType& request,
                                                                    const VeskSystemDataClass* settings) {
  const DraftElementTypeSet processKind = GetProcessElementType();
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  VeskDraftBlockingClass* last = nullptr;
  CreateAlongLine(request, processKind, det_DraftSpan, [&](const TPoint3D& a, const TPoint3D& b) {
    if (Distance3D(a, b) < SameItemTolerance && request.IntersectOnly) return;
    if (FindBlocking(a, b, SameItemTolerance)) return;
    const int n = ++bracingModelData.BlockingCounter;
    auto* blocking = AddPlanItem(std::make_unique<VeskDraftBlockingClass>(this));
    blocking->setName(QStringLiteral("Blocking ") + QString::number(n));
    blocking->setDescription(QStringLiteral("Blocking ") + QString::number(n));
    ApplySpanColour(blocking, settings);
    UpdateBlockingNodes(blocking, a, b);
    blocking->setSelected(true);
    blocking->setProcess(false);
    last = blocking;
  });
  SetModified();
  SetToCalculate();
  SetSelectedOfKinds(false, processKind, det_Blocking);
  return last;
}

// A pipe runs in one piece from start to end and is not broken by what it crosses. Null comes back
// when a pipe with these ends exists, and the counter then stays as it was.
VeskPipeClass* VeskBracingModelClass::CreateAndAddPipe(const CreateNewItemDataType& request) {
  const DraftElementTypeSet processKind = GetProcessElementType();
  SetSelectedOfKinds(false, processKind, det_Pipe);
  VeskPipeClass* pipe = nullptr;
  if (!FindPipe(request.StartPoint, request.EndPoint, SameItemTolerance)) {
    const int n = ++bracingModelData.PipeCounter;
    pipe = AddPlanItem(std::make_unique<VeskPipeClass>(this));
    pipe->setName(QStringLiteral("Pipe ") + QString::number(n));
    UpdatePipeNodes(pipe, request.StartPoint, request.EndPoint);
  }
  SetModified();
  SetToCalculate();
  SetSelectedOfKinds(false, processKind, det_Pipe);
  return pipe;
}

VeskDraftSpanClass* VeskBracingModelClass::CreateAndAddDraftWallSpan(const CreateNewItemDataType& request) {
  SetModified();
  SetToCalculate();
  // At most one span is kept per pair of ends on this path. An existing wall span is handed back
  // for reuse; a plain span in that place gives null and nothing is made.
  if (VeskDraftSpanClass* found = FindDraftSpan(request.StartPoint, request.EndPoint, SameItemTolerance))
    return dynamic_cast<VeskDraftWallSpanClass*>(found) ? found : nullptr;
  std::unique_ptr<VeskDraftSpanClass> made;
  if (request.WallStudType == wst_User)
    made = std::make_unique<VeskDraftWallUserSpanClass>(this);
  else
    made = std::make_unique<VeskDraftWallSpanClass>(this);
  const int n = ++bracingModelData.DraftSpanCounter;
  VeskDraftSpanClass* span = AddPlanItem(std::move(made));
  span->setName(QStringLiteral("span_") + QString::number(n));
  // A description of nothing but blanks counts as none. The trimming is for this test only, and
  // the text is stored as the user gave it.
  const bool own = request.UserDescription && !request.Description.trimmed().isEmpty();
  span->setDescription(own ? request.Description : QStringLiteral("span ") + QString::number(n));
  UpdateDraftSpanNodes(span, request.StartPoint, request.EndPoint);
  span->setSelected(true);
  span->setProcess(false);
  return span;
}

namespace {
// The order is that of the list, not the order in which the items were selected.
template <class T>
std::vector<T*> SelectedOf(const VeskOwningList<T>& list) {
  std::vector<T*> out;
  for (const auto& item : list)
    if (item->selected()) out.push_back(item.get());
  return out;
}
}  // namespace

// Draws between the first two selected nodes in list order. The line starts at the first of them
// if it is the current node, and at the second in every other case, including when the current
// node is neither. Null comes back with fewer than two selected.
template <class Create>
static auto ForFirstTwoSelected(VeskBracingModelClass& model, const std::vector<VeskDraftNodeClass*>& nodes,
                                Create create) -> decltype(create(CreateNewItemDataType{})) {
  if (nodes.size() < 2) return nullptr;
  CreateNewItemDataType request;
  const bool forward = model.currentDraftNode() == nodes[0];
  request.StartPoint = (forward ? nodes[0] : nodes[1])->point();
  request.EndPoint = (forward ? nodes[1] : nodes[0])->point();
  // Asks for a single item from node to node, unbroken by what lies between them.
  request.Continuous = true;
  return create(request);
}

VeskConstructionSpanClass* VeskBracingModelClass::CreateAndAddConstructionSpanForSelection() {
  return ForFirstTwoSelected(*this, SelectedOf(p_Nodes),
                             [&](const CreateNewItemDataType& r) { return CreateAndAddConstructionSpan(r); });
}

VeskDraftSpanClass* VeskBracingModelClass::CreateAndAddDraftSpanForSelection() {
  return ForFirstTwoSelected(*this, SelectedOf(p_Nodes),
                             [&](const CreateNewItemDataType& r) { return CreateAndAddDraftSpan(r); });
}

// ---- dimensions ----

namespace {
VeskDraftDimensionClass* MakeDimension(VeskBracingModelClass& model, VeskNodeClass* a, VeskNodeClass* b,
                                       VeskCoordinateSystemClass& plane) {
  auto* dimension = model.AddPlanItem(std::make_unique<VeskDraftDimensionClass>(&model));
  dimension->setName(model.GetNextDimensionName(QStringLiteral("Dimension ")));
  dimension->SetByIndex(1, a);
  dimension->SetByIndex(2, b);
  // Both nodes record the dimension, which is how RepointReferences finds it when one of them is
  // merged or replaced.
  a->AddReference(dimension);
  b->AddReference(dimension);
  const TPointF la = plane.GlobalToLocal(a->point()), lb = plane.GlobalToLocal(b->point());
  // The direction is judged in plane coordinates, not in space. Ends at (0, 0) and (3000, 0) give
  // a horizontal dimension, and ends at (0, 0) and (3000, 500) an aligned one. Ends that coincide
  // on the plane turn on both horizontal and vertical.
  const bool horizontal = std::fabs(la.Y - lb.Y) < VeskBracingModelClass::SameItemTolerance;
  const bool vertical = std::fabs(la.X - lb.X) < VeskBracingModelClass::SameItemTolerance;
  dimension->horizontalData()->setToApply(horizontal);
  dimension->verticalData()->setToApply(vertical);
  dimension->alignedData()->setToApply(!horizontal && !vertical);
  return dimension;
}

}  // namespace

VeskDraftDimensionClass* VeskBracingModelClass::CreateAndAddDimensionForSelection(VeskCoordinateSystemClass& plane) {
  const std::vector<VeskDraftNodeClass*> nodes = SelectedOf(p_Nodes);
  if (nodes.size() < 2) return nullptr;
  return MakeDimension(*this, nodes[0], nodes[1], plane);
}

// Puts a chain of dimensions along a row of selected nodes, one between each pair of neighbours,
// so four nodes give three. More than two nodes must lie within 3 mm of the line through the
// farthest pair, or a message is shown and none is made.
void VeskBracingModelClass::CreateAndAddDimensionForMultipleSelection(VeskCoordinateSystemClass& plane) {
  std::vector<VeskDraftNodeClass*> nodes = SelectedOf(p_Nodes);
  if (nodes.size() >= 2) {
    const auto [first, second] = SortAlongFarthestPair(nodes);
    const VeskLineClass row(nullptr, first->point(), second->point());
    const bool straight = std::all_of(nodes.begin(), nodes.end(), [&](const VeskNodeClass* n) {
      return row.PointDistanceFromLine(n->point()) < 3.0;  // mm
    });
    if (nodes.size() > 2 && !straight)
      ShowMessageNoDimmer(QStringLiteral("Selected nodes are not making straight line."));
    else
      for (std::size_t i = 0; i + 1 < nodes.size(); ++i) MakeDimension(*this, nodes[i], nodes[i + 1], plane);
  }
  // Runs on every path, so the selection is gone even when the nodes were refused.
  SetSelectedState(false);
}

VeskDraftNotesClass* VeskBracingModelClass::CreateAndAddDraftNotes(const TPoint3D& origin, const TPoint& corner1,
                                                                 const TPoint& corner2) {
  auto* note = AddPlanItem(std::make_unique<VeskDraftNotesClass>(this));
  note->notesData.OriginX = origin.X;
  note->notesData.OriginY = origin.Y;
  note->notesData.OriginZ = origin.Z;
  note->notesData.Top = corner1.Y;
  note->notesData.Left = corner1.X;
  note->notesData.Height = std::abs(corner1.Y - corner2.Y);
  note->notesData.Width = std::abs(corner2.X - corner1.X);
  // A new note is a change the editor's undo records and a save must keep.
  note->SetModified();
  SetModified();
  return note;
}

// ---- finding ----

VeskBracingWallDataClass* VeskBracingModelClass::FindWallData(const TPoint3D& start, const TPoint3D& end,
                                                              double tolerance) const {
  // Walls are matched by the straight distance between ends, while the other finders below compare
  // each coordinate on its own.
  return FindByEnds(p_Walls, start, end,
                    [&](const TPoint3D& a, const TPoint3D& b) { return Distance3D(a, b) < tolerance; });
}

namespace {
// The comparison is strict, so a tolerance of 0 matches nothing, not even equal points. The
// differences are taken in double to avoid a further rounding to single.
auto EveryCoordinate(double tolerance) {
  return [tolerance](const TPoint3D& a, const TPoint3D& b) {
    return std::fabs(double(a.X) - b.X) < tolerance && std::fabs(double(a.Y) - b.Y) < tolerance &&
           std::fabs(double(a.Z) - b.Z) < tolerance;
  };
}
}  // namespace

VeskDraftSpanClass* VeskBracingModelClass::FindDraftSpan(const TPoint3D& start, const TPoint3D& end,
                                                         double tolerance) const {
  return FindByEnds(p_DraftSpans, start, end, EveryCoordinate(tolerance));
}
VeskConstructionSpanClass* VeskBracingModelClass::FindConstructionSpan(const TPoint3D& start, const TPoint3D& end,
                                                                       double tolerance) const {
  return FindByEnds(p_ConstructionSpans, start, end, EveryCoordinate(tolerance));
}
VeskDraftBlockingClass* VeskBracingModelClass::FindBlocking(const TPoint3D& start, const TPoint3D& end,
                                                            double tolerance) const {
  return FindByEnds(p_Blockings, start, end, EveryCoordinate(tolerance));
}
VeskPipeClass* VeskBracingModelClass::FindPipe(const TPoint3D& start, const TPoint3D& end, double tolerance) const {
  return FindByEnds(p_Pipes, start, end, EveryCoordinate(tolerance));
}

// Nodes flagged to be ignored are passed over, so new items do not attach to them. The first node
// within the tolerance is returned, even if a later one is nearer.
VeskDraftNodeClass* VeskBracingModelClass::FindNodeAtPoint(const TPoint3D& point, double tolerance) const {
  for (const auto& node : p_Nodes)
    if (!node->toIgnore() && SamePoint(node->point(), point, tolerance)) return node.get();
  return nullptr;
}

// Unlike FindNodeAtPoint this does not look at the ignore flag, so merging duplicates takes in the
// ignored nodes too.
VeskDraftNodeClass* VeskBracingModelClass::FindNodeOnSameLocation(const VeskNodeClass* node, double tolerance) const {
  for (const auto& other : p_Nodes)
    if (other.get() != node && SamePoint(other->point(), node->point(), tolerance)) return other.get();
  return nullptr;
}

VeskDraftNodeClass* VeskBracingModelClass::FindNodeByName(const QString& name) const {
  for (const auto& node : p_Nodes)
    if (node->name().compare(name, Qt::CaseInsensitive) == 0) return node.get();
  return nullptr;
}

VeskBracingWallDataClass* VeskBracingModelClass::FindWallDataAtPoint(VeskCoordinateSystemClass& plane,
                                                                     const TPoint3D& point) const {
  for (const auto& wall : p_Walls)
    if (wall->IsPointOnWallArea(plane, point)) return wall.get();
  return nullptr;
}

VeskDraftSpanClass* VeskBracingModelClass::FindDraftSpanAtPoint(const TPoint3D& point, double tolerance) const {
  for (const auto& span : p_DraftSpans)
    if (span->IsPointOnSpan(point, tolerance)) return span.get();
  return nullptr;
}

VeskConstructionSpanClass* VeskBracingModelClass::FindConstructionSpanAtPoint(const TPoint3D& point,
                                                                              double tolerance) const {
  for (const auto& line : p_ConstructionSpans)
    if (line->IsPointOnSpan(point, tolerance)) return line.get();
  return nullptr;
}

// Picks the nearest line instead of the first within reach. The tolerance serves as the starting
// best distance, so a line exactly that far away is not found.
VeskDraftLineClass* VeskBracingModelClass::FindDraftLineAtPoint(const TPoint3D& point, double tolerance) const {
  VeskDraftLineClass* found = nullptr;
  double best = tolerance;
  for (const auto& line : p_DraftLines) {
    const double d = VeskLineClass(nullptr, line->pc1, line->pc2).PointDistanceFromLineSegment(point);
    if (d < best) {
      best = d;
      found = line.get();
    }
  }
  return found;
}

// The height of a plane is the Y of its origin. Only planes of the asked type count, so a plane of
// another type at that level does not hide a missing one.
VeskDrawingPlaneClass* VeskBracingModelClass::FindDrawingPlaneOnHeight(DrawingPlaneTypeSet planeType,
                                                                       double height) const {
  for (const auto& plane : p_DrawingPlanes)
    if (plane->planType() == planeType && std::fabs(plane->origin().Y - height) < SameItemTolerance)
      return plane.get();
  return nullptr;
}

int VeskBracingModelClass::CountDrawingPlaneOnHeight(DrawingPlaneTypeSet planeType, double height) const {
  return int(std::count_if(p_DrawingPlanes.begin(), p_DrawingPlanes.end(), [&](const auto& plane) {
    return plane->planType() == planeType && std::fabs(plane->origin().Y - height) < SameItemTolerance;
  }));
}

QString VeskBracingModelClass::GetNextDimensionName(const QString& prefix) const {
  return bracing_names::NextFreeName(p_Dimensions, prefix);
}

// ---- queries ----

double VeskBracingModelClass::CalculatePitch(const VeskNodeClass* node1, const VeskNodeClass* node2) {
  // Y is the height here, and the run is taken over X and Z. A missing node gives 0.
  if (!node1 || !node2) return 0;
  const TPoint3D a = node1->point(), b = node2->point();
  // The plan run counts backwards when the line goes towards smaller X: a
  // span drawn from 7000 back to 0 has a pitch of 180.
  double run = std::hypot(double(b.X) - a.X, double(b.Z) - a.Z);
  // Only X decides the sign: a line drawn straight along Z keeps a positive run in both
  // directions.
  if (double(b.X) - a.X < 0) run = -run;
  const double angle = AngleOfVector(double(b.Y) - a.Y, run);
  // A full turn is the same direction as none, so the result stays below 360.
  return angle >= 360.0 ? 0.0 : angle;
}

namespace {
// True when nothing is selected, as there is then nothing too short. A caller that needs a
// selection has to check for one itself.
template <class T>
bool NoSelectedShorterThan(const VeskOwningList<T>& list, const VeskSystemDataClass* settings) {
  const std::int32_t minimum = MinimumItemLength(settings);
  return std::none_of(list.begin(), list.end(),
                      [&](const auto& item) { return item->selected() && item->spanLength() < minimum; });
}
}  // namespace

bool VeskBracingModelClass::CanConvertConstructionSpanToWall(const VeskSystemDataClass* settings) const {
  return NoSelectedShorterThan(p_ConstructionSpans, settings);
}

bool VeskBracingModelClass::CanConvertDraftSpansToWall(const VeskSystemDataClass* settings) const {
  return NoSelectedShorterThan(p_DraftSpans, settings);
}

bool VeskBracingModelClass::canTranslate3D() const {
  auto any = [](const auto& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& item) { return item->selected(); });
  };
  return any(p_Walls) || any(p_Nodes) || any(p_DraftSpans) || any(p_ConstructionSpans);
}

namespace {
// Any selected items after the second are ignored, and the two come in list order.
template <class T>
std::vector<const T*> FirstTwoSelected(const VeskOwningList<T>& list) {
  std::vector<const T*> out;
  for (const auto& item : list)
    if (item->selected() && out.size() < 2) out.push_back(item.get());
  return out;
}

template <class T>
bool SegmentOf(const T* item, TPoint3D& a, TPoint3D& b) {
  if (!item->INode() || !item->JNode()) return false;
  a = item->INode()->point();
  b = item->JNode()->point();
  return true;
}

// Draft lines hold their two points themselves and have no nodes that could be missing. Being no
// template, this overload is preferred to the one above for them.
bool SegmentOf(const VeskDraftLineClass* line, TPoint3D& a, TPoint3D& b) {
  a = line->pc1;
  b = line->pc2;
  return true;
}

// Needs two selected items with both ends and a real length. The crossing must lie on both
// segments within the tolerance; it is not enough that their extensions meet.
template <class T>
bool FirstTwoCross(const VeskOwningList<T>& list, TPoint3D& point) {
  const auto two = FirstTwoSelected(list);
  TPoint3D a1, b1, a2, b2;
  if (two.size() < 2 || !SegmentOf(two[0], a1, b1) || !SegmentOf(two[1], a2, b2)) return false;
  const VeskLineClass first(nullptr, a1, b1), second(nullptr, a2, b2);
  return first.valid() && second.valid() &&
         first.LineSegmentIntersectionWithLineSegment(second, point, VeskBracingModelClass::CrossingTolerance);
}
}  // namespace

bool VeskBracingModelClass::CanAddNewPointAtIntersection(DraftElementTypeSet kind, TPoint3D& point) const {
  switch (kind) {
    case det_Wall:
      return FirstTwoCross(p_Walls, point);
    case det_ConstructionSpan:
      return FirstTwoCross(p_ConstructionSpans, point);
    case det_DraftSpan:
      return FirstTwoCross(p_DraftSpans, point);
    case det_Line:
      return FirstTwoCross(p_DraftLines, point);
    default:
      return false;
  }
}

namespace {
// Each selected item needs a floor plane it lies on within 2 mm, but different items may lie on
// different planes. One item off every floor plane makes the answer false, and so does an empty
// selection.
template <class T>
bool SelectedAllOnFloorPlanes(const VeskOwningList<T>& list, const VeskDrawingPlaneListClass& planes) {
  bool any = false;
  for (const auto& item : list) {
    if (!item->selected()) continue;
    any = true;
    const bool onOne = std::any_of(planes.begin(), planes.end(), [&](const auto& plane) {
      return plane->planType() == dpt_FloorPlane && item->IsSpanOnPlane(plane.get(), 2.0);
    });
    if (!onOne) return false;
  }
  return any;
}
}  // namespace

bool VeskBracingModelClass::canConvertConstSpanToWall() const {
  return SelectedAllOnFloorPlanes(p_ConstructionSpans, p_DrawingPlanes);
}

bool VeskBracingModelClass::canConvertDraftSpanToWall() const {
  return SelectedAllOnFloorPlanes(p_DraftSpans, p_DrawingPlanes);
}

bool VeskBracingModelClass::canEditSpansEndCuts() const {
  const auto two = FirstTwoSelected(p_DraftSpans);
  if (two.size() < 2) return false;
  // One span can be cut against the other only if they meet at an end, so it is enough that either
  // end of one lies on the other. The return tries it both ways round.
  auto endOn = [](const VeskDraftSpanClass* ends, const VeskDraftSpanClass* on) {
    for (const VeskNodeClass* n : {ends->INode(), ends->JNode()})
      if (n && on->IsPointOnSpan(n->point(), CrossingTolerance)) return true;
    return false;
  };
  return endOn(two[1], two[0]) || endOn(two[0], two[1]);
}

// True with nothing selected; a single selected node that may not move blocks the whole selection.
bool VeskBracingModelClass::canMoveNode() const {
  return std::none_of(p_Nodes.begin(), p_Nodes.end(), [](const auto& n) { return n->selected() && !n->canMove(); });
}

bool VeskBracingModelClass::selectedIsGroupSpan() const {
  return std::any_of(p_DraftSpans.begin(), p_DraftSpans.end(),
                     [](const auto& s) { return s->selected() && s->isGroupSpan(); });
}

bool VeskBracingModelClass::selectedIsWallSpan() const {
  return std::any_of(p_DraftSpans.begin(), p_DraftSpans.end(),
                     [](const auto& s) { return s->selected() && s->isWallSpan(); });
}

// The current span must itself be a group span, so this can be false even when every selected span
// is one.
bool VeskBracingModelClass::selectedAreGroupSpans() const {
  const VeskDraftSpanClass* current = currentDraftSpan();
  if (!current || !current->isGroupSpan()) return false;
  return std::all_of(p_DraftSpans.begin(), p_DraftSpans.end(),
                     [](const auto& s) { return !s->selected() || s->isGroupSpan(); });
}

void VeskBracingModelClass::SendToBackDraftSpan() {
  if (VeskDraftSpanClass* span = currentDraftSpan()) span->setDrawingNumber(++bracingModelData.DraftSpanDrawingCounter);
}

// The wall, plane type, stud type and selection state must all agree. The opening is tested only
// when one is given, so null accepts spans with any opening or none.
VeskDraftSpanClass* VeskBracingModelClass::FindDraftWallSpan(const VeskBracingWallDataClass* wall,
                                                             const VeskObjectClass* opening,
                                                             WallPlaneTypeSet planeType, WallStudTypeSet studType,
                                                             bool selectedState) const {
  for (const auto& s : p_DraftSpans) {
    auto* span = dynamic_cast<VeskDraftWallSpanClass*>(s.get());
    if (span && span->HasAsReference(wall) && (!opening || span->HasAsReference(opening)) &&
        span->wallPlaneType() == planeType && span->wallStudType() == studType && span->selected() == selectedState)
      return span;
  }
  return nullptr;
}

VeskBracingFlooringClass* VeskBracingModelClass::CreateAndAddFlooring() {
  return AddPlanItem(std::make_unique<VeskBracingFlooringClass>(this));
}

VeskBracingSpanGroupClass* VeskBracingModelClass::CreateAndAddSpanGroup() {
  auto* group = AddPlanItem(std::make_unique<VeskBracingSpanGroupClass>(this));
  const QString name = QStringLiteral("SpanGroup_") + QString::number(++bracingModelData.SpanGroupCounter);
  group->setUniqueName(name);
  group->setName(name);
  return group;
}

void VeskBracingModelClass::setCurrentDrawingPlane(VeskDrawingPlaneClass* plane) {
  // Setting the same plane again does not rebuild the draft lines, so a change to a wall needs its
  // own call to UpdateDraftLines.
  if (p_CurrentPlane.get() == plane) return;
  p_CurrentPlane = plane;
  UpdateDraftLines();
}

// Rebuilds the model's draft lines from the walls for the current plane. The old lines are dropped
// first, so pointers to them must not be kept across a call, and without a current plane the list
// stays empty.
void VeskBracingModelClass::UpdateDraftLines(const VeskBracingSystemDataClass* settings) {
  p_DraftLines.Clear();
  VeskDrawingPlaneClass* plane = currentDrawingPlane();
  if (!plane) return;
  for (const auto& wall : p_Walls) {
    wall->SetDraftLines(plane, settings);
    for (int i = 1; i <= wall->numberOfDraftLines(); ++i) {
      VeskDraftLineClass* line = CreateAndAddDraftLine();
      // The model gets a copy of its own, because the wall's lines are made anew for each plane
      // asked for. The reference added next leads from the copy back to its wall.
      wall->GetDraftLine(i)->PastePropertiesTo(line, true);
      line->AddReference(wall.get());
      line->setColor(255);
    }
    // The current wall's lines were just made for the model's plane, so they are made again for
    // the wall's own plane.
    if (wall.get() == currentWallData()) wall->SetDraftLines(wall->drawingPlane(), settings);
  }
}

// Makes a floor plane for each level that has none. Two floors both at 2700 share one, because the
// second finds the plane made for the first. Planes whose floor is gone are left in the list.
void VeskBracingModelClass::UpdateDrawingPlaneList() {
  for (const auto& floor : p_Floors) {
    if (FindDrawingPlaneOnHeight(dpt_FloorPlane, floor->floorLevel())) continue;
    VeskDrawingPlaneClass* plane = CreateAndAddDrawingPlane(dpt_FloorPlane);
    // The plane has to get its height before the next floor is looked at, as the search goes by
    // the origin's Y. X and Z stay as they were created.
    TPoint3D origin = plane->origin();
    origin.Y = float(floor->floorLevel());
    plane->setOrigin(origin);
    // Marked only when a plane was added, so a list already complete leaves the model's state
    // alone.
    SetModified();
    SetToCalculate();
  }
}
