/*
 * Stops a joint's calculation with an exception naming the quantity, before an infinite or
 * undefined number can spread into later results.
 */
#include "ConnectDesignGuard.h"

#include <cmath>

namespace {
[[noreturn]] void Raise(const char* what) {
  throw EConnectCalculation(QStringLiteral("The joint cannot be calculated: the %1 is zero or not a number.")
                                .arg(QLatin1String(what)));
}
}  // namespace

double ConnectDivide(double numerator, double divisor, const char* what) {
  // Divisors under 1e-12 count as zero; the quotient is tested too.
  if (!std::isfinite(divisor) || std::fabs(divisor) < 1e-12 || !std::isfinite(numerator)) Raise(what);
  return ConnectFinite(numerator / divisor, what);
}

double ConnectFinite(double value, const char* what) {
  if (!std::isfinite(value)) Raise(what);
  return value;
}
