/*
 * Writes the checks of a cross-laminated panel in order: axial, shear, bending, deflection,
 * punching, supports and vibration. A shared state holds the current check point, and selecting an
 * action moves that point, so what the later calls read depends on the selections before them.
 * Each writer takes the stored panel results at the current point and prints the capacity working
 * with the verdict from the stored ratio. The vibration check comes last and uses the results of
 * the bending point, or of the shear point when there is no bending one.
 */
#include "CrossLamPanelText.h"

#include <cmath>

#include "CheckPointCombinationData.h"
#include "ManufacturedTextSupport.h"
#include "ServiceabilityTexts.h"
#include "TimberCrossLamResults.h"
#include "TimberMaterial.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

// Follows the state's current point, so it must be called again after a selection. A null result
// is expected by the callers, who then print zero capacities or leave the check out.
const TimberCrossLamResultsSaveDataType* PanelResults(const ManufacturedTextState& s) {
  const CheckPointCombinationDataClass* pc = s.comb();
  return pc && pc->crossLamResults ? &pc->crossLamResults->resultsData : nullptr;
}

// "label phi x k1 x C = phi k1 C unit": each capacity takes its action's
// factor once and the one k1 the engine takes (the product's when the
// material asks for it, else the combination's K1), never both.
QString PanelCapacityText(const ManufacturedTextState& s, double phi, double capacity, VeskRoundingRule rule,
                          const QString& factors, const QString& unit) {
  // The capacity is the unfactored one: phi = 0.8, k1 = 0.9 and 100 print as a product ending in
  // 72. The factors text is only inserted in the line and does not enter the result, so it may
  // hold nothing but factors of 1.
  const double k1 = s.CapacityK1();
  return ManufacturedChiText(phi) + ManufacturedTwoDecimals(k1) + QStringLiteral(" x ") + factors +
         s.Rule(rule, capacity) + QStringLiteral(" = ") + s.Rule(rule, phi * k1 * capacity) + unit;
}

// Axial and shear take the shear factor.
void DrawPanelCapacity(TReportCursor& rc, const ManufacturedTextState& s, const QString& label, double capacity) {
  // Bending calls PanelCapacityText directly instead, as it needs another factor, rule and unit.
  DrawReportLine(rc, label + PanelCapacityText(s, s.ChiShear(), capacity, RR::Force, QString(), QStringLiteral(" kN")),
                 QStringLiteral("|="));
}

void WritePanelAxial(TReportCursor& rc, ManufacturedTextState& s) {
  // The selection has to come before the summary and the results, which read the point it sets.
  if (s.SelectCheckPointForAction(at_Axial)) {
    const double N = s.Summary(rc, at_Axial);
    rc.rect.p_Tab = 0;
    // With no axial force only the summary is drawn; the blank line at the end is drawn even when
    // there is no axial point at all.
    if (N != 0) {
      s.Context().CriticalLocation(rc);
      const TimberCrossLamResultsSaveDataType* R = PanelResults(s);
      DrawPanelCapacity(rc, s, QStringLiteral("Max Axial allowable = "), R ? R->MaxAxial_x : 0);
      if (s.HasAction(at_Axial)) s.Verdict(rc, s.Ratio(at_Axial));
    }
  }
  DrawBlankReportLine(rc);
}

void WritePanelShear(TReportCursor& rc, ManufacturedTextState& s) {
  if (s.SelectCheckPointForAction(at_Shear)) {
    const double V = s.Summary(rc, at_Shear);
    rc.rect.p_Tab = 0;
    if (V != 0) {
      s.Context().CriticalLocation(rc);
      const TimberCrossLamResultsSaveDataType* R = PanelResults(s);
      // The panel's design width carries the shear per metre across it.
      const double perMetre = R ? (s.axis == lat_XAxis ? R->MaxAllowShear_Perp : R->MaxAllowShear_y) : 0;
      // Width in mm times shear per metre, over 1000, gives kN: 1200 mm at 50 kN/m carries 60 kN.
      // Bending about the X axis takes the perpendicular value and the other axis the y value.
      DrawPanelCapacity(rc, s, QStringLiteral("Max shear allowable = "), R ? R->DesignWidth * perMetre / 1000 : 0);
      if (s.HasAction(at_Shear)) s.Verdict(rc, s.Ratio(at_Shear));
    }
  }
  DrawBlankReportLine(rc);
}

void WritePanelBending(TReportCursor& rc, ManufacturedTextState& s) {
  // Unlike axial and shear, a missing point leaves without a blank line.
  if (!s.SelectCheckPointForAction(at_Moment)) return;
  const double L = s.Summary(rc, at_Moment);
  rc.rect.p_Tab = 0;
  if (L != 0) {
    s.Context().CriticalLocation(rc);
    const TimberCrossLamResultsSaveDataType* R = PanelResults(s);
    // Bending takes the bending factor; a panel has no stability factor of
    // its own.
    const double phi = s.ChiBending();
    const QString eq = QStringLiteral("=");
    DrawReportLine(rc, QStringLiteral("with Structural application Factor  = ") + ManufacturedTwoDecimals(phi),
                   QStringLiteral("|="));
    DrawReportLine(rc, QStringLiteral(" K1 = ") + ManufacturedTwoDecimals(s.CapacityK1()), eq);
    // K12 is fixed at 1.0 for both signs, which agrees with the "1.0 x " shown in the capacity
    // line below; the sign only changes the label.
    DrawReportLine(rc, L < 0 ? QStringLiteral(" K12 (Mneg) =  1.0") : QStringLiteral(" K12 (Mpos) =  1.0"), eq);
    DrawReportLine(rc, QStringLiteral("Moment Design Length = ") + WholeNumberText(R ? R->DesignLength : 0) +
                           QStringLiteral(" mm"),
                   eq);
    double capacity = 0;
    // Only the X axis has separate capacities for the two signs: L = -12 takes the negative one
    // and L = 12 the positive one. The other axis has one capacity for both.
    if (R) capacity = s.axis != lat_XAxis ? R->MaxAllowmoment_y : (L < 0 ? R->MaxAllowMom_Neg_x : R->MaxAllowMom_pos_x);
    DrawReportLine(rc, QStringLiteral("Max moment allowable = ") +
                           PanelCapacityText(s, phi, capacity, RR::Moment, QStringLiteral("1.0 x "),
                                             QStringLiteral(" kN.m")),
                   QStringLiteral("|="));
    if (s.HasAction(at_Moment)) s.Verdict(rc, s.Ratio(at_Moment));
  }
  DrawBlankReportLine(rc);
}

// Two decimals below the threshold, one at or above it.
QString PanelNumber(double value, double threshold) { return TwoDecimalsBelowText(value, threshold); }

void WritePanelPunching(TReportCursor& rc, ManufacturedTextState& s) {
  const CheckPointCombinationDataClass* pc = s.comb();
  // The request for this check is read at the point current on entry, which the caller has set to
  // the deflection point. Without it not even the heading is drawn.
  if (!pc || !pc->combData.CheckPunchingShear) return;
  const TimberCrossLamResultsSaveDataType* R = PanelResults(s);
  DrawUnderlinedHeading(rc, QStringLiteral("Point Load Punching Check "));
  if (!s.SelectCheckPointForAction(at_PointLoadBearing)) return;
  DrawCriticalLocationText(rc, s.point->distance(), false, s.settings.systemData.ShowCritical);
  // Fetched again because the selection above may have moved the point since pc was taken.
  const CheckPointCombinationDataClass* p = s.comb();
  // The conditional yields a temporary copy, kept alive by the const reference until the function
  // ends. Without a record a default one is used, so the lines below need no null test.
  const auto& c = p ? p->combData : CheckPointCombinationDataSaveDataType{};
  const QString eq = QStringLiteral("=");
  // The second argument is the threshold for decimals: 9.5 prints as 9.50 and 12 as 12.0.
  DrawReportLine(rc, QStringLiteral("            Applied Point Load = ") + PanelNumber(c.PointLoadOriginal, 10) +
                         QStringLiteral(" kN"),
                 eq);
  DrawReportLine(rc, QStringLiteral("Shear Perimeter = ") + PanelNumber(c.ShearPerimLength, 10) + QStringLiteral(" mm"), eq);
  // The engine's punching capacity: perimeter x shear across the panel x 0.4.
  const double v = R ? R->MaxAllowShear_Perp : 0;
  // The threshold of 99 applies to each figure by itself: 120 prints as 120.0 and its product with
  // 0.4 as 48.00.
  DrawReportLine(rc, QStringLiteral(" with allowable Shear/m = ") + PanelNumber(v, 99) + QStringLiteral(" * 0.4 = ") +
                         PanelNumber(v * 0.4, 99) + QStringLiteral(" kN"),
                 eq);
  // This is the capacity stored with the combination, not a product of the figures printed above.
  DrawReportLine(rc, QStringLiteral("gives Punching Capacity = ") + PanelNumber(c.PunchingCapacity, 10) +
                         QStringLiteral(" kN"),
                 eq);
  // No action is a ratio of 0; the record stays as the engine left it.
  s.Verdict(rc, s.Ratio(at_PointLoadBearing));
}

// The floor checks from the panel's own results, worked out with its
// capacities for the design length of the point the product was taken at.
void WritePanelVibration(TReportCursor& rc, const ManufacturedTextState& s, const VeskCompCheckPointClass* productPoint) {
  const VeskCompNaturalFrequencyFactorsClass* nf = s.member.naturalFrequencyFactors();
  // Drawn before the tests, so the gap is there even when no check follows.
  DrawBlankReportLine(rc);
  if (!nf || !productPoint) return;
  // A copy of the state is pointed at the product's point, which lets PanelResults read that
  // point's results while the caller's state keeps its own.
  ManufacturedTextState taken = s;
  taken.point = productPoint;
  const TimberCrossLamResultsSaveDataType* R = PanelResults(taken);
  if (!R) return;
  StoredVibrationResults v;
  v.checkStatic = nf->checkStaticPointLoad();
  v.checkFrequency = nf->checkNaturalFrequency();
  v.allowableFrequency = nf->dyna(9);
  v.allowableStress = s.member.allowableStress();
  v.spacing = s.member.spacing();
  // The span length comes from the span of the point the block was asked for, while the frequency
  // and deflection come from the product's point. A missing span gives a length of 0.
  const VeskCompMemberSpanClass* span = s.member.GetMemberXYSpan(s.member.usesXLists(s.axis), s.given.spanIndex());
  v.spanLength = span ? span->spanLength() : 0;
  v.naturalFrequency = R->NaturalFreq;
  v.staticDeflection = R->Def_1kN;
  v.frequencyRatio = R->Dynamic_f_F;
  v.deflectionRatio = R->Static_f_F;
  DrawVibrationChecksForPoint(rc, s.settings, v);
}

}  // namespace

void WriteCrossLaminatedPanelChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                                    LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                                    const VeskCompBasicCheckPointClass& basicPoint, int combination,
                                    const ManufacturedKindFlags& kinds) {
  TReportCursor block = StartManufacturedBlock(rc);
  ManufacturedTextState s{member, axis, combination, settings, point, basicPoint};
  // The product is last taken at the bending point, else at the shear point.
  const VeskCompCheckPointClass* productPoint = nullptr;
  // Without a shear point the heading, the axial and the shear checks are all left out. The point
  // is noted at once, because the axial writer selects another one.
  if (s.SelectCheckPointForAction(at_Shear)) {
    productPoint = s.point;
    WriteManufacturedHeading(block, s, true);
    WritePanelAxial(block, s);
    WritePanelShear(block, s);
  }
  WritePanelBending(block, s);
  // Selected again here because the bending writer does not report whether it found a point.
  // Coming after the shear selection, it replaces that point when both exist.
  if (s.SelectCheckPointForAction(at_Moment)) productPoint = s.point;
  // Punching and supports depend on a deflection point too, and punching reads its request from
  // it, so they stay inside this test and after the selection.
  if (s.SelectCheckPointForAction(at_Deflect)) {
    WriteManufacturedDeflection(block, s, false);
    // Drops the width reached so far, so the lines below build up their own.
    block.rect.Right = block.rect.Left;
    DrawBlankReportLine(block);
    WritePanelPunching(block, s);
    WriteManufacturedSupports(block, s, false);
  }
  // Runs outside the deflection test, as it needs only the product's point; a null one leaves just
  // the blank line.
  if (kinds[at_Dynamic]) WritePanelVibration(block, s, productPoint);
  FinishManufacturedBlock(rc, block);
}
