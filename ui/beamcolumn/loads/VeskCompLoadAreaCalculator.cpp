/*
 * Sets up the shared calculator pad without its "@" key for a load area equation; OK closes it
 * only when the check against the current mark returns no refusal.
 */
#include "VeskCompLoadAreaCalculator.h"

#include "CompLoadCalculatorRules.h"

TFormVeskCompLoadAreaCalculator::TFormVeskCompLoadAreaCalculator(QWidget* parent)
    : TFormVeskCompCalculatorPad(false, parent) {
  setWindowTitle(QStringLiteral("Load area equation editor"));
  lblNote->setText(QStringLiteral(
      "Use the buttons above to create an equation describing the area supported by the current member. "
      "Alternatively type in an equation.  "));
}

void TFormVeskCompLoadAreaCalculator::ActionOKExecute() {
  ConfirmText(CompLoadCalculatorRules::CheckLoadArea(member(), ebEquation->text()));
}
