#pragma once
// Permissible stresses of steel in working-stress design to AS 1250 on the
// engine's span record, and the stress ratios built from them. Stresses MPa,
// forces kN, moments kNm, lengths mm. 9999 stands for a check without
// capacity.
#include <QString>

#include "VeskCompResultTypes.h"  // EqnNum

class SpanMaterialDataClass;

inline constexpr double kSteelWorkingNoCapacity = 9999.0;
// |actual / permissible|: 9999 without a permissible stress, 0 without action.
double SteelWorkingRatio(double actual, double permissible);

struct SteelWorkingValue {
  double value = 0;
  EqnNum equation = Eq3;
  QString fault;  // the halt message; value is then 0
};

// Permissible axial compression stress at slenderness lambda (Cl 6.1), with
// the elastic critical stress fo = pi^2 E / lambda^2 out.
SteelWorkingValue CalcSteelFac(const SpanMaterialDataClass& m, double lambda, double* fo = nullptr);
// Permissible compressive bending stress (Cl 5.1, 5.6) for slenderness
// lambda with the factors K1 and K2 of the section.
SteelWorkingValue CalcSteelFbc(const SpanMaterialDataClass& m, double K2, double K1, double lambda);
// Permissible shear stress of a hot-rolled web (Cl 5.10), capped by web buckling.
SteelWorkingValue SteelWorkingShearStress(const SpanMaterialDataClass& m);
// Cold-formed web shear: 173 sqrt(5.34 fy)/w <= 0.4 fy up to w = 621
// sqrt(5.34/fy), 571380/w^2 beyond (w the web's flat width over thickness).
SteelWorkingValue SteelColdFormedShearStress(const SpanMaterialDataClass& m);
// Cold-formed bending stress for a lateral buckling stress Fob: never above
// 0.6 fy.
double SteelColdFormedBendingStress(double fy, double Fob);
struct SteelColdFormedPermissible {
  int restraintCase = 1;   // 1 segment over the span, 2 up to half, 3 shorter
  double Cm = 1;           // moment factor of the case
  double Ft = 0, Fcx = 0, Fcy = 0;  // tension and compression, MPa
  double Fobx = 0, Foby = 0;        // elastic lateral buckling stresses, MPa
  double Fbx = 0, Fby = 0;          // bending, MPa
  QString fault;
};
// Permissible stresses of a Z or C purlin or top hat over the restraint
// spacing e within a span of spanLength, the moment sagging or hogging.
// Tension and compression act on the effective area (Ae/A of 0.6 fy);
// compression buckles at 722 000/(e/r)^2; lateral buckling
// Fob = pi^2 E sqrt(I Iw)/(Cm e^2 Z) with the warping term alone; bending by
// SteelColdFormedBendingStress. No restraint spacing: 0.6 fy throughout.
SteelColdFormedPermissible SteelColdFormedPermissibleStresses(const SpanMaterialDataClass& m, double e,
                                                              double spanLength, bool hogging);

// Cold-formed web crippling capacity, kN, at a reaction or within the span,
// over the bearing's own length (mm); 0 without a bearing length.
double SteelColdFormedWebCrippling(const SpanMaterialDataClass& m, bool atReaction, double bearingLength);
// Shear area of pieces sections, mm^2; a round web hole takes its diameter
// times the web thickness out of a web.
double SteelWorkingShearArea(const SpanMaterialDataClass& m, int pieces, double holeDiameter);

struct SteelWorkingInteraction {
  double axial = 0, moment = 0, combined = 0;
  EqnNum equation = Eq14;
};
// AS 1250 Cl 8.1's moment coefficient Cm of the amplified moment, from the
// moments at the ends and quarter points of the span between the supports
// in the plane of bending: 0.6 - 0.4 beta_m, at least 0.4, with beta_m the
// end moment ratio (positive in reverse curvature) where no load acts
// between the supports; 1.0 with a load between them and on a cantilever
// (the 0.85 of restrained ends or of a frame free to sway needs restraints
// the member does not know of).
double SteelWorkingMomentCoefficient(double Ml, double M2, double M3, double M4, double Mr, bool cantilever);
// Axial force and bending at a point: fa and fb are the actual stresses, Fac
// the lesser permissible compression, Fco the elastic critical stress, Cm the
// moment coefficient of the amplification (never the effective length factor).
SteelWorkingInteraction SteelWorkingCombined(double N, double fa, double fb, double Fac, double Fbx, double Fco,
                                             double Ft, double fy, double Cm, bool atReaction);

struct SteelWorkingBearing {
  double fbear = 0, Fp = 0, f_F = 0;
};
// The web and bearing check at a support of reaction R over bearingLength;
// an uplift reaction or a zero length records zeros.
SteelWorkingBearing CalculateSteelWorkingBearing(const SpanMaterialDataClass& m, double R, double bearingLength);
