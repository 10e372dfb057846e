#pragma once
// The calculator box of distances, offsets and angles: the user types a
// number or an arithmetic expression ("1200+300", "3600/4"), which the
// suite's own evaluator works out. A text in error, or a result that is not
// finite or lies beyond a kilometre a million times over (whole millimetres
// must still fit 32 bits), leaves the box's stored value.
#include <QLineEdit>

// Largest magnitude a calculator box holds.
inline constexpr double kVeskCalcLimit = 1.0e9;

// A plain number through the suite's one reader, else an expression
// through the evaluator; false for an error, a blank text, a result that is
// not finite or lies beyond kVeskCalcLimit.
bool EvaluateVeskCalcText(const QString& text, double& value);

class TVeskCalcEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TVeskCalcEdit(QWidget* parent = nullptr);

  // Decimals the value is shown with: 0 for lengths ("%.0f"), 2 for the
  // two-decimal boxes, -1 for the shortest form.
  void setDecimals(int decimals) { p_Decimals = decimals; }
  int decimals() const { return p_Decimals; }
  double value() const { return p_Value; }
  // The value stored and shown without raising the change signals.
  void SetValueSilently(double value);
  // The typed text evaluated: a result is stored (and answered true); an
  // error leaves the stored value and sets calcError.
  bool Evaluate();
  bool calcError() const { return p_CalcError; }
  // The box's value as it shows it.
  QString ValueText(double value) const;

 private:
  double p_Value = 0;
  int p_Decimals = 0;
  bool p_CalcError = false;
};
