#include "VeskTimberMemberCapacity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "VeskInputCheck.h"
#include "VeskTextUtils.h"
#include "VeskTimberFactorRules.h"

namespace {

double TimberBreadth(const SpanMaterialDataClass& span) {
  return span.spanData.EffectiveWidth > 1e-6 ? span.spanData.EffectiveWidth : span.basicData.Width;
}

int TimberPieces(const SpanMaterialDataClass& span) { return std::max(span.basicData.NumberOf, 1); }


double TimberRhoOf(const SpanMaterialDataClass& span, bool limitState, bool bending, double e, double f,
                   double loadRatio) {
  if (auto named = TimberNamedGradeRho(span.grade(), bending, static_cast<int>(span.spanData.Moisture))) return *named;
  return TimberMaterialConstantRho(limitState, bending, static_cast<int>(span.spanData.Moisture), e, f, loadRatio);
}

double TimberK12(const TimberCheckFactors& k, const SpanMaterialDataClass& span, double rho, double s) {
  return k.code == mct_NewZealand ? TimberStabilityFactorK12NZ(span.spanData.TimberRemainsGreen, s)
                                  : TimberStabilityFactorK12(rho, s);
}

// S1 by restraint case (Cl 3.2.3.2).
double TimberSimpleBeamSlenderness(const SpanMaterialDataClass& span, const TimberBendingResult& r,
                                   const TimberBendingInput& in, double d, double b) {
  if (b <= 1e-6 || d <= 1e-6) return 0.0;
  switch (TimberRestraintCaseOf(span, r.Rho, r.Lcomp, r.LTens, in.loadOnTensionFace, in.span)) {
    case TimberRestraintCase::HeldAlong: return 0.0;
    case TimberRestraintCase::HeldTensionEdgeTwistRestrained: {
      const double a = std::numbers::pi * d / r.Lcomp;
      return 1.5 * (d / b) / std::sqrt(a * a + 0.4);
    }
    case TimberRestraintCase::HeldTensionEdge: return 2.25 * d / b;
    case TimberRestraintCase::LoadOnTensionEdge:
      return r.LTens > 1e-6 ? std::pow(d / b, 1.35) * std::pow(TimberJoinedLength(span, r.LTens) / d, 0.25) : 0.0;
    case TimberRestraintCase::HeldCloseEnough:
    case TimberRestraintCase::CompressionEdge: break;
  }
  return 1.25 * (d / b) * std::sqrt(TimberJoinedLength(span, r.Lcomp) / d);
}

TimberBucklingSection TimberSectionForBuckling(const SpanMaterialDataClass& span, double d, double b) {
  return {span.basicData.EIxx, span.spanData.EIyy, span.spanData.GJxx, d, b};
}

bool TimberLimitedSection(const SpanMaterialDataClass& span) {
  const TimberType t = span.spanData.TypeOfTimber;
  return t == GLB || t == LVL || t == SST;
}

// The length a loaded segment buckles over: cut at the reactions inside it.
double TimberHeldSegmentLength(const TimberBendingInput& in) {
  return in.heldLength >= 0 ? in.heldLength : std::min(in.segmentLeft + in.segmentRight, in.span);
}

// A compression-edge segment reaching past the span is the span buckling
// as a whole, with the load height; so is a segment loaded between its
// restraints.
double TimberRestrainedSpanRoute(TimberBendingResult& r, const SpanMaterialDataClass& span,
                                 const TimberBendingInput& in, double d, double b) {
  r.coefficients = TimberContinuousRestraintCoefficients(in.cantilever, in.spans, in.supportTorsion);
  r.Lay = TimberHeldSegmentLength(in) * TimberLamFactor(span);
  const auto c = TimberRestrainedSpanSlenderness(TimberSectionForBuckling(span, d, b), r.heights, r.coefficients,
                                                 r.Lay, TimberLimitedSection(span), 0, 0);
  r.MLocCrit = r.Mcr = c.MLoc;
  r.S1C9 = c.S1C9;
  r.S1C9Fail = c.S1C9Fail;
  r.S1E63 = c.S1E63;
  r.S1E61 = c.S1E61;
  return c.halted ? -1 : c.S1E61;
}

// S1 from the critical moment of the compression-edge segment; fills g and Mcr.
double TimberSegmentSlenderness(TimberBendingResult& r, const SpanMaterialDataClass& span, const TimberBendingInput& in,
                                double d, double b) {
  const int n = TimberPieces(span);
  const double lam = TimberLamFactor(span);
  const double p = n * span.spanData.EIyy * span.spanData.GJxx;
  auto side = [&](double length, double endMoment, double& g) {
    double beta = std::fabs(endMoment) <= 0.01 ? 0.0 : in.moment / endMoment;
    g = TimberMomentRatioFactorG(beta, in.supportTorsion);
    const double l = length * lam;
    return std::fabs(l) > 1e-12 && p > 0 ? g * std::sqrt(p) / l / 1e6 : 1e10;
  };
  if (in.span > 1e-6 && in.span <= (in.loadOnTensionFace ? in.segmentRight : in.segmentLeft))
    return TimberRestrainedSpanRoute(r, span, in, d, b);
  double g1 = 0, g2 = 0;
  double mcr = std::min(side(in.segmentLeft, in.momentLeft, g1), side(in.segmentRight, in.momentRight, g2));
  r.g = std::max(g1, g2);
  const double lay = (in.segmentLeft + in.segmentRight) * lam;
  r.Lay = lay;
  if (lay <= 0) return 0.0;
  const double eg = std::max(span.spanData.EIyy * span.spanData.GJxx, 0.0);
  const double rr = span.spanData.LamType != lt_None ? std::sqrt(eg * n) : std::sqrt(eg) * n;
  mcr = std::min(mcr, r.g * rr / lay / 1e6);
  if (span.spanData.NoLam) mcr /= n;
  if (in.loadBetweenRestraints) {
    // The end-moment factors (Appendix E) hold for a segment whose moment
    // runs straight between its ends. Load between the restraints takes
    // the loaded-segment coefficients with the load's height over the
    // segment: the smaller critical moment governs (a span held only at
    // its supports under a top load, 3.6 (1 - 1.4 yh/L ...) against the
    // 5.5 of a straight moment from zero).
    const double loaded = TimberLoadedSegmentCriticalMoment(TimberSectionForBuckling(span, d, b), r.heights,
                                                            TimberContinuousRestraintCoefficients(
                                                                in.cantilever, in.spans, in.supportTorsion),
                                                            TimberHeldSegmentLength(in) * lam);
    if (loaded > 0 && loaded < mcr) {
      r.g = 0;
      return TimberRestrainedSpanRoute(r, span, in, d, b);
    }
  }
  r.Mcr = r.MLocCrit = mcr;
  if (TimberLimitedSection(span)) {
    double h = std::min(g1, g2);
    if (h <= 0) h = std::max(g1, g2);
    r.S1E63 = TimberSegmentSlendernessLimit(d, b, lay, h);
  }
  if (std::fabs(mcr) < 1e-6 || std::fabs(d) < 1e-6) {
    // No stiffness to resist buckling: halt rather than read S1 as 0.
    TimberCriticalMomentHalt(mcr, d);
    return -1;
  }
  r.S1E61 = TimberSlendernessFromCriticalMoment(span.basicData.EIxx, d, mcr * 1e6);
  return r.S1E61;
}

// Tension edge held along its length, compression edge only at Lcomp: the
// beam turns about the held edge between the compression-edge restraints.
double TimberHeldTensionEdgeSlenderness(TimberBendingResult& r, const SpanMaterialDataClass& span,
                                        const TimberBendingInput& in, double d, double b) {
  const auto c = TimberContinuousRestraintSlenderness(TimberSectionForBuckling(span, d, b), r.heights, r.Lcomp,
                                                      in.span, TimberLamFactor(span));
  r.Lay = c.Lay;
  r.MLocCrit = r.Mcr = c.MLocCrit;
  r.S1E66 = c.S1E66;
  return c.halted ? -1 : c.S1E66;
}

}  // namespace

double TimberDesignDepth(const SpanMaterialDataClass& span) {
  return std::fabs(span.spanData.d) > 1e-6 ? span.spanData.d : span.basicData.Depth;
}

double TimberLamFactor(const SpanMaterialDataClass& span) {
  return std::fabs(span.spanData.LamFactor) > 1e-12 ? span.spanData.LamFactor : 1.0;
}

double TimberJoinedLength(const SpanMaterialDataClass& span, double spacing) {
  return span.spanData.LamType != lt_None && !span.spanData.NoLam ? spacing * TimberLamFactor(span) : spacing;
}

TimberRestraintCase TimberRestraintCaseOf(const SpanMaterialDataClass& span, double rho, double lComp, double lTens,
                                          bool loadOnTensionFace, double spanLength) {
  const double d = TimberDesignDepth(span), b = TimberStabilityBreadth(span);
  if (TimberCompressionEdgeContinuous(TimberJoinedLength(span, lComp), d, b, rho))
    return lComp <= 1e-6 ? TimberRestraintCase::HeldAlong : TimberRestraintCase::HeldCloseEnough;
  if (loadOnTensionFace && TimberCompressionEdgeContinuous(TimberJoinedLength(span, lTens), d, b, rho)) {
    // Tension edge held, compression edge held against twist at lComp.
    const bool whole = lTens > 1e-6 && lComp > 1e-6 && spanLength >= lComp &&
                       std::fabs(lComp / lTens - std::round(lComp / lTens)) < 1e-6;
    return whole ? TimberRestraintCase::HeldTensionEdgeTwistRestrained : TimberRestraintCase::HeldTensionEdge;
  }
  return loadOnTensionFace ? TimberRestraintCase::LoadOnTensionEdge : TimberRestraintCase::CompressionEdge;
}

bool TimberPiecesApart(const SpanMaterialDataClass& span) {
  return span.spanData.NoLam || (span.spanData.LamType == lt_None && TimberPieces(span) > 1);
}

double TimberStabilityBreadth(const SpanMaterialDataClass& span) {
  if (TimberPiecesApart(span) && span.basicData.Width > 1e-6) return span.basicData.Width;
  return TimberBreadth(span);
}

double TimberBucklingDepth(const SpanMaterialDataClass& span) {
  // About y of a member, the depth of the record runs across the pieces.
  if (TimberPiecesApart(span) && span.basicData.Depth > 1e-6) return span.basicData.Depth;
  return span.spanData.EffectiveDepth > 1e-6 ? span.spanData.EffectiveDepth : TimberDesignDepth(span);
}

TimberRestraintPair TimberHalfRestraintPair(double x, double left, double right) {
  const auto half = [](double length) { return std::trunc(std::nearbyint(length) / 2); };
  return {left + half(x - left), right - half(right - x)};
}

double TimberCheckRatio(double action, double capacity) {
  // No number in, no ratio out: never 0, which would read as a pass.
  if (!std::isfinite(action) || !std::isfinite(capacity)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(capacity) > 1e-12) return std::fabs(action / capacity);
  return std::fabs(action) > 1e-12 ? 999.0 : 0.0;
}

bool TimberCompressionEdgeContinuous(double spacing, double designDepth, double breadth, double rhoB) {
  if (spacing <= 1e-6) return true;
  if (designDepth <= 1e-6 || std::fabs(rhoB) <= 1e-12) return false;
  const double limit = 64 * std::pow(breadth / (rhoB * designDepth), 2);
  return spacing / designDepth <= limit;
}

TimberBendingResult TimberBendingCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                          const TimberCheckFactors& k, const TimberBendingInput& in) {
  TimberBendingResult r;
  const double d = TimberDesignDepth(span), b = TimberStabilityBreadth(span);
  // The edge in compression decides: the top under a positive moment.
  const bool topInCompression = in.moment >= 0;
  r.Lcomp = std::round(topInCompression ? in.topSpacing : in.bottomSpacing);
  r.LTens = std::round(topInCompression ? in.bottomSpacing : in.topSpacing);
  r.Rho = TimberRhoOf(span, in.limitState, true, f.e, f.fb, in.loadRatio);
  if (std::fabs(in.moment) > 1e-6) {
    r.continuousRest = TimberCompressionEdgeContinuous(TimberJoinedLength(span, r.Lcomp), d, b, r.Rho);
    const bool tensionEdgeContinuous = TimberCompressionEdgeContinuous(TimberJoinedLength(span, r.LTens), d, b, r.Rho);
    r.s1_simple = TimberSimpleBeamSlenderness(span, r, in, d, b);
    r.s1 = r.s1_complex = r.s1_simple;
    // Pieces apart take S1 of one piece by its restraint case: the
    // critical moment of Appendix E is of a section that turns as one.
    if (in.useCriticalMoment && !r.continuousRest && !TimberPiecesApart(span)) {
      r.heights = TimberLoadHeightOffsets(in.loadHeight, d, topInCompression);
      const bool half = tensionEdgeContinuous && in.halfRestraint.applies;
      TimberBendingInput segment = in;
      if (half) {
        segment.segmentLeft = in.halfRestraint.segmentLeft;
        segment.segmentRight = in.halfRestraint.segmentRight;
        segment.momentLeft = in.halfRestraint.momentLeft;
        segment.momentRight = in.halfRestraint.momentRight;
        // The member's half length names its own end moments; over the
        // reaction it serves no k12.
        segment.loadBetweenRestraints = false;
      }
      // A segment without a critical moment keeps S1 by restraint case.
      const double s = tensionEdgeContinuous && !half ? TimberHeldTensionEdgeSlenderness(r, span, in, d, b)
                                                      : TimberSegmentSlenderness(r, span, segment, d, b);
      r.s1_complex = std::max(s, 0.0);
      if (s > 0) r.s1 = std::min(r.s1_simple, s);
    }
  }
  r.K12Bend = TimberK12(k, span, r.Rho, r.s1);
  r.Kprod = k.k1 * k.k4 * k.k6 * k.k9 * r.K12Bend * k.ksys;
  const double z = TimberPieces(span) * span.basicData.Zxx;
  r.Fbx = r.Kprod * f.phiB * f.fb * z / 1e6;
  r.ratio = TimberCheckRatio(in.moment, r.Fbx);
  return r;
}

TimberShearResult TimberShearCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                      const TimberCheckFactors& k, double shear) {
  TimberShearResult r;
  r.Kprod = k.k1 * (k.tensShearK4 ? k.k4TensShear : k.k4) * k.k6 * k.ksys;
  // Rectangular section: phi Vd = phi k f's (2/3) A (Cl 3.2.5).
  r.Fbs = r.Kprod * f.phiS * f.fs * TimberPieces(span) * span.basicData.CSA / 1500;
  r.ratio = TimberCheckRatio(shear, r.Fbs);
  return r;
}

TimberCompressionResult TimberCompressionCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                                  const TimberCheckFactors& k, const TimberCompressionInput& in) {
  TimberCompressionResult r;
  const double d = TimberDesignDepth(span);
  const double depthX = TimberBucklingDepth(span);
  auto slenderness = [](double length, double dimension) {
    length = std::fabs(length);
    if (length < 1e-6) return 1.0;
    return dimension > 1e-6 ? length / dimension : 0.0;
  };
  // Joined pieces: the effective dimension across them, their slenderness
  // times the lamination factor of their joining; pieces apart buckle one
  // by one about the minor axis (Cl 3.3.2.2).
  const bool joined = span.spanData.LamType != lt_None && !span.spanData.NoLam;
  r.s2 = slenderness(in.lengthX, depthX);
  if (joined && std::fabs(in.lengthX) >= 1e-6 && depthX > d + 1e-6) r.s2 *= TimberLamFactor(span);
  const double breadth = TimberStabilityBreadth(span);
  r.s3 = slenderness(in.lengthY, breadth);
  if (joined && std::fabs(in.lengthY) >= 1e-6 && breadth > span.basicData.Width + 1e-6) r.s3 *= TimberLamFactor(span);
  r.RhoC = TimberRhoOf(span, in.limitState, false, f.e, f.fc, in.loadRatio);
  r.K12X = TimberK12(k, span, r.RhoC, r.s2);
  r.K12Y = TimberK12(k, span, r.RhoC, r.s3);
  r.Kprod = k.k1 * k.k4 * k.k6;
  r.Fco = r.Kprod * f.phiC * f.fc * TimberPieces(span) * span.basicData.CSA / 1000;
  r.Fcx = r.K12X * r.Fco;
  r.Fcy = r.K12Y * r.Fco;
  r.Fc = std::min(r.Fcx, r.Fcy);
  r.ratio = in.axial < 0 ? TimberCheckRatio(in.axial, r.Fc) : 0.0;
  return r;
}

TimberTensionResult TimberTensionCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                          const TimberCheckFactors& k, double axial) {
  TimberTensionResult r;
  r.Kprod = k.k1 * (k.tensShearK4 ? k.k4TensShear : k.k4) * k.k6 * k.k11 * k.ksys;
  r.Ft = r.Kprod * f.phiT * f.ft * TimberPieces(span) * span.basicData.CSA / 1000;
  r.ratio = axial > 0 ? TimberCheckRatio(axial, r.Ft) : 0.0;
  return r;
}

TimberBearingResult TimberBearingCapacity(const TimberStrengthValues& f, const TimberCheckFactors& k, double force,
                                          double k7Length, double length, double width) {
  TimberBearingResult r;
  r.K7 = TimberBearingFactorK7(k.code, k7Length);
  r.Kprod = k.k1 * k.k4 * k.k6 * r.K7 * k.ksys;
  r.bearingArea = length * width;
  if (std::fabs(r.bearingArea) <= 1e-6) return r;
  const double phi = f.phiP > 0 ? f.phiP : 1.0;
  r.bearingStress = std::fabs(force * 1000 / r.bearingArea);
  r.allowableBearingStress = r.Kprod * phi * f.fp;
  r.ratio = TimberCheckRatio(r.bearingStress, r.allowableBearingStress);
  return r;
}

// AS 1720.1 Eq 3.5(1) and 3.5(2): the squared bending term goes with
// buckling in the plane of bending (about x), the linear one with buckling
// out of it (about y), which usually governs.
TimberCombinedResult TimberCompressionCombinedRatio(double rm, double rx, double ry) {
  TimberCombinedResult r;
  r.SF1 = rm + ry;
  r.SF2 = rm * rm + rx;
  r.ratio = std::max(r.SF1, r.SF2);
  return r;
}

TimberCombinedResult TimberCombinedRatio(const SpanMaterialDataClass& span, const TimberBendingResult& bending,
                                         const TimberCompressionResult& compression,
                                         const TimberTensionResult& tension, double moment, double axial) {
  TimberCombinedResult r;
  const double rm = TimberCheckRatio(moment, bending.Fbx);
  if (axial == 0) {
    r.ratio = rm;
    return r;
  }
  if (axial < 0)
    return TimberCompressionCombinedRatio(rm, TimberCheckRatio(axial, compression.Fcx),
                                          TimberCheckRatio(axial, compression.Fcy));
  // Cl 3.5.1: M*/phiM with k12 = 1, plus N*/phiNt; and M*/phiM less the
  // tension's relief N* Z / (A phiM).
  r.SF1 = bending.K12Bend * rm + TimberCheckRatio(axial, tension.Ft);
  const double area = span.basicData.CSA;
  double u = area > 1e-12 && std::fabs(bending.Fbx) > 1e-12 ? span.basicData.Zxx / area * axial / (bending.Fbx * 1000) : 0.0;
  r.SF2 = rm - std::max(u, 0.0);
  r.ratio = std::max(r.SF1, r.SF2);
  return r;
}

double TimberCurvedMomentCapacity(bool limitState, double shapeCapacity, double kProduct, double phiB, int pieces,
                                  double zxx) {
  const double mc = kProduct * shapeCapacity;
  if (!(mc > 0) || !std::isfinite(mc)) return 0;
  if (limitState) return phiB * mc * std::max(pieces, 1);
  return zxx > 1e-6 ? mc * 1e6 / zxx : 0;
}

TimberCopeResult TimberCopeCheck(const TimberCopeInput& in) {
  TimberCopeResult r;
  const bool tensionFace = (in.moment < 0 && in.onTop) || (in.moment > 0 && !in.onTop);
  if (in.depthLeft >= in.sectionDepth || !tensionFace) {
    const bool cut = in.grossArea > 1e-6 && in.area < in.grossArea;
    r.FbsCope = cut ? in.Fbs * std::max(in.area, 0.0) / in.grossArea : in.Fbs;
    r.ratio = TimberCheckRatio(in.shearDesign, r.FbsCope);
    return r;
  }
  r.checkedAsNotch = true;
  // Nothing left at the cope: the failing mark.
  r.MV_check = in.area > 1e-6 && in.modulus > 1e-6
                   ? TimberCheckRatio(std::fabs(in.moment) * 1e6 / in.modulus + std::fabs(in.shear) * 6000 / in.area,
                                      in.Fjs * in.g40)
                   : 999.0;
  r.ratio = r.MV_check;
  return r;
}
