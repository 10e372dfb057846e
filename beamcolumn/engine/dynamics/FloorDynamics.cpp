/*
 * Rates a floor span in two ways: its deflection under a unit point load against an allowance, and
 * its velocity response at its natural frequency. The static path runs from the stiffnesses
 * through the sharing factor Kd to the deflection ratio; the dynamic path goes from Kx to the
 * frequency, the mode count, the velocity and its ratio. Divisors are tested before use, and a
 * failure registers the halt code in the shared InputErrorCodes and leaves zeros. The dynamic path
 * reads that list between steps, so a halt already recorded there stops it too.
 */
#include "FloorDynamics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FloorLoadSharing.h"
#include "VeskEvaluator.h"
#include "VeskInputCheck.h"
#include "VeskTextUtils.h"

namespace {

bool DynamicsHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// A zero division or an undefined logarithm: the routine halts the member.
bool HaltUnless(bool ok, const QString& message) {
  // Hands the condition back unchanged, so callers can register the halt and leave in one if
  // statement.
  if (!ok) RegisterInputError(icc_CalculationHalted, message);
  return ok;
}

QString WholeNumber(double v) { return FormatFloatDecimals(0, 0, v, 0); }

}  // namespace

double RatioToCube(double a, double b, double /*ignored*/) { return a / (b * b * b); }

double ProductToCube(double a, double b, double c) { return a * b / (c * c * c); }

double RectangleSecondMoment(double a, double b) { return a * b * b * b / 12; }

double FloorMassPerArea(double w) { return w * 98; }

double StiffnessPerSpacing(double E, double I, double spacing) { return E * I / spacing; }

double ChooseBelowLimit(double L, double limit, double belowValue, double aboveValue) {
  // A limit of about zero means no limit: belowValue then applies at any length.
  return std::fabs(limit) < 1e-6 || L <= limit ? belowValue : aboveValue;
}

double CalcSRKd(double n, double Kc, double Kb, double df1, double df2, double df3, double df17, double df18) {
  // A negative logarithm argument gives NaN, which fails both comparisons below and is returned as
  // it is; the caller's isfinite test catches it. Kb must not be zero.
  const double kd = df1 - df2 * std::log10(n * Kc / Kb + df3);
  if (kd < df17) return df17;
  if (kd > df18) return df18;
  return kd;
}

double CalcSRPtLoadDef(bool actsAlone, double L, double E, double I, double Kd) {
  // 48 is the divisor for a central point load on a simply supported span. The closing factor of
  // 1000 turns 1 kN into newtons: L = 4000, E = 10000, I = 1e8 and Kd = 1 give 1.33 mm for a span
  // acting alone.
  const double k = actsAlone ? 48 : 67;
  return L * L * L * Kd / (k * E * I) * 1000;
}

StaticLoadResponseResult CalcStaticLoadResponse(const VeskMaterialSaveDataType& m, const VariablesArray& dv,
                                                const StaticLoadResponseInput& in) {
  StaticLoadResponseResult r;
  const QString defAll = QStringLiteral("DefAll=0 when calculating StaticLoadResponce in 1684.\r\nCalculation Process "
                                        "Halted");
  // The guards run in the order in which the values are needed. An early return keeps the fields
  // already worked out and leaves the ratio at 0.
  if (!HaltUnless(std::fabs(in.spacing) > 1e-9,
                  QStringLiteral("Crossing member spacing must be greater than 0 to calculate stiffness.")))
    return r;
  r.Kc = RatioToCube(in.crossingEIxx, in.spacing, in.crossingWidth);
  if (!HaltUnless(std::fabs(in.L) > 1e-9, QStringLiteral("Member Length=0 when calculating SR_Kb in 1684.\r\n"
                                                         "Calculation Process Halted")))
    return r;
  r.Kb = ProductToCube(in.E, in.I, in.L);
  if (!HaltUnless(std::fabs(in.crossingSpacing) > 1e-6, defAll)) return r;
  // The crossing members inside the span, read as the load sharing reads them.
  r.n = ResolveCrossingMembers(0, in.crossingSpacing, in.L).count;
  if (!HaltUnless(std::fabs(r.Kb) > 1e-12, QStringLiteral("Kb=0 when calculating SR_Kd in 1684.\r\nCalculation "
                                                          "Process Halted")))
    return r;
  r.Kd = CalcSRKd(r.n, r.Kc, r.Kb, m.DynamicFactor1, m.DynamicFactor2, m.DynamicFactor3, m.DynamicFactor17,
                  m.DynamicFactor18);
  if (!HaltUnless(std::isfinite(r.Kd), defAll)) return r;
  if (!HaltUnless(std::fabs(in.E * in.I) > 1e-12, QStringLiteral("Eb or Ib=0 when calculating SR_PtLoadDef in "
                                                                  "1684.\r\nCalculation Process Halted")))
    return r;
  r.deflection = CalcSRPtLoadDef(in.actsAlone, in.L, in.E, in.I, r.Kd) * in.kAmp;

  double formulaValue = 0;
  ParseresultRec parsed;
  // A formula that cannot be parsed or is not finite counts as 0. That matters only when the span
  // exceeds the limit in DynamicFactor4, where it leads to the warning for a missing allowance.
  if (ParseExpression(m.DynamicFactor6.ToString(), dv, parsed, false) >= 1) formulaValue = ExpressionTokenValue(1, parsed);
  if (!std::isfinite(formulaValue)) formulaValue = 0;
  r.allowed = ChooseBelowLimit(in.L, m.DynamicFactor4, m.DynamicFactor5, formulaValue);

  // The deflection is set to 0 after the warning is built, so the ratio becomes 0 and the warning
  // is the only sign of the problem.
  if (r.deflection < 0) {
    r.warning = QStringLiteral("WARNING :\r\nKd <= 0 in Static Load Response Check for SPAN = ") + WholeNumber(in.L) +
                QStringLiteral("\r\nThis may be due to erroneous crossing member data\r\nEIxx             = ") +
                WholeNumber(in.crossingEIxx) + QStringLiteral("\r\nSpacing          = ") +
                WholeNumber(in.crossingSpacing) +
                QStringLiteral("\r\nOR the span being check is outside the scope of the equations");
    r.deflection = 0;
  }
  if (r.allowed <= 0) {
    r.warning = QStringLiteral("Unable to determine allowable deflection for 1 Kn static load check.\r\nPossibly due "
                               "to formula error");
    // The tiny allowance keeps the division possible and makes the check fail clearly: 1 mm of
    // deflection gives a ratio of 10000. Its warning replaces one set above.
    r.allowed = 0.0001;
  }
  r.ratio = r.deflection / r.allowed;
  if (!HaltUnless(std::isfinite(r.ratio), defAll)) r.ratio = 0;
  return r;
}

double CalcDRF1(double L, double Kx, double Ky, double w, double B) {
  const double lm = L / 1000;
  // Without a floor width the floor is taken as square, so r below is 1 and the second root
  // becomes sqrt(1 + 3 Ky / Kx).
  if (B <= 0) B = lm;
  const double m = FloorMassPerArea(w);
  const bool ok = std::fabs(lm) > 1e-9 && std::fabs(B) > 1e-9 && std::fabs(m) > 1e-12 && std::fabs(Kx) > 1e-12;
  double f1 = 0;
  if (ok) {
    const double r = lm / B;
    // Kx arrives in N mm (MPa times mm^4 over mm) while lengths here are in metres, hence the
    // division by 1000. Ky enters only as a ratio to Kx and needs no conversion.
    f1 = std::numbers::pi / 2 * std::sqrt(Kx / (m * std::pow(lm, 4)) / 1000) *
         std::sqrt(1 + Ky * (std::pow(r, 4) + 2 * r * r) / Kx);
  }
  if (!HaltUnless(ok && std::isfinite(f1), QStringLiteral("w,L,b or Kx=0 when calculating DR_F1 in 1684.\r\n"
                                                          "Calculation Process Halted")))
    return 0;
  return f1;
}

double CalcDRImpactVelocity(const VeskCompNaturalFrequencyFactorsSaveDataType& s, double& n40, double L, double Kx,
                            double Ky, double f) {
  const double lm = L / 1000;
  const double B = s.Dyna08 > 0 ? s.Dyna08 : lm;
  const double m = FloorMassPerArea(s.Dyna07);
  double vmax = 0;
  bool ok = std::fabs(Kx) > 1e-12 && std::fabs(Ky) > 1e-12 && std::fabs(f) > 1e-12 && std::fabs(lm) > 1e-9;
  if (ok) {
    const double R = Ky / Kx;
    const double y = s.Dyna13 / f;
    // This reduces to (y^2 - 1) / R. With R = 0.01 and y = 2 it is 300, whose fourth root gives
    // n40 = 4.16 on a square floor.
    const double base = (y * y + R - 1) / R - 1;
    // A frequency above Dyna13 makes base negative, and a fractional power of that would be NaN,
    // so it is held at 0. If the guard above fails, n40 keeps the caller's value.
    n40 = std::pow(std::max(base, 0.0), 0.25) * B / lm;
    const double denominator = m * B * lm + s.Dyna12;
    ok = std::fabs(denominator) > 1e-12;
    if (ok) vmax = (s.Dyna11 * n40 + s.Dyna10) * 4000 / denominator;
  }
  if (!HaltUnless(ok && std::isfinite(vmax) && std::isfinite(n40),
                  QStringLiteral("Kx,F1,L,R,W,B or Fact12=0 when calculating DR_ImpactVelocity in 1684.\r\n"
                                 "Calculation Process Halted")))
    return 0;
  return vmax;
}

double CalcDynamicRatio(const VeskCompNaturalFrequencyFactorsSaveDataType& s, double& vmax, double& n40, double L,
                        double Kx, double Ky, double f) {
  vmax = CalcDRImpactVelocity(s, n40, L, Kx, Ky, f);
  // A failed velocity comes back as 0, which has no logarithm; leaving here avoids registering a
  // second, misleading halt message.
  if (DynamicsHalted()) return 0;
  const double exponent = s.Dyna14 + f * s.Dyna15 * s.Dyna16 / 100;
  // NAN stands for either failed precondition, so the single isfinite test below handles both.
  const double ratio = vmax > 0 && std::fabs(exponent) > 1e-12 ? std::log10(vmax) / exponent : NAN;
  if (!HaltUnless(std::isfinite(ratio), QStringLiteral("Fact15,F1 or Fact16=0 when calculating DynamicRatio in "
                                                       "1684.\r\nCalculation Process Halted")))
    return 0;
  return ratio;
}

NaturalFrequencyResult CheckNaturalFrequency(const VeskCompNaturalFrequencyFactorsSaveDataType& s, double E, double I,
                                             double Ky, double spacing, double L) {
  NaturalFrequencyResult r;
  if (std::fabs(spacing) < 1e-6) {
    // Code 4 carries the message to the user; the halt code after it has no text and serves to
    // stop the calculation.
    RegisterInputError(4, QStringLiteral("Crossing member spacing must be greater then 0 to calculate stiffness."));
    RegisterInputError(icc_CalculationHalted, QString());
    return r;
  }
  r.Kx = StiffnessPerSpacing(E, I, spacing);
  r.f1 = CalcDRF1(L, r.Kx, Ky, s.Dyna07, s.Dyna08);
  if (DynamicsHalted()) return r;
  // A set Dyna09 replaces the computed frequency in the check, but f1 is still worked out and
  // returned. Above the limit the ratio stays 0; exactly at it the check still runs.
  const double f = s.UseToCheckImpactVelocity ? s.Dyna09 : r.f1;
  if (f > s.Dyna13) return r;  // no dynamic check above the frequency limit
  r.ratio = CalcDynamicRatio(s, r.vmax, r.n40, L, r.Kx, Ky, f);
  return r;
}
