/*
 * Lets the user arrange a library's materials by working on two orders: the rows held in
 * VeskMaterialListOrder and the library's own list. A move swaps two rows and leaves the library
 * alone, while a sort reorders the library and refills the rows from it, which drops moves not yet
 * written. OK numbers the rows as shown and sorts the library by those numbers. The dialog takes
 * its snapshot before it first sorts.
 */
#include "VeskMaterialListOrderEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskMaterial.h"
#include "VeskMaterialKinds.h"

// ---- rules ----

void VeskMaterialListOrder::Fill() {
  // The library counts materials from 1 and the rows from 0. The rows hold plain pointers to the
  // library's materials, so they must be filled again after its list changes.
  p_Rows.clear();
  for (int i = 1; i <= p_Library.numberOfMaterials(); ++i) p_Rows.push_back(p_Library.GetMaterial(i));
}

// A row that cannot move is returned unchanged, so the caller can select the result either way.
int VeskMaterialListOrder::MoveUp(int row) {
  if (!canMoveUp(row)) return row;
  p_Rows.swapItemsAt(row, row - 1);
  return row - 1;
}

int VeskMaterialListOrder::MoveDown(int row) {
  if (!canMoveDown(row)) return row;
  p_Rows.swapItemsAt(row, row + 1);
  return row + 1;
}

void VeskMaterialListOrder::Sort(int index) {
  p_Library.SortMaterials(index);
  Fill();
}

// Every number is set before the sort, because sort 2 reads them. Rows 0, 1 and 2 get 1, 2 and 3
// whatever numbers they had, which also removes gaps and duplicates.
void VeskMaterialListOrder::WriteOrder() {
  for (int i = 0; i < p_Rows.size(); ++i) p_Rows[i]->setSortNumber(i + 1);
  p_Library.SortMaterials(2);
  Fill();
}

// ---- dialog ----

void AddListOrderButtons(QWidget* panel, QBoxLayout* layout, const QStringList& hints, QPushButton*& up,
                         QPushButton*& down, QPushButton*& ascending, QPushButton*& descending, QPushButton*& user,
                         const std::function<void(int)>& act) {
  auto* buttons = new QHBoxLayout;
  up = new QPushButton(QStringLiteral("&Up"), panel);
  down = new QPushButton(QStringLiteral("Do&wn"), panel);
  ascending = new QPushButton(QStringLiteral("Sort"), panel);
  descending = new QPushButton(QStringLiteral("Sort"), panel);
  user = new QPushButton(QStringLiteral("Sort User"), panel);
  int place = 0;
  // The braced list copies the pointers, so the five buttons must already be created and assigned
  // to the caller's references here.
  for (QPushButton* b : {up, down, ascending, descending, user}) {
    b->setAutoDefault(false);
    // QStringList::value gives an empty string past the end, so a short hint list is allowed.
    b->setToolTip(hints.value(place));
    // Both captures are copies: place keeps this button's number while the loop counts on, and act
    // outlives the caller's temporary.
    QObject::connect(b, &QPushButton::clicked, panel, [act, place] { act(place); });
    buttons->addWidget(b);
    ++place;
  }
  layout->addLayout(buttons);
}

TFormVeskMaterialListOrderEditor::TFormVeskMaterialListOrderEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  setWindowTitle(QStringLiteral("Material list order editor"));
  resize(420, 420);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(1, QStringLiteral("Material name"));
  StringGrid->SetHeading(2, QStringLiteral("Material type"));
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(2, 150);
  StringGrid->SetStretchColumn(1);
  StringGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(StringGrid, 1);
  AddListOrderButtons(PanelMain, layout, {QString(), QString(), QStringLiteral("Sort ascending"),
                                           QStringLiteral("Sort descending"), QString()},
                      btnUp, btnDown, btnSortAsc, btnSortDes, btnSortUser, [this](int place) {
                        // Places 2, 3 and 4 become sort indexes 0, 1 and 2.
                        if (place == 0) MoveUp();
                        else if (place == 1) MoveDown();
                        else SortMaterials(place - 2);
                      });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
}

void TFormVeskMaterialListOrderEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // The member starts with a null library, so it must be replaced before the first Fill.
  p_Order = VeskMaterialListOrder(libraryOfFamily());
  // Taken before the sort on the next line, so that the snapshot holds the order the library had
  // when the dialog opened.
  TakeSnapshot(libraryOfFamily().materialsUndoKind());
  libraryOfFamily().SortMaterials(2);
  FillGrid();
  ShowLibraryState();
}

// Reloads the rows from the library, so row moves that were not written are lost here.
void TFormVeskMaterialListOrderEditor::FillGrid() {
  // Read before the row count changes, then clamped: row 4 in a list now of three rows becomes row
  // 2, and -1 becomes row 0.
  const int current = StringGrid->currentRow();
  p_Order.Fill();
  const QVector<VeskMaterialClass*>& rows = p_Order.rows();
  StringGrid->SetDataRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) FillRow(r);
  if (!rows.isEmpty()) StringGrid->SelectCell(std::clamp(current, 0, int(rows.size()) - 1), 1);
  UpdateActions();
}

void TFormVeskMaterialListOrderEditor::UpdateActions() {
  const int row = StringGrid->currentRow();
  const bool editable = !libraryReadOnly();
  const bool onMaterial = row >= 0 && row < p_Order.rows().size();
  btnUp->setEnabled(editable && onMaterial && p_Order.canMoveUp(row));
  btnDown->setEnabled(editable && onMaterial && p_Order.canMoveDown(row));
  for (QPushButton* b : {btnSortAsc, btnSortDes, btnSortUser}) b->setEnabled(editable && onMaterial && p_Order.canSort());
}

void TFormVeskMaterialListOrderEditor::MoveUp() { MoveRow(true); }
void TFormVeskMaterialListOrderEditor::MoveDown() { MoveRow(false); }

void TFormVeskMaterialListOrderEditor::MoveRow(bool up) {
  const int row = StringGrid->currentRow();
  // The buttons' limits are tested again because the move methods are public and can be called
  // without a button.
  if (libraryReadOnly() || !(up ? p_Order.canMoveUp(row) : p_Order.canMoveDown(row))) return;
  const int to = up ? p_Order.MoveUp(row) : p_Order.MoveDown(row);
  // Only the rows shown move; the library keeps its order until OK.
  for (int r : {row, to}) FillRow(r);
  StringGrid->SelectCell(to, 1);
  UpdateActions();
}

// The row must exist in the order's rows; there is no range check here.
void TFormVeskMaterialListOrderEditor::FillRow(int row) {
  const VeskMaterialClass* material = p_Order.rows()[row];
  StringGrid->SetReadOnlyCell(row, 1, material->name());
  StringGrid->SetReadOnlyCell(row, 2, MaterialKindDescription(spanMaterialType, MaterialKindOf(material)));
}

// Sorts the library directly, since FillGrid refills the order's rows anyway. The user sort
// therefore returns to the sort numbers last stored, not to the moves on screen.
void TFormVeskMaterialListOrderEditor::SortMaterials(int index) {
  if (!p_Order.canSort() || libraryReadOnly()) return;
  libraryOfFamily().SortMaterials(index);
  FillGrid();
}

void TFormVeskMaterialListOrderEditor::DisableEdits() {
  for (QPushButton* b : {btnUp, btnDown, btnSortAsc, btnSortDes, btnSortUser}) b->setEnabled(false);
}

// The order is written before the base class handles OK, and a read-only library keeps its
// numbers.
void TFormVeskMaterialListOrderEditor::ActionOKExecute() {
  // The rows as shown, not as the library now lists them.
  if (!libraryReadOnly()) p_Order.WriteOrder();
  TFormVeskLibraryDialog::ActionOKExecute();
}
