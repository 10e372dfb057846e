/*
 * Fills a table with one checkable row per mark and reads the mark back from a row; the pointer
 * travels in column 0, and no tick is written back to the mark here.
 */
#include "VeskMarkCheckGrid.h"

#include <QTableWidget>

#include "VeskMember.h"

void FillMarkCheckGrid(QTableWidget* grid, const QList<VeskMemberClass*>& marks) {
  // Dropping to zero rows deletes the old items, so an empty list leaves one row without a box and
  // MarkOfCheckGridRow answers null for it.
  grid->setRowCount(0);
  grid->setRowCount(std::max<qsizetype>(1, marks.size()));
  for (int row = 0; row < marks.size(); ++row) {
    VeskMemberClass* m = marks[row];
    auto* box = new QTableWidgetItem(QString::number(row + 1));
    box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    box->setCheckState(m->selected() ? Qt::Checked : Qt::Unchecked);
    box->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(m)));
    grid->setItem(row, 0, box);
    for (int column : {1, 2}) {
      const QString text = column == 1 ? m->markName() : m->description();
      auto* cell = new QTableWidgetItem(text);
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setToolTip(text);
      grid->setItem(row, column, cell);
    }
  }
}

VeskMemberClass* MarkOfCheckGridRow(const QTableWidget* grid, int row) {
  QTableWidgetItem* item = grid->item(row, 0);
  return item ? static_cast<VeskMemberClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}
