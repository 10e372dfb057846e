#pragma once
// "Unit weight selector": the built-in table of building materials and
// their unit weights; a double click takes the row.
#include <QTableWidget>

#include "VeskBaseEditor.h"

class TFormVeskLoadUnitWeightSelector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskLoadUnitWeightSelector(QWidget* parent = nullptr);
  void InitialiseControls() override;
  // kN/m³ of the current row; 0 without one.
  double weight() const;

  QTableWidget* StringGrid = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetGridSize();
};
