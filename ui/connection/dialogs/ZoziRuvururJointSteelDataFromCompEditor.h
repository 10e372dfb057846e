#pragma once
// The joint steel data from beam/column members: one row per entry, the
// column's link on the left, the chosen joint's rafter link on the right
// (mark, span, reaction, the span's size), which entry supplies the
// column's and the rafter's section, and which entries are design cases of
// the joint. Cancel puts the list back as it was; OK is one undo step of
// the connection window.
#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <vector>

#include "ConnectDataFromCompEdits.h"
#include "VeskBaseEditor.h"

#include "VeskCellGrid.h"

// A mark-status image by its index; none without the program's image lists.
QIcon ConnectMarkStatusIcon(int index);
// A span or reaction number; blank for none.
QString ConnectBlank0(int value);

class TFormZoziRuvururJointSteelDataFromCompEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururJointSteelDataFromCompEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  // Any close but OK: the list and the member as they were at opening.
  void UndoUnconfirmedChanges() override;
  void RefreshGrid();
  TConnectDataFromCompEdits& edits() { return p_Edits; }
  // The grid's columns after the numbering column.
  enum Column {
    gc_ToApply = 1,
    gc_ColumnApply,
    gc_ColumnMark,
    gc_ColumnSpan,
    gc_ColumnReaction,
    gc_ColumnSize,
    gc_RafterApply,
    gc_RafterMark,
    gc_RafterSpan,
    gc_RafterReaction,
    gc_RafterSize,
    gc_Count
  };
  JointSteelDataFromCompClass* currentEntry() const;
  void Add();
  // "Add MF": the ticked node data picked on a frame model become entries.
  void AddFromFrame();
  void Copy();
  void Delete();
  void Move(bool up);
  // The beam/column member viewer on the column's or the rafter's link:
  // the span and reaction selected there are the link's.
  void ViewMember(bool rafter);
  void UpdateActions();

  QComboBox* cbConnectJoint;
  TVeskCellGrid* StringGrid;
  QPushButton *btnAdd, *btnAddFromFrame, *btnCopy, *btnDelete, *btnMoveUp, *btnMoveDown, *btnViewColumn,
      *btnViewRafter;

 protected:
  void ActionOKExecute() override;

 private:
  void FillRow(int row, JointSteelDataFromCompClass* entry);
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  void SelectRow(int row);
  TConnectDataFromCompEdits p_Edits;
  bool p_Filling = false;
  std::vector<bool> p_OpeningFrameSelections;
};
