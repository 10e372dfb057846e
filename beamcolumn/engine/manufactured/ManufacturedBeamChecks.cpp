/*
 * Works out demand to capacity ratios for manufactured timber beams: I-joists with their
 * stability, ply reinforcement and web holes, and cross laminated panels. Small rule functions
 * decide which spans and points a check covers, and the check functions turn forces into ratios.
 * Most ratios pass through ManufacturedCapacityRatio, which turns an unusable capacity into
 * kManufacturedRatioExceeded. Where a section or ply value needed as a divisor is zero, some
 * functions register a calculation error instead.
 */
#include "ManufacturedBeamChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskInputCheck.h"
#include "VeskTimberFactorRules.h"

namespace {

// Spans count from 1. An index outside the list gives 0, and a negative length is read by its
// size.
double SpanLengthOf(const std::vector<double>& spans, int index) {
  if (index < 1 || index > static_cast<int>(spans.size())) return 0;
  return std::fabs(spans[static_cast<std::size_t>(index - 1)]);
}

void HaltManufactured(const char* message) { RegisterInputError(icc_CalculationHalted, QString::fromLatin1(message)); }

}  // namespace

double ManufacturedCapacityRatio(double demand, double capacity) {
  // Written as a negated comparison so that a NaN capacity also lands here. The capacity is tested
  // before the demand, so even a zero demand gives the exceeded ratio; callers skip the call when
  // there is no force.
  if (!(std::fabs(capacity) > 1e-12)) return kManufacturedRatioExceeded;
  const double ratio = std::fabs(demand / capacity);
  return std::isfinite(ratio) ? ratio : kManufacturedRatioExceeded;
}

// One span gives 1 and three or more give 2. Two spans give 2, or 1 when the left one is a
// cantilever.
int ManufacturedStabilityCase(int spans, bool leftCantilever) {
  if (spans == 2 && !leftCantilever) return 2;
  return spans < 3 ? 1 : 2;
}

double ManufacturedK12Bend(double k, double) { return std::fabs(k) < 1e-6 ? 1.0 : k; }

// Finds the hogging stability factor from the critical moment of the segments on both sides of the
// point. K12Bend never ends above k, which itself reads as 1 when it is practically zero.
IJoistHoggingStabilityResult IJoistHoggingK12(const IJoistHoggingStabilityInput& in) {
  IJoistHoggingStabilityResult r;
  const double k = std::fabs(in.k) < 1e-6 ? 1.0 : in.k;
  r.K12Bend = k;
  if (in.lay <= 1e-6) {
    // Held along its length: S1 = 0 and k12 = 1 (Cl 3.2.3.2).
    r.workedOut = true;
    r.K12Bend = std::min(k, 1.0);
    return r;
  }
  const double stiffness = in.eIyy * in.gJ;
  // Without usable stiffness or depth the result goes back with workedOut false and K12Bend still
  // at k, so callers have to look at workedOut.
  if (!(stiffness > 0) || !(in.eIxx > 0) || !(in.depth > 1e-6)) return r;
  auto sideG = [&](double length, double endMoment) {
    // A side without length returns 0, which marks it as unknown in the choice of g below.
    if (length <= 1e-6) return 0.0;
    const double beta = std::fabs(endMoment) <= 0.01 ? 0.0 : in.moment / endMoment;
    return TimberMomentRatioFactorG(beta, in.supportTorsion);
  };
  const double gLeft = sideG(in.segmentLeft, in.momentLeft), gRight = sideG(in.segmentRight, in.momentRight);
  // With both sides known the smaller factor governs. With one unknown its 0 would win a minimum,
  // so the maximum picks the known side.
  r.g = gLeft > 0 && gRight > 0 ? std::min(gLeft, gRight) : std::max(gLeft, gRight);
  // Neither side known: uniform moment, the least factor of the table.
  if (r.g <= 0) r.g = TimberMomentRatioFactorG(1, in.supportTorsion);
  const double mcr = r.g * std::sqrt(stiffness) / in.lay;  // N mm
  // mcr stays in N mm for the slenderness; the stored Mcr is in kN m.
  r.Mcr = mcr / 1e6;
  r.S1 = TimberSlendernessFromCriticalMoment(in.eIxx, in.depth, mcr);
  r.K12 = in.newZealand ? TimberStabilityFactorK12NZ(false, r.S1) : TimberStabilityFactorK12(in.rho, r.S1);
  r.K12Bend = std::min(k, r.K12);
  r.workedOut = true;
  return r;
}

// Index of the last moment before the size first falls: 2, 5, 9, 7 gives 2. Equal sizes do not
// count as a fall, so 5, 5, 3 gives 1. An empty list gives -1.
int ManufacturedNegativeMomentPeak(const std::vector<double>& moments) {
  if (moments.empty()) return -1;
  int peak = 0;
  for (std::size_t i = 1; i < moments.size(); ++i) {
    if (std::fabs(moments[i]) < std::fabs(moments[static_cast<std::size_t>(peak)])) return peak;
    peak = static_cast<int>(i);
  }
  return 0;  // no drop: the point itself
}

// Shear is checked everywhere except at an inner support with a reaction, and there only when an
// end span next to it is shorter than h.
bool ManufacturedShearChecked(const ManufacturedShearRuleInput& in) {
  const bool innerSupport =
      !in.isSpecial && in.reactionAtDistance && in.distance > 0 && in.distance < in.memberLength;
  if (!innerSupport) return true;
  const int spans = static_cast<int>(in.spanLengths.size());
  // A span missing from the list has length 0 and so counts as shorter than any positive h.
  if (in.spanIndex == 1 && SpanLengthOf(in.spanLengths, 1) < in.h) return true;
  if (in.spanIndex + 1 == spans && SpanLengthOf(in.spanLengths, spans) < in.h) return true;
  return false;
}

// The region is the cantilever span plus the part of the neighbouring span up to the support they
// share. Distances run from the member's left end.
bool InReinforcedCantileverRegion(const ReinforcedCantileverInput& in) {
  if (!in.reinforced) return false;
  const int spans = static_cast<int>(in.spanLengths.size());
  if (in.leftCantilever) {
    if (in.spanIndex == 1) return true;
    if (in.spanIndex == 2 && in.distance <= SpanLengthOf(in.spanLengths, 1)) return true;
  }
  if (in.rightCantilever && spans >= 1) {
    if (in.spanIndex == spans) return true;
    // The inner support of a right cantilever qualifies, as the left one's does.
    double total = 0;
    for (double l : in.spanLengths) total += std::fabs(l);
    // With spans 1, 4 and 1 the total is 6, so the right support lies at 5 and a point of span 2
    // qualifies from there on.
    if (in.spanIndex == spans - 1 && in.distance >= total - SpanLengthOf(in.spanLengths, spans)) return true;
  }
  return false;
}

double ReinforcedCantileverLength(const ReinforcedCantileverInput& in) {
  // Span 2 belongs to the left cantilever here because its support point counts as part of that
  // region. Other spans take the last span's length.
  if (in.leftCantilever && (in.spanIndex == 1 || in.spanIndex == 2)) return SpanLengthOf(in.spanLengths, 1);
  return SpanLengthOf(in.spanLengths, static_cast<int>(in.spanLengths.size()));
}

int ReinforcementNailCount(double cantileverLength) {
  // Part spacings are dropped: a length of 600 gives 1144 / 100 = 11.44, cut to 11, plus 1 makes
  // 12 nails. The lower bound keeps the count from going negative.
  return std::max(0, static_cast<int>(std::trunc((2 * cantileverLength - 56) / 100)) + 1);
}

IJoistReinforcementMoments CalculateIJoistReinforcementMoments(const IJoistReinforcement& r) {
  IJoistReinforcementMoments m;
  m.capacityNail = r.phiNail * r.K1 * r.k13Ply * r.k16Ply * r.k17Ply * r.qNail;
  m.numNails = ReinforcementNailCount(r.cantileverLength);
  // The nail group's force acts on a lever arm from flange centre to flange centre, the depth less
  // one flange depth. Dividing by 1e6 turns N mm into kN m.
  m.mNail = (r.codeDepth - r.flangeDepthMin) * r.noofPly * m.numNails * m.capacityNail / 1e6;
  m.mPly = r.K1 * r.noofPly * r.phiPly * r.fbPly * r.zxPly / 1e6;
  return m;
}

double GetIJoistReinforcementCapacity(const IJoistReinforcement& r) {
  const IJoistReinforcementMoments m = CalculateIJoistReinforcementMoments(r);
  // The moment has to pass through both the nails and the ply, so the weaker one sets the
  // capacity.
  return std::min(m.mNail, m.mPly);
}

IJoistReinforcementShear CalculateIJoistReinforcementShear(const IJoistReinforcement& r) {
  IJoistReinforcementShear v;
  // A zero thickness leaves the slenderness at 0, which makes the denominator 0 and returns the
  // result below with valid unset.
  const double sPly = std::fabs(r.thickply) > 1e-12 ? r.webDepth * r.g61 / r.thickply : 0.0;
  const double denominator = sPly * sPly * r.K1 * 15 * r.basicFsply;
  if (!(std::fabs(denominator) > 1e-12) || !(std::fabs(r.eply) > 1e-12)) return v;
  v.valid = true;
  v.sPly = sPly;
  // The factor stops at 1, reached once eply / denominator is 0.5 or more; a quotient of 0.2 gives
  // 0.7.
  v.k12Ply = std::min(r.eply / denominator + 0.5, 1.0);
  v.fsPly = r.codeDepth * 0.4 * r.thickply * r.K1 * r.noofPly * r.phiPly * v.k12Ply * r.k19Ply * r.g19 * r.basicFsply;
  // This nail value also takes k14Ply, which the one for the moments does not, so the two are not
  // interchangeable.
  const double capacityNail = r.K1 * r.phiNail * r.k13Ply * r.k14Ply * r.k16Ply * r.k17Ply * r.qNail;
  v.nails = r.noofPly * ReinforcementNailCount(r.cantileverLength) * capacityNail;
  return v;
}

double GetIJoistReinforcementWebStiffness(const IJoistReinforcement& r) {
  const IJoistReinforcementShear v = CalculateIJoistReinforcementShear(r);
  if (!v.valid) {
    HaltManufactured("Ply thickness, E Ply, K1 or F's of ply = 0 when calculating the web stiffness for I Joist "
                     "reinforcement.");
    return 0;
  }
  // The weaker of nails and ply governs, turned from N into kN.
  return std::min(v.nails, v.fsPly) / 1000;
}

// Checks axial force, shear and moment at one point. The axial part comes first because it sets
// maxResidualMoment, which the moment part then uses as its capacity.
IBeamPointResult CheckIBeamAtPoint(const IBeamPointInput& in) {
  IBeamPointResult r;
  // Forces this small count as none, and their ratios keep their initial values.
  r.checkAxial = std::fabs(in.N) > 0.02;
  r.checkShear = std::fabs(in.V) > 0.02;
  r.checkMoment = std::fabs(in.M) > 0.01;
  const double N = r.checkAxial ? std::fabs(in.N) : 0.0;
  const double V = r.checkShear ? std::fabs(in.V) : 0.0;
  const double M = r.checkMoment ? std::fabs(in.M) : 0.0;
  r.maxResidualMoment = in.Mcap;
  if (r.checkAxial) {
    const double residual = in.Mcap - M;
    // The moment alone uses up the capacity, so nothing is left for axial force. maxResidualMoment
    // stays at Mcap and the moment ratio is still worked out.
    if (residual <= 0) {
      r.axialRatio = kManufacturedRatioExceeded;
    } else {
      // The residual moment divided by the depth in metres gives the axial force it can stand for.
      const double capacity =
          in.depth > 1e-6 ? in.chiBending * in.numberOf * residual / (in.depth / 1000) : 0.0;
      r.axialRatio = ManufacturedCapacityRatio(N, in.K12X * capacity * in.K1);
      // With Mcap 10, M 4 and an axial ratio of 0.25, the moment check gets 0.75 * 10 = 7.5. At a
      // ratio of 1 or more it gets the plain residual, 6.
      r.maxResidualMoment = r.axialRatio < 1 ? (1 - r.axialRatio) * in.Mcap : residual;
    }
  }
  if (r.checkShear && in.shearRulePasses)
    r.shearRatio = ManufacturedCapacityRatio(V, in.chiShear * (in.shearMax * in.K + in.reinforcementWebStiffness));
  if (r.checkMoment) {
    const double capacity =
        in.chiBending * (in.reinforcementCapacity + r.maxResidualMoment * in.numberOf);
    r.momentRatio = ManufacturedCapacityRatio(M, in.K12Bend * capacity * in.K1);
  }
  return r;
}

IBeamHoleSection SetIBeamHoleSection(const IBeamHoleInput& in) {
  IBeamHoleSection s;
  const double D = in.webDepth;
  // A round hole takes w as its diameter and gets only a depth and an area ratio; CheckIBeamHole
  // works out no Vierendeel stress for it.
  if (in.round) {
    s.Depth = in.w;
    s.ReducedAreaRatio = D > 1e-6 ? (D - in.w) / D : 0.0;
    return s;
  }
  const double t = in.webThick, d = in.d, fd = in.flangeDepthMin, fw = in.flangeWidth;
  s.Depth = d;
  s.Width = in.w;
  s.ReducedAreaRatio = D > 1e-6 ? (D - d) / D : 0.0;
  s.Y = d / 2;
  // The web removed by the hole: t d^3 / 12 per piece.
  const double gross = std::fabs(in.yMod) > 1e-12 ? in.manEI / in.yMod * 1000 : 0.0;
  // InertiaN and InertiaT are kept in 1e6 mm4, which CheckIBeamHole multiplies back.
  s.InertiaN = gross - in.numberOf * t * d * d * d / 12 / 1e6;
  // The tee above (or below) the hole: web stub g and flange, centroid by areas.
  const double g = (D - d) / 2;
  const double webArea = t * g, flangeArea = fw * fd;
  const double area = webArea + flangeArea;
  // Measured from the hole's edge outwards. A stub of 10 by 50 with a flange of 50 by 40 gives
  // (500 * 25 + 2000 * 70) / 2500 = 61.
  s.Yt = area > 1e-12 ? (webArea * g / 2 + flangeArea * (g + fd / 2)) / area : 0.0;
  const double own = t * g * g * g / 12 + fw * fd * fd * fd / 12;
  // Own inertias plus each area times its squared distance from the tee's centroid.
  s.InertiaT = (own + webArea * std::pow(g / 2 - s.Yt, 2) + flangeArea * std::pow(g + fd / 2 - s.Yt, 2)) / 1e6;
  return s;
}

// The larger of the shear ratio and the Vierendeel ratio governs the hole.
IBeamHoleStressResult CheckIBeamHole(const IBeamHoleStressInput& in) {
  IBeamHoleStressResult r;
  const QString heading = in.combinedHeading.toUpper();
  if (!in.round && !heading.contains(QLatin1String("FPL")) && !heading.contains(QLatin1String("PLL"))) {
    const double iN = in.section.InertiaN * 1e6, iT = in.section.InertiaT * 1e6;
    if (std::fabs(iN) > 1e-12 && std::fabs(iT) > 1e-12) {
      // Bending over the net section plus the local bending of the tee, where the shear acts over
      // half the hole's width. The terms keep their signs here; the size is taken only in the
      // ratio.
      r.vierendeelStress = in.momentAtCenter * 1e6 * in.section.Y / iN +
                           in.shearAtCenter * 1e3 * (in.section.Width / 2) * in.section.Yt / iT;
    } else {
      HaltManufactured("It or In was found to be 0 when determining the Vierendeel Stress of an I Beam hole.");
    }
  }
  if (std::fabs(in.reducedAllowableShear) > 1e-12) {
    r.holeShear = in.shearMax / in.reducedAllowableShear;
  } else {
    HaltManufactured("Reduced Allowable Shear = 0 when Maximum shear acting on a hole of the I Beam.");
  }
  // Without a Vierendeel stress (a round hole, a point-load heading) there is
  // nothing to divide: a missing allowable only matters when there is one.
  if (r.vierendeelStress != 0) {
    if (std::fabs(in.allowableVierendeelStress) > 1e-12) {
      r.holeVierendeel = std::fabs(r.vierendeelStress / in.allowableVierendeelStress);
    } else {
      HaltManufactured("AllowableVierendeelStress = 0 when determining the Vierendeel Stress on a hole of the I "
                       "Beam.");
    }
  }
  r.ratio = std::max(r.holeVierendeel, r.holeShear);
  return r;
}

CrossLamPunchingResult CheckCrossLamPunching(const CrossLamPunchingInput& in) {
  CrossLamPunchingResult r;
  if (std::fabs(in.P) <= 1e-6) return r;
  const double panels = in.numberOf * in.width;
  const double b = std::min(in.bearingWidth, panels);
  // Past this return b equals bearingWidth.
  if (in.bearingWidth >= panels) return r;  // the load spreads over the full width
  r.checkPunchingShear = true;
  // A rectangular bearing of 100 by 150 has a perimeter of 500; otherwise b is the diameter of a
  // circle.
  r.shearPerimLength = in.rectangularBearing ? 2 * in.bearingLength + 2 * b : b * std::numbers::pi;
  r.punchingCapacity = r.shearPerimLength * in.maxAllowShearPerp * 0.4 / 1000;
  // A punching check without a capacity fails rather than passes.
  r.ratio = r.punchingCapacity <= 1e-6 ? kManufacturedRatioExceeded : std::fabs(in.P / r.punchingCapacity);
  return r;
}

CrossLamPointResult CheckCrossLamAtPoint(const CrossLamPointInput& in) {
  CrossLamPointResult r;
  r.shearCapacity = in.designWidth * (in.yAxis ? in.maxAllowShearY : in.maxAllowShearPerp) / 1000;
  // phi k1 R (AS 1720.1:2010 Cl 2.3, 2.4.1.1): the product's k1 replaces
  // the combination's, it never multiplies it.
  const double k1 = in.useK1 ? in.manK1 : in.K1;
  // A zero force skips its check, since a zero capacity would otherwise report the exceeded ratio
  // without any load.
  if (in.N != 0) r.axialRatio = ManufacturedCapacityRatio(in.N, in.chiShear * k1 * in.maxAxialX);
  if (in.shearRulePasses && in.V != 0)
    r.shearRatio = ManufacturedCapacityRatio(in.V, in.chiShear * k1 * r.shearCapacity);
  if (in.M != 0) {
    // About the X axis the sign of the moment picks the capacity; about Y one capacity serves both
    // signs.
    const double Ma = in.yAxis ? in.maxAllowMomentY : (in.M <= 0 ? in.maxAllowMomNegX : in.maxAllowMomPosX);
    // A moment without a published capacity fails rather than passes.
    r.momentRatio = ManufacturedCapacityRatio(in.M, in.chiBending * k1 * Ma);
  }
  return r;
}
