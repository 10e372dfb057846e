// The wall data editor's elevation: picking by click list and dragging
// panels and openings.
#include <QCursor>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include "VeskBracingWallEdgeEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingNewPointsEditor.h"
#include "VeskBracingPasteSpanDataEditor.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallStudsGrid.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanRules.h"
#include "VeskDraftSpanEditor.h"
#include "VeskDraftSpansCuttingPlaneEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskBracingMeasureDistanceViewer.h"
#include "VeskBracingPlaneForItemEditor.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDraftLine.h"
#include "VeskSpanCuttingPlaneEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

using wall_studs_rules::ElevationKind;

namespace {
// The grid row shown without its page picking anew.
void FocusRowSilently(TVeskCellGrid* grid, int row) {
  // A row outside the grid is dropped here, so callers may pass an indexOf result without checking
  // it: a span that is not in the studs list gives -1 and moves nothing.
  if (!grid || row < 0 || row >= grid->DataRowCount()) return;
  const QSignalBlocker block(grid);
  grid->SelectCell(row, 1);
}
}  // namespace

// ClickOnElevation decides what the click means; this method carries its answer out in a fixed
// order: clear first, stop if out of range, bring the page forward, clear, toggle, then follow
// with the grid row.
void TFormVeskBracingWallDataEditor::ElevationClicked(TMouseButton button, TShiftState shift, int list, int n) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  VeskBracingModelClass* m = p_BracingModel;
  if (button != mbLeft || doMultiple() || !w || !m) return;
  ElevationKind kind{};
  // A click list that belongs to no kind of item ends the click before anything has changed.
  if (!wall_studs_rules::KindOfClickList(list, kind)) return;
  // Indexed by kind just below, so the order must stay that of ElevationKind's values. Panels,
  // openings and wall lines are counted on the wall, spans and points over the whole plan.
  const int counts[] = {w->numberOfWallBracings(), w->numberOfWallOpenings(), m->numberOfDraftSpans(),
                        m->numberOfNodes(), w->numberOfDraftLines()};
  const wall_studs_rules::ElevationClick click =
      wall_studs_rules::ClickOnElevation(p_Elevation, list, n, (shift & ssShift) != 0, counts[size_t(kind)]);
  // A wall line's selection is cleared through the wall, that of the other kinds through the plan.
  const auto clear = [&] {
    if (kind == ElevationKind::WallLine)
      wall_studs_rules::ClearWallSelection(*w);
    else
      draft_span_rules::ClearPlanSelection(*m);
  };
  // Stands before the range test on purpose of order: a click whose number is out of range can
  // still clear the selection, but goes no further.
  if (click.clearFirst) clear();
  if (!click.inRange) return;
  // The rules name the page by a text; one that matches none of the three leaves the page shown as
  // it is.
  QWidget* page = click.tab == QLatin1String("Bracings")  ? static_cast<QWidget*>(FrameBracings)
                  : click.tab == QLatin1String("Openings") ? static_cast<QWidget*>(FrameOpenings)
                  : click.tab == QLatin1String("Studs")    ? static_cast<QWidget*>(FrameStuds)
                                                           : nullptr;
  // The framing plan's editor has no panels' page to bring forward.
  if (page == FrameBracings && p_FramingPlan) page = nullptr;
  // With the signals of pcGrids blocked nothing connected to a page change runs, so the studs grid
  // has to be filled by hand here.
  if (page && pcGrids->currentWidget() != page) {
    const QSignalBlocker block(pcGrids);
    pcGrids->setCurrentWidget(page);
    if (page == FrameStuds) FrameStuds->FillGrid();
  }
  // Must come before the toggle below. The other way round, the item just picked would lose its
  // mark together with the old ones.
  if (click.clearSelection) clear();
  VeskObjectClass* picked = nullptr;
  switch (kind) {
    case ElevationKind::Panel: picked = w->GetWallBracing(n); break;
    case ElevationKind::Opening: picked = w->GetWallOpening(n); break;
    case ElevationKind::Span:
      picked = m->GetDraftSpan(n);
      // A span or point becomes the plan's current one only by a click that clears the selection;
      // a click that adds to the selection leaves the plan's current item alone.
      if (click.clearSelection) m->setCurrentDraftSpan(m->GetDraftSpan(n));
      break;
    case ElevationKind::Point:
      picked = m->GetNode(n);
      if (click.clearSelection) m->setCurrentDraftNode(m->GetNode(n));
      break;
    case ElevationKind::WallLine: picked = w->GetDraftLine(n); break;
  }
  // A toggle, not a plain set: picking an item that is still selected takes it off again. Pick3D
  // differs in this, as it only adds.
  if (picked && click.toggle) picked->setSelected(!picked->selected());
  if (click.focusRow) {
    // Elements are numbered from 1 and grid rows from 0, so opening 3 is row 2.
    if (kind == ElevationKind::Panel) FocusRowSilently(FrameBracings->grid, n - 1);
    if (kind == ElevationKind::Opening) FocusRowSilently(FrameOpenings->grid, n - 1);
    if (kind == ElevationKind::Span) {
      // A span's number counts through the whole plan while the studs grid lists this wall's spans
      // only, so the row is found by looking the span up in that list and not from n.
      const QList<VeskDraftWallSpanClass*> spans = wall_studs_rules::StudSpans(*m, *w);
      FocusRowSilently(FrameStuds->grid, int(spans.indexOf(dynamic_cast<VeskDraftWallSpanClass*>(m->GetDraftSpan(n)))));
    }
  }
  RefreshDrawings();
}

// Only notes the click. ElevationMouseUp does the clearing once the button is let go; with Shift
// held the selection is kept.
void TFormVeskBracingWallDataEditor::ElevationNothingClicked(TMouseButton button, TShiftState shift) {
  if (button == mbLeft && !(shift & ssShift)) p_NothingClicked = true;
}

// Any drag is measured from this point, and ElevationMouseMove does nothing until p_MouseDown is
// set here.
void TFormVeskBracingWallDataEditor::ElevationMouseDown(TMouseButton button, int x, int y) {
  if (button != mbLeft || doMultiple()) return;
  p_MouseDown = true;
  p_MousePoint = QPoint(x, y);
}

// Moves the selected elements step by step while the button is down: each accepted step shifts
// them by the distance since the last one, then refills the grid, validates the wall and redraws.
void TFormVeskBracingWallDataEditor::ElevationMouseMove(TShiftState shift, int x, int y) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!w || doMultiple() || !p_MouseDown || !(shift & ssLeft)) return;
  const QPoint at(x, y);
  // A move too small to count leaves p_MousePoint where it was, so small moves add up. Pressed at
  // x = 100, a reading of 101 that is refused does not shift the start: 102 is still measured from
  // 100.
  if (!wall_studs_rules::DragMoves(p_MousePoint, at)) return;
  const bool bracings = pcGrids->currentWidget() == FrameBracings;
  if (!bracings && pcGrids->currentWidget() != FrameOpenings) return;
  TFrameVeskBracingWallVoidGrid* frame = bracings ? FrameBracings : FrameOpenings;
  bool any = false;
  // With nothing selected on the page shown, the drag ends here without touching the wall or the
  // start point.
  for (int i = 1; i <= frame->count(); ++i) any = any || frame->element(i)->selected();
  if (!any) return;
  const TVeskPaintBox& box = pbMain->box();
  // Both ends are turned into world coordinates before the difference is taken, so the elements
  // follow the mouse at whatever scale the drawing has.
  const QPointF from = box.CanvasToWorld(p_MousePoint.x(), p_MousePoint.y());
  const QPointF to = box.CanvasToWorld(x, y);
  const TPoint delta =
      wall_studs_rules::DragDelta(TPointF{float(from.x()), float(from.y())}, TPointF{float(to.x()), float(to.y())});
  w->MoveSelectedElements(delta, bracings ? wdet_Bracing : wdet_Opening);
  frame->FillGrid();
  ValidateWall();
  RefreshDrawings();
  // The next step starts here. Without this line each step would add the whole way again: going
  // from 100 to 110 to 120, the second step must count 10 pixels, not 20.
  p_MousePoint = at;
}

// Ends a drag, and clears the selection if the press was noted by ElevationNothingClicked. After a
// click on an item the method stops at the flag, so what was just picked stays selected.
void TFormVeskBracingWallDataEditor::ElevationMouseUp() {
  p_MouseDown = false;
  if (!p_NothingClicked) return;
  p_NothingClicked = false;
  // Sets every kind's current number back at once, so the next right click cannot open a point or
  // wall line menu for an item no longer current.
  p_Elevation = {};
  // A window being drawn for "Select in area" keeps its kind until it ends.
  if (pbMain->box().state() != _selectAreaMode) p_ZoomSelectType = zst_None;
  if (p_BracingModel) draft_span_rules::ClearPlanSelection(*p_BracingModel);
  RefreshDrawings();
}

// ---- the span and point menus ----

namespace {
// One entry of a menu: its caption, whether it runs now, what it runs.
void MenuItem(QMenu& on, const QString& caption, bool enabled, std::function<void()> run) {
  // The menu is also the connection's context, so the connection goes with the menu and the
  // function held in it cannot run later on pointers that have gone stale.
  QAction* a = on.addAction(caption);
  a->setEnabled(enabled);
  QObject::connect(a, &QAction::triggered, &on, std::move(run));
}

// Counts over the whole plan, not just the wall being edited, as do the enabling rules built on
// it.
int SelectedSpans(const VeskBracingModelClass& m) {
  int n = 0;
  for (int i = 1; i <= m.numberOfDraftSpans(); ++i) n += m.GetDraftSpan(i)->selected() ? 1 : 0;
  return n;
}
}  // namespace

// The menu lives on the stack for this one call. exec returns only when it has closed, so it is
// filled from the current selection each time.
void TFormVeskBracingWallDataEditor::ShowElevationMenu() {
  QMenu menu(this);
  if (FillElevationMenu(menu)) menu.exec(QCursor::pos());
}

// Null while the studs page is shown; the lock, space and select-all actions rely on that to do
// nothing there.
TFrameVeskBracingWallVoidGrid* TFormVeskBracingWallDataEditor::shownVoidGrid() const {
  if (pcGrids->currentWidget() == FrameBracings) return FrameBracings;
  if (pcGrids->currentWidget() == FrameOpenings) return FrameOpenings;
  return nullptr;
}

// The kinds are tried in turn and the first that applies fills the menu and returns. Entries are
// enabled from counts taken now, so a menu kept and shown again later would offer the wrong ones.
bool TFormVeskBracingWallDataEditor::FillElevationMenu(QMenu& menu) {
  VeskBracingModelClass* m = p_BracingModel;
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!m || !w || doMultiple()) return false;
  int selectedPoints = 0;
  for (int i = 1; i <= m->numberOfNodes(); ++i) selectedPoints += m->GetNode(i)->selected() ? 1 : 0;
  // A current number of -1 stands for none. The point is asked first, so with both a point and a
  // wall line current the point's menu wins.
  if (p_Elevation[ElevationKind::Point] != -1) {
    QMenu* add = menu.addMenu(QStringLiteral("Add draft span"));
    add->setEnabled(selectedPoints == 1);
    const std::pair<const char*, DirectionTypeSet> ways[] = {
        {"up", dt_BottomTop}, {"down", dt_TopBottom}, {"left", dt_RightLeft}, {"right", dt_LeftRight}};
    for (const auto& way : ways) {
      // Copied for the lambda to hold by value: the entry runs after the loop, and its reference
      // into the local array, has ended.
      const DirectionTypeSet direction = way.second;
      MenuItem(*add, QLatin1String(way.first), true, [this, direction] { AddStudFromPoint(direction); });
    }
    menu.addSeparator();
    MenuItem(menu, QStringLiteral("Measure distance..."), selectedPoints == 2, [this] { MeasureDistance(); });
    return true;
  }
  if (const int line = p_Elevation[ElevationKind::WallLine]; line != -1) {
    int selectedLines = 0;
    for (int i = 1; i <= w->numberOfDraftLines(); ++i) selectedLines += w->GetDraftLine(i)->selected() ? 1 : 0;
    // The stored line number is checked against the wall's lines as well as the count of selected
    // ones. If it is out of range the menu still opens, with these entries disabled.
    const bool one = selectedLines == 1 && line >= 1 && line <= w->numberOfDraftLines();
    MenuItem(menu, QStringLiteral("Add point at middle"), one, [this] { AddPointAtSpanMiddle(det_WallLine); });
    MenuItem(menu, QStringLiteral("Add point at location..."), one, [this] { AddPointsAtLocation(det_WallLine); });
    menu.addSeparator();
    MenuItem(menu, QStringLiteral("Add plane at location..."), one, [this] { AddPlaneForItem(det_WallLine); });
    return true;
  }
  if (pcGrids->currentWidget() == FrameStuds) {
    AddSpanMenuItems(menu, false);
    return true;
  }
  TFrameVeskBracingWallVoidGrid* frame = shownVoidGrid();
  if (!frame) return false;
  int selected = 0;
  for (int i = 1; i <= frame->count(); ++i) selected += frame->element(i)->selected() ? 1 : 0;
  // The row current in the grid and the elements marked as selected are separate states; the two
  // spacing entries ask for both.
  const bool row = frame->GetSelectedElement() != nullptr;
  // Taken from the page's own button, so the menu and the button always agree on whether an
  // element can be added.
  MenuItem(menu, QStringLiteral("Add..."), frame->btnAdd->isEnabled(), [frame] { frame->Add(); });
  MenuItem(menu, QStringLiteral("Copy"), selected == 1, [frame] { frame->Copy(); });
  MenuItem(menu, QStringLiteral("Delete"), selected >= 1, [frame] { frame->Delete(); });
  MenuItem(menu, QStringLiteral("Edit..."), selected == 1, [frame] { frame->EditType(); });
  menu.addSeparator();
  MenuItem(menu, QStringLiteral("Lock"), selected >= 1, [this] { LockSelectedElements(true); });
  MenuItem(menu, QStringLiteral("Unlock"), selected >= 1, [this] { LockSelectedElements(false); });
  menu.addSeparator();
  // Spacing needs at least three selected elements, while centring in the window is already
  // offered for one.
  MenuItem(menu, QStringLiteral("Space horizontally"), row && selected > 2, [this] { SpaceSelectedElements(false); });
  MenuItem(menu, QStringLiteral("Centre horizontally in window"), row && selected >= 1,
           [this] { SpaceSelectedElements(true); });
  menu.addSeparator();
  MenuItem(menu, QStringLiteral("Select all"), true, [this] { SelectAllElements(); });
  MenuItem(menu, QStringLiteral("Set view options..."), true, [this] { ShowViewOptions(); });
  return true;
}

// The span entries of the elevation's menu (in3D: the 3D view's span menu).
void TFormVeskBracingWallDataEditor::AddSpanMenuItems(QMenu& menu, bool in3D) {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m) return;
  const int selectedSpans = SelectedSpans(*m);
  VeskDraftSpanClass* current = m->currentDraftSpan();
  MenuItem(menu, QStringLiteral("Delete span"), wall_studs_rules::CanDeleteSpan(current), [this] { DeleteCurrentSpan(); });
  menu.addSeparator();
  // The plan's current span and the selected marks are kept apart, so an entry for a single span
  // asks for exactly one mark and for a current span as well.
  const bool one = selectedSpans == 1 && current;
  MenuItem(menu, QStringLiteral("Add point at middle"), one, [this] { AddPointAtSpanMiddle(); });
  MenuItem(menu, QStringLiteral("Add point at location..."), one, [this] { AddPointsAtLocation(); });
  menu.addSeparator();
  if (!in3D) {
    MenuItem(menu, QStringLiteral("Add plane at location..."), one, [this] { AddPlaneForItem(det_DraftSpan); });
    menu.addSeparator();
  }
  MenuItem(menu, wall_studs_rules::CopySpanCaption(current, one), one, [this] { CopySpanProperties(); });
  // Needs a span copied before: CopySpanProperties leaves it with the plan, and it is read from
  // there both for the offer and for the caption.
  const bool paste = selectedSpans >= 1 && current && m->copyDraftSpan();
  MenuItem(menu, wall_studs_rules::PasteSpanCaption(m->copyDraftSpan(), paste), paste, [this] { PasteSpanProperties(); });
  menu.addSeparator();
  MenuItem(menu, QStringLiteral("Span description..."), selectedSpans >= 1, [this] { EditSpanDescription(); });
  MenuItem(menu, QStringLiteral("Span properties..."), selectedSpans >= 1 && current, [this] { EditSpanProperties(); });
  MenuItem(menu, QStringLiteral("Span end cuts..."), one, [this] { EditSpanEndCuts(); });
  if (in3D) {
    // The current span's alignments ticked.
    const auto* span = dynamic_cast<const VeskDraftCommonSpanClass*>(current);
    for (bool horizontal : {true, false}) {
      QMenu* sub = menu.addMenu(horizontal ? QStringLiteral("Horizontal alignment") : QStringLiteral("Vertical alignment"));
      sub->setEnabled(selectedSpans >= 1 && current);
      const QStringList captions = horizontal ? QStringList{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}
                                              : QStringList{QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")};
      // With a current span of another class, or none, this is -1, which equals no value of the
      // loop below, so no alignment is ticked.
      const int now = !span ? -1 : horizontal ? int(span->HAlignementType()) : int(span->VAlignementType());
      for (int value = 0; value < 3; ++value) {
        // The position in the caption list is the alignment's value. "Right" is entry 2 and is
        // passed on as SetSpansAlignment(true, 2), so reordering the captions would set the wrong
        // alignment.
        QAction* a = sub->addAction(captions[value]);
        a->setCheckable(true);
        a->setChecked(value == now);
        connect(a, &QAction::triggered, this, [this, horizontal, value] { SetSpansAlignment(horizontal, value); });
      }
    }
  } else {
    // For the elevation only and for exactly two selected spans, unlike "Span end cuts..." above,
    // which takes one.
    MenuItem(menu, QStringLiteral("Spans end cuts..."), selectedSpans == 2 && current, [this] { EditSpansEndCuts(); });
  }
  menu.addSeparator();
  MenuItem(menu, QStringLiteral("Select all spans"), true, [this] { SelectAllSpans(); });
  QMenu* by = menu.addMenu(QStringLiteral("Select all spans by"));
  by->setEnabled(selectedSpans == 1);
  MenuItem(*by, QStringLiteral("description"), true, [this] { SelectAllSpansByDescription(); });
  MenuItem(*by, QStringLiteral("type"), true, [this] { SelectAllSpansByType(); });
  if (in3D) {
    MenuItem(menu, QStringLiteral("Set view options..."), false, [] {});
    menu.addSeparator();
    MenuItem(menu, QStringLiteral("Clear selection"), true, [this] { ClearElevationSelection(); });
    // The area entries that follow draw their window on the elevation's paint box, so the 3D menu
    // ends before them.
    return;
  }
  QMenu* area = menu.addMenu(QStringLiteral("Select in area"));
  const std::pair<const char*, ZoomSelectTypeSet> areas[] = {
      {"Spans in area", zst_SpansIn}, {"Spans in/cross area", zst_SpansInCross}, {"Spans cross area", zst_SpansCross}};
  for (const auto& [caption, type] : areas) {
    // A plain copy for the lambda: before C++20 a structured binding such as type cannot be
    // captured.
    const ZoomSelectTypeSet kind = type;
    MenuItem(*area, QLatin1String(caption), true, [this, kind] { StartAreaSelect(kind); });
  }
  menu.addSeparator();
  MenuItem(menu, QStringLiteral("Set view options..."), true, [this] { ShowViewOptions(); });
}

// ---- the elevation menu of panels and openings ----

void TFormVeskBracingWallDataEditor::LockSelectedElements(bool lock) {
  // Acts on the page shown, panels or openings, and leaves the elements not selected as they are.
  TFrameVeskBracingWallVoidGrid* frame = shownVoidGrid();
  if (!frame) return;
  for (int i = 1; i <= frame->count(); ++i)
    if (VeskBracingVoidClass* e = frame->element(i); e->selected()) e->setLocked(lock);
  frame->FillGrid();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SpaceSelectedElements(bool inWindow) {
  TFrameVeskBracingWallVoidGrid* frame = shownVoidGrid();
  if (!frame || !p_CurrentWallData) return;
  // Only the kind is passed; the wall finds the elements itself. Positions may have changed
  // afterwards, so the grid, the validation and the drawings are brought up to date in that order,
  // as after a drag.
  p_CurrentWallData->SpaceBracingVoidsHorizontally(frame->bracings() ? wdet_Bracing : wdet_Opening, inWindow);
  frame->FillGrid();
  ValidateWall();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SelectAllElements() {
  TFrameVeskBracingWallVoidGrid* frame = shownVoidGrid();
  if (!frame) return;
  // Sets the selected marks only: the current item in p_Elevation stays what it was.
  for (int i = 1; i <= frame->count(); ++i) frame->element(i)->setSelected(true);
  RefreshDrawings();
}

// ---- selecting spans by a window ----

void TFormVeskBracingWallDataEditor::StartAreaSelect(ZoomSelectTypeSet type) {
  // Kept until the window has been drawn, when AreaSelected reads it. ElevationMouseUp leaves it
  // alone as long as the box is in its area mode, which the next line sets.
  p_ZoomSelectType = type;
  pbMain->box().setState(_selectAreaMode);
}

// Called when a window has been drawn. It has the plan select the spans, then makes the selected
// span with the lowest number current and shows its row.
void TFormVeskBracingWallDataEditor::AreaSelected() {
  VeskBracingModelClass* m = p_BracingModel;
  VeskBracingWallDataClass* w = p_CurrentWallData;
  TVeskPaintBox& box = pbMain->box();
  // A window with nothing asked of it was a zoom.
  if (p_ZoomSelectType == zst_None || !m || !w || !w->drawingPlane()) {
    // The box goes back to its search mode on this way out too; otherwise the next drag would draw
    // another window.
    box.setState(_searchMode);
    box.UpdateScreen();
    return;
  }
  m->ZoomSelectOnPlane(box, *w->drawingPlane(), p_ZoomSelectType);
  box.setState(_searchMode);
  VeskDraftSpanClass* first = nullptr;
  int number = -1;
  // Stops at the first selected span. If spans 4, 7 and 9 are selected, first is span 4 and number
  // is 4; the others stay selected but do not become current.
  for (int i = 1; !first && i <= m->numberOfDraftSpans(); ++i)
    if (m->GetDraftSpan(i)->selected()) first = m->GetDraftSpan(i), number = i;
  if (first) {
    if (pcGrids->currentWidget() != FrameStuds) {
      // As for a click on the elevation, the page changes silently and its grid is filled by hand.
      const QSignalBlocker block(pcGrids);
      pcGrids->setCurrentWidget(FrameStuds);
      FrameStuds->FillGrid();
    }
    // All kinds are reset before the span is set. A point left current would otherwise come before
    // the span when the menu is next filled.
    p_Elevation = {};
    p_Elevation[ElevationKind::Span] = number;
    m->setCurrentDraftSpan(first);
    const QList<VeskDraftWallSpanClass*> spans = wall_studs_rules::StudSpans(*m, *w);
    FocusRowSilently(FrameStuds->grid, int(spans.indexOf(dynamic_cast<VeskDraftWallSpanClass*>(first))));
    RefreshDrawings();
  }
  box.UpdateScreen();
}

// The rules decide whether the span may go; this method supplies the question, shows a refusal and
// brings the page up to date.
void TFormVeskBracingWallDataEditor::DeleteCurrentSpan() {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m) return;
  const VeskSystemDataClass* s = veskSystemData();
  QString message;
  // Handed over as a function, so the question is put only if the rules come to ask it.
  const auto yes = [&] {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    return MessageDialogDimmed(this, &dimmer, WallEditDeleteQuestion(QStringLiteral("selected span?")),
                               VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) == mrYes;
  };
  // Without settings no confirmation is asked for. A message is shown only for a refusal that
  // gives a reason.
  if (wall_studs_rules::DeleteCurrentSpan(*m, s && s->systemData.ConfirmToDelete, yes, message) ==
      wall_studs_rules::DeleteOutcome::Refused &&
      !message.isEmpty())
    ShowMessageDialog(this, nullptr, message, helpKeyword);
  // Dropped whatever the outcome, since spans are addressed by their number in the plan and after
  // a deletion the old number could mean another span.
  p_Elevation[ElevationKind::Span] = -1;
  FrameStuds->FillGrid();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::AddStudFromPoint(DirectionTypeSet direction) {
  if (!p_BracingModel || !p_CurrentWallData) return;
  // Where no stud can be drawn nothing is made and the page stays as it is.
  if (wall_studs_rules::AddStudFromPoint(*p_BracingModel, *p_CurrentWallData, direction)) {
    // The grid is filled before the row is chosen, so that the new stud already has a row.
    FrameStuds->FillGrid();
    FrameStuds->SelectRowObject();
  }
  RefreshDrawings();
}

// Places points along the current span or wall line at the locations entered, then makes the last
// new point current in place of that span or line.
void TFormVeskBracingWallDataEditor::AddPointsAtLocation(DraftElementTypeSet kind) {
  VeskBracingModelClass* m = p_BracingModel;
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!m || !w) return;
  const bool line = kind == det_WallLine;
  // May be -1 or out of date, so it is checked against the wall's lines before a line is fetched
  // with it.
  const int lineNumber = p_Elevation[ElevationKind::WallLine];
  VeskDraftLineClass* wallLine = line && lineNumber >= 1 && lineNumber <= w->numberOfDraftLines() ? w->GetDraftLine(lineNumber) : nullptr;
  VeskDraftSpanClass* span = line ? nullptr : m->currentDraftSpan();
  // From here on exactly one of span and wallLine is set; the function along below relies on it
  // when it takes the line wherever there is no span.
  if (!span && !wallLine) return;
  // Stays without a value after Cancel, which is not the same as an empty text accepted with OK.
  std::optional<QString> locations;
  if (chooseLocations) {
    locations = chooseLocations();
  } else {
    const int number = CurrentElementNumber(kind);
    TFormVeskBracingNewPointsEditor points(this);
    points.setBracingModel(m);
    points.setDraftElementType(kind);
    // Its picture: the element on the face in 2D, the whole wall in 3D.
    points.setEditType(pcDrawing->currentWidget() == ts3DView ? npet_Wall : npet_Span);
    points.setElementNumber(number);
    points.setDrawingPlane(w->drawingPlane());
    points.InitialiseData(veskJob(), veskModel(), veskSystemData());
    // ShowDimmer and ReleaseDimmer go in pairs around exec, and the release must run after Cancel
    // as well as after OK.
    ShowDimmer();
    if (points.exec() == QDialog::Accepted) locations = points.locations();
    ReleaseDimmer();
  }
  if (locations) {
    // Cleared before the points are made, so that the last new one, marked further down, is not
    // wiped again.
    draft_span_rules::ClearPlanSelection(*m);
    // One function for both cases: PointsAtLocations asks for the point at a ratio and need not
    // know whether it lies on a span or on a wall line.
    const auto along = [span, wallLine](double ratio) {
      return span ? span->GetPoint3DOnSpan(true, ratio) : wallLine->GetPoint3DOnLine(true, ratio);
    };
    if (VeskDraftNodeClass* last = wall_studs_rules::PointsAtLocations(*m, along, *locations)) {
      // The source stops being current as the point takes over, so the next right click on the
      // elevation opens the points menu.
      p_Elevation[line ? ElevationKind::WallLine : ElevationKind::Span] = -1;
      wall_studs_rules::ClearWallSelection(*w);
      p_Elevation[ElevationKind::Point] = last->number();
      last->setSelected(true);
      m->setCurrentDraftNode(last);
    }
  } else if (line) {
    // Cancel lets go of the wall line; a span stays current and selected.
    p_Elevation[ElevationKind::WallLine] = -1;
    wall_studs_rules::ClearWallSelection(*w);
  }
  RefreshDrawings();
}

// The number of the current span in the plan, or of the current wall
// line in the wall; -1 for none.
int TFormVeskBracingWallDataEditor::CurrentElementNumber(DraftElementTypeSet kind) const {
  if (kind == det_WallLine) return p_Elevation[ElevationKind::WallLine];
  VeskBracingModelClass* m = p_BracingModel;
  // Found by comparing pointers, as the plan keeps its current span as an object while the editors
  // are given a number from 1.
  for (int i = 1; m && i <= m->numberOfDraftSpans(); ++i)
    if (m->GetDraftSpan(i) == m->currentDraftSpan()) return i;
  return -1;
}

void TFormVeskBracingWallDataEditor::AddPlaneForItem(DraftElementTypeSet kind) {
  VeskBracingModelClass* m = p_BracingModel;
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!m || !w) return;
  const int number = CurrentElementNumber(kind);
  // Catches the -1 that CurrentElementNumber gives for no current item.
  if (number < 1) return;
  TFormVeskBracingPlaneForItemEditor plane(this);
  plane.setBracingModel(m);
  plane.setDraftElementType(kind);
  plane.setElementNumber(number);
  plane.setDrawingPlane(w->drawingPlane());
  plane.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = plane.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // Only Cancel lets go of the wall line; after OK it stays current, ready for another plane.
  if (!ok) {
    p_Elevation[ElevationKind::WallLine] = -1;
    wall_studs_rules::ClearWallSelection(*w);
  }
  RefreshDrawings();
}

// The viewer is given the plan and the drawing plane but no points. The menu offers this only with
// exactly two points selected, which is the state it expects to be opened in.
void TFormVeskBracingWallDataEditor::MeasureDistance() {
  if (!p_BracingModel || !p_CurrentWallData) return;
  TFormVeskBracingMeasureDistanceViewer viewer(this);
  viewer.setBracingModel(p_BracingModel);
  viewer.setDrawingPlane(p_CurrentWallData->drawingPlane());
  ShowDimmer();
  viewer.exec();
  ReleaseDimmer();
}

void TFormVeskBracingWallDataEditor::EditSpanEndCuts() {
  VeskBracingModelClass* m = p_BracingModel;
  // A cast of null gives null, so no plan, no current span and a span of another class all end at
  // the same test below.
  auto* span = dynamic_cast<VeskCommonSpanClass*>(m ? m->currentDraftSpan() : nullptr);
  if (!span || !p_CurrentWallData) return;
  const bool in2D = pcDrawing->currentWidget() != ts3DView;
  TFormVeskSpanCuttingPlaneEditor dialog(this);
  dialog.commonSpan = span;
  // 0 when opened from the elevation and 1 from the 3D view.
  dialog.editType = in2D ? 0 : 1;
  dialog.drawingPlane = p_CurrentWallData->drawingPlane();
  dialog.currentWall = p_CurrentWallData;
  dialog.framingPlan = m;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (ok) {
    // Marked before RefreshDrawings below, so the new cuts are taken up in that redraw. After
    // Cancel the span is neither marked nor deselected.
    span->SetToRedraw();
    span->setSelected(false);
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SetSpansAlignment(bool horizontal, int value) {
  VeskBracingModelClass* m = p_BracingModel;
  // The value is cast straight to the alignment types further down, so anything outside 0 to 2 is
  // turned away first.
  if (!m || value < 0 || value > 2) return;
  for (int i = 1; i <= m->numberOfDraftSpans(); ++i) {
    // Spans of other classes have no alignment here and are passed over even when selected.
    auto* span = dynamic_cast<VeskDraftCommonSpanClass*>(m->GetDraftSpan(i));
    if (!span || !span->selected()) continue;
    if (horizontal)
      span->setHAlignementType(HAlignementTypeSet(value));
    else
      span->setVAlignementType(VAlignementTypeSet(value));
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::CopySpanProperties() {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m || !m->currentDraftSpan()) return;
  // The plan holds the copied span, so the paste entry stays available after the selection is
  // cleared here.
  m->setCopyDraftSpan(m->currentDraftSpan());
  p_Elevation[ElevationKind::Span] = -1;
  draft_span_rules::ClearPlanSelection(*m);
  RefreshDrawings();
}

// Edits the current span in the dialog and, after OK, gives its properties to the other selected
// spans.
void TFormVeskBracingWallDataEditor::EditSpanProperties() {
  VeskBracingModelClass* m = p_BracingModel;
  VeskDraftSpanClass* span = m ? m->currentDraftSpan() : nullptr;
  if (!span || !p_CurrentWallData) return;
  TFormVeskDraftSpanEditor dialog(this);
  dialog.setDraftSpan(span);
  dialog.setDrawingPlane(p_CurrentWallData->drawingPlane());
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (ok) {
    // Reads the selected marks, so it must run before ClearPlanSelection; afterwards no other span
    // would receive the properties.
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i)
      if (VeskDraftSpanClass* other = m->GetDraftSpan(i); other != span && other->selected())
        span->PasteDraftSpanPropertiesTo(other);
    draft_span_rules::ClearPlanSelection(*m);
    FrameStuds->FillGrid();
  }
  RefreshDrawings();
}

// No span is passed: the menu offers this with exactly two selected, and the outcome of the editor
// is not looked at, so the drawings are refreshed either way.
void TFormVeskBracingWallDataEditor::EditSpansEndCuts() {
  if (!p_CurrentWallData) return;
  ShowDimmer();
  RunDraftSpansCuttingPlaneEditor(this, veskJob(), veskModel(), veskSystemData(), p_CurrentWallData->drawingPlane());
  ReleaseDimmer();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::AddPointAtSpanMiddle(DraftElementTypeSet kind) {
  VeskBracingModelClass* m = p_BracingModel;
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!m || !w) return;
  const bool line = kind == det_WallLine;
  const int lineNumber = p_Elevation[ElevationKind::WallLine];
  VeskDraftSpanClass* span = line ? nullptr : m->currentDraftSpan();
  // Reads as two tests, one for each kind: a wall line needs a number within the wall's lines, a
  // span needs to be current.
  if (line ? lineNumber < 1 || lineNumber > w->numberOfDraftLines() : !span) return;
  // Always a new point, also where one stands already.
  VeskDraftNodeClass* node =
      m->CreateAndAddNode(line ? w->GetDraftLine(lineNumber)->CalcMidCoordinate() : span->CalcMidCoordinate());
  if (!node) return;
  // Hands over from the span or line to the new point, as AddPointsAtLocation does, so that the
  // points menu comes next.
  p_Elevation[line ? ElevationKind::WallLine : ElevationKind::Span] = -1;
  if (line) wall_studs_rules::ClearWallSelection(*w);
  p_Elevation[ElevationKind::Point] = node->number();
  node->setSelected(true);
  m->setCurrentDraftNode(node);
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SelectAllSpans() {
  if (p_CurrentWallData) p_CurrentWallData->SelecteAllSpans(true);
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SelectAllSpansByDescription() {
  VeskDraftSpanClass* span = p_BracingModel ? p_BracingModel->currentDraftSpan() : nullptr;
  // Matches on the current span's description; the overload used by SelectAllSpansByType matches
  // on the stud type instead.
  if (p_CurrentWallData && span) p_CurrentWallData->SelecteAllSpans(span->description(), true);
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SelectAllSpansByType() {
  // The stud type belongs to wall spans only. With a current span of another class nothing is
  // selected and the drawings are just refreshed.
  auto* span = dynamic_cast<VeskDraftWallSpanClass*>(p_BracingModel ? p_BracingModel->currentDraftSpan() : nullptr);
  if (p_CurrentWallData && span) p_CurrentWallData->SelecteAllSpans(span->wallStudType(), true);
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::PasteSpanProperties() {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m || !m->copyDraftSpan()) return;
  TFormVeskBracingPasteSpanDataEditor choose(this);
  choose.setBracingModel(m);
  choose.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = choose.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (ok) {
    // Comes before the selection is cleared, since the paste is meant for the spans selected at
    // this moment.
    m->PasteSpanPropertiesTo(choose.pasteSpanData());
    p_Elevation[ElevationKind::Span] = -1;
    draft_span_rules::ClearPlanSelection(*m);
    FrameStuds->FillGrid();
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::EditSpanDescription() {
  VeskBracingModelClass* m = p_BracingModel;
  // May be null: the dialog then opens with an empty name, and the selected spans still receive
  // what is entered.
  VeskDraftSpanClass* span = m ? m->currentDraftSpan() : nullptr;
  if (!m) return;
  TFormVeskRename rename(this);
  rename.formCaption = QStringLiteral("Edit span description");
  rename.labelCaption = QStringLiteral("New description");
  rename.newName = span ? span->description() : QString();
  rename.upperCase = false;
  rename.veskSystemData = veskSystemData();
  ShowDimmer();
  const bool ok = rename.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (ok) {
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i)
      if (VeskDraftSpanClass* s = m->GetDraftSpan(i); s->selected()) s->setDescription(rename.newName);
    draft_span_rules::ClearPlanSelection(*m);
    FrameStuds->FillGrid();
  }
  RefreshDrawings();
}

// ---- the 3D view ----

namespace {
// The show switches of the 3D view's menu and the flag each flips; none
// for a separator. The hidden ones are kept in their places, flip nothing
// and read as on: their flags are switched from the plan editor.
struct ShowSwitch {
  const char* caption;
  // Gives the address of the live flag in the settings, or null where there is none, so the menu
  // can both read it and flip it through the same pointer.
  bool* (*flag)(VeskSystemDataClass&);
  bool hidden = false;
};
// The member pointer chooses the flag. Null when the bracing settings are not there, which callers
// must test before reading.
bool* BracingFlag(VeskSystemDataClass& s, bool VeskBracingSystemDataSaveDataType::*field) {
  VeskBracingSystemDataClass* b = s.bracingSystemData();
  return b ? &(b->bracingData.*field) : nullptr;
}
// Menu handlers keep pointers and references to these entries, so the table has to outlive the
// menu. Each caption must begin with "Show", the four letters ShowCaption exchanges.
const ShowSwitch kShowSwitches[] = {
    {"Show solid wall", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowSolidWall3D); }},
    {"Show solid span", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowSolidDraftSpan3D); }},
    {nullptr, nullptr},
    {"Show outside wall", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowOutsideWall3D); }},
    {"Show inside wall", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowInsideWall3D); }},
    {"Show wall span", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowWallDraftSpan3D); }},
    {"Show construction line", nullptr, true},
    {nullptr, nullptr},
    {"Show drawing plane", nullptr, true},
    {"Show node", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowNode3D); }},
    {"Show node number", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowNodeNumber3D); }},
    {nullptr, nullptr},
    {"Show global coordinate system", nullptr, true},
    {"Show background", [](VeskSystemDataClass& s) -> bool* { return &s.systemData.ShowBackground; }},
};
// The caption says what a click will do. With its flag on, "Show node" becomes "Hide node"; with
// the flag off, or no settings, it stays "Show node".
QString ShowCaption(const ShowSwitch& sw, VeskSystemDataClass* s) {
  const bool* on = s && sw.flag ? sw.flag(*s) : nullptr;
  QString text = QLatin1String(sw.caption);
  if (sw.hidden || (on && *on)) text.replace(0, 4, QStringLiteral("Hide"));
  return text;
}
}  // namespace

void TFormVeskBracingWallDataEditor::Build3DMenu() {
  // Owned by the editor as its parent, so it needs no deleting of its own.
  popup3D = new QMenu(this);
  popup3D->setObjectName(QStringLiteral("PopupMenu3D"));
  // Pairs each action with its table entry; the handler that runs as the menu opens holds a copy
  // of this list.
  QList<std::pair<QAction*, const ShowSwitch*>> switches;
  for (const ShowSwitch& sw : kShowSwitches) {
    if (!sw.caption) {
      popup3D->addSeparator();
      continue;
    }
    QAction* a = popup3D->addAction(QLatin1String(sw.caption));
    switches.append({a, &sw});
    a->setVisible(!sw.hidden);
    connect(a, &QAction::triggered, this, [this, a, &sw] {
      VeskSystemDataClass* s = veskSystemData();
      // Looked up at each click and not when the menu is built, so the settings in force at that
      // moment are the ones changed.
      bool* on = s && sw.flag ? sw.flag(*s) : nullptr;
      if (!on) return;
      *on = !*on;
      a->setText(ShowCaption(sw, s));
      // The redraw waits for the event loop instead of running inside the menu's handler. With the
      // editor as the timer's context it is dropped if the editor goes first.
      QTimer::singleShot(10, this, [this] { RefreshDrawings(); });
    });
  }
  popup3D->addSeparator();
  QMenu* top = popup3D->addMenu(QStringLiteral("Set top wall height"));
  const std::pair<const char*, WallPlaneTypeSet> faces[] = {
      {"front out", wpt_FrontOut}, {"front in", wpt_FrontIn}, {"back in", wpt_BackIn}, {"back out", wpt_BackOut}};
  for (const auto& f : faces) {
    const WallPlaneTypeSet face = f.second;
    connect(top->addAction(QLatin1String(f.first)), &QAction::triggered, this, [this, face] { SetTopWallHeight(face); });
  }
  popup3D->addSeparator();
  connect(popup3D->addAction(QStringLiteral("Clear selection")), &QAction::triggered, this,
          [this] { ClearElevationSelection(); });
  // Captions and the top height's offer as the menu opens.
  connect(popup3D, &QMenu::aboutToShow, this, [this, top, switches] {
    VeskSystemDataClass* s = veskSystemData();
    for (const auto& [a, sw] : switches) a->setText(ShowCaption(*sw, s));
    // Asked again at each opening, as the settings it depends on can change while the editor is
    // open.
    top->setEnabled(CanSetTopWallHeight());
  });
  FrameOpenGLViewer->SetOpenGLPopUpMenu(popup3D);
}

void TFormVeskBracingWallDataEditor::BuildSpan3DMenu() {
  popupSpan3D = new QMenu(this);
  popupSpan3D->setObjectName(QStringLiteral("PopupMenuSpan3D"));
  // Made afresh as it opens: its offers follow the spans selected now.
  connect(popupSpan3D, &QMenu::aboutToShow, this, [this] {
    popupSpan3D->clear();
    // clear() leaves the sub-menus it made: they go with their entries.
    for (QMenu* sub : popupSpan3D->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
    // Comes after the clean-up: the loop above would otherwise delete the new sub-menus too.
    AddSpanMenuItems(*popupSpan3D, true);
  });
}

// Finds the span by its display list name and puts the pick through the same rules as a click on
// the elevation, but changes neither the page nor the grid row.
void TFormVeskBracingWallDataEditor::Pick3D(TShiftState shift, int name) {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m || !p_CurrentWallData || doMultiple() || name <= 0) return;
  // Stays -1 when the name belongs to something other than a span, and the pick is then ignored.
  // Names of 0 or less were turned away above, so the cast to unsigned cannot wrap.
  int n = -1;
  for (int i = 1; n < 0 && i <= m->numberOfDraftSpans(); ++i)
    if (m->GetDraftSpan(i)->displayListName() == std::uint32_t(name)) n = i;
  if (n < 0) return;
  const wall_studs_rules::ElevationClick click = wall_studs_rules::ClickOnElevation(
      p_Elevation, wall_studs_rules::ClickListOf(ElevationKind::Span), n, (shift & ssShift) != 0, m->numberOfDraftSpans());
  // Both clearing answers come to the same here, as the span is marked only afterwards.
  if (click.clearFirst || click.clearSelection) draft_span_rules::ClearPlanSelection(*m);
  VeskDraftSpanClass* span = m->GetDraftSpan(n);
  if (click.clearSelection) m->setCurrentDraftSpan(span);
  // Picked in 3D a span is added, never taken off.
  span->setSelected(true);
  RefreshDrawings();
}

// Chooses by the current span in p_Elevation, so it has to run after a pick or a clearing has
// changed that, not before.
void TFormVeskBracingWallDataEditor::Choose3DMenu() {
  // Several walls edited together have no menu in 3D.
  FrameOpenGLViewer->SetOpenGLPopUpMenu(doMultiple()                             ? nullptr
                                        : p_Elevation[ElevationKind::Span] == -1 ? popup3D
                                                                                 : popupSpan3D);
}

void TFormVeskBracingWallDataEditor::ClearElevationSelection() {
  // Besides the current items, a pending area selection and a noted empty click are dropped, so a
  // later mouse release has nothing left to clear.
  p_Elevation = {};
  p_ZoomSelectType = zst_None;
  p_NothingClicked = false;
  if (p_BracingModel) draft_span_rules::ClearPlanSelection(*p_BracingModel);
  RefreshDrawings();
}

bool TFormVeskBracingWallDataEditor::CanSetTopWallHeight() const {
  VeskSystemDataClass* s = veskSystemData();
  VeskBracingSystemDataClass* b = s ? s->bracingSystemData() : nullptr;
  // Missing settings count as no. Both flags are needed: the plane shown in 3D and the editor
  // started from the 3D view.
  return b && b->bracingData.ShowDrawingPlane3D && b->bracingData.StartFrom3DView;
}

bool TFormVeskBracingWallDataEditor::SetTopWallHeight(WallPlaneTypeSet face) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  // A missing wall and a height the wall refuses end alike, with the message and before any
  // recalculation.
  if (!w || !w->SetTopWallHeightToPlane(face)) {
    ShowMessageDialog(this, nullptr, QStringLiteral("Wall height can not be changed."), helpKeyword);
    return false;
  }
  // The back faces' top is "Top in", the front faces' "Top out".
  const bool back = face == wpt_BackIn || face == wpt_BackOut;
  // FrameEdges begins with "Top out" and "Top in", so wpt_BackIn refreshes entry 1 and
  // wpt_FrontOut entry 0.
  FrameEdges[back ? 1 : 0]->RefreshControls();
  // The order matters: the studs follow the new height before their grid is filled, and the floors
  // are worked out before the wall is validated and drawn.
  w->RecalculateAllStuds();
  FrameStuds->FillGrid();
  p_FittedSize = QSize();
  RecalculateWallFloors();
  ValidateWall();
  RefreshDrawings();
  return true;
}
