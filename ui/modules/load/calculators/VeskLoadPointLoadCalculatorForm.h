#pragma once
// "Point load calculator": the weight calculator's load over an applied
// area, in kN.
#include "VeskLoadWeightCalculatorForm.h"

class TFormVeskLoadPointLoadCalculator : public TFormVeskLoadWeightCalculator {
  Q_OBJECT
 public:
  explicit TFormVeskLoadPointLoadCalculator(QWidget* parent = nullptr)
      : TFormVeskLoadWeightCalculator(LoadCalculatorKind::Point, parent) {}

 protected:
  TFormVeskLoadPointLoadCalculator(LoadCalculatorKind kind, QWidget* parent)
      : TFormVeskLoadWeightCalculator(kind, parent) {}
};
