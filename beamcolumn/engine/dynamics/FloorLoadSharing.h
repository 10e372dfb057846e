#pragma once
// Load sharing between parallel timber members joined by crossing members
// (joists over bearers, rafters under a facia), after the load distribution
// expressions of AS 1684: the grid factors and the factors G42, G43 and G45
// of a load-sharing record. Plain functions of their inputs; halting
// failures are registered as input-check code 66.
#include <array>

#include "CommonCrossingData.h"  // CrossingLocationTypeSet

// The caller's factor array c[1..5] (index 0 unused): slope, intercept,
// crossing-member count (0: derive it), lower and upper bound.
using LoadSharingFactors = std::array<double, 6>;

// The fixed factor tables of a member (1-based, index 0 unused).
double LoadSharingCompFactor(int i);
double LoadSharingOverhangFactor(int i);

// The crossing members of a span as a count and a spacing. One rule for
// every routine, the load sharing and the floor vibration alike: 0 < |s|
// <= 10 is a count of members, above 10 a spacing in mm giving trunc(L /
// s) - 1 members inside the span, never fewer than none. With c3 already
// set the spacing is taken as it stands.
struct CrossingMemberLayout {
  double count = 0;    // c3, 0 when no crossing member lies within the span
  double spacing = 0;  // effective spacing, mm
  bool spacingMissing = false;  // |s| <= 1e-6 and no count: the user is told
};
CrossingMemberLayout ResolveCrossingMembers(double c3, double spacing, double spanLength);

// Ks = c1 log10(Kb / (n Kc)) + c2; n the count c3, or SPN / s when there is
// none. Any failure registers code 66 and gives 0.
double CalcLoadDistKs(const LoadSharingFactors& c, double designSpan, double crossingSpacing, double Kb, double Kc);

struct LoadDistributionInput {
  LoadSharingFactors c{};
  bool cantilever = false;
  double spanLength = 0;       // mm
  double designSpan = 0;       // SPN, mm
  double crossingSpacing = 0;  // the crossing members' Spacing (count or mm)
  double Kb = 0, Kc = 0;       // member and crossing-member stiffness, N/mm
};

struct LoadDistributionResult {
  double factor = 0;
  double c3 = 0;                // crossing-member count, written as V3 of every record
  double effectiveSpacing = 0;  // mm
  bool spacingMissing = false;  // show "Crossing member spacing must be greater then 0 ..."
  bool useOverhang = false;     // UseOHG45 (G45 form) or UseOHG43 (KS form)
};

// The G45 form (also the grid of G42 and G45): capped at 1. Without a
// crossing member inside the span both forms give 1: nothing is shared.
LoadDistributionResult CalcG45(const LoadDistributionInput& in);
// The KS form (also the grid of G43): bounded by c4 and c5 only.
LoadDistributionResult CalcKS(const LoadDistributionInput& in);
inline LoadDistributionResult CalculateGridLoadSharingG42(const LoadDistributionInput& in) { return CalcG45(in); }
inline LoadDistributionResult CalculateGridLoadSharingG43(const LoadDistributionInput& in) { return CalcKS(in); }

// EI / length^3; a length below 1e-6 registers code 66 and gives 0.
double StiffnessRatio(double EI, double length);

// EI of a facia: a steel section's Ixx (10^6 mm^4) x E, else a rectangle.
double FaciaStiffness(bool useModulus, bool steel, double steelIxx, double steelE, double depth, double width,
                      double modulus);

// The member's position in the floor: an edge beam takes its load alone.
double LoadSharingFloorPosition(double g, CrossingLocationTypeSet location);

// The factor rises linearly to 1 over the outer quarters of a span.
double LoadSharingEndTaper(double g, double a, double L);

// The partial live load of a loaded area A (m^2): 4 kPa up to 1 m^2,
// falling linearly to the floor live load at 3 m^2, never below the floor
// live load.
double PartialLiveLoad(double area, double fll, bool usePll);

struct PointLoadSharingInput {
  bool g45 = false;  // rafter overhang (G45) instead of a point load (G42)
  bool cantilever = false;
  double L = 0;       // span length, mm
  double a = 0;       // the load's distance from the span start, mm
  double yMod = 0;    // MPa
  double Ixx = 0;     // mm^4
  double depth = 0, bmDepth = 0;  // mm, the birdsmouth cut over the support
  double pitch = 0;   // degrees (G45)
  double spc = 0;     // member spacing, mm
  double crossingEI = 0;       // N mm^2: crossing members, or the facia
  double crossingSpacing = 0;  // the crossing members' Spacing
  double designSpan = 0;       // SPN
  CrossingLocationTypeSet location = clt_MiddleBeam;
};

struct PointLoadSharingResult {
  double g = 1;
  double gBird = 1, kBird = 1;  // the cantilever's working-stress GBird, Kbird
  double birdsmouth = 1;        // b, design variable g42 of the G45 form
  LoadDistributionResult grid;
  bool halted = false;
};

// G42 (point load) or G45 (rafter overhang) of one load on a complex timber
// span, with the floor position, end taper and bounds.
PointLoadSharingResult CalculatePointLoadSharing(const PointLoadSharingInput& in);

struct PartialLoadSharingInput {
  bool cantilever = false;
  bool multiSpan = false;         // the member has more than one span
  bool locationTextEmpty = false;  // the load case has no location text
  double L = 0;
  double x1 = 0, x2 = 0;  // the loaded length from the span start, mm
  double yMod = 0, Ixx = 0, spc = 0;
  double crossingEI = 0, crossingSpacing = 0, designSpan = 0;
  int location = clt_MiddleBeam;  // any other value halts
};

// G43 of a partial load area on one complex timber span.
PointLoadSharingResult CalculatePartialLoadSharing(const PartialLoadSharingInput& in);
