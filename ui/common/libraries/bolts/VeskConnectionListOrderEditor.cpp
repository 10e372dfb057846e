/*
 * Lets the user reorder a list of library items, which subclasses supply through Count, At, Sort
 * and SetSortNumber. The rows are a working copy of item pointers: moves change the rows alone,
 * while the sort buttons reorder the library and refill the rows from it. OK turns the row order
 * into sort numbers.
 */
#include "VeskConnectionListOrderEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "VeskCellGrid.h"
#include "VeskMaterialListOrderEditor.h"
#include "VeskObject.h"

TFormVeskConnectionListOrderEditor::TFormVeskConnectionListOrderEditor(QWidget* parent, const Texts& texts)
    : TFormVeskConnectionLibraryDialog(parent) {
  setWindowTitle(texts.caption);
  resize(380, 400);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(2);
  StringGrid->SetHeading(1, texts.heading);
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetStretchColumn(1);
  StringGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(StringGrid, 1);
  // Places 0 and 1 are the moves; 2 to 4 become sort orders 0 to 2, so place 3, "Sort descending",
  // calls SortItems(1). The hints must keep this order.
  AddListOrderButtons(PanelMain, layout, QStringList(std::begin(texts.hints), std::end(texts.hints)), btnUp, btnDown,
                      btnSortAsc, btnSortDes, btnSortUser, [this](int place) {
                        if (place == 0) MoveUp();
                        else if (place == 1) MoveDown();
                        else SortItems(place - 2);
                      });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
}

// The overrides are first called here, not in the constructor, where the subclass part doesn't
// exist yet. The snapshot precedes Sort(2), which already reorders the library; taken later, it
// would miss the order found on opening.
void TFormVeskConnectionListOrderEditor::InitialiseControls() {
  TFormVeskConnectionLibraryDialog::InitialiseControls();
  TakeSnapshot(undoKind());
  // The stored user order is what the dialog opens with.
  Sort(2);
  FillGrid(0);
}

// The library counts from 1 and the rows from 0, so row 0 holds At(1).
void TFormVeskConnectionListOrderEditor::Fill() {
  p_Rows.clear();
  for (int i = 1; i <= Count(); ++i) p_Rows.push_back(At(i));
}

void TFormVeskConnectionListOrderEditor::FillGrid(int current) {
  Fill();
  StringGrid->SetDataRowCount(int(p_Rows.size()));
  for (int r = 0; r < p_Rows.size(); ++r) StringGrid->SetReadOnlyCell(r, 1, p_Rows[r]->name());
  // With no rows the upper bound would be -1, below the lower one, which std::clamp doesn't allow.
  if (!p_Rows.isEmpty()) StringGrid->SelectCell(std::clamp(current, 0, int(p_Rows.size()) - 1), 1);
  UpdateActions();
}

void TFormVeskConnectionListOrderEditor::UpdateActions() {
  const int row = StringGrid->currentRow();
  const bool onItem = row >= 0 && row < p_Rows.size();
  btnUp->setEnabled(onItem && row > 0);
  btnDown->setEnabled(onItem && row + 1 < p_Rows.size());
  for (QPushButton* b : {btnSortAsc, btnSortDes, btnSortUser}) b->setEnabled(onItem && p_Rows.size() > 1);
}

void TFormVeskConnectionListOrderEditor::MoveRow(bool up) {
  const int row = StringGrid->currentRow();
  const int to = up ? row - 1 : row + 1;
  // Covers a missing current row and both ends: moving up from row 0 gives -1.
  if (row < 0 || row >= p_Rows.size() || to < 0 || to >= p_Rows.size()) return;
  // Only the rows shown move; the library keeps its order until OK.
  p_Rows.swapItemsAt(row, to);
  for (int r : {row, to}) StringGrid->SetReadOnlyCell(r, 1, p_Rows[r]->name());
  StringGrid->SelectCell(to, 1);
  UpdateActions();
}

// Refilling from the library drops moves not yet stored by OK. The selection keeps its row number,
// not its item.
void TFormVeskConnectionListOrderEditor::SortItems(int index) {
  if (p_Rows.size() < 2) return;
  Sort(index);
  FillGrid(StringGrid->currentRow());
}

void TFormVeskConnectionListOrderEditor::ActionOKExecute() {
  // The rows as shown, not as the library now lists them.
  for (int i = 0; i < p_Rows.size(); ++i) SetSortNumber(p_Rows[i], i + 1);
  // Must follow the numbering, as the user's order relies on it. With a display order by name, the
  // new numbers are still kept in the items.
  Sort(DisplayOrder());
  TFormVeskConnectionLibraryDialog::ActionOKExecute();
}
