/*
 * Reduces the pitch modulo 180, so -90, 90 and 450 all give 0.
 */
#include "ViviDaviWindMaths.h"

#include <cmath>

#include "VeskMaths.h"

double WindSlopeTan(double pitch) {
  if (std::fabs(std::fmod(std::fabs(pitch), 180.0) - 90) < 1e-9) return 0;
  const double t = TanDeg(pitch);
  return std::isfinite(t) ? t : 0;
}
