/*
 * Edits the description of one member and, if editNote is set, its note. Texts go into the member
 * as soon as their box loses the focus, so InitialiseControls registers an undo command before it
 * fills the boxes. The description list comes from the module's library, which the user can extend
 * or edit from here. Both text boxes are written again on OK, and then the library is saved. The
 * caller has to set veskMember and editNote before initialising the dialog.
 */
#include "VeskScheduleNotesEditor.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskDescriptionEditor.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMember.h"
#include "VeskMessages.h"
#include "VeskNotes.h"
#include "VeskNotesEditor.h"
#include "VeskSystemData.h"

namespace {
// Calls back when the watched box loses the focus.
class TScheduleNotesFocusWatch : public QObject {
 public:
  // The parent owns the watch, so it lives as long as the dialog its callback refers to.
  TScheduleNotesFocusWatch(QObject* parent, std::function<void()> left) : QObject(parent), p_Left(std::move(left)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) p_Left();
    // Returning false lets the box handle the focus loss itself too.
    return false;
  }

 private:
  std::function<void()> p_Left;
};
}  // namespace

TFormVeskScheduleNotesEditor::TFormVeskScheduleNotesEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskScheduleNotesEditor"));
  setWindowTitle(QStringLiteral("Schedule notes editor"));
  helpKeyword = QStringLiteral("DescriptionEditing");
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Description"), PanelMain));
  auto* row = new QHBoxLayout;
  cbDescription = new QComboBox(PanelMain);
  cbDescription->setEditable(true);
  // Pressing Enter must not add the typed text to the drop-down; a new entry is made only through
  // the library by the Add button.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  row->addWidget(cbDescription, 1);
  btnAddDescription = new QPushButton(QStringLiteral("Add description"), PanelMain);
  btnAddDescription->setToolTip(QStringLiteral("Add current description to the list"));
  btnEditDescription = new QPushButton(QStringLiteral("Edit description"), PanelMain);
  btnEditDescription->setToolTip(QStringLiteral("Edit description list"));
  row->addWidget(btnAddDescription);
  row->addWidget(btnEditDescription);
  layout->addLayout(row);
  auto* notesRow = new QHBoxLayout;
  notesRow->addWidget(new QLabel(QStringLiteral("Notes"), PanelMain));
  notesRow->addStretch(1);
  btnShortcutNote = new QPushButton(QStringLiteral("Shortcut note"), PanelMain);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  notesRow->addWidget(btnShortcutNote);
  notesRow->addWidget(btnSpellCheck);
  layout->addLayout(notesRow);
  rebNotes = new TVeskAddictSpellRichEdit(PanelMain);
  layout->addWidget(rebNotes, 1);
  for (QPushButton* b : {btnAddDescription, btnEditDescription, btnShortcutNote, btnSpellCheck}) b->setAutoDefault(false);
  connect(btnAddDescription, &QPushButton::clicked, this, &TFormVeskScheduleNotesEditor::ActionAddDescriptionExecute);
  connect(btnEditDescription, &QPushButton::clicked, this, &TFormVeskScheduleNotesEditor::ActionEditDescriptionExecute);
  connect(btnShortcutNote, &QPushButton::clicked, this, &TFormVeskScheduleNotesEditor::ActionInsertShortcutNoteExecute);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckTexts(true); });
  // In an editable combo box it is the inner line edit that holds the focus, so the filter sits
  // there and not on the box.
  cbDescription->lineEdit()->installEventFilter(new TScheduleNotesFocusWatch(this, [this] { cbDescriptionExit(); }));
  rebNotes->installEventFilter(new TScheduleNotesFocusWatch(this, [this] { rebNotesExit(); }));
  resize(560, 340);
}

void TFormVeskScheduleNotesEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  // Without a module model there is no library. The buttons that depend on it are then disabled,
  // and their actions return at once.
  p_Library = module ? module->commonDataCollection() : nullptr;
}

void TFormVeskScheduleNotesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    // The command takes the model as it stands before editing. It has to be in place before the
    // boxes are used, since leaving a box changes the member directly.
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_VeskMember), undoLimit());
    command->SetUndoValue(model);
  }
  rebNotes->setVisible(editNote);
  btnShortcutNote->setVisible(editNote);
  // Spell check stays available even with the note hidden, because the description can still be
  // checked.
  btnSpellCheck->setVisible(true);
  for (QPushButton* b : {btnShortcutNote, btnAddDescription, btnEditDescription}) b->setEnabled(p_Library != nullptr);
  setWindowTitle(QStringLiteral("Member notes editor - ") + (veskMember ? veskMember->markName() : QString()));
  FillDescriptions();
  cbDescription->setEditText(veskMember ? veskMember->description() : QString());
  if (veskMember) SetRichEditEncodedText(veskMember->note(), rebNotes);
}

void TFormVeskScheduleNotesEditor::FillDescriptions() {
  // Clearing the box and adding items both change its edit text, so what the user has typed is
  // kept aside and put back at the end.
  const QString text = cbDescription->currentText();
  cbDescription->clear();
  QStringList items;
  if (p_Library)
    for (int i = 1; i <= p_Library->numberOfDescriptions(); ++i) items << p_Library->GetDescription(i)->description();
  // The list is sorted without regard to case, so a position in it says nothing about the position
  // in the library.
  items.sort(Qt::CaseInsensitive);
  cbDescription->addItems(items);
  cbDescription->setEditText(text);
}

void TFormVeskScheduleNotesEditor::cbDescriptionExit() {
  if (veskMember) veskMember->setDescription(cbDescription->currentText());
}

void TFormVeskScheduleNotesEditor::rebNotesExit() {
  // With editNote off the hidden box must not overwrite the member's note.
  if (veskMember && editNote) veskMember->setNote(GetRichEditText(rebNotes));
}

void TFormVeskScheduleNotesEditor::ActionAddDescriptionExecute() {
  if (!p_Library) return;
  const QString text = cbDescription->currentText();
  // Trimming serves only this test: a text of blanks is refused, but any other text is stored with
  // its outer blanks.
  if (text.trimmed().isEmpty()) {
    ShowInformationMessage(QStringLiteral("No description has been entered"));
    return;
  }
  if (p_Library->DescriptionDescriptionAlreadyExists(text, nullptr)) {
    ShowInformationMessage(QStringLiteral("The description '") + text + QStringLiteral("' already exists in the list."));
    return;
  }
  // This adds to the library only; the member gets its description through cbDescriptionExit.
  p_Library->CreateAndAddDescription()->setDescription(text);
  FillDescriptions();
}

void TFormVeskScheduleNotesEditor::ActionEditDescriptionExecute() {
  if (!p_Library) return;
  TFormVeskDescriptionEditor editor(this);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  const QString chosen = editor.description();
  // Refilling keeps the current edit text, so the chosen description has to be set after it.
  // Setting it from code causes no focus loss, hence the direct call to store it.
  FillDescriptions();
  cbDescription->setEditText(chosen);
  cbDescriptionExit();
}

void TFormVeskScheduleNotesEditor::ActionInsertShortcutNoteExecute() {
  if (!p_Library) return;
  ShowDimmer();
  const QString name = ChooseShortcutNoteName(this, veskJob(), veskModel(), veskSystemData());
  ReleaseDimmer();
  // The note gets a reference and not the note's text: a name "N1" is added as "~N1~". An empty
  // name means nothing was chosen.
  if (!name.isEmpty()) rebNotes->append(u'~' + name + u'~');
}

void TFormVeskScheduleNotesEditor::SpellCheckTexts(bool closingMessage) {
  QStringList texts{cbDescription->currentText()};
  // The description has index 0 and the note, if edited, index 1; the results below rely on this
  // order.
  if (editNote) texts << rebNotes->toPlainText();
  // The leading colons are needed, as this method hides the free function of the same name.
  const QStringList checked = ::SpellCheckTexts(this, texts, closingMessage);
  if (checked.size() >= 1 && checked[0] != cbDescription->currentText()) cbDescription->setEditText(checked[0]);
  // Plain text replaces the whole content and drops its formatting, so the box is touched only
  // when the checker really changed something.
  if (editNote && checked.size() >= 2 && checked[1] != rebNotes->toPlainText()) rebNotes->setPlainText(checked[1]);
  cbDescriptionExit();
  rebNotesExit();
}

void TFormVeskScheduleNotesEditor::ActionOKExecute() {
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckTexts(false);
  // OK can be reached by the keyboard with the focus still in a box, so neither text can rely on
  // the focus watch having run.
  cbDescriptionExit();
  rebNotesExit();
  if (VeskCommonBaseModelClass* module = CurrentModuleModel(veskModel()))
    SaveCommonDataWithProgress(this, module, veskSystemData(), true);
  TFormVeskBaseEditor::ActionOKExecute();
}
