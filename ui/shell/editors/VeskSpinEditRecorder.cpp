#include "VeskSpinEditRecorder.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <cmath>

namespace {
constexpr double kSpinSame = 1e-6;
}  // namespace

TVeskSpinEditRecorder::TVeskSpinEditRecorder(Hooks hooks) : p_Hooks(std::move(hooks)) {}

double TVeskSpinEditRecorder::ValueOf(const QAbstractSpinBox* spin) {
  if (const auto* whole = qobject_cast<const QSpinBox*>(spin)) return whole->value();
  if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin)) return real->value();
  return 0;
}

void TVeskSpinEditRecorder::Enter(QAbstractSpinBox* spin) {
  p_Spin = spin;
  p_EnteredStored = p_Hooks.stored ? p_Hooks.stored(spin) : 0;
  p_EnteredShown = ValueOf(spin);
}

void TVeskSpinEditRecorder::Click(QAbstractSpinBox* spin) {
  if (p_Hooks.write) p_Hooks.write(spin, ValueOf(spin));
}

bool TVeskSpinEditRecorder::Leave(QAbstractSpinBox* spin) {
  // Left without being entered (a focus that never reached it): nothing
  // remembered to undo to.
  if (!spin || spin != p_Spin || !p_Hooks.stored || !p_Hooks.record) return false;
  const double shown = ValueOf(spin);
  // A stored value the spin edit cannot show exactly (612.5 shown as 613)
  // is no change of the user's: only a value that moved counts.
  if (std::abs(shown - p_EnteredShown) <= kSpinSame && std::abs(p_Hooks.stored(spin) - p_EnteredStored) <= kSpinSame)
    return false;
  p_Hooks.record(spin, p_EnteredStored, shown);
  Enter(spin);
  return true;
}
