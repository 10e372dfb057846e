/*
 * Edits the shortcut notes of the module's common library in place: adding, deleting and rewriting
 * change the library at once, not at OK. For that reason a command with the library's opening
 * state is put on the undo controller before the list is filled. The combo box carries the note
 * pointers and p_Selected follows its current entry. Text typed in the rich edit reaches the
 * selected note when the edit loses the focus, before a new note is added, after a spell check and
 * on OK, which then saves the library.
 */
#include "VeskNotesEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskDescriptionEditor.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskNotes.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

TFormVeskNotesEditor::TFormVeskNotesEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskNotesEditor"));
  setWindowTitle(QStringLiteral("Notes editor"));
  helpKeyword = QStringLiteral("Member_notes");
  auto* layout = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Note name"), PanelMain));
  cbNoteName = new QComboBox(PanelMain);
  cbNoteName->setObjectName(QStringLiteral("cbNoteName"));
  cbNoteName->setEditable(false);
  cbNoteName->setMaxVisibleItems(12);
  cbNoteName->setToolTip(QStringLiteral("Set or select the shortcut name for insert or edit."));
  top->addWidget(cbNoteName, 1);
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  for (QPushButton* b : {btnAdd, btnDelete, btnSpellCheck}) top->addWidget(b);
  layout->addLayout(top);
  layout->addWidget(new QLabel(QStringLiteral("Notes"), PanelMain));
  rebNotes = new TVeskAddictSpellRichEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Loss of focus is the moment the text is stored, and this filter is how the dialog learns of
  // it.
  rebNotes->installEventFilter(this);
  layout->addWidget(rebNotes, 1);
  // Clearing and adding entries moves the current index. p_Filling holds those signals back, so
  // the selection is read once, when the list is complete.
  connect(cbNoteName, &QComboBox::currentIndexChanged, this, [this] {
    if (!p_Filling) cbNoteNameClick();
  });
  connect(btnAdd, &QPushButton::clicked, this, &TFormVeskNotesEditor::ActionAddExecute);
  connect(btnDelete, &QPushButton::clicked, this, &TFormVeskNotesEditor::ActionDeleteExecute);
  connect(btnSpellCheck, &QPushButton::clicked, this, &TFormVeskNotesEditor::ActionSpellCheckExecute);
  resize(520, 360);
}

void TFormVeskNotesEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
}

VeskCommonDataCollectionClass* TFormVeskNotesEditor::library() const {
  return p_Module ? p_Module->commonDataCollection() : nullptr;
}

// DoCommand takes the command over and hands back a pointer, through which the opening state is
// stored. This has to come before the user can change a note. The job model is known here by its
// interface, while the command needs a VeskObjectClass, hence the cast; if it gives null, no
// command is made.
void TFormVeskNotesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_CommonDataCollection),
                                               undoLimit());
    command->SetUndoValue(model);
  }
  // The flag counts deletions since this opening only, as it can enable OK by itself.
  p_Deleted = false;
  for (QWidget* w : {static_cast<QWidget*>(rebNotes), static_cast<QWidget*>(btnAdd),
                     static_cast<QWidget*>(btnDelete), static_cast<QWidget*>(btnSpellCheck)}) {
    w->setEnabled(true);
    w->setVisible(true);
  }
  FillList(nullptr);
}

// Selects the given note, or the first one when it is null or not in the list. GetNote counts from
// 1. Names are compared without regard to case, and the stable sort keeps library order for names
// that differ in case alone. Notes "Weld", "bolts" and "Grout" are listed as bolts, Grout, Weld,
// so asking for Grout gives index 1 and asking for none gives 0. An empty library gives -1.
void TFormVeskNotesEditor::FillList(VeskNotesClass* select) {
  p_Filling = true;
  cbNoteName->clear();
  QList<VeskNotesClass*> notes;
  if (VeskCommonDataCollectionClass* l = library())
    for (int i = 1; i <= l->numberOfNotes(); ++i)
      if (VeskNotesClass* n = l->GetNote(i)) notes << n;
  // The list is sorted by name.
  std::stable_sort(notes.begin(), notes.end(), [](const VeskNotesClass* a, const VeskNotesClass* b) {
    return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
  });
  int index = notes.isEmpty() ? -1 : 0;
  for (int i = 0; i < notes.size(); ++i) {
    // The entry holds a bare pointer to a note of the library, so the list has to be rebuilt after
    // each removal.
    cbNoteName->addItem(notes[i]->name(), QVariant::fromValue(static_cast<void*>(notes[i])));
    if (notes[i] == select) index = i;
  }
  cbNoteName->setCurrentIndex(index);
  p_Filling = false;
  // Called by hand because the signal was held back. With index -1 it clears and disables the
  // editor.
  cbNoteNameClick();
}

// Replaces the editor's text without storing it first, so it relies on the focus-out handler
// having already written the text of the note shown before.
void TFormVeskNotesEditor::cbNoteNameClick() {
  const int i = cbNoteName->currentIndex();
  p_Selected = i >= 0 ? static_cast<VeskNotesClass*>(cbNoteName->itemData(i).value<void*>()) : nullptr;
  if (p_Selected)
    SetRichEditEncodedText(p_Selected->description(), rebNotes);
  else
    rebNotes->clear();
  rebNotes->setEnabled(p_Selected != nullptr);
  UpdateActions();
}

// Without a selected note there is nowhere to store the text. setPlainText replaces the whole
// content along with its formatting, so it runs only if the spell check changed a word. The
// encoded text is compared as well, so a visit that changes nothing does not write to the note.
void TFormVeskNotesEditor::rebNotesExit() {
  if (!p_Selected) return;
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) {
    const QStringList checked = SpellCheckTexts(this, {rebNotes->toPlainText()}, false);
    if (!checked.isEmpty() && checked[0] != rebNotes->toPlainText()) rebNotes->setPlainText(checked[0]);
  }
  const QString text = GetRichEditText(rebNotes);
  if (text != p_Selected->description()) p_Selected->setDescription(text);
}

// Qt also sends a focus-out when the window loses activation, so this can run several times for
// one edit; the comparison in rebNotesExit keeps the repeats from writing.
bool TFormVeskNotesEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rebNotes && event->type() == QEvent::FocusOut) rebNotesExit();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// The text of the note on show is stored first, while p_Selected still points to it. The check
// passed to AskForName turns down blank names silently and taken names with a message.
void TFormVeskNotesEditor::ActionAddExecute() {
  VeskCommonDataCollectionClass* l = library();
  if (!l) return;
  rebNotesExit();
  const QString name =
      AskForName(this, QStringLiteral("Create new notes"), QStringLiteral("New notes name"), QString(), veskSystemData(),
                 [this, l](const QString& n) {
                   if (n.trimmed().isEmpty()) return false;
                   if (!l->NoteNameAlreadyExists(n)) return true;
                   ShowMessageDialog(this, nullptr, QStringLiteral("The notes name '") + n +
                                                        QStringLiteral("' already exists."),
                                     helpKeyword);
                   return false;
                 });
  if (name.isEmpty()) return;
  VeskNotesClass* note = l->CreateAndAddNote();
  // The name has to be set before FillList, which sorts by it and makes the new note the selected
  // one.
  note->setName(name);
  FillList(note);
  rebNotes->clear();
  rebNotes->setEnabled(true);
  rebNotes->setFocus();
}

// Asks only when the settings exist and call for it; an answer other than Yes leaves the note
// alone.
void TFormVeskNotesEditor::ActionDeleteExecute() {
  if (!p_Selected || !library()) return;
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the selected notes?")), VeskMsgDlgType::mtConfirmation,
                    mbYes | mbNo) != mrYes)
    return;
  VeskNotesClass* gone = p_Selected;
  // Cleared before the note is removed, so that a focus-out raised while the editor is emptied or
  // disabled finds no note and cannot write to the one that is gone.
  p_Selected = nullptr;
  library()->RemoveNote(gone);
  p_Deleted = true;
  rebNotes->clear();
  FillList(nullptr);
}

// Stores the result as rebNotesExit does, but checks whatever the DoSpellCheck setting says,
// because the user asked for it.
void TFormVeskNotesEditor::ActionSpellCheckExecute() {
  if (!p_Selected) return;
  const QStringList checked = SpellCheckTexts(this, {rebNotes->toPlainText()}, true);
  if (!checked.isEmpty() && checked[0] != rebNotes->toPlainText()) rebNotes->setPlainText(checked[0]);
  const QString text = GetRichEditText(rebNotes);
  if (text != p_Selected->description()) p_Selected->setDescription(text);
}

// A deletion alone keeps OK enabled: once the last note is deleted nothing is selected, yet the
// emptied library still has to be saved.
void TFormVeskNotesEditor::UpdateActions() {
  btnDelete->setEnabled(p_Selected != nullptr);
  btnSpellCheck->setEnabled(p_Selected != nullptr);
  btnOK->setEnabled(p_Selected != nullptr || p_Deleted);
}

// OK can be reached by a key while the focus is still in the editor, so the text is stored here
// before the library is saved.
void TFormVeskNotesEditor::ActionOKExecute() {
  if (!p_Selected && !p_Deleted) return;
  rebNotesExit();
  if (p_Module) SaveCommonDataWithProgress(this, p_Module, veskSystemData(), true);
  TFormVeskBaseEditor::ActionOKExecute();
}

// Accepting is not enough for a name: after the last note has been deleted, OK works with nothing
// selected and the result is empty, as it is on Cancel. The name is read while the dialog still
// exists, because the dialog holds the selection.
QString ChooseShortcutNoteName(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                               VeskSystemDataClass* settings) {
  TFormVeskNotesEditor dialog(owner);
  dialog.setEditMode(true);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted || !dialog.selectedNotes()) return QString();
  return dialog.selectedNotes()->name();
}
