/*
 * Turns typed text into a number, first as a plain number and otherwise as an arithmetic
 * expression, and keeps the last good result apart from the text shown: evaluating changes only
 * the stored value, while setting a value rewrites the text as well.
 */
#include "VeskCalcEdit.h"

#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

#include "VeskEvaluator.h"
#include "VeskNumberEntry.h"

bool EvaluateVeskCalcText(const QString& text, double& value) {
  const QString t = text.trimmed();
  double v = 0;
  if (!ReadVeskNumber(t, v)) {
    // A comma is the reader's alone, so no expression reads it another way.
    if (t.isEmpty() || t.contains(QLatin1Char(','))) return false;
    int kind = 0;
    bool failed = false;
    QString message;
    VariablesArray variables{};
    v = ParseFormula(t, kind, variables, message, false, false, failed);
    if (failed || kind != 1) return false;
  }
  // The limit itself passes: 1000000000 is accepted, 1000000001 is refused and value is left
  // untouched.
  if (!std::isfinite(v) || std::fabs(v) > kVeskCalcLimit) return false;
  value = v;
  return true;
}

TVeskCalcEdit::TVeskCalcEdit(QWidget* parent) : QLineEdit(parent) { SetValueSilently(0); }

QString TVeskCalcEdit::ValueText(double value) const {
  if (p_Decimals < 0) return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
  QString text = QString::number(value, 'f', p_Decimals);
  // A value that rounds to nothing shows without its sign.
  if (text.startsWith(QLatin1Char('-')) && QString::number(0.0, 'f', p_Decimals) == text.mid(1)) text.remove(0, 1);
  return text;
}

void TVeskCalcEdit::SetValueSilently(double value) {
  // A value that is not finite is dropped whole, so the old number and its text stay together.
  if (!std::isfinite(value)) return;
  p_Value = value;
  const QSignalBlocker block(this);
  setText(ValueText(value));
  setModified(false);
}

bool TVeskCalcEdit::Evaluate() {
  double v = 0;
  p_CalcError = !EvaluateVeskCalcText(text(), v);
  if (!p_CalcError) p_Value = v;
  return !p_CalcError;
}
