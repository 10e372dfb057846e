/*
 * Judges typed rates and user values and formats stored ones, writing the caller's value only when
 * the text passes.
 */
#include "VeskMaterialCostEditing.h"

#include <cmath>

#include "VeskNumberEntry.h"
#include "VeskTextUtils.h"

namespace {
const QString kAtLeast0 = QStringLiteral("The value entered must be greater or equal 0.");
}

QString VeskMaterialCostEditing::RateRefusal(const QString& text, double& value) {
  double read = 0;
  if (!ReadVeskNumber(text.trimmed(), read) || read < 0) return kAtLeast0;
  value = read;
  return {};
}

QString VeskMaterialCostEditing::UserValueRefusal(VeskCostFamily family, const QString& text, double& value) {
  // Reads into a local: "-1" is a number yet fails the range test, and value then keeps what it
  // held.
  double read = 0;
  const bool number = ReadVeskNumber(text.trimmed(), read);
  if (family == VeskCostFamily::Steel) {
    if (!number || read <= 0) return QStringLiteral("The value entered must be greater than 0.");
  } else if (!number || read < 0) {
    return kAtLeast0;
  }
  value = read;
  return {};
}

// A NaN or infinite value is shown as 0.
QString VeskMaterialCostEditing::Text(double value) {
  return FormatFloatDecimals(2, 2, std::isfinite(value) ? value : 0.0, 0);
}
