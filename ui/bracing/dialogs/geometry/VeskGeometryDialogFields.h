#pragma once
// The read-only position and length fields the translate and extend
// dialogs share: whole millimetres, never "-0".
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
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

// An end's group (0 start, 1 end): " Current position " and " New
// position " with X and Y (and Z), read-only; its grid for the rows after
// them (from row axes + 1).
inline QGridLayout* GeometryEndPositions(QGroupBox* g, int end, int axes, QLineEdit* current[3], QLineEdit* next[3]) {
  static const char* const axis[3] = {"X", "Y", "Z"};
  auto* grid = new QGridLayout(g);
  grid->addWidget(new QLabel(QStringLiteral(" Current position "), g), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral(" New position "), g), 0, 2, 1, 2);
  const QString stem = end == 0 ? QStringLiteral("Start") : QStringLiteral("End");
  for (int a = 0; a < axes; ++a) {
    grid->addWidget(new QLabel(QLatin1String(axis[a]), g), a + 1, 0);
    current[a] = GeometryReadOnlyField(g, QStringLiteral("ebCurrent") + stem + QLatin1String(axis[a]));
    grid->addWidget(current[a], a + 1, 1);
    grid->addWidget(new QLabel(QLatin1String(axis[a]), g), a + 1, 2);
    next[a] = GeometryReadOnlyField(g, QStringLiteral("ebNew") + stem + QLatin1String(axis[a]));
    grid->addWidget(next[a], a + 1, 3);
  }
  return grid;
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
  bool TextReads(const TVeskCalcEdit* edit, bool plain) const {
    double v = 0;
    return Reads(edit->text(), plain, v);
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
