#pragma once
// The load area equation editor: the calculator pad on the mark's load area
// equation, which OK checks over the mark's design variables.
#include "VeskCompLoadCalculator.h"

class TFormVeskCompLoadAreaCalculator : public TFormVeskCompCalculatorPad {
  Q_OBJECT
 public:
  explicit TFormVeskCompLoadAreaCalculator(QWidget* parent = nullptr);

 protected:
  void ActionOKExecute() override;
};
