/*
 * Edits the model's points, planes and floors, with each change passed to the record hook as one
 * command. The two single-point commands work out a position and hand it to UsePoint, which takes
 * a point already there or records a new one, then calls MakeCurrent. Points are held as pointers
 * while the model changes and turned back into numbers by NodeNumber afterwards, since numbers can
 * shift. The current item of the source kind is read from p_State first, because making a point
 * current clears it. Plane and floor deletes go through their refusal, then the question, then the
 * record.
 */
#include "VeskPlanPointActions.h"

#include <cmath>

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskPlanPointLocations.h"
#include "VeskPlanPointerRules.h"
#include "VeskSystemData.h"

namespace {

// Leads from the element type a command is given to the kind whose current number p_State holds.
// Types not listed fall to the draft line, matching the default cases of ItemWord, PointOnItem and
// AddPointAtMiddle; the four must stay in step.
PlanItemKind SourceKind(DraftElementTypeSet kind) {
  switch (kind) {
    case det_Wall: return pik_Wall;
    case det_ConstructionSpan: return pik_ConstructionLine;
    case det_DraftSpan: return pik_DraftSpan;
    default: return pik_DraftLine;
  }
}

// Fills the %1 of the "already exists" notice in AddPointAtMiddle.
QString ItemWord(DraftElementTypeSet kind) {
  switch (kind) {
    case det_Wall: return QStringLiteral("wall");
    case det_ConstructionSpan: return QStringLiteral("construction line");
    case det_DraftSpan: return QStringLiteral("span");
    default: return QStringLiteral("line");
  }
}

// Searches by address, not position, and answers the 1-based number. Callers treat -1 as "no such
// point", so it must stay below 1.
int NodeNumber(const VeskBracingModelClass& m, const VeskDraftNodeClass* node) {
  for (int i = 1; i <= m.numberOfNodes(); ++i)
    if (m.GetNode(i) == node) return i;
  return -1;
}

// The point at the ratio from the current item's point I; false without the item.
bool PointOnItem(const VeskBracingModelClass& m, DraftElementTypeSet kind, int number, double ratio, TPoint3D& at) {
  switch (kind) {
    case det_Wall: {
      const VeskBracingWallDataClass* w = m.GetWallData(number);
      if (!w) return false;
      at = w->GetPoint3DOnWall(true, ratio);
      return true;
    }
    case det_ConstructionSpan: {
      const VeskConstructionSpanClass* s = m.GetConstructionSpan(number);
      // A span lacking either end has no line to measure along, so both are checked before the
      // position is worked out.
      if (!s || !s->INode() || !s->JNode()) return false;
      at = s->GetPoint3DOnSpan(true, ratio);
      return true;
    }
    case det_DraftSpan: {
      const VeskDraftSpanClass* s = m.GetDraftSpan(number);
      if (!s || !s->INode() || !s->JNode()) return false;
      at = s->GetPoint3DOnSpan(true, ratio);
      return true;
    }
    default: {
      const VeskDraftLineClass* l = m.GetDraftLine(number);
      if (!l) return false;
      at = l->GetPoint3DOnLine(true, ratio);
      return true;
    }
  }
}

}  // namespace

// A current point is kept in three places, the number in p_State, the model's current node and the
// node's selected flag, and they are set together here. The old selection is cleared first, or the
// clearing would take the new point's flag as well. The source item's number goes too, so that the
// point is what the next command acts on.
void VeskPlanPointActions::MakeCurrent(DraftElementTypeSet kind, int point) {
  p_State.setSelectedItem(SourceKind(kind), -1);
  p_Model->SetSelectedState(false);
  if (VeskDraftNodeClass* node = p_Model->GetNode(point)) {
    p_State.setSelectedItem(pik_Point, point);
    VeskPlanPointerRules::SetModelCurrent(*p_Model, pik_Point, node);
    node->setSelected(true);
  }
}

// A point found within the tolerance gives a notice and no undo step. Only a missing one is
// recorded, and without a record hook none is made. The answer is the point's number, or -1 when
// there is neither.
int VeskPlanPointActions::UsePoint(DraftElementTypeSet kind, const TPoint3D& at, const QString& foundMessage) {
  int point = NodeNumber(*p_Model, p_Model->FindNodeAtPoint(at, kPlanPickTolerance));
  if (point > 0) {
    if (p_Hooks.message) p_Hooks.message(foundMessage);
  } else if (p_Hooks.record) {
    const VeskDraftNodeClass* made = nullptr;
    // The edit hands its new point out through the captured pointer. Its number is looked up after
    // the command has been recorded, and a false answer leaves the number at -1.
    if (p_Hooks.record(uret_BracingNodes, [&](VeskBracingModelClass& m) {
          made = m.CreateAndAddNode(at);
          return made != nullptr;
        }))
      point = NodeNumber(*p_Model, made);
  }
  if (point > 0) MakeCurrent(kind, point);
  return point;
}

// Without an item under the current number the command ends with -1 and shows no message.
int VeskPlanPointActions::AddPointAtMiddle(DraftElementTypeSet kind) {
  if (!p_Model) return -1;
  TPoint3D middle{};
  const int number = p_State.selectedItem(SourceKind(kind));
  switch (kind) {
    case det_Wall:
      if (const VeskBracingWallDataClass* w = p_Model->GetWallData(number)) middle = w->CalcMidCoordinate();
      else return -1;
      break;
    case det_DraftSpan:
      if (const VeskDraftSpanClass* s = p_Model->GetDraftSpan(number)) middle = s->CalcMidCoordinate();
      else return -1;
      break;
    case det_ConstructionSpan:
      // Takes the construction line's middle as ratio 0.5 through PointOnItem, which also refuses
      // a line with a missing end.
      if (!PointOnItem(*p_Model, kind, number, 0.5, middle)) return -1;
      break;
    default:
      if (const VeskDraftLineClass* l = p_Model->GetDraftLine(number)) middle = l->CalcMidCoordinate();
      else return -1;
      break;
  }
  // For a wall the notice reads "Point already exists at selected wall middle."
  return UsePoint(kind, middle, QStringLiteral("Point already exists at selected %1 middle.").arg(ItemWord(kind)));
}

// The model decides whether the selected items cross and writes the position into at. The current
// item's number plays no part in finding the crossing, but UsePoint still clears it once a point
// is made current.
int VeskPlanPointActions::AddPointAtIntersection(DraftElementTypeSet kind) {
  if (!p_Model) return -1;
  TPoint3D at{};
  if (!p_Model->CanAddNewPointAtIntersection(kind, at)) {
    if (p_Hooks.message) p_Hooks.message(QStringLiteral("Selected line segments are not intersecting."));
    return -1;
  }
  return UsePoint(kind, at, QStringLiteral("Point already exists at selected line segments intersection."));
}

// Uses a far tighter tolerance than UsePoint, so points can be set close together along one item.
// The current number is read before anything changes, since the end of the method clears it.
int VeskPlanPointActions::AddPointsAtLocations(DraftElementTypeSet kind, const QString& locations) {
  if (!p_Model || !p_Hooks.record) return -1;
  const int number = p_State.selectedItem(SourceKind(kind));
  const std::vector<double> ratios = VeskPlanPointLocations::Read(locations);
  const VeskDraftNodeClass* last = nullptr;
  // Points within a hundredth of a millimetre are used again: nothing to record for them.
  p_Hooks.record(uret_BracingNodes, [&](VeskBracingModelClass& m) {
    // Tells the record hook whether a new point was needed. If each ratio lands on an existing
    // point this stays false, yet the last of those points still becomes current below.
    bool made = false;
    for (double r : ratios) {
      TPoint3D at{};
      // A ratio with no position is skipped and the others go on; without a current item that
      // holds for the whole list.
      if (!PointOnItem(m, kind, number, r, at)) continue;
      last = m.FindNodeAtPoint(at, 0.01);
      if (!last) {
        last = m.CreateAndAddNode(at);
        made = true;
      }
    }
    return made;
  });
  // The number is taken after the recorded edit, from the pointer to the last point found or made.
  const int point = last ? NodeNumber(*p_Model, last) : -1;
  // Done here as well as in MakeCurrent, so the source item and the selection are dropped even
  // when no point came of it.
  p_State.setSelectedItem(SourceKind(kind), -1);
  p_Model->SetSelectedState(false);
  if (point > 0) MakeCurrent(kind, point);
  return point;
}

// Works in three steps inside one command: numbers to pointers, moves, then one merge. The answer
// is false when no typed position differed enough to move a point.
bool VeskPlanPointActions::ApplyPoints(const std::vector<TypedPoint>& typed) {
  if (!p_Model || !p_Hooks.record) return false;
  return p_Hooks.record(uret_BracingNodes, [&](VeskBracingModelClass& m) {
    // The points first: a merge renumbers them.
    std::vector<std::pair<VeskDraftNodeClass*, TPoint3D>> moves;
    // A number the model has no point for is dropped, and the remaining rows are still applied.
    for (const TypedPoint& t : typed)
      if (VeskDraftNodeClass* node = m.GetNode(t.number)) moves.emplace_back(node, t.at);
    bool moved = false;
    for (const auto& [node, at] : moves) {
      const TPoint3D from = node->point();
      // The typed position is absolute while the model moves by an offset: from X 1000 to a typed
      // 1250 gives 250. The length of the whole offset counts, so 1 mm in X alone is no move, but
      // 1 mm in both X and Y is about 1.41 mm and is one.
      const TPoint3D offset{at.X - from.X, at.Y - from.Y, at.Z - from.Z};
      // A millimetre or less is the grid's rounding, no move.
      if (std::sqrt(double(offset.X) * offset.X + double(offset.Y) * offset.Y + double(offset.Z) * offset.Z) <= 1.0)
        continue;
      m.TranslateDraftNode(node, p_Settings, true, offset);
      moved = true;
    }
    // Left until the last move is done, because a merge in between could remove a point that is
    // still waiting in the list.
    if (moved) m.ClearDuplicatedNodes();
    return moved;
  });
}

// Fewer than three selected points are turned down before anything is recorded.
bool VeskPlanPointActions::AddDimensionThroughSelectedPoints(VeskDrawingPlaneClass* plane) {
  if (!p_Model || !plane || !p_Hooks.record || p_Model->numberOfSelectedNodes() < 3) return false;
  return p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    // The comparison of counts before and after tells the record hook whether a dimension was
    // really added.
    const int before = m.numberOfDimensions();
    m.CreateAndAddDimensionForMultipleSelection(*plane);
    return m.numberOfDimensions() != before;
  });
}

// Has no draft line case: types other than wall, framing span and construction line give no item
// and the answer is false. The casts bring the three unrelated pointer types to the common base
// that AddPlaneForObject is given.
bool VeskPlanPointActions::AddPlaneAtItemNode(DraftElementTypeSet kind, bool iNode) {
  if (!p_Model || !p_Hooks.record) return false;
  const int number = p_State.selectedItem(SourceKind(kind));
  VeskObjectClass* item = kind == det_Wall             ? static_cast<VeskObjectClass*>(p_Model->GetWallData(number))
                          : kind == det_DraftSpan      ? static_cast<VeskObjectClass*>(p_Model->GetDraftSpan(number))
                          : kind == det_ConstructionSpan ? static_cast<VeskObjectClass*>(p_Model->GetConstructionSpan(number))
                                                         : nullptr;
  if (!item) return false;
  return p_Hooks.record(uret_BracingModel,
                        [&](VeskBracingModelClass& m) { return m.AddPlaneForObject(item, dpt_UserDefined, iNode); });
}

// Shared with the item deletes, so both show the same text. The caller's phrase must carry the
// question mark, as in "selected wall(s)?".
QString VeskPlanPointActions::DeleteQuestion(const QString& what) {
  return QStringLiteral("Are you sure you wish to delete %1\r\n\r\n(See Set>System>Preferences>General to remove this prompt)")
      .arg(what);
}

// Same rule as for items: the ConfirmToDelete setting decides whether to ask, and a wanted
// question without a confirm hook counts as No.
bool VeskPlanPointActions::Confirmed(const QString& what) const {
  if (!p_Settings || !p_Settings->systemData.ConfirmToDelete) return true;
  return p_Hooks.confirm && p_Hooks.confirm(DeleteQuestion(what));
}

// The last plane of the model is refused without a message, the last floor plane at its height
// with one. With two floor planes at Y 2700 the count is 2, so one of them can go and the other
// then has to stay.
bool VeskPlanPointActions::DeletePlane(VeskDrawingPlaneClass* plane) {
  if (!p_Model || !plane || !p_Hooks.record || p_Model->numberOfDrawingPlanes() <= 1) return false;
  const double height = plane->origin().Y;
  if (plane->planType() == dpt_FloorPlane && p_Model->CountDrawingPlaneOnHeight(dpt_FloorPlane, height) <= 1) {
    // The name and height go in through one arg call, which replaces both places in a single pass,
    // so a plane name containing "%2" is not filled in itself. The height shows up to six
    // significant digits.
    if (p_Hooks.message)
      p_Hooks.message(QStringLiteral("Selected drawing plane '%1' can not be deleted.\r\nFor application to work "
                                     "correctly we need at least one 'Floor plane' with Y = %2.")
                          .arg(plane->name(), QString::number(height, 'g')));
    return false;
  }
  if (!Confirmed(QStringLiteral("selected drawing plane?"))) return false;
  return p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    m.RemoveDrawingPlane(plane);
    return true;
  });
}

// Follows DeletePlane's order of refusal, question and record. Walls assigned to the floor are the
// one reason to refuse, so they have to be moved or deleted first.
bool VeskPlanPointActions::DeleteFloor(VeskBracingFloorDataClass* floor) {
  if (!p_Model || !floor || !p_Hooks.record) return false;
  if (p_Model->HasWallDataOnFloor(floor)) {
    if (p_Hooks.message)
      p_Hooks.message(QStringLiteral("Selected floor data '%1' can not be deleted.\r\nThere are wall panels assigned "
                                     "on this floor.")
                          .arg(floor->name()));
    return false;
  }
  if (!Confirmed(QStringLiteral("selected floor data?"))) return false;
  return p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    m.RemoveFloorData(floor);
    return true;
  });
}
