#pragma once
// Design capacities of a solid timber member to AS 1720.1 (limit state) at
// one point and one load combination, from the span record's section, the
// grade's characteristic strengths and plain restraint spacings and design
// lengths. Each result keeps the factor product and the capacity it used,
// so a report prints them without working them out again.
#include "SpanMaterialData.h"
#include "VeskCommonTypes.h"
#include "VeskTimberRestrainedBuckling.h"

// Characteristic strengths (MPa) and the capacity factor of each.
struct TimberStrengthValues {
  double fb = 0, ft = 0, fs = 0, fc = 0, fp = 0;
  double phiB = 0, phiT = 0, phiS = 0, phiC = 0, phiP = 0;
  double e = 0;  // modulus of elasticity for rho (MPa)
};

// The modification factors of the combination that are not worked out here.
struct TimberCheckFactors {
  MaterialCodeTypeSet code = mct_Australia;
  double k1 = 1, k4 = 1, k4TensShear = 1, k6 = 1, k9 = 1, k11 = 1;
  // Glued-laminated and LVL timber above EMC 15 take K4_Tens_Shear in
  // tension and shear.
  bool tensShearK4 = false;
  double ksys = 1;  // system factor, when it applies to the action
};

// Ratio of an action to a capacity; 999 when there is an action and no
// capacity; not a number when the action or the capacity is not one (the
// check cannot be made).
double TimberCheckRatio(double action, double capacity);
// What a member lists when a check's ratio could not be worked out.
inline constexpr const char* kTimberRatioNotWorkedOut =
    "Timber checks not made where an action or a capacity is not a number";

// Pieces side by side that are not joined act apart (Cl 3.2.3.2, 3.3.2.2):
// each buckles sideways over its own breadth.
bool TimberPiecesApart(const SpanMaterialDataClass& span);
// The breadth b of the slenderness: one piece's where the pieces act apart,
// the effective breadth across the pieces joined.
double TimberStabilityBreadth(const SpanMaterialDataClass& span);
// The depth d of the slenderness about the record's x axis: one piece's
// where the pieces act apart, else the effective depth across them.
double TimberBucklingDepth(const SpanMaterialDataClass& span);

// The design depth d of a beam's slenderness: the point's cut depth, else
// the section's.
double TimberDesignDepth(const SpanMaterialDataClass& span);
// The lamination factor of joined pieces (1 without one).
double TimberLamFactor(const SpanMaterialDataClass& span);
// Joined pieces buckle over their restraint spacing times the lamination
// factor of their joining; pieces apart or a single piece over the spacing.
double TimberJoinedLength(const SpanMaterialDataClass& span, double spacing);

// Cl 3.2.3.2: the compression edge counts as continuously restrained when
// L/d <= 64 (b / (rho_b d))^2; a spacing of 0 is continuous restraint.
bool TimberCompressionEdgeContinuous(double spacing, double designDepth, double breadth, double rhoB);

// How S1 is found by the restraint of the edges (Cl 3.2.3.2), from the
// compression- and tension-edge spacings (0 held along the edge), the load
// face and the span; the check and its page take the same case.
enum class TimberRestraintCase {
  HeldAlong,                       // compression edge held along its length: S1 = 0
  HeldCloseEnough,                 // L/d <= 64 (b/(rho d))^2: Eq 3.2(4), k12 1
  HeldTensionEdgeTwistRestrained,  // Eq 3.2(8)
  HeldTensionEdge,                 // Eq 3.2(7)
  LoadOnTensionEdge,               // Eq 3.2(5)
  CompressionEdge,                 // Eq 3.2(4)
};
TimberRestraintCase TimberRestraintCaseOf(const SpanMaterialDataClass& span, double rho, double lComp, double lTens,
                                          bool loadOnTensionFace, double spanLength);

struct TimberBendingInput {
  bool limitState = true;  // the rho table of the design method
  double moment = 0;  // kNm; positive puts the top edge in compression
  double topSpacing = 0, bottomSpacing = 0;  // restraint spacing of each edge (mm), 0 continuous
  bool loadOnTensionFace = false;
  double loadRatio = 1;  // r of rho_b
  double span = 0;       // mm
  // Critical-moment slenderness of the compression-edge segment around the
  // point (Complex and in-grade sections take the smaller S1).
  bool useCriticalMoment = false;
  double segmentLeft = 0, segmentRight = 0;  // mm from the point to the segment ends
  double momentLeft = 0, momentRight = 0;    // kNm at the segment ends
  // The segment carries load between its restraints (its moment leaves the
  // straight line between its end moments): the end-moment factors alone
  // would overstate its critical moment. Unless a caller knows otherwise.
  bool loadBetweenRestraints = true;
  // mm: the segment cut at the reactions inside it, for a segment reaching
  // past the span; below 0 the span caps it.
  double heldLength = -1;
  bool supportTorsion = false;
  LoadHeightTypeSet loadHeight = lht_Center;
  bool cantilever = false;  // the point's span is a cantilever
  int spans = 1;            // spans of the member
  // The half restraint length the member may ask for at a reaction of two
  // spans: the compression-edge segment's ends moved half way towards the
  // point (TimberHalfRestraintPair), with the moments there. It serves the
  // critical moment when the tension edge is held (L_T/d <= 64 (b/(rho_b
  // d))^2); no k12 is formed over a reaction, so only S1 shows it.
  struct HalfRestraint {
    bool applies = false;
    double segmentLeft = 0, segmentRight = 0;  // mm from the point to the moved ends
    double momentLeft = 0, momentRight = 0;    // kNm at the moved ends
  } halfRestraint;
};

// The restraint pair around x moved half way towards it: the left one on
// by the whole half of round(x - left), the right one back by the whole
// half of round(right - x).
struct TimberRestraintPair {
  double left = 0, right = 0;
};
TimberRestraintPair TimberHalfRestraintPair(double x, double left, double right);

struct TimberBendingResult {
  double Lcomp = 0, LTens = 0;  // restraint spacing of the compression and tension edges
  bool continuousRest = false;
  double Rho = 0;
  double s1_simple = 0, s1_complex = 0, s1 = 0;
  double g = 0, Mcr = 0;  // end-moment factor and critical moment (kNm) of the segment
  // Held edges and segments past the span (kept for the report): load
  // heights, the length and critical moment used, and the S1 forms.
  TimberLoadHeight heights;
  TimberRestraintCoefficients coefficients;
  double Lay = 0, MLocCrit = 0;
  double S1E61 = 0, S1E63 = 0, S1C9 = -999, S1E66 = 0;
  bool S1C9Fail = true;
  double K12Bend = 1;
  double Kprod = 0;  // k1 k4 k6 k9 k12 (x ksys)
  double Fbx = 0;    // phi Md, kNm
  double ratio = 0;
};
TimberBendingResult TimberBendingCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                          const TimberCheckFactors& k, const TimberBendingInput& in);

struct TimberShearResult {
  double Kprod = 0;  // k1 k4 k6 (x ksys)
  double Fbs = 0;    // phi Vd, kN
  double ratio = 0;
};
TimberShearResult TimberShearCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                      const TimberCheckFactors& k, double shear);

struct TimberCompressionInput {
  bool limitState = true;
  double axial = 0;                  // kN, compression negative
  double lengthX = 0, lengthY = 0;   // design lengths for buckling about X and Y (mm)
  double loadRatio = 1;              // r of rho_c
};
struct TimberCompressionResult {
  double RhoC = 0;
  double s2 = 1, s3 = 1;  // slenderness about X (L/d) and about Y (L/b), Cl 3.3.2.2
  double K12X = 1, K12Y = 1;
  double Kprod = 0;  // k1 k4 k6 (k12 enters the capacities separately)
  double Fco = 0, Fcx = 0, Fcy = 0, Fc = 0;  // kN
  double ratio = 0;
};
TimberCompressionResult TimberCompressionCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                                  const TimberCheckFactors& k, const TimberCompressionInput& in);

struct TimberTensionResult {
  double Kprod = 0;  // k1 k4 k6 k11 (x ksys)
  double Ft = 0;     // phi Nt, kN
  double ratio = 0;
};
TimberTensionResult TimberTensionCapacity(const SpanMaterialDataClass& span, const TimberStrengthValues& f,
                                          const TimberCheckFactors& k, double axial);

struct TimberBearingResult {
  double K7 = 1;
  double Kprod = 0;                 // k1 k4 k6 k7 (x ksys)
  double bearingArea = 0;           // mm2
  double bearingStress = 0;         // MPa
  double allowableBearingStress = 0;  // MPa, phi k f'p
  double ratio = 0;
};
// Bearing perpendicular to grain (Cl 3.2.6) under force (kN) on an area of
// length x width (mm); k7 from k7Length (150 at an end support).
TimberBearingResult TimberBearingCapacity(const TimberStrengthValues& f, const TimberCheckFactors& k, double force,
                                          double k7Length, double length, double width);

// Combined bending and axial action (Cl 3.5): SF1 and SF2 and the larger.
struct TimberCombinedResult {
  double SF1 = 0, SF2 = 0, ratio = 0;
};
// Compression (Cl 3.5.2) on the ratios of moment and of axial force to the
// capacities about X and Y: SF1 = rm + rx, SF2 = rm^2 + ry, the larger.
TimberCombinedResult TimberCompressionCombinedRatio(double rm, double rx, double ry);
TimberCombinedResult TimberCombinedRatio(const SpanMaterialDataClass& span, const TimberBendingResult& bending,
                                         const TimberCompressionResult& compression,
                                         const TimberTensionResult& tension, double moment, double axial);

// The bending capacity a curved member's shape allows, in the units of Fbx:
// phi C Mc (kNm, all pieces) under limit state (Cl 3.2.1 with the phi of
// Table 2.1), the allowable stress C Mc / Z (MPa) under working stress.
// Mc (kNm, one piece) is the shape's capacity on the basic strength; 0
// where the shape sets no limit.
double TimberCurvedMomentCapacity(bool limitState, double shapeCapacity, double kProduct, double phiB, int pieces,
                                  double zxx);

// A cope at a check point. On the tension face, leaving part of the
// section, it is checked as a notch: (M/Z_c + 6 V/A_c) against the joint
// shear strength times g40 (MV_check, stresses in MPa). Otherwise the shear
// is checked on the section left (Cl 3.2.5 on the depth left): FbsCope is
// Fbs scaled by the area left, in Fbs's units, and V* is compared with it.
struct TimberCopeInput {
  double depthLeft = 0, sectionDepth = 0;
  bool onTop = false;
  double area = 0, modulus = 0;  // of the section left, all pieces (mm2, mm3)
  double grossArea = 0;          // all pieces, mm2
  double g40 = 1;
  double shear = 0, moment = 0;  // kN, kNm (positive: bottom edge in tension)
  double shearDesign = 0;        // V* of the design method
  double Fbs = 0, Fjs = 0;
};
struct TimberCopeResult {
  bool checkedAsNotch = false;
  double FbsCope = 0, MV_check = 0, ratio = 0;
};
TimberCopeResult TimberCopeCheck(const TimberCopeInput& in);
