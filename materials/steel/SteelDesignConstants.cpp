#include "SteelDesignConstants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How a plate element is supported and stressed (the rows of Table 5.2).
enum class PlateSupport {
  OutstandUniform,   // flat, one edge supported, uniform compression
  OutstandGradient,  // flat, one edge supported, compression at the free edge, none at the supported one
  BothUniform,       // flat, both edges supported, uniform compression
  BothBending,       // flat, both edges supported, compression at one edge, tension at the other
  Circular,          // circular hollow section
};

struct PlateLimits {
  double plasticity, yield;  // lambda_ep, lambda_ey
};

// AS 4100 Table 5.2, by residual stress class (SR, HR, CF, LW, HW).
PlateLimits Table52Limits(PlateSupport support, ResidualStressTypeSet residual) {
  const int group = residual == rst_SR ? 0 : residual == rst_CF || residual == rst_LW ? 2 : residual == rst_HW ? 3 : 1;
  switch (support) {
    case PlateSupport::OutstandUniform: {
      static const PlateLimits row[] = {{10, 16}, {9, 16}, {8, 15}, {8, 14}};
      return row[group];
    }
    case PlateSupport::OutstandGradient: {
      static const PlateLimits row[] = {{10, 25}, {9, 25}, {8, 22}, {8, 22}};
      return row[group];
    }
    case PlateSupport::BothUniform: {
      static const PlateLimits row[] = {{30, 45}, {30, 45}, {30, 40}, {30, 35}};
      return row[group];
    }
    case PlateSupport::BothBending: return {82, 115};
    // Tubes group the classes differently: welded ones yield earlier.
    case PlateSupport::Circular: return {residual == rst_LW || residual == rst_HW ? 42.0 : 50.0, 120};
  }
  return {0, 0};
}

// The yield limit of a plate in uniform compression for the form factor
// (Cl 6.2.4, Table 6.2.4): those of Table 5.2, and 82 for a tube.
double FormFactorYieldLimit(PlateSupport support, ResidualStressTypeSet residual) {
  if (support == PlateSupport::Circular) return 82;
  return Table52Limits(support == PlateSupport::OutstandGradient ? PlateSupport::OutstandUniform
                       : support == PlateSupport::BothBending    ? PlateSupport::BothUniform
                                                                 : support,
                       residual)
      .yield;
}

struct DesignPlate {
  double b, t;  // clear width and thickness
  PlateSupport support;
  int count;    // how many such plates the section has
};

double PlateSlenderness(const DesignPlate& p, double fy) {
  // Cl 5.2.2: (b/t) sqrt(fy/250) for flat plates, (do/t)(fy/250) for tubes.
  return p.support == PlateSupport::Circular ? (p.b / p.t) * (fy / 250) : (p.b / p.t) * std::sqrt(fy / 250);
}

bool PositiveValue(double v) { return v > 0 && std::isfinite(v); }

// The section slenderness of one axis: the element with the largest
// lambda_e / lambda_ey governs (Cl 5.2.2).
struct AxisSlenderness {
  double lambda = 0, plasticity = 1, yield = 1;
  const DesignPlate* governing = nullptr;
};

AxisSlenderness GoverningPlate(const std::vector<DesignPlate>& plates, ResidualStressTypeSet residual, double fy) {
  AxisSlenderness s;
  double worst = -1;
  for (const DesignPlate& p : plates) {
    const PlateLimits limits = Table52Limits(p.support, residual);
    const double lambda = PlateSlenderness(p, fy);
    if (lambda / limits.yield > worst) {
      worst = lambda / limits.yield;
      s = {lambda, limits.plasticity, limits.yield, &p};
    }
  }
  return s;
}

// Ze of one axis (Cl 5.2.3 to 5.2.5). Z is the smaller elastic modulus, S
// the plastic one; I, A and c (the distance from the axis to the compressed
// face) serve the effective-width method.
double EffectiveModulus(const AxisSlenderness& s, SteelType kind, double Z, double S, double I, double A, double c,
                        char& code) {
  // Without a plastic modulus the compact section is held to its elastic one.
  const double compactZ = S > 0 ? std::min(S, 1.5 * Z) : Z;
  if (s.lambda <= s.plasticity) {
    code = 'C';
    return compactZ;
  }
  if (s.lambda <= s.yield) {
    code = 'N';
    return Z + (s.yield - s.lambda) / (s.yield - s.plasticity) * (compactZ - Z);
  }
  code = 'S';
  const double ratio = s.yield / s.lambda;
  if (kind == CHS || kind == RB) return std::min(Z * std::sqrt(ratio), Z * (2 * ratio) * (2 * ratio));
  const DesignPlate* p = s.governing;
  if ((kind == RHS || kind == SHS) && p && p->support == PlateSupport::BothUniform && A > 0 && c > p->t) {
    // A slender flange supported on both edges: Cl 5.2.5 allows Z lambda_ey /
    // lambda_e or the modulus of the effective section; this takes the
    // effective section. The flange keeps be = b lambda_ey / lambda_e: the
    // strip b - be in its middle is removed, the axis moves away from it and
    // the compressed face becomes the extreme fibre.
    const double strip = (p->b - p->b * ratio) * p->t;
    const double arm = c - p->t / 2;
    const double left = A - strip;
    if (left > 0) {
      const double shift = strip * arm / left;
      const double Ie = I - (p->b - p->b * ratio) * p->t * p->t * p->t / 12 - strip * arm * arm - left * shift * shift;
      if (Ie > 0) return Ie / (c + shift);
    }
  }
  // An outstand compressed most at its free edge: Ze = Z (lambda_sy / lambda_s)^2.
  if (p && p->support == PlateSupport::OutstandGradient) return Z * ratio * ratio;
  // Other outstands and webs: Ze = Z lambda_sy / lambda_s.
  return Z * ratio;
}

}  // namespace

SteelPlateLimits SteelPlateElementLimits(int edgeSupport, ResidualStressTypeSet residual) {
  if (edgeSupport < 1 || edgeSupport > 5) return {};
  const PlateLimits l = Table52Limits(static_cast<PlateSupport>(edgeSupport - 1), residual);
  return {l.plasticity, l.yield};
}

double SteelDesignYield(double fyFlange, double fyWeb) { return fyWeb > 0 ? std::min(fyFlange, fyWeb) : fyFlange; }

SteelDesignConstants CalculateSteelDesignConstants(const SteelDesignSection& s, double fy) {
  SteelDesignConstants out;
  const SteelType k = s.kind;
  if (!PositiveValue(fy) || !PositiveValue(s.D) || !PositiveValue(s.area) || !PositiveValue(s.Zx) ||
      !PositiveValue(s.Zy))
    return out;

  std::vector<DesignPlate> xPlates, yPlates, axialPlates;
  switch (k) {
    case UB:
    case UC: {
      if (!PositiveValue(s.B) || !PositiveValue(s.tf) || !PositiveValue(s.tw)) return out;
      const DesignPlate flange{(s.B - s.tw) / 2, s.tf, PlateSupport::OutstandUniform, 4};
      const DesignPlate web{s.D - 2 * s.tf, s.tw, PlateSupport::BothBending, 1};
      xPlates = {flange, web};
      // About y the web lies on the axis; the flanges are compressed most
      // at their tips.
      yPlates = {{flange.b, flange.t, PlateSupport::OutstandGradient, 4}};
      axialPlates = {flange, web};
      break;
    }
    case CH: {
      if (!PositiveValue(s.B) || !PositiveValue(s.tf) || !PositiveValue(s.tw)) return out;
      const DesignPlate flange{s.B - s.tw, s.tf, PlateSupport::OutstandUniform, 2};
      const DesignPlate web{s.D - 2 * s.tf, s.tw, PlateSupport::BothBending, 1};
      xPlates = {flange, web};
      // About y either side may be compressed: the toes of the flanges, or
      // the back of the web, which is then compressed uniformly.
      yPlates = {{flange.b, flange.t, PlateSupport::OutstandGradient, 2}, {web.b, web.t, PlateSupport::BothUniform, 1}};
      axialPlates = {flange, {web.b, web.t, PlateSupport::BothUniform, 1}};
      break;
    }
    case RHS:
    case SHS: {
      const double t = s.tf;
      if (!PositiveValue(s.B) || !PositiveValue(t) || s.B <= 2 * t || s.D <= 2 * t) return out;
      // Clear widths between the walls.
      const DesignPlate across{s.B - 2 * t, t, PlateSupport::BothUniform, 2};  // top and bottom walls
      const DesignPlate down{s.D - 2 * t, t, PlateSupport::BothUniform, 2};    // side walls
      xPlates = {across, {down.b, t, PlateSupport::BothBending, 2}};
      yPlates = {down, {across.b, t, PlateSupport::BothBending, 2}};
      axialPlates = {across, down};
      break;
    }
    case CHS:
    case RB: {
      const double t = k == CHS ? s.tw : s.D / 2;
      if (!PositiveValue(t) || t > s.D / 2) return out;
      xPlates = yPlates = axialPlates = {{s.D, t, PlateSupport::Circular, 1}};
      break;
    }
    case EA:
    case UA: {
      // The legs are outstands from the face of the other leg (Cl 5.2.2).
      // Either toe may be the compressed edge, so both are taken as in
      // uniform compression, the stricter limit of Table 5.2 in the slender
      // range that angles reach. x and y both carry the minor principal
      // axis: an angle is designed about it whichever way it is loaded.
      const double t = s.tf;
      if (!PositiveValue(s.B) || !PositiveValue(t) || s.B <= t || s.D <= t) return out;
      const DesignPlate longLeg{s.D - t, t, PlateSupport::OutstandUniform, 1};
      const DesignPlate shortLeg{s.B - t, t, PlateSupport::OutstandUniform, 1};
      xPlates = yPlates = axialPlates = {longLeg, shortLeg};
      break;
    }
    default: return out;
  }
  for (const DesignPlate& p : axialPlates)
    if (!PositiveValue(p.b) || !PositiveValue(p.t)) return out;

  // Form factor (Cl 6.2.2): kf = Ae / Ag.
  if (k == CHS || k == RB) {
    // Cl 6.2.4(b): de = do min(sqrt(lambda_ey/lambda_e), (3 lambda_ey/lambda_e)^2) <= do.
    const double lambda = PlateSlenderness(axialPlates.front(), fy);
    const double ratio = 82 / lambda;
    out.kf = std::min({1.0, std::sqrt(ratio), 9 * ratio * ratio});
  } else {
    // Cl 6.2.4(a): be = b lambda_ey / lambda_e <= b for each flat plate.
    double lost = 0;
    for (const DesignPlate& p : axialPlates) {
      const double lambda = PlateSlenderness(p, fy);
      const double limit = FormFactorYieldLimit(p.support, s.residual);
      if (lambda > limit) lost += p.count * (p.b - p.b * limit / lambda) * p.t;
    }
    out.kf = std::clamp((s.area - lost) / s.area, 0.0, 1.0);
  }

  const AxisSlenderness x = GoverningPlate(xPlates, s.residual, fy);
  const AxisSlenderness y = GoverningPlate(yPlates, s.residual, fy);
  out.Zex = EffectiveModulus(x, k, s.Zx, s.Sx, s.Ix, s.area, s.D / 2, out.compactX);
  out.Zey = EffectiveModulus(y, k, s.Zy, s.Sy, s.Iy, s.area, (k == CHS || k == RB ? s.D : s.B) / 2, out.compactY);
  out.valid = out.kf > 0 && PositiveValue(out.Zex) && PositiveValue(out.Zey);
  return out;
}
