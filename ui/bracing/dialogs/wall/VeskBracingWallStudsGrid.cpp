/*
 * Lists the studs of a wall's current face in a grid and ties the chosen row to the plan's
 * selection. No list of spans is kept: each use asks StudSpans again, so a row number means
 * something only until the studs are remade, and the methods that remake them refill the grid
 * before they use a row. The owner supplies the rules editor and the redraw as callbacks, and
 * either may be left unset.
 */
#include "VeskBracingWallStudsGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskCellGrid.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanRules.h"
#include "VeskDrawingPlane.h"
#include "VeskWallStudsRules.h"

namespace {
// The read-only columns.
const QColor kStudCellShade(0xF0, 0xF0, 0xF0);
}  // namespace

TFrameVeskBracingWallStudsGrid::TFrameVeskBracingWallStudsGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tsStuds"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  grid = new TVeskCellGrid(this);
  grid->setObjectName(QStringLiteral("StudSpansStringGrid"));
  v->addWidget(grid, 1);
  auto* buttons = new QHBoxLayout();
  const auto button = [this, buttons](const char* caption, const char* name) {
    auto* b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    // A click on a button leaves the keyboard focus in the grid.
    b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(b);
    return b;
  };
  btnAdd = button("Add", "btnAddStudSpan");
  btnRefresh = button("Refresh", "btnRefreshStudSpan");
  btnJunction = button("Junction", "btnRefreshJunction");
  buttons->addStretch(1);
  v->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, &TFrameVeskBracingWallStudsGrid::AddStudSpan);
  connect(btnRefresh, &QPushButton::clicked, this, &TFrameVeskBracingWallStudsGrid::RefreshStudSpans);
  connect(btnJunction, &QPushButton::clicked, this, &TFrameVeskBracingWallStudsGrid::RefreshJunction);
  grid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    // Another row: its span alone is selected; the current span stays.
    if (row < 0 || row == p_Row) return;
    // Stored before Changed runs, so an owner that refills the grid from its callback gets this
    // same row selected again.
    p_Row = row;
    if (p_Plan) draft_span_rules::ClearPlanSelection(*p_Plan);
    if (VeskDraftWallSpanClass* s = GetStudSpanAtRow(row)) s->setSelected(true);
    Changed();
  });
  SetGridHeader();
}

// Neither pointer is owned or watched, so this must be called again, with null if need be, before
// the plan or the wall is deleted. The row is reset before the fill because FillGrid reads it.
void TFrameVeskBracingWallStudsGrid::Initialise(VeskBracingModelClass* plan, VeskBracingWallDataClass* wall) {
  p_Plan = plan;
  p_Wall = wall;
  p_Row = 0;
  grid->SetMessageSettings(nullptr, QStringLiteral("Wall_Detail_Editor"));
  FillGrid();
}

void TFrameVeskBracingWallStudsGrid::SetGridHeader() {
  const QStringList titles{QString(),      "Description",  "Type",         "I node",       "J node",
                           "I node X(mm)", "I node Y(mm)", "J node X(mm)", "J node Y(mm)"};
  grid->SetColumns(int(titles.size()));
  for (int c = 0; c < titles.size(); ++c) grid->SetHeading(c, titles[c]);
  grid->SetColumnWidthPx(0, 20);
  grid->SetColumnWidthPx(2, 100);
  for (int c = 3; c <= 8; ++c) grid->SetColumnWidthPx(c, 85);
  grid->SetStretchColumn(1);
}

int TFrameVeskBracingWallStudsGrid::count() const {
  return p_Plan && p_Wall ? int(wall_studs_rules::StudSpans(*p_Plan, *p_Wall).size()) : 0;
}

// A row below zero or past the end gives null, which also covers a remembered row after the list
// has become shorter.
VeskDraftWallSpanClass* TFrameVeskBracingWallStudsGrid::GetStudSpanAtRow(int row) const {
  if (!p_Plan || !p_Wall || row < 0) return nullptr;
  const QList<VeskDraftWallSpanClass*> spans = wall_studs_rules::StudSpans(*p_Plan, *p_Wall);
  return row < spans.size() ? spans[row] : nullptr;
}

void TFrameVeskBracingWallStudsGrid::FillGrid() {
  const QList<VeskDraftWallSpanClass*> spans =
      p_Plan && p_Wall ? wall_studs_rules::StudSpans(*p_Plan, *p_Wall) : QList<VeskDraftWallSpanClass*>{};
  grid->SetDataRowCount(int(spans.size()));
  VeskDrawingPlaneClass* plane = p_Wall ? p_Wall->drawingPlane() : nullptr;
  for (int r = 0; plane && r < spans.size(); ++r) {
    // Rows count from 0 in the grid, but the text is made with r + 1, so the first stud is number
    // 1.
    const QStringList cells = wall_studs_rules::StudRowTexts(r + 1, *spans[r], *plane);
    grid->SetReadOnlyCell(r, 0, cells[0]);
    grid->SetTextCell(r, 1, cells[1]);
    for (int c = 2; c <= 8; ++c) {
      grid->SetReadOnlyCell(r, c, cells[c]);
      grid->SetCellColors(r, c, kStudCellShade);
    }
  }
  if (!spans.isEmpty()) {
    // With row 6 remembered and four spans left, the clamp gives row 3. The blocker keeps
    // SelectCell from announcing that row as a new choice.
    p_Row = std::clamp(p_Row, 0, int(spans.size()) - 1);
    const QSignalBlocker block(grid);
    grid->SelectCell(p_Row, 1);
  } else {
    p_Row = 0;
  }
  EnableButtons();
}

// Changes the plan's current span only, not the selected flags, and leaves it as it was when the
// row has no span.
void TFrameVeskBracingWallStudsGrid::SelectRowObject() {
  VeskDraftWallSpanClass* s = GetStudSpanAtRow(p_Row);
  if (p_Plan && s) p_Plan->setCurrentDraftSpan(s);
}

// Called at the end of each fill, so the Refresh button follows what the wall allows at that
// moment.
void TFrameVeskBracingWallStudsGrid::EnableButtons() {
  btnAdd->setEnabled(p_Wall != nullptr);
  btnRefresh->setEnabled(p_Wall && p_Wall->canRefreshStudSpans());
  btnJunction->setEnabled(p_Wall != nullptr);
}

void TFrameVeskBracingWallStudsGrid::Changed() {
  if (onChanged) onChanged();
}

// The grid is refilled only when the rules editor returns true, but the owner is told in either
// case.
void TFrameVeskBracingWallStudsGrid::AddStudSpan() {
  if (!p_Wall) return;
  if (editStudRules && editStudRules()) {
    FillGrid();
    SelectRowObject();
  }
  Changed();
}

// The condition is tested again here because the method is public and can be called without the
// button. The refill comes before SelectRowObject so that the row is looked up among the new
// studs.
void TFrameVeskBracingWallStudsGrid::RefreshStudSpans() {
  if (!p_Wall || !p_Wall->canRefreshStudSpans()) return;
  p_Wall->RecalculateAllStuds();
  FillGrid();
  SelectRowObject();
  Changed();
}

void TFrameVeskBracingWallStudsGrid::RefreshJunction() {
  if (!p_Wall) return;
  // The wall's present plane type is passed on, so the junctions are worked out for the face being
  // shown.
  p_Wall->RecalculateJunctions(p_Wall->wallPlaneType());
  FillGrid();
  Changed();
}

// Only the description in column 1 is accepted, and it is stored as typed. Any other column, or a
// row without a span, is refused.
TVeskCellVerdict TFrameVeskBracingWallStudsGrid::CellChanged(const TVeskCellEdit& edit) {
  VeskDraftWallSpanClass* s = GetStudSpanAtRow(edit.Row);
  if (!s || edit.Column != 1) return TVeskCellVerdict::Refuse();
  s->setDescription(edit.Text);
  return TVeskCellVerdict::Accept();
}
