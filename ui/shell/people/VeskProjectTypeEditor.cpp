/*
 * Maintains the list of project types kept in the system data. Adding, copying, deleting and
 * sorting change the system data first, mark it modified, and then rebuild the grid from it with
 * FillGrid, so the grid is only a view. Names typed in the grid and names from the spell check
 * both pass through SetName, which refuses empty and duplicate ones. Grid rows count from 0 and
 * project types from 1, hence the row + 1 in the lookups.
 */
#include "VeskProjectTypeEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskMessageDialogs.h"
#include "VeskRecentFiles.h"
#include "VeskSystemData.h"

TFormVeskProjectTypeEditor::TFormVeskProjectTypeEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Project type editor"));
  helpKeyword = QStringLiteral("Project_Type_Editor");
  auto* layout = new QVBoxLayout(PanelMain);
  grid = new QTableWidget(1, 2, PanelMain);
  grid->setHorizontalHeaderLabels({QString(), QStringLiteral("Project type")});
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setColumnWidth(0, 20);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  layout->addWidget(grid);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnSortUp = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDown = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortUp->setToolTip(QStringLiteral("A to Z"));
  btnSortDown->setToolTip(QStringLiteral("Z to A"));
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnSortUp, btnSortDown, btnSpellCheck}) {
    // Keeps Enter, pressed to finish a name in the grid, from also clicking one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, &TFormVeskProjectTypeEditor::AddType);
  connect(btnCopy, &QPushButton::clicked, this, &TFormVeskProjectTypeEditor::CopyType);
  connect(btnDelete, &QPushButton::clicked, this, &TFormVeskProjectTypeEditor::DeleteType);
  connect(btnSortUp, &QPushButton::clicked, this, [this] { Sort(0); });
  connect(btnSortDown, &QPushButton::clicked, this, [this] { Sort(1); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
  // The signal also comes when FillGrid puts items in and for the number column, and both are
  // ignored. If SetName refuses the text, the refill puts the stored name back in the cell.
  connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != 1) return;
    if (!SetName(item->row(), item->text())) FillGrid();
  });
  connect(grid, &QTableWidget::itemSelectionChanged, this, &TFormVeskProjectTypeEditor::UpdateButtons);
  resize(420, 320);
}

void TFormVeskProjectTypeEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  FillGrid();
}

void TFormVeskProjectTypeEditor::FillGrid() {
  p_Filling = true;
  // Read before the rows change, so the same row can be selected again afterwards.
  const int selected = selectedRow();
  VeskSystemDataClass* s = veskSystemData();
  const int n = s ? s->numberOfProjectTypes() : 0;
  // An empty list still shows one blank row. It has no number and cannot be edited, because no
  // type stands behind it.
  grid->setRowCount(std::max(1, n));
  for (int r = 0; r < grid->rowCount(); ++r) {
    // Without system data n is 0, so the condition fails before s is used.
    const ProjectTypeClass* t = r < n ? s->GetProjectType(r + 1) : nullptr;
    auto* number = new QTableWidgetItem(n > 0 ? QString::number(r + 1) : QString());
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid->setItem(r, 0, number);
    auto* name = new QTableWidgetItem(t ? t->name() : QString());
    name->setFlags(t ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)
                     : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    grid->setItem(r, 1, name);
  }
  // Done while p_Filling is still set, because changing a cell's item can raise the same signal as
  // a typed name.
  MarkMisspeltCells(grid, 1);
  p_Filling = false;
  // After the last row is deleted its old position is out of range and is not selected again. For
  // example, row 4 of five is no longer valid when four rows remain.
  if (selected >= 0 && selected < grid->rowCount()) SelectRow(selected);
  UpdateButtons();
}

int TFormVeskProjectTypeEditor::selectedRow() const {
  const auto rows = grid->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TFormVeskProjectTypeEditor::SelectRow(int row) {
  grid->selectRow(row);
  grid->setCurrentCell(row, 1);
}

// A selection counts only if a type stands behind it: on the blank row of an empty list, 0 < 0 is
// false, so Copy, Delete and Spelling stay disabled. Sorting needs at least two types.
void TFormVeskProjectTypeEditor::UpdateButtons() {
  const int n = veskSystemData() ? veskSystemData()->numberOfProjectTypes() : 0;
  const bool onType = selectedRow() >= 0 && selectedRow() < n;
  btnAdd->setEnabled(veskSystemData() != nullptr);
  btnCopy->setEnabled(onType);
  btnDelete->setEnabled(onType);
  btnSortUp->setEnabled(n > 1);
  btnSortDown->setEnabled(n > 1);
  btnSpellCheck->setEnabled(onType);
}

void TFormVeskProjectTypeEditor::AddType() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // The free name is looked up before the new type is added, so the unnamed newcomer plays no part
  // in the search.
  const QString name = s->GetNextProjectTypeName(QStringLiteral("Project"));
  s->CreateAndAddProjectType()->setName(name);
  s->SetModified();
  FillGrid();
  // Relies on the new type standing last in the list: with four types, it is in row 3.
  SelectRow(s->numberOfProjectTypes() - 1);
  grid->setFocus();
}

void TFormVeskProjectTypeEditor::CopyType() {
  VeskSystemDataClass* s = veskSystemData();
  const int row = selectedRow();
  if (!s || row < 0 || row >= s->numberOfProjectTypes()) return;
  ProjectTypeClass* source = s->GetProjectType(row + 1);
  const QString name = s->GetNextProjectTypeName(source->name());
  ProjectTypeClass* copy = s->CreateAndAddProjectType();
  source->PastePropertiesTo(copy, false);
  // Set after the properties are pasted, so that the paste cannot replace the new name with that
  // of the source.
  copy->setName(name);
  s->SetModified();
  FillGrid();
  SelectRow(s->numberOfProjectTypes() - 1);
}

void TFormVeskProjectTypeEditor::DeleteType() {
  VeskSystemDataClass* s = veskSystemData();
  const int row = selectedRow();
  if (!s || row < 0 || row >= s->numberOfProjectTypes()) return;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  // With the preference switched off the question is skipped and the type is removed at once.
  // Otherwise anything but Yes keeps it.
  if (s->systemData.ConfirmToDelete &&
      MessageDialogDimmed(this, &dimmer,
                          QStringLiteral("Are you sure you wish to delete selected Project type?\n\n(See "
                                         "Set>System>Preferences>General to remove this prompt)"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  s->RemoveProjectType(s->GetProjectType(row + 1));
  s->SetModified();
  FillGrid();
}

// Order 0 is A to Z and 1 is Z to A. The choice is also kept in the system data, beside the sorted
// list itself.
void TFormVeskProjectTypeEditor::Sort(int order) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || s->numberOfProjectTypes() < 2) return;
  s->systemData.DisplayProjectTypeInOrder = order;
  s->SortProjectTypes(order);
  s->SetModified();
  FillGrid();
}

// Returns true only when the name was stored. Surrounding spaces are removed first, so a name of
// blanks counts as empty. After a refusal the old name stays, and the caller has to refresh the
// grid.
bool TFormVeskProjectTypeEditor::SetName(int row, const QString& text) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || row < 0 || row >= s->numberOfProjectTypes()) return false;
  ProjectTypeClass* t = s->GetProjectType(row + 1);
  const QString name = text.trimmed();
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  if (name.isEmpty()) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("The Project type name cannot be an empty string."));
    return false;
  }
  if (s->ProjectTypeNameAlreadyExists(name, t)) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("The Project type name '") + name + QStringLiteral("' already exists."));
    return false;
  }
  t->setName(name);
  s->SetModified();
  return true;
}

void TFormVeskProjectTypeEditor::SpellCheck(bool explicitCheck) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  QStringList names;
  for (int i = 1; i <= s->numberOfProjectTypes(); ++i) names << s->GetProjectType(i)->name();
  const QStringList checked = SpellCheckTexts(this, names, explicitCheck);
  // Results are matched to types by position, and the second limit guards against a longer list. A
  // correction that would repeat another name is refused: with "Shed" and "Shedd", correcting the
  // second to "Shed" shows the message and leaves "Shedd".
  for (int i = 0; i < checked.size() && i < s->numberOfProjectTypes(); ++i) SetName(i, checked[i]);
  FillGrid();
}

void TFormVeskProjectTypeEditor::ActionOKExecute() {
  // The check runs before the base class finishes, so that corrections are in the system data by
  // then.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  TFormVeskBaseEditor::ActionOKExecute();
}
