#pragma once
// "Notes editor": the shortcut notes of the running module's common library,
// named reusable note texts that a note line "~name~" stands for when it is
// printed. The user adds, deletes and writes them and picks one; OK saves the
// library, Cancel puts it back as it was when the dialog opened.
#include <QComboBox>
#include <QPushButton>

#include "VeskBaseEditor.h"

class TVeskAddictSpellRichEdit;
class VeskCommonBaseModelClass;
class VeskCommonDataCollectionClass;
class VeskNotesClass;

class TFormVeskNotesEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskNotesEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCommonDataCollectionClass* library() const;

  // Set by every caller before the dialog is shown.
  void setEditMode(bool value) { p_EditMode = value; }
  // The note chosen; none when no note is selected.
  VeskNotesClass* selectedNotes() const { return p_Selected; }

  void cbNoteNameClick();
  void rebNotesExit();
  void ActionAddExecute();
  void ActionDeleteExecute();
  void ActionSpellCheckExecute();
  void UpdateActions();

  QComboBox* cbNoteName = nullptr;
  TVeskAddictSpellRichEdit* rebNotes = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSpellCheck = nullptr;

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList(VeskNotesClass* select);
  VeskCommonBaseModelClass* p_Module = nullptr;
  VeskNotesClass* p_Selected = nullptr;
  bool p_EditMode = false;
  bool p_Deleted = false;
  bool p_Filling = false;
};

// Runs the dialog in edit mode on the job model's current module; the name
// of the note chosen after OK, empty otherwise.
QString ChooseShortcutNoteName(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                               VeskSystemDataClass* settings);
