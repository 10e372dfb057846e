/*
 * Edits the job's revisions directly in the model, with the grid as a view that FillGrid rebuilds
 * after each change to the list. Row r shows revision r + 1, and RevisionOfRow is the one place
 * where a row becomes a revision. Typed names and descriptions come back through CellChanged,
 * dates through a separate dialog. p_Filling keeps the grid's own filling from being read as
 * typing. A snapshot taken on opening lets the base form restore the list unless the dialog is
 * accepted.
 */
#include "VeskRevisionEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskEditorsCommand.h"
#include "VeskListEditButtons.h"
#include "VeskListEdits.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNoteLineBreaks.h"
#include "VeskSelectDate.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {
// The order must match the header labels set in the constructor; rc_Count is the number of
// columns.
enum RevisionColumn { rc_Number, rc_Name, rc_Description, rc_Date, rc_User, rc_Count };
constexpr int kDateButtonWidth = 18, kDateButtonHeight = 20;
}

TFormVeskRevisionEditor::TFormVeskRevisionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskRevisionEditor"));
  setWindowTitle(QStringLiteral("Revision editor"));
  helpKeyword = QStringLiteral("Project_revisions");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(0, rc_Count, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("Date"), QStringLiteral("User name")});
  StringGrid->verticalHeader()->hide();
  StringGrid->verticalHeader()->setDefaultSectionSize(20);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setColumnWidth(rc_Number, 20);
  StringGrid->setColumnWidth(rc_Description, 200);
  StringGrid->setColumnWidth(rc_Date, 85);
  StringGrid->setColumnWidth(rc_User, 100);
  StringGrid->horizontalHeader()->setSectionResizeMode(rc_Name, QHeaderView::Stretch);
  layout->addWidget(StringGrid, 1);
  buttons = MakeListEditButtons(PanelMain, layout,
                                {[this] { ActionAddExecute(); }, [this] { ActionCopyExecute(); },
                                 [this] { ActionDeleteExecute(); }, [this](int key) { ActionSortExecute(key); },
                                 [this] { SpellCheck(true); }});
  // This signal also fires when code sets a cell's text, so CellChanged has to tell filling from
  // typing by p_Filling.
  connect(StringGrid, &QTableWidget::cellChanged, this, &TFormVeskRevisionEditor::CellChanged);
  connect(StringGrid, &QTableWidget::currentCellChanged, this, &TFormVeskRevisionEditor::UpdateButtons);
  resize(620, 360);
}

// Null when there is no model or it is of another class; the callers check this or a revision
// found through it.
VeskModelClass* TFormVeskRevisionEditor::jobModel() const { return dynamic_cast<VeskModelClass*>(veskModel()); }

void TFormVeskRevisionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (VeskModelClass* model = jobModel()) {
    // The revisions are snapshot whether or not a module is in use.
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_VeskRevision),
                                               undoLimit());
    command->SetUndoValue(model);
  }
  FillGrid();
}

// Rows count from 0 and revisions from 1: row 0 is revision 1. Null for row -1 (no current cell),
// for the blank row of an empty list and when there is no job model.
VeskRevisionClass* TFormVeskRevisionEditor::RevisionOfRow(int row) const {
  VeskModelClass* model = jobModel();
  return model && row >= 0 && row < model->numberOfRevisions() ? model->GetRevision(row + 1) : nullptr;
}

void TFormVeskRevisionEditor::FillGrid() {
  p_Filling = true;
  VeskModelClass* model = jobModel();
  const int count = model ? model->numberOfRevisions() : 0;
  for (int row = 0; row < StringGrid->rowCount(); ++row) StringGrid->removeCellWidget(row, rc_Date);
  StringGrid->clearContents();
  // An empty job still gets one row, which belongs to no revision.
  StringGrid->setRowCount(std::max(count, 1));
  // Each cell gets a read-only item first. The code below can then use item() without a null
  // check, and the blank row cannot be typed into.
  for (int row = 0; row < StringGrid->rowCount(); ++row)
    for (int c = 0; c < rc_Count; ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      StringGrid->setItem(row, c, item);
    }
  for (int i = 1; i <= count; ++i) {
    VeskRevisionClass* revision = model->GetRevision(i);
    const int row = i - 1;
    StringGrid->item(row, rc_Number)->setText(QString::number(i));
    StringGrid->item(row, rc_Name)->setText(revision->name());
    StringGrid->item(row, rc_Description)->setText(NoteLineBreaksToCRLF(revision->description()));
    StringGrid->item(row, rc_Date)->setText(DateToText(revision->creationDate()));
    StringGrid->item(row, rc_User)->setText(revision->userName());
    StringGrid->item(row, rc_User)->setBackground(palette().brush(QPalette::Button));
    // Only these two columns accept typing, which matches the two that CellChanged stores.
    for (int c : {int(rc_Name), int(rc_Description)})
      StringGrid->item(row, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    // The date is chosen through its button, at the right of the cell.
    auto* cell = new QWidget(StringGrid);
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(2, 0, 0, 0);
    cellLayout->setSpacing(0);
    cellLayout->addWidget(new QLabel(DateToText(revision->creationDate()), cell), 1);
    auto* button = new QPushButton(QStringLiteral("..."), cell);
    button->setObjectName(QStringLiteral("btnDate"));
    button->setFixedSize(kDateButtonWidth, kDateButtonHeight);
    // Push buttons in a dialog are auto-default in Qt, so Return could press this one instead of
    // OK.
    button->setAutoDefault(false);
    cellLayout->addWidget(button);
    // The button remembers its revision, not its row, and looks the row up when clicked. A
    // revision no longer in the job is not found, and nothing opens.
    connect(button, &QPushButton::clicked, this, [this, revision] {
      VeskModelClass* m = jobModel();
      for (int r = 0; m && r < m->numberOfRevisions(); ++r)
        if (m->GetRevision(r + 1) == revision) EditDate(r);
    });
    StringGrid->setCellWidget(row, rc_Date, cell);
  }
  // Marking is done while p_Filling is still set, so a cell changed by it is not stored as an
  // edit.
  MarkMisspeltCells(StringGrid, rc_Name);
  MarkMisspeltCells(StringGrid, rc_Description);
  p_Filling = false;
  UpdateButtons();
}

void TFormVeskRevisionEditor::UpdateButtons() {
  VeskModelClass* model = jobModel();
  // False on the blank row, so Copy, Delete and the spelling check are off there while Add stays
  // available.
  const bool onRevision = RevisionOfRow(StringGrid->currentRow()) != nullptr;
  buttons.add->setEnabled(model != nullptr);
  buttons.copy->setEnabled(onRevision);
  buttons.remove->setEnabled(onRevision);
  buttons.sortAsc->setEnabled(model && model->numberOfRevisions() > 1);
  buttons.sortDes->setEnabled(buttons.sortAsc->isEnabled());
  buttons.spellCheck->setEnabled(onRevision);
}

QPushButton* TFormVeskRevisionEditor::DateButton(int row) const {
  // RevisionOfRow rules out rows without a revision; the button is then found by the object name
  // FillGrid gave it.
  QWidget* cell = RevisionOfRow(row) ? StringGrid->cellWidget(row, rc_Date) : nullptr;
  return cell ? cell->findChild<QPushButton*>(QStringLiteral("btnDate")) : nullptr;
}

void TFormVeskRevisionEditor::SpellCheck(bool explicitCheck) {
  VeskModelClass* model = jobModel();
  if (!model || model->numberOfRevisions() == 0) return;
  const int count = model->numberOfRevisions();
  QStringList texts;
  for (int i = 1; i <= count; ++i) texts << model->GetRevision(i)->name();
  // The names come first, then the descriptions, in one list. With 3 revisions, the name of
  // revision 2 is at index 1 and its description at 3 + 2 - 1 = 4.
  for (int i = 1; i <= count; ++i) texts << model->GetRevision(i)->description();
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck);
  // The bound tests the index of the description, the higher of the two. If fewer texts come back,
  // the revisions whose description is missing keep both of their old texts.
  for (int i = 1; i <= count && count + i - 1 < checked.size(); ++i) {
    model->GetRevision(i)->setName(checked.at(i - 1));
    model->GetRevision(i)->setDescription(checked.at(count + i - 1));
  }
  // Read before FillGrid, because rebuilding the grid loses the current cell.
  const int row = StringGrid->currentRow();
  FillGrid();
  if (row >= 0) StringGrid->setCurrentCell(row, rc_Name);
}

void TFormVeskRevisionEditor::ActionOKExecute() {
  // The automatic check runs before the base accepts, so corrections are in the model when the
  // dialog closes.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  TFormVeskBaseEditor::ActionOKExecute();
}

// Stores a typed cell in its revision. A description is taken as it stands; a name is trimmed and
// checked first. Typing " B " stores "B" if it is accepted, and otherwise the revision keeps its
// old name.
void TFormVeskRevisionEditor::CellChanged(int row, int column) {
  VeskRevisionClass* revision = RevisionOfRow(row);
  if (p_Filling || !revision) return;
  QTableWidgetItem* item = StringGrid->item(row, column);
  if (column == rc_Description) {
    revision->setDescription(item->text());
    return;
  }
  if (column != rc_Name) return;
  const QString name = item->text().trimmed();
  const QString error = RevisionNameError(*jobModel(), name, revision);
  if (error.isEmpty()) revision->setName(name);
  // Writing the text back would fire cellChanged and enter this method again. The cell is set from
  // the revision, so it shows the trimmed name or, after a refusal, the old one before the message
  // appears.
  const QSignalBlocker block(StringGrid);
  item->setText(revision->name());
  if (!error.isEmpty()) ShowMessageDialog(this, nullptr, error, helpKeyword);
}

void TFormVeskRevisionEditor::ActionAddExecute() {
  VeskModelClass* model = jobModel();
  if (!model) return;
  AddJobRevision(*model, currentUser);
  FillGrid();
  // The selection goes to the last row: with four revisions after adding, that is row 3.
  StringGrid->setCurrentCell(model->numberOfRevisions() - 1, rc_Name);
  StringGrid->setFocus();
}

void TFormVeskRevisionEditor::ActionCopyExecute() {
  VeskRevisionClass* from = RevisionOfRow(StringGrid->currentRow());
  if (!from) return;
  // jobModel() cannot be null here, since a revision was found through it.
  CopyJobRevision(*jobModel(), *from, currentUser);
  FillGrid();
  StringGrid->setCurrentCell(jobModel()->numberOfRevisions() - 1, rc_Name);
  StringGrid->setFocus();
}

void TFormVeskRevisionEditor::ActionDeleteExecute() {
  const int row = StringGrid->currentRow();
  VeskRevisionClass* revision = RevisionOfRow(row);
  if (!revision) return;
  // The question is asked only when the settings are present and ask for it; a different answer
  // than Yes leaves the list untouched.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the selected revision?")), VeskMsgDlgType::mtConfirmation,
                    mbYes | mbNo) != mrYes)
    return;
  jobModel()->RemoveRevision(revision);
  FillGrid();
  // Keeps the selection at the same place, or one up after deleting the last row: row 3 of 4
  // leaves 3 rows, and min(3, 2) = 2. Deleting the only revision selects the blank row 0.
  StringGrid->setCurrentCell(std::min(row, StringGrid->rowCount() - 1), rc_Name);
}

void TFormVeskRevisionEditor::ActionSortExecute(int key) {
  if (!jobModel()) return;
  jobModel()->SortRevisions(key);
  FillGrid();
}

void TFormVeskRevisionEditor::EditDate(int row) {
  VeskRevisionClass* revision = RevisionOfRow(row);
  if (!revision) return;
  TFormVeskSelectDate dialog(this);
  dialog.setWindowTitle(QStringLiteral("Select date"));
  dialog.initialDate = revision->creationDate();
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  // Released before the result is tested, so a cancelled dialog does not leave the editor dimmed.
  ReleaseDimmer();
  if (!ok) return;
  revision->setCreationDate(dialog.currentDate);
  FillGrid();
}
