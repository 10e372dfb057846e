#include "SteelColdFormedMoment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanMaterialData.h"
#include "SteelMemberCapacity.h"
#include "SteelSectionCapacity.h"

namespace {

constexpr double kColdFormedPi2 = std::numbers::pi * std::numbers::pi;

// Saint-Venant torsion constant of the member: the library's, else the thin
// walls' sum of b t^3/3 over web, flanges and lips.
double ColdFormedTorsionConstant(const SpanMaterialDataClass& m) {
  if (m.spanData.Jxy > 0) return m.spanData.Jxy;
  const double t = m.Flange_thk();
  return (m.basicData.Depth + 2 * m.basicData.Width + 2 * m.spanData.sp1) * t * t * t / 3;
}

}  // namespace

SteelColdFormedLateral CalculateColdFormedLateralBuckling(const SpanMaterialDataClass& m,
                                                          const SteelRestraintSegment& seg, double l) {
  SteelColdFormedLateral r;
  const double Mmax = std::abs(seg.Mm);
  const double below = 2.5 * Mmax + 3 * std::abs(seg.M2) + 4 * std::abs(seg.M3) + 3 * std::abs(seg.M4);
  r.Cb = below > 0 ? 12.5 * Mmax / below : 1;
  const double A = m.spanData.CSA, E = m.basicData.YMod, ry = m.spanData.ryy;
  r.r01 = std::sqrt(m.spanData.Rxx * m.spanData.Rxx + ry * ry + m.spanData.Cx * m.spanData.Cx +
                    m.spanData.cy * m.spanData.cy);
  const double GJ = kSteelShearModulus * m.spanData.Jxy;
  const double slender = SteelRatioOrZero(l, ry);
  r.foy = SteelRatioOrZero(kColdFormedPi2 * E, slender * slender);
  r.foz = SteelRatioOrZero(GJ + SteelRatioOrZero(kColdFormedPi2 * E * m.spanData.Iw, l * l), A * r.r01 * r.r01);
  r.Mo = r.Cb * A * r.r01 * std::sqrt(std::max(0.0, r.foy * r.foz)) / 1e6;
  r.My = m.basicData.Zxx * SteelFlangeYield(m) / 1e6;
  if (r.Mo <= 0) return r;
  r.lamb = std::sqrt(r.My / r.Mo);
  if (r.lamb <= 0.6)
    r.Mc = r.My;
  else if (r.lamb <= 1.336)
    r.Mc = 1.11 * r.My * (1 - 10 * r.lamb * r.lamb / 36);
  else
    r.Mc = r.My / (r.lamb * r.lamb);
  return r;
}

double CalculateColdFormedBucklingMoment(const SpanMaterialDataClass& m, double le) {
  if (le <= 0) return 0;
  const double E = m.basicData.YMod;
  const double Py = kColdFormedPi2 * E * m.spanData.Iyy / (le * le);
  const double twist = kSteelShearModulus * ColdFormedTorsionConstant(m) + kColdFormedPi2 * E * m.spanData.Iw / (le * le);
  const double Mo = std::sqrt(std::max(0.0, Py * twist)) / 1e6;
  return std::isfinite(Mo) ? Mo : 0;
}

double DistortionalBucklingRoot(double a3, double a2, double a1, double E, double A) {
  const double disc = (a1 + a2) * (a1 + a2) - 4 * a3;
  if (disc < 0 || A <= 0) return 0;
  const double f = std::abs((a1 + a2 - std::sqrt(disc)) * E / (2 * A));
  return std::isfinite(f) ? f : 0;
}

namespace steel_cold_formed_moment {

// The compressed flange of width b with its lip c, thickness t.
struct FlangeLip {
  double A = 0, xb = 0, yb = 0, Ix = 0, Iy = 0, Ixy = 0, J = 0;
};

FlangeLip FlangeLipProperties(double b, double c, double t) {
  FlangeLip f;
  f.A = t * (b + c);
  f.xb = (b * b + 2 * b * c) / (2 * (b + c));
  f.yb = c * c / (2 * (b + c));
  f.Ix = b * t * t * t / 12 + t * c * c * c / 12 + b * t * f.yb * f.yb + c * t * (c / 2 - f.yb) * (c / 2 - f.yb);
  f.Iy = t * b * b * b / 12 + c * t * t * t / 12 + c * t * (b - f.xb) * (b - f.xb) +
         b * t * (f.xb - b / 2) * (f.xb - b / 2);
  f.Ixy = -b * t * (b / 2 - f.xb) * f.yb + c * t * (c / 2 - f.yb) * (b - f.xb);
  f.J = (b + c) * t * t * t / 3;
  return f;
}

// fod of Appendix D on a web of depth D over the half wavelength lambda,
// with the web's rotational spring webSpring E t^3/(5.46 (D + 0.06 lambda))
// lowered by the flange's own stress (2 for a flexural member's web, 1 for
// a compression member's, whose web is compressed too).
double FlangeLipDistortionalStress(const FlangeLip& fl, double b, double t, double D, double E, double lambda,
                                   double webSpring) {
  const double A = fl.A, xb = fl.xb, yb = fl.yb, Ix = fl.Ix, Iy = fl.Iy, Ixy = fl.Ixy, J = fl.J;
  const double eta = (std::numbers::pi / lambda) * (std::numbers::pi / lambda);
  const double beta = xb * xb + (Ix + Iy) / A;
  // alpha3 is built on alpha1 with the web's spring in it: a spring that
  // holds the flange can only raise its buckling stress.
  const auto fodWith = [&](double kphi) {
    const double a1 = (eta / beta) * (Ix * b * b + 0.039 * J * lambda * lambda) + kphi / (E * eta * beta);
    const double a2 = eta * (Iy + 2 * yb * b * Ixy / beta);
    const double a3 = eta * (a1 * Iy - (eta / beta) * b * b * Ixy * Ixy);
    return DistortionalBucklingRoot(a3, a2, a1, E, A);
  };
  const double fodFree = fodWith(0);
  // The web's rotational restraint, lowered by the flange's own stress; a
  // restraint that would turn negative is taken at its unstressed value.
  const double k0 = webSpring * E * t * t * t / (5.46 * (D + 0.06 * lambda));
  const double l2 = lambda * lambda, D2 = D * D;
  double kphi = k0 * (1 - l2 * D2 * D2 / (12.56 * l2 * l2 + 2.192 * D2 * D2 + 13.39 * l2 * D2) * 1.11 * fodFree / (E * t * t));
  if (kphi < 0) kphi = k0;
  return fodWith(kphi);
}

}  // namespace steel_cold_formed_moment

double CalculateDistortionalBucklingStress(const SpanMaterialDataClass& m, double Lcomp, double LTens) {
  using namespace steel_cold_formed_moment;
  const double b = m.basicData.Width, c = std::max(0.0, m.spanData.sp1), t = m.Flange_thk();
  const double D = m.basicData.Depth, E = m.basicData.YMod;
  if (b <= 0 || t <= 0 || D <= 0 || E <= 0) return 0;
  const FlangeLip fl = FlangeLipProperties(b, c, t);
  double lambda = 4.8 * std::pow(D * b * b * fl.Ix / (2 * t * t * t), 0.25);
  if (std::abs(Lcomp - LTens) < 1e-6 && Lcomp > 0 && Lcomp < lambda) lambda = Lcomp;
  return FlangeLipDistortionalStress(fl, b, t, D, E, lambda, 2);
}

double CompressionDistortionalBucklingStress(double b, double c, double t, double bw, double E) {
  using namespace steel_cold_formed_moment;
  if (b <= 0 || c <= 0 || t <= 0 || bw <= 0 || E <= 0) return 0;
  const FlangeLip fl = FlangeLipProperties(b, c, t);
  // The half wavelength of a compression member (Appendix D).
  const double lambda = 4.8 * std::pow(fl.Ix * b * b * bw / (t * t * t), 0.25);
  return FlangeLipDistortionalStress(fl, b, t, bw, E, lambda, 1);
}

double SteelColdFormedCapacityCurve(double My, double lamd) {
  if (lamd <= 0.59) return My;
  if (lamd < 1.7) return My * 0.59 / lamd;
  return My / (lamd * lamd);
}

namespace {

// The curve on the lower buckling moment; no buckling moment stops with a message.
void ColdFormedCapacityFromBuckling(SteelColdFormedMoment& r, double Ze) {
  if (r.Mod <= 0) {
    r.fault = QStringLiteral(
        "A divide by zero was encountered when calculating Moa or Os in AS4600:2005.\r\n"
        "Check the settings for Iw and Jxy for the current steel section.");
    return;
  }
  r.lamd = std::sqrt(r.My / r.Mod);
  r.Mc = SteelColdFormedCapacityCurve(r.My, r.lamd);
  r.fc = SteelRatioOrZero(r.Mc * 1e6, Ze);
}

// The start both kinds share: the length, My = fy Ze, and about y (no
// lateral or distortional buckling) Mc = My.
SteelColdFormedMoment ColdFormedYieldMoment(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Le,
                                            double& Ze) {
  SteelColdFormedMoment r;
  r.L = std::max(Le, 1.0);
  Ze = CalculateSectionSlenderness(m, axis).Ze;
  r.My = SteelFlangeYield(m) * Ze / 1e6;
  if (axis == lat_YAxis) {
    r.Mc = r.My;
    r.fc = SteelFlangeYield(m);
  }
  return r;
}

}  // namespace

SteelColdFormedMoment CalculateLSBMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Le) {
  double Ze = 0;
  SteelColdFormedMoment r = ColdFormedYieldMoment(m, axis, Le, Ze);
  if (axis == lat_YAxis) return r;
  const double E = m.basicData.YMod, tw = m.Web_thk(), d1 = m.spanData.d1;
  const double GJf2 = 2 * m.spanData.GJf;
  if (d1 <= 0 || GJf2 <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered - d1 = 0.");
    return r;
  }
  const double GJw = E * tw * tw * tw * r.L * r.L / (0.91 * kColdFormedPi2 * d1);
  r.GJe = GJf2 * GJw / (GJf2 + GJw);
  const double k = kColdFormedPi2 * E / (r.L * r.L);
  r.Mod = std::sqrt(std::max(0.0, k * m.spanData.Iyy * (k * m.spanData.Iw + r.GJe))) / 1e6;
  r.Mo = r.Mod;
  ColdFormedCapacityFromBuckling(r, Ze);
  return r;
}

SteelColdFormedMoment CalculateColdFormedMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                        double Le, double Lcomp, double LTens) {
  double Ze = 0;
  SteelColdFormedMoment r = ColdFormedYieldMoment(m, axis, Le, Ze);
  if (axis == lat_YAxis) return r;
  if (m.spanData.d1 <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered - d1 = 0.");
    return r;
  }
  r.GJe = kSteelShearModulus * ColdFormedTorsionConstant(m);
  r.fod = CalculateDistortionalBucklingStress(m, Lcomp, LTens);
  // Zxx in mm^3 times MPa is N mm: 1e6 to kNm.
  r.Md = m.basicData.Zxx * r.fod / 1e6;
  r.Mo = CalculateColdFormedBucklingMoment(m, r.L);
  r.Mod = r.Md > 0 ? std::min(r.Md, r.Mo) : r.Mo;
  ColdFormedCapacityFromBuckling(r, Ze);
  return r;
}
