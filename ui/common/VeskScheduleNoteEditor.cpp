/*
 * Loads the encoded note of one schedule into a rich-text box and writes it back on OK.
 * InitialiseControls fills the box from veskMemberSchedule, so that pointer has to be set first.
 * Edits, shortcut notes and spelling corrections change only the box until ActionOKExecute stores
 * its content. Without a schedule the dialog still opens, but nothing is loaded or stored.
 */
#include "VeskScheduleNoteEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskEditControls.h"
#include "VeskMemberSchedule.h"
#include "VeskNotesEditor.h"
#include "VeskSystemData.h"

TFormVeskScheduleNoteEditor::TFormVeskScheduleNoteEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskScheduleNoteEditor"));
  setWindowTitle(QStringLiteral("Schedule note editor"));
  helpKeyword = QStringLiteral("CC_Schedule_Notes");
  auto* layout = new QVBoxLayout(PanelMain);
  auto* row = new QHBoxLayout;
  btnShortcutNote = new QPushButton(QStringLiteral("Shortcut note"), PanelMain);
  btnShortcutNote->setObjectName(QStringLiteral("btnShortcutNote"));
  btnShortcutNote->setToolTip(QStringLiteral("Insert shortcut note"));
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  row->addWidget(btnShortcutNote);
  row->addWidget(btnSpellCheck);
  row->addStretch(1);
  layout->addLayout(row);
  rebNote = new TVeskAddictSpellRichEdit(PanelMain);
  rebNote->setObjectName(QStringLiteral("rebNote"));
  layout->addWidget(rebNote, 1);
  connect(btnShortcutNote, &QPushButton::clicked, this, &TFormVeskScheduleNoteEditor::ActionShortcutNoteExecute);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] {
    // An empty result leaves the note alone. The text is put back only when it differs, because
    // setPlainText replaces the whole content and would drop formatting and undo history for
    // nothing.
    const QStringList checked = SpellCheckTexts(this, {rebNote->toPlainText()}, true);
    if (!checked.isEmpty() && checked[0] != rebNote->toPlainText()) rebNote->setPlainText(checked[0]);
  });
  resize(480, 300);
}

void TFormVeskScheduleNoteEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (veskMemberSchedule) SetRichEditEncodedText(veskMemberSchedule->note(), rebNote);
  btnShortcutNote->setEnabled(veskModel() != nullptr);
}

void TFormVeskScheduleNoteEditor::ActionShortcutNoteExecute() {
  // The button is already disabled without a model; this guard covers direct calls of the public
  // method.
  if (!veskModel()) return;
  ShowDimmer();
  const QString name = ChooseShortcutNoteName(this, veskJob(), veskModel(), veskSystemData());
  ReleaseDimmer();
  // The reference is appended as a paragraph of its own at the end, not at the cursor: choosing
  // "Fixing" adds "~Fixing~". An empty name adds nothing.
  if (!name.isEmpty()) rebNote->append(u'~' + name + u'~');
}

void TFormVeskScheduleNoteEditor::ActionOKExecute() {
  // The check runs before the note is read from the box, so corrections are part of what is
  // stored.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) {
    const QStringList checked = SpellCheckTexts(this, {rebNote->toPlainText()}, false);
    if (!checked.isEmpty() && checked[0] != rebNote->toPlainText()) rebNote->setPlainText(checked[0]);
  }
  if (veskMemberSchedule) veskMemberSchedule->setNote(GetRichEditText(rebNote));
  TFormVeskBaseEditor::ActionOKExecute();
}
