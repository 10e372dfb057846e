#pragma once
// What a pointer on the 2D plan does, without a window: picking through the
// paint box's click lists (the higher list wins, within one the shape drawn
// later), the current item and selection rules, the pop-up menu a state
// gives, label and note drags, the notes box, and the target pick of the
// extend and translate-to-point modes (80 mm in model units, the first item
// in list order). The plan widget hands it the paint box's pixels; tests
// hand it world millimetres on the current plane.
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>

#include "VeskBracingConstants.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskDrawingPlane.h"
#include "VeskObjectLink.h"
#include "VeskPaintBox.h"
#include "VeskPlanEditorState.h"

class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskObjectClass;
class VeskSelectableObjectClass;
class VeskSystemDataClass;

// The pop-up menus of the plan.
enum class PlanPopupMenu {
  None,
  Wall,
  Points,
  DraftSpan,
  DraftSpanGroup,
  ConstrSpan,
  Blocking,
  Pipe,
  DraftLine,
  Label,
  DraftNotes,
  DraftLeaderLine,
  DraftDimension,
  Finish,
  Draw,
  // The 3D view's.
  Points3D,
  Wall3D,
  ConstrSpan3D,
  DraftSpan3D,
  Draw3D,
};
// The menu's object name ("ppmWall", ..); empty for none.
QString PlanPopupMenuName(PlanPopupMenu menu);

// Where a submenu's left edge goes (global) beside `parent`, the menu
// holding its entry. `chain` holds the submenu's width, then the widest
// menu of each deeper level it opens. A cascade keeps going the way it
// went (right from the pop-up itself) while all of it fits the screen
// there, else turns where all of it fits, else goes where more levels
// fit: a level turned back by the screen alone would open over the menus
// it came from. Touching the parent by a pixel, as a menu's own do; where
// the submenu fits on neither side, `placed`, where the menu put it.
int PlanSubmenuLeft(const QRect& parent, bool cascadeWentLeft, const QList<int>& chain, const QRect& screen,
                    int placed);

// A plan drawn in a box at its own scale, in the settings' font.
void UsePlanPaintSettings(TVeskPaintBox& box, VeskSystemDataClass* settings);

// The click list an item kind draws its shapes into, and the kind of a
// list; 0 for none.
int PlanClickList(PlanItemKind kind);
int PlanKindOfClickList(int list);

// Picking tolerance on the plan, millimetres in the model, whatever the zoom.
inline constexpr double kPlanPickTolerance = 80.0;

class VeskPlanPointerRules {
 public:
  // What the rules ask of the window around them; each may be left empty.
  struct Hooks {
    std::function<void()> redraw;
    // Step 4 of a click: the kind's input tab to the front, its grid refilled.
    std::function<void(PlanItemKind)> activateTab;
    // The grid row of the object selected and focused.
    std::function<void(PlanItemKind, VeskObjectClass*)> focusRow;
    // The grid of the active input tab hides its selection.
    std::function<void()> hideGridSelection;
    std::function<void(PlanPopupMenu)> popup;
    // A dialog of the editor's table; true when it closed with OK.
    std::function<bool(VeskBracingDialogSet)> openDialog;
    // One whole-plan command around the edit (which answers whether it
    // changed anything); true when recorded.
    std::function<bool(const std::function<bool(VeskBracingModelClass&)>&)> record;
    // A left press and a pointer move while drawing point by point.
    std::function<void(const QPointF& world)> drawClick;
    std::function<void(TShiftState shift, const QPointF& world)> drawMove;
    // A zoom window of the tool bar has ended.
    std::function<void()> cancelZoomSelect;
    // The extend operation on the target found (it records and ends the mode).
    std::function<void(VeskObjectClass* object, VeskObjectClass* target, ExtendObjectTypeSet type)> extend;
  };

  explicit VeskPlanPointerRules(VeskPlanEditorState& state) : p_State(state) {}

  // ---- what the rules work on ----
  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  // A floor row is current in the floors grid: only then a right click opens a menu.
  void setFloorCurrent(bool current) { p_FloorCurrent = current; }
  // An element is being drawn point by point.
  void setDrawing(bool drawing) { p_StartLine = drawing; }
  bool drawing() const { return p_StartLine; }
  Hooks& hooks() { return p_Hooks; }

  // ---- the paint box ----
  // Binds the box's click, mouse and double click events to the rules.
  void Attach(TVeskPaintBox& box);
  // The plan on the box: its click lists cleared and registered anew.
  void Paint(TVeskPaintBox& box);
  // The pointer on the box at a world point (plane millimetres), as the
  // widget's pixels would give it.
  void Press(TMouseButton button, TShiftState shift, const QPointF& world);
  void Move(TShiftState shift, const QPointF& world);
  void Release(TMouseButton button, TShiftState shift, const QPointF& world);
  void DoubleClick(const QPointF& world);

  // ---- events, world millimetres on the current plane ----
  void Clicked(TMouseButton button, TShiftState shift, int listIndex, int id, const QPointF& world);
  void NothingClicked(TMouseButton button, TShiftState shift);
  void MouseDown(TMouseButton button, TShiftState shift, const QPointF& world);
  void MouseMove(TShiftState shift, const QPointF& world);
  void MouseUp(TMouseButton button, TShiftState shift, const QPointF& world);
  void DblClick();

  // The menu a right click gives now; none without a current floor.
  PlanPopupMenu MenuNow() const;

  // ---- the 3D view ----
  // The object the 3D view picked, by its display name: a point, wall,
  // construction line, framing span or pipe becomes current with its tab
  // and row (with Shift and one of its kind current, it is only added to
  // the selection); a wall's solid line clears the selection. False for
  // a name of none of them.
  bool Select3D(TShiftState shift, int name);
  // The 3D view's menu of a right press: by the current point, wall,
  // construction line or framing span, else the view's own; none for a
  // plan not valid to draw.
  PlanPopupMenu MenuNow3D() const;

  // ---- modes ----
  void ArmExtend(VeskObjectClass* object, ExtendObjectTypeSet type);
  void ArmTranslate(VeskObjectClass* point, TranslateNodeTypeSet type);
  void ArmNotesBox();
  ExtendObjectTypeSet extendType() const { return p_ExtendType; }
  TranslateNodeTypeSet translateType() const { return p_TranslateType; }
  // The extend target at the point: the first item of a shown kind in
  // list order within 80 mm, not being processed; hovering, the item
  // itself (its end points for to-point) is passed over.
  VeskObjectClass* FindExtendTarget(const QPointF& world, bool hovering) const;
  // The point moved onto the target with one command; nothing for the
  // point itself.
  void TranslateNodeToPoint(VeskObjectClass* point, VeskObjectClass* target, TranslateNodeTypeSet type);

  // ---- area selection ----
  // Each rectangle dragged on the plan adds the items of the kind to the
  // selection until it is finished (or a right click ends it).
  void ArmAreaSelect(ZoomSelectTypeSet type);
  void FinishAreaSelect();
  ZoomSelectTypeSet areaSelectType() const { return p_ZoomSelectType; }
  // The box's finished rectangle: the items of the armed kind selected on
  // the plane and the first of them current, its tab and row shown; a
  // rectangle that selects none changes no tab and no current item.
  void WindowFinished();

  // ---- labels ----
  VeskSelectableObjectClass* labelItem() const { return p_LabelItem.get(); }
  // "Reset label offsets": both offsets of the label item to 0, one command.
  void ResetLabelOffsets();

  // A change that renumbers the plan's lists in place (a sort): the current
  // items keep their objects under their new numbers.
  void FollowRenumbering(const std::function<void()>& change);

  // The plan's current item of the kind (wall, point, span, construction
  // line, pipe, blocking); the other kinds have none.
  static void SetModelCurrent(VeskBracingModelClass& model, PlanItemKind kind, VeskObjectClass* item);

  // Every item number and object the state holds is dropped: after an undo
  // or redo the plan's objects are new.
  void DropItems();

 private:
  bool ValidNumber(PlanItemKind kind, int number) const;
  VeskObjectClass* Item(PlanItemKind kind, int number) const;
  void ClickLabel(int label);
  void ClearSelection();
  QPointF ToWorld(int x, int y) const;
  void Redraw();

  VeskPlanEditorState& p_State;
  Hooks p_Hooks;
  VeskBracingModelClass* p_Model = nullptr;
  // Held weakly: an undo replaces the planes.
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  const VeskSystemDataClass* p_Settings = nullptr;
  TVeskPaintBox* p_Box = nullptr;
  bool p_FloorCurrent = false;

  bool p_StartLine = false;
  bool p_MoveLabel = false;
  bool p_StartMoveLabel = false;
  bool p_StartNotes = false;
  bool p_NothingClicked = false;
  ZoomSelectTypeSet p_ZoomSelectType = zst_None;
  ExtendObjectTypeSet p_ExtendType = eot_None;
  VeskObjectLink<VeskObjectClass> p_ExtendObject;
  TranslateNodeTypeSet p_TranslateType = tnt_None;
  VeskObjectLink<VeskObjectClass> p_TranslateObject;
  VeskObjectLink<VeskSelectableObjectClass> p_LabelItem;
  DraftElementTypeSet p_DraftElementType = det_None;
  QPointF p_StartPointActual;
  QPointF p_EndPointActual;
  TPoint p_NotesOrigin{};
};
