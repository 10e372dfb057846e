/*
 * Multiplies the modification factors a stress type calls for, then turns such products into
 * working stress allowables and compares applied stresses with them. TimberFactorSlots drives the
 * product, and each slot's value comes from the caller's context or from the span. A zero factor
 * or a missing section property registers icc_CalculationHalted and yields 0, so a returned 0 has
 * to be read together with the registered codes.
 */
#include "VeskTimberFactorProduct.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskInputCheck.h"
#include "VeskTimberFactorRules.h"

namespace {

double TimberSlotValue(const SpanMaterialDataClass& span, StressTypeSet kind, int slot, int combination,
                       const TimberProductContext& c) {
  // This test must come before the context lookups: outside the middle third, joint shear and
  // notch checks take 1.0 here whatever K12Bend or K12X holds.
  if ((slot == kTimberSlotK12Bend || slot == kTimberSlotK12X) && (kind == st_JntShr || kind == st_Notch) &&
      !c.notchInMiddleThird)
    return 1.0;
  if (slot == kTimberSlotJointK1) return c.k1Joint;
  // A context k1 of zero or less falls through to the span's own slot 1 value.
  if (slot == 1 && c.k1 > 0) return c.k1;
  if (slot == kTimberSlotK12X) return c.K12X;
  if (slot == kTimberSlotK12Y) return c.K12Y;
  if (slot == kTimberSlotK12Bend) return c.K12Bend;
  const auto& s = span.spanData;
  // Glued-laminated and LVL timber above EMC 15 lose less in tension and shear.
  if (slot == 4 && (kind == st_Shear || kind == st_Tens) && (s.IsGLUELAM || s.IsLVL) && s.Moisture < 25 && s.EMC > 15)
    return s.K4_Tens_Shear;
  if (slot == 11 && kind == st_Tens) return s.K11_Tens;
  return span.GetK(combination, slot);
}

// Code 66 for a section that leaves a stress undefined.
double TimberNoSectionStress() {
  RegisterInputError(icc_CalculationHalted,
                     QStringLiteral("The timber section has no area or section modulus.\r\nCalculation Process Halted"));
  return 0.0;
}

}  // namespace

QString TimberZeroFactorMessage(int slot, int combination) {
  QString text;
  if (slot == kTimberSlotK12X)
    text = QStringLiteral("k12 about the X-Axis was calculated or entered as 0");
  else if (slot == kTimberSlotK12Y)
    text = QStringLiteral("k12 about the Y-Axis was calculated or entered as 0");
  else
    text = QStringLiteral("k%1 was calculated or entered as 0 for LCC = %2").arg(slot).arg(combination);
  return text + QStringLiteral("\r\nThe checks that need it are not made: check the member's factors.");
}

double TimberKFactorProduct(const SpanMaterialDataClass& span, StressTypeSet kind, bool limitState, int combination,
                            const TimberProductContext& context) {
  double p = 1, p11 = 1;
  for (int slot : TimberFactorSlots(kind, limitState)) {
    if (slot == 0) continue;
    const double v = TimberSlotValue(span, kind, slot, combination, context);
    // Stops at the first zero so that the message names the slot at fault.
    if (v == 0) {
      RegisterInputError(icc_CalculationHalted, TimberZeroFactorMessage(slot, combination));
      return 0.0;
    }
    p *= v;
    if (slot < 12) p11 *= v;
  }
  // A halt registered before this call also voids the product, even if each factor here is
  // nonzero.
  if (InputErrorCodes.Contains(icc_CalculationHalted)) return 0.0;
  const auto& s = span.spanData;
  if (span.basicData.RoundTimber) {
    p *= span.GetK(combination, 20);
    if (kind == st_Bend) p *= s.K21Moment * span.GetK(combination, 22);
    if (kind == st_Tens) p *= s.K21AxialT;
    if (kind == st_Shear) p *= s.K21Shear;
  }
  // Compression leaves with p11, so slots from 12 up, the round timber factors and the system
  // factor stay out of it; k12 is applied per axis in TimberWorkingStressCapacities.
  if (kind == st_Comp) return p11;
  if (context.applySystemFactor) p *= span.GetKsysS(combination);
  return p;
}

TimberWorkingStressAllowables TimberWorkingStressCapacities(const WorkStressSaveDataType& stresses,
                                                            const TimberWorkingStressProducts& kp, double k12x,
                                                            double k12y) {
  TimberWorkingStressAllowables a;
  a.Fco = kp.axial * stresses.F_c;
  a.Ft = kp.axialT * stresses.F_t;
  a.Fbs = kp.shear * stresses.F_s;
  a.Fjs = kp.jointShear * stresses.F_sj;
  a.Ftp = kp.jointShear * stresses.F_tp;
  a.Fbx = kp.moment * stresses.F_b;
  // The weaker axis governs: Fco 10 with k12x 0.8 and k12y 0.5 gives Fcx 8, Fcy 5 and Fc 5.
  a.Fcx = k12x * a.Fco;
  a.Fcy = k12y * a.Fco;
  a.Fc = std::min(a.Fcx, a.Fcy);
  return a;
}

double TimberWorkingAxialStress(double axial, double area) {
  // Written as a negated comparison so that a NaN area is caught as well.
  if (!(area > 1e-6)) return TimberNoSectionStress();
  return std::fabs(axial) * 1000 / area;
}

// Takes kN, mm² and mm to MPa. With A = pi d²/4, 4/3 V/A becomes 16 V / (3 pi d²), hence 16000; a
// given diameter takes precedence and the area is then not read.
double TimberWorkingShearStress(double shear, double area, double roundDiameter) {
  // Peak shear stress: 1.5 V/A on a rectangle, 4/3 V/A on a circle.
  if (roundDiameter > 1e-6) return std::fabs(shear) * 16000 / (3 * std::numbers::pi * roundDiameter * roundDiameter);
  if (!(area > 1e-6)) return TimberNoSectionStress();
  return std::fabs(shear) * 1500 / area;
}

double TimberWorkingBendingStress(double moment, double modulus) {
  if (!(modulus > 1e-6)) return TimberNoSectionStress();
  // 10 kNm on a modulus of 500000 mm³ gives 20 MPa.
  return std::fabs(moment) * 1e6 / modulus;
}

TimberCombinedResult TimberWorkingStressCombinedRatio(const TimberWorkingStressAllowables& a, double fb, double fa,
                                                      double axial, double tensionToBending) {
  TimberCombinedResult r;
  const double rm = TimberCheckRatio(fb, a.Fbx);
  if (axial == 0) {
    r.ratio = rm;
    return r;
  }
  // Negative axial is compression; only its sign is used here, the size comes in through fa.
  if (axial < 0) return TimberCompressionCombinedRatio(rm, TimberCheckRatio(fa, a.Fcx), TimberCheckRatio(fa, a.Fcy));
  r.SF1 = TimberCheckRatio(tensionToBending * std::fabs(fb) + std::fabs(fa), a.Ft);
  // The compression edge: bending less the tension's relief.
  r.SF2 = std::fabs(a.Fbx) > 1e-12 ? (std::fabs(fb) - std::fabs(fa)) / a.Fbx : (fb != 0 ? 999.0 : 0.0);
  // With fb 2, fa 6 and Fbx 8, SF2 is -0.5, so the tension edge SF1 governs; 999 marks bending
  // that has no allowable.
  r.ratio = std::max(r.SF1, r.SF2);
  return r;
}
