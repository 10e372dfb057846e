/*
 * Shows the table of VeskLoadUnitWeights() as a read-only grid and hands back the weight of the
 * current row. InitialiseControls() fills the rows, a double click accepts the dialog, and the
 * caller then asks weight(). The figure travels as item data in the weight column, apart from its
 * rounded text.
 */
#include "VeskLoadUnitWeightSelectorForm.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskLoadUnitWeights.h"

TFormVeskLoadUnitWeightSelector::TFormVeskLoadUnitWeightSelector(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskLoadUnitWeightSelector"));
  setWindowTitle(QStringLiteral("Unit weight selector"));
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  StringGrid = new QTableWidget(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setColumnCount(4);
  StringGrid->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Material"), QStringLiteral(" W (kN/m3)"), QStringLiteral("Source")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  layout->addWidget(StringGrid);
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (row >= 0) accept();
  });
  resize(720, 560);
}

void TFormVeskLoadUnitWeightSelector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const auto& table = VeskLoadUnitWeights();
  // The rows must exist before the items are set, since the grid takes no item outside its range.
  // Filling again is possible: the grid owns its items and deletes those that are replaced.
  StringGrid->setRowCount(int(table.size()));
  for (int r = 0; r < int(table.size()); ++r) {
    auto* number = new QTableWidgetItem(QString::number(r + 1));
    // Without the selectable flag the row number stays out of the selection and looks like a
    // header cell.
    number->setFlags(Qt::ItemIsEnabled);
    number->setBackground(palette().button());
    StringGrid->setItem(r, 0, number);
    StringGrid->setItem(r, 1, new QTableWidgetItem(table[r].material));
    auto* w = new QTableWidgetItem(QString::number(table[r].weight, 'f', 1));
    w->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The unrounded weight is kept beside the text: 5.39 shows as 5.4, but weight() returns 5.39.
    w->setData(Qt::UserRole, table[r].weight);
    StringGrid->setItem(r, 2, w);
    auto* source = new QTableWidgetItem(table[r].source);
    source->setToolTip(table[r].source);
    StringGrid->setItem(r, 3, source);
  }
  // The first material starts as the current row, so weight() has a row to read before any click.
  // Column 1 is used because the number cell can't be selected.
  StringGrid->setCurrentCell(0, 1);
  SetGridSize();
}

void TFormVeskLoadUnitWeightSelector::SetGridSize() {
  // The material column takes the width the others leave; a source is
  // read whole in its tip.
  QHeaderView* header = StringGrid->horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::Fixed);
  header->setSectionResizeMode(1, QHeaderView::Stretch);
  header->setSectionResizeMode(2, QHeaderView::Fixed);
  header->setSectionResizeMode(3, QHeaderView::Interactive);
  StringGrid->setColumnWidth(0, 25);
  StringGrid->setColumnWidth(2, 90);
  StringGrid->setColumnWidth(3, 220);
}

void TFormVeskLoadUnitWeightSelector::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // Showing the dialog sets the widths again, which also takes back a source column the user had
  // dragged.
  SetGridSize();
}

double TFormVeskLoadUnitWeightSelector::weight() const {
  // With no current row the row index is -1, item() gives null and the result is 0.
  const QTableWidgetItem* item = StringGrid->item(StringGrid->currentRow(), 2);
  return item ? item->data(Qt::UserRole).toDouble() : 0;
}
