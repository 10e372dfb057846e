/*
 * Lets the user tick framing-plan span groups in a grid and turns the ticked groups into a span
 * selection on OK. The plan holds the ticks and the group order, and the grid is only a view of
 * them: a tick goes from the grid's itemChanged signal straight to the plan, and a sort reorders
 * the plan and then refills the grid. FillGrid raises p_Filling so that its own writes are not
 * taken for ticks by the user.
 */
#include "VeskCompDraftSpanGroupSelector.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "FrameEditorParts.h"

#include "CompFramingPlan.h"

TFormVeskCompDraftSpanGroupSelector::TFormVeskCompDraftSpanGroupSelector(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompDraftSpanGroupSelector"));
  setWindowTitle(QStringLiteral("Draft span group select"));
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Draft spans"), PanelMain));
  sgGroups = frame_ui::MakeTickGrid(PanelMain, QStringLiteral("sgGroups"), QStringLiteral("Group name"), 25);
  layout->addWidget(sgGroups, 1);
  auto* buttons = new QHBoxLayout;
  btnSortUp = new QPushButton(QStringLiteral("Sort ascending"), PanelMain);
  btnSortDown = new QPushButton(QStringLiteral("Sort descending"), PanelMain);
  buttons->addWidget(btnSortUp);
  buttons->addWidget(btnSortDown);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSortUp, &QPushButton::clicked, this, [this] { Sort(0); });
  connect(btnSortDown, &QPushButton::clicked, this, [this] { Sort(1); });
  connect(sgGroups, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Rows count from 0 and the plan's groups from 1, so a tick in row 0 sets group 1.
    if (!p_Filling && plan && item->column() == 2)
      plan->SetSpanGroupSelected(item->row() + 1, item->checkState() == Qt::Checked);
  });
}

void TFormVeskCompDraftSpanGroupSelector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  FillGrid();
}

void TFormVeskCompDraftSpanGroupSelector::FillGrid() {
  p_Filling = true;
  // Without a plan the grid is emptied and both sort buttons are disabled.
  const int n = plan ? plan->numberOfSpanGroups() : 0;
  frame_ui::ResizeTickGrid(sgGroups, int(n));
  for (int i = 0; i < n; ++i) {
    frame_ui::FillTickRow(sgGroups, i, plan->SpanGroupName(i + 1), plan->SpanGroupSelected(i + 1));
  }
  btnSortUp->setEnabled(n > 1);
  btnSortDown->setEnabled(n > 1);
  p_Filling = false;
}

void TFormVeskCompDraftSpanGroupSelector::Sort(int order) {
  if (!plan) return;
  plan->SortSpanGroup(order);
  FillGrid();
}

void TFormVeskCompDraftSpanGroupSelector::SetTicked(int row, bool state) {
  // The changed check state raises itemChanged, and that handler passes the tick to the plan. A
  // row outside the grid has no item and is ignored.
  if (QTableWidgetItem* item = sgGroups->item(row, 2)) item->setCheckState(state ? Qt::Checked : Qt::Unchecked);
}

void TFormVeskCompDraftSpanGroupSelector::ActionOKExecute() {
  TFormVeskBaseEditor::ActionOKExecute();
  if (plan) SelectDraftSpansFromSelectedSpanGroup(*plan);
}
