/*
 * Writes the check lines of a flanged beam part by part through one cursor, with a single
 * ManufacturedTextState passed by reference to each part. The axial, shear and bending parts first
 * select their action on that state and then read the combination data from it, so a selection has
 * to come before the reads that depend on it. The verdict of each of these parts is drawn only
 * when the state reports the action as present.
 */
#include "ManufacturedIBeamText.h"

#include <algorithm>
#include <cmath>

#include "CheckPointCombinationData.h"
#include "ManufacturedCode.h"
#include "ManufacturedTextSupport.h"
#include "MemberSpanTimberData.h"
#include "ServiceabilityTexts.h"
#include "SpanMaterialData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

void WriteIBeamAxial(TReportCursor& rc, ManufacturedTextState& s) {
  if (!s.SelectCheckPointForAction(at_Axial)) return;
  const CheckPointCombinationDataClass* pc = s.comb();
  if (!pc || !pc->combData.CheckAxial) return;
  const double N = s.Summary(rc, at_Axial);
  s.Context().CriticalLocation(rc);
  DrawReportLine(rc, QStringLiteral("Additional axial load of ") + ManufacturedTwoDecimals(N) +
                         QStringLiteral("kN applied to compressive flange"));
  const double O = GetManufacturedMomentCapacity(s);
  const double M = pc->combData.MaxResidualMoment;
  const ManufacturedCodeClass* code = s.code();
  const double d = code ? code->depth() : 0;
  DrawReportLine(rc, QStringLiteral("Using residual flange compressive capacity not required for bending about major axis"));
  // The moment capacity left over after bending, divided by the depth, gives the flange force.
  // With O = 20 kN.m, M = 12 kN.m and d = 400 mm it is 8 / 400 * 1000 = 20 kN, the 1000 turning
  // metres into millimetres.
  if (s.HasAction(at_Axial)) {
    // R / d in kN; a code without depth has no flange force.
    const double force = d > 1e-9 ? (O - M) / d * 1000 : 0.0;
    DrawReportLine(rc, QStringLiteral("(") + ManufacturedTwoDecimals(O) + QStringLiteral(" - abs(") +
                           ManufacturedTwoDecimals(std::fabs(M)) + QStringLiteral(")) / ") +
                           QString::number(static_cast<long long>(std::trunc(d))) + QStringLiteral(" = ") +
                           ManufacturedTwoDecimals(force) + QStringLiteral(" kN)"));
    s.Verdict(rc, s.Ratio(at_Axial));
  }
  DrawBlankReportLine(rc);
}

void WriteIBeamShear(TReportCursor& rc, ManufacturedTextState& s) {
  // The caller has already tested this selection, but the axial part selects its own action in
  // between, so shear has to be selected again.
  s.SelectCheckPointForAction(at_Shear);
  const double V = s.Summary(rc, at_Shear);
  rc.rect.p_Tab = 0;
  // Zero shear ends the part after its summary, so neither the allowable, the hole check nor a
  // verdict follows.
  if (V == 0) return;
  s.Context().CriticalLocation(rc);
  WriteManufacturedShearAllowable(rc, s);
  double holeRatio = 0;
  const SpanMaterialDataClass* rec = s.record();
  const int kind = rec ? static_cast<int>(rec->spanData.TypeOfTimber) : 0;
  if (kind < 5 || (kind >= 7 && kind <= 9))
    if (const VeskCompMemberHoleClass* hole = ManufacturedReportedHole(s)) holeRatio = WriteIBeamHoleCheck(rc, s, *hole);
  // One verdict covers beam and hole, and the worse ratio governs: 0.62 in shear and 0.81 at the
  // hole give 0.81. Without a hole check holeRatio stays 0 and the shear ratio stands.
  if (s.HasAction(at_Shear)) s.Verdict(rc, std::max(s.Ratio(at_Shear), holeRatio));
}

void WriteIBeamBending(TReportCursor& rc, ManufacturedTextState& s) {
  if (!s.SelectCheckPointForAction(at_Moment)) return;
  const double L = s.Summary(rc, at_Moment);
  rc.rect.p_Tab = 0;
  const CheckPointCombinationDataClass* pc = s.comb();
  if (pc && pc->combData.CheckMoment) {
    s.Context().CriticalLocation(rc);
    WriteManufacturedBendingFactors(rc, s, L);
    const double O = GetManufacturedMomentCapacity(s);
    const double M = pc->combData.MaxResidualMoment;
    // The reduction is the share of the capacity not left for bending: M = 15 against O = 20
    // prints 25%. A zero capacity prints 0 instead of dividing by it.
    if (pc->combData.CheckAxial)
      DrawReportLine(rc, QStringLiteral("As an axial load has been applied, the allowable moment is reduced by ") +
                             DecimalsText(1, O != 0 ? (1 - M / O) * 100 : 0.0) + QStringLiteral("%"),
                     QStringLiteral("="));
    WriteManufacturedMomentAllowable(rc, s, M);
    WriteReinforcementMomentLines(rc, s);
    if (s.HasAction(at_Moment)) s.Verdict(rc, s.Ratio(at_Moment));
  }
  DrawBlankReportLine(rc);
}

}  // namespace

void WriteManufacturedIBeamChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                                  LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                                  const VeskCompBasicCheckPointClass& basicPoint, int combination,
                                  const ManufacturedKindFlags& kinds) {
  TReportCursor block = StartManufacturedBlock(rc);
  ManufacturedTextState s{member, axis, combination, settings, point, basicPoint};
  // The heading and the axial part hang on the shear selection, so without it the block starts
  // with bending.
  if (s.SelectCheckPointForAction(at_Shear)) {
    WriteManufacturedHeading(block, s, true);
    WriteIBeamAxial(block, s);
    WriteIBeamShear(block, s);
    DrawBlankReportLine(block);
  }
  WriteIBeamBending(block, s);
  if (s.SelectCheckPointForAction(at_Deflect)) {
    WriteManufacturedDeflection(block, s, true);
    WriteManufacturedSupports(block, s, true);
    if (const VeskCompMemberHoleClass* hole = ManufacturedReportedHole(s)) {
      DrawBlankReportLine(block);
      DrawUnderlinedHeading(block, QStringLiteral("Hole check "));
      WriteIBeamHoleCheck(block, s, *hole);
    }
  }
  // Only at_Dynamic is read from kinds; the parts above go by what the state can select.
  if (kinds[at_Dynamic]) {
    DrawBlankReportLine(block);
    DrawVibrationChecks(block, settings, &point, axis, member);
  }
  FinishManufacturedBlock(rc, block);
}
