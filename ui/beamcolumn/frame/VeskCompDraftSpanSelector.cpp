/*
 * Lists the distinct descriptions of a plan's draft spans and selects the spans whose descriptions
 * are ticked when OK is pressed. The descriptions and their ticks are kept in two parallel lists,
 * with entry i of both shown in grid row i, so they must be resized and reordered together. Ticks
 * in the grid are copied into the tick list, while sorting and the select-all buttons change the
 * lists first and then refill the grid. The plan itself is not touched before OK.
 */
#include "VeskCompDraftSpanSelector.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "FrameEditorParts.h"

#include <algorithm>
#include <numeric>

#include "CompFramingPlan.h"

TFormVeskCompDraftSpanSelector::TFormVeskCompDraftSpanSelector(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompDraftSpanSelector"));
  setWindowTitle(QStringLiteral("Draft span select by description"));
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Draft spans"), PanelMain));
  sgSpans = frame_ui::MakeTickGrid(PanelMain, QStringLiteral("sgSpans"), QStringLiteral("Description"), 25);
  layout->addWidget(sgSpans, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnSortUp = new QPushButton(QStringLiteral("Sort ascending"), PanelMain);
  btnSortDown = new QPushButton(QStringLiteral("Sort descending"), PanelMain);
  for (QPushButton* b : {btnSelectAll, btnUnselectAll, btnSortUp, btnSortDown}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetAll(false); });
  connect(btnSortUp, &QPushButton::clicked, this, [this] { Sort(true); });
  connect(btnSortDown, &QPushButton::clicked, this, [this] { Sort(false); });
  connect(sgSpans, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // FillGrid writes check states too; p_Filling keeps those writes from being copied back into
    // the list they came from.
    if (!p_Filling && item->column() == 2 && item->row() < p_Ticked.size())
      p_Ticked[item->row()] = item->checkState() == Qt::Checked;
  });
}

void TFormVeskCompDraftSpanSelector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Descriptions = plan ? UniqueDraftSpanDescriptions(*plan) : QStringList();
  // Each opening starts with nothing ticked, one flag per description. Sort then puts both lists
  // in ascending order and makes the first fill of the grid.
  p_Ticked = QList<bool>(p_Descriptions.size(), false);
  Sort(true);
}

void TFormVeskCompDraftSpanSelector::FillGrid() {
  p_Filling = true;
  frame_ui::ResizeTickGrid(sgSpans, int(p_Descriptions.size()));
  for (int i = 0; i < p_Descriptions.size(); ++i) {
    frame_ui::FillTickRow(sgSpans, i, p_Descriptions[i], p_Ticked[i]);
  }
  const bool sortable = p_Descriptions.size() > 1;
  btnSortUp->setEnabled(sortable);
  btnSortDown->setEnabled(sortable);
  p_Filling = false;
}

void TFormVeskCompDraftSpanSelector::Sort(bool ascending) {
  QCollator natural;
  natural.setNumericMode(true);
  natural.setCaseSensitivity(Qt::CaseInsensitive);
  // Indexes are sorted instead of the texts, so that one order can be applied to descriptions and
  // ticks alike. With numeric mode "B2" comes before "B10".
  std::vector<int> order(size_t(p_Descriptions.size()));
  std::iota(order.begin(), order.end(), 0);
  // Descriptions that compare equal, such as "b1" and "B1" with case ignored, keep their present
  // order in both directions because the sort is stable.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int c = natural.compare(p_Descriptions[a], p_Descriptions[b]);
    return ascending ? c < 0 : c > 0;
  });
  QStringList d;
  QList<bool> t;
  for (int i : order) {
    d << p_Descriptions[i];
    t << p_Ticked[i];
  }
  p_Descriptions = d;
  p_Ticked = t;
  FillGrid();
}

void TFormVeskCompDraftSpanSelector::SetTicked(int row, bool state) {
  // The grid has one row for each tick flag after a fill, so this range test also ensures that the
  // item used below exists.
  if (row < 0 || row >= p_Ticked.size()) return;
  sgSpans->item(row, 2)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
}

void TFormVeskCompDraftSpanSelector::SetAll(bool state) {
  // The flags must be set before the refill, because the itemChanged handler stores nothing while
  // FillGrid runs.
  for (bool& t : p_Ticked) t = state;
  FillGrid();
}

void TFormVeskCompDraftSpanSelector::ActionOKExecute() {
  TFormVeskBaseEditor::ActionOKExecute();
  if (!plan) return;
  QStringList chosen;
  for (int i = 0; i < p_Descriptions.size(); ++i)
    if (p_Ticked[i]) chosen << p_Descriptions[i];
  SelectDraftSpansFromList(*plan, chosen);
}
