// The plan editor's geometric edits: their entries in the 2D and 3D item
// menus, the translate, extend, break and end cuts dialogs on the current
// item, and the extend and translate modes the next click completes, over
// the window-free geometry actions.
#include <QApplication>
#include <QMenu>

#include "VeskBracingExtendObject3DEditor.h"
#include "VeskBracingExtendObjectEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingNewStartPointEditor.h"
#include "VeskBracingTranslateObject3DEditor.h"
#include "VeskBracingTranslateObjectEditor.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskPipe.h"
#include "VeskPlanGeometryActions.h"
#include "VeskSpanCuttingPlaneEditor.h"

// Holds what the geometry entries of the menus need: the actions that do the edits, and two tables
// filled together as the entries are made. A chosen entry calls an editor method, which checks the
// current item, asks a dialog or arms the pointer, and passes the edit to the actions; they report
// back through the hooks for recording and messages. The editor builds this once the menus exist.
struct PlanGeometryParts {
  // The actions are built on the editor's own state object and not on one made here, so that state
  // must outlive this struct.
  explicit PlanGeometryParts(VeskPlanEditorState& state) : actions(state) {}
  VeskPlanGeometryActions actions;
  // Serves the lookup in geometryAction.
  QHash<QString, QAction*> byName;
  // Drives the enabled state and the caption of each entry in updateGeometryActions.
  QHash<QAction*, PlanGeometryAction> rules;
};

namespace {

using A = PlanGeometryAction;

// The hourglass while a dialog's result is applied, gone however it ends.
struct Busy {
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Copying is ruled
  // out below because a copy would restore a second time.
  Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Busy() { QApplication::restoreOverrideCursor(); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

bool Accepted(int result) { return result == QDialog::Accepted; }

// The current item of the kind, unless it is a framing span the guard
// refuses for the verb (told).
VeskObjectClass* GuardedItem(VeskPlanGeometryActions& g, const VeskBracingModelClass* m, DraftElementTypeSet kind,
                             SpanEditVerb verb) {
  // Null covers both having no current item and having been refused, so callers simply return on
  // it. The user has already been told about a refusal.
  VeskObjectClass* item = g.CurrentItem(kind);
  // Only draft spans are guarded; walls, lines and points are returned as they are. Without a
  // model the item also passes unguarded, so callers have to test the model themselves.
  if (!m || !item || kind != det_DraftSpan) return item;
  const QString refused = SpanEditRefusal(*m, verb);
  if (refused.isEmpty()) return item;
  ShowErrorMessage(refused);
  return nullptr;
}

}  // namespace

// The way to the actions for each edit: it brings the pointer, the model and the settings up to
// date before handing them out. Using p_GeometryParts->actions directly could work on a model set
// earlier. BuildGeometryActions must have run.
VeskPlanGeometryActions& TFrameVeskCommonDraftInputEditor::geometryActions() {
  VeskPlanGeometryActions& g = p_GeometryParts->actions;
  SyncPointer();
  g.setModel(GetBracingModel());
  g.setSettings(settings());
  return g;
}

QAction* TFrameVeskCommonDraftInputEditor::geometryAction(const QString& name) const {
  // Null both for an unknown name and before the entries are built.
  return p_GeometryParts ? p_GeometryParts->byName.value(name) : nullptr;
}

void TFrameVeskCommonDraftInputEditor::updateGeometryActions() {
  if (!p_GeometryParts) return;
  const PlanGeometryContext c = PlanGeometryContextOf(GetBracingModel(), GetCurrentDrawingPlane(), p_State, settings());
  for (auto it = p_GeometryParts->rules.cbegin(); it != p_GeometryParts->rules.cend(); ++it) {
    it.key()->setEnabled(PlanGeometryActionEnabled(it.value(), c));
    // Captions depend on the context as well. An entry is made with its action's name as text, and
    // the first pass replaces that.
    it.key()->setText(PlanGeometryActionCaption(it.value(), c));
  }
}

void TFrameVeskCommonDraftInputEditor::BuildGeometryActions() {
  p_GeometryParts = std::make_shared<PlanGeometryParts>(p_State);
  VeskPlanGeometryActions::Hooks& h = p_GeometryParts->actions.hooks();
  // The kind of edit comes from the action here, whereas the hook of the drawing rules has a fixed
  // one.
  h.record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& edit) {
    return RecordEdit(kind, edit);
  };
  h.message = [](const QString& text) { ShowErrorMessage(text); };
  // The pointer completes an armed extend on the target it found.
  p_Pointer.hooks().extend = [this](VeskObjectClass* object, VeskObjectClass* target, ExtendObjectTypeSet type) {
    // An unusable pick, such as the object itself, leaves the mode armed, so the next click can
    // still find a target.
    if (!object || !target || object == target) return;
    geometryActions().ExtendTo(object, target, type);
    // From here on the steps of ArmExtendTo are undone: the armed item, the marks and the cross
    // cursor.
    p_Pointer.ArmExtend(nullptr, eot_None);
    if (VeskBracingModelClass* m = GetBracingModel()) m->ReSetSelectedProcess();
    unsetCursor();
    RefreshActiveInputGrid();
    RedrawPlan();
  };

  auto add = [this](QMenu* menu, A action, std::function<void()> execute) -> QAction* {
    // A missing menu makes no entry and gives null. Calls that go on to use the result for a
    // submenu are therefore made only where the menu was found.
    if (!menu) return nullptr;
    QAction* a = execute ? menu->addAction(PlanGeometryActionName(action))
                         : menu->addMenu(PlanGeometryActionName(action))->menuAction();
    a->setObjectName(PlanGeometryActionName(action));
    if (execute) connect(a, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
    p_GeometryParts->byName.insert(a->objectName(), a);
    p_GeometryParts->rules.insert(a, action);
    return a;
  };
  auto menu = [this](const char* name) { return findChild<QMenu*>(QLatin1String(name)); };
  // One row describes the same set of entries for one kind of item, so the three item menus are
  // built by one loop.
  struct Kind {
    const char* menu;
    const char* menu3D;
    DraftElementTypeSet kind;
    // The rows are filled by position and all these members have the same type, so the compiler
    // cannot notice two that are swapped. A new member needs its value at the same place in each
    // row.
    A translate, translate3D, extend, byLength, straight, perpendicular, toPoint, intersect, extend3D, brk, merge;
    A useAsMirror, mirror, mirrorNew, mirrorMove;
  };
  const Kind kinds[] = {
      {"ppmWall", "ppmWall3D", det_Wall, A::TranslateWall, A::TranslateWall3D, A::ExtendWall, A::ExtendWallByLength,
       A::ExtendWallStraightTo, A::ExtendWallPerpendicularTo, A::ExtendWallToPoint, A::IntersectWall, A::ExtendWall3D,
       A::BreakWall, A::MergeWalls, A::UseWallAsMirror, A::MirrorWalls, A::MirrorWallsCreateNew, A::MirrorWallsTranslate},
      {"ppmDraftSpan", "ppmDraftSpan3D", det_DraftSpan, A::TranslateDraftSpan, A::TranslateDraftSpan3D, A::ExtendDraftSpan,
       A::ExtendDraftSpanByLength, A::ExtendDraftSpanStraightTo, A::ExtendDraftSpanPerpendicularTo,
       A::ExtendDraftSpanToPoint, A::IntersectDraftSpan, A::ExtendDraftSpan3D, A::BreakSpan, A::MergeSpans,
       A::UseDraftSpanAsMirror, A::MirrorDraftSpans, A::MirrorDraftSpansCreateNew, A::MirrorDraftSpansTranslate},
      {"ppmConstrSpan", "ppmConstrSpan3D", det_ConstructionSpan, A::TranslateConstructionLine,
       A::TranslateConstructionLine3D, A::ExtendConstructionLine, A::ExtendConstructionLineByLength,
       A::ExtendConstructionLineStraightTo, A::ExtendConstructionLinePerpendicularTo, A::ExtendConstructionLineToPoint,
       A::IntersectConstructionLine, A::ExtendConstructionLine3D, A::BreakConstructionLine, A::MergeConstructionLines,
       A::UseConstructionLinesAsMirror, A::MirrorConstructionLines, A::MirrorConstructionLinesCreateNew,
       A::MirrorConstructionLinesTranslate},
  };
  // One entry serves all the item menus: the first menu found creates it and the others add the
  // same action, so it is entered in the tables once and its state agrees everywhere.
  QAction* clearMirror = nullptr;
  for (const Kind& k : kinds) {
    QMenu* m = menu(k.menu);
    QMenu* m3 = menu(k.menu3D);
    // Without the 2D menu the whole row is skipped, its 3D entries included.
    if (!m) continue;
    // Copied out of the row because the lambdas outlive the local table that k refers to.
    const DraftElementTypeSet kind = k.kind;
    m->addSeparator();
    add(m, k.translate, [this, kind] { TranslateItem(kind, false); });
    QMenu* extend = add(m, k.extend, {})->menu();
    add(extend, k.byLength, [this, kind] { ExtendItem(kind, false); });
    add(extend, k.straight, [this, kind] { ArmExtendTo(kind, eot_Straight); });
    add(extend, k.perpendicular, [this, kind] { ArmExtendTo(kind, eot_Perpendicular); });
    add(extend, k.toPoint, [this, kind] { ArmExtendTo(kind, eot_ToPoint); });
    // Intersecting is armed like an extension and completed by the same pointer hook; only the
    // type differs.
    add(m, k.intersect, [this, kind] { ArmExtendTo(kind, eot_Intersect); });
    add(m, k.brk, [this, kind] { BreakItem(kind); });
    add(m, k.merge, [this, kind] { MergeItems(kind); });
    if (kind == det_Wall) add(m, A::SwapWallEnds, [this] { SwapItemEnds(det_Wall); });
    if (kind == det_DraftSpan) add(m, A::SwapDraftSpanEnds, [this] { SwapItemEnds(det_DraftSpan); });
    m->addSeparator();
    add(m, k.useAsMirror, [this, kind] {
      if (geometryActions().UseAsMirror(kind)) RedrawPlan();
    });
    if (!clearMirror) {
      clearMirror = add(m, A::ClearMirrorItem, [this] {
        geometryActions().ClearMirror();
        RedrawPlan();
      });
    } else {
      m->addAction(clearMirror);
    }
    QMenu* mirror = add(m, k.mirror, {})->menu();
    add(mirror, k.mirrorNew, [this, kind] { MirrorItems(kind, true); });
    add(mirror, k.mirrorMove, [this, kind] { MirrorItems(kind, false); });
    if (m3) {
      m3->addSeparator();
      add(m3, k.translate3D, [this, kind] { TranslateItem(kind, true); });
      add(m3, k.extend3D, [this, kind] { ExtendItem(kind, true); });
    }
  }
  if (QMenu* span = menu("ppmDraftSpan")) {
    add(span, A::SendToBackDraftSpan, [this] { SendDraftSpanToBack(); });
    QAction* cuts = add(span, A::SpanEndCutEdit, [this] { EditEndCuts(false); });
    // Both menus share this one action. EditEndCuts asks at the time of the click whether the 2D
    // page is shown, so the entry needs no 3D twin.
    if (QMenu* span3D = menu("ppmDraftSpan3D")) span3D->addAction(cuts);
  }
  if (QMenu* wall3D = menu("ppmWall3D")) {
    add(wall3D, A::BreakWall3D, [this] { BreakItem(det_Wall); });
    QMenu* top = add(wall3D, A::SetTopWallHeight, {})->menu();
    const std::pair<A, WallPlaneTypeSet> sides[] = {{A::SetTopWallHeightFrontOut, wpt_FrontOut},
                                                    {A::SetTopWallHeightFrontIn, wpt_FrontIn},
                                                    {A::SetTopWallHeightBackIn, wpt_BackIn},
                                                    {A::SetTopWallHeightBackOut, wpt_BackOut}};
    for (const auto& [action, side] : sides) add(top, action, [this, side = side] { SetTopWallHeight(side); });
  }
  if (QMenu* points = menu("ppmPoints")) {
    points->addSeparator();
    QMenu* translate = add(points, A::TranslateNode, {})->menu();
    add(translate, A::TranslateNodeByOffset, [this] { TranslateItem(det_Point, false); });
    add(translate, A::TranslateNodeToPoint, [this] { ArmTranslateToPoint(); });
    add(translate, A::TranslateNodeToStraightLine, [this] { LineUpPoints(); });
  }
  if (QMenu* points3D = menu("ppmPoints3D")) add(points3D, A::TranslateNode3D, [this] { TranslateItem(det_Point, true); });
  if (QMenu* pipe = menu("ppmPipe")) add(pipe, A::PipeEndCutEdit, [this] { EditEndCuts(true); });
  // Each menu's entries follow the plan as it shows.
  for (const char* name : {"ppmWall", "ppmDraftSpan", "ppmConstrSpan", "ppmPoints", "ppmPipe", "ppmWall3D",
                           "ppmDraftSpan3D", "ppmConstrSpan3D", "ppmPoints3D"})
    if (QMenu* m = menu(name)) connect(m, &QMenu::aboutToShow, this, [this] { updateGeometryActions(); });
  // Gives the new entries their captions and states at once, before any menu has been opened.
  updateGeometryActions();
}

// ---- the dialogs ----

void TFrameVeskCommonDraftInputEditor::TranslateItem(DraftElementTypeSet kind, bool in3D) {
  VeskPlanGeometryActions& g = geometryActions();
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  // Only the plane version needs a current plane, because PlaneVector below dereferences it.
  if (!m || (!in3D && !plane)) return;
  VeskObjectClass* item = GuardedItem(g, m, kind, SpanEditVerb::Translated);
  if (!item) return;
  // The 3D dialog is held through its plane counterpart's type, so both are filled and read by the
  // same calls.
  std::unique_ptr<TFormVeskBracingTranslateObjectEditor> dialog =
      in3D ? std::make_unique<TFormVeskBracingTranslateObject3DEditor>(window())
           : std::make_unique<TFormVeskBracingTranslateObjectEditor>(window());
  dialog->setVeskObject(item);
  dialog->setDrawingPlane(plane);
  dialog->setBracingModel(m);
  dialog->InitialiseData(nullptr, jobModel(), settings());
  if (Accepted(ModalOverDimmer(*dialog))) {
    Busy busy;
    // The 3D offset is used as entered, while the two plane offsets are first turned into a space
    // vector by the current plane.
    const TPoint3D offset = in3D ? dialog->offset3D()
                                 : VeskPlanGeometryActions::PlaneVector(*plane, dialog->offset().x(), dialog->offset().y());
    if (g.Translate(item, offset, dialog->IMove(), dialog->JMove(), in3D)) {
      RefreshValidationReport();
      RefreshActiveInputGrid();
    }
  }
  // Also runs after a Cancel or a failed move, when the grid and the validation report are left
  // alone.
  RedrawPlan();
}

// Follows the same course as TranslateItem, but the offsets of the two ends go to the actions as
// entered, and in3D tells there how to take them.
void TFrameVeskCommonDraftInputEditor::ExtendItem(DraftElementTypeSet kind, bool in3D) {
  VeskPlanGeometryActions& g = geometryActions();
  VeskBracingModelClass* m = GetBracingModel();
  VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  if (!m || (!in3D && !plane)) return;
  VeskObjectClass* item = GuardedItem(g, m, kind, SpanEditVerb::Extended);
  if (!item) return;
  std::unique_ptr<TFormVeskBracingExtendObjectEditor> dialog =
      in3D ? std::make_unique<TFormVeskBracingExtendObject3DEditor>(window())
           : std::make_unique<TFormVeskBracingExtendObjectEditor>(window());
  dialog->setVeskObject(item);
  dialog->setDrawingPlane(plane);
  dialog->setBracingModel(m);
  dialog->InitialiseData(nullptr, jobModel(), settings());
  if (Accepted(ModalOverDimmer(*dialog))) {
    Busy busy;
    if (g.ExtendByOffsets(item, dialog->IOffset(), dialog->JOffset(), dialog->IMove(), dialog->JMove(), in3D)) {
      RefreshValidationReport();
      RefreshActiveInputGrid();
    }
  }
  RedrawPlan();
}

// ---- the armed modes ----

void TFrameVeskCommonDraftInputEditor::ArmExtendTo(DraftElementTypeSet kind, ExtendObjectTypeSet type) {
  VeskBracingModelClass* m = GetBracingModel();
  // The verb selects which refusal is tested, so a framing span may be allowed to extend and yet
  // be refused an intersection, or the reverse.
  VeskObjectClass* item = GuardedItem(geometryActions(), m, kind,
                                      type == eot_Intersect ? SpanEditVerb::Intersected : SpanEditVerb::Extended);
  if (!m || !item) return;
  // The items extended are marked: the pick passes over them.
  m->SetSelectedProcess(kind);
  // Nothing is changed in the plan yet. The extend hook completes the edit when the pointer finds
  // a target, and CancelGeometryMode drops it.
  p_Pointer.ArmExtend(item, type);
  setCursor(Qt::CrossCursor);
}

void TFrameVeskCommonDraftInputEditor::ArmTranslateToPoint() {
  VeskPlanGeometryActions& g = geometryActions();
  VeskObjectClass* point = g.CurrentItem(det_Point);
  if (!point) return;
  // Tested before anything is armed, so a refusal leaves no mode or cursor to take back.
  const QString refused = g.TranslateToPointRefusal();
  if (!refused.isEmpty()) {
    ShowErrorMessage(refused);
    return;
  }
  // The pick passes over the point itself.
  p_Pointer.ArmTranslate(point, tnt_ToPoint);
  setCursor(Qt::CrossCursor);
}

void TFrameVeskCommonDraftInputEditor::CancelGeometryMode() {
  // With nothing armed the method must leave at once, for it would otherwise clear the user's
  // selection below.
  if (p_Pointer.extendType() == eot_None && p_Pointer.translateType() == tnt_None) return;
  p_Pointer.ArmExtend(nullptr, eot_None);
  p_Pointer.ArmTranslate(nullptr, tnt_None);
  if (VeskBracingModelClass* m = GetBracingModel()) {
    m->ReSetSelectedProcess();
    m->SetSelectedState(false);
  }
  unsetCursor();
  RedrawPlan();
}

// ---- one step each ----

void TFrameVeskCommonDraftInputEditor::LineUpPoints() {
  if (geometryActions().LineUpPoints()) RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::BreakItem(DraftElementTypeSet kind) {
  VeskPlanGeometryActions& g = geometryActions();
  VeskBracingModelClass* m = GetBracingModel();
  // Kinds other than walls and draft spans are looked up as construction lines. Items are numbered
  // from 1, so a smaller number means that none is current.
  const int number = p_State.selectedItem(kind == det_Wall ? pik_Wall
                                          : kind == det_DraftSpan ? pik_DraftSpan
                                                                  : pik_ConstructionLine);
  if (!m || number < 1) return;
  if (kind == det_DraftSpan) {
    int selected = 0;
    // Adds one for each selected span: with three spans of which two are selected the count is 2.
    // SpanBreakRefusal takes it into account.
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i) selected += m->GetDraftSpan(i)->selected();
    QString refused = SpanEditRefusal(*m, SpanEditVerb::Broken);
    // Asked only when the first test gave no objection, so the user sees one message at most.
    if (refused.isEmpty()) refused = SpanBreakRefusal(m->SelectedDraftSpansUsedByComp(), selected);
    if (!refused.isEmpty()) {
      ShowErrorMessage(refused);
      return;
    }
  }
  TFormVeskBracingNewStartPointEditor dialog(window());
  dialog.setBracingModel(m);
  dialog.setDrawingPlane(GetCurrentDrawingPlane());
  dialog.setDefinePointType(dpt_BreakPoint);
  dialog.setDraftElementType(kind);
  dialog.setSelectPoint(SelectPointDataType{});
  dialog.setElementNumber(number);
  dialog.InitialiseData(nullptr, jobModel(), settings());
  // Set after InitialiseData, so it replaces whatever title that call leaves.
  dialog.setWindowTitle(QStringLiteral("Define new wall start point"));
  if (Accepted(ModalOverDimmer(dialog))) {
    Busy busy;
    if (g.Break(kind, dialog.selectPoint())) RefreshActiveInputGrid();
  }
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::MergeItems(DraftElementTypeSet kind) {
  // A true result means the plan was changed and the grid must follow; the redraw comes in either
  // case. The one-step edits below work the same way.
  if (geometryActions().Merge(kind)) RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::SwapItemEnds(DraftElementTypeSet kind) {
  if (geometryActions().SwapEnds(kind)) RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::MirrorItems(DraftElementTypeSet kind, bool createNew) {
  // createNew separates the two mirror entries: true is passed by the one that creates new items,
  // false by the one that moves the existing ones.
  if (geometryActions().Mirror(kind, createNew)) RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::SetTopWallHeight(WallPlaneTypeSet side) {
  if (geometryActions().TopWallHeight(side)) RefreshActiveInputGrid();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::SendDraftSpanToBack() {
  geometryActions().SendToBack();
  RedrawPlan();
}

void TFrameVeskCommonDraftInputEditor::EditEndCuts(bool pipe) {
  VeskPlanGeometryActions& g = geometryActions();
  VeskBracingModelClass* m = GetBracingModel();
  // The cast gives null both when there is no current item and when it is not a
  // VeskCommonSpanClass, so one test covers both.
  auto* span = dynamic_cast<VeskCommonSpanClass*>(g.CurrentItem(pipe ? det_Pipe : det_DraftSpan));
  if (!m || !span) return;
  // Read once before the dialog opens, so that the edit type and the plane passed to it belong to
  // the same view.
  const bool in2D = page2D();
  // The dialog writes the cuts at once and puts them back on Cancel: its
  // OK is the one command.
  RecordEdit(uret_BracingModel, [&](VeskBracingModelClass& plan) {
    // The dialog lives inside the edit function, so whatever it writes while it is open falls
    // within this one RecordEdit call.
    TFormVeskSpanCuttingPlaneEditor dialog(window());
    dialog.commonSpan = span;
    dialog.editType = in2D ? 0 : 2;
    dialog.drawingPlane = in2D ? GetCurrentDrawingPlane() : nullptr;
    dialog.framingPlan = &plan;
    dialog.InitialiseData(nullptr, jobModel(), settings());
    // False tells RecordEdit that no edit was made, and the span keeps its selection.
    if (!Accepted(ModalOverDimmer(dialog))) return false;
    span->SetToRedraw();
    span->setSelected(false);
    return true;
  });
  RedrawPlan();
}
