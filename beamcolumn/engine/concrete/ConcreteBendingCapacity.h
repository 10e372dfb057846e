#pragma once
// Bending strength of a reinforced concrete section to AS 3600-2001 from the
// span's own section analysis: the rectangular stress block of 0.85 f'c over
// gamma times the neutral-axis depth (8.1.2.2), a strain of 0.003 at the
// extreme compressive fibre with bar stresses from strain compatibility,
// capped at yield (8.1.2.1), phi 0.8 for bending (Table 2.3) and the
// neutral-axis parameter ku limited to 0.4 (8.1.3).
#include <QString>
#include <vector>

#include "ConcreteSectionAnalysis.h"

class MemberSpanConcreteDataClass;

// The stress block's uniform stress over f'c (8.1.2.2).
inline constexpr double kConcreteStressBlockAlpha2 = 0.85;
inline constexpr double kConcreteBendingPhi = 0.8;
inline constexpr double kConcreteMaxKu = 0.4;
inline constexpr double kConcreteUltimateStrain = 0.003;
// The ratio of a check that has no capacity.
inline constexpr double kConcreteNoCapacityRatio = 999;

struct ConcreteBendingCapacity {
  double d = 0;        // mm, extreme compressive fibre to the centroid of the tension bars
  double Ast = 0;      // mm², bars in tension
  double dn = 0;       // mm, neutral-axis depth
  double gammaDn = 0;  // mm, depth of the stress block
  double gamma = 0;
  double ku = 0;       // dn / d
  double Mu = 0;       // kNm
  double phi = kConcreteBendingPhi;
  double phiMu = 0;    // kNm
  bool hasTensionBars = false;
  bool ductile = false;  // ku <= 0.4
  // The equilibrium T = Cc + Cs at dn, for the working to be checked:
  double b = 0;    // mm, the stress block's area over its depth (a rectangle's width)
  double fc = 0;   // MPa
  double fsy = 0;  // MPa, of the tension bars
  double Asc = 0;  // mm², bars above the neutral axis
  double dsc = 0;  // mm, their centroid below the compressive fibre (d')
  double T = 0;    // kN, the bars' tension
  double Cc = 0;   // kN, the stress block's force, alpha2 f'c b gamma dn
  double Cs = 0;   // kN, the compression bars' force less the concrete they displace
};

// Sagging (positiveMoment) puts the top fibre in compression, hogging the
// bottom one. Section in mm with y upwards, fc in MPa. Without a bar on the
// half of the section away from the compressed face there are no tension
// bars and no capacity.
ConcreteBendingCapacity CalculateConcreteBendingCapacity(const std::vector<ConcreteSectionPolygon>& section,
                                                         const std::vector<ConcreteSectionBar>& bars, double fc,
                                                         double gamma, bool positiveMoment);
// The same from the span's section and the bars running over the position.
ConcreteBendingCapacity CalculateSpanBendingCapacity(const MemberSpanConcreteDataClass& span, double position,
                                                     bool positiveMoment);

// |M*| / phi Mu; a section without tension bars, without capacity or that is
// not ductile has no usable capacity and gives 999.
double ConcreteBendingRatio(double designMoment, const ConcreteBendingCapacity& capacity);

// The explanations the result lines show.
QString ConcreteNotDuctileMessage(const ConcreteBendingCapacity& capacity);
QString ConcreteNoTensionBarsMessage();
