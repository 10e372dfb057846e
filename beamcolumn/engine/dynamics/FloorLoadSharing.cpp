/*
 * Works out what share of a load a timber member keeps when crossing members pass part of it to
 * its neighbours. CalculatePointLoadSharing and CalculatePartialLoadSharing turn section data into
 * two stiffnesses, send them through GridInput to the G45 or KS form of LoadDistribution, then
 * adjust the grid factor for the member's place in the floor and the load's place along the span.
 * A factor of 1 means nothing is shared. Failures do not throw: they go into the shared
 * InputErrorCodes, which both routines consult, so codes registered earlier elsewhere affect the
 * result too.
 */
#include "FloorLoadSharing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskInputCheck.h"

namespace {

// Entries 1 to 5 serve G42 and G45, 6 to 10 serve G43, each group as slope, intercept, count,
// lower and upper bound. Both counts are 0, so the crossing members are derived from the spacing.
constexpr std::array<double, 11> kCompFactors = {0, 0.2, 0.95, 0, 0.2, 1, 0.15, 0.75, 0, 0.2, 1};
constexpr std::array<double, 11> kOverhangFactors = {0, 0.2, 0.69, 18, 0.33, 5.7, 1.24, 0.48, 0.3, 1, 0};

const QString kSpacingMissingText =
    QStringLiteral("Crossing member spacing must be greater then 0 to calculate stiffness.");

bool CalculationHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// c1 log10(Kb / Kc) + c2 of a cantilever: its facia alone shares the load.
double OverhangLoadDistribution(const LoadSharingFactors& c, double Kb, double Kc, const char* name) {
  const double ratio = std::fabs(Kc) > 1e-6 ? Kb / Kc : 0.0;
  // Written as a negated test so that a NaN ratio is caught along with zero and negative ones,
  // before the logarithm.
  if (!(ratio > 0) || !std::isfinite(ratio)) {
    RegisterInputError(icc_CalculationHalted, QStringLiteral("Kc=0 when calculating %1 in 1684.\r\nCalculation "
                                                             "Process Halted")
                                                  .arg(QLatin1String(name)));
    return 0;
  }
  return c[1] * std::log10(ratio) + c[2];
}

LoadDistributionResult LoadDistribution(const LoadDistributionInput& in, const char* name) {
  LoadDistributionResult r;
  // A cantilever leaves before the clamp below: GridInput gives it zeros for c4 and c5, which
  // would force its factor to 0.
  if (in.cantilever) {
    r.useOverhang = true;
    r.c3 = in.c[3];
    r.factor = OverhangLoadDistribution(in.c, in.Kb, in.Kc, name);
    return r;
  }
  const CrossingMemberLayout layout = ResolveCrossingMembers(in.c[3], in.crossingSpacing, in.spanLength);
  r.c3 = layout.count;
  r.effectiveSpacing = layout.spacing;
  r.spacingMissing = layout.spacingMissing;
  // No crossing member within the span: nothing carries load across to the
  // neighbours, the member takes it alone.
  if (layout.count < 1) {
    r.factor = 1;
    return r;
  }
  LoadSharingFactors c = in.c;
  c[3] = layout.count;
  // With the G42 factors, Kb / (n Kc) = 0.1 gives 0.2 x -1 + 0.95 = 0.75; a ratio of 10 gives
  // 1.15, cut to the upper bound 1.
  r.factor = std::min(std::max(CalcLoadDistKs(c, in.designSpan, layout.spacing, in.Kb, in.Kc), c[4]), c[5]);
  return r;
}

double Bounded(double g, double low, double high) { return std::min(std::max(g, low), high); }

// The grid's factors: five of the member's table from `first`, or the two
// overhang factors of a cantilever.
LoadDistributionInput GridInput(bool cantilever, int first, double L, double designSpan, double crossingSpacing,
                                double km, double kc) {
  LoadDistributionInput grid;
  grid.cantilever = cantilever;
  for (int i = 1; i <= 5; ++i)
    grid.c[static_cast<std::size_t>(i)] =
        cantilever ? (i <= 2 ? LoadSharingOverhangFactor(i) : 0.0) : LoadSharingCompFactor(first + i - 1);
  grid.spanLength = L;
  grid.designSpan = designSpan;
  grid.crossingSpacing = crossingSpacing;
  grid.Kb = km;
  grid.Kc = kc;
  return grid;
}

}  // namespace

double LoadSharingCompFactor(int i) { return i >= 1 && i <= 10 ? kCompFactors[static_cast<std::size_t>(i)] : 0.0; }

double LoadSharingOverhangFactor(int i) {
  return i >= 1 && i <= 10 ? kOverhangFactors[static_cast<std::size_t>(i)] : 0.0;
}

CrossingMemberLayout ResolveCrossingMembers(double c3, double spacing, double spanLength) {
  CrossingMemberLayout r;
  r.count = c3;
  r.spacing = spacing;
  if (c3 == 0) {
    // In a 4000 mm span a spacing of 3 means three members at 4000 / 4 = 1000 mm, while 1200 means
    // trunc(3.33) - 1 = 2 members with the spacing kept at 1200.
    const double s = std::fabs(spacing);
    if (s > 1e-6 && s <= 10) {
      r.count = std::trunc(s);
      r.spacing = spanLength / (r.count + 1);
    } else if (s > 10) {
      r.count = std::trunc(spanLength / spacing) - 1;
    } else {
      r.spacingMissing = true;
    }
  }
  // A span shorter than twice the spacing has none inside it, not -1.
  r.count = std::max(r.count, 0.0);
  return r;
}

double CalcLoadDistKs(const LoadSharingFactors& c, double designSpan, double crossingSpacing, double Kb, double Kc) {
  double n = std::trunc(c[3]);
  // LoadDistribution calls with a count of at least 1, so this fallback serves direct callers that
  // leave the count at 0.
  if (n <= 0) {
    if (crossingSpacing <= 0) {
      RegisterInputError(icc_CalculationHalted, kSpacingMissingText);
      n = 1;
    } else {
      n = std::trunc(designSpan / crossingSpacing);
    }
  }
  const double denominator = n * Kc;
  const double ratio = std::fabs(denominator) > 0 ? Kb / denominator : 0.0;
  // NaN stands for a ratio that has no logarithm, so zero, negative and overflowing stiffnesses
  // all end in the one error exit below.
  const double ks = ratio > 0 ? c[1] * std::log10(ratio) + c[2] : NAN;
  if (!std::isfinite(ks)) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("SPC,NC,KC=0 when calculating LoadDistKs in 1684.\r\nCalculation Process Halted"));
    return 0;
  }
  return ks;
}

LoadDistributionResult CalcG45(const LoadDistributionInput& in) {
  LoadDistributionResult r = LoadDistribution(in, "G45");
  // The cap matters for a cantilever, whose logarithm is not bounded in LoadDistribution.
  r.factor = std::min(1.0, r.factor);
  return r;
}

LoadDistributionResult CalcKS(const LoadDistributionInput& in) { return LoadDistribution(in, "KS"); }

double StiffnessRatio(double EI, double length) {
  if (std::fabs(length) < 1e-6) {
    RegisterInputError(icc_CalculationHalted, QStringLiteral("The Member stiffness cannot be calculated.\r\n"
                                                             "The crossing member length <=0\r\n"
                                                             "as the member spacing {SPC} has not be set\r\n"
                                                             "Calculation Process Halted"));
    return 0;
  }
  return EI / (length * length * length);
}

double FaciaStiffness(bool useModulus, bool steel, double steelIxx, double steelE, double depth, double width,
                      double modulus) {
  // The steel section is used only when useModulus is off; with it on, even a steel facia is taken
  // as a depth x width rectangle.
  if (!useModulus && steel) return steelIxx * 1e6 * steelE;
  return depth * depth * depth * width / 12 * modulus;
}

double LoadSharingFloorPosition(double g, CrossingLocationTypeSet location) {
  if (location == clt_EdgeBeam) return 1;
  if (location == clt_SecondBeam) return (g + 1) / 2;
  return g;
}

double LoadSharingEndTaper(double g, double a, double L) {
  if (L <= 1e-6) return g;
  // With g = 0.6 and a = 0.1 L the result is 1 - 0.1 x 4 x 0.4 = 0.84; at a quarter of the span it
  // meets g, so there is no step.
  if (a < 0.25 * L) return 1 - (a / L) * 4 * (1 - g);
  if (a > 0.75 * L) return 1 - ((L - a) / L) * 4 * (1 - g);
  return g;
}

double PartialLiveLoad(double area, double fll, bool usePll) {
  // The value 1 returned here is neutral, not a load in kPa. Otherwise an area of 2 m^2 with a
  // floor load of 2 kPa gives 4 - 1 = 3 kPa.
  if (!usePll) return 1;
  double pll = fll;
  if (area <= 1)
    pll = 4;
  else if (area <= 3)
    pll = 4 - std::fabs((4 - fll) / 2 * (area - 1));
  // A floor loaded above 4 kPa carries its own live load on any part of it:
  // the 4 kPa of a small area never lowers it.
  return std::max(fll, pll);
}

PointLoadSharingResult CalculatePointLoadSharing(const PointLoadSharingInput& in) {
  PointLoadSharingResult r;
  const char* name = in.g45 ? "G45" : "G42";
  if (in.cantilever) {
    if (in.bmDepth > 1e-6) {
      // Birdsmouth cut over the support: 1 - 5.7 dbm / L, at least 0.25.
      r.gBird = std::fabs(in.L) > 1e-6
                    ? std::max(0.25, 1 - LoadSharingOverhangFactor(5) * in.bmDepth / std::fabs(in.L))
                    : 0.25;
      r.kBird = std::pow(in.depth / std::pow(in.bmDepth, 1.45), 1.3) * 1e6;
    }
  } else if (in.crossingSpacing < 0) {
    // Only a negative spacing halts here. Zero goes on to ResolveCrossingMembers, which sets
    // spacingMissing and leaves no crossing member, so the grid factor is 1.
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("While determining the load sharing factor '%1' the Spacing of the Crossing "
                                      "Members is <= 0")
                           .arg(QLatin1String(name)));
  }
  if (in.spc <= 0) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("While Determining '%1', then spacing of the members was found to be <= 0\r\n"
                                      "Please set the member spacing [SPC] eg., 450mm")
                           .arg(QLatin1String(name)));
  }
  double kc = 1, km = 1;
  // Any code already registered, halting or not, leaves both stiffnesses at 1; the grid is still
  // computed from them.
  if (InputErrorCodes.IsEmpty()) {
    kc = StiffnessRatio(in.crossingEI, in.spc);
    if (in.g45) {
      // G45 works on the rafter's plan length: at a pitch of 60 degrees a 1000 mm overhang counts
      // as 500 mm, which makes its stiffness eight times larger.
      const double plan = std::cos(in.pitch * std::numbers::pi / 180) * in.L;
      r.birdsmouth =
          std::fabs(plan) > 1e-6 ? 1 - LoadSharingOverhangFactor(5) * in.bmDepth / plan : 1.0;
      km = StiffnessRatio(in.yMod * in.Ixx * r.gBird, std::fabs(plan)) * r.birdsmouth;
    } else {
      km = StiffnessRatio(in.yMod * in.Ixx * r.gBird, std::fabs(in.L));
    }
  }
  r.grid = CalculateGridLoadSharingG42(
      GridInput(in.cantilever, 1, in.L, in.designSpan, in.crossingSpacing, km, kc));
  double g = LoadSharingFloorPosition(r.grid.factor, in.location);
  // An edge beam already has 1 and skips this. The end taper applies between supports only; a
  // cantilever is just held between 0.3 and 1.
  if (g < 1) {
    if (!in.cantilever)
      g = Bounded(LoadSharingEndTaper(g, in.a, in.L), LoadSharingCompFactor(4), LoadSharingCompFactor(5));
    else
      g = Bounded(g, LoadSharingOverhangFactor(8), LoadSharingOverhangFactor(9));
  }
  r.g = g;
  r.halted = CalculationHalted();
  return r;
}

PointLoadSharingResult CalculatePartialLoadSharing(const PartialLoadSharingInput& in) {
  PointLoadSharingResult r;
  const double kc = StiffnessRatio(in.crossingEI, in.spc);
  const double km = StiffnessRatio(in.yMod * in.Ixx, in.L);
  // Leaves g at its default of 1, so a caller has to look at halted or the registered codes to
  // tell this from an unshared load.
  if (!InputErrorCodes.IsEmpty()) {
    r.halted = CalculationHalted();
    return r;
  }
  r.grid = CalculateGridLoadSharingG43(
      GridInput(in.cantilever, 6, in.L, in.designSpan, in.crossingSpacing, km, kc));
  double g = r.grid.factor;
  if (in.location == clt_EdgeBeam || in.location == clt_SecondBeam || in.location == clt_MiddleBeam) {
    g = LoadSharingFloorPosition(g, static_cast<CrossingLocationTypeSet>(in.location));
  } else {
    RegisterInputError(icc_CalculationHalted, QStringLiteral("The location of the Crossing member has not been "
                                                             "defined."));
  }
  if (InputErrorCodes.IsEmpty()) {
    if (g < 1 && in.L > 1e-6) {
      // The loaded length is represented by its middle in whole millimetres: 0 to 1000 on a 4000
      // mm span tapers at 500, and g = 0.6 becomes 1 - 0.125 x 4 x 0.4 = 0.8.
      const double c = std::trunc((in.x1 + in.x2) / 2);
      if (!in.cantilever)
        g = LoadSharingEndTaper(g, c, in.L);
      else if (c < 0.5 * in.L)
        g = 1 - (c / in.L) * (1 - g);
    }
    // Halfway back to no sharing, applied after the taper and before the bounds: 0.6 becomes 0.8.
    if (in.multiSpan && in.locationTextEmpty) g = (g + 1) / 2;
    r.g = Bounded(g, LoadSharingCompFactor(9), LoadSharingCompFactor(10));
  }
  r.halted = CalculationHalted();
  return r;
}
