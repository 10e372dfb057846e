/*
 * Runs a grid of library items whose buttons change the library in memory, while OK adds the write
 * to disk. setVeskModel has to come before InitialiseControls, which takes the snapshot and fills
 * the grid through the virtual methods a derived list supplies. The actions change the library
 * first and then bring the grid into line with it. UpdateActions decides which buttons are
 * enabled, and the action methods use those button states as their own guards. Grid rows count
 * from 0, library items from 1.
 */
#include "VeskBracingLibraryListEditor.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskCellGrid.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

using namespace bracing_library_editing;

// No item is read here: count, item and the other pure virtual methods belong to the derived
// class, which is not yet constructed at this point. The filling therefore waits for
// InitialiseControls.
TFormVeskBracingLibraryListEditor::TFormVeskBracingLibraryListEditor(QWidget* parent, int columns)
    : TFormVeskBaseEditor(parent) {
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(columns);
  StringGrid->SetStretchColumn(1);
  layout->addWidget(StringGrid, 1);
  buttonRow = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnEdit = new QPushButton(QStringLiteral("&Edit"), PanelMain);
  btnSortAsc = new QPushButton(QStringLiteral("Sort A-Z"), PanelMain);
  btnSortDes = new QPushButton(QStringLiteral("Sort Z-A"), PanelMain);
  btnSortAsc->setObjectName(QStringLiteral("btnSortAsc"));
  btnSortDes->setObjectName(QStringLiteral("btnSortDes"));
  btnSortAsc->setToolTip(QStringLiteral("Sort by name, ascending"));
  btnSortDes->setToolTip(QStringLiteral("Sort by name, descending"));
  buttonRow->addStretch(1);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnEdit, btnSortAsc, btnSortDes}) {
    // Push buttons in a dialog are auto-default in Qt, so without this Enter could press one of
    // them, Delete included.
    b->setAutoDefault(false);
    buttonRow->addWidget(b);
  }
  layout->addLayout(buttonRow);
  lbLibraryState = new QLabel(PanelMain);
  lbLibraryState->setObjectName(QStringLiteral("lbLibraryState"));
  lbLibraryState->setWordWrap(true);
  lbLibraryState->hide();
  layout->addWidget(lbLibraryState);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddItem(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddItem(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteItem(); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { EditItem(); });
  connect(btnSortAsc, &QPushButton::clicked, this, [this] { SortItems(0); });
  connect(btnSortDes, &QPushButton::clicked, this, [this] { SortItems(1); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] { GridDoubleClicked(); });
}

void TFormVeskBracingLibraryListEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_CommonDataCollection = LibraryOf(model);
}

void TFormVeskBracingLibraryListEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The snapshot has to precede the first change, because it holds the state a cancelled dialog
  // goes back to.
  if (p_CommonDataCollection) RecordSnapshot(*this, urest_BracingCommonDataCollection);
  FillGridHeader();
  FillGrid();
  // A library that failed to load still gets its grid, but libraryEditable keeps every action
  // button disabled, and the label tells the user why.
  if (p_CommonDataCollection && !p_CommonDataCollection->loaded()) {
    lbLibraryState->setText(QStringLiteral("The bracing library \"%1\" could not be read (%2): it cannot be changed here.")
                                .arg(QDir::toNativeSeparators(p_CommonDataCollection->loadFailureFile()),
                                     p_CommonDataCollection->loadFailureReason()));
    lbLibraryState->show();
  }
}

bool TFormVeskBracingLibraryListEditor::libraryEditable() const {
  return p_CommonDataCollection && p_CommonDataCollection->loaded();
}

VeskObjectClass* TFormVeskBracingLibraryListEditor::selectedItem() const {
  const int row = StringGrid->currentRow();
  // The test against count() matters while grid and library differ for a moment. When the last of
  // 3 items is deleted, the library is down to 2 while row 2 is still current, and 2 >= 2 answers
  // null instead of asking for item 3.
  if (row < 0 || StringGrid->IsPlaceholderRow(row) || row >= count()) return nullptr;
  return item(row + 1);
}

void TFormVeskBracingLibraryListEditor::ClearRow(int row) {
  for (int c = 1; c <= lastCellColumn(); ++c) {
    StringGrid->SetReadOnlyCell(row, c, QString());
    StringGrid->SetCellColors(row, c, palette().color(QPalette::Button));
  }
}

void TFormVeskBracingLibraryListEditor::FillGrid() {
  const int n = count();
  StringGrid->SetDataRowCount(n);
  // An empty list still shows row 0 as a placeholder, so its cells are blanked here. With 3 items
  // the loop below puts items 1 to 3 into rows 0 to 2.
  if (n == 0) ClearRow(0);
  for (int i = 1; i <= n; ++i) FillGridRow(i - 1, item(i));
  UpdateActions();
}

void TFormVeskBracingLibraryListEditor::UpdateActions() {
  const bool editable = libraryEditable();
  const bool has = selectedItem() != nullptr;
  btnAdd->setEnabled(editable && mayAdd());
  btnCopy->setEnabled(editable && has);
  btnEdit->setEnabled(editable && has);
  btnDelete->setEnabled(editable && has);
  const bool sortable = editable && count() > 1;
  btnSortAsc->setEnabled(sortable);
  btnSortDes->setEnabled(sortable);
}

void TFormVeskBracingLibraryListEditor::CopyItem(VeskObjectClass* source, VeskObjectClass* copy) {
  source->PastePropertiesTo(copy, false);
}

void TFormVeskBracingLibraryListEditor::AppendItemRow(VeskObjectClass* added) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int row = StringGrid->AppendDataRow();
  FillGridRow(row, added);
  // The new item becomes the selected one, so a following Edit, Copy or Delete acts on it.
  StringGrid->SelectCell(row, 1);
  QApplication::restoreOverrideCursor();
  UpdateActions();
}

void TFormVeskBracingLibraryListEditor::AddItem(bool copy) {
  if (!btnAdd->isEnabled() || (copy && !btnCopy->isEnabled())) return;
  // The source is looked up by row position, so it is taken before CreateItem changes the list.
  VeskObjectClass* source = copy ? selectedItem() : nullptr;
  VeskObjectClass* added = CreateItem();
  if (!added) return;
  if (copy) {
    CopyItem(source, added);
    AppendItemRow(added);
    return;
  }
  // The new item is already in the library while its details are edited. It gets a grid row only
  // once accepted; otherwise it is taken out again and the grid was never touched.
  if (RunDetails(added) == QDialog::Accepted)
    AppendItemRow(added);
  else
    RemoveItem(added);  // no wall links a new item yet
}

void TFormVeskBracingLibraryListEditor::EditItem() {
  VeskObjectClass* selected = btnEdit->isEnabled() ? selectedItem() : nullptr;
  if (!selected) return;
  // The row is remembered before the details editor runs, so the accepted values go back to the
  // row they came from.
  const int row = StringGrid->currentRow();
  if (RunDetails(selected) == QDialog::Accepted) FillGridRow(row, selected);
  UpdateActions();
}

void TFormVeskBracingLibraryListEditor::GridDoubleClicked() {
  if (btnEdit->isEnabled()) EditItem();
}

void TFormVeskBracingLibraryListEditor::DeleteItem() {
  VeskObjectClass* selected = btnDelete->isEnabled() ? selectedItem() : nullptr;
  if (!selected) return;
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, DeleteQuestion(), VeskMsgDlgType::mtConfirmation, mbYes | mbNo,
                            helpKeyword) != mrYes)
      return;
  }
  // The row number is read before anything is removed, since the current row can move when the
  // grid loses a row. The library goes first, so whatever the grid signals during the removal
  // already sees the new count.
  const int row = StringGrid->currentRow();
  RemoveItem(selected);
  StringGrid->RemoveDataRow(row);
  if (count() == 0) ClearRow(0);
  UpdateActions();
}

void TFormVeskBracingLibraryListEditor::SortItems(int sortIndex) {
  // Both sort buttons are enabled under the same condition, so the ascending one answers for
  // either direction. The index is 0 for A-Z and 1 for Z-A.
  if (!btnSortAsc->isEnabled()) return;
  Sort(sortIndex);
  FillGrid();
}

void TFormVeskBracingLibraryListEditor::ActionOKExecute() {
  // Taking the focus makes a field or cell still being edited lose it, so its focus-out handling
  // runs before the library is saved. When the save answers false, the dialog stays open.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (SaveLibrary(this, veskModel(), veskSystemData())) accept();
}
