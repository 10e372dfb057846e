#pragma once
// "Revision editor": the revisions of the job in a grid, with add, copy,
// delete and sort. Cancel puts the list back as it was.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskListEditButtons.h"

class VeskModelClass;
class VeskRevisionClass;
class VeskUserDataClass;

class TFormVeskRevisionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskRevisionEditor(QWidget* parent = nullptr);

  VeskUserDataClass* currentUser = nullptr;
  void InitialiseControls() override;

  QTableWidget* StringGrid = nullptr;
  VeskListEditButtons buttons;

  void ActionAddExecute();
  void ActionCopyExecute();
  void ActionDeleteExecute();
  void ActionSortExecute(int key);
  // The date dialog on the revision of Row (the "..." button of its cell).
  void EditDate(int row);
  // The spelling of the names and descriptions; the corrected names are
  // taken back as they are. The explicit check ends with a message.
  void SpellCheck(bool explicitCheck);
  // The "..." button of a row's date cell; none on a row without a revision.
  QPushButton* DateButton(int row) const;
  VeskRevisionClass* RevisionOfRow(int row) const;
  void UpdateButtons();

 private:
  void ActionOKExecute() override;

 private:
  VeskModelClass* jobModel() const;
  void FillGrid();
  void CellChanged(int row, int column);
  bool p_Filling = false;
};
