#pragma once
// Every division of the joint checks goes through one guard: a divisor of 0
// or a result that is not finite stops the calculation, which then holds
// the member (code 66) rather than show an infinite or empty ratio.
#include "VeskExceptions.h"

class EConnectCalculation : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// numerator / divisor; raises EConnectCalculation naming what was divided by.
double ConnectDivide(double numerator, double divisor, const char* what);
// Raises EConnectCalculation when value is not finite.
double ConnectFinite(double value, const char* what);
