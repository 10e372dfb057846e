// The wall data editor's elevation: picking by click list and dragging
// panels and openings.
#include <QSignalBlocker>

#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallStudsGrid.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskPaintBoxView.h"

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
      m->ClearSelected();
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
  if (p_BracingModel) p_BracingModel->ClearSelected();
  RefreshDrawings();
}
