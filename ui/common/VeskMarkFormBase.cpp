/*
 * Builds the shared controls of the mark dialogs and takes them from opening to close.
 * setVeskModel finds the common library and must run before InitialiseControls, which fills the
 * lists from it and from the module model. OK goes through the name check, the optional spelling
 * check and CreateMark before the base class ends the dialog, and done then saves the common
 * library whatever the result. The library and the module model are two separate pointers set by
 * different calls, and either may be null.
 */
#include "VeskMarkFormBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskDescriptionEditor.h"
#include "VeskEditControls.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskNotesEditor.h"
#include "VeskSystemData.h"

TFormVeskMarkFormBase::TFormVeskMarkFormBase(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Mark editor"));
  auto* main = new QVBoxLayout(PanelMain);
  auto* grid = new QGridLayout;
  main->addLayout(grid);
  ebMemberName = new QLineEdit(PanelMain);
  ebMemberName->setObjectName(QStringLiteral("ebMemberName"));
  ebMemberName->setToolTip(QStringLiteral("Member name"));
  grid->addWidget(new QLabel(QStringLiteral("Mark name"), PanelMain), 0, 0);
  grid->addWidget(ebMemberName, 0, 1);
  // What the name field did to the text typed or pasted, in words.
  lblMarkNameNotice = new QLabel(PanelMain);
  lblMarkNameNotice->setObjectName(QStringLiteral("lblMarkNameNotice"));
  lblMarkNameNotice->setWordWrap(true);
  lblMarkNameNotice->hide();
  grid->addWidget(lblMarkNameNotice, 2, 0, 1, 3);

  PanelSchedule = new QWidget(PanelMain);
  auto* schedule = new QHBoxLayout(PanelSchedule);
  schedule->setContentsMargins(0, 0, 0, 0);
  schedule->addWidget(new QLabel(QStringLiteral("Schedule"), PanelSchedule));
  cbSchedule = new QComboBox(PanelSchedule);
  cbSchedule->setObjectName(QStringLiteral("cbSchedule"));
  schedule->addWidget(cbSchedule, 1);
  grid->addWidget(PanelSchedule, 0, 2);

  PanelDescription = new QWidget(PanelMain);
  auto* description = new QHBoxLayout(PanelDescription);
  description->setContentsMargins(0, 0, 0, 0);
  description->addWidget(new QLabel(QStringLiteral("Description"), PanelDescription));
  cbDescription = new QComboBox(PanelDescription);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  // Enter must not add the typed text to the box's own list: new descriptions go into the library
  // through ActionAddDescription.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  description->addWidget(cbDescription, 1);
  grid->addWidget(PanelDescription, 1, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  PanelModule = new QVBoxLayout;
  main->addLayout(PanelModule);

  main->addWidget(new QLabel(QStringLiteral("Notes"), PanelMain));
  rebNotes = new TVeskAddictSpellRichEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setToolTip(QStringLiteral("Enter any notes that you wish to have displayed on the schedule and computations"));
  main->addWidget(rebNotes, 1);

  auto* buttons = new QHBoxLayout;
  main->addLayout(buttons);
  // Makes an action and a button with the same caption and hint and stores both in the members
  // passed by reference. A click goes through the action, so a disabled action runs nothing, and
  // the button follows the action's enabled state through its changed signal. The lambdas keep
  // copies of the pointers, not references to the parameters.
  auto addButton = [this, buttons](QAction*& action, QPushButton*& button, const char* name, const QString& caption,
                                   const QString& hint, std::function<void()> execute) {
    action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
    button = new QPushButton(caption, PanelMain);
    button->setToolTip(hint);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the name field
    // could then press this one.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [action, button] { button->setEnabled(action->isEnabled()); });
    buttons->addWidget(button);
  };
  addButton(ActionInsertShortcutNote, btnInsertNote, "ActionInsertShortcutNote", QStringLiteral("Shortcut note"),
            QStringLiteral("Insert shortcut note"), [this] { ActionInsertShortcutNoteExecute(); });
  addButton(ActionAddDescription, btnAddDescription, "ActionAddDescription", QStringLiteral("Description"),
            QStringLiteral("Add current description to the list"), [this] { ActionAddDescriptionExecute(); });
  addButton(ActionEditDescription, btnEditDescriptions, "ActionEditDescription", QStringLiteral("Edit description"),
            QStringLiteral("Edit description list"), [this] { ActionEditDescriptionExecute(); });
  buttons->addStretch(1);
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  btnSpellCheck->setAutoDefault(false);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckTexts(true); });
  buttons->addWidget(btnSpellCheck);

  // A name is cut to its limit, and its letters become capitals when the
  // settings store marks so; the notice says which happened.
  connect(ebMemberName, &QLineEdit::textEdited, this, [this](const QString& text) {
    const bool upperCase = veskSystemData() && veskSystemData()->systemData.SaveMarkNameInUC;
    const QString upper = upperCase ? text.toUpper() : text;
    // The cut comes after the case change because upper casing can lengthen a text: "ß" becomes
    // "SS".
    const QString kept = upper.left(MaxMarkNameLength);
    QStringList notice;
    if (text.size() > MaxMarkNameLength)
      notice << QStringLiteral("A mark name holds at most %1 characters: the %2 entered were cut to the first %1.")
                    .arg(MaxMarkNameLength)
                    .arg(text.size());
    if (upper != text)
      notice << QStringLiteral("Mark names are saved in upper case (\"Save mark name in upper case\" in the "
                               "preferences).");
    lblMarkNameNotice->setText(notice.join(u' '));
    lblMarkNameNotice->setVisible(!notice.isEmpty());
    // Text that needs no change is left alone, since setText would clear the selection and the
    // undo history at each key.
    if (kept == text) return;
    // setText puts the cursor at the end, so its place is read before and held within the shorter
    // text. setText sends no textEdited, so this handler does not call itself.
    const int at = std::min(ebMemberName->cursorPosition(), int(kept.size()));
    ebMemberName->setText(kept);
    ebMemberName->setCursorPosition(at);
  });
  resize(620, 420);
}

// The library is taken from the job model's current module and is null when there is no model or
// the module is of another type; UpdateActions then disables the three library buttons. The module
// model used for schedules and the name rule is not set here but through setModuleModel.
void TFormVeskMarkFormBase::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  auto* module = model ? dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel()) : nullptr;
  p_CommonDataCollection = module ? module->commonDataCollection() : nullptr;
}

void TFormVeskMarkFormBase::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  FillDescriptions();
  FillSchedules(nullptr);
  ebMemberName->clear();
  ebMemberName->setEnabled(true);
  lblMarkNameNotice->hide();
  // FillDescriptions puts back the text it found in the box, so the box is emptied after it;
  // otherwise a dialog used again would start with the last description.
  cbDescription->setEditText(QString());
  rebNotes->clear();
  UpdateActions();
}

// Only the actions are switched; the buttons follow through the connection made in the
// constructor. The shortcut note needs both a library and a module form that offers the editor.
void TFormVeskMarkFormBase::UpdateActions() {
  const bool library = p_CommonDataCollection != nullptr;
  ActionAddDescription->setEnabled(library);
  ActionEditDescription->setEnabled(library);
  ActionInsertShortcutNote->setEnabled(library && hasShortcutNotesEditor());
}

// Rebuilds the sorted list without losing what the user typed: the text is read before clear
// empties the field and put back at the end. The library counts its descriptions from 1.
void TFormVeskMarkFormBase::FillDescriptions() {
  const QString text = cbDescription->currentText();
  QStringList texts;
  if (p_CommonDataCollection)
    for (int i = 1; i <= p_CommonDataCollection->numberOfDescriptions(); ++i)
      texts << p_CommonDataCollection->GetDescription(i)->description();
  texts.sort(Qt::CaseInsensitive);
  cbDescription->clear();
  cbDescription->addItems(texts);
  // Adding items to an empty box selects the first one and shows its text; -1 takes that choice
  // back before the typed text returns.
  cbDescription->setCurrentIndex(-1);
  cbDescription->setEditText(text);
}

// Lists the schedules with their pointers as item data, which chosenSchedule reads back, so the
// list has to be refilled when the model's schedules change. A null argument chooses the first
// schedule, and without a module model the box stays empty.
void TFormVeskMarkFormBase::FillSchedules(VeskMemberScheduleClass* selected) {
  cbSchedule->clear();
  if (!p_VeskCommonModel) return;
  for (int i = 1; i <= p_VeskCommonModel->numberOfMemberSchedules(); ++i) {
    VeskMemberScheduleClass* s = p_VeskCommonModel->GetMemberSchedule(i);
    cbSchedule->addItem(s->name(), QVariant::fromValue(static_cast<void*>(s)));
    if (s == selected) cbSchedule->setCurrentIndex(cbSchedule->count() - 1);
  }
  if (!selected && cbSchedule->count() > 0) cbSchedule->setCurrentIndex(0);
}

VeskMemberScheduleClass* TFormVeskMarkFormBase::chosenSchedule() const {
  if (cbSchedule->currentIndex() < 0) return nullptr;
  return static_cast<VeskMemberScheduleClass*>(cbSchedule->currentData().value<void*>());
}

QString TFormVeskMarkFormBase::markNameText() const {
  // The cut is repeated here because the edit handler sees only what the user types, not text set
  // by code. Trimming follows the cut, so the result may be shorter than the limit but never
  // longer.
  return ebMemberName->text().left(MaxMarkNameLength).trimmed();
}

QString TFormVeskMarkFormBase::descriptionText() const { return cbDescription->currentText(); }

QString TFormVeskMarkFormBase::notesText() const { return GetRichEditText(rebNotes); }

QString TFormVeskMarkFormBase::currentUserName() const {
  return veskSystemData() ? veskSystemData()->currentUserName() : QString();
}

// The name rule comes first, so when both the name and the description fail only the name's
// message is shown. Without a module model the name rule is skipped and the description alone
// decides. A description of blanks counts as none.
bool TFormVeskMarkFormBase::ValidateMarkName(const QString& name) {
  QString error = p_VeskCommonModel ? MarkNameError(*p_VeskCommonModel, name, nullptr) : QString();
  if (error.isEmpty() && descriptionText().trimmed().isEmpty())
    error = QStringLiteral("No description has been entered");
  if (error.isEmpty()) return true;
  MessageDialog(error, VeskMsgDlgType::mtError, mbOK, helpKeyword);
  return false;
}

// Blank and already listed texts are refused with a message. The blank test trims, but the
// description is passed on as typed. SetModified marks the library, and the saving is left to
// done.
void TFormVeskMarkFormBase::ActionAddDescriptionExecute() {
  if (!p_CommonDataCollection) return;
  const QString text = descriptionText();
  if (text.trimmed().isEmpty()) {
    MessageDialog(QStringLiteral("No description has been entered"), VeskMsgDlgType::mtError, mbOK, helpKeyword);
    return;
  }
  if (p_CommonDataCollection->DescriptionDescriptionAlreadyExists(text, nullptr)) {
    MessageDialog(QStringLiteral("The description '") + text + QStringLiteral("' already exists in the list."),
                  VeskMsgDlgType::mtError, mbOK, helpKeyword);
    return;
  }
  p_CommonDataCollection->CreateAndAddDescription()->setDescription(text);
  p_CommonDataCollection->SetModified();
}

void TFormVeskMarkFormBase::ActionEditDescriptionExecute() {
  if (!p_CommonDataCollection) return;
  ShowDimmer();
  TFormVeskDescriptionEditor dialog(this);
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const bool ok = dialog.exec() == QDialog::Accepted;
  // Released before the result is looked at, so the dimmer also goes away after Cancel.
  ReleaseDimmer();
  if (!ok) return;
  const QString chosen = dialog.description();
  FillDescriptions();
  // FillDescriptions has just put the old text back, so the chosen description has to be set after
  // it.
  cbDescription->setEditText(chosen);
}

// An empty name means that nothing was chosen. Module forms can override this to offer their own
// choice.
bool TFormVeskMarkFormBase::ChooseShortcutNote(QString& noteName) {
  noteName = ChooseShortcutNoteName(this, veskJob(), veskModel(), veskSystemData());
  return !noteName.isEmpty();
}

void TFormVeskMarkFormBase::ActionInsertShortcutNoteExecute() {
  QString note;
  // Checked here as well as in UpdateActions, because the method is public and can be called
  // without the action.
  if (!hasShortcutNotesEditor()) return;
  ShowDimmer();
  const bool ok = ChooseShortcutNote(note);
  ReleaseDimmer();
  // The note's name goes in between tildes at the end of the notes: NOTE1 is added as ~NOTE1~.
  if (ok) rebNotes->append(u'~' + note + u'~');
}

// The leading :: calls the free function, which this method's own name would hide. The texts go in
// and come back by position, 0 for the description and 1 for the notes, and an answer with fewer
// than two changes nothing. A box is written only when its text differs, so untouched notes are
// not replaced by plain text.
void TFormVeskMarkFormBase::SpellCheckTexts(bool explicitCheck) {
  const QStringList checked = ::SpellCheckTexts(this, {cbDescription->currentText(), rebNotes->toPlainText()},
                                                explicitCheck);
  if (checked.size() < 2) return;
  if (checked[0] != cbDescription->currentText()) cbDescription->setEditText(checked[0]);
  if (checked[1] != rebNotes->toPlainText()) rebNotes->setPlainText(checked[1]);
}

// The order matters: the spelling check can change the description and the notes, so it runs
// before CreateMark reads them. A refused name or a failed CreateMark returns before the base
// class is reached, which leaves the dialog open with its entries.
void TFormVeskMarkFormBase::ActionOKExecute() {
  if (!ValidateMarkName(markNameText())) return;
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckTexts(false);
  if (!CreateMark()) return;
  TFormVeskBaseEditor::ActionOKExecute();
}

// QDialog's accept and reject both end here, so one place covers OK and Cancel. The module is
// looked up again through the job model, as in setVeskModel, and not through moduleModel.
void TFormVeskMarkFormBase::done(int result) {
  auto* module = veskModel() ? dynamic_cast<VeskCommonBaseModelClass*>(veskModel()->currentModel()) : nullptr;
  if (module) SaveCommonDataWithProgress(this, module, veskSystemData(), true);
  TFormVeskBaseEditor::done(result);
}

void TFormVeskMarkFormBase::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // Done at each show, so a dialog opened again starts at the name.
  FocusIfPossible(ebMemberName);
}
