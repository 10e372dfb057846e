#pragma once
// The list of users of the settings: add, copy, rename, delete and sort.
// OK keeps the changes and saves the settings; any other close brings the
// users back as they were when the dialog opened.
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskUndoRedo.h"

class VeskSystemDataCollectionClass;

inline constexpr int urest_VeskUsers = 85;

// The users as they were, for the user dialogs' undo.
class VeskSystemEditorsCommand : public VeskCommand {
 public:
  VeskSystemEditorsCommand(VeskSystemDataCollectionClass* collection, int editorType);
  void SetUndoValue(VeskSystemDataCollectionClass* collection);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  int p_EditorType;
  QStringList p_List;

 private:
  VeskSystemDataCollectionClass* p_Collection;
  int p_CurrentSettingsIndex = 0;
};

class TFormVeskUserListEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskUserListEditor(QWidget* parent = nullptr);

  VeskSystemDataCollectionClass* veskSystemDataCollection = nullptr;

  void InitialiseControls() override;

  QTableWidget* grid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSort = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  // The commands of the buttons and of a cell edit; false when refused.
  void AddUser();
  void CopyUser();
  void DeleteUser();
  bool SetCell(int row, int column, const QString& text);
  void SortUsers();
  void SpellCheck(bool explicitCheck);
  void FillGrid();
  int selectedRow() const;

 protected:
  void ActionOKExecute() override;

 private:
  void UpdateButtons();
  void SelectRow(int row);
  bool p_Filling = false;
};
