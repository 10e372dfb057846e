// Moving, extending and trimming the ends of walls and spans: an end goes
// with its node, or the item alone goes to the node at the new place.
#include <cmath>

#include "VeskBracingModel.h"
#include "PlanItemEnds.h"
#include "VeskLine.h"
#include "VeskMaths.h"

// Changes where walls and spans end by working on their nodes. ShiftItemEnd is the shared step:
// with move set, the node itself goes to the target or merges into a node found there, and
// whatever hangs on it follows; otherwise only the item is hung on a found or new node.
// MoveItemEnds feeds it offsets, and ExtendItemEndToObject a target worked out from another
// object; both then mark the model for redrawing and calculation. TestNearestIntersection stands
// apart and keeps the nearest crossing through its reference arguments.
VeskDraftNodeClass* VeskBracingModelClass::ShiftItemEnd(VeskObjectClass* item, VeskDraftNodeClass* node,
                                                        const TPoint3D& target, bool move) {
  VeskDraftNodeClass* found = FindNodeAtPoint(target, NodeShareTolerance);
  // A short shift can find the node itself within the tolerance. It must not be merged into
  // itself, so it counts as nothing found.
  if (found == node) found = nullptr;
  if (move) {
    if (found) return MergeNodeInto(node, found);
    node->setPoint(target);
    return node;
  }
  auto* wall = dynamic_cast<VeskBracingWallDataClass*>(item);
  VeskDraftNodeClass* used = found;
  // A wall ends on wall nodes only.
  if (used && wall && !dynamic_cast<VeskBracingNodeClass*>(used)) used = ReplaceWithWallNode(used);
  if (!used) used = wall ? static_cast<VeskDraftNodeClass*>(CreateAndAddWallNode(target)) : CreateAndAddDraftSpanNode(target);
  used->setPoint(target);
  // An item that does not hang on this node stays as it is, though the node at the target has by
  // now been found or made.
  if (!item || !node->HasAsReference(item)) return used;
  node->RemoveReference(item);
  used->AddReference(item);
  if (auto* span = dynamic_cast<VeskCommonSpanClass*>(item)) {
    if (span->INode() == node)
      span->setINode(used);
    else if (span->JNode() == node)
      span->setJNode(used);
  } else if (wall) {
    wall->SetNode(wall->INode() == node ? 1 : 2, used);
  }
  return used;
}

void VeskBracingModelClass::MoveItemEnds(VeskObjectClass* item, const TPoint3D& offsetI, const TPoint3D& offsetJ,
                                         bool moveI, bool moveJ) {
  if (!item) return;
  const TPoint3D offsets[2] = {offsetI, offsetJ};
  const bool moves[2] = {moveI, moveJ};
  for (int end = 1; end <= 2; ++end) {
    const TPoint3D& offset = offsets[end - 1];
    VeskDraftNodeClass* node = ItemEndNode(item, end);
    if (!node || Point3DLength(offset) <= SameItemTolerance) continue;
    ShiftItemEnd(item, node, AddPoint3D(node->point(), offset), moves[end - 1]);
    item->SetToRedraw();
    SetModified();
    SetToCalculate();
  }
}

void VeskBracingModelClass::ExtendItemEndToObject(VeskObjectClass* item, VeskObjectClass* other,
                                                  ExtendObjectTypeSet kind) {
  VeskDraftNodeClass *n1 = ItemEndNode(item, 1), *n2 = ItemEndNode(item, 2);
  if (!n1 || !n2 || !other) return;
  const auto* picked = dynamic_cast<const VeskSelectableObjectClass*>(item);
  const TPoint3D click = picked ? picked->clickPoint() : n2->point();
  // The end nearer the click moves. On a tie, or for an item without a click point, it is end J.
  const bool endTwo = Distance3D(click, n1->point()) >= Distance3D(click, n2->point());
  VeskDraftNodeClass* moving = endTwo ? n2 : n1;
  const TPoint3D fixed = (endTwo ? n1 : n2)->point();
  TPoint3D target{};
  bool valid = false;
  if (kind == eot_ToPoint) {
    if (const auto* node = dynamic_cast<const VeskNodeClass*>(other)) {
      target = node->point();
      valid = Distance3D(target, fixed) > SameItemTolerance;
    }
  } else {
    TPoint3D a, b;
    if (!ItemEndPoints(other, true, a, b)) return;
    const VeskLineClass line(nullptr, n1->point(), n2->point()), otherLine(nullptr, a, b);
    switch (kind) {
      case eot_Perpendicular:
        // The foot of the perpendicular from the fixed end, so the item turns to meet the other
        // one squarely instead of keeping its direction.
        target = otherLine.PointProjectionOnLine(fixed);
        valid = Distance3D(target, fixed) > SameItemTolerance;
        break;
      case eot_Intersect:
        valid = line.LineSegmentIntersectionWithLineSegment(otherLine, target, CrossingTolerance);
        break;
      default:
        valid = line.IntersectionWithLine(otherLine, target);
        break;
    }
  }
  if (!valid) return;
  if (kind == eot_Intersect) {
    // Only a node at the crossing; the item stays as it is.
    if (!FindNodeAtPoint(target, NodeShareTolerance)) {
      CreateAndAddNode(target);
      SetModified();
    }
    return;
  }
  // A node used by this item alone may move. A shared one stays, or the other items on it would be
  // dragged along. This has to be read before the shift changes the references.
  const bool alone = moving->numberOfReferences() == 1;
  // Null when the node moves, since ShiftItemEnd may then have merged it into another.
  VeskDraftNodeClass* left = alone ? nullptr : moving;
  VeskDraftNodeClass* now = ShiftItemEnd(item, moving, target, alone);
  if (dynamic_cast<VeskBracingWallDataClass*>(item)) {
    for (VeskDraftNodeClass* n : {now, left})
      if (auto* wallNode = dynamic_cast<VeskBracingNodeClass*>(n)) wallNode->UpdateIntersectionList();
  }
  item->SetToRedraw();
  SetModified();
  SetToCalculate();
}

bool VeskBracingModelClass::TestNearestIntersection(const VeskLineClass& probe, const VeskLineClass& candidate,
                                                    double tolerance, bool allowEnds, double& distance, double& best,
                                                    TPoint3D& point, TPoint3D& point2,
                                                    CreateNewItemDataType& newItemData,
                                                    const TPoint3D& referencePoint, double extra) {
  TPoint3D x;
  if (!probe.LineSegmentIntersectionWithLineSegment(candidate, x, tolerance)) return false;
  if (Distance3D(x, referencePoint) > tolerance + extra) return false;
  if (!allowEnds && (candidate.PointDistanceFromLineSegment(probe.p1()) <= tolerance ||
                     candidate.PointDistanceFromLineSegment(probe.p2()) <= tolerance))
    return false;
  distance = Distance3D(probe.p1(), x);
  // An equal distance does not replace the earlier find. The distance argument has already been
  // written here, while best, the points and the start point change only on success.
  if (distance >= best) return false;
  best = distance;
  newItemData.StartPoint = probe.p1();
  point = x;
  point2 = x;
  return true;
}
