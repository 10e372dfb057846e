#pragma once
// The grid of the current beam/column mark's dimension or load variables
// (isLoad says which) with its Add, Copy and Delete buttons. What a row
// shows and every change are the variables rules' (CompVariablesRules.h);
// the frame shows them on the shared cell grid and asks for the
// recalculation after each change.
#include <QPushButton>

#include <functional>

#include "CompVariablesRules.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"

class TFrameVeskCompVariablesEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompVariablesEditor(QWidget* parent = nullptr, bool isLoad = false);
  ~TFrameVeskCompVariablesEditor() override;

  bool isLoad() const { return rules.isLoad(); }
  void setIsLoad(bool isLoad) { rules.setIsLoad(isLoad); }
  bool validEntry() const { return rules.validEntry(); }
  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void ShowFrame() override;

  // Raised after every change of the variables.
  std::function<void()> onCalculate;

  // The 1-based row of the current cell; 0 on the empty row.
  int currentRow() const;
  void AddVariable();
  void CopyVariable();
  void DeleteVariable();
  void UpdateActions();

  CompVariablesRules rules;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGrid();
  void FillRow(int row);
  void SizeColumns();
  void AfterNew(int row, bool typeValue);
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  bool p_Filling = false;
};
