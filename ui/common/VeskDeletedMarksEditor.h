#pragma once
// The one dialog through which the marks of the current module model are
// removed and brought back. In delete mode it lists the marks and gives
// them a pending delete (to the deleted list) or erase (for good); in
// recover mode it lists the deleted primary marks and gives them a pending
// recover or erase. OK applies the pending statuses; any other close puts
// every status back to normal and clears every selection, so that a later
// snapshot that picks marks by status never takes a mark the user let go.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskMember.h"

class VeskCommonBaseModelClass;
class VeskMemberClass;

class TFormVeskDeletedMarksEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDeletedMarksEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCommonBaseModelClass* moduleModel() const { return p_VeskCommonModel; }

  // Set before InitialiseData: delete mode (true) or recover mode.
  bool p_DeleteMode = true;

  // The mark of a grid row, none for the empty row.
  VeskMemberClass* MarkOfRow(int row) const;
  // Ticks or unticks a row as a click on its box does: a ticked mark ticks
  // its alternatives, an unticked alternative unticks its source.
  void SetRowChecked(int row, bool checked);
  void SelectAll(bool checked);
  void ActionDeleteExecute();
  void ActionEraseExecute();
  void ActionRecoverExecute();
  void ActionOKExecute() override;

  QTableWidget* StringGrid = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnErase = nullptr;
  QPushButton* btnRecover = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnDeselectAll = nullptr;

 protected:
  void done(int result) override;

 private:
  // The list the dialog works on: the marks, or the deleted marks.
  QList<VeskMemberClass*> ListedMembers() const;
  void FillGrid();
  void UpdateButtons();
  // Gives the selected marks of normal status a pending status, asking
  // about the alternatives of a primary mark in delete mode.
  void MarkSelected(MemberStatusTypeSet status);
  void ResetPending();

  VeskCommonBaseModelClass* p_VeskCommonModel = nullptr;
  bool p_Filling = false;
};
