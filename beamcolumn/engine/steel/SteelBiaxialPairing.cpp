/*
 * Reads the other axis's value at a distance, and finds its combination by a linear search on the
 * label.
 */
#include "SteelBiaxialPairing.h"

#include <cmath>

double SteelValueAtDistance(std::span<const SteelAxisPointValue> points, double distance) {
  if (points.empty()) return 0;
  if (distance <= points.front().distance) return points.front().value;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SteelAxisPointValue& p = points[i];
    if (std::abs(p.distance - distance) <= 1e-6) return p.value;
    if (i + 1 < points.size() && distance < points[i + 1].distance) {
      const SteelAxisPointValue& q = points[i + 1];
      const double span = q.distance - p.distance;
      if (span <= 1e-6) return q.value;
      // Points (0, 0) and (1000, 20) give 5 at distance 250.
      return p.value + (q.value - p.value) * (distance - p.distance) / span;
    }
  }
  return points.back().value;
}

// The applied test also keeps an empty label from matching an empty slot.
int SteelPairedCombination(std::span<const SteelAxisCombination> other, const QString& label) {
  for (std::size_t i = 0; i < other.size(); ++i)
    if (other[i].applied && other[i].label == label) return static_cast<int>(i);
  return -1;
}
