/*
 * Edits one kind of front-page library list, chosen by p_Kind, in a grid whose rows mirror the
 * list. Edits go straight to the library in memory: the cell check handles typed text, the action
 * methods handle the buttons, and the base class snapshot makes Cancel possible. List items count
 * from 1 and grid rows from 0, so item i is shown in row i - 1, and changes to the list must keep
 * the grid in step. An empty list still shows one placeholder row, which counts as no selection.
 */
#include "ZuviVeduvLibraryListEditor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskListEditButtons.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"

TFormZuviVeduvLibraryListEditor::TFormZuviVeduvLibraryListEditor(ZuviVeduvLibraryList::Kind kind, QWidget* parent)
    : TFormZuviVeduvLibraryEditorBase(parent), p_Kind(kind) {
  const ZuviVeduvLibraryList::Words& words = ZuviVeduvLibraryList::WordsOf(kind);
  setWindowTitle(QString::fromLatin1(words.caption));
  helpKeyword = QString::fromLatin1(words.helpKeyword);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  // One column more than there are headings: column 0 is a narrow leading column without a
  // heading, so heading c belongs to column c + 1.
  StringGrid->SetColumns(int(words.headings.size()) + 1);
  StringGrid->SetColumnWidthPx(0, 25);
  for (int c = 0; c < words.headings.size(); ++c) StringGrid->SetHeading(c + 1, words.headings.at(c));
  if (words.firstWidth > 0) StringGrid->SetColumnWidthPx(1, words.firstWidth);
  StringGrid->SetStretchColumn(lastColumn());
  StringGrid->installEventFilter(this);
  layout->addWidget(StringGrid, 1);
  // The handlers go in the order add, copy, delete, sort and spell check. The sort handler
  // receives a key, where 0 means ascending.
  const VeskListEditButtons made = MakeListEditButtons(
      PanelMain, layout,
      {[this] { ActionAddExecute(false); }, [this] { ActionAddExecute(true); }, [this] { ActionDeleteExecute(); },
       [this](int key) { ActionSortExecute(key == 0); }, [this] { SpellCheck(true); }});
  btnAdd = made.add;
  btnCopy = made.copy;
  btnDelete = made.remove;
  btnSortAsc = made.sortAsc;
  btnSortDes = made.sortDes;
  btnSpellCheck = made.spellCheck;
  QList<QPushButton*> row{btnAdd, btnCopy, btnDelete, btnSortAsc, btnSortDes, btnSpellCheck};
  if (kind == ZuviVeduvLibraryList::Templates) {
    btnSave = new QPushButton(QStringLiteral("Save"), PanelMain);
    btnLoad = new QPushButton(QStringLiteral("Load"), PanelMain);
    btnSave->setToolTip(QStringLiteral("Save the current model settings to the selected template"));
    btnLoad->setToolTip(QStringLiteral("Load the current model settings from the selected template"));
    // In the button row, before its closing stretch.
    auto* buttons = static_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout());
    // Each insert raises the count, so Load lands to the right of Save and the stretch stays last.
    buttons->insertWidget(buttons->count() - 1, btnSave);
    buttons->insertWidget(buttons->count() - 1, btnLoad);
    row << btnSave << btnLoad;
    connect(btnSave, &QPushButton::clicked, this, [this] { ActionSaveTemplateExecute(); });
    connect(btnLoad, &QPushButton::clicked, this, [this] { ActionLoadTemplateExecute(); });
  }
  // QDialog makes its push buttons auto-default, and Enter could then press one of these.
  for (QPushButton* b : row) b->setAutoDefault(false);
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  // Runs for an edited cell and decides whether the text is accepted. A refused name never reaches
  // the list; an accepted one is read back after Rename, so the cell shows the name as stored.
  // Columns other than 1 hold the description and are not checked.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    ZuviVeduvLibraryList items = list();
    const int i = edit.Row + 1;
    if (edit.Column == 1) {
      const QString problem = items.CheckName(i, edit.Text);
      if (!problem.isEmpty()) return TVeskCellVerdict::Refuse(problem);
      items.Rename(i, edit.Text);
      StringGrid->SetCellText(edit.Row, 1, items.name(i));
    } else {
      items.SetDescription(i, edit.Text);
    }
    return TVeskCellVerdict::Accept();
  });
  resize(p_Kind == ZuviVeduvLibraryList::Codes ? 520 : 420, 380);
}

// Codes have a name and a description column, the other kinds just the name.
int TFormZuviVeduvLibraryListEditor::lastColumn() const { return p_Kind == ZuviVeduvLibraryList::Codes ? 2 : 1; }

void TFormZuviVeduvLibraryListEditor::InitialiseControls() {
  TFormZuviVeduvLibraryEditorBase::InitialiseControls();
  // After the snapshot: Cancel gives the old order back.
  list().Sort(true);
  FillGrid();
  // Works on the cells just filled, so it has to follow FillGrid.
  MarkMisspeltCells(StringGrid, 1);
}

// Returns the item number, counted from 1, or 0 when no row is current, the current row is the
// placeholder, or the row lies past the end of the list. Callers treat 0 as nothing selected.
int TFormZuviVeduvLibraryListEditor::currentItem() const {
  const int row = StringGrid->currentRow();
  if (row < 0 || StringGrid->IsPlaceholderRow(row) || row >= list().count()) return 0;
  return row + 1;
}

// Turns a row into the blank placeholder: read-only cells in the button colour.
void TFormZuviVeduvLibraryListEditor::ClearRow(int row) {
  for (int c = 1; c <= lastColumn(); ++c) {
    StringGrid->SetReadOnlyCell(row, c, QString());
    StringGrid->SetCellColors(row, c, palette().color(QPalette::Button));
  }
}

void TFormZuviVeduvLibraryListEditor::FillRow(int row, int i) {
  ZuviVeduvLibraryList items = list();
  StringGrid->SetTextCell(row, 1, items.name(i));
  StringGrid->SetCellHint(row, 1, items.name(i));
  if (p_Kind == ZuviVeduvLibraryList::Codes) {
    const QString description = library()->GetCode(i)->description();
    StringGrid->SetTextCell(row, 2, description);
    StringGrid->SetCellHint(row, 2, description);
  }
  // Resets the colour explicitly, since the row may have been the placeholder painted by ClearRow.
  for (int c = 1; c <= lastColumn(); ++c) StringGrid->SetCellColors(row, c, palette().color(QPalette::Base));
}

void TFormZuviVeduvLibraryListEditor::FillGrid() {
  const int n = list().count();
  StringGrid->SetDataRowCount(n);
  // An empty list still has row 0 to show, which becomes the placeholder.
  if (n == 0) ClearRow(0);
  for (int i = 1; i <= n; ++i) FillRow(i - 1, i);
  UpdateActions();
}

void TFormZuviVeduvLibraryListEditor::UpdateActions() {
  const bool has = currentItem() > 0;
  const int n = list().count();
  btnAdd->setEnabled(library() != nullptr);
  btnCopy->setEnabled(has);
  btnDelete->setEnabled(has);
  btnSortAsc->setEnabled(n > 1);
  btnSortDes->setEnabled(n > 1);
  btnSpellCheck->setEnabled(n > 0);
  // These two buttons exist for templates only and are null for the other kinds.
  if (btnSave) btnSave->setEnabled(has && frontModel());
  if (btnLoad) btnLoad->setEnabled(has && frontModel());
}

void TFormZuviVeduvLibraryListEditor::ActionAddExecute(bool copy) {
  if (!library() || (copy && !currentItem())) return;
  ZuviVeduvLibraryList items = list();
  const int i = copy ? items.Copy(currentItem()) : items.Add();
  // Item 0 means nothing was added, so the grid must not grow either.
  if (i == 0) return;
  // The empty row of an empty list takes the first item.
  const int row = StringGrid->AppendDataRow();
  FillRow(row, i);
  StringGrid->SelectCell(row, 1);
  StringGrid->setFocus(Qt::OtherFocusReason);
  UpdateActions();
  // The new name is open for typing.
  StringGrid->editItem(StringGrid->item(row, 1));
}

void TFormZuviVeduvLibraryListEditor::ActionDeleteExecute() {
  const int i = currentItem();
  if (!i || !ConfirmDelete(QString::fromLatin1(ZuviVeduvLibraryList::WordsOf(p_Kind).deleteQuestion))) return;
  // The row is noted before the delete, and the same place is then removed from list and grid so
  // that the numbering still matches.
  const int row = StringGrid->currentRow();
  list().Delete(i);
  StringGrid->RemoveDataRow(row);
  // Deleting the last item leaves a row behind, which is turned back into the placeholder.
  if (list().count() == 0) ClearRow(0);
  UpdateActions();
}

void TFormZuviVeduvLibraryListEditor::ActionSortExecute(bool ascending) {
  if (list().count() < 2) return;
  list().Sort(ascending);
  // After a sort the item numbers refer to other items, so the rows are all filled again.
  FillGrid();
}

// Gathers the texts into one flat list, has them checked together and writes them back by
// position. For codes, name and description alternate, so item 3 uses positions 4 and 5; for the
// other kinds item 3 uses position 2.
void TFormZuviVeduvLibraryListEditor::SpellCheck(bool explicitCheck) {
  ZuviVeduvLibraryList items = list();
  const int n = items.count();
  if (n == 0) return;
  QStringList texts;
  for (int i = 1; i <= n; ++i) {
    texts << items.name(i);
    if (p_Kind == ZuviVeduvLibraryList::Codes) texts << library()->GetCode(i)->description();
  }
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck);
  // A result of another length cannot be matched to the items by position, so nothing is written
  // back.
  if (checked.size() != texts.size()) return;
  // Written back as corrected, without the name checks.
  const int per = p_Kind == ZuviVeduvLibraryList::Codes ? 2 : 1;
  for (int i = 1; i <= n; ++i) {
    items.item(i)->setName(checked.at((i - 1) * per).trimmed());
    if (per == 2) items.SetDescription(i, checked.at((i - 1) * per + 1));
  }
  // The row is remembered because FillGrid rebuilds the grid, and it is limited to the last row
  // when selected again.
  const int row = StringGrid->currentRow();
  FillGrid();
  if (row >= 0) StringGrid->SelectCell(std::min(row, StringGrid->rowCount() - 1), 1);
}

// Returns null when no item is selected, there is no front model, or the answer is not Yes, so
// callers need a single test.
ZuviVeduvTemplateClass* TFormZuviVeduvLibraryListEditor::ConfirmedTemplate(const QString& question) {
  const int i = currentItem();
  if (!i || !frontModel()) return nullptr;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
    return nullptr;
  return library()->GetTemplate(i);
}

void TFormZuviVeduvLibraryListEditor::ActionSaveTemplateExecute() {
  ZuviVeduvTemplateClass* item =
      ConfirmedTemplate(QStringLiteral("Are you sure you wish to save current model settings to the selected template?"));
  if (!item) return;
  frontModel()->UpdateTemplateData(item);
  item->SetModified();
}

// Closes through accept() and not through ActionOKExecute, so neither the spell check nor
// SaveLibrary runs. The base class done() still does, and can record the loaded template as an
// undo step.
void TFormZuviVeduvLibraryListEditor::ActionLoadTemplateExecute() {
  ZuviVeduvTemplateClass* item =
      ConfirmedTemplate(QStringLiteral("Are you sure you wish to load current model settings from the selected template?"));
  if (!item) return;
  frontModel()->UpdateFromTemplateData(item);
  // The library edits stay in memory, unsaved.
  accept();
}

void TFormZuviVeduvLibraryListEditor::ActionOKExecute() {
  // Moving the focus closes a cell editor that is still open and commits its text through the cell
  // check; otherwise the last typed name could be missing from the save.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  // A failed save keeps the dialog open with the edits in place.
  if (SaveLibrary()) accept();
}

bool TFormZuviVeduvLibraryListEditor::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the template grid would press the dialog's default button.
  if (watched == StringGrid && p_Kind == ZuviVeduvLibraryList::Templates && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true swallows the key, both the main Enter and the keypad one, before the grid or
    // the dialog sees it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return TFormZuviVeduvLibraryEditorBase::eventFilter(watched, event);
}
