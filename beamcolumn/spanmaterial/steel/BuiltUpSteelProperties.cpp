/*
 * Turns each part of a span's steel into three numbers, transformed area, own second moment and
 * centroid height, so that one pair of loops can sum them alike. The neutral axis must be known
 * before the second loop, which measures each part's distance from it.
 */
#include "BuiltUpSteelProperties.h"

#include <algorithm>
#include <cmath>

// I / Z is the distance to an outer fibre and min takes the nearer side: h 200 with I / Z 120
// gives 80. With Z 0 and a positive h the result is 0.
double BuiltUpCentroidHeight(double I, double Z, double h) {
  const double d = Z != 0 ? I / Z : 0;
  return std::min(h - d, d);
}

namespace built_up_steel {

struct Item {
  double nA;  // transformed area
  double nI;  // transformed own second moment
  double y;   // centroid height
};

bool FlatCounts(const BuiltUpSteelFlat& f) { return f.B > 0 && f.B < 500 && f.D > 0 && f.D < 500; }

// Whether the piece counts, and whether it lies turned (its y axis across).
bool PieceCounts(const BuiltUpSteelPiece& p, bool& turned) {
  if (!p.sized) return false;
  const double a = std::abs(p.rotationAngle);
  // Compared exactly, so -90 passes through abs but 450 or 90.5 does not.
  if (a != 0 && a != 90 && a != 180 && a != 270 && a != 360) return false;
  turned = a == 90 || a == 270;
  if (turned) return p.Zyy != 0 && p.Iyy != 0 && p.csa != 0;
  return p.Zxx != 0 && p.Ixx != 0 && p.csa != 0;
}

}  // namespace built_up_steel

// The added 4 brings negative remainders into range: -90 gives -1, then 3.
int BuiltUpQuarterTurns(double angle) { return ((int(std::lround(angle / 90)) % 4) + 4) % 4; }

double BuiltUpPieceCentroidHeight(const BuiltUpSteelPiece& p) {
  double cx = BuiltUpCentroidHeight(p.Iyy, p.Zyy, p.width);
  const double cy = BuiltUpCentroidHeight(p.Ixx, p.Zxx, p.depth);
  if (p.flip) cx = -cx;
  // A turn of (x, y) by k quarters: (x, y), (-y, x), (-x, -y), (y, -x).
  switch (BuiltUpQuarterTurns(p.rotationAngle)) {
    case 1: return p.Y + cx;
    case 2: return p.Y - cy;
    case 3: return p.Y - cx;
    default: return p.Y + cy;
  }
}

BuiltUpSteelResult CalculateBuiltUpSteelSection(const BuiltUpSteelMain& main,
                                                const std::vector<BuiltUpSteelFlat>& flats,
                                                const std::vector<BuiltUpSteelPiece>& pieces) {
  using built_up_steel::Item;
  std::vector<Item> items;
  // Entered first and without a filter, so items.front() exists for the fallback below.
  items.push_back({main.csa, main.Ixx, BuiltUpCentroidHeight(main.Ixx, main.Zxx, main.depth)});
  const double e0 = main.ymod;
  for (const BuiltUpSteelFlat& f : flats) {
    if (!built_up_steel::FlatCounts(f)) continue;
    const double n = e0 != 0 ? f.E / e0 : 1;
    items.push_back({n * f.B * f.D, n * f.B * f.D * f.D * f.D / 12, f.Y + f.D / 2});
  }
  for (const BuiltUpSteelPiece& p : pieces) {
    bool turned = false;
    if (!built_up_steel::PieceCounts(p, turned)) continue;
    const double n = e0 != 0 ? p.ymod / e0 : 1;
    const double I = turned ? p.Iyy : p.Ixx;
    items.push_back({n * p.csa, n * I, BuiltUpPieceCentroidHeight(p)});
  }
  double sumA = 0, sumAy = 0;
  for (const Item& i : items) {
    sumA += i.nA;
    sumAy += i.nA * i.y;
  }
  BuiltUpSteelResult result;
  // Without area (a size without csa) the chosen section's own centroid.
  result.neutralAxis = sumA != 0 ? sumAy / sumA : items.front().y;
  // Two areas of 1000 at heights 0 and 100 put the axis at 50 and add 1000 * 50^2 each.
  for (const Item& i : items) result.Ixx += i.nI + i.nA * (i.y - result.neutralAxis) * (i.y - result.neutralAxis);
  return result;
}
