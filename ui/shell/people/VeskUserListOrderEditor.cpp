/*
 * Lets the users be put in a new order, one step at a time or by sorting, and stores that order on
 * OK. The working order is p_Rows, a list of pointers to the collection's users, and the table is
 * refilled from it after each change. Moves swap entries in p_Rows alone, while the sort buttons
 * reorder the collection itself and then reload p_Rows from it. OK turns the row positions into
 * sort numbers and sorts the collection by key 2, the same key that is used on opening.
 */
#include "VeskUserListOrderEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskClientData.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskUserListEditor.h"

TFormVeskUserListOrderEditor::TFormVeskUserListOrderEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("User list order editor"));
  helpKeyword = QStringLiteral("CS_Edit_User_List");
  p_UndoWithoutModel = true;
  auto* layout = new QVBoxLayout(PanelMain);
  grid = new QTableWidget(0, 4, PanelMain);
  grid->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("User name"), QStringLiteral("User code"), QStringLiteral("Qualification")});
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setColumnWidth(0, 20);
  grid->setColumnWidth(2, 100);
  grid->setColumnWidth(3, 100);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  layout->addWidget(grid);
  auto* buttons = new QHBoxLayout;
  btnUp = new QPushButton(QStringLiteral("Up"), PanelMain);
  btnDown = new QPushButton(QStringLiteral("Down"), PanelMain);
  btnSortAZ = new QPushButton(QStringLiteral("Sort A-Z"), PanelMain);
  btnSortZA = new QPushButton(QStringLiteral("Sort Z-A"), PanelMain);
  btnSortUser = new QPushButton(QStringLiteral("Sort user"), PanelMain);
  for (QPushButton* b : {btnUp, btnDown, btnSortAZ, btnSortZA, btnSortUser}) {
    // Push buttons in a dialog are auto-default, so without this Enter could press one of these
    // instead of the dialog's own default button.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveRow(-1); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveRow(1); });
  connect(btnSortAZ, &QPushButton::clicked, this, [this] { Sort(0); });
  connect(btnSortZA, &QPushButton::clicked, this, [this] { Sort(1); });
  connect(btnSortUser, &QPushButton::clicked, this, [this] { Sort(2); });
  connect(grid, &QTableWidget::itemSelectionChanged, this, &TFormVeskUserListOrderEditor::UpdateButtons);
  resize(480, 320);
}

void TFormVeskUserListOrderEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (!veskSystemDataCollection) return;
  // The undo value is taken before the sort below, because SortUsers already changes the
  // collection. Taken afterwards, it would hold the sorted order and not the one found on opening.
  auto* command = undoController().DoCommand(
      std::make_unique<VeskSystemEditorsCommand>(veskSystemDataCollection, urest_VeskUsers), undoLimit());
  command->SetUndoValue(veskSystemDataCollection);
  veskSystemDataCollection->SortUsers(2);
  Sort(-1);
}

// A key below 0 sorts nothing and just reloads the rows. Moves not yet confirmed with OK are lost
// here, because p_Rows is rebuilt from the collection, whose users count from 1.
void TFormVeskUserListOrderEditor::Sort(int key) {
  if (!veskSystemDataCollection) return;
  if (key >= 0) veskSystemDataCollection->SortUsers(key);
  p_Rows.clear();
  for (int i = 1; i <= veskSystemDataCollection->numberOfUsers(); ++i) p_Rows << veskSystemDataCollection->GetUser(i);
  FillGrid();
}

void TFormVeskUserListOrderEditor::FillGrid() {
  grid->setRowCount(int(p_Rows.size()));
  for (int r = 0; r < p_Rows.size(); ++r) {
    const VeskUserDataClass* u = p_Rows[r];
    const QString texts[4] = {QString::number(r + 1), u->name(), u->regNumber(), u->qualification()};
    // The table owns its items and deletes the one that setItem replaces, so refilling leaks
    // nothing.
    for (int c = 0; c < 4; ++c) grid->setItem(r, c, new QTableWidgetItem(texts[c]));
  }
  UpdateButtons();
}

int TFormVeskUserListOrderEditor::selectedRow() const {
  const auto rows = grid->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TFormVeskUserListOrderEditor::UpdateButtons() {
  const int row = selectedRow();
  btnUp->setEnabled(row > 0);
  btnDown->setEnabled(row >= 0 && row < p_Rows.size() - 1);
  for (QPushButton* b : {btnSortAZ, btnSortZA, btnSortUser}) b->setEnabled(p_Rows.size() > 1);
}

// Without a selection the row is -1, and Down would give 0 as the target, a valid row; hence the
// separate test of row.
void TFormVeskUserListOrderEditor::MoveRow(int by) {
  const int row = selectedRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= p_Rows.size()) return;
  p_Rows.swapItemsAt(row, to);
  FillGrid();
  // The selection follows the moved user, so repeated clicks carry the same user further.
  grid->selectRow(to);
}

void TFormVeskUserListOrderEditor::ActionOKExecute() {
  // The numbers must be written before the sort, and they start at 1 like the first column.
  for (int r = 0; r < p_Rows.size(); ++r) p_Rows[r]->setSortNumber(r + 1);
  if (veskSystemDataCollection) veskSystemDataCollection->SortUsers(2);
  TFormVeskBaseEditor::ActionOKExecute();
}
