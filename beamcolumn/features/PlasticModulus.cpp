/*
 * Bisects for the depth that has half the total area above it, then sums the area of each part
 * times its distance from that depth.
 */
#include "PlasticModulus.h"

#include <algorithm>
#include <cmath>

namespace plastic_modulus {

double PlasticAreaOf(const PlasticPart& p) { return p.area + p.width * (p.bottom - p.top); }

double PlasticAreaAbove(std::span<const PlasticPart> parts, double y) {
  double above = 0;
  for (const PlasticPart& p : parts) {
    if (p.area > 0 && p.top < y) above += p.area;
    if (p.width > 0) above += p.width * std::clamp(y - p.top, 0.0, p.bottom - p.top);
  }
  return above;
}

}  // namespace plastic_modulus

double PlasticAxisDepth(std::span<const PlasticPart> parts) {
  using namespace plastic_modulus;
  // With no parts both bounds stay 0, the bisection does not run and the depth returned is 0.
  double total = 0, low = 0, high = 0;
  bool first = true;
  for (const PlasticPart& p : parts) {
    total += PlasticAreaOf(p);
    low = first ? p.top : std::min(low, p.top);
    high = first ? p.bottom : std::max(high, p.bottom);
    first = false;
  }
  // The area above grows with depth: halve the interval until it holds
  // half the area.
  for (int i = 0; i < 200 && high - low > 1e-12; ++i) {
    const double mid = (low + high) / 2;
    if (PlasticAreaAbove(parts, mid) < total / 2)
      low = mid;
    else
      high = mid;
  }
  return (low + high) / 2;
}

double PlasticModulusOf(std::span<const PlasticPart> parts) {
  const double y = PlasticAxisDepth(parts);
  double S = 0;
  for (const PlasticPart& p : parts) {
    S += p.area * std::fabs(p.top - y);
    // A lump was counted in full by the line above and has no band to add. For a single band 10
    // wide from 0 to 20 the axis lies at 10, and the last case below gives 10 × (100 + 100) / 2 =
    // 1000.
    if (p.width <= 0 || p.bottom <= p.top) continue;
    const double a = p.top, b = p.bottom;
    if (y <= a)
      S += p.width * (b - a) * ((a + b) / 2 - y);
    else if (y >= b)
      S += p.width * (b - a) * (y - (a + b) / 2);
    else
      S += p.width * ((y - a) * (y - a) + (b - y) * (b - y)) / 2;
  }
  return S;
}
