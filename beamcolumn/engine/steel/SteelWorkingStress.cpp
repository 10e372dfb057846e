/*
 * Derives permissible steel stresses to AS 1250 and the cold-formed formulas from one span's
 * section record, and turns actual stresses into ratios of them. The functions share no state:
 * inputs come as arguments and results go back by value. Where a result carries a fault text, the
 * caller has to test it before using the numbers. SteelWorkingRatio is the common last step, so a
 * missing permissible stress reads 9999 instead of dividing by zero. CalcSteelFac serves columns
 * and also the web acting as a strut in the bearing check.
 */
#include "SteelWorkingStress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanMaterialData.h"
#include "SteelMemberCapacity.h"
#include "SteelSectionCapacity.h"

// The order of the tests matters: no action reads 0 even where the permissible stress is also 0,
// while 50 MPa against 0 reads 9999. Signs are dropped, and a NaN or infinity from an earlier
// division counts as no capacity.
double SteelWorkingRatio(double actual, double permissible) {
  if (!std::isfinite(actual) || !std::isfinite(permissible)) return kSteelWorkingNoCapacity;
  if (std::abs(actual) <= 1e-12) return 0;
  if (std::abs(permissible) <= 1e-6) return kSteelWorkingNoCapacity;
  return std::min(std::abs(actual / permissible), kSteelWorkingNoCapacity);
}

// Takes the smaller root of the quadratic joining yield and elastic buckling, with an imperfection
// term eta that grows with lambda squared. For fy 250, YMod 200000 and lambda 100: f = 197.4, eta
// = 0.3, a = 253.3 and the result is about 79 MPa. At low slenderness it tends to 0.6 fy.
SteelWorkingValue CalcSteelFac(const SpanMaterialDataClass& m, double lambda, double* fo) {
  SteelWorkingValue r;
  const double fy = m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
  if (lambda <= 0 || m.basicData.YMod <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered when calculating fco or k in ..SteelAS1250.331");
    if (fo) *fo = 0;
    return r;
  }
  const double f = std::numbers::pi * std::numbers::pi * m.basicData.YMod / (lambda * lambda);
  if (fo) *fo = f;
  const double eta = 3e-5 * lambda * lambda;
  const double a = (fy + (1 + eta) * f) / 2;
  // With positive fy the term under the root cannot be negative in exact arithmetic; the floor of
  // 0 keeps rounding from turning the result into NaN.
  r.value = 0.6 * (a - std::sqrt(std::max(0.0, a * a - fy * f)));
  return r;
}

SteelWorkingValue CalcSteelFbc(const SpanMaterialDataClass& m, double K2, double K1, double lambda) {
  SteelWorkingValue r;
  const double fy = m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
  const double D = m.basicData.Depth, T = m.Flange_thk(), tw = m.Web_thk();
  // The design code passes a lambda of 1 where nothing buckles, so this returns before any section
  // dimension matters.
  if (lambda <= 1) {
    r.equation = Eq4;
    r.value = 0.66 * fy;
    return r;
  }
  // C1 is the shorter part of the depth as cy divides it, so C2 / C1 is at least 1. A cy of 0 or
  // outside the depth falls back to mid-depth and a ratio of 1.
  double C1 = m.spanData.cy > D / 2 ? D - m.spanData.cy : m.spanData.cy;
  if (C1 <= 0) C1 = D / 2;
  const double C2 = D - C1;
  if (D <= 0 || C1 <= 0 || fy <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered when calculating K12B,B,A or Fob in ..SteelAS1250.225");
    return r;
  }
  const double B = 2650000 / (lambda * lambda);
  const double A = B * std::sqrt(1 + (lambda * T / D) * (lambda * T / D) / 20);
  // K2 = 0 keeps A alone. K2 = -1 leaves A - B, which is above 0 only through the T / D term, so a
  // flange thickness of 0 ends in the fault below.
  double Fob = (B * K2 + A) * K1 * C2 / C1;
  if ((m.spanData.TypeOfSteel == UB || m.spanData.TypeOfSteel == UC) && tw > 0 && T / tw <= 2 && (D - 2 * T) / tw <= 1344 / std::sqrt(fy))
    Fob *= 1.2;
  if (Fob <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered when calculating All_Fb_Steel in ..SteelAS1250.255");
    return r;
  }
  // Both forms give 0.45 fy at Fob = fy, so there is no jump. The second approaches 0.95 fy as Fob
  // grows and relies on the caller to cap it.
  if (fy >= Fob) {
    r.equation = Eq9;
    r.value = Fob * (0.55 - 0.1 * Fob / fy);
  } else {
    r.equation = Eq10;
    r.value = (0.95 - 0.5 * std::sqrt(fy / Fob)) * fy;
  }
  return r;
}

SteelWorkingValue SteelWorkingShearStress(const SpanMaterialDataClass& m) {
  SteelWorkingValue r;
  const double fy = m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
  if (m.spanData.TypeOfSteel == SP) {
    r.value = 0.45 * fy;
    r.equation = Eq6;
    return r;
  }
  r.value = 0.37 * fy;
  r.equation = Eq7;
  if (m.spanData.TypeOfSteel == CHS || m.spanData.TypeOfSteel == RB) return r;
  const double h = m.basicData.Depth - 2 * m.Flange_thk();
  const double slender = SteelRatioOrZero(h, m.Web_thk());
  if (slender <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered when calculating f in ..SteelAS1250.460");
    // The value already holds 0.37 fy here, so it is cleared to keep the rule that a fault comes
    // with 0.
    r.value = 0;
    return r;
  }
  // At fy 250 the yield limit is 92.5 MPa, and buckling takes over beyond a slenderness of 80; at
  // 100 it leaves 59.2 MPa.
  const double buckling = 5.92e5 / (slender * slender);
  if (buckling < r.value) {
    r.value = buckling;
    r.equation = Eq8;
  }
  return r;
}

SteelWorkingValue SteelColdFormedShearStress(const SpanMaterialDataClass& m) {
  SteelWorkingValue r;
  const double fy = m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
  const double tw = m.Web_thk();
  const double w = SteelRatioOrZero(m.basicData.Depth - 2 * tw, tw);
  if (w <= 0 || fy <= 0) {
    r.fault = QStringLiteral("A divide by zero was encountered when calculating fp in SDES.");
    return r;
  }
  // The two formulas meet at w = 621 sqrt(5.34 / fy); the elastic one holds beyond.
  if (w <= 621 * std::sqrt(5.34 / fy)) {
    // At fy 450 the cap of 180 MPa governs up to w of about 47; the stress then falls to about 125
    // MPa at the changeover near w = 68.
    r.value = std::min(173 * std::sqrt(5.34 * fy) / w, 0.4 * fy);
    r.equation = Eq1;
  } else {
    r.value = 571380 / (w * w);
    r.equation = Eq2;
  }
  return r;
}

// The 0.6 fy cap governs once Fob passes about 2.04 fy. An Fob of 0 gives 0, which
// SteelWorkingRatio then reads as no capacity for a real moment.
double SteelColdFormedBendingStress(double fy, double Fob) {
  if (fy <= 0 || Fob <= 0) return 0;
  const double F = fy < Fob ? (0.95 - 0.5 * std::sqrt(fy / Fob)) * fy : Fob * (0.55 - 0.1 * Fob / fy);
  return std::min(0.6 * fy, F);
}

SteelColdFormedPermissible SteelColdFormedPermissibleStresses(const SpanMaterialDataClass& m, double e,
                                                              double spanLength, bool hogging) {
  SteelColdFormedPermissible p;
  const double fy = m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
  const double Ls = std::round(spanLength);
  // For a span of 6000, a spacing of 6000 is case 1, 3000 is case 2 and 2000 is case 3. A
  // spanLength of 0 gives case 1.
  p.restraintCase = e >= Ls ? 1 : SteelRatioOrZero(Ls, e) <= 2 ? 2 : 3;
  static constexpr double kSagging[] = {1.3, 0.84, 0.78}, kHogging[] = {0.52, 0.63, 0.68};
  p.Cm = (hogging ? kHogging : kSagging)[p.restraintCase - 1];
  // The stresses act on the gross area: the effective part of it carries them.
  const double A = m.spanData.CSA, Ae = m.spanData.Ae;
  const double effective = A > 0 && Ae > 0 ? std::min(1.0, Ae / A) : 1.0;
  p.Ft = 0.6 * fy * effective;
  if (e <= 0) {
    // Ft is overwritten as well, so the effective area does not reduce it on this path.
    p.Fcx = p.Fcy = p.Fbx = p.Fby = p.Ft = 0.6 * fy;
    return p;
  }
  const double E = m.basicData.YMod, Iw = m.spanData.Iw;
  const double Zx = m.basicData.Zxx, Zy = m.spanData.Zyy, rx = m.spanData.Rxx, ry = m.spanData.ryy;
  if (rx <= 0 || ry <= 0 || Zx <= 0 || Zy <= 0 || p.Cm <= 0) {
    p.fault = QStringLiteral("A divide by zero was encountered when calculating L-r, Fo or A in ..SteelAS1250.150");
    return p;
  }
  // Both axes buckle over the same spacing e. A slenderness of 100 gives 72.2 MPa; at fy 450 with
  // a fully effective area, the 270 MPa cap ends near 52.
  const auto column = [&](double r) { return std::min(0.6 * fy * effective, 722000 / ((e / r) * (e / r))); };
  p.Fcx = column(rx);
  p.Fcy = column(ry);
  const double pi2 = std::numbers::pi * std::numbers::pi;
  // Bending about one axis takes the second moment of area about the other: Iyy goes with Zx, Ixx
  // with Zy. An Iw of 0 makes Fob and the bending stress 0.
  p.Fobx = pi2 * E * std::sqrt(std::max(0.0, m.spanData.Iyy * Iw)) / p.Cm / (e * e) / Zx;
  p.Foby = pi2 * E * std::sqrt(std::max(0.0, m.Ixx() * Iw)) / p.Cm / (e * e) / Zy;
  p.Fbx = SteelColdFormedBendingStress(fy, p.Fobx);
  p.Fby = SteelColdFormedBendingStress(fy, p.Foby);
  return p;
}

double SteelColdFormedWebCrippling(const SpanMaterialDataClass& m, bool atReaction, double bearingLength) {
  const double fy = m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
  const double tw = m.Web_thk(), D = m.basicData.Depth;
  if (tw <= 0 || bearingLength <= 0) return 0;
  // The permissible-load form in kip and ksi units taken to kN and MPa:
  // t^2 k with k = fy/33 ksi = fy/228 MPa, and 1 kip/in^2 over 33 = 1/33 000 kN/mm^2.
  const double N = bearingLength;
  const double C = tw * tw * fy / 33000;
  const double c[6] = {atReaction ? 98.0 : 305.0, atReaction ? 4.2 : 2.3,   atReaction ? 0.022 : 0.009,
                       atReaction ? 0.011 : 0.5, atReaction ? 1.33 : 1.22, atReaction ? 0.33 : 0.22};
  // At a reaction with tw 1.9, D 200, N 65 and fy 450: C = 0.0492, the first bracket is 161.3, the
  // last 0.679, and the capacity about 5.4 kN. A slender web can drive the bracket negative, hence
  // the floor below.
  const double cap = C * (c[0] + c[1] * N / tw - c[2] * (N / tw) * (D / tw) - c[3] * D / tw) * (c[4] - c[5] * fy / 228);
  return std::isfinite(cap) ? std::max(cap, 0.0) : 0;
}

double SteelWorkingShearArea(const SpanMaterialDataClass& m, int pieces, double holeDiameter) {
  const double n = std::max(1, pieces), D = m.basicData.Depth, tw = m.Web_thk();
  const double hole = std::max(0.0, holeDiameter) * tw;
  switch (m.spanData.TypeOfSteel) {
    case CHS:
    case RB: return n * 0.6 * m.spanData.CSA;
    case RHS:
    case SHS:
    // Two webs, each losing the hole: D 200, tw 6 and a 50 hole give 2 * (1200 - 300) = 1800 mm^2
    // for one piece.
    case TH: return n * 2 * std::max(0.0, tw * D - hole);
    case SP: return n * std::max(0.0, m.spanData.CSA - hole);
    case LSB:
    case NotDef: return 0;
    default: return n * std::max(0.0, tw * D - hole);
  }
}

double SteelWorkingMomentCoefficient(double Ml, double M2, double M3, double M4, double Mr, bool cantilever) {
  SteelRestraintSegment span;
  span.Ml = Ml, span.M2 = M2, span.M3 = M3, span.M4 = M4, span.Mr = Mr;
  if (cantilever || SteelSegmentHasTransverseLoad(span)) return 1.0;
  // The floor of 0.4 governs once the end moment ratio exceeds 0.5; a ratio of 0 gives 0.6 and -1
  // gives 1.0.
  return std::max(0.4, 0.6 - 0.4 * SteelEndMomentRatio(Ml, Mr));
}

SteelWorkingInteraction SteelWorkingCombined(double N, double fa, double fb, double Fac, double Fbx, double Fco,
                                             double Ft, double fy, double Cm, bool atReaction) {
  SteelWorkingInteraction r;
  if (N < 0) {
    if (atReaction) {
      r.axial = SteelWorkingRatio(fa, 0.6 * fy);
      r.moment = SteelWorkingRatio(fb, Fbx);
      r.equation = Eq13;
    } else {
      r.axial = SteelWorkingRatio(fa, Fac);
      if (r.axial <= 0.15) {
        r.moment = SteelWorkingRatio(fb, Fbx);
        r.equation = Eq14;
      } else {
        // Amplified for the axial force: Cm fb / (1 - fa / 0.6 Fco).
        const double amplifier = 1 - SteelRatioOrZero(fa, 0.6 * Fco);
        // With fa 30 and Fco 197.4 the amplifier is 1 - 30 / 118.4 = 0.75, raising fb by a third
        // at Cm 1. Once fa reaches 0.6 Fco there is no stable state left, so the moment reads 9999
        // whatever its size.
        r.moment = Fco != 0 && amplifier > 0 ? SteelWorkingRatio(fb * Cm / amplifier, Fbx) : kSteelWorkingNoCapacity;
        r.equation = Eq16;
      }
    }
  } else if (N > 0) {
    // Ft is tested for its sign because SteelWorkingRatio takes absolute values and would accept a
    // negative one.
    r.axial = Ft <= 0 ? kSteelWorkingNoCapacity : SteelWorkingRatio(fa, Ft);
    r.moment = SteelWorkingRatio(fb, 0.66 * fy);
    r.equation = Eq15;
  } else {
    r.moment = SteelWorkingRatio(fb, Fbx);
  }
  r.combined = std::min(r.axial + r.moment, kSteelWorkingNoCapacity);
  return r;
}

SteelWorkingBearing CalculateSteelWorkingBearing(const SpanMaterialDataClass& m, double R, double bearingLength) {
  SteelWorkingBearing b;
  if (R < 0 || bearingLength <= 0 || R == 0) return b;
  const double D = m.basicData.Depth, B = m.basicData.Width, tw = m.Web_thk();
  b.Fp = 0.75 * m.spanData.fyld;
  // R in kN becomes N: 100 kN over 100 x 150 mm is 6.7 MPa. A width of 0 gives infinity, which
  // reads 9999.
  b.fbear = SteelWorkingRatio(R * 1e3 / (bearingLength * B), b.Fp);
  b.f_F = b.fbear;
  const double Facs = CalcSteelFac(m, std::sqrt(3.0) * SteelRatioOrZero(m.spanData.d, tw)).value;
  // The load spreads over the bearing length plus half the depth. Without web thickness or a strut
  // stress this is 0 kN, so any reaction that gets here reads 9999.
  const double web = tw * Facs * (D / 2 + bearingLength) / 1000;
  b.f_F = std::max(b.f_F, SteelWorkingRatio(R, web));
  return b;
}
