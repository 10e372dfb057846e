#pragma once
// Selects the spans of a framing-plan span group, designed or not. Ticks and
// sorting change the plan's groups at once; Cancel only leaves the span
// selection alone.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"

class IVeskCompFramingPlan;

class TFormVeskCompDraftSpanGroupSelector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompDraftSpanGroupSelector(QWidget* parent = nullptr);

  IVeskCompFramingPlan* plan = nullptr;  // set before InitialiseData
  void InitialiseControls() override;
  void Sort(int order);
  void SetTicked(int row, bool state);

  QTableWidget* sgGroups = nullptr;
  QPushButton *btnSortUp = nullptr, *btnSortDown = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  bool p_Filling = false;
};
