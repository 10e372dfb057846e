#include "SteelActionCapacity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanMaterialData.h"
#include "SteelSectionCapacity.h"

namespace {

constexpr double kSteelNoCapacity = 999.0;

// action / capacity, 999 for an action without capacity, 0 without action.
double SteelActionRatio(double action, double capacity) {
  if (std::abs(action) <= 1e-9) return 0;
  if (capacity <= 1e-6) return kSteelNoCapacity;
  return std::min(std::abs(action) / capacity, kSteelNoCapacity);
}

}  // namespace

SteelShearCapacity CalculateSteelShearCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                               double effWebDepth) {
  SteelShearCapacity s;
  const SteelType k = m.spanData.TypeOfSteel;
  const bool aboutX = axis != lat_YAxis;
  const double D = m.basicData.Depth, B = m.basicData.Width, tf = m.Flange_thk(), tw = m.Web_thk();
  const double fy = SteelFlangeYield(m), fyw = SteelWebYield(m);
  const double n = std::max(1, m.basicData.NumberOf);
  const double holes = std::max(0.0, D - effWebDepth);
  if (k == CHS || k == RB) {
    // Cl 5.11.4: Vw = 0.36 fy Ae; a solid bar no more than a tube of its area.
    s.Aw = m.spanData.CSA * n;
    s.Vw = s.Vb = s.Vv = 0.36 * fyw * s.Aw / 1000;
    return s;
  }
  double yield = fyw;
  double clear = 0;  // the web's clear depth for its slenderness
  if (k == RHS || k == SHS) {
    // Cl 5.11.2: both webs, each of clear depth d - 2t (about y the short faces).
    const double t = tf;
    const double depth = (aboutX ? D : B) - (aboutX ? holes : 0);
    clear = std::max(0.0, depth - 2 * t);
    s.Aw = 2 * clear * t * n;
    s.d_t_t_ratio = SteelRatioOrZero(clear, t) * std::sqrt(fyw / 250);
  } else if ((k == UB || k == UC || k == CH) && !aboutX) {
    // About y the flanges are the webs: two plates B x tf of the flanges' yield.
    yield = fy;
    s.Aw = 2 * B * tf * n;
    s.d_t_t_ratio = SteelRatioOrZero(B, tf) * std::sqrt(fy / 250);
  } else {
    const double dw = k == EA || k == IT || k == UA ? D - tf : k == MSF ? D : D - 2 * tf;
    clear = aboutX ? dw : B;
    s.Aw = tw * effWebDepth * n;
    s.d_t_t_ratio = SteelRatioOrZero(clear, tw) * std::sqrt(fyw / 250);
  }
  s.Vw = 0.6 * yield * s.Aw / 1000;
  // Cl 5.11.5.1: a web more slender than 82 buckles first.
  if (s.d_t_t_ratio > 82) {
    s.Ov = (82 / s.d_t_t_ratio) * (82 / s.d_t_t_ratio);
    s.Vb = s.Ov * s.Vw;
  } else {
    s.Ov = 0;
    s.Vb = s.Vw;
  }
  if (k == EA || k == IT || k == UA) {
    // Cl 5.11.3: a non-uniform shear stress distribution.
    const double fvm = 0.45 * fy;
    const double fva = aboutX ? std::min(SteelRatioOrZero(59200 * tw * tw, D), 0.37 * fy)
                              : std::min(SteelRatioOrZero(59200 * tf * tf, B), 0.37 * fy);
    s.Vw = std::min(SteelRatioOrZero(2 * s.Vb, SteelRatioOrZero(fvm, fva) + 0.9), s.Vb);
    s.Vb = s.Vw;
  }
  s.Vv = std::min(s.Vb, s.Vw);
  return s;
}

double SteelShearBendingCapacity(double Vv, double Mstar, double phiMs) {
  const double m = std::abs(Mstar);
  if (phiMs <= 0 || 0.75 * phiMs >= m) return std::abs(Vv);
  const double f = 2.2 - 1.6 * m / phiMs;
  return f <= 0 ? 0 : std::abs(f * Vv);
}

SteelCompressionCapacity CalculateCompressionCapacity4100(double Le, double fy, double r, double alphaB, double Ns,
                                                          double kf) {
  SteelCompressionCapacity c;
  c.Nc = Ns;
  if (Le <= 0) return c;
  if (r <= 0 || fy <= 0) {
    c.alphaC = 0;
    c.Nc = 0;
    return c;
  }
  c.lamn = (Le / r) * std::sqrt(std::max(kf, 0.0)) * std::sqrt(fy / 250);
  c.alphaA = SteelRatioOrZero(2100 * (c.lamn - 13.5), c.lamn * c.lamn - 15.3 * c.lamn + 2050);
  c.lam = c.lamn + c.alphaA * alphaB;
  if (c.lam <= 0) return c;
  c.eta = std::max(0.0, 0.00326 * (c.lam - 13.5));
  const double q = (c.lam / 90) * (c.lam / 90);
  c.xi = (q + 1 + c.eta) / (2 * q);
  const double b = 90 / (c.xi * c.lam);
  c.alphaC = std::min(1.0, c.xi * (1 - std::sqrt(std::max(0.0, 1 - b * b))));
  c.Nc = std::min(c.alphaC * Ns, Ns);
  return c;
}

double SteelSquashLoad(const SpanMaterialDataClass& m) {
  const double kf = std::abs(m.spanData.kf) < 1e-6 ? 1.0 : m.spanData.kf;
  return kf * m.spanData.CSA * std::max(1, m.basicData.NumberOf) * SteelFlangeYield(m) / 1000;
}

double SteelAlphaB(SteelType kind, double kf) {
  switch (kind) {
    case CHS:
    case RB:
    case ZPR:
    case CPR:
    case RHS:
    case SHS:
    case LSB:
    case TH: return -0.5;
    case UB:
    case UC: return 0;
    default: return kf < 1 ? 1.0 : 0.5;
  }
}

double CalculateCompressionCapacity4600(const SpanMaterialDataClass& m, double Le, double r) {
  const double Fy = SteelWebYield(m);
  const double Aeff = m.spanData.Ae > 0 ? m.spanData.Ae : m.spanData.CSA;
  const double n = std::max(1, m.basicData.NumberOf);
  double fn = Fy;
  if (Le > 0) {
    // Slenderness of one member: members side by side each buckle alone.
    const double slender = SteelRatioOrZero(Le, r);
    const double foc = SteelRatioOrZero(std::numbers::pi * std::numbers::pi * m.basicData.YMod, slender * slender);
    if (foc <= 0) return 0;
    const double lc = std::sqrt(Fy / foc);
    fn = lc > 1.5 ? 0.877 * Fy / (lc * lc) : std::pow(0.658, lc * lc) * Fy;
  }
  return fn * Aeff * n / 1000;
}

double SteelTensionCapacity(const SpanMaterialDataClass& m) {
  const double n = std::max(1, m.basicData.NumberOf);
  if (ColdFormedSteelKind(m.spanData.TypeOfSteel)) {
    const double Fy = SteelWebYield(m);
    const double Anet = m.spanData.CSA - 32 * m.Web_thk();
    return std::min(m.spanData.CSA * Fy, 0.85 * std::max(0.0, Anet) * 490) / 1000 * n;
  }
  return m.spanData.CSA * SteelFlangeYield(m) / 1000 * n;
}

double SteelReducedSectionCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Ms, double Nstar,
                                   bool compression, double phiN, bool compact) {
  if (phiN <= 0) return 0;
  const double q = std::abs(Nstar) / phiN;
  const double linear = std::max(0.0, Ms * (1 - q));
  const SteelType k = m.spanData.TypeOfSteel;
  const bool kfOne = std::abs(m.spanData.kf) < 1e-6 || m.spanData.kf >= 0.9999;
  const bool plastic = compression && compact && kfOne && (k == UB || k == UC || k == CHS || k == RB || k == RHS || k == SHS);
  if (!plastic) return linear;
  if (axis == lat_YAxis && (k == UB || k == UC)) return std::min(Ms, std::max(0.0, 1.19 * Ms * (1 - q * q)));
  return std::min(Ms, 1.18 * linear);
}

double SteelOutOfPlaneCapacity(double Mb, double Mr, double Nstar, bool compression, double phiNcyOrNt) {
  if (phiNcyOrNt <= 0) return 0;
  const double q = std::abs(Nstar) / phiNcyOrNt;
  if (compression) return std::max(0.0, Mb * (1 - q));
  return std::min(Mr, Mb * (1 + q));
}

double SteelCombinedRatio(double Mstar, double phiM, double Mr, double Mo) {
  const double section = SteelActionRatio(Mstar, phiM * Mr);
  const double member = SteelActionRatio(Mstar, phiM * Mo);
  return std::abs(Mstar) <= 1e-9 ? 0 : std::max(section, member);
}

SteelBiaxialRatio SteelBiaxialBendingRatio(const SteelBiaxialInput& in) {
  SteelBiaxialRatio r;
  const double N = in.Nstar < 0 ? SteelActionRatio(in.Nstar, in.phi * in.Ns) : SteelActionRatio(in.Nstar, in.phi * in.Nt);
  const double rx = SteelActionRatio(in.Mx, in.phi * in.Msx);
  const double ry = SteelActionRatio(in.My, in.phi * in.Msy);
  const auto power = [](double a, double b) { return std::min(std::pow(a, 1.4) + std::pow(b, 1.4), kSteelNoCapacity); };
  r.section = std::min(N + rx + ry, kSteelNoCapacity);
  r.section = std::max(r.section, power(SteelActionRatio(in.Mx, in.phi * in.Mrx), SteelActionRatio(in.My, in.phi * in.Mry)));
  r.member = power(SteelActionRatio(in.Mx, in.phi * in.Mcx), SteelActionRatio(in.My, in.phi * in.Miy));
  return r;
}
