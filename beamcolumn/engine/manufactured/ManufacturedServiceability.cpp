/*
 * Works out deflection, shear deflection and bearing results for a manufactured beam from values
 * the caller has already gathered. Deflection cases are summed into one total, which then goes
 * through the span check to give the ratios. The shear deflection routine integrates shear along a
 * list of points, and bearing is handled separately for end and interior supports. The functions
 * share no state: each works from its arguments, and a zero divisor is either reported through
 * RegisterInputError or replaced by a fallback value.
 */
#include "ManufacturedServiceability.h"

#include <algorithm>
#include <cmath>

#include "BeamAxisRules.h"
#include "VeskCompResultTypes.h"  // kNoResultCheckRatio
#include "ManufacturedBeamChecks.h"  // kManufacturedRatioExceeded
#include "VeskInputCheck.h"

double GetIBeamCantileverDeflectionFactor(bool reinforcedCantilever, double mNail, double numberOf,
                                          double momentCapacity) {
  if (!reinforcedCantilever || mNail == 0) return 0;
  const double denominator = numberOf * momentCapacity;
  // Written as a negated comparison so that a NaN denominator is caught as well as one near zero.
  if (!(std::fabs(denominator) > 1e-12)) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("Maximum Moment = 0 when calculating I Beam cantilever deflection."));
    return 0;
  }
  // For example, mNail 6 with numberOf 2 and momentCapacity 10 gives 6 / 20 + 1 = 1.3.
  return mNail / denominator + 1;
}

// P and Q must both be non-zero for any case to be summed; otherwise the case values stay 0, one
// per input case.
ManufacturedDeflectionResult DesignManufacturedDeflection(const ManufacturedDeflectionInput& in) {
  ManufacturedDeflectionResult r;
  r.caseValues.assign(in.cases.size(), 0.0);
  if (std::fabs(in.P) > 1e-6 && std::fabs(in.Q) > 1e-6) {
    // A modifyDef of 0 or 1 means no modification, which also keeps the division below away from
    // zero.
    const bool modify = std::fabs(in.modifyDef) > 1e-6 && in.modifyDef != 1;
    double sum = 0;
    for (std::size_t i = 0; i < in.cases.size(); ++i) {
      const ManufacturedDeflectionCase& c = in.cases[i];
      if (c.factor == 0) continue;
      const double applied = modify ? c.applied / in.modifyDef : c.applied;
      // Only the applied part is divided by modifyDef, not the shear part. With shearDef 1,
      // applied 4, modifyDef 2, factor 1.5 and creep 2, v is (1 + 2) * 1.5 * 2 = 9.
      const double v = (c.shearDef + applied) * c.factor * c.creep;
      sum += v;
      r.caseValues[i] = in.liveOnly ? v - c.combination1Value : v;
    }
    // A system factor of 0 is one that was never set.
    if (std::fabs(in.ksysD) > 1e-12) sum /= in.ksysD;
    r.total = sum;
    // r.total keeps the full sum even for live load only; just the checked deflection has the
    // combination 1 total taken off.
    SetManufacturedDeflectionRatios(r, in.liveOnly ? sum - in.combination1Total : sum, in);
  }
  r.deflectionRatio = std::fabs(in.P) > 1e-12 ? r.deflection / in.P : 0.0;
  return r;
}

void SetManufacturedDeflectionRatios(ManufacturedDeflectionResult& r, double D, const ManufacturedDeflectionInput& in) {
  // The mm limit counts as much as span / Q: the lesser governs.
  const SpanDeflectionCheck check = CheckSpanDeflection(D, in.P, in.span, in.Q);
  r.made = check.made;
  // Nothing that is not a number leaves the check.
  r.deflection = check.made ? D : 0;
  r.spanRatio = check.spanRatio;
  r.checkRatio = check.made ? check.checkRatio : kNoResultCheckRatio;
  r.deflectionRatio = std::fabs(in.P) > 1e-12 ? r.deflection / in.P : 0.0;
}

// Accumulates shear deflection from a starting point held at 0, so each step relies on its
// neighbour being done first.
std::vector<double> ManufacturedShearDeflections(const std::vector<ShearDeflectionPoint>& points, double GA,
                                                 ShearDeflectionGroup group) {
  const std::size_t n = points.size();
  std::vector<double> def(n, 0.0);
  if (n < 2) return def;
  // A negative GA on a point means it has none of its own and takes the member's value.
  const auto stiffness = [&](const ShearDeflectionPoint& p) { return p.GA < 0 ? GA : p.GA; };
  auto step = [&](std::size_t i, std::size_t from) {
    const ShearDeflectionPoint& p = points[i];
    const ShearDeflectionPoint& q = points[from];
    const double ga = stiffness(p);
    if (!p.checked || !q.checked || !(std::fabs(ga) > 1e-6)) return;
    // Mean shear times distance over GA, with shear scaled by 1000. Shears 4 and 6 over 200 with
    // GA 1000000 add 5 * 1000 * 200 / 1000000 = 1.
    def[i] = (p.shear + q.shear) / 2 * 1000 * (p.distance - q.distance) / ga + def[from];
  };
  if (group == ShearDeflectionGroup::LeftCantilever) {
    // A left cantilever is fixed at its right end, so the sum runs backwards from the last point.
    for (std::size_t i = n - 1; i-- > 0;) step(i, i + 1);
    return def;
  }
  for (std::size_t i = 1; i < n; ++i)
    if (group == ShearDeflectionGroup::RightCantilever || points[i].hasShear || points[i - 1].hasShear) step(i, i - 1);
  if (group == ShearDeflectionGroup::RightCantilever) return def;
  // Between supports the shear deflection is measured from the chord.
  const double length = points.back().distance - points.front().distance;
  // The value n marks that no checked point has been found.
  std::size_t first = n, last = n;
  for (std::size_t i = 0; i < n; ++i)
    if (points[i].checked) {
      if (first == n) first = i;
      last = i;
    }
  if (!(std::fabs(length) > 1e-9) || first == n) return def;
  const double y1 = def[first];
  const double slope = (def[last] - y1) / length;
  // Subtracts the chord: with 1 at the start and 3 at length 1000, a midpoint value of 2.5 becomes
  // 2.5 - (500 * 0.002 + 1) = 0.5.
  for (std::size_t i = 0; i < n; ++i)
    if (points[i].checked) def[i] -= (points[i].distance - points.front().distance) * slope + y1;
  return def;
}

double StiffenedFlangeFactor(double flangeWidth, double noofPly, double thickply) {
  if (!(std::fabs(flangeWidth) > 1e-12)) {
    RegisterInputError(icc_CalculationHalted, QStringLiteral("I Beam flange width = 0 when calculating the bearing."));
    return 1;
  }
  return (flangeWidth + noofPly * thickply) / flangeWidth;
}

ManufacturedBearingResult DesignManufacturedBearing(const ManufacturedBearingInput& in) {
  ManufacturedBearingResult r;
  const double R = in.R;
  if (in.endSupport) {
    const double capacity = in.manShearMax * in.s * in.K;
    r.failed = in.chiShear * capacity < R;
    if (in.manEndReactMax * in.s > R) {
      r.bearingLength = in.endBearLengthMin;
    } else if (r.failed) {
      r.bearingLength = in.endBearLengthMax;
    } else {
      const double denominator = in.manShearMax * in.K + in.reinforcementWebStiffness - in.manEndReactMax * in.K;
      if (denominator > 1e-12) {
        // Interpolates between the two lengths. With K 1, reaction limit 10, shear limit 20, no
        // web stiffness and lengths 30 to 90, R = 15 gives 5 * 60 / 10 + 30 = 60.
        const double length = std::round((R - in.manEndReactMax * in.K) * (in.endBearLengthMax - in.endBearLengthMin) /
                                             denominator +
                                         in.endBearLengthMin);
        // Never shorter than the least nor longer than the most the product allows.
        r.bearingLength = std::clamp(length, std::min(in.endBearLengthMin, in.endBearLengthMax),
                                     std::max(in.endBearLengthMin, in.endBearLengthMax));
      } else if (in.webbedBeam) {
        r.bearingLength = in.currentBearingLength;
      } else {
        RegisterInputError(icc_CalculationHalted, QStringLiteral("Maximium Shear = 0 when calculating the bearing."));
      }
    }
    return r;
  }
  r.hasRatio = true;
  r.bearingLength = std::round(in.interBearLengthMin);
  const double plain = in.chiShear * in.manInterReactMaxNoStiff * in.s * in.K;
  const double stiffened = in.chiShear * in.manInterReactMaxStiff * in.s * in.K;
  // The unstiffened capacity is tried first, so a stiffener is called for only when needed. With
  // capacities 18 and 27, R = 21.6 needs one and gives a ratio of 0.8.
  if (plain > R) {
    r.ratio = R / plain;
  } else if (stiffened > R) {
    r.webStiffener = true;
    r.ratio = R / stiffened;
  } else {
    r.failed = true;
    r.ratio = std::fabs(plain) > 1e-12 ? R / plain : kManufacturedRatioExceeded;
  }
  return r;
}
