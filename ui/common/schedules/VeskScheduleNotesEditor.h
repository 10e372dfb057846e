#pragma once
// "Member notes editor": a mark's description, which may come from and go
// into the module's standard descriptions, and its note. Any close but OK
// gives the mark back both texts; added descriptions stay in the library.
#include <QComboBox>
#include <QPushButton>

#include "VeskBaseEditor.h"

class TVeskAddictSpellRichEdit;
class VeskCommonDataCollectionClass;
class VeskMemberClass;

class TFormVeskScheduleNotesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskScheduleNotesEditor(QWidget* parent = nullptr);

  // Set by the caller before InitialiseData.
  VeskMemberClass* veskMember = nullptr;
  bool editNote = true;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void ActionAddDescriptionExecute();
  void ActionEditDescriptionExecute();
  void ActionInsertShortcutNoteExecute();
  void cbDescriptionExit();
  void rebNotesExit();

  QComboBox* cbDescription = nullptr;
  TVeskAddictSpellRichEdit* rebNotes = nullptr;
  QPushButton* btnShortcutNote = nullptr;
  QPushButton* btnAddDescription = nullptr;
  QPushButton* btnEditDescription = nullptr;
  QPushButton* btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillDescriptions();
  void SpellCheckTexts(bool closingMessage);
  VeskCommonDataCollectionClass* p_Library = nullptr;
};
