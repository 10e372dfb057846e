#pragma once
// The read-only position and length fields the translate and extend
// dialogs share: whole millimetres, never "-0".
#include <QLineEdit>
#include <QString>

#include <cmath>

inline QString GeometryWholeText(double v) {
  QString t = QString::number(v, 'f', 0);
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

inline QLineEdit* GeometryReadOnlyField(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setMaximumWidth(90);
  return e;
}

#include <map>

#include "VeskCalcEdit.h"
#include "VeskNumberEntry.h"

// The values of the dialogs' entries: while typed, the text's value when it
// reads (a plain number only, for plain entries), else the value held since
// the entry was last left; leaving holds a text that reads and shows the
// value held otherwise. So "nan", "inf", "1e308" or a half-typed expression
// never move anything.
class GeometryEntryValues {
 public:
  void Hold(TVeskCalcEdit* edit, double value) {
    if (!std::isfinite(value)) return;
    p_Held[edit] = value;
    edit->SetValueSilently(value);
  }
  double held(const TVeskCalcEdit* edit) const {
    const auto it = p_Held.find(edit);
    return it == p_Held.end() ? 0.0 : it->second;
  }
  double Typed(const TVeskCalcEdit* edit, bool plain) const {
    double v = 0;
    return Reads(edit->text(), plain, v) ? v : held(edit);
  }
  double Leave(TVeskCalcEdit* edit, bool plain) {
    double v = 0;
    Hold(edit, Reads(edit->text(), plain, v) ? v : held(edit));
    return held(edit);
  }

 private:
  static bool Reads(const QString& text, bool plain, double& v) {
    if (plain) return ReadVeskNumber(text, v) && std::fabs(v) <= kVeskCalcLimit;
    return EvaluateVeskCalcText(text, v);
  }
  std::map<const TVeskCalcEdit*, double> p_Held;
};
