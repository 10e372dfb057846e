#include "VeskCompLoadAreaCalculator.h"

#include "CompLoadCalculatorRules.h"
#include "VeskMessageDialogs.h"

TFormVeskCompLoadAreaCalculator::TFormVeskCompLoadAreaCalculator(QWidget* parent)
    : TFormVeskCompCalculatorPad(false, parent) {
  setWindowTitle(QStringLiteral("Load area equation editor"));
  lblNote->setText(QStringLiteral(
      "Use the buttons above to create an equation describing the area supported by the current member. "
      "Alternatively type in an equation.  "));
}

void TFormVeskCompLoadAreaCalculator::ActionOKExecute() {
  equation = ebEquation->text();
  if (const QString refused = CompLoadCalculatorRules::CheckLoadArea(member(), equation); !refused.isEmpty()) {
    ShowMessageDialog(this, nullptr, refused, helpKeyword);
    ebEquation->setFocus();
    ebEquation->setCursorPosition(int(equation.size()));
    return;
  }
  TFormVeskCompCalculatorPad::ActionOKExecute();
}
