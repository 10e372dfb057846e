#pragma once
// "Schedule note editor": the note of one schedule. A "Shortcut note" line
// "~name~" stands for that note of the module's library when printed. OK
// stores the note; Cancel changes nothing.
#include <QPushButton>

#include "VeskBaseEditor.h"

class TVeskAddictSpellRichEdit;
class VeskMemberScheduleClass;

class TFormVeskScheduleNoteEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskScheduleNoteEditor(QWidget* parent = nullptr);
  // Set by the caller before InitialiseData.
  VeskMemberScheduleClass* veskMemberSchedule = nullptr;
  void InitialiseControls() override;
  void ActionShortcutNoteExecute();

  TVeskAddictSpellRichEdit* rebNote = nullptr;
  QPushButton* btnShortcutNote = nullptr;
  QPushButton* btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;
};
