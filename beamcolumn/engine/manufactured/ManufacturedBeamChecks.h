#pragma once
// Strength checks of manufactured timber spans (I-joists, webbed beams,
// cross-laminated panels) at a check point for one load combination,
// against the capacities published for the product. Plain functions of the
// values the caller gathers; failures that stop the member register
// input-check code 66.
#include <QString>
#include <vector>

// The ratio written where a capacity is used up or cannot be worked out.
inline constexpr double kManufacturedRatioExceeded = 999;
// |demand / capacity|, or the exceeded ratio when there is no capacity.
double ManufacturedCapacityRatio(double demand, double capacity);

// The K12 case: 2 for two spans without a left cantilever, 1 below three
// spans, else 2.
int ManufacturedStabilityCase(int spans, bool leftCantilever);

// K12Bend of a sagging point from the material's factor k of its case; a
// factor of magnitude below 1e-6 reads as 1. A negative moment never takes
// more: its bottom flange's own factor comes from IJoistHoggingK12, or, for
// a material without a tabulated factor, is worked out at the peak (see
// ManufacturedNegativeMomentPeak).
double ManufacturedK12Bend(double k, double moment);
// K12Bend of an I-joist under a negative moment, the bottom flange in
// compression. The product's K12 holds for its compression flange held by
// the floor; the bottom flange is held only where it is restrained, so its
// own k12 comes from the critical moment of the segment it buckles over
// (AS 1720.1:2010 Cl 3.2.4, Appendix E): Mcr = g sqrt(EIyy GJ) / Lay,
// S1 = sqrt(1.1 EIxx / ((d/2) Mcr)), g the smaller end-moment factor of the
// segment's two sides. K12Bend is the smaller of the two factors.
struct IJoistHoggingStabilityInput {
  double k = 1;     // the product's K12 of the case
  double lay = 0;   // mm: length of the bottom flange's segment, 0 held along its length
  double segmentLeft = 0, segmentRight = 0;            // mm from the point to the segment ends
  double moment = 0, momentLeft = 0, momentRight = 0;  // kNm: at the point and the segment ends
  bool supportTorsion = false;
  double eIxx = 0, eIyy = 0, gJ = 0;  // N mm^2, one piece
  double depth = 0;                   // mm
  double rho = 0;                     // rho_b
  bool newZealand = false;
};
struct IJoistHoggingStabilityResult {
  bool workedOut = false;  // false without the stiffnesses: K12Bend is then the product's
  double g = 0, Mcr = 0, S1 = 0, K12 = 1;  // Mcr in kNm; K12 of the bottom flange
  double K12Bend = 1;
};
IJoistHoggingStabilityResult IJoistHoggingK12(const IJoistHoggingStabilityInput& in);
// The index of the negative-moment peak among the moments of the span's
// check points from this point on (index 0 this point): the walk follows
// |M| while it does not drop.
int ManufacturedNegativeMomentPeak(const std::vector<double>& moments);

// The negative-moment K12 of a calculation run, kept apart from the
// library's code so that a calculation never changes it; 0 reads as 1.
struct ManufacturedK12Working {
  double K12Neg = 0;
  int referencePoint = -1;  // the point where it was last found
  double value() const { return K12Neg == 0 ? 1.0 : K12Neg; }
};

// No shear check at an inner support, unless the span beside it is shorter
// than the depth h (span 1, or the last span reached from the one before).
struct ManufacturedShearRuleInput {
  bool isSpecial = false;
  bool reactionAtDistance = false;
  double distance = 0, memberLength = 0;
  int spanIndex = 1;
  std::vector<double> spanLengths;
  double h = 0;  // the span's d (or Depth), or the panel's design thickness
};
bool ManufacturedShearChecked(const ManufacturedShearRuleInput& in);

// Whether a point lies where a reinforced I-joist cantilever acts: on the
// cantilever, or on the next span at the cantilever's support, mirrored on
// the right. Lc is the cantilever length used for the nails.
struct ReinforcedCantileverInput {
  bool reinforced = false;
  bool leftCantilever = false, rightCantilever = false;
  std::vector<double> spanLengths;
  int spanIndex = 1;
  double distance = 0;  // from the member's left end
};
bool InReinforcedCantileverRegion(const ReinforcedCantileverInput& in);
double ReinforcedCantileverLength(const ReinforcedCantileverInput& in);

struct IJoistReinforcement {
  double K1 = 1;
  double codeDepth = 0, flangeDepthMin = 0, webDepth = 0;  // mm
  double noofPly = 0, thickply = 0;                        // plies per side, mm
  double phiNail = 0, phiPly = 0, qNail = 0;              // N per nail
  double k13Ply = 1, k14Ply = 1, k16Ply = 1, k17Ply = 1, k19Ply = 1;
  double fbPly = 0, zxPly = 0;        // MPa, mm^3
  double eply = 0, basicFsply = 0;    // MPa
  double g61 = 1, g19 = 1;
  double cantileverLength = 0;        // Lc, mm
};
int ReinforcementNailCount(double cantileverLength);
// The values the report prints beside the capacity: the nail capacity,
// the nail count and the moments of the nail group and of the plies.
struct IJoistReinforcementMoments {
  double capacityNail = 0;  // N
  int numNails = 0;
  double mNail = 0, mPly = 0;  // kNm
};
IJoistReinforcementMoments CalculateIJoistReinforcementMoments(const IJoistReinforcement& r);
// kNm: the lesser of the nail group's and the plies' moment capacity.
double GetIJoistReinforcementCapacity(const IJoistReinforcement& r);
// The plies' and the nails' share of the shear, as the report prints them;
// valid is false (and all 0) when a ply value or K1 is 0.
struct IJoistReinforcementShear {
  bool valid = false;
  double sPly = 0, k12Ply = 0;
  double fsPly = 0, nails = 0;  // N
};
IJoistReinforcementShear CalculateIJoistReinforcementShear(const IJoistReinforcement& r);
// kN: the lesser of the nails' and the plies' shear; 0 (code 66) on a zero.
double GetIJoistReinforcementWebStiffness(const IJoistReinforcement& r);

struct IBeamPointInput {
  double N = 0, V = 0, M = 0;  // kN, kN, kNm
  double Mcap = 0;             // the code's moment capacity, kNm
  double depth = 0;            // the code's depth, mm
  double numberOf = 1;
  double chiBending = 1, chiShear = 1;
  double K1 = 1, K = 1;  // K the capacity factor (ManK1 of K1, or K1)
  double K12X = 1, K12Bend = 1;
  double shearMax = 0;  // ManShearMax of the pieces, kN
  double reinforcementCapacity = 0, reinforcementWebStiffness = 0;
  bool shearRulePasses = true;
};
struct IBeamPointResult {
  bool checkAxial = false, checkShear = false, checkMoment = false;
  double axialRatio = 0, shearRatio = 0, momentRatio = 0;
  double maxResidualMoment = 0;  // kNm
};
IBeamPointResult CheckIBeamAtPoint(const IBeamPointInput& in);

// The section at a web hole of an I-joist.
struct IBeamHoleInput {
  bool round = false;
  double d = 0, w = 0;  // hole depth and width (diameter of a round hole), mm
  double webThick = 0, flangeDepthMin = 0, flangeWidth = 0, webDepth = 0;  // mm
  double manEI = 0, yMod = 0;  // kNm^2, MPa
  double numberOf = 1;
};
struct IBeamHoleSection {
  double Depth = 0, Width = 0, ReducedAreaRatio = 0, Y = 0;
  double InertiaN = 0, InertiaT = 0;  // 10^6 mm^4
  double Yt = 0;                      // mm, the tee's centroid from the hole edge
};
IBeamHoleSection SetIBeamHoleSection(const IBeamHoleInput& in);

struct IBeamHoleStressInput {
  IBeamHoleSection section;
  bool round = false;
  QString combinedHeading;
  double shearMax = 0, shearAtCenter = 0, momentAtCenter = 0;  // kN, kN, kNm
  double reducedAllowableShear = 0;                           // kN
  double allowableVierendeelStress = 0;                       // MPa
};
struct IBeamHoleStressResult {
  double vierendeelStress = 0, holeShear = 0, holeVierendeel = 0, ratio = 0;
};
IBeamHoleStressResult CheckIBeamHole(const IBeamHoleStressInput& in);

// Punching of a point load through a cross-laminated panel.
struct CrossLamPunchingInput {
  double P = 0;  // kN
  double bearingWidth = 0, bearingLength = 0;
  bool rectangularBearing = true;  // BearingType other than 0
  double numberOf = 1, width = 0;  // panels and panel width, mm
  double maxAllowShearPerp = 0;    // N/mm^2 x mm (per mm of perimeter before 0.4)
};
struct CrossLamPunchingResult {
  bool checkPunchingShear = false;
  double shearPerimLength = 0, punchingCapacity = 0, ratio = 0;
};
CrossLamPunchingResult CheckCrossLamPunching(const CrossLamPunchingInput& in);

// Axial, shear and moment ratios of a cross-laminated panel at a point.
// The published capacities are characteristic: each takes the application
// factor of its action once and one duration factor, the product's k1
// nearest the combination's K1 when useK1 is set, else K1 itself.
struct CrossLamPointInput {
  double N = 0, V = 0, M = 0;  // kN, kN, kNm
  bool yAxis = false;
  bool useK1 = false;
  double manK1 = 1, chiShear = 1, chiBending = 1, K1 = 1;
  double designWidth = 0;                       // mm
  double maxAllowShearPerp = 0, maxAllowShearY = 0;  // per metre of width
  double maxAxialX = 0;                         // kN
  double maxAllowMomentY = 0, maxAllowMomNegX = 0, maxAllowMomPosX = 0;  // kNm
  bool shearRulePasses = true;
};
struct CrossLamPointResult {
  double shearCapacity = 0;  // kN per panel
  double axialRatio = 0, shearRatio = 0, momentRatio = 0;
};
CrossLamPointResult CheckCrossLamAtPoint(const CrossLamPointInput& in);
