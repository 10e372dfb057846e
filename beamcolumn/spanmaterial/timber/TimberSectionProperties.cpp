#include "TimberSectionProperties.h"

#include <algorithm>
#include <numbers>

namespace timber_section {

constexpr double kPi = std::numbers::pi;

// Second moment about the minor axis of n members of width b and depth d
// side by side with gaps s: n I0 + A Σdᵢ², dᵢ each member's distance from
// the group centre; the pitch is b + s, so Σdᵢ² = pitch² n (n² − 1) / 12.
double GroupIyy(int n, double b, double d, double s) {
  const double pitch = b + s;
  return n * b * b * b * d / 12 + b * d * pitch * pitch * n * (double(n) * n - 1) / 12;
}

// The outer fibre of that group lies half a width beyond the outer centre.
double GroupOuterFibre(int n, double b, double s) { return (n - 1) * (b + s) / 2 + b / 2; }

}  // namespace timber_section

double RectangularTorsionConstant(double side1, double side2) {
  const double b = std::min(side1, side2);
  const double d = std::max(side1, side2);
  if (b <= 0) return 0;
  return b * b * b * d / 3 * (1 - 0.63 * b / d);
}

int TimberSectionMemberCount(const TimberSectionInput& in) {
  return in.canLaminate && in.lamination != lt_None ? std::max(in.numberOf, 1) : 1;
}

TimberSectionProperties CalculateTimberSectionProperties(const TimberSectionInput& in, bool laminated) {
  using timber_section::kPi;
  TimberSectionProperties p;
  const int n = TimberSectionMemberCount(in);
  double D = in.depth;
  double B = in.width;
  p.Depth = D;
  p.Width = B;
  if (D <= 0 || B <= 0) return p;

  if (in.roundTimber) {
    const double d = (D + B) / 2;
    p.CSA = kPi * d * d / 4;
    p.Zxx = p.Zyy = kPi * d * d * d / 32;
    p.Ixx = p.Iyy = kPi * d * d * d * d / 64;
    p.EIxx = p.EIyy = in.E * p.Ixx;
    // Polar second moment of a solid circle.
    p.GJxx = p.GJyy = in.G * kPi * d * d * d * d / 32;
    return p;
  }

  D -= in.depthUS;
  B -= in.widthUS;
  p.Depth = D;
  p.Width = B;
  p.CSA = p.CSAV = n * B * D;

  // The rods of one member: the group terms below are per member and then
  // counted n times, so the rod area in them is one member's.
  double rodArea = 0;
  if (in.composite) {
    const double s = in.steelDiameter;
    const double t = in.laminationThickness;
    rodArea = kPi * s * s / 4;
    p.CSAS = n * rodArea;
    p.CSA -= 2 * p.CSAS;
    p.ns = in.E != 0 ? in.eSteel / in.E : 0;
    p.d1 = D - 2 * t;
    p.I_steel = kPi * s * s * s * s / 64;
    p.Qxx = n * ((p.ns - 1) * rodArea * p.d1 / 4 + B * t * (D - t) / 2);
  }
  const double k = in.composite ? p.ns - 1 : 0;
  // The rods' share of one member's second moments.
  const double steelIxx = k * rodArea * p.d1 * p.d1 / 2 + 2 * k * p.I_steel;
  const double steelZyy = k * rodArea * rodArea / (B * kPi);
  const double steelIyy = k * rodArea * rodArea / (2 * kPi);
  const bool glued = in.lamination == lt_Glued || in.lamination == lt_Composite;
  const double s = in.spacing;

  const auto setGroupY = [&] {
    if (glued && in.laminateHorizontally) {
      p.Iyy = timber_section::GroupIyy(n, B, D, s);
      p.Zyy = p.Iyy / timber_section::GroupOuterFibre(n, B, s);
    } else {
      p.Zyy = n * (B * B * D / 6 + steelZyy);
      p.Iyy = n * (B * B * B * D / 12 + steelIyy);
    }
  };

  if (!laminated || in.laminateHorizontally) {
    // Apart, or side by side: the same section about x either way.
    if (in.composite) {
      p.Ixx = n * (D * D * D * B / 12 + steelIxx);
      p.Zxx = 2 * p.Ixx / D;
    } else {
      p.Zxx = n * D * D * B / 6;
      p.Ixx = n * D * D * D * B / 12;
    }
    setGroupY();
    const double J = laminated ? RectangularTorsionConstant(n * B, D) : n * RectangularTorsionConstant(B, D);
    p.GJxx = p.GJyy = in.G * J;
  } else {
    // One above the other: a section n deep.
    const double depth = n * D;
    if (in.composite) {
      // Each member's rods lie at its own centre ± d1/2, e = (i + 1/2) D − nD/2
      // from the group's: Σ k A1 ((e + d1/2)² + (e − d1/2)²) adds
      // 2 k A1 Σe² = 2 k A1 D² n (n² − 1) / 12 to the members' own terms.
      const double placedRods = 2 * k * rodArea * D * D * n * (double(n) * n - 1) / 12;
      p.Ixx = depth * depth * depth * B / 12 + n * steelIxx + placedRods;
      p.Zxx = 2 * p.Ixx / depth;
    } else {
      p.Zxx = B * depth * depth / 6;
      p.Ixx = depth * depth * depth * B / 12;
    }
    // About y the members keep their values as acting apart.
    setGroupY();
    p.GJxx = p.GJyy = in.G * RectangularTorsionConstant(B, depth);
  }
  p.EIxx = in.E * p.Ixx;
  p.EIyy = in.E * p.Iyy;
  return p;
}
