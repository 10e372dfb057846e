/*
 * Works out how far a cut weakens a timber section. The two record functions reduce their data to
 * a cut depth and a slope and pass these to one shared calculation. They then store its
 * coefficients beside the factor.
 */
#include "NotchFactor.h"

#include <algorithm>
#include <cmath>

#include "CalcCopeData.h"
#include "CalcNotchData.h"
#include "VeskInputCheck.h"

NotchFactorCoefficients NotchFactorTable(double r) {
  if (r < 1e-6) return {};
  if (r <= 2) return {0.45 + (0.33 - 0.45) * r / 2, 3.2 + (4.2 - 3.2) * r / 2};
  if (r <= 4) return {0.33 + (0.24 - 0.33) * (r - 2) / 2, 4.2 + (5.2 - 4.2) * (r - 2) / 2};
  return {0.24, 5.2};
}

NotchFactorResult NotchFactorG40(double cutDepth, double sectionDepth, double slope) {
  NotchFactorResult r;
  const NotchFactorCoefficients k = NotchFactorTable(slope);
  r.p = k.p;
  r.c = k.c;
  // Tested before the section depth, so an uncut section never halts the calculation.
  if (cutDepth <= 1e-6) return r;
  if (sectionDepth <= 1e-6) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("A notch factor cannot be calculated for a section without depth.\r\n"
                                      "Calculation Process Halted"));
    r.factor = 0;
    r.halted = true;
    return r;
  }
  double g;
  // With D = 300 and slope 0, a 20 mm cut is below the 30 mm mark and gives 3.2 / 20^0.45, about
  // 0.83; a 40 mm cut gives 9 / 300^0.45, about 0.69.
  if (0.1 * sectionDepth > cutDepth) {
    g = k.c / std::exp(k.p * std::log(cutDepth));
  } else {
    // Keeps the stored DF equal to the coefficient used.
    r.c = 9;
    g = 9 / std::exp(k.p * std::log(sectionDepth));
  }
  // A cut never strengthens the net section its capacity is taken on.
  r.factor = std::min(1.0, g);
  return r;
}

double GetNotchFactorG40(CalcNotchDataClass& notch, double sectionDepth) {
  CalcNotchDataSaveDataType& n = notch.notchData;
  n.Slope = n.Depth > 1e-6 ? n.Length / n.Depth : 0;
  if (n.Slope < 1e-6) n.G40fm = 1.0;
  const NotchFactorResult r = NotchFactorG40(n.Depth, sectionDepth, n.Slope);
  n.PR = r.p;
  n.DF = r.c;
  n.g40 = r.factor;
  return r.factor;
}

double GetCopeFactorG40(CalcCopeDataClass& cope, double sectionDepth) {
  CalcCopeDataSaveDataType& k = cope.copeData;
  if (k.CopeSlope < 1e-6) k.G40fm = 1.0;
  const NotchFactorResult r = NotchFactorG40(sectionDepth - k.Depth, sectionDepth, k.CopeSlope);
  k.PR = r.p;
  k.DF = r.c;
  k.g40 = r.factor;
  return r.factor;
}
