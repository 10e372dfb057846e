/*
 * Offers and runs the plan's copy and paste entries. View works out whether an entry is enabled
 * and how it reads, from the model, the plane, the floor and the editor's selected item numbers;
 * Execute asks View again and then hands the action to a copy or paste method. Copying stores the
 * item and its floor in the model, and the later pastes read them from there. Pastes change the
 * plan inside the record hook, and those that need choices ask another hook first, whose false
 * answer ends the paste before anything is recorded.
 */
#include "VeskPlanCopyPasteActions.h"

#include <cmath>
#include <deque>

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"

// Built once, on the first call, and shared afterwards. View finds a caption by searching for the
// action, so the order doesn't matter to it, but an action without a row here would get an empty
// caption.
const std::vector<PlanCopyPasteName>& PlanCopyPasteNames() {
  using A = PlanCopyPaste;
  static const std::vector<PlanCopyPasteName> names = {
      {A::CopyWallProperties, "ActionCopyWallProperties", "Copy wall properties"},
      {A::CopySpanProperties, "ActionCopySpanProperties", "Copy span properties"},
      {A::CopyConstructionLineProperties, "ActionCopyConstructionLineProperties", "Copy construction line properties"},
      {A::CopyNodeProperties, "ActionCopyNodeProperties", "Copy point properties"},
      {A::PasteWallProperties, "ActionPasteWallProperties", "Paste wall properties..."},
      {A::PasteSpanProperties, "ActionPasteSpanProperties", "Paste span properties"},
      {A::PasteNodeProperties, "ActionPasteNodeProperties", "Paste point properties"},
      {A::CopyFloorProperties, "ActionCopyFloorProperties", "Copy wall(s) from floor"},
      {A::PasteFloorProperties, "ActionPasteFloorProperties", "Paste wall(s) from floor"},
      {A::PasteWall, "ActionPasteWall", "Paste wall..."},
      {A::PasteWallFromUserPoint, "ActionPasteWallFromUserPoint", "From user point..."},
      {A::PasteWallWithOffset, "ActionPasteWallWithOffset", "With offset..."},
      {A::PasteWallToCurrentFloor, "ActionPasteWallToCurrentFloor", "To current floor"},
      {A::PasteWallToPoint, "ActionPasteWallToPoint", "Paste wall to point..."},
      {A::PasteDraftSpan, "ActionPasteDraftSpan", "Paste draft span..."},
      {A::PasteDraftSpanFromUserPoint, "ActionPasteDraftSpanFromUserPoint", "From user point..."},
      {A::PasteDraftSpanWithOffset, "ActionPasteDraftSpanWithOffset", "With offset..."},
      {A::PasteDraftSpanToCurrentFloor, "ActionPasteDraftSpanToCurrentFloor", "To current floor"},
      {A::PasteDraftSpanToPoint, "ActionPasteDraftSpanToPoint", "Paste draft span to point..."},
      {A::PasteConstructionSpan, "ActionPasteConstructionSpan", "Paste construction line..."},
      {A::PasteConstructionSpanFromUserPoint, "ActionPasteConstructionSpanFromUserPoint", "From user point..."},
      {A::PasteConstructionSpanWithOffset, "ActionPasteConstructionSpanWithOffset", "With offset..."},
      {A::PasteConstructionSpanToCurrentFloor, "ActionPasteConstructionSpanToCurrentFloor", "To current floor"},
      {A::PasteConstructionLineToPoint, "ActionPasteConstructionLineToPoint", "Paste construction line to point..."},
      {A::CopyDraftSpanPerpendicular, "ActionCopyDraftSpanPerpendicular", "Copy span perpendicular..."},
      {A::CopyConstructionLinePerpendicular, "ActionCopyConstructionLinePerpendicular",
       "Copy construction line perpendicular..."},
  };
  return names;
}

namespace {

// A missing item reads as 0, so captions can be put together before it is known whether there is a
// copied item.
QString Number(const VeskObjectClass* item) { return QString::number(item ? item->number() : 0); }

// A caption with the item's number while enabled, the plain one otherwise.
PlanCopyPasteView Shown(bool enabled, const QString& numbered, const QString& plain) {
  // Both texts are already built when this is called, even for a disabled entry, so the callers'
  // expressions have to cope with missing items. "Paste wall 0" can be built this way but isn't
  // shown, because the entries using it need a copied wall to be enabled.
  return {enabled, enabled ? numbered : plain};
}

int SelectedSpans(const VeskBracingModelClass& m) {
  int n = 0;
  for (int i = 1; i <= m.numberOfDraftSpans(); ++i) n += m.GetDraftSpan(i)->selected();
  return n;
}

// View only asks whether this is above 0, to keep an empty floor from being copied.
int WallsOn(const VeskBracingModelClass& m, const VeskBracingFloorDataClass& floor) {
  int n = 0;
  for (int i = 1; i <= m.numberOfWallData(); ++i) n += floor.IsWallDataOnFloor(*m.GetWallData(i));
  return n;
}

// Translates an item kind into the element set that limits which process marks PastePerpendicular
// clears. Points have no counterpart here and give det_None.
DraftElementTypeSet ElementOf(PlanItemKind kind) {
  switch (kind) {
    case pik_Wall: return det_Wall;
    case pik_DraftSpan: return det_DraftSpan;
    case pik_ConstructionLine: return det_ConstructionSpan;
    default: return det_None;
  }
}

}  // namespace

void VeskPlanCopyPasteActions::setPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
// This floor has two roles: Copy stores it as the source of the copied item, and the pastes
// compare it with that source or use it as their target.
void VeskPlanCopyPasteActions::setFloor(VeskBracingFloorDataClass* floor) { p_Floor = floor; }

// The model's current item wins over the editor's number, which is only the fallback. The result
// can be null, and both Copy and PastePerpendicular stop on that.
VeskObjectClass* VeskPlanCopyPasteActions::CurrentItem(PlanItemKind kind) const {
  if (!p_Model) return nullptr;
  const int n = p_State.selectedItem(kind);
  // The plan's current item, which the click set with the editor's number.
  switch (kind) {
    case pik_Wall: return p_Model->currentWallData() ? p_Model->currentWallData() : p_Model->GetWallData(n);
    case pik_DraftSpan: return p_Model->currentDraftSpan() ? p_Model->currentDraftSpan() : p_Model->GetDraftSpan(n);
    case pik_ConstructionLine:
      return p_Model->currentConstructionSpan() ? p_Model->currentConstructionSpan() : p_Model->GetConstructionSpan(n);
    case pik_Point: return p_Model->currentDraftNode() ? p_Model->currentDraftNode() : p_Model->GetNode(n);
    default: return nullptr;
  }
}

// Returns what Copy last stored for this kind, which is independent of the present selection.
// PasteObject stops when it is null.
VeskObjectClass* VeskPlanCopyPasteActions::CopiedItem(PlanItemKind kind) const {
  if (!p_Model) return nullptr;
  switch (kind) {
    case pik_Wall: return p_Model->copyWallData();
    case pik_DraftSpan: return p_Model->copyDraftSpan();
    case pik_ConstructionLine: return p_Model->copyConstructionSpan();
    case pik_Point: return p_Model->copyDraftNode();
    default: return nullptr;
  }
}

// Changes nothing, so it can be asked at any time. The conditions shared by several entries are
// worked out first and the switch only combines them. Without a model the entry is disabled and
// keeps its caption from the table.
PlanCopyPasteView VeskPlanCopyPasteActions::View(PlanCopyPaste action) const {
  using A = PlanCopyPaste;
  QString plain;
  for (const PlanCopyPasteName& n : PlanCopyPasteNames())
    if (n.action == action) plain = QLatin1String(n.caption);
  if (!p_Model) return {false, plain};
  const VeskBracingModelClass& m = *p_Model;
  const bool plane = p_Plane != nullptr;
  const bool floorPlane = plane && p_Plane->planType() == dpt_FloorPlane;
  // Two missing floors compare equal, so the same-floor pastes stay available when no floor is
  // involved. With a floor on one side only, this and otherFloor are both false, and neither the
  // same-floor pastes nor the one to the current floor are enabled.
  const bool sameFloor = p_Floor == m.copyItemFloorData();
  // The level difference needs both floors.
  const bool otherFloor = !sameFloor && p_Floor && m.copyItemFloorData();
  // The model's count and the editor's number both have to agree on a point: the count rules out
  // several points, and the number is what PasteObject later uses to fetch it.
  const bool onePoint = m.numberOfSelectedNodes() == 1 && p_State.selectedItem(pik_Point) > 0;
  // Copy and PasteProperties set the number of their kind to -1, so the tests for > 0 below fail
  // until an item of that kind is picked again.
  const int wall = p_State.selectedItem(pik_Wall), span = p_State.selectedItem(pik_DraftSpan),
            line = p_State.selectedItem(pik_ConstructionLine), point = p_State.selectedItem(pik_Point);
  const VeskBracingWallDataClass* copyWall = m.copyWallData();
  const VeskDraftSpanClass* copySpan = m.copyDraftSpan();
  const VeskConstructionSpanClass* copyLine = m.copyConstructionSpan();
  const QString wallN = QStringLiteral("Paste wall ") + Number(copyWall);
  const QString spanN = QStringLiteral("Paste span ") + Number(copySpan);
  const QString lineN = QStringLiteral("Paste construction line ") + Number(copyLine);
  // Gives, for example, "7 (B1)" for span 7 described as B1, and "0 ()" when there is no copied
  // span.
  auto spanText = [](int number, const VeskDraftSpanClass* s) {
    return QString::number(number) + QStringLiteral(" (") + (s ? s->description() : QString()) + QStringLiteral(")");
  };
  switch (action) {
    // The copy entries need exactly one selected item, because the model keeps a single copied
    // item per kind. The property pastes further down accept one or more.
    case A::CopyWallProperties:
      return Shown(m.numberOfSelectedWallData() == 1 && wall > 0,
                   QStringLiteral("Copy wall %1 properties").arg(wall), plain);
    case A::CopySpanProperties:
      return Shown(SelectedSpans(m) == 1 && span > 0,
                   QStringLiteral("Copy span ") + spanText(span, m.GetDraftSpan(span)) + QStringLiteral(" properties"),
                   plain);
    case A::CopyConstructionLineProperties:
      return Shown(m.numberOfSelectedConstructionSpans() == 1 && line > 0,
                   QStringLiteral("Copy construction line %1 properties").arg(line), plain);
    case A::CopyNodeProperties:
      return Shown(m.numberOfSelectedNodes() == 1 && point > 0, QStringLiteral("Copy point %1 properties").arg(point),
                   plain);
    // The table caption ends in dots, so the disabled text is given separately here without them.
    case A::PasteWallProperties:
      return Shown(m.numberOfSelectedWallData() >= 1 && wall > 0 && copyWall, wallN + QStringLiteral(" properties"),
                   QStringLiteral("Paste wall properties"));
    case A::PasteSpanProperties:
      return Shown(SelectedSpans(m) >= 1 && span > 0 && copySpan,
                   QStringLiteral("Paste span ") + spanText(copySpan ? copySpan->number() : 0, copySpan) +
                       QStringLiteral(" properties"),
                   plain);
    case A::PasteNodeProperties:
      return Shown(m.numberOfSelectedNodes() >= 1 && point > 0 && m.copyDraftNode(),
                   QStringLiteral("Paste point ") + Number(m.copyDraftNode()) + QStringLiteral(" properties"), plain);
    // Works from the model's current floor, not from the floor given to setFloor, and so does the
    // matching branch in Execute.
    case A::CopyFloorProperties: {
      const VeskBracingFloorDataClass* f = m.currentFloorData();
      return Shown(f && WallsOn(m, *f) > 0 && floorPlane,
                   QStringLiteral("Copy wall(s) from floor '") + (f ? f->name() : QString()) + QLatin1Char('\''), plain);
    }
    // The copied floor itself is ruled out as the target, so this entry becomes available only
    // after another floor is made current.
    case A::PasteFloorProperties: {
      const VeskBracingFloorDataClass* f = m.copyFloorData();
      return Shown(f && f != m.currentFloorData() && floorPlane,
                   QStringLiteral("Paste wall(s) from floor '") + (f ? f->name() : QString()) + QLatin1Char('\''),
                   plain);
    }
    case A::PasteWall: return Shown(copyWall && floorPlane, wallN, QStringLiteral("Paste wall"));
    // These two need the source floor and PasteWallToCurrentFloor needs a different one, so they
    // are never enabled together with it.
    case A::PasteWallFromUserPoint:
    case A::PasteWallWithOffset: return {copyWall && floorPlane && sameFloor, plain};
    case A::PasteWallToCurrentFloor: return {copyWall && floorPlane && otherFloor, plain};
    case A::PasteWallToPoint:
      return Shown(copyWall && onePoint && floorPlane, wallN + QStringLiteral(" from point"),
                   QStringLiteral("Paste wall from point"));
    // The parent entry needs only a copied span, while its wall counterpart also needs a floor
    // plane. The plane and floor conditions sit on the entries below it, so the parent can be
    // enabled while all of them are disabled.
    case A::PasteDraftSpan: return Shown(copySpan, spanN, QStringLiteral("Paste span"));
    // Any plane will do for a span here, where a wall needs a floor plane.
    case A::PasteDraftSpanFromUserPoint:
    case A::PasteDraftSpanWithOffset: return {copySpan && plane && sameFloor, plain};
    case A::PasteDraftSpanToCurrentFloor: return {copySpan && floorPlane && otherFloor, plain};
    case A::PasteDraftSpanToPoint:
      return Shown(copySpan && onePoint && plane, spanN + QStringLiteral(" from point"),
                   QStringLiteral("Paste span from point"));
    case A::PasteConstructionSpan: return Shown(copyLine, lineN, QStringLiteral("Paste construction line"));
    case A::PasteConstructionSpanFromUserPoint: return {copyLine && floorPlane && sameFloor, plain};
    case A::PasteConstructionSpanWithOffset: return {copyLine && plane && sameFloor, plain};
    case A::PasteConstructionSpanToCurrentFloor: return {copyLine && floorPlane && otherFloor, plain};
    case A::PasteConstructionLineToPoint:
      return Shown(copyLine && onePoint && plane, lineN + QStringLiteral(" from point"),
                   QStringLiteral("Paste construction line from point"));
    // One selected span is enough, but all selected ones are copied; the numbered one is what the
    // dialog is opened on.
    case A::CopyDraftSpanPerpendicular: return {SelectedSpans(m) >= 1 && span > 0 && plane, plain};
    case A::CopyConstructionLinePerpendicular:
      return {m.numberOfSelectedConstructionSpans() >= 1 && line > 0 && plane, plain};
  }
  return {false, plain};
}

// Asking View again keeps an action from running on a state that has changed since the menu was
// drawn. It also guarantees a model for the branches below, which use p_Model without testing it.
bool VeskPlanCopyPasteActions::Execute(PlanCopyPaste action) {
  using A = PlanCopyPaste;
  if (!View(action).enabled) return false;
  switch (action) {
    case A::CopyWallProperties: return Copy(pik_Wall);
    case A::CopySpanProperties: return Copy(pik_DraftSpan);
    case A::CopyConstructionLineProperties: return Copy(pik_ConstructionLine);
    case A::CopyNodeProperties: return Copy(pik_Point);
    case A::PasteWallProperties: return PasteProperties(pik_Wall);
    case A::PasteSpanProperties: return PasteProperties(pik_DraftSpan);
    case A::PasteNodeProperties: return PasteProperties(pik_Point);
    case A::CopyFloorProperties:
      // Only remembers the floor: nothing is recorded, and the selection stays as it is.
      p_Model->setCopyFloorData(p_Model->currentFloorData());
      return true;
    case A::PasteFloorProperties: return PasteFloorWalls();
    case A::PasteWallFromUserPoint: return PasteObject(pik_Wall, poet_ToUserPoint);
    case A::PasteWallWithOffset: return PasteObject(pik_Wall, poet_WithOffset);
    case A::PasteWallToCurrentFloor: return PasteObject(pik_Wall, poet_ToCurrentFloor);
    case A::PasteWallToPoint: return PasteObject(pik_Wall, poet_ToSelectedPoint);
    case A::PasteDraftSpanFromUserPoint: return PasteObject(pik_DraftSpan, poet_ToUserPoint);
    case A::PasteDraftSpanWithOffset: return PasteObject(pik_DraftSpan, poet_WithOffset);
    case A::PasteDraftSpanToCurrentFloor: return PasteObject(pik_DraftSpan, poet_ToCurrentFloor);
    case A::PasteDraftSpanToPoint: return PasteObject(pik_DraftSpan, poet_ToSelectedPoint);
    case A::PasteConstructionSpanFromUserPoint: return PasteObject(pik_ConstructionLine, poet_ToUserPoint);
    case A::PasteConstructionSpanWithOffset: return PasteObject(pik_ConstructionLine, poet_WithOffset);
    case A::PasteConstructionSpanToCurrentFloor: return PasteObject(pik_ConstructionLine, poet_ToCurrentFloor);
    case A::PasteConstructionLineToPoint: return PasteObject(pik_ConstructionLine, poet_ToSelectedPoint);
    case A::CopyDraftSpanPerpendicular: return PastePerpendicular(pik_DraftSpan);
    case A::CopyConstructionLinePerpendicular: return PastePerpendicular(pik_ConstructionLine);
    case A::PasteWall:
    case A::PasteDraftSpan:
    case A::PasteConstructionSpan: return false;  // submenus
  }
  return false;
}

// Doesn't test the model; each caller has already got an item from it or passed the check in
// Execute.
void VeskPlanCopyPasteActions::ClearSelection() {
  p_Model->SetSelectedState(false);
  p_Model->SetLabelSelectedState(false);
}

// Copying isn't recorded as a command, since only the model's copy slots and the selection change.
// With no current item it leaves the previous copy in place.
bool VeskPlanCopyPasteActions::Copy(PlanItemKind kind) {
  VeskObjectClass* item = CurrentItem(kind);
  if (!item) return false;
  switch (kind) {
    // The casts hold because CurrentItem picks the item by the same kind, so a new kind has to be
    // added to both switches.
    case pik_Wall: p_Model->setCopyWallData(static_cast<VeskBracingWallDataClass*>(item)); break;
    case pik_DraftSpan: p_Model->setCopyDraftSpan(static_cast<VeskDraftSpanClass*>(item)); break;
    case pik_ConstructionLine: p_Model->setCopyConstructionSpan(static_cast<VeskConstructionSpanClass*>(item)); break;
    case pik_Point: p_Model->setCopyDraftNode(static_cast<VeskDraftNodeClass*>(item)); break;
    default: return false;
  }
  // Drops the editor's number along with the selection cleared below, so View doesn't go on
  // offering entries for an item that is no longer selected.
  p_State.setSelectedItem(kind, -1);
  // One source floor is kept for all four kinds, so the latest copy decides which floor the later
  // pastes compare with.
  p_Model->setCopyItemFloorData(p_Floor);
  ClearSelection();
  return true;
}

// Walls and spans first ask which properties to paste, and a missing hook or a false answer
// returns before anything is recorded. Points have no such choice and are pasted directly. Any
// other kind leaves recorded false and so does nothing.
bool VeskPlanCopyPasteActions::PasteProperties(PlanItemKind kind) {
  if (!p_Hooks.record) return false;
  bool recorded = false;
  if (kind == pik_Wall) {
    PasteWallDataSet chosen{};
    if (!p_Hooks.pasteWallData || !p_Hooks.pasteWallData(chosen)) return false;
    const VeskSystemDataClass* settings = p_Settings;
    recorded = p_Hooks.record(uret_BracingModel, [chosen, settings](VeskBracingModelClass& m) {
      m.PasteWallPropertiesTo(chosen);
      // The labels are brought up to date after the properties are pasted and within the same
      // command, so they follow the new values and belong to the same undo step.
      m.RestoreVoidLabelLists();
      m.UpdateWallBracingLabels();
      m.UpdateWallOpeningLabels();
      // Works on the current wall alone, and is skipped when there is none.
      if (VeskBracingWallDataClass* current = m.currentWallData()) current->RecalculateFasteners(settings);
      return true;
    });
  } else if (kind == pik_DraftSpan) {
    PasteSpanDataSet chosen = 0;
    if (!p_Hooks.pasteSpanData || !p_Hooks.pasteSpanData(chosen)) return false;
    recorded = p_Hooks.record(uret_BracingModel, [chosen](VeskBracingModelClass& m) {
      m.PasteSpanPropertiesTo(chosen);
      return true;
    });
  } else if (kind == pik_Point) {
    recorded = p_Hooks.record(uret_BracingModel, [](VeskBracingModelClass& m) {
      m.PasteNodePropertiesTo();
      return true;
    });
  }
  // When nothing was recorded the selection and the number are kept, so the same paste can be
  // tried again at once.
  if (!recorded) return false;
  p_State.setSelectedItem(kind, -1);
  ClearSelection();
  return true;
}

// Tests neither the copied floor nor the model: it relies on Execute having found the entry
// enabled, which needs a copied floor other than the current one.
bool VeskPlanCopyPasteActions::PasteFloorWalls() {
  if (!p_Hooks.record) return false;
  const VeskSystemDataClass* settings = p_Settings;
  // Recorded like every other paste, so that an Undo takes it back.
  return p_Hooks.record(uret_BracingModel, [settings](VeskBracingModelClass& m) {
    m.PasteFloorWallPropertiesTo(settings);
    return true;
  });
}

// The level difference goes into Y, the vertical axis here, rounded to a whole number. From level
// 3000.4 to 5700 the difference 2699.6 becomes 2700, and the opposite way gives -2700. With either
// floor missing no shift is worked out.
TPoint3D VeskPlanCopyPasteActions::FloorLevelOffset(const VeskBracingFloorDataClass* from,
                                                    const VeskBracingFloorDataClass* to) {
  if (!from || !to) return {};
  return {0, float(std::round(double(to->floorLevel()) - double(from->floorLevel()))), 0};
}

// Turns a shift within the plane into a global one. LocalToGlobal also adds the plane's position,
// so that of the local origin is taken off again: if the origin lies at (1000, 0, 500) and v lands
// at (1200, 0, 500), the result is (200, 0, 0).
TPoint3D VeskPlanCopyPasteActions::PlaneVector(VeskDrawingPlaneClass& plane, const TPointF& v) {
  const TPoint3D at = plane.LocalToGlobal(v);
  const TPoint3D origin = plane.LocalToGlobal(TPointF{0, 0});
  return {at.X - origin.X, at.Y - origin.Y, at.Z - origin.Z};
}

// Pastes the copied item by one of two routes. To the current floor, the shift follows from the
// two levels and nothing is asked. The other modes need a plane and get position, spacing and
// number of copies from the hook.
bool VeskPlanCopyPasteActions::PasteObject(PlanItemKind kind, PasteObjectEditorTypeSet mode) {
  VeskObjectClass* item = CopiedItem(kind);
  if (!item || !p_Hooks.record) return false;
  TPoint3D origin, offset;
  int count = 1;
  if (mode == poet_ToCurrentFloor) {
    // The count stays 1 and offset is left as it was made, because this route places a single copy
    // directly above or below the original.
    origin = FloorLevelOffset(p_Model->copyItemFloorData(), p_Floor);
  } else {
    if (!p_Plane || !p_Hooks.pasteObject) return false;
    PasteObjectRequest request;
    request.item = item;
    request.mode = mode;
    // Only the paste to a selected point passes a node along; in the other modes the hook gets
    // null and has to find the position another way.
    request.point = mode == poet_ToSelectedPoint ? p_Model->GetNode(p_State.selectedItem(pik_Point)) : nullptr;
    request.plane = p_Plane;
    PasteObjectAnswer answer;
    if (!p_Hooks.pasteObject(request, answer)) return false;
    // A NaN or infinite coordinate would spread through the plane conversion into the new items,
    // so it ends the paste before the command starts.
    const double parts[] = {answer.origin.X, answer.origin.Y, answer.offset.X, answer.offset.Y};
    for (double v : parts)
      if (!std::isfinite(v)) return false;
    if (answer.numberOff < 1) return false;
    // The answer is in the plane's own coordinates while the model takes global shifts, so both
    // are converted. On a plane that isn't horizontal this is what turns a local move into a
    // vertical one.
    origin = PlaneVector(*p_Plane, answer.origin);
    offset = PlaneVector(*p_Plane, answer.offset);
    count = answer.numberOff;
  }
  const VeskSystemDataClass* settings = p_Settings;
  // The edit refers to local variables of this method, so the hook has to run it before returning
  // and must not keep it for later.
  return p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    // The three lists are counted together, so the same test serves each kind. With 12 items
    // before and 14 after, the edit reports a change; with 12 both times it reports none.
    const int before = m.numberOfWallData() + m.numberOfDraftSpans() + m.numberOfConstructionSpans();
    m.PasteDraftItem(item, origin, settings, count, offset);
    return m.numberOfWallData() + m.numberOfDraftSpans() + m.numberOfConstructionSpans() != before;
  });
}

// Copies all selected items of the kind, while the current one is shown in the dialog and passed
// to the model as the reference. The order matters: collect the selection, ask, check the answer,
// then mark and paste inside the command.
bool VeskPlanCopyPasteActions::PastePerpendicular(PlanItemKind kind) {
  VeskObjectClass* item = CurrentItem(kind);
  if (!item || !p_Plane || !p_Hooks.record || !p_Hooks.pastePerpendicular) return false;
  // The dialog unselects the object it shows: the items to copy are the
  // ones selected as it opens.
  std::deque<VeskObjectLink<VeskObjectClass>> chosen;
  // Each link is made in place and then assigned. A deque grows at its end without moving the
  // links it already holds.
  auto take = [&](int count, auto get) {
    for (int i = 1; i <= count; ++i)
      if (VeskObjectClass* it = get(i); it && it->selected()) chosen.emplace_back() = it;
  };
  if (kind == pik_DraftSpan) take(p_Model->numberOfDraftSpans(), [this](int i) { return p_Model->GetDraftSpan(i); });
  if (kind == pik_ConstructionLine)
    take(p_Model->numberOfConstructionSpans(), [this](int i) { return p_Model->GetConstructionSpan(i); });
  PerpendicularAnswer answer;
  if (!p_Hooks.pastePerpendicular(item, p_Plane, answer)) return false;
  // Both distances have to be finite and at least one copy asked for, otherwise nothing is
  // recorded and the selection isn't cleared here.
  if (!std::isfinite(answer.origin) || !std::isfinite(answer.offset) || answer.numberOff < 1) return false;
  const VeskSystemDataClass* settings = p_Settings;
  VeskDrawingPlaneClass& plane = *p_Plane;
  const DraftElementTypeSet element = ElementOf(kind);
  const bool recorded = p_Hooks.record(uret_BracingModel, [&](VeskBracingModelClass& m) {
    // The items chosen are marked to be copied; the marks go however the
    // paste ends.
    struct Marks {
      VeskBracingModelClass& m;
      DraftElementTypeSet kind;
      // Runs after the return value has been worked out, and also when the paste throws, so no
      // mark is left for a later operation to pick up.
      ~Marks() { m.ReSetSelectedProcess(kind); }
    } marks{m, element};
    // Clears marks left from earlier first, so that only the collected items take part in the
    // copy.
    m.ReSetSelectedProcess(element);
    for (const auto& it : chosen)
      if (it) it->setProcess(true);
    // Walls are left out of this count, unlike in PasteObject, because only spans and construction
    // lines are copied this way.
    const int before = m.numberOfDraftSpans() + m.numberOfConstructionSpans();
    // Both distances are plain numbers carried in the Z part of a point with X and Y at 0, so an
    // origin of 600 is passed as (0, 0, 600). The plane goes along with them.
    m.PasteDraftItemPerpendicular(item, TPoint3D{0, 0, float(answer.origin)}, settings, plane, answer.numberOff,
                                  TPoint3D{0, 0, float(answer.offset)});
    return m.numberOfDraftSpans() + m.numberOfConstructionSpans() != before;
  });
  // Only a recorded paste clears the selection; PasteObject, by contrast, doesn't touch it itself.
  if (recorded) ClearSelection();
  return recorded;
}
