#include "VeskUserListEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskAddictSpellEdit.h"
#include "VeskClientData.h"
#include "VeskExceptions.h"
#include "VeskCommonDataModule.h"
#include "VeskMessageDialogs.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskUserListOrderEditor.h"

VeskSystemEditorsCommand::VeskSystemEditorsCommand(VeskSystemDataCollectionClass* collection, int editorType)
    : p_EditorType(editorType), p_Collection(collection) {}

void VeskSystemEditorsCommand::SetUndoValue(VeskSystemDataCollectionClass* collection) {
  p_Collection = collection;
  if (!collection) return;
  if (VeskSystemDataClass* current = collection->currentSystemData()) {
    p_MarkName = current->name();
    for (int i = 1; i <= collection->numberOfSystemData(); ++i)
      if (collection->GetSystemData(i) == current) p_CurrentSettingsIndex = i;
  }
  p_UndoStream = VeskMemoryStream();
  collection->SaveItUndoRedoUsers(p_UndoStream);
}

void VeskSystemEditorsCommand::Execute(IVeskJobModel* model) { VeskCommand::Execute(model); }

void VeskSystemEditorsCommand::Reverse(IVeskJobModel*) {
  if (!p_Collection) return;
  p_UndoStream.Seek(0);
  p_Collection->RestoreItUndoRedoUsers(p_UndoStream);
  p_Collection->DoAfterRestoreItUndoRedo();
  if (VeskSystemDataClass* s = p_Collection->GetSystemData(p_CurrentSettingsIndex))
    p_Collection->setCurrentSystemData(s);
}

// ---------------------------------------------------------------------------

TFormVeskUserListEditor::TFormVeskUserListEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("User list editor"));
  helpKeyword = QStringLiteral("CS_Edit_User_List");
  p_UndoWithoutModel = true;
  auto* layout = new QVBoxLayout(PanelMain);
  grid = new QTableWidget(1, 5, PanelMain);
  grid->setHorizontalHeaderLabels({QString(), QStringLiteral("User name"), QStringLiteral("Initials"),
                                   QStringLiteral("Reg. Number"), QStringLiteral("Qualification")});
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Each column at least as wide as its heading: "Initials" shows whole.
  const int widths[] = {20, 0, 40, 90, 140};
  for (int c : {0, 2, 3, 4})
    grid->setColumnWidth(c, std::max(widths[c], grid->horizontalHeader()->sectionSizeHint(c)));
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  layout->addWidget(grid);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnSort = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnAdd->setToolTip(QStringLiteral("Add a new user with system & default data undefined"));
  btnCopy->setToolTip(QStringLiteral(
      "Copies the selected user & system data to a new record. After copy, edit the user name to suit."));
  btnDelete->setToolTip(
      QStringLiteral("Deletes the user name an all associated system data configured for that user."));
  btnSort->setToolTip(QStringLiteral("Sorts the user names alphabetically,"));
  btnSpellCheck->setToolTip(QStringLiteral("Spell check the user names and details"));
  btnOK->setToolTip(QStringLiteral("Save all assigned user data and return to the main menu"));
  btnCancel->setToolTip(QStringLiteral("Abort changes made and return to main form"));
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnSort, btnSpellCheck}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, &TFormVeskUserListEditor::AddUser);
  connect(btnCopy, &QPushButton::clicked, this, &TFormVeskUserListEditor::CopyUser);
  connect(btnDelete, &QPushButton::clicked, this, &TFormVeskUserListEditor::DeleteUser);
  connect(btnSort, &QPushButton::clicked, this, &TFormVeskUserListEditor::SortUsers);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
  connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling) return;
    if (!SetCell(item->row(), item->column(), item->text())) FillGrid();
  });
  connect(grid, &QTableWidget::itemSelectionChanged, this, &TFormVeskUserListEditor::UpdateButtons);
  resize(560, 340);
}

void TFormVeskUserListEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (veskSystemDataCollection) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskSystemEditorsCommand>(veskSystemDataCollection, urest_VeskUsers), undoLimit());
    command->SetUndoValue(veskSystemDataCollection);
  }
  FillGrid();
  // A first start: the one row waits for the new user's name, typed at once.
  if (veskSystemDataCollection && veskSystemDataCollection->numberOfUsers() == 0) {
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
  }
}

void TFormVeskUserListEditor::FillGrid() {
  p_Filling = true;
  const int selected = selectedRow();
  const int users = veskSystemDataCollection ? veskSystemDataCollection->numberOfUsers() : 0;
  grid->setRowCount(std::max(1, users));
  for (int r = 0; r < grid->rowCount(); ++r) {
    const VeskUserDataClass* u = r < users ? veskSystemDataCollection->GetUser(r + 1) : nullptr;
    const QString texts[5] = {QString::number(r + 1), u ? u->name() : QString(), u ? u->initials() : QString(),
                              u ? u->regNumber() : QString(), u ? u->qualification() : QString()};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      // The row of an empty list takes a name, which makes its user.
      if ((c > 0 && u) || (c == 1 && users == 0 && veskSystemDataCollection)) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
      grid->setItem(r, c, item);
    }
  }
  p_Filling = false;
  if (selected >= 0 && selected < grid->rowCount()) SelectRow(selected);
  UpdateButtons();
}

int TFormVeskUserListEditor::selectedRow() const {
  const auto rows = grid->selectionModel() ? grid->selectionModel()->selectedRows() : QModelIndexList();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TFormVeskUserListEditor::SelectRow(int row) {
  grid->selectRow(row);
  grid->setCurrentCell(row, 1);
}

void TFormVeskUserListEditor::UpdateButtons() {
  const int users = veskSystemDataCollection ? veskSystemDataCollection->numberOfUsers() : 0;
  const bool onUser = selectedRow() >= 0 && selectedRow() < users;
  btnAdd->setEnabled(veskSystemDataCollection != nullptr);
  btnCopy->setEnabled(onUser);
  btnDelete->setEnabled(onUser);
  btnSort->setEnabled(users > 1);
  btnSpellCheck->setEnabled(onUser);
}

void TFormVeskUserListEditor::AddUser() {
  if (!veskSystemDataCollection) return;
  const QString name = veskSystemDataCollection->GetNextUserDataName(QStringLiteral("User"));
  VeskUserDataClass* user = veskSystemDataCollection->CreateAndAddUserData();
  user->setName(name);
  FillGrid();
  SelectRow(veskSystemDataCollection->numberOfUsers() - 1);
  grid->setFocus();
}

void TFormVeskUserListEditor::CopyUser() {
  const int row = selectedRow();
  if (!veskSystemDataCollection || row < 0 || row >= veskSystemDataCollection->numberOfUsers()) return;
  VeskUserDataClass* source = veskSystemDataCollection->GetUser(row + 1);
  const QString name = veskSystemDataCollection->GetNextUserDataName(source->name());
  VeskUserDataClass* user = veskSystemDataCollection->CreateAndAddUserData();
  source->PastePropertiesTo(user, false);
  user->setName(name);
  user->copyUser = source;
  FillGrid();
  SelectRow(veskSystemDataCollection->numberOfUsers() - 1);
  grid->setFocus();
}

void TFormVeskUserListEditor::DeleteUser() {
  const int row = selectedRow();
  if (!veskSystemDataCollection || row < 0 || row >= veskSystemDataCollection->numberOfUsers()) return;
  VeskUserDataClass* user = veskSystemDataCollection->GetUser(row + 1);
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (user == veskSystemDataCollection->currentUser()) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("You cannot delete current user."));
    return;
  }
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialogDimmed(this, &dimmer,
                          QStringLiteral("Are you sure you wish to delete selected User?\n\n(See "
                                         "Set>System>Preferences>General to remove this prompt)"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  veskSystemDataCollection->RemoveUserData(user);
  FillGrid();
}

bool TFormVeskUserListEditor::SetCell(int row, int column, const QString& text) {
  if (!veskSystemDataCollection) return false;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (row == 0 && column == 1 && veskSystemDataCollection->numberOfUsers() == 0) {
    const QString name = text.trimmed();
    if (name.isEmpty()) {
      ShowMessageDialog(this, &dimmer, QStringLiteral("The User name can no be empty string."));
      return false;
    }
    veskSystemDataCollection->CreateAndAddUserData()->setName(name);
    // The row now holds the user: its other cells take typing too (the
    // items stay, as this runs inside the edit of one of them).
    p_Filling = true;
    for (int c = 2; c < grid->columnCount(); ++c)
      if (QTableWidgetItem* item = grid->item(0, c)) item->setFlags(item->flags() | Qt::ItemIsEditable);
    p_Filling = false;
    UpdateButtons();
    return true;
  }
  if (row < 0 || row >= veskSystemDataCollection->numberOfUsers()) return false;
  VeskUserDataClass* user = veskSystemDataCollection->GetUser(row + 1);
  switch (column) {
    case 1: {
      const QString name = text.trimmed();
      if (name.isEmpty()) {
        ShowMessageDialog(this, &dimmer, QStringLiteral("The User name can no be empty string."));
        return false;
      }
      if (veskSystemDataCollection->UserDataNameAlreadyExists(name, user)) {
        ShowMessageDialog(this, &dimmer, QStringLiteral("The User name '") + name + QStringLiteral("' already exists."));
        return false;
      }
      user->setName(name);
      return true;
    }
    case 2:
      user->setInitials(text);
      return true;
    case 3:
      user->setRegNumber(text);
      return true;
    case 4:
      user->setQualification(text);
      return true;
    default:
      return false;
  }
}

void TFormVeskUserListEditor::SortUsers() {
  if (!veskSystemDataCollection || veskSystemDataCollection->numberOfUsers() < 2) return;
  TFormVeskUserListOrderEditor order(this);
  order.veskSystemDataCollection = veskSystemDataCollection;
  order.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  order.exec();
  ReleaseDimmer();
  FillGrid();
}

void TFormVeskUserListEditor::SpellCheck(bool explicitCheck) {
  if (!veskSystemDataCollection) return;
  QStringList names;
  for (int i = 1; i <= veskSystemDataCollection->numberOfUsers(); ++i)
    names << veskSystemDataCollection->GetUser(i)->name();
  const QStringList checked = SpellCheckTexts(this, names, explicitCheck);
  for (int i = 0; i < checked.size() && i < veskSystemDataCollection->numberOfUsers(); ++i) {
    VeskUserDataClass* u = veskSystemDataCollection->GetUser(i + 1);
    const QString name = checked[i].trimmed();
    if (!name.isEmpty() && !veskSystemDataCollection->UserDataNameAlreadyExists(name, u)) u->setName(name);
  }
  FillGrid();
}

void TFormVeskUserListEditor::ActionOKExecute() {
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  if (veskSystemDataCollection) {
    try {
      SaveWithProgress(this, veskSystemDataCollection, veskSystemData(), false, svk_SystemData);
    } catch (const EVeskException& e) {
      // The users stay as edited; only the file could not be written.
      ShowMessageNoDimmer(e.message());
    }
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
