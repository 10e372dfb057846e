/*
 * Checks the bearing stress that a reaction puts on a timber support and words the outcome for the
 * report. The contact area and the k factors are settled first, because k7 depends on the contact
 * length and the factor product reads the factors stored on the support. Stress, allowable stress
 * and their ratio then go into the reaction's record, and the notes are written from that record.
 * The record is filled in stages, so an early exit leaves the later fields as the caller passed
 * them.
 */
#include "VeskTimberSupportBearing.h"

#include <cmath>
#include <numbers>

#include "TimberGrade.h"
#include "VeskInputCheck.h"
#include "VeskTextUtils.h"
#include "VeskTimberFactorProduct.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberMemberCapacity.h"
#include "VeskTimberSpanStresses.h"

namespace {

// Two decimals below 10, one from 10 up; dimensions as whole numbers.
QString BearingNumber(double v) { return FormatFloatDecimals(2, 1, v, 10); }
QString BearingDimension(double v) { return FormatFloatDecimals(0, 0, v, 0); }

// Contact length and width in mm and area in mm2. The length is kept beside the area because k7
// needs it alone.
struct BearingDimensions {
  double length = 0, width = 0, area = 0;
};

// Starts from the support's own length and width and replaces them only for an axial member on a
// support that is not circular.
BearingDimensions TimberSupportBearingArea(const TimberSupportBearingInput& in) {
  BearingDimensions b{in.length, in.width, 0};
  // A circle takes its width as the diameter and ignores the length for the area: a width of 100
  // gives about 7854 mm2. This case returns first, so the axial rules below do not apply to it.
  if (in.shape == bst_Circle) {
    b.area = std::numbers::pi * b.width * b.width / 4;
    return b;
  }
  if (in.axial) {
    if (in.steelMember && in.basePlateSized) {
      // A plate depth of 0 keeps the support's own length and width.
      if (in.basePlateDepth > 0) {
        b.length = in.basePlateLength;
        b.width = std::max(in.basePlateDepth, in.basePlateWidth);
      }
    } else {
      b.length = in.effectiveDepth;
      // The contact cannot be wider than the support: an effective width of 90 on a support 70
      // wide counts as 70.
      b.width = std::min(in.effectiveWidth, in.width);
    }
  }
  b.area = b.length * b.width;
  return b;
}

// Expects a record whose stress, ratio and factor product are already worked out; it only formats
// them.
QStringList TimberSupportBearingNotes(const TimberSupportBearingInput& in, const SpanMaterialDataClass& support,
                                      const TimberSupportGradeValues& g, const ReactionBearingDataSaveDataType& r) {
  const bool parallel = in.orientation == sot_Parallel;
  QStringList lines;
  lines << QStringLiteral("For ") + in.showString + QStringLiteral(" Support dimensions: Length = ") +
               BearingDimension(r.BearingLength) + QStringLiteral(" Width =") + BearingDimension(r.BearingWidth) +
               QStringLiteral(" gives Support Area = ") + BearingDimension(r.BearingLength * r.BearingWidth) +
               QStringLiteral(" mm^2");
  lines << QStringLiteral("Actual bearing stress    = ") + BearingNumber(std::fabs(r.BearingStress)) +
               QStringLiteral(" Mpa");
  lines << QStringLiteral("For ") + support.grade() + QStringLiteral("  with f'p = ") + BearingNumber(g.gradeFp) +
               QStringLiteral(" Mpa") + QStringLiteral("  Capacity Factor = ") + BearingNumber(g.gradeChiFp) +
               QStringLiteral("  Tot K = ") + BearingNumber(r.Kprod) + QStringLiteral("  Load ") +
               (parallel ? QStringLiteral("Parallel to grain") : QStringLiteral("Perp to grain"));
  lines << QStringLiteral("Gives Allowable Bearing stress = ") + BearingNumber(r.AllowableBearingStress) +
               QStringLiteral(" Mpa");
  lines << QStringLiteral(" ");
  // A ratio of exactly 1 passes.
  if (r.f_F <= 1) {
    lines << QStringLiteral("Bearing stress OK (f/F = ") + BearingNumber(r.f_F) + QStringLiteral(")");
  } else {
    lines << QStringLiteral("As the bearing stress on the support material exceeds allowable (f/F = ") +
                 BearingNumber(r.f_F) + QStringLiteral(")");
    lines << QStringLiteral("To fix this issue you may optionally ");
    lines << QStringLiteral("  1. increase the bearing length");
    lines << QStringLiteral("  2. increase the grade of the support material");
    lines << QStringLiteral("  3. change the support material to steel, concrete or masonry");
    // Offered only across the grain, since a support already loaded along the grain has nothing to
    // gain from turning.
    if (!parallel) lines << QStringLiteral("  4. change of orientation of the support material to parallel to grain");
  }
  lines << QStringLiteral(" ");
  lines << QStringLiteral("For further information refer to Detailed Calculation Report");
  return lines;
}

}  // namespace

QStringList CheckTimberSupportBearing(const TimberSupportBearingInput& in, SpanMaterialDataClass& support,
                                      TimberSupportGradeValues& grade, ReactionBearingDataSaveDataType& record) {
  // Without a timber support or a grade there is nothing to check: the ratio becomes 0 and the
  // rest of the record stays as it was.
  if (!in.timberSupport || !in.grade) {
    record.f_F = 0;
    return {};
  }
  const int c = in.combination;
  const bool parallel = in.orientation == sot_Parallel;
  grade.gradeFp = (in.limitState ? in.grade->limitStateSW() : in.grade->workingStress())->Fp();
  // Along the grain the strength is taken as three times the tabulated one, so 10 MPa becomes 30
  // MPa.
  if (parallel) grade.gradeFp *= 3;
  if (!in.limitState)
    grade.gradeChiFp = 1;
  else if (const GradePropertiesClass* chi = TimberCapacityFactorSet(*in.grade, in.structuralApplication))
    grade.gradeChiFp = chi->Fp();
  const BearingDimensions b = TimberSupportBearingArea(in);
  // The factors are stored under this combination's index before the product below is formed from
  // the same support and index.
  support.SetK(c, 1, in.k1);
  support.SetK(c, 2, in.k2);
  support.SetK(c, 4, in.k4);
  support.SetK(c, 5, in.k5);
  support.SetK(c, 6, in.k6);
  // k7 rewards a short bearing across the grain only; along the grain and
  // at the member's end it is 1.
  support.SetK(c, 7, parallel ? 1.0 : TimberBearingFactorK7(in.code, in.atEnd ? 150 : b.length));
  // The factors are recorded ahead of the exit below, so they are available for a combination that
  // has no reaction.
  record.AlongGrain = parallel;
  record.Kprod = record.Ktot = TimberKFactorProduct(support, st_CompPerp, in.limitState, c, {});
  record.K1 = support.GetK(c, 1);
  record.K4 = support.GetK(c, 4);
  record.K6 = support.GetK(c, 6);
  record.K7 = support.GetK(c, 7);
  // A halt registered earlier, by this or another check, also stops here. The size of the reaction
  // is tested, so uplift is not mistaken for no load.
  if (InputErrorCodes.Contains(icc_CalculationHalted) || !in.reactionApplied || std::fabs(in.reaction) <= 1e-6)
    return {};
  record.Failed = true;
  record.CombReact = in.reaction;
  record.BearingLength = b.length;
  record.BearingWidth = b.width;
  record.BearingArea = b.area;
  // Strength, capacity factor and factor product multiply together: 10 MPa with 0.9 and 0.8 allows
  // 7.2 MPa.
  record.AllowableBearingStress = grade.gradeFp * grade.gradeChiFp * record.Kprod;
  // No area or no strength cannot pass: the fixed large ratio, never a
  // division by 0.
  record.BearingStress = b.area > 1e-6 ? in.reaction * 1000 / b.area : 0.0;
  record.f_F = b.area > 1e-6 ? TimberCheckRatio(record.BearingStress, record.AllowableBearingStress) : 999.0;
  // The record is complete by now, so skipping the notes changes only the text returned.
  if (!in.writeNotes) return {};
  return TimberSupportBearingNotes(in, support, grade, record);
}
