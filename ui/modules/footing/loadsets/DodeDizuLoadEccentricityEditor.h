#pragma once
// "Load eccentricity editor": where each load of the current load group of
// the current footing acts on the plan (offset and the edge or centre it is
// measured from), the plan with the loads to pick them from, and a move of
// every load of a list at once. Cancel puts the footing back as it was.
//
// Open it with the group to edit as the current footing's
// currentLoadCollection and editorType set, then InitialiseData and
// ShowModal; the caller re-reads the footing's reactions afterwards.
#include "DodeDizuLoadCollection.h"  // LoadEditorTypeSet
#include "VeskBaseEditor.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDodeDizuOffsetSpinEdit;
class TVeskCellGrid;
class TVeskPaintBoxView;
class DodeDizuLoadClass;
class DodeDizuMemberClass;
class DodeDizuModelClass;

class TFormDodeDizuLoadEccentricityEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuLoadEccentricityEditor(QWidget* parent = nullptr);
  ~TFormDodeDizuLoadEccentricityEditor() override;

  // Which list is shown first; set before InitialiseData.
  LoadEditorTypeSet editorType = let_Member;

  void InitialiseControls() override;

  DodeDizuModelClass* footModel() const;
  DodeDizuMemberClass* footing() const;
  DodeDizuLoadCollectionClass* loadSet() const;
  // The load of the current row of the active tab's grid; none without one.
  DodeDizuLoadClass* selectedLoad() const;
  bool memberTabActive() const;

  // A click on the plan as the paint box reports it (list 30 member loads,
  // 31 additional loads, under the load's 1-based number).
  void PlanClicked(int listIndex, int id);
  void MoveNow();
  void UndoLastMove();
  bool movePending() const { return p_MovePending; }
  bool moveUndoable() const { return p_MoveUndoable; }

  QTabWidget* pcLoads = nullptr;
  QWidget* tsMemberLoads = nullptr;
  QWidget* tsAdditionalLoads = nullptr;
  TVeskCellGrid* sgMemberLoads = nullptr;
  TVeskCellGrid* sgAdditionalLoads = nullptr;
  QWidget* PanelDrawing = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  QLabel* lbClickHint = nullptr;
  QGroupBox* gbSetEccentricity = nullptr;
  TDodeDizuOffsetSpinEdit* seWidthOffset = nullptr;
  TDodeDizuOffsetSpinEdit* seLengthOffset = nullptr;
  QGroupBox* gbFromWidth = nullptr;
  QGroupBox* gbFromLength = nullptr;
  QRadioButton* rbLeft = nullptr;
  QRadioButton* rbCenterWidth = nullptr;
  QRadioButton* rbRight = nullptr;
  QRadioButton* rbTop = nullptr;
  QRadioButton* rbCenterLength = nullptr;
  QRadioButton* rbBottom = nullptr;
  QGroupBox* gbMoveAll = nullptr;
  TDodeDizuOffsetSpinEdit* seAlongWidth = nullptr;
  TDodeDizuOffsetSpinEdit* seAlongLength = nullptr;
  QPushButton* btnMoveNow = nullptr;
  QPushButton* btnUndoMove = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TVeskCellGrid* ActiveGrid() const;
  void FillGrids();
  void FillMemberGrid();
  void FillAdditionalGrid();
  void ShowLoad();
  void UpdateMoveButtons();
  void SetViewWindow();
  void PaintPlan();
  void Redraw();
  void TabChanged();
  void WidthOffsetChanged(double value);
  void LengthOffsetChanged(double value);
  void WidthReferenceClicked(HAlignementTypeSet reference);
  void LengthReferenceClicked(VAlignementTypeSet reference);
  // A move that would carry a load's offset outside what the offset fields
  // hold is refused with their range message; true when it fits.
  bool MoveFits(double across, double along);
  void Translate(double across, double along);

  double p_MoveWidth = 0;
  double p_MoveLength = 0;
  bool p_MovePending = false;
  bool p_MoveUndoable = false;
  bool p_Filling = false;
};
