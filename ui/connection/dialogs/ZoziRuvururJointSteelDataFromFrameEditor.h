#pragma once
// The joint steel data picked on the nodes of a frame model: the steel
// beam/column members standing at the selected nodes on the left, the node
// data (a column and a rafter each, ticked to be taken) below. Opened from
// "Add MF" of the joint steel data from beam/column members, which takes
// the ticked node data after OK; the lists are scratch lists, so neither
// OK nor Cancel leaves anything on an undo stack.
#include <QComboBox>
#include <QPushButton>

#include <vector>

#include "ConnectDataFromFrameEdits.h"
#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"

class TFormZoziRuvururJointSteelDataFromFrameEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururJointSteelDataFromFrameEditor(QWidget* parent = nullptr);
  ~TFormZoziRuvururJointSteelDataFromFrameEditor() override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;

  // The caller's joint: a simple joint takes no rafter.
  void setZoziRuvururJoint(const ZoziRuvururJointClass* joint) { p_Joint = joint; }
  void InitialiseControls() override;
  // Cancel puts the frame models' node and span selections back.
  void UndoUnconfirmedChanges() override;
  TConnectDataFromFrameEdits& edits() { return p_Edits; }

  // The node grid's columns after the numbering column.
  enum Column { gc_ToApply = 1, gc_ColumnMark, gc_ColumnSpan, gc_ColumnReaction, gc_RafterMark, gc_RafterSpan,
                gc_RafterReaction, gc_Count };
  void SelectNodesWithCompMembers();
  void CreateSteelDataForNode();
  // The found item of the current row into the current node datum: its
  // rafter when a rafter column is current, else its column.
  void PasteCurrentSteelData();
  void Add(bool copy);
  void Delete();
  void UpdateActions();

  QComboBox* cbFrameModel;
  TVeskCellGrid* StringGridSD;
  TVeskCellGrid* StringGrid;
  QPushButton *btnSelectNodes, *btnCreateSteelData, *btnAdd, *btnCopy, *btnDelete;
  // The frame model's 3D view; its menu ends with "Create Steel Data For Node".
  class TFrameVeskFrameModelPicker* FramePicker = nullptr;
  class QAction* ActionCreateSteelDataForNode = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateColumnWidths();
  JointSteelDataFromCompNodeClass* currentNodeData() const;
  SteelDataFromCompClass* currentSteelData() const;
  void FillSteelDataGrid();
  void FillNodeGrid();
  void FillNodeRow(int row, JointSteelDataFromCompNodeClass* pair);
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  TConnectDataFromFrameEdits p_Edits;
  const ZoziRuvururJointClass* p_Joint = nullptr;
  bool p_Filling = false;
  std::vector<bool> p_OpeningSelections;
};
