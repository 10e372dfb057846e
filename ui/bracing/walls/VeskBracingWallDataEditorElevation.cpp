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
#include "VeskMessageDialogs.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

using wall_studs_rules::ElevationKind;

namespace {
// The grid row shown without its page picking anew.
void FocusRowSilently(TVeskCellGrid* grid, int row) {
  if (!grid || row < 0 || row >= grid->DataRowCount()) return;
  const QSignalBlocker block(grid);
  grid->SelectCell(row, 1);
}
}  // namespace

void TFormVeskBracingWallDataEditor::ElevationClicked(TMouseButton button, TShiftState shift, int list, int n) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  VeskBracingModelClass* m = p_BracingModel;
  if (button != mbLeft || doMultiple() || !w || !m) return;
  ElevationKind kind{};
  if (!wall_studs_rules::KindOfClickList(list, kind)) return;
  const int counts[] = {w->numberOfWallBracings(), w->numberOfWallOpenings(), m->numberOfDraftSpans(),
                        m->numberOfNodes(), w->numberOfDraftLines()};
  const wall_studs_rules::ElevationClick click =
      wall_studs_rules::ClickOnElevation(p_Elevation, list, n, (shift & ssShift) != 0, counts[size_t(kind)]);
  const auto clear = [&] {
    if (kind == ElevationKind::WallLine)
      w->ClearSelected();
    else
      draft_span_rules::ClearPlanSelection(*m);
  };
  if (click.clearFirst) clear();
  if (!click.inRange) return;
  QWidget* page = click.tab == QLatin1String("Bracings")  ? static_cast<QWidget*>(FrameBracings)
                  : click.tab == QLatin1String("Openings") ? static_cast<QWidget*>(FrameOpenings)
                  : click.tab == QLatin1String("Studs")    ? static_cast<QWidget*>(FrameStuds)
                                                           : nullptr;
  if (page && pcGrids->currentWidget() != page) {
    const QSignalBlocker block(pcGrids);
    pcGrids->setCurrentWidget(page);
    if (page == FrameStuds) FrameStuds->FillGrid();
  }
  if (click.clearSelection) clear();
  VeskObjectClass* picked = nullptr;
  switch (kind) {
    case ElevationKind::Panel: picked = w->GetWallBracing(n); break;
    case ElevationKind::Opening: picked = w->GetWallOpening(n); break;
    case ElevationKind::Span:
      picked = m->GetDraftSpan(n);
      if (click.clearSelection) m->setCurrentDraftSpan(m->GetDraftSpan(n));
      break;
    case ElevationKind::Point:
      picked = m->GetNode(n);
      if (click.clearSelection) m->setCurrentDraftNode(m->GetNode(n));
      break;
    case ElevationKind::WallLine: picked = w->GetDraftLine(n); break;
  }
  if (picked && click.toggle) picked->setSelected(!picked->selected());
  if (click.focusRow) {
    if (kind == ElevationKind::Panel) FocusRowSilently(FrameBracings->grid, n - 1);
    if (kind == ElevationKind::Opening) FocusRowSilently(FrameOpenings->grid, n - 1);
    if (kind == ElevationKind::Span) {
      const QList<VeskDraftWallSpanClass*> spans = wall_studs_rules::StudSpans(*m, *w);
      FocusRowSilently(FrameStuds->grid, int(spans.indexOf(dynamic_cast<VeskDraftWallSpanClass*>(m->GetDraftSpan(n)))));
    }
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::ElevationNothingClicked(TMouseButton button, TShiftState shift) {
  if (button == mbLeft && !(shift & ssShift)) p_NothingClicked = true;
}

void TFormVeskBracingWallDataEditor::ElevationMouseDown(TMouseButton button, int x, int y) {
  if (button != mbLeft || doMultiple()) return;
  p_MouseDown = true;
  p_MousePoint = QPoint(x, y);
}

void TFormVeskBracingWallDataEditor::ElevationMouseMove(TShiftState shift, int x, int y) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!w || doMultiple() || !p_MouseDown || !(shift & ssLeft)) return;
  const QPoint at(x, y);
  if (!wall_studs_rules::DragMoves(p_MousePoint, at)) return;
  const bool bracings = pcGrids->currentWidget() == FrameBracings;
  if (!bracings && pcGrids->currentWidget() != FrameOpenings) return;
  TFrameVeskBracingWallVoidGrid* frame = bracings ? FrameBracings : FrameOpenings;
  bool any = false;
  for (int i = 1; i <= frame->count(); ++i) any = any || frame->element(i)->selected();
  if (!any) return;
  const TVeskPaintBox& box = pbMain->box();
  const QPointF from = box.CanvasToWorld(p_MousePoint.x(), p_MousePoint.y());
  const QPointF to = box.CanvasToWorld(x, y);
  const TPoint delta =
      wall_studs_rules::DragDelta(TPointF{float(from.x()), float(from.y())}, TPointF{float(to.x()), float(to.y())});
  w->MoveSelectedElements(delta, bracings ? wdet_Bracing : wdet_Opening);
  frame->FillGrid();
  ValidateWall();
  RefreshDrawings();
  p_MousePoint = at;
}

void TFormVeskBracingWallDataEditor::ElevationMouseUp() {
  p_MouseDown = false;
  if (!p_NothingClicked) return;
  p_NothingClicked = false;
  p_Elevation = {};
  if (p_BracingModel) draft_span_rules::ClearPlanSelection(*p_BracingModel);
  RefreshDrawings();
}

// ---- the span and point menus ----

void TFormVeskBracingWallDataEditor::ShowElevationMenu() {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m || !p_CurrentWallData || doMultiple()) return;
  QMenu menu(this);
  const auto item = [&](QMenu& on, const QString& caption, bool enabled, std::function<void()> run) {
    QAction* a = on.addAction(caption);
    a->setEnabled(enabled);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  int selectedSpans = 0;
  for (int i = 1; i <= m->numberOfDraftSpans(); ++i) selectedSpans += m->GetDraftSpan(i)->selected() ? 1 : 0;
  int selectedPoints = 0;
  for (int i = 1; i <= m->numberOfNodes(); ++i) selectedPoints += m->GetNode(i)->selected() ? 1 : 0;
  VeskDraftSpanClass* current = m->currentDraftSpan();
  if (p_Elevation[ElevationKind::Point] != -1) {
    QMenu* add = menu.addMenu(QStringLiteral("Add draft span"));
    add->setEnabled(selectedPoints == 1);
    const std::pair<const char*, DirectionTypeSet> ways[] = {
        {"up", dt_BottomTop}, {"down", dt_TopBottom}, {"left", dt_RightLeft}, {"right", dt_LeftRight}};
    for (const auto& w : ways) {
      const DirectionTypeSet way = w.second;
      item(*add, QLatin1String(w.first), true, [this, way] { AddStudFromPoint(way); });
    }
  } else if (pcGrids->currentWidget() == FrameStuds) {
    item(menu, QStringLiteral("Delete span"), wall_studs_rules::CanDeleteSpan(current), [this] { DeleteCurrentSpan(); });
    menu.addSeparator();
    const bool one = selectedSpans == 1 && current;
    item(menu, QStringLiteral("Add point at middle"), one, [this] { AddPointAtSpanMiddle(); });
    item(menu, QStringLiteral("Add point at location..."), one, [this] { AddPointsAtLocation(); });
    menu.addSeparator();
    item(menu, wall_studs_rules::CopySpanCaption(current, one), one, [this] { CopySpanProperties(); });
    const bool paste = selectedSpans >= 1 && current && m->copyDraftSpan();
    item(menu, wall_studs_rules::PasteSpanCaption(m->copyDraftSpan(), paste), paste, [this] { PasteSpanProperties(); });
    menu.addSeparator();
    item(menu, QStringLiteral("Span description..."), selectedSpans >= 1, [this] { EditSpanDescription(); });
    item(menu, QStringLiteral("Span properties..."), selectedSpans >= 1 && current, [this] { EditSpanProperties(); });
    item(menu, QStringLiteral("Spans end cuts..."), selectedSpans == 2 && current, [this] { EditSpansEndCuts(); });
    menu.addSeparator();
    item(menu, QStringLiteral("Select all spans"), true, [this] { SelectAllSpans(); });
    QMenu* by = menu.addMenu(QStringLiteral("Select all spans by"));
    by->setEnabled(selectedSpans == 1);
    item(*by, QStringLiteral("description"), true, [this] { SelectAllSpansByDescription(); });
    item(*by, QStringLiteral("type"), true, [this] { SelectAllSpansByType(); });
  } else {
    return;
  }
  menu.exec(QCursor::pos());
}

void TFormVeskBracingWallDataEditor::DeleteCurrentSpan() {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m) return;
  const VeskSystemDataClass* s = veskSystemData();
  QString message;
  const auto yes = [&] {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    return MessageDialogDimmed(this, &dimmer, WallEditDeleteQuestion(QStringLiteral("selected span?")),
                               VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) == mrYes;
  };
  if (wall_studs_rules::DeleteCurrentSpan(*m, s && s->systemData.ConfirmToDelete, yes, message) ==
      wall_studs_rules::DeleteOutcome::Refused &&
      !message.isEmpty())
    ShowMessageDialog(this, nullptr, message, helpKeyword);
  p_Elevation[ElevationKind::Span] = -1;
  FrameStuds->FillGrid();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::AddStudFromPoint(DirectionTypeSet direction) {
  if (!p_BracingModel || !p_CurrentWallData) return;
  // Where no stud can be drawn nothing is made and the page stays as it is.
  if (wall_studs_rules::AddStudFromPoint(*p_BracingModel, *p_CurrentWallData, direction)) {
    FrameStuds->FillGrid();
    FrameStuds->SelectRowObject();
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::AddPointsAtLocation() {
  VeskBracingModelClass* m = p_BracingModel;
  VeskDraftSpanClass* span = m ? m->currentDraftSpan() : nullptr;
  if (!span) return;
  std::optional<QString> locations;
  if (chooseLocations) {
    locations = chooseLocations();
  } else {
    int number = 0;
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i)
      if (m->GetDraftSpan(i) == span) number = i;
    TFormVeskBracingNewPointsEditor points(this);
    points.setBracingModel(m);
    points.setDraftElementType(det_DraftSpan);
    points.setElementNumber(number);
    points.setDrawingPlane(p_CurrentWallData->drawingPlane());
    points.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    if (points.exec() == QDialog::Accepted) locations = points.locations();
    ReleaseDimmer();
  }
  if (locations) {
    draft_span_rules::ClearPlanSelection(*m);
    if (VeskDraftNodeClass* last = wall_studs_rules::PointsAtLocations(*m, *span, *locations)) {
      p_Elevation[ElevationKind::Span] = -1;
      p_Elevation[ElevationKind::Point] = last->number();
      last->setSelected(true);
      m->setCurrentDraftNode(last);
    }
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::CopySpanProperties() {
  VeskBracingModelClass* m = p_BracingModel;
  if (!m || !m->currentDraftSpan()) return;
  m->setCopyDraftSpan(m->currentDraftSpan());
  p_Elevation[ElevationKind::Span] = -1;
  draft_span_rules::ClearPlanSelection(*m);
  RefreshDrawings();
}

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
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i)
      if (VeskDraftSpanClass* other = m->GetDraftSpan(i); other != span && other->selected())
        span->PasteDraftSpanPropertiesTo(other);
    draft_span_rules::ClearPlanSelection(*m);
    FrameStuds->FillGrid();
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::EditSpansEndCuts() {
  if (!p_CurrentWallData) return;
  ShowDimmer();
  RunDraftSpansCuttingPlaneEditor(this, veskJob(), veskModel(), veskSystemData(), p_CurrentWallData->drawingPlane());
  ReleaseDimmer();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::AddPointAtSpanMiddle() {
  VeskBracingModelClass* m = p_BracingModel;
  VeskDraftSpanClass* span = m ? m->currentDraftSpan() : nullptr;
  if (!span) return;
  // Always a new point, also where one stands already.
  VeskDraftNodeClass* node = m->CreateAndAddNode(span->CalcMidCoordinate());
  if (!node) return;
  p_Elevation[ElevationKind::Span] = -1;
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
  if (p_CurrentWallData && span) p_CurrentWallData->SelecteAllSpans(span->description(), true);
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::SelectAllSpansByType() {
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
    m->PasteSpanPropertiesTo(choose.pasteSpanData());
    p_Elevation[ElevationKind::Span] = -1;
    draft_span_rules::ClearPlanSelection(*m);
    FrameStuds->FillGrid();
  }
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::EditSpanDescription() {
  VeskBracingModelClass* m = p_BracingModel;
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
// for a separator.
struct ShowSwitch {
  const char* caption;
  bool* (*flag)(VeskSystemDataClass&);
};
bool* BracingFlag(VeskSystemDataClass& s, bool VeskBracingSystemDataSaveDataType::*field) {
  VeskBracingSystemDataClass* b = s.bracingSystemData();
  return b ? &(b->bracingData.*field) : nullptr;
}
const ShowSwitch kShowSwitches[] = {
    {"Show solid wall", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowSolidWall3D); }},
    {"Show solid span", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowSolidDraftSpan3D); }},
    {nullptr, nullptr},
    {"Show outside wall", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowOutsideWall3D); }},
    {"Show inside wall", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowInsideWall3D); }},
    {"Show wall span", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowWallDraftSpan3D); }},
    {nullptr, nullptr},
    {"Show node", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowNode3D); }},
    {"Show node number", [](VeskSystemDataClass& s) { return BracingFlag(s, &VeskBracingSystemDataSaveDataType::ShowNodeNumber3D); }},
    {nullptr, nullptr},
    {"Show background", [](VeskSystemDataClass& s) -> bool* { return &s.systemData.ShowBackground; }},
};
QString ShowCaption(const char* caption, const bool* on) {
  QString text = QLatin1String(caption);
  if (on && *on) text.replace(0, 4, QStringLiteral("Hide"));
  return text;
}
}  // namespace

void TFormVeskBracingWallDataEditor::Build3DMenu() {
  popup3D = new QMenu(this);
  popup3D->setObjectName(QStringLiteral("PopupMenu3D"));
  QList<std::pair<QAction*, const ShowSwitch*>> switches;
  for (const ShowSwitch& sw : kShowSwitches) {
    if (!sw.caption) {
      popup3D->addSeparator();
      continue;
    }
    QAction* a = popup3D->addAction(QLatin1String(sw.caption));
    switches.append({a, &sw});
    connect(a, &QAction::triggered, this, [this, a, &sw] {
      VeskSystemDataClass* s = veskSystemData();
      bool* on = s ? sw.flag(*s) : nullptr;
      if (!on) return;
      *on = !*on;
      a->setText(ShowCaption(sw.caption, on));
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
  connect(popup3D->addAction(QStringLiteral("Clear selection")), &QAction::triggered, this, [this] {
    p_Elevation = {};
    p_NothingClicked = false;
    if (p_BracingModel) draft_span_rules::ClearPlanSelection(*p_BracingModel);
    RefreshDrawings();
  });
  // Captions and the top height's offer as the menu opens.
  connect(popup3D, &QMenu::aboutToShow, this, [this, top, switches] {
    VeskSystemDataClass* s = veskSystemData();
    for (const auto& [a, sw] : switches) a->setText(ShowCaption(sw->caption, s ? sw->flag(*s) : nullptr));
    top->setEnabled(CanSetTopWallHeight());
  });
  FrameOpenGLViewer->SetOpenGLPopUpMenu(popup3D);
}

bool TFormVeskBracingWallDataEditor::CanSetTopWallHeight() const {
  VeskSystemDataClass* s = veskSystemData();
  VeskBracingSystemDataClass* b = s ? s->bracingSystemData() : nullptr;
  return b && b->bracingData.ShowDrawingPlane3D && b->bracingData.StartFrom3DView;
}

bool TFormVeskBracingWallDataEditor::SetTopWallHeight(WallPlaneTypeSet face) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!w || !w->SetTopWallHeightToPlane(face)) {
    ShowMessageDialog(this, nullptr, QStringLiteral("Wall height can not be changed."), helpKeyword);
    return false;
  }
  // The back faces' top is "Top in", the front faces' "Top out".
  const bool back = face == wpt_BackIn || face == wpt_BackOut;
  FrameEdges[back ? 1 : 0]->RefreshControls();
  w->RecalculateAllStuds();
  FrameStuds->FillGrid();
  ValidateWall();
  RefreshDrawings();
  return true;
}
