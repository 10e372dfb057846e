#include "SteelActionCapacity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanMaterialData.h"
#include "SteelSectionCapacity.h"

double SteelActionRatio(double action, double capacity) {
  // A capacity or action that is not a number was not worked out: the
  // check fails, never passes (std::min would hand a NaN on).
  if (!std::isfinite(action) || !std::isfinite(capacity)) return kSteelNoCapacity;
  if (std::abs(action) <= 1e-9) return 0;
  if (capacity <= 1e-6) return kSteelNoCapacity;
  return std::min(std::abs(action) / capacity, kSteelNoCapacity);
}

namespace {

// Cl 5.11.3: fvm*/fva* of a tee or angle web from the elastic shear stress
// V Q/(I t) over the web at the neutral axis, the section taken as its two
// plates without root fillets (the fillets only lower the peak). Across the
// flange a single rectangle: 1.5.
double SteelWebShearStressRatio(const SpanMaterialDataClass& m, bool aboutX, double webDepth) {
  constexpr double kRectangle = 1.5;
  if (!aboutX) return kRectangle;
  const SteelType k = m.spanData.TypeOfSteel;
  const double D = m.basicData.Depth, B = m.basicData.Width, tf = m.Flange_thk(), tw = m.Web_thk();
  // The flange plate and the stem below it, measured from the flange's face.
  const double flangeWidth = k == IT ? B : B - tw;
  const double stem = k == IT ? D - tf : D;
  const double stemTop = k == IT ? tf : 0;
  const double Af = flangeWidth * tf, As = stem * tw;
  if (Af <= 0 || As <= 0 || webDepth <= 0) return kRectangle;
  const double yf = tf / 2, ys = stemTop + stem / 2;
  const double yc = (Af * yf + As * ys) / (Af + As);
  const double I = flangeWidth * tf * tf * tf / 12 + Af * (yc - yf) * (yc - yf) + tw * stem * stem * stem / 12 +
                   As * (ys - yc) * (ys - yc);
  // First moment of the web below the neutral axis, or of the whole stem
  // where the axis lies in the flange (its peak is then at the junction).
  const double below = std::min(D - yc, stem);
  const double Q = tw * below * (yc < stemTop ? (ys - yc) * stem / below : below / 2);
  const double ratio = SteelRatioOrZero(Q * webDepth, I);
  return ratio >= 1 ? ratio : kRectangle;
}

// Minimum tensile strength of the grade that has this yield stress, MPa:
// AS/NZS 1163 for hollow sections (C250, C350, C450), AS/NZS 3679.1 for
// hot-rolled and AS/NZS 3678 for welded plate (grades 250, 300 and 350), AS 1397
// for cold-formed sheet (G300, G450, G500, G550). A size's own Fu holds;
// a yield no grade matches takes fu = fy, so 0.85 fu never exceeds the yield.
double SteelGradeTensileStrength(const SpanMaterialDataClass& m) {
  if (m.spanData.Fu > 0) return m.spanData.Fu;
  const SteelType k = m.spanData.TypeOfSteel;
  const double fy = std::min(SteelFlangeYield(m), SteelWebYield(m));
  const auto near = [fy](double v) { return std::abs(fy - v) < 0.5; };
  if (ColdFormedSteelKind(k)) {
    if (near(300)) return 340;
    if (near(450)) return 480;
    if (near(500)) return 520;
    if (near(550)) return 550;
  } else if (k == RHS || k == SHS || k == CHS) {
    if (near(250)) return 320;
    if (near(350)) return 430;
    if (near(450)) return 500;
  } else {
    const bool welded = m.spanData.ResidualStressType == rst_HW || m.spanData.ResidualStressType == rst_LW;
    if (fy >= 229.5 && fy <= 260.5) return 410;
    if (fy >= 279.5 && fy <= 320.5) return welded ? 430 : 440;
    if (fy >= 329.5 && fy <= 360.5) return welded ? 450 : 480;
  }
  return fy;
}

}  // namespace

double SteelShearYield(const SpanMaterialDataClass& m, LoadAxisTypeSet axis) {
  const SteelType k = m.spanData.TypeOfSteel;
  return (k == UB || k == UC || k == CH) && axis == lat_YAxis ? SteelFlangeYield(m) : SteelWebYield(m);
}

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
  const double yield = SteelShearYield(m, axis);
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
    s.Aw = 2 * B * tf * n;
    s.d_t_t_ratio = SteelRatioOrZero(B, tf) * std::sqrt(fy / 250);
  } else {
    const double dw = k == EA || k == IT || k == UA ? D - tf : k == MSF ? D : D - 2 * tf;
    clear = aboutX ? dw : B;
    s.Aw = tw * effWebDepth * n;
    s.d_t_t_ratio = SteelRatioOrZero(clear, tw) * std::sqrt(fyw / 250);
  }
  s.Vw = 0.6 * yield * s.Aw / 1000;
  // Cl 5.11.5.1: alpha_v = (82/slenderness)^2, at most 1 (a stocky web).
  s.Ov = s.d_t_t_ratio > 82 ? (82 / s.d_t_t_ratio) * (82 / s.d_t_t_ratio) : 1.0;
  s.Vb = s.Ov * s.Vw;
  if (k == EA || k == IT || k == UA) {
    // Cl 5.11.3: a non-uniform shear stress distribution, 2 Vu/(0.9 + fvm*/fva*).
    s.fvmOverFva = SteelWebShearStressRatio(m, aboutX, effWebDepth);
    s.Vw = std::min(2 * s.Vb / (s.fvmOverFva + 0.9), s.Vb);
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

SteelShearBendingCheck CheckSteelShearBending(bool coldFormed, double Vstar, double Mstar, double phiV, double Vv,
                                              double phiM, double Ms) {
  SteelShearBendingCheck s;
  s.momentRatio = SteelActionRatio(Mstar, phiM * Ms);
  if (coldFormed) {
    s.Vvm = std::abs(Vv);
    s.shearRatio = SteelActionRatio(Vstar, phiV * s.Vvm);
    s.ratio = std::min(s.momentRatio * s.momentRatio + s.shearRatio * s.shearRatio, kSteelNoCapacity);
    return s;
  }
  s.Vvm = SteelShearBendingCapacity(Vv, Mstar, phiM * Ms);
  s.factor = SteelRatioOrZero(s.Vvm, Vv);
  s.shearRatio = SteelActionRatio(Vstar, phiV * s.Vvm);
  s.ratio = s.momentRatio > 1 ? std::max(s.shearRatio, s.momentRatio) : s.shearRatio;
  return s;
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
  const double n = std::max(1, m.basicData.NumberOf);
  // AS/NZS 4600: the effective area at yield carries it.
  if (ColdFormedSteelKind(m.spanData.TypeOfSteel))
    return (m.spanData.Ae > 0 ? m.spanData.Ae : m.spanData.CSA) * n * SteelWebYield(m) / 1000;
  return SteelFormFactor(m) * m.spanData.CSA * n * SteelFlangeYield(m) / 1000;
}

double SteelAlphaB(SteelType kind, double kf, ResidualStressTypeSet residual) {
  const bool kfOne = kf >= 0.9999 || std::abs(kf) < 1e-6;
  switch (kind) {
    case CHS:
    case RHS:
    case SHS:
      // Tables 6.3.3(1) and (2): hot-formed or stress-relieved tubes -1.0
      // (kf 1) and -0.5 (kf < 1); cold-formed ones -0.5 and 0.
      if (residual == rst_SR) return kfOne ? -1.0 : -0.5;
      return kfOne ? -0.5 : 0.0;
    case RB:
    case ZPR:
    case CPR:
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
  const double Ag = m.spanData.CSA, fu = SteelGradeTensileStrength(m);
  if (ColdFormedSteelKind(m.spanData.TypeOfSteel)) {
    // AS/NZS 4600 Cl 3.2: one 32 mm bolt hole through the web, kt 0.85.
    const double Fy = SteelWebYield(m);
    const double Anet = Ag - 32 * m.Web_thk();
    return std::min(Ag * Fy, 0.85 * 0.85 * std::max(0.0, Anet) * fu) / 1000 * n;
  }
  // Cl 7.2: the lesser of gross yield and fracture 0.85 kt An fu; the record
  // knows no holes or end connection, so An = Ag and kt = 1 (Cl 7.3.1).
  return std::min(Ag * SteelFlangeYield(m), 0.85 * Ag * fu) / 1000 * n;
}

double SteelReducedSectionCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Ms, double Nstar,
                                   bool compression, double phiN, bool compact) {
  if (phiN <= 0) return 0;
  const double q = std::abs(Nstar) / phiN;
  const double linear = std::max(0.0, Ms * (1 - q));
  const SteelType k = m.spanData.TypeOfSteel;
  const bool kfOne = SteelFormFactor(m) >= 0.9999;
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
