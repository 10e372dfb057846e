#pragma once
// The grid of marks the mark dialogs tick: a box with the row number, the
// mark name and the description, each row carrying its mark; no mark
// keeps one empty row without a box.
#include <QList>

class QTableWidget;
class VeskMemberClass;

// Fills the grid's rows; each box is ticked as its mark's Selected flag.
void FillMarkCheckGrid(QTableWidget* grid, const QList<VeskMemberClass*>& marks);
// The mark of a row, none for the empty row.
VeskMemberClass* MarkOfCheckGridRow(const QTableWidget* grid, int row);
