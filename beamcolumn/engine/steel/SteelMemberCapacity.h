#pragma once
// Member moment capacity of a steel span to AS 4100:1998 Cl 5.6 on the
// engine's span record: the moment modification factor, the effective
// length factors kt, kl and kr, the reference buckling moment Mo, the
// slenderness reduction factor and Mb. The restraint segment around the
// check point comes in as plain values, so the calculation driver hands over
// what its restraint search found.
#include <QString>

#include "SteelData.h"

class SpanMaterialDataClass;

// The restraint segment of the compressed flange around a check point.
struct SteelRestraintSegment {
  double Lcomp = 0;                        // segment length, mm
  double LTens = 0;                        // segment length of the other flange, mm
  QString restraint = QStringLiteral("FF"); // letters of its left and right end (F, P, L or U)
  double Ml = 0, M2 = 0, M3 = 0, M4 = 0, Mr = 0;  // end and quarter-point moments, kNm
  double Mm = 0;                           // largest moment, signed
  bool loadAtTop = false;                  // load applied above the shear centre
  bool loadAtSegmentEnd = false;           // the segment's loads act only at its ends (none within it)
  bool supportAtPoint = false;             // a support of the axis lies at the check point
};

struct SteelMemberMoment {
  double Ms = 0;                 // section moment capacity, kNm
  double Om1 = 1, Om2 = 1, Om = 1;  // alpha_m candidates and the one used
  double Kt = 1, Kl = 1, Kr = 1;
  double Le = 0;                 // effective length, mm
  double Moa = 0;                // reference buckling moment Mo, kNm
  double Os = 1;                 // alpha_s
  double Mb = 0;                 // member moment capacity, kNm
  // Cl 5.6.1.1(a): min(alpha_m alpha_s Ms, Ms), the capacity before the
  // free-end rule.
  double MbProduct = 0;
  // A segment with a free end: alpha_m taken into the buckling moment,
  // Mob = alpha_m Mo, its alpha_s and Mb' = min(alpha_s Ms, Ms). Mb is the
  // smaller of MbProduct and MbFreeEnd.
  double Mob = 0, OsFreeEnd = 0, MbFreeEnd = 0;
  QString fault;                 // why the calculation stopped (halt)
};

// Shear modulus of steel, MPa (Cl 2.2.4).
constexpr double kSteelShearModulus = 80000;

// The segment's moments are not a straight line between its ends (a kink
// or a curve shows at a quarter point): a transverse load acts within it.
bool SteelSegmentHasTransverseLoad(const SteelRestraintSegment& seg);
// The smaller end moment over the larger, positive when the segment is bent
// in reverse curvature and negative in single curvature (Cl 5.3.2.4's
// beta_m of a segment without transverse load); -1.0, uniform moment, when
// the ends carry none.
double SteelEndMomentRatio(double Ml, double Mr);

// Cl 5.3.2.4's beta_m of the segment: the user's when fixed; else -0.8 for a
// segment with transverse load and the end moment ratio (SteelEndMomentRatio)
// for one without.
double SteelBetaM(const SpanMaterialDataClass& m, const SteelRestraintSegment& seg);
// Both ends of the segment fully or partially restrained (F or P), the
// segments Cl 5.3.2.4 may count as fully laterally restrained; a cantilever,
// an LL, FL or FU segment goes through Cl 5.6.
bool SteelSegmentEndsRestrained(const SteelRestraintSegment& seg);

// At least one end of the segment fully or partially restrained (F or P):
// without one (UU, LU, UL) AS 4100 gives the segment no member moment
// capacity (Cl 5.4.1; Cl 5.6.1 and 5.6.2 work segments held at both ends or
// at one end with the other free).
bool SteelSegmentHasHeldEnd(const SteelRestraintSegment& seg);
// Why such a segment has no capacity: its place, axis and restraints, and
// what to set.
QString SteelSegmentWithoutHeldEndText(const SteelRestraintSegment& seg, LoadAxisTypeSet axis, double left,
                                       double right);

// Cl 5.6.1.1(a)(iii): 1.7 Mm / sqrt(M2^2 + M3^2 + M4^2) <= 2.5; with a free
// end the values of Cl 5.6.2 for a segment unrestrained at one end: 0.25
// under uniform moment, 1.25 with no moment at one end, and 0.25, the least,
// for any other pair of end moments.
double SteelMomentModificationFactor(const SteelRestraintSegment& seg);
// Table 5.6.3(2): 1.4 for a load on the top flange within a segment held at
// both ends, 2.0 on the top flange of a segment with a free end, else 1.
double SteelLoadHeightFactor(const SteelRestraintSegment& seg);
// Table 5.6.3(1): 1 + 2p/nw (PP) or 1 + p/nw (one end partly restrained), with
// p = (tf / 2tw)^3 d / L.
double SteelTwistFactor(const SpanMaterialDataClass& m, const SteelRestraintSegment& seg);
// Table 5.6.3(3): 1 unless the user fixed it. The smaller values need
// restraint against lateral rotation, which an F or P end alone does not give.
double SteelLateralRotationFactor(const SpanMaterialDataClass& m);
// Cl 5.6.1.1(b) (angles and tees per Cl 5.6.1.2), kNm; Le in mm.
double SteelReferenceBucklingMoment(const SpanMaterialDataClass& m, double Le, double Mm);
// Cl 5.6.1.1(a): 0.6 (sqrt((Ms/Mo)^2 + 3) - Ms/Mo); 1 when Mo is not positive.
double SteelSlendernessReduction(double Ms, double Mo);

// The member moment capacity about the axis for the segment. AS 4100 kinds:
// fullyRestrained gives Mb = Ms. The cold-formed kinds take the capacity of
// one member from SteelColdFormedMoment.h over Le, restrained or not (Ms, Moa
// and Os then hold its My, lower buckling moment and slenderness).
SteelMemberMoment SteelMemberMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                            const SteelRestraintSegment& seg, bool fullyRestrained);
