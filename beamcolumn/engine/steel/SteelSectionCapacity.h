#pragma once
// Section capacities of a steel span to AS 4100:1998 on the engine's span
// record: the plate element slenderness of one bending axis with its
// effective section modulus (Cl 5.2), the section moment capacity (Cl 5.1)
// and the largest restraint spacing that still counts as full lateral
// restraint (Cl 5.3.2.4). Plain functions: the check point's values come in
// as arguments; nothing is recorded.
#include <QString>

#include "SteelData.h"

class SpanMaterialDataClass;

// True for the kinds designed to AS/NZS 4600 (cold-formed).
// Webs that carry shear: two for tubes and top hats, one otherwise.
int SteelWebCount(SteelType kind);

// The record's yield stress of flanges and of the web (the web's falls back
// to the flanges' when the grade has none).
double SteelFlangeYield(const SpanMaterialDataClass& m);
double SteelWebYield(const SpanMaterialDataClass& m);

// A guarded quotient: 0 when the divisor is (nearly) 0 or the result is not
// finite, so no capacity ever carries NaN or infinity.
double SteelRatioOrZero(double numerator, double divisor);

struct SteelSectionSlenderness {
  int RSG = 2;                 // residual stress group 1 SR .. 5 HW
  int LES_F = 1, LES_W = 4;    // edge support codes of flange and web element
  double d_tF = 0, d_tW = 0;   // width-to-thickness ratios
  double lamef = 0, lamew = 0; // element slenderness
  double PL = 0, YL = 0;       // limits of the governing element
  double lams = 0;             // section slenderness
  char compactness = 'C';      // 'C', 'N' or 'S'
  double Ze = 0;               // effective section modulus of the axis, mm^3
  QString fault;               // why no modulus could be worked out
};

// The slenderness and effective modulus about one axis. Each axis judges its
// own compression elements: about y the walls an RHS presents to the bending
// are its long faces, and an I-section's flange outstands are compressed
// most at their tips. hasMoment is |M*| > 0.01; nearStart says the segment
// ends within 100 mm of the member's start (tees and angles: the web's tip
// is then taken as in uniform compression).
SteelSectionSlenderness CalculateSectionSlenderness(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                    bool hasMoment = true, bool nearStart = false);

// The form factor kf of AS 4100 Cl 6.2.2: the grade's when it has one (a
// stored 0 is none, never 1), else worked out from the section as the
// library works it out; 0 for a kind without that calculation, which the
// compression check must refuse.
double SteelFormFactor(const SpanMaterialDataClass& m);

// Nominal section moment capacity Ms = fy Ze, kNm.
double SteelSectionMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis);

struct SteelLateralRestraint {
  bool FLR = false;
  double FLRChkCalcValue = 0;  // largest spacing that counts as full restraint, mm
  QString FLRcondition = QStringLiteral("Not determinable");
};

// Cl 5.3.2.4 for a compression-flange segment of length Lcomp, with betam
// from SteelBetaM. A kind the clause has no rule for is fully restrained
// over 100 mm or less. The clause holds only for a segment with F or P
// restraints at both ends: the caller tests the ends.
SteelLateralRestraint SteelFullLateralRestraint(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Lcomp,
                                                double betam);
