#include "ZuviVeduvNoteEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskMessageDialogs.h"
#include "VeskRename.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvLibraryList.h"

namespace {
QPushButton* Button(const QString& caption, QWidget* parent, QBoxLayout* layout) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  layout->addWidget(b);
  return b;
}
}  // namespace

TFormZuviVeduvNoteEditor::TFormZuviVeduvNoteEditor(QWidget* parent) : TFormZuviVeduvLibraryEditorBase(parent) {
  setObjectName(QStringLiteral("FormZuviVeduvNoteEditor"));
  setWindowTitle(QStringLiteral("Note editor"));
  helpKeyword = QStringLiteral("SelectNotes");
  auto* layout = new QVBoxLayout(PanelMain);
  gbNotes = new QGroupBox(QStringLiteral(" Notes "), PanelMain);
  auto* notesRow = new QHBoxLayout(gbNotes);
  cbNotes = new QComboBox(gbNotes);
  cbNotes->setObjectName(QStringLiteral("cbNotes"));
  notesRow->addWidget(cbNotes, 1);
  btnAddNote = Button(QStringLiteral("Add"), gbNotes, notesRow);
  btnCopyNote = Button(QStringLiteral("Copy"), gbNotes, notesRow);
  btnDeleteNote = Button(QStringLiteral("Delete"), gbNotes, notesRow);
  layout->addWidget(gbNotes);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(2);
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetHeading(1, QStringLiteral("Description"));
  StringGrid->SetStretchColumn(1);
  StringGrid->installEventFilter(this);
  StringGrid->viewport()->installEventFilter(this);
  layout->addWidget(StringGrid, 1);
  auto* lineRow = new QHBoxLayout;
  btnAddLine = Button(QStringLiteral("&Add"), PanelMain, lineRow);
  btnCopyLine = Button(QStringLiteral("Co&py"), PanelMain, lineRow);
  btnDeleteLine = Button(QStringLiteral("&Delete"), PanelMain, lineRow);
  lineRow->addStretch(1);
  btnSpellCheck = Button(QStringLiteral("Spell check"), PanelMain, lineRow);
  layout->addLayout(lineRow);
  reLine = new QTextEdit(PanelMain);
  reLine->setObjectName(QStringLiteral("reLine"));
  reLine->setAcceptRichText(false);
  reLine->setMaximumHeight(90);
  reLine->installEventFilter(this);
  layout->addWidget(reLine);

  connect(btnAddNote, &QPushButton::clicked, this, [this] { ActionAddNoteExecute(false); });
  connect(btnCopyNote, &QPushButton::clicked, this, [this] { ActionAddNoteExecute(true); });
  connect(btnDeleteNote, &QPushButton::clicked, this, [this] { ActionDeleteNoteExecute(); });
  connect(btnAddLine, &QPushButton::clicked, this, [this] { ActionAddLineExecute(false); });
  connect(btnCopyLine, &QPushButton::clicked, this, [this] { ActionAddLineExecute(true); });
  connect(btnDeleteLine, &QPushButton::clicked, this, [this] { ActionDeleteLineExecute(); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
  connect(cbNotes, &QComboBox::currentIndexChanged, this, [this] {
    if (!p_Filling) FillLines();
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] {
    ShowLineText();
    UpdateActions();
  });
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    ZuviVeduvNoteClass* note = currentNote();
    if (!note || edit.Row >= note->numberOfNoteLines()) return TVeskCellVerdict::Refuse();
    note->GetNoteLine(edit.Row + 1)->setDescription(edit.Text);
    ShowLineText();
    return TVeskCellVerdict::Accept();
  });
  resize(520, 440);
}

void TFormZuviVeduvNoteEditor::InitialiseControls() {
  TFormZuviVeduvLibraryEditorBase::InitialiseControls();
  // After the snapshot: Cancel gives the old order back.
  if (library()) library()->SortFrontNote(0);
  FillNotes(nullptr);
}

ZuviVeduvNoteClass* TFormZuviVeduvNoteEditor::currentNote() const {
  if (!library() || cbNotes->currentIndex() < 0) return nullptr;
  return static_cast<ZuviVeduvNoteClass*>(cbNotes->currentData().value<void*>());
}

ZuviVeduvNoteLineClass* TFormZuviVeduvNoteEditor::currentLine() const {
  ZuviVeduvNoteClass* note = currentNote();
  const int row = StringGrid->currentRow();
  if (!note || row < 0 || StringGrid->IsPlaceholderRow(row) || row >= note->numberOfNoteLines()) return nullptr;
  return note->GetNoteLine(row + 1);
}

void TFormZuviVeduvNoteEditor::FillNotes(const ZuviVeduvNoteClass* select) {
  p_Filling = true;
  cbNotes->clear();
  if (ZuviVeduvCommonDataCollectionClass* l = library()) {
    l->SortFrontNote(0);
    for (int i = 1; i <= l->numberOfFrontNotes(); ++i)
      cbNotes->addItem(l->GetFrontNote(i)->name(), QVariant::fromValue<void*>(l->GetFrontNote(i)));
    const int at = select ? cbNotes->findData(QVariant::fromValue<void*>(const_cast<ZuviVeduvNoteClass*>(select))) : 0;
    cbNotes->setCurrentIndex(cbNotes->count() > 0 ? std::max(at, 0) : -1);
  }
  p_Filling = false;
  FillLines();
}

void TFormZuviVeduvNoteEditor::ClearLineRow() {
  StringGrid->SetReadOnlyCell(0, 1, QString());
  StringGrid->SetCellColors(0, 1, palette().color(QPalette::Button));
}

void TFormZuviVeduvNoteEditor::FillLine(int row, int i) {
  const QString text = currentNote()->GetNoteLine(i)->description();
  StringGrid->SetTextCell(row, 1, text);
  StringGrid->SetCellHint(row, 1, text);
  StringGrid->SetCellColors(row, 1, palette().color(QPalette::Base));
}

void TFormZuviVeduvNoteEditor::FillLines() {
  ZuviVeduvNoteClass* note = currentNote();
  const int n = note ? note->numberOfNoteLines() : 0;
  StringGrid->SetDataRowCount(n);
  if (n == 0) ClearLineRow();
  for (int i = 1; i <= n; ++i) FillLine(i - 1, i);
  MarkMisspeltCells(StringGrid, 1);
  ShowLineText();
  UpdateActions();
}

void TFormZuviVeduvNoteEditor::ShowLineText() {
  ZuviVeduvNoteLineClass* line = currentLine();
  const QSignalBlocker block(reLine);
  reLine->setPlainText(line ? line->description() : QString());
  reLine->setEnabled(line != nullptr);
}

void TFormZuviVeduvNoteEditor::StoreLineText() {
  ZuviVeduvNoteLineClass* line = currentLine();
  if (!line) return;
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) {
    const QStringList checked = SpellCheckTexts(this, {reLine->toPlainText()}, false);
    if (checked.size() == 1) reLine->setPlainText(checked.first());
  }
  line->setDescription(reLine->toPlainText().trimmed());
  FillLine(StringGrid->currentRow(), StringGrid->currentRow() + 1);
}

void TFormZuviVeduvNoteEditor::UpdateActions() {
  ZuviVeduvNoteClass* note = currentNote();
  btnAddNote->setEnabled(library() != nullptr);
  btnCopyNote->setEnabled(note != nullptr);
  btnDeleteNote->setEnabled(note != nullptr);
  btnAddLine->setEnabled(note != nullptr);
  btnCopyLine->setEnabled(currentLine() != nullptr);
  btnDeleteLine->setEnabled(currentLine() != nullptr);
  btnSpellCheck->setEnabled(note && note->numberOfNoteLines() > 0);
}

void TFormZuviVeduvNoteEditor::ActionAddNoteExecute(bool copy) {
  ZuviVeduvCommonDataCollectionClass* l = library();
  ZuviVeduvNoteClass* from = copy ? currentNote() : nullptr;
  if (!l || (copy && !from)) return;
  const QString name =
      AskForName(this, copy ? QStringLiteral("Copy current note") : QStringLiteral("Create new note"),
                 QStringLiteral("New note name"), QString(), veskSystemData(), [this, l](const QString& typed) {
                   const QString problem = NoteNameProblem(*l, typed);
                   if (!problem.isEmpty()) TellRefusal(problem);
                   return problem.isEmpty();
                 });
  if (name.trimmed().isEmpty()) return;
  FillNotes(AddNote(*l, name, from));
  reLine->clear();
}

void TFormZuviVeduvNoteEditor::ActionDeleteNoteExecute() {
  ZuviVeduvNoteClass* note = currentNote();
  if (!note || !ConfirmDelete(QStringLiteral("Are you sure you wish to delete the selected note?"))) return;
  library()->RemoveFrontNote(note);
  FillNotes(nullptr);
}

void TFormZuviVeduvNoteEditor::ActionAddLineExecute(bool copy) {
  ZuviVeduvNoteClass* note = currentNote();
  ZuviVeduvNoteLineClass* from = copy ? currentLine() : nullptr;
  if (!note || (copy && !from)) return;
  const QString text = from ? from->description() : QString();
  note->CreateAndAddNoteLine()->setDescription(text);
  const int row = StringGrid->AppendDataRow();
  FillLine(row, note->numberOfNoteLines());
  StringGrid->SelectCell(row, 1);
  StringGrid->setFocus(Qt::OtherFocusReason);
  ShowLineText();
  UpdateActions();
  // The new line is open for typing.
  StringGrid->editItem(StringGrid->item(row, 1));
}

void TFormZuviVeduvNoteEditor::ActionDeleteLineExecute() {
  ZuviVeduvNoteLineClass* line = currentLine();
  if (!line || !ConfirmDelete(QStringLiteral("Are you sure you wish to delete the selected note line?"))) return;
  const int row = StringGrid->currentRow();
  currentNote()->RemoveNoteLine(line);
  StringGrid->RemoveDataRow(row);
  if (currentNote()->numberOfNoteLines() == 0) ClearLineRow();
  ShowLineText();
  UpdateActions();
}

void TFormZuviVeduvNoteEditor::SpellCheck(bool explicitCheck) {
  ZuviVeduvNoteClass* note = currentNote();
  if (!note || note->numberOfNoteLines() == 0) return;
  QStringList texts;
  for (int i = 1; i <= note->numberOfNoteLines(); ++i) texts << note->GetNoteLine(i)->description();
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck);
  if (checked.size() != texts.size()) return;
  for (int i = 1; i <= note->numberOfNoteLines(); ++i) note->GetNoteLine(i)->setDescription(checked.at(i - 1));
  const int row = StringGrid->currentRow();
  FillLines();
  if (row >= 0 && row < note->numberOfNoteLines()) StringGrid->SelectCell(row, 1);
  ShowLineText();
}

void TFormZuviVeduvNoteEditor::ActionOKExecute() {
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  if (SaveLibrary()) accept();
}

bool TFormZuviVeduvNoteEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == reLine && event->type() == QEvent::FocusOut) StoreLineText();
  // The text box follows each keystroke typed into a line's cell; an
  // editor is whole once polished, and is followed once.
  if (watched == StringGrid->viewport() && event->type() == QEvent::ChildPolished)
    if (auto* edit = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child());
        edit && !edit->property("followedByLineBox").toBool()) {
      edit->setProperty("followedByLineBox", true);
      connect(edit, &QLineEdit::textEdited, reLine, [this](const QString& text) {
        const QSignalBlocker block(reLine);
        reLine->setPlainText(text);
      });
    }
  return TFormZuviVeduvLibraryEditorBase::eventFilter(watched, event);
}
