#pragma once
// Pairing the two bending axes of a steel span for the biaxial checks: the
// other axis's action is taken at the check point's own distance along the
// member, and its load combination by the same label.
#include <QString>
#include <span>

// A value of the other axis at a check point's distance (mm from the
// member's left end).
struct SteelAxisPointValue {
  double distance = 0;
  double value = 0;
};

// The other axis's value at distance: its point's value where one lies
// there (within 1e-6 mm), else linear between the points on either side,
// the end point's beyond the ends; 0 without points. The points are in
// order of distance.
double SteelValueAtDistance(std::span<const SteelAxisPointValue> points, double distance);

// A load combination of one axis: whether it is applied and its label.
struct SteelAxisCombination {
  bool applied = false;
  QString label;
};

// The index of the first applied combination of the other axis with the
// label; -1 when there is none (the combination then gets no biaxial ratio).
int SteelPairedCombination(std::span<const SteelAxisCombination> other, const QString& label);
