#pragma once
// Texts shared by the checks of steel and concrete sizes.
#include <QString>

inline QString GreaterThanZero(const QString& what) {
  return QStringLiteral("The value for ") + what + QStringLiteral(" must be greater than 0.");
}

// A limit as the checks print it: up to fifteen significant digits.
inline QString General(double value) { return QString::number(value, 'g', 15); }
