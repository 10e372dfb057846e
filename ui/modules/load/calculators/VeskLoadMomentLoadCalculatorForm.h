#pragma once
// "Moment load calculator": the point-load calculator's load at an offset,
// in kNm.
#include "VeskLoadPointLoadCalculatorForm.h"

class TFormVeskLoadMomentLoadCalculator : public TFormVeskLoadPointLoadCalculator {
  Q_OBJECT
 public:
  explicit TFormVeskLoadMomentLoadCalculator(QWidget* parent = nullptr)
      : TFormVeskLoadPointLoadCalculator(LoadCalculatorKind::Moment, parent) {}
};
