#pragma once
// What the new-mark and copy-mark forms share: the mark name, schedule,
// description and notes boxes with their buttons, the mark-name rule with
// the description step, spell checking, and saving the module's common
// library on every close (descriptions added here stay even on Cancel).
// OK checks the name, spell-checks, lets the module form build the mark
// (CreateMark) and closes only when it succeeded.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "VeskBaseEditor.h"

class QLabel;
class TVeskAddictSpellRichEdit;
class VeskCommonBaseModelClass;
class VeskCommonDataCollectionClass;
class VeskMemberScheduleClass;

class TFormVeskMarkFormBase : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMarkFormBase(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // The module model the mark goes into; module forms set it.
  VeskCommonBaseModelClass* moduleModel() const { return p_VeskCommonModel; }
  void setModuleModel(VeskCommonBaseModelClass* model) { p_VeskCommonModel = model; }
  VeskCommonDataCollectionClass* commonDataCollection() const { return p_CommonDataCollection; }

  // The mark-name rule and then the description: the first failure is
  // shown and answers false.
  bool ValidateMarkName(const QString& name);
  // The typed name trimmed, the description as typed, the notes trimmed.
  QString markNameText() const;
  QString descriptionText() const;
  QString notesText() const;
  // The chosen schedule, none when the list is empty.
  VeskMemberScheduleClass* chosenSchedule() const;
  // The name of the settings' current user.
  QString currentUserName() const;

  void ActionAddDescriptionExecute();
  void ActionEditDescriptionExecute();
  void ActionInsertShortcutNoteExecute();
  // One check over the description and then the notes; the explicit check
  // ends with the checker's closing message.
  void SpellCheckTexts(bool explicitCheck);
  void ActionOKExecute() override;

  QLineEdit* ebMemberName = nullptr;
  QLabel* lblMarkNameNotice = nullptr;
  QWidget* PanelSchedule = nullptr;
  QComboBox* cbSchedule = nullptr;
  QWidget* PanelDescription = nullptr;
  QComboBox* cbDescription = nullptr;
  TVeskAddictSpellRichEdit* rebNotes = nullptr;
  QPushButton* btnInsertNote = nullptr;
  QPushButton* btnAddDescription = nullptr;
  QPushButton* btnEditDescriptions = nullptr;
  QPushButton* btnSpellCheck = nullptr;
  QAction* ActionInsertShortcutNote = nullptr;
  QAction* ActionEditDescription = nullptr;
  QAction* ActionAddDescription = nullptr;
  // Where module forms put their own controls, above the notes.
  QVBoxLayout* PanelModule = nullptr;

 protected:
  // Builds the mark on OK after the checks; false keeps the dialog open
  // with nothing changed.
  virtual bool CreateMark() { return true; }
  // "Shortcut note" opens the shortcut notes editor of the job model's
  // current module; the note chosen after OK is the name inserted.
  virtual bool hasShortcutNotesEditor() const { return veskModel() != nullptr; }
  virtual bool ChooseShortcutNote(QString& noteName);
  void FillDescriptions();
  void FillSchedules(VeskMemberScheduleClass* selected);
  virtual void UpdateActions();
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  VeskCommonBaseModelClass* p_VeskCommonModel = nullptr;
  VeskCommonDataCollectionClass* p_CommonDataCollection = nullptr;
};
