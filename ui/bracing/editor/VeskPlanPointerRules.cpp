/*
 * Turns the paint box's mouse events into selections, edits and popup menus on one drawing plane.
 * Attach connects the box to the handlers; a hit arrives in Clicked, and presses, moves and
 * releases go to whichever mode is armed, in a fixed order that MouseDown and MouseMove share.
 * Current item numbers are kept in p_State, selected flags and current pointers in the model, and
 * the handlers keep them in step. Numbers are 1-based and checked by ValidNumber or Item before
 * use, as a drawn shape can outlast its item. Changes to the drawing go through the record hook,
 * while selecting is not recorded.
 */
#include "VeskPlanPointerRules.h"

#include <QFont>

#include <array>
#include <cmath>

#include "VeskBracingCommonWallData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallFastener.h"
#include "VeskBracingWallOpening.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftDimension.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftNotes.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskPipe.h"
#include "VeskSystemData.h"

namespace {

// One table serves both directions, PlanClickList and PlanKindOfClickList, so a kind and its list
// cannot drift apart. Each list number must stand here once, because the first match wins.
struct KindList {
  PlanItemKind kind;
  int list;
};
// The click list each kind registers its shapes under.
constexpr KindList kKindLists[] = {
    {pik_Wall, 25},  {pik_DraftLine, 26}, {pik_DraftSpan, 27}, {pik_ConstructionLine, 28},
    {pik_Point, 29}, {pik_Label, 50},     {pik_Note, 60},      {pik_LeaderLine, 61},
    {pik_Dimension, 62}, {pik_Pipe, 63},  {pik_Blocking, 64},
};

// Carries a position on the plane into model space. Without a plane the two values are taken as X
// and Y with Z at 0.
TPoint3D Global(VeskDrawingPlaneClass* plane, const QPointF& world) {
  return plane ? plane->LocalToGlobal(TPointF{float(world.x()), float(world.y())})
               : TPoint3D{float(world.x()), float(world.y()), 0};
}

// Tells whether the node is one of the item's two ends. A null item or one of another class fails
// both casts and answers false.
bool HasEnd(VeskObjectClass* item, const VeskObjectClass* node) {
  if (auto* span = dynamic_cast<VeskSpanClass*>(item)) return span->INode() == node || span->JNode() == node;
  if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(item)) return wall->GetNode(1) == node || wall->GetNode(2) == node;
  return false;
}

}  // namespace

// Answers the x at which a submenu should open. The chain holds the widths of the submenu and of
// those that would open after it, so the side is chosen for the whole cascade and not just its
// first level.
int PlanSubmenuLeft(const QRect& parent, bool cascadeWentLeft, const QList<int>& chain, const QRect& screen,
                    int placed) {
  // Overlaps the parent by one pixel: a parent at x 100 with width 200 gives 299. On the left side
  // the submenu ends at the parent's edge without overlap.
  const int rightOf = parent.x() + parent.width() - 1;
  // value(0) gives 0 for an empty chain instead of failing; no level is then counted on either
  // side and the given position is returned.
  const int width = chain.value(0);
  // The levels that fit one after another on a side.
  const auto levels = [&](bool left) {
    // Adds up widths until one crosses the screen edge. With that parent, a screen from 0 to 999
    // and widths 150 and 150, the right side reaches 449 and 599 and holds 2 levels, while the
    // left reaches -50 at once and holds 0.
    int edge = left ? parent.x() : rightOf, n = 0;
    for (int w : chain) {
      edge += left ? -w : w;
      // QRect::right() is the last pixel inside, so the first edge outside is one more: on a
      // screen from 0 to 999 a menu ending at 1000 still fits.
      if (left ? edge < screen.left() : edge > screen.right() + 1) break;
      ++n;
    }
    return n;
  };
  const int ahead = levels(cascadeWentLeft), back = levels(!cascadeWentLeft);
  // Neither side holds even the first submenu, so the position it already has is kept.
  if (ahead == 0 && back == 0) return placed;
  // A tie keeps the direction the cascade already has, so the menus do not jump from side to side
  // without a gain.
  const bool left = ahead >= back ? cascadeWentLeft : !cascadeWentLeft;
  return left ? parent.x() - width : rightOf;
}

// The switch has no default, which lets a compiler warn when a new menu has no name. Draw3D breaks
// the pattern of the other 3D names, so the names cannot be built from the enumerators.
QString PlanPopupMenuName(PlanPopupMenu menu) {
  switch (menu) {
    case PlanPopupMenu::None: return {};
    case PlanPopupMenu::Wall: return QStringLiteral("ppmWall");
    case PlanPopupMenu::Points: return QStringLiteral("ppmPoints");
    case PlanPopupMenu::DraftSpan: return QStringLiteral("ppmDraftSpan");
    case PlanPopupMenu::DraftSpanGroup: return QStringLiteral("ppmDraftSpanGroup");
    case PlanPopupMenu::ConstrSpan: return QStringLiteral("ppmConstrSpan");
    case PlanPopupMenu::Blocking: return QStringLiteral("ppmBlocking");
    case PlanPopupMenu::Pipe: return QStringLiteral("ppmPipe");
    case PlanPopupMenu::DraftLine: return QStringLiteral("ppmDraftLine");
    case PlanPopupMenu::Label: return QStringLiteral("ppmLabel");
    case PlanPopupMenu::DraftNotes: return QStringLiteral("ppmDraftNotes");
    case PlanPopupMenu::DraftLeaderLine: return QStringLiteral("ppmDraftLeaderLine");
    case PlanPopupMenu::DraftDimension: return QStringLiteral("ppmDraftDimension");
    case PlanPopupMenu::Finish: return QStringLiteral("ppmFinish");
    case PlanPopupMenu::Draw: return QStringLiteral("ppmDraw");
    case PlanPopupMenu::Points3D: return QStringLiteral("ppmPoints3D");
    case PlanPopupMenu::Wall3D: return QStringLiteral("ppmWall3D");
    case PlanPopupMenu::ConstrSpan3D: return QStringLiteral("ppmConstrSpan3D");
    case PlanPopupMenu::DraftSpan3D: return QStringLiteral("ppmDraftSpan3D");
    case PlanPopupMenu::Draw3D: return QStringLiteral("ppm3DDraw");
  }
  return {};
}

// Answers 0 for a kind without a click list.
int PlanClickList(PlanItemKind kind) {
  for (const KindList& k : kKindLists)
    if (k.kind == kind) return k.list;
  return 0;
}

// Returns an int because 0, the answer for an unknown list, is not a kind; Clicked tests for it
// after the cast.
int PlanKindOfClickList(int list) {
  for (const KindList& k : kKindLists)
    if (k.list == list) return k.kind;
  return 0;
}

// ---- the paint box ----

void VeskPlanPointerRules::Attach(TVeskPaintBox& box) {
  // The handlers capture this object, so it must live as long as the box can call them. The box
  // reports canvas pixels and each handler that needs a position converts it with ToWorld first,
  // so the methods below work in world coordinates.
  p_Box = &box;
  // The box reports the place of the hit shape within its list; ClickedID turns that into the item
  // number registered with it.
  box.OnClicked = [this](TVeskPaintBox* b, TMouseButton button, TShiftState shift, int list, int thing, int x, int y) {
    Clicked(button, shift, list, b->ClickedID(list, thing), ToWorld(x, y));
  };
  box.OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState shift) { NothingClicked(button, shift); };
  box.OnMouseDown = [this](TVeskPaintBox*, TMouseButton button, TShiftState shift, int x, int y) {
    MouseDown(button, shift, ToWorld(x, y));
  };
  box.OnMouseMove = [this](TVeskPaintBox*, TShiftState shift, int x, int y) { MouseMove(shift, ToWorld(x, y)); };
  box.OnMouseUp = [this](TVeskPaintBox*, TMouseButton button, TShiftState shift, int x, int y) {
    MouseUp(button, shift, ToWorld(x, y));
  };
  box.OnDblClick = [this](TVeskPaintBox*) { DblClick(); };
  box.OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) { WindowFinished(); };
}

// The type here and the state of the box belong together: WindowFinished selects only when both
// are set.
void VeskPlanPointerRules::ArmAreaSelect(ZoomSelectTypeSet type) {
  p_ZoomSelectType = type;
  if (p_Box) p_Box->setState(_selectAreaMode);
}

void VeskPlanPointerRules::FinishAreaSelect() {
  p_ZoomSelectType = zst_None;
  if (p_Box) p_Box->setState(_searchMode);
}

void VeskPlanPointerRules::WindowFinished() {
  // A zoom window of the tool bar, or one after a right click ended the
  // selecting: nothing is selected by it.
  if (p_ZoomSelectType == zst_None || !p_Box || p_Box->state() != _selectAreaMode) {
    // Besides resetting the type this tells the owner, so that a selecting command still shown as
    // active can be released.
    p_ZoomSelectType = zst_None;
    if (p_Hooks.cancelZoomSelect) p_Hooks.cancelZoomSelect();
    return;
  }
  // Reached only with selecting armed. Without a model or plane the window has no effect and the
  // mode stays armed.
  if (!p_Model || !p_Plane || !p_Box) return;
  VeskBracingModelClass& m = *p_Model;
  // The model sets the selected flags by the window; what follows only finds one selected item to
  // make current.
  m.ZoomSelectOnPlane(*p_Box, *p_Plane, p_ZoomSelectType);
  PlanItemKind kind = pik_Point;
  VeskObjectClass* first = nullptr;
  int number = -1;
  // Finds the 1-based number of the model's selected item by comparing pointers. A null item skips
  // the loop and leaves the number at -1, and then nothing becomes current.
  auto find = [&](auto count, auto get, auto* item) {
    first = item;
    for (int i = 1; item && i <= count; ++i)
      if (get(i) == item) number = i;
  };
  switch (p_ZoomSelectType) {
    case zst_WallsIn:
    case zst_WallsInCross:
    case zst_WallsCross:
      kind = pik_Wall;
      find(m.numberOfWallData(), [&](int i) { return m.GetWallData(i); }, m.selectedWallData());
      break;
    case zst_SpansIn:
    case zst_SpansInCross:
    case zst_SpansCross:
      kind = pik_DraftSpan;
      find(m.numberOfDraftSpans(), [&](int i) { return m.GetDraftSpan(i); }, m.selectedDraftSpan());
      break;
    case zst_ConstSpansIn:
    case zst_ConstSpansInCross:
    case zst_ConstSpansCross:
      kind = pik_ConstructionLine;
      find(m.numberOfConstructionSpans(), [&](int i) { return m.GetConstructionSpan(i); },
           m.selectedConstructionSpan());
      break;
    // The remaining types select points, which is why the kind starts out as pik_Point.
    default:
      find(m.numberOfNodes(), [&](int i) { return m.GetNode(i); }, m.selectedDraftNode());
      break;
  }
  // The tab is brought forward before its row is focused, and the state and the model are both set
  // in between. p_ZoomSelectType is not reset here.
  if (first && number > 0) {
    if (p_Hooks.activateTab) p_Hooks.activateTab(kind);
    p_State.setSelectedItem(kind, number);
    SetModelCurrent(m, kind, first);
    if (p_Hooks.focusRow) p_Hooks.focusRow(kind, first);
  }
  p_Box->UpdateScreen();
  Redraw();
}

// Switches UseMinimumScale off in the settings object itself, so the change outlasts this paint.
// The font is copied out of the canvas, filled from the system font and set back.
void UsePlanPaintSettings(TVeskPaintBox& box, VeskSystemDataClass* settings) {
  if (!settings) return;
  settings->systemData.UseMinimumScale = false;
  if (const VeskFontClass* font = settings->systemFont()) {
    QFont f = box.canvas().font();
    font->PasteDataTo(f);
    box.canvas().setFont(f);
  }
}

void VeskPlanPointerRules::Paint(TVeskPaintBox& box) {
  box.Clear(true);
  // Both canvases get a plain black copying pen, so a colour or drawing mode left by earlier
  // drawing does not carry over into this one.
  for (TVeskCanvas* c : {&box.canvas(), &box.baseCanvas()}) {
    TVeskPen pen = c->pen();
    pen.Mode = pmCopy;
    pen.Color = clBlack;
    c->setPen(pen);
  }
  // The cast is needed because UsePlanPaintSettings writes to the settings, which are held here as
  // const.
  UsePlanPaintSettings(box, const_cast<VeskSystemDataClass*>(p_Settings));
  // Without a model or plane the box is still cleared and shown, which leaves an empty drawing.
  if (p_Model && p_Plane) p_Model->DrawOnPlane(box, p_Settings, nullptr, p_Plane);
  box.UpdateScreen();
}

// Without a box the pixel values pass through as world values.
QPointF VeskPlanPointerRules::ToWorld(int x, int y) const {
  return p_Box ? p_Box->CanvasToWorld(x, y) : QPointF(x, y);
}

// Sends a world position through the box as if the mouse had been there, so hit testing and the
// handlers of Attach run as for a real press. The position becomes a whole pixel on the way: at
// 0.1 pixel per mm the handlers may see it several mm off. Move and Release work the same way.
void VeskPlanPointerRules::Press(TMouseButton button, TShiftState shift, const QPointF& world) {
  if (!p_Box) return;
  const TPoint p = p_Box->WorldToCanvas(world.x(), world.y());
  p_Box->MouseDown(button, shift, p.X, p.Y);
}

void VeskPlanPointerRules::Move(TShiftState shift, const QPointF& world) {
  if (!p_Box) return;
  const TPoint p = p_Box->WorldToCanvas(world.x(), world.y());
  p_Box->MouseMove(shift, p.X, p.Y);
}

void VeskPlanPointerRules::Release(TMouseButton button, TShiftState shift, const QPointF& world) {
  if (!p_Box) return;
  const TPoint p = p_Box->WorldToCanvas(world.x(), world.y());
  p_Box->MouseUp(button, shift, p.X, p.Y);
}

// Plays only the second press of a double click, marked with ssDouble so that MouseDown ignores
// it, and then the double click itself.
void VeskPlanPointerRules::DoubleClick(const QPointF& world) {
  if (!p_Box) return;
  const TPoint p = p_Box->WorldToCanvas(world.x(), world.y());
  p_Box->MouseDown(mbLeft, TShiftState(ssLeft | ssDouble), p.X, p.Y);
  p_Box->DblClick();
}

void VeskPlanPointerRules::Redraw() {
  if (p_Hooks.redraw) p_Hooks.redraw();
}

// ---- items ----

bool VeskPlanPointerRules::ValidNumber(PlanItemKind kind, int number) const {
  // The test to make before Item's result is used without a null check.
  if (!p_Model) return false;
  if (kind == pik_LeaderLine) {
    const int note = number / 1000, leader = number % 1000;
    const VeskDraftNotesClass* n =
        note >= 1 && note <= p_Model->numberOfDraftNotes() ? p_Model->GetDraftNotes(note) : nullptr;
    return n && leader >= 1 && leader <= n->numberOfLeaderLines();
  }
  // Item calls back into this method for leader lines only, and those have been answered above, so
  // the two do not call each other in circles.
  return number >= 1 && Item(kind, number) != nullptr;
}

// Resolves a kind and number to the object, or null when the number lies outside the list.
VeskObjectClass* VeskPlanPointerRules::Item(PlanItemKind kind, int number) const {
  if (!p_Model || number < 1) return nullptr;
  // Compares with the count before calling the getter, so the getters here only see numbers from 1
  // to the count.
  auto in = [number](int count, auto get) -> VeskObjectClass* { return number <= count ? get(number) : nullptr; };
  const VeskBracingModelClass& m = *p_Model;
  switch (kind) {
    case pik_Wall: return in(m.numberOfWallData(), [&](int i) { return m.GetWallData(i); });
    case pik_Point: return in(m.numberOfNodes(), [&](int i) { return m.GetNode(i); });
    case pik_DraftSpan: return in(m.numberOfDraftSpans(), [&](int i) { return m.GetDraftSpan(i); });
    case pik_DraftLine: return in(m.numberOfDraftLines(), [&](int i) { return m.GetDraftLine(i); });
    case pik_ConstructionLine: return in(m.numberOfConstructionSpans(), [&](int i) { return m.GetConstructionSpan(i); });
    case pik_Note: return in(m.numberOfDraftNotes(), [&](int i) { return m.GetDraftNotes(i); });
    case pik_Dimension: return in(m.numberOfDimensions(), [&](int i) { return m.GetDimension(i); });
    case pik_Pipe: return in(m.numberOfPipes(), [&](int i) { return m.GetPipe(i); });
    case pik_Blocking: return in(m.numberOfBlockings(), [&](int i) { return m.GetBlocking(i); });
    case pik_LeaderLine: {
      if (!ValidNumber(kind, number)) return nullptr;
      return m.GetDraftNotes(number / 1000)->GetLeaderLine(number % 1000);
    }
    // A label's number names its owner in a coding of its own, which ClickLabel takes apart.
    case pik_Label: return nullptr;
  }
  return nullptr;
}

// Covers the kinds for which a current object is set in the model; the others change nothing there
// and are current in p_State alone. The casts are unchecked, so the item must really be of the
// given kind.
void VeskPlanPointerRules::SetModelCurrent(VeskBracingModelClass& m, PlanItemKind kind, VeskObjectClass* item) {
  switch (kind) {
    case pik_Wall: m.setCurrentWallData(static_cast<VeskBracingWallDataClass*>(item)); break;
    case pik_Point: m.setCurrentDraftNode(static_cast<VeskDraftNodeClass*>(item)); break;
    case pik_DraftSpan: m.setCurrentDraftSpan(static_cast<VeskDraftSpanClass*>(item)); break;
    case pik_ConstructionLine: m.setCurrentConstructionSpan(static_cast<VeskConstructionSpanClass*>(item)); break;
    case pik_Pipe: m.setCurrentPipe(static_cast<VeskPipeClass*>(item)); break;
    case pik_Blocking: m.setCurrentBlocking(static_cast<VeskDraftBlockingClass*>(item)); break;
    default: break;
  }
}

// Clears the flags of items and labels in the model. The current numbers in p_State stay, so
// callers that want those gone clear them separately.
void VeskPlanPointerRules::ClearSelection() {
  if (!p_Model) return;
  p_Model->SetSelectedState(false);
  p_Model->SetLabelSelectedState(false);
}

// ---- events ----

void VeskPlanPointerRules::Clicked(TMouseButton button, TShiftState shift, int listIndex, int id, const QPointF& world) {
  // Only the left button selects; a right press is answered by MouseDown with a menu.
  if (button != mbLeft || !p_Model) return;
  const auto kind = PlanItemKind(PlanKindOfClickList(listIndex));
  if (kind == 0) return;
  // A hit ends any label move; ClickLabel sets it up again when the hit is a label.
  p_LabelItem = nullptr;
  p_MoveLabel = false;
  // Items of different kinds are not kept selected together, even with Shift. The mask names the
  // kind to keep: its current number has to survive, because the Shift rule below reads it.
  if (p_State.HasSelectionOfOtherKind(PlanKindBit(kind))) ClearSelection();
  p_State.ClearCurrentItems(PlanKindBit(kind));
  // Labels branch off before the number check, since Item answers null for them.
  if (kind == pik_Label) {
    ClickLabel(id);
    return;
  }
  // A number outside the plan's list (a stale shape) is no item.
  if (!ValidNumber(kind, id)) return;
  VeskObjectClass* item = Item(kind, id);
  const bool shifted = shift & ssShift;
  // These four kinds get no tab, no focused row and no current object in the model from a click.
  const bool hasTab = kind != pik_DraftLine && kind != pik_Note && kind != pik_LeaderLine && kind != pik_Dimension;
  if (hasTab && p_Hooks.activateTab) p_Hooks.activateTab(kind);
  if (kind == pik_LeaderLine) {
    p_State.setSelectedItem(kind, id);
  } else if (kind == pik_Dimension) {
    // A dimension becomes current with Shift too; Shift only keeps the earlier selection.
    p_State.setSelectedItem(kind, id);
    if (!shifted) p_Model->SetSelectedState(false);
  } else if (!shifted || p_State.selectedItem(kind) < 1) {
    // With Shift the first item stays current: click wall 2, then Shift-click wall 5, and both are
    // selected with 2 still current. Without Shift, or with nothing current yet, the clicked item
    // takes over.
    p_State.setSelectedItem(kind, id);
    p_Model->SetSelectedState(false);
    if (hasTab) SetModelCurrent(*p_Model, kind, item);
  }
  if (hasTab && p_Hooks.focusRow) p_Hooks.focusRow(kind, item);
  // Toggles so that Shift-clicking a selected item takes it out again. After a plain click on a
  // wall the flags have just been cleared, so the same line selects it.
  item->setSelected(!item->selected());
  if (kind == pik_DraftSpan) {
    auto* span = static_cast<VeskDraftSpanClass*>(item);
    // The group follows the span's new state, whether that was switched on or off.
    if (VeskBracingSpanGroupClass* group = span->spanGroup()) group->setSelected(span->selected());
    p_Model->UpdateSelectedItems();
  }
  // These kinds keep the place of the click, in model coordinates, with the item.
  if (kind == pik_Wall || kind == pik_DraftSpan || kind == pik_ConstructionLine || kind == pik_Pipe ||
      kind == pik_Blocking)
    if (auto* s = dynamic_cast<VeskSelectableObjectClass*>(item)) s->setClickPoint(Global(p_Plane, world));
  Redraw();
}

// Label kinds 1 to 3 belong to a wall: the owner part is the wall's number and the item part
// counts its bracings, openings or fasteners. Kinds 4 to 6 name a wall, point or framing span of
// the model directly by the item part. Clicked has already checked the model.
void VeskPlanPointerRules::ClickLabel(int label) {
  // Set before the label is found, so a drag may begin with no label behind it; MouseUp checks for
  // that.
  p_MoveLabel = true;
  p_State.setSelectedItem(pik_Label, label);
  const int kind = LabelNumberKind(label), owner = LabelNumberThousands(label), item = LabelNumberUnits(label);
  VeskSelectableObjectClass* found = nullptr;
  const VeskBracingModelClass& m = *p_Model;
  // Each part is compared with its list's count, so a number left over from an older drawing finds
  // nothing instead of reading past the end.
  if (kind >= 1 && kind <= 3 && owner >= 1 && owner <= m.numberOfWallData() && item >= 1) {
    const VeskBracingWallDataClass* wall = m.GetWallData(owner);
    if (kind == 1 && item <= wall->numberOfWallBracings()) found = wall->GetWallBracing(item);
    if (kind == 2 && item <= wall->numberOfWallOpenings()) found = wall->GetWallOpening(item);
    if (kind == 3 && item <= wall->numberOfWallFasteners()) found = wall->GetWallFastener(item);
  } else if (item >= 1) {
    if (kind == 4 && item <= m.numberOfWallData()) found = m.GetWallData(item);
    if (kind == 5 && item <= m.numberOfNodes()) found = m.GetNode(item);
    if (kind == 6 && item <= m.numberOfDraftSpans()) found = m.GetDraftSpan(item);
  }
  if (!found) return;
  p_LabelItem = found;
  found->setLabelSelected(true);
  Redraw();
}

// Only notes the click. The clearing waits for MouseUp, so the press can still act on the current
// note, leader line or label. Shift keeps the selection.
void VeskPlanPointerRules::NothingClicked(TMouseButton button, TShiftState shift) {
  if (button == mbLeft && !(shift & ssShift)) p_NothingClicked = true;
}

// The order of the tests is the priority when more than one kind has a current number. Here -1
// alone means none.
PlanPopupMenu VeskPlanPointerRules::MenuNow() const {
  if (!p_FloorCurrent) return PlanPopupMenu::None;
  auto current = [this](PlanItemKind k) { return p_State.selectedItem(k) != -1; };
  if (current(pik_Wall)) return PlanPopupMenu::Wall;
  if (current(pik_Point)) return PlanPopupMenu::Points;
  // The group menu needs both a current span that belongs to a group and the model's agreement
  // about the whole selection; otherwise the plain span menu is used.
  if (current(pik_DraftSpan)) {
    const VeskDraftSpanClass* span = p_Model ? p_Model->currentDraftSpan() : nullptr;
    return span && span->isGroupSpan() && p_Model->selectedAreGroupSpans() ? PlanPopupMenu::DraftSpanGroup
                                                                            : PlanPopupMenu::DraftSpan;
  }
  if (current(pik_ConstructionLine)) return PlanPopupMenu::ConstrSpan;
  if (current(pik_Blocking)) return PlanPopupMenu::Blocking;
  if (current(pik_Pipe)) return PlanPopupMenu::Pipe;
  if (current(pik_DraftLine)) return PlanPopupMenu::DraftLine;
  if (current(pik_Label)) return PlanPopupMenu::Label;
  if (current(pik_Note)) return PlanPopupMenu::DraftNotes;
  if (current(pik_LeaderLine)) return PlanPopupMenu::DraftLeaderLine;
  if (current(pik_Dimension)) return PlanPopupMenu::DraftDimension;
  // Nothing is current: a line being drawn offers its finish menu, otherwise the drawing menu
  // comes up.
  return p_StartLine ? PlanPopupMenu::Finish : PlanPopupMenu::Draw;
}

// The name is the display list name of the object hit in 3D; 0 or less means nothing was hit. True
// means the hit was used.
bool VeskPlanPointerRules::Select3D(TShiftState shift, int name) {
  if (!p_Model || name <= 0) return false;
  VeskBracingModelClass& m = *p_Model;
  const auto named = [name](const VeskSelectableObjectClass* o) { return o && o->displayListName() == std::uint32_t(name); };
  PlanItemKind kind = pik_Point;
  int number = -1;
  // The test number < 0 stops this and later searches at the first match, so the calls below are
  // also an order of precedence: points first, pipes last.
  auto find = [&](PlanItemKind k, int count, auto get) {
    for (int i = 1; number < 0 && i <= count; ++i)
      if (named(get(i))) kind = k, number = i;
  };
  find(pik_Point, m.numberOfNodes(), [&](int i) { return m.GetNode(i); });
  find(pik_Wall, m.numberOfWallData(), [&](int i) { return m.GetWallData(i); });
  find(pik_ConstructionLine, m.numberOfConstructionSpans(), [&](int i) { return m.GetConstructionSpan(i); });
  find(pik_DraftSpan, m.numberOfDraftSpans(), [&](int i) { return m.GetDraftSpan(i); });
  find(pik_Pipe, m.numberOfPipes(), [&](int i) { return m.GetPipe(i); });
  // Such a hit clears the selection and counts as used, but makes no item current. A wall lacking
  // one of the two sides is passed over on that side.
  if (number < 0) {
    // A wall's outside or inside solid line.
    for (int i = 1; i <= m.numberOfWallData(); ++i)
      for (const VeskBracingCommonWallDataClass* leaf :
           {static_cast<const VeskBracingCommonWallDataClass*>(m.GetWallData(i)->outWall()),
            static_cast<const VeskBracingCommonWallDataClass*>(m.GetWallData(i)->inWall())})
        for (int k = 1; leaf && k <= leaf->numberOfSolidLines(); ++k)
          if (named(leaf->GetSolidLine(k))) {
            ClearSelection();
            Redraw();
            return true;
          }
    return false;
  }
  if (p_State.HasSelectionOfOtherKind(PlanKindBit(kind))) ClearSelection();
  p_State.ClearCurrentItems(PlanKindBit(kind));
  if (p_Hooks.activateTab) p_Hooks.activateTab(kind);
  VeskObjectClass* item = Item(kind, number);
  // Shift keeps the current item as in Clicked, but the flag is then set and not toggled, so a
  // second Shift-click in 3D does not deselect.
  if (!(shift & ssShift) || p_State.selectedItem(kind) < 1) {
    p_State.setSelectedItem(kind, number);
    m.SetSelectedState(false);
    SetModelCurrent(m, kind, item);
  }
  if (p_Hooks.focusRow) p_Hooks.focusRow(kind, item);
  item->setSelected(true);
  if (kind == pik_DraftSpan) m.UpdateSelectedItems();
  Redraw();
  return true;
}

// Tests for numbers above 0 and puts points before walls, the other way round from MenuNow. Kinds
// without a 3D menu, such as a current pipe, get the drawing menu.
PlanPopupMenu VeskPlanPointerRules::MenuNow3D() const {
  if (!p_Model || !p_Model->bracingModelData.ValidToDraw) return PlanPopupMenu::None;
  auto current = [this](PlanItemKind k) { return p_State.selectedItem(k) > 0; };
  if (current(pik_Point)) return PlanPopupMenu::Points3D;
  if (current(pik_Wall)) return PlanPopupMenu::Wall3D;
  if (current(pik_ConstructionLine)) return PlanPopupMenu::ConstrSpan3D;
  if (current(pik_DraftSpan)) return PlanPopupMenu::DraftSpan3D;
  return PlanPopupMenu::Draw3D;
}

// A left press serves one mode only, the first that applies: drawing, extending, moving a point,
// dragging a label, a current note or leader line, then the box of a new note.
void VeskPlanPointerRules::MouseDown(TMouseButton button, TShiftState shift, const QPointF& world) {
  // The second press of a double click (it comes before the double click
  // itself) picks and places nothing.
  if (shift & ssDouble) return;
  if (button == mbRight) {
    const PlanPopupMenu menu = MenuNow();
    if (menu != PlanPopupMenu::None && p_Hooks.popup) p_Hooks.popup(menu);
  } else if (button == mbLeft && p_Model) {
    // The scale is in pixels per mm, so 0.05 gives 20 mm per pixel. Without a box or a usable
    // scale 1 is taken, which avoids a division by zero.
    const double mmPerPixel = p_Box && p_Box->xscale() > 0 ? 1.0 / p_Box->xscale() : 1.0;
    const TPointF at{float(world.x()), float(world.y())};
    const int note = p_State.selectedItem(pik_Note), leader = p_State.selectedItem(pik_LeaderLine);
    if (p_StartLine) {
      // Every press while drawing starts from no selection.
      ClearSelection();
      if (p_Hooks.drawClick) p_Hooks.drawClick(world);
    } else if (p_ExtendType == eot_Straight || p_ExtendType == eot_Perpendicular || p_ExtendType == eot_ToPoint ||
               p_ExtendType == eot_Intersect) {
      // A press calls the search with hovering off, so its filter is looser than the one behind
      // the highlight. Without a target the mode stays armed for another try.
      if (VeskObjectClass* target = FindExtendTarget(world, false); target && p_Hooks.extend)
        p_Hooks.extend(p_ExtendObject.get(), target, p_ExtendType);
    } else if (p_TranslateType == tnt_ToPoint) {
      VeskDraftNodeClass* target = p_Model->FindNodeAtPoint(Global(p_Plane, world), kPlanPickTolerance);
      // A point with its process flag set is not accepted as a target. The mode is ended by
      // TranslateNodeToPoint, not here.
      if (target && !target->process()) TranslateNodeToPoint(p_TranslateObject.get(), target, p_TranslateType);
    } else if (p_MoveLabel) {
      // Remembers where the drag began; the label itself moves only on release.
      p_StartPointActual = world;
      p_StartMoveLabel = true;
    } else if (note >= 1 && ValidNumber(pik_Note, note)) {
      p_Model->GetDraftNotes(note)->MouseDown(at, mmPerPixel);
    } else if (leader >= 1 && ValidNumber(pik_LeaderLine, leader)) {
      static_cast<VeskDraftLeaderLineClass*>(Item(pik_LeaderLine, leader))->MouseDown(at, mmPerPixel);
    } else if (p_StartNotes) {
      // The first corner, rounded to whole mm, is kept until MouseUp builds the note from it.
      p_NotesOrigin = TPoint{int(std::lround(world.x())), int(std::lround(world.y()))};
      p_StartNotes = false;
    }
  }
  // Reached by right presses and by presses that hit no mode as well, but not by the second press
  // of a double click.
  Redraw();
}

// Tests the modes in the same order as MouseDown, so the highlight shown belongs to the mode the
// next press will serve.
void VeskPlanPointerRules::MouseMove(TShiftState shift, const QPointF& world) {
  if (!p_Model) return;
  if (p_StartLine) {
    // The drawing hook is expected to do its own repainting; Redraw only stands in when there is
    // none.
    if (p_Hooks.drawMove) p_Hooks.drawMove(shift, world);
    else Redraw();
    return;
  }
  if (p_ExtendType == eot_Straight || p_ExtendType == eot_Perpendicular || p_ExtendType == eot_ToPoint ||
      p_ExtendType == eot_Intersect) {
    // The old highlight is cleared, the items being worked on are selected again and the target is
    // added last, as the clearing would remove it. With no target under the pointer the previous
    // highlight stays.
    if (VeskObjectClass* target = FindExtendTarget(world, true)) {
      ClearSelection();
      p_Model->SetProcessSelected();
      target->setSelected(true);
    }
    Redraw();
    return;
  }
  if (p_TranslateType == tnt_ToPoint) {
    VeskDraftNodeClass* target = nullptr;
    const TPoint3D at = Global(p_Plane, world);
    // Each axis is compared by itself, so the catch area is a cube: with the 80 mm tolerance a
    // point 70 mm off in both X and Z is taken though it is about 99 mm away. The point being
    // moved cannot be its own target.
    for (int i = 1; i <= p_Model->numberOfNodes() && !target; ++i) {
      VeskDraftNodeClass* n = p_Model->GetNode(i);
      if (!n->process() && n != p_TranslateObject.get() &&
          std::fabs(n->point().X - at.X) <= kPlanPickTolerance && std::fabs(n->point().Y - at.Y) <= kPlanPickTolerance &&
          std::fabs(n->point().Z - at.Z) <= kPlanPickTolerance)
        target = n;
    }
    if (target) {
      ClearSelection();
      p_Model->SetProcessSelected();
      target->setSelected(true);
    }
    Redraw();
    return;
  }
  const TPointF at{float(world.x()), float(world.y())};
  const int note = p_State.selectedItem(pik_Note), leader = p_State.selectedItem(pik_LeaderLine);
  if (note >= 1 && ValidNumber(pik_Note, note)) {
    p_Model->GetDraftNotes(note)->MouseMove(at);
    Redraw();
  } else if (leader >= 1 && ValidNumber(pik_LeaderLine, leader)) {
    static_cast<VeskDraftLeaderLineClass*>(Item(pik_LeaderLine, leader))->MouseMove(at);
    Redraw();
  }
}

// Finishes what MouseDown began, one mode per release, and then deals with a click on empty ground
// in a separate step.
void VeskPlanPointerRules::MouseUp(TMouseButton /*button*/, TShiftState /*shift*/, const QPointF& world) {
  if (!p_Model) return;
  const int note = p_State.selectedItem(pik_Note), leader = p_State.selectedItem(pik_LeaderLine);
  if (p_DraftElementType == det_DraftNotes) {
    // Reset before the note is made, so one arming gives at most one note, even if the record hook
    // refuses it.
    p_DraftElementType = det_None;
    const TPoint origin = p_NotesOrigin;
    const TPoint corner{int(std::lround(world.x())), int(std::lround(world.y()))};
    // The note is given its origin twice, in model space and on the plane, and the far corner on
    // the plane only.
    const TPoint3D origin3D = Global(p_Plane, QPointF(origin.X, origin.Y));
    // A new note is one command, as every plan edit is.
    if (p_Hooks.record)
      p_Hooks.record([&](VeskBracingModelClass& m) { return m.CreateAndAddDraftNotes(origin3D, origin, corner) != nullptr; });
    Redraw();
  } else if (note >= 1 && ValidNumber(pik_Note, note)) {
    p_Model->GetDraftNotes(note)->MouseUp();
  } else if (leader >= 1 && ValidNumber(pik_LeaderLine, leader)) {
    static_cast<VeskDraftLeaderLineClass*>(Item(pik_LeaderLine, leader))->MouseUp();
  } else if (p_MoveLabel && p_StartMoveLabel) {
    p_EndPointActual = world;
    p_StartMoveLabel = false;
    // The label is held through a link and may be gone or never have been found; the drag then
    // ends without effect.
    if (VeskSelectableObjectClass* label = p_LabelItem.get()) {
      // The move is the distance from press to release in whole mm, added to the offset the label
      // already has: a press at x 1000 and a release at 1250.4 give 250, so an offset of 30
      // becomes 280.
      const auto dx = std::int32_t(std::lround(p_EndPointActual.x() - p_StartPointActual.x()));
      const auto dy = std::int32_t(std::lround(p_EndPointActual.y() - p_StartPointActual.y()));
      // A drag that moves the label by less than a millimetre records nothing.
      if ((dx != 0 || dy != 0) && p_Hooks.record)
        p_Hooks.record([&](VeskBracingModelClass&) {
          label->setLabelHorizontalOffset(label->labelHorizontalOffset() + dx);
          label->setLabelVerticalOffset(label->labelVerticalOffset() + dy);
          return true;
        });
      Redraw();
    }
  }
  // Comes after the branches above, because they need the current note or leader line to finish
  // its drag before the numbers are cleared.
  if (p_NothingClicked) {
    p_State.ClearCurrentItems(0);
    p_LabelItem = nullptr;
    ClearSelection();
    if (p_Hooks.hideGridSelection) p_Hooks.hideGridSelection();
    Redraw();
  }
  // A click counts for one release only.
  p_NothingClicked = false;
}

// Only walls and framing spans open a dialog from a double click, and the wall goes first when
// both are current.
void VeskPlanPointerRules::DblClick() {
  if (!p_Model) return;
  const bool wall = p_State.selectedItem(pik_Wall) >= 1, span = p_State.selectedItem(pik_DraftSpan) >= 1;
  if (!wall && !span) return;
  if (p_Hooks.openDialog)
    p_Hooks.openDialog(wall ? VeskBracingDialogSet::WallProperties : VeskBracingDialogSet::SpanProperties);
}

// ---- modes ----

void VeskPlanPointerRules::ArmExtend(VeskObjectClass* object, ExtendObjectTypeSet type) {
  // Takes effect with the next move or press; a type of eot_None switches the mode off.
  p_ExtendObject = object;
  p_ExtendType = type;
}

void VeskPlanPointerRules::ArmTranslate(VeskObjectClass* point, TranslateNodeTypeSet type) {
  // Stays armed until TranslateNodeToPoint has run or DropItems is called.
  p_TranslateObject = point;
  p_TranslateType = type;
}

void VeskPlanPointerRules::ArmNotesBox() {
  // Two flags for two events: the press uses up p_StartNotes when it stores the first corner, the
  // release uses up p_DraftElementType when it makes the note.
  p_StartNotes = true;
  p_DraftElementType = det_DraftNotes;
}

// Looks only among the kinds the plane shows, so an invisible item cannot be picked. The first
// match in list order is the answer, not the nearest one.
VeskObjectClass* VeskPlanPointerRules::FindExtendTarget(const QPointF& world, bool hovering) const {
  if (!p_Model || !p_Plane) return nullptr;
  const VeskDrawingPlaneSystemDataClass* show = p_Plane->planeSystemData();
  if (!show) return nullptr;
  const TPoint3D at = Global(p_Plane, world);
  VeskObjectClass* self = p_ExtendObject.get();
  // Items with the process flag set are out for both uses. While hovering, the object being
  // extended is left out too, or, when extending to a point, the points that are already its ends.
  auto accepted = [&](VeskObjectClass* item) {
    if (!item || item->process()) return false;
    if (!hovering) return true;
    return p_ExtendType == eot_ToPoint ? !HasEnd(self, item) : item != self;
  };
  const VeskBracingModelClass& m = *p_Model;
  // Extending to a point considers points alone and ends here, with null when none is close enough
  // on each axis.
  if (p_ExtendType == eot_ToPoint) {
    if (!show->showNode()) return nullptr;
    for (int i = 1; i <= m.numberOfNodes(); ++i) {
      VeskDraftNodeClass* n = m.GetNode(i);
      const TPoint3D p = n->point();
      if (!n->toIgnore() && std::fabs(p.X - at.X) <= kPlanPickTolerance && std::fabs(p.Y - at.Y) <= kPlanPickTolerance &&
          std::fabs(p.Z - at.Z) <= kPlanPickTolerance && accepted(n))
        return n;
    }
    return nullptr;
  }
  // Framing spans come before construction lines and those before walls, so where several lie
  // under the pointer the span is taken.
  if (show->showDraftSpan())
    for (int i = 1; i <= m.numberOfDraftSpans(); ++i)
      if (VeskDraftSpanClass* s = m.GetDraftSpan(i); s->IsPointOnSpan(at, kPlanPickTolerance) && accepted(s)) return s;
  if (show->showConstructionLine())
    for (int i = 1; i <= m.numberOfConstructionSpans(); ++i)
      if (VeskConstructionSpanClass* s = m.GetConstructionSpan(i); s->IsPointOnSpan(at, kPlanPickTolerance) && accepted(s))
        return s;
  const VeskBracingSystemDataClass* bracing = p_Settings ? p_Settings->bracingSystemData() : nullptr;
  // Decides what stands for a wall on the plan: its area when details are shown, its draft line
  // otherwise. Without settings details are assumed.
  const bool details = !bracing || bracing->bracingData.ShowWallAsType == swat_WallDetails;
  // A missing line needs no test of its own, since accepted answers false for null.
  if (show->showWall() && !details)
    if (VeskDraftLineClass* line = m.FindDraftLineAtPoint(at, kPlanPickTolerance); accepted(line)) return line;
  if (show->showWall() && details)
    for (int i = 1; i <= m.numberOfWallData(); ++i)
      if (VeskBracingWallDataClass* w = m.GetWallData(i); w->IsPointOnWallArea(*p_Plane, at) && accepted(w)) return w;
  return nullptr;
}

// Ends the mode as well as moving the point. With a missing point, the same point twice or no
// record hook it returns at once and the mode stays armed.
void VeskPlanPointerRules::TranslateNodeToPoint(VeskObjectClass* point, VeskObjectClass* target,
                                                TranslateNodeTypeSet type) {
  if (!point || !target || point == target || !p_Hooks.record) return;
  p_Hooks.record([&](VeskBracingModelClass& m) {
    m.TranslateNode(point, target, type);
    m.SetSelectedState(false);
    return true;
  });
  // The process marks and the armed mode are dropped whatever the record hook answered, so a press
  // makes one attempt.
  if (p_Model) p_Model->ReSetSelectedProcess(det_Point);
  p_TranslateType = tnt_None;
  p_TranslateObject = nullptr;
}

// ---- labels ----

void VeskPlanPointerRules::ResetLabelOffsets() {
  // A label already at its own place is left alone, so no empty undo step arises.
  VeskSelectableObjectClass* label = p_LabelItem.get();
  if (!label || (label->labelHorizontalOffset() == 0 && label->labelVerticalOffset() == 0)) return;
  if (p_Hooks.record)
    p_Hooks.record([&](VeskBracingModelClass&) {
      label->setLabelHorizontalOffset(0);
      label->setLabelVerticalOffset(0);
      return true;
    });
  Redraw();
}

void VeskPlanPointerRules::FollowRenumbering(const std::function<void()>& change) {
  // Sized one larger than the number of kinds so that a kind can be its own index; place 0 stays
  // unused.
  std::array<VeskObjectLink<VeskObjectClass>, kPlanItemKinds + 1> held;
  // Before the change the numbers are turned into links to the objects. Labels and leader lines
  // are left out because their numbers are built from several parts and are not an object's own
  // number.
  for (int k = pik_Wall; k <= kPlanItemKinds; ++k)
    if (k != pik_Label && k != pik_LeaderLine) held[size_t(k)] = Item(PlanItemKind(k), p_State.selectedItem(PlanItemKind(k)));
  change();
  // Each object is asked for its number afterwards: if wall 5 is current and the change takes out
  // wall 2, the same wall is then found as 4. A kind whose link is empty keeps the number it had.
  for (int k = pik_Wall; k <= kPlanItemKinds; ++k)
    if (VeskObjectClass* item = held[size_t(k)].get()) p_State.setSelectedItem(PlanItemKind(k), item->number());
}

// Lets go of the items held here and of the extend and translate modes. The flags in the model are
// not touched, and neither are an armed area selection, a line being drawn or a note box waiting
// for its press.
void VeskPlanPointerRules::DropItems() {
  p_State.ClearCurrentItems(0);
  p_LabelItem = nullptr;
  p_ExtendObject = nullptr;
  p_TranslateObject = nullptr;
  p_ExtendType = eot_None;
  p_TranslateType = tnt_None;
  p_MoveLabel = p_StartMoveLabel = false;
  p_NothingClicked = false;
}
