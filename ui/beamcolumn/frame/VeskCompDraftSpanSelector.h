#pragma once
// Selects the framing plan's spans not yet designed by their descriptions:
// one row per distinct description, ticked by the user.
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include "VeskBaseEditor.h"

class IVeskCompFramingPlan;

class TFormVeskCompDraftSpanSelector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompDraftSpanSelector(QWidget* parent = nullptr);

  IVeskCompFramingPlan* plan = nullptr;  // set before InitialiseData
  void InitialiseControls() override;
  void SetAll(bool state);
  // Natural order (numbers by value), ascending or descending.
  void Sort(bool ascending);
  void SetTicked(int row, bool state);
  const QStringList& descriptions() const { return p_Descriptions; }

  QTableWidget* sgSpans = nullptr;
  QPushButton *btnSelectAll = nullptr, *btnUnselectAll = nullptr, *btnSortUp = nullptr, *btnSortDown = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  QStringList p_Descriptions;
  QList<bool> p_Ticked;
  bool p_Filling = false;
};
