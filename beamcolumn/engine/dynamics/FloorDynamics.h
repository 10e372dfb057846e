#pragma once
// Floor vibration of a joist or beam span: the deflection under a 1 kN
// static point load against its allowance, and the natural frequency with
// the impulse velocity response. Pure functions of their arguments (the
// report calls them again for its lines); a halting failure registers
// input-check code 66 and gives 0.
#include <QString>

#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskFormulaVariables.h"
#include "VeskMaterial.h"

double RatioToCube(double a, double b, double ignored);
double ProductToCube(double a, double b, double c);
double RectangleSecondMoment(double a, double b);
double FloorMassPerArea(double w);
double StiffnessPerSpacing(double E, double I, double spacing);
double ChooseBelowLimit(double L, double limit, double belowValue, double aboveValue);
// Kd = DF1 - DF2 log10(n Kc / Kb + DF3), kept within [DF17, DF18].
double CalcSRKd(double n, double Kc, double Kb, double df1, double df2, double df3, double df17, double df18);
// L^3 Kd / (k E I) x 1000 with k = 48 for a span acting alone, else 67.
double CalcSRPtLoadDef(bool actsAlone, double L, double E, double I, double Kd);

struct StaticLoadResponseInput {
  double L = 0;        // span length x its modifier factor, mm
  double E = 0, I = 0;  // MPa, mm^4 (Ixx x NumberOf)
  double spacing = 0;  // SPC, mm
  bool actsAlone = false;  // one span, or not continuous
  double crossingEIxx = 0, crossingSpacing = 0, crossingWidth = 0;
  double kAmp = 1;
};

struct StaticLoadResponseResult {
  double Kc = 0, Kb = 0, n = 0, Kd = 0;
  double deflection = 0;  // mm under 1 kN
  double allowed = 0;     // mm
  double ratio = 0;
  QString warning;  // a message to show; no code is recorded for it
};

StaticLoadResponseResult CalcStaticLoadResponse(const VeskMaterialSaveDataType& material,
                                                const VariablesArray& designVariables,
                                                const StaticLoadResponseInput& in);

double CalcDRF1(double L, double Kx, double Ky, double w, double B);
// Vmax, mm/(N s^2); writes the modal count N40.
double CalcDRImpactVelocity(const VeskCompNaturalFrequencyFactorsSaveDataType& settings, double& n40, double L,
                            double Kx, double Ky, double f);
double CalcDynamicRatio(const VeskCompNaturalFrequencyFactorsSaveDataType& settings, double& vmax, double& n40,
                        double L, double Kx, double Ky, double f);

struct NaturalFrequencyResult {
  double Kx = 0, f1 = 0, vmax = 0, n40 = 0;
  double ratio = 0;
};

// E, I of the span record (I = Ixx x NumberOf), Ky = crossing E d^3 / 12,
// spacing SPC, L the span length.
NaturalFrequencyResult CheckNaturalFrequency(const VeskCompNaturalFrequencyFactorsSaveDataType& settings, double E,
                                             double I, double Ky, double spacing, double L);
