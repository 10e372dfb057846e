/*
 * Turns the cross-section, density and spacing of one repeated piece into an area load; point load
 * and moment build on that weight, worked out afresh from calcData on each call.
 */
#include "UDLCalculation.h"

#include <cmath>
#include <numbers>

namespace udl_calculation {
// kN/m3 per kg/m3: g = 9.8 m/s2.
constexpr double kUnitWeight = 0.0098;

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace udl_calculation

double UDLCalculationClass::weight() const {
  if (std::fabs(calcData.Spacing) <= 1e-6) return 0;
  // With the defaults, 120 x 45 mm is 0.0054 m2; times 4.9 kN/m3 over 0.6 m that gives 0.0441 kPa.
  const double s = calcData.Spacing * 0.001;
  const double g = calcData.Mass * udl_calculation::kUnitWeight;
  double w = 0;
  switch (calcData.ShapeType) {
    case 0: {
      const double d = calcData.Depth * 0.001;
      w = d * d / 4 * std::numbers::pi * g / s;
      break;
    }
    case 1: w = calcData.Depth * calcData.Width * 1e-6 * g / s; break;
    case 2: w = calcData.Area * 1e-6 * g / s; break;
    default: return 0;
  }
  return udl_calculation::Finite(w);
}

double UDLCalculationClass::pointLoad() const { return udl_calculation::Finite(weight() * calcData.AppliedArea); }

double UDLCalculationClass::moment() const {
  return udl_calculation::Finite(weight() * calcData.AppliedArea * calcData.Offset / 1000);
}
