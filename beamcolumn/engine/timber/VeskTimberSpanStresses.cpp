/*
 * Fills one span's stress record and its matching factor record from a timber grade. The grade's
 * set is chosen by design method and timber kind, copied in, and for in-grade timber multiplied in
 * place by a depth set and a width set. Copying has to come before scaling, so a repeated call
 * starts again from the grade's own values instead of compounding the size factors.
 */
#include "VeskTimberSpanStresses.h"

#include "Dimension.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskInputCheck.h"
#include "VeskTextUtils.h"

namespace {

// Serves both strengths and capacity factors, since both come as the same kind of set. F_l, Y_mod
// and G_mod are left alone, so the caller sets them itself.
void CopyGradeStresses(WorkStressSaveDataType& target, const GradePropertiesClass& set) {
  target.F_b = set.Fb();
  target.F_t = set.Ft();
  target.F_s = set.Fs();
  target.F_c = set.Fc();
  target.F_p = set.Fp();
  target.F_sj = set.Fsj();
  target.F_tp = set.Ftp();
}

// Multiplies in place, moduli included, so a second pass with the same set would apply it twice.
// F_l is not touched and stays independent of size.
void ScaleGradeStresses(WorkStressSaveDataType& target, const NormalisationClass& by) {
  target.F_b *= by.Fb();
  target.F_t *= by.Ft();
  target.F_s *= by.Fs();
  target.F_c *= by.Fc();
  target.F_p *= by.Fp();
  target.F_sj *= by.Fsj();
  target.F_tp *= by.Ftp();
  target.Y_mod *= by.E();
  target.G_mod *= by.G();
}

}  // namespace

const GradePropertiesClass* TimberCapacityFactorSet(const TimberGradeClass& grade, int application) {
  switch (application) {
    case 1: return grade.chiCase1();
    case 2: return grade.chiCase2();
    case 3: return grade.chiCase3();
    default: return nullptr;
  }
}

bool UpdateTimberSpanStresses(const TimberGradeClass& grade, const TimberMaterialClass* material,
                              const TimberSpanStressInput& in, WorkStressSaveDataType& stresses,
                              WorkStressSaveDataType& factors) {
  const GradePropertiesClass* set = grade.workingStress();
  // In-grade timber takes the softwood set even when the softwood flag is off; under working
  // stress neither flag matters.
  if (in.limitState) set = in.inGrade || in.softwood ? grade.limitStateSW() : grade.limitStateHW();
  CopyGradeStresses(stresses, *set);
  // f'l is a limit-state strength, the same at every size.
  stresses.F_l = in.limitState ? grade.Fl() : 0;
  stresses.Y_mod = grade.E();
  stresses.G_mod = grade.G();
  if (in.limitState) {
    // Another application number keeps the factors as they were.
    if (const GradePropertiesClass* phi = TimberCapacityFactorSet(grade, in.structuralApplication))
      CopyGradeStresses(factors, *phi);
    factors.Y_mod = factors.G_mod = 0.8;
  } else {
    factors.F_b = factors.F_t = factors.F_s = factors.F_c = factors.F_p = factors.F_sj = factors.F_tp = 1;
    factors.Y_mod = factors.G_mod = 1;
  }
  // Cleared before either early exit, so a reused record cannot keep a true flag from an earlier
  // call.
  stresses.Normalised = false;
  if (!in.inGrade) return true;
  const DimensionClass* depth = material ? material->GetClosestDepth(in.depth) : nullptr;
  const DimensionClass* width = material ? material->GetClosestWidth(in.breadth) : nullptr;
  const NormalisationClass* byDepth = depth ? grade.GetDepthNormalisationForDimension(depth) : nullptr;
  const NormalisationClass* byWidth = width ? grade.GetWidthNormalisationForDimension(width) : nullptr;
  // Both sets are looked up before either is applied, so a failure leaves no half-scaled
  // strengths. A null material also ends here, and when both sets are missing the message names
  // the depth.
  if (!byDepth || !byWidth) {
    // Without its size factors an in-grade strength may be overstated:
    // stop rather than design with the unnormalised value.
    const bool depthMissing = !byDepth;
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("The in-grade grade %1 has no size factors for the %2 of %3 mm.")
                               .arg(grade.name(), depthMissing ? QStringLiteral("depth") : QStringLiteral("width"),
                                    FormatFloatDecimals(0, 0, depthMissing ? in.depth : in.breadth, 0)) +
                           QStringLiteral("\r\nCalculation Process Halted"));
    return false;
  }
  // The two sets multiply together: a bending strength of 20 with factors 0.9 and 0.95 becomes
  // 17.1.
  ScaleGradeStresses(stresses, *byDepth);
  ScaleGradeStresses(stresses, *byWidth);
  stresses.Normalised = true;
  return true;
}
