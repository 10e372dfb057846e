#pragma once
// The modification factors of AS 1720.1 (and the NZ forms) on plain
// numbers: which factors enter each stress kind's product, the moisture,
// duration, temperature, sharing and round-timber factors, the bearing-length
// factor k7, the stability factor k12, the material constants rho, the
// end-moment factor g and the pre-camber of a circular arc.
#include <array>
#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "VeskCommonTypes.h"
#include "VeskCompLoadTypes.h"  // StressTypeSet


// Slot codes beside the K table's factor numbers 1 to 33.
inline constexpr int kTimberSlotJointK1 = 101;
inline constexpr int kTimberSlotK12X = 112;
inline constexpr int kTimberSlotK12Y = 212;
inline constexpr int kTimberSlotK12Bend = 12;

// The eight slots of a stress kind's product, empty slots 0, in order.
std::array<int, 8> TimberFactorSlots(StressTypeSet kind, bool limitState);

// k4 with the glued-laminated and LVL values j6 and K4_Tens_Shear.
struct TimberMoistureFactors {
  double k4 = 1, j6 = 1, k4TensShear = 1;
};
struct TimberMoistureInput {
  MaterialCodeTypeSet code = mct_Australia;
  bool limitState = true;
  bool glulamOrLVL = false;
  int moisture = 0;  // per cent at installation
  int emc = 15;      // equilibrium moisture content, per cent
  bool remainsGreen = false;
  double leastDimension = 0;  // mm: the smaller of design depth and width
};
TimberMoistureFactors TimberFactorK4(const TimberMoistureInput& in);
// k5 (working stress only): seasoned timber above EMC 15.
double TimberFactorK5(MaterialCodeTypeSet code, bool limitState, int moisture, int emc);
// k6: 0.9 for AU timber in hot climates.
double TimberFactorK6(MaterialCodeTypeSet code, bool applyTemperature);
// g31 / g32 of AS 1720.1 Table 2.7 by the number of elements (10 or more: 1.33).
double TimberSharingFactorG(int elements);
// k8 by the number of laminations (1 to 10; more hold the value of 10).
double TimberFactorK8(int laminations);
// k9 (Cl 2.4.5.3): N1 pieces in the member, N2 members of the grid, s their
// spacing and L the span (mm).
double TimberFactorK9(bool glulamOrLVL, bool cantilever, int n1, int n2, double spacing, double span);
// What a member whose k9 has no load-sharing system to count is told: how
// to give it one. Empty when k9 takes a system, or is 1 by the member's kind
// (glued-laminated or LVL timber, a cantilever).
QStringList TimberNoSystemNote(bool glulamOrLVL, bool cantilever, int gridElements);
// k20 and j9 of round timber by average diameter (mm).
struct TimberRoundFactors {
  double k20 = 1, j9 = 1;
};
TimberRoundFactors TimberRoundFactorsK20J9(double avgDiameter, bool radiataPine);
struct TimberShavingFactors {
  double axial = 1, shear = 1, moment = 1, axialT = 1;
};
TimberShavingFactors TimberRoundFactorsK21(bool poleShaved, bool radiataPine);

// k7 by bearing length (mm); 0 with a message when the table breaks.
double TimberBearingFactorK7(MaterialCodeTypeSet code, double length);

// k12 by rho and slenderness S (AS 1720.1 Cl 3.2.4, 3.3.3).
double TimberStabilityFactorK12(double rho, double slenderness);
// k12 of NZS 3603 by slenderness for timber that remains green or other.
double TimberStabilityFactorK12NZ(bool remainsGreen, double slenderness);

// rho = c (E/f)^e1 r^e2 (AS 1720.1 Appendix E) with the seasoned and
// unseasoned rows blended between moisture 15 and 25.
double TimberMaterialConstantRho(bool limitState, bool bending, int moisture, double e, double f, double loadRatio);
// The tabulated rho of a named grade (case ignored), blended the same way.
std::optional<double> TimberNamedGradeRho(const QString& grade, bool bending, int moisture);

// End-moment factor g by the ratio beta of the moments of a segment.
double TimberMomentRatioFactorG(double beta, bool supportTorsion);
// Slenderness from a critical moment (Nmm): sqrt(1.1 EIxx / ((d/2) Mcr)).
double TimberSlendernessFromCriticalMoment(double eIxx, double designDepth, double mcr);

// Rise above the chord of an arc of radius R (m) through both ends of the
// length L (mm), at distance x (mm); in mm.
double TimberPreCamberAt(double radius, double distance, double length);
