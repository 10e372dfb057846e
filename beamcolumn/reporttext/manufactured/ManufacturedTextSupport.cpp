/*
 * Gathers the stored calculation results for one member, axis and combination, and prints them as
 * report lines for manufactured timber sections. The functions share a ManufacturedTextState:
 * SelectCheckPointForAction sets its current point, and the accessors, capacity lookups and most
 * writers then read whatever that point holds. Selection therefore has to come before the
 * accessors, and again whenever the action kind changes. Accessors turn a missing record into
 * null, or into a neutral number such as 0 or 1, so writers can print without testing each link.
 * Text is placed through a TReportCursor, which a writer can open as its own block and merge back
 * into the caller's at the end.
 */
#include "ManufacturedTextSupport.h"

#include <algorithm>
#include <cmath>

#include "ActionDistribution.h"
#include "AxisCheckPoints.h"
#include "AxisCombinationActions.h"
#include "CalcReaction.h"
#include "CheckPointCombinationData.h"
#include "CombCalcReactionData.h"
#include "HoleData.h"
#include "HoleStresses.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "ManufacturedBeamChecks.h"
#include "ManufacturedCode.h"
#include "ManufacturedDesign.h"
#include "MemberSpanTimberData.h"
#include "ReactionBearingData.h"
#include "ServiceabilityTexts.h"
#include "SpanMaterialData.h"
#include "TimberMaterial.h"
#include "TimberStabilityText.h"
#include "TimberWebbedBeamCode.h"
#include "TimberWebbedBeamResults.h"
#include "TimberZorIredCode.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberSpan.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

// Infinity and NaN print as zero, so a failed division upstream doesn't put unreadable text in the
// report.
QString ManufacturedTwoDecimals(double value) {
  return FormatFloatDecimals(2, 2, std::isfinite(value) ? value : 0.0, 0);
}

const VeskCompCalculationDataClass* ManufacturedTextState::data() const {
  // Any axis other than lat_XAxis takes the Y data, so there is no error path for an unexpected
  // axis value.
  return axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
}

// Changes the state for every later accessor call. In critical mode the result can be null, either
// because no point was found or because the cast shows it is not a VeskCompCheckPointClass;
// outside that mode it is the given point and cannot be null.
const VeskCompCheckPointClass* ManufacturedTextState::SelectCheckPointForAction(ActionTypeSet kind) {
  if (settings.systemData.ShowCritical) {
    VeskCompBasicCheckPointClass* other = nullptr;
    point = dynamic_cast<const VeskCompCheckPointClass*>(
        FindCriticalCheckPoint(member, axis != lat_XAxis, kind, other, combination));
  } else {
    point = &given;
  }
  return point;
}

// Without a current point the context falls back to the given one, because CalcTextContext is
// built from a point reference and has no way to say "none".
CalcTextContext ManufacturedTextState::Context() const {
  return CalcTextContext{member, axis, combination, settings, point ? *point : given};
}

const CheckPointCombinationDataClass* ManufacturedTextState::comb() const {
  return point ? point->GetCombinationData(combination) : nullptr;
}

const SpanMaterialDataClass* ManufacturedTextState::record() const { return point ? point->spanMaterialData : nullptr; }

// Walks from the point to its span, then the span's material, then the timber data, stopping with
// null at the first gap. material(), code() and commonCode() all start here, so one missing link
// makes all of them null.
const MemberSpanTimberDataClass* ManufacturedTextState::timber() const {
  const VeskCompMemberSpanClass* span = point ? member.GetMemberXYSpan(member.usesXLists(axis), point->spanIndex()) : nullptr;
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  return material ? material->timberData() : nullptr;
}

const TimberMaterialClass* ManufacturedTextState::material() const {
  const MemberSpanTimberDataClass* t = timber();
  return t ? t->material() : nullptr;
}

const ManufacturedCodeClass* ManufacturedTextState::code() const {
  const MemberSpanTimberDataClass* t = timber();
  return t ? t->materialCode() : nullptr;
}

// Null has two meanings here: there is no code at all, or the code is of a kind not derived from
// CommonManufacturedCodeClass. Callers use the second to recognise a panel.
const CommonManufacturedCodeClass* ManufacturedTextState::commonCode() const {
  return dynamic_cast<const CommonManufacturedCodeClass*>(code());
}

QString ManufacturedTextState::Rule(VeskRoundingRule rule, double value) const {
  return RoundedText(settings, rule, value);
}

// Without a load case collection the factor is 0 and not 1, so the allowables multiplied by it
// print as zero.
double ManufacturedTextState::K1() const {
  const VeskCompCalculationDataClass* d = data();
  return d && d->LCCollection() ? d->LCCollection()->GetK1Beam(combination, member.desStr1()) : 0;
}

// The product's factor is looked up from the general K1 and the design method, so a K1 of 0 is
// passed on to that lookup as it stands.
double ManufacturedTextState::ManK1() const {
  const MemberSpanTimberDataClass* t = timber();
  return t ? t->ManK1(member.useLS(), K1()) : 0;
}

// Used for shear. The moment writers take K1() directly, which is why the heading labels the
// product's own factor as applying to shear and bearing only.
double ManufacturedTextState::CapacityK1() const {
  const TimberMaterialClass* m = material();
  return m && m->useK1() ? ManK1() : K1();
}

// Needs both the timber data and the span record, since the structural application that selects
// the factor is stored in the record. Either one missing gives 0, which makes the printed shear
// allowable 0 as well.
double ManufacturedTextState::ChiShear() const {
  const MemberSpanTimberDataClass* t = timber();
  const SpanMaterialDataClass* r = record();
  return t && r ? t->ManChiShear(r->basicData.StructuralApplication) : 0;
}

double ManufacturedTextState::ChiBending() const {
  const MemberSpanTimberDataClass* t = timber();
  const SpanMaterialDataClass* r = record();
  return t && r ? t->ManChiBending(r->basicData.StructuralApplication) : 0;
}

// Falls back to one piece, unlike the factors above, which fall back to 0.
int ManufacturedTextState::NumberOf() const {
  const SpanMaterialDataClass* r = record();
  return r ? r->basicData.NumberOf : 1;
}

bool ManufacturedTextState::HasAction(ActionTypeSet kind) const { return point && point->GetIntAct(kind); }

// Combinations are numbered from 1, so the index is tested against both ends before the lookup.
// The result is 0 for a missing point, action or combination as well as for a stored zero ratio;
// HasAction tells an absent action apart.
double ManufacturedTextState::Ratio(ActionTypeSet kind) const {
  const InternalActionsClass* a = point ? point->GetIntAct(kind) : nullptr;
  const InternalActionsCombinationDataClass* c =
      a && combination >= 1 && combination <= a->numberOfCombinationData() ? a->GetCombinationData(combination)
                                                                           : nullptr;
  return c ? c->checkRatio() : 0;
}

// Draws as well as computes: the summary is written at the cursor and the total comes back from
// the drawing call. Calling it twice would print it twice. With no current point it uses the basic
// point.
double ManufacturedTextState::Summary(TReportCursor& rc, ActionTypeSet kind) const {
  const ActionDistributionData d =
      GatherActionDistribution(member, axis, combination, kind, nullptr, point ? *point : basic, settings, false);
  return DrawActionDistribution(rc, d, true, true, settings);
}

void ManufacturedTextState::Verdict(TReportCursor& rc, double ratio) const {
  DrawCheckResultLine(rc, member, ratio, QStringLiteral("section"), kStressRatioPrefix, settings);
}

// The region test works from span lengths in order, so every span is passed and not just the one
// holding the point. Spans are numbered from 1 while the vector starts at 0: span 1's length is
// spanLengths[0].
bool ManufacturedTextState::InReinforcedRegion() const {
  const SpanMaterialDataClass* r = record();
  if (!point || !r) return false;
  ReinforcedCantileverInput in;
  in.reinforced = r->spanData.ReinForceCant;
  in.leftCantilever = member.isCantileverLeft(member.usesXLists());
  in.rightCantilever = member.isCantileverRight();
  for (int i = 1; i <= member.numberOfMemberSpans(); ++i) in.spanLengths.push_back(member.GetMemberSpan(i)->spanLength());
  in.spanIndex = point->spanIndex();
  in.distance = point->distance();
  return InReinforcedCantileverRegion(in);
}

// Returns the value for a single piece, so callers multiply by NumberOf() themselves. When the
// code applies calculated values the result belongs to the current point and combination, and is 0
// if none was stored; it does not fall back to the code's tabulated maximum.
double GetManufacturedMomentCapacity(const ManufacturedTextState& s) {
  const CommonManufacturedCodeClass* common = s.commonCode();
  const MemberSpanTimberDataClass* t = s.timber();
  if (t && t->timberMTB() && common && common->applyCalculated()) {
    const CheckPointCombinationDataClass* pc = s.comb();
    return pc && pc->zorIredResults ? pc->zorIredResults->momentMax() : 0;
  }
  const ManufacturedCodeClass* code = s.code();
  if (!code) return 0;
  return s.member.markDesignMethod() == dmt_LimitState ? code->limitStateData().MomentMax
                                                       : code->workingStressData().MomentMax;
}

// The cast decides the route: a code that is not a webbed beam code goes to the general lookup.
// For a webbed code, applyCalculated() picks results stored per point and combination, otherwise
// the code's own results for the design method are read. A missing result gives 0 on both routes.
double GetWebbedBeamMomentCapacity(const ManufacturedTextState& s) {
  const auto* webbed = dynamic_cast<const TimberWebbedBeamCodeClass*>(s.code());
  if (!webbed) return GetManufacturedMomentCapacity(s);
  if (webbed->applyCalculated()) {
    const CheckPointCombinationDataClass* pc = s.comb();
    return pc && pc->webbedBeamResults ? pc->webbedBeamResults->resultsData.MomentMax : 0;
  }
  const TimberWebbedBeamResultsClass* results =
      s.member.markDesignMethod() == dmt_LimitState ? webbed->limitStateResults() : webbed->workingStressResults();
  return results ? results->resultsData.MomentMax : 0;
}

QString ManufacturedChiText(double chi) { return ManufacturedTwoDecimals(chi) + QStringLiteral(" x "); }

void WriteManufacturedShearAllowable(TReportCursor& rc, const ManufacturedTextState& s) {
  using RR = VeskRoundingRule;
  // F1 is CapacityK1(), so it may be the product's own factor and differ from the K1 shown on the
  // bending lines.
  const double chi = s.ChiShear(), F1 = s.CapacityK1();
  // The piece count is an argument of ManShearMax, so the product below does not multiply by it
  // again, whereas the moment allowable does multiply by NumberOf().
  const double shearMax = s.timber() ? s.timber()->ManShearMax(s.NumberOf()) : 0;
  // The result is computed from unrounded factors and only then rounded for print. With chi 0.95,
  // F1 0.8 and a shear maximum of 20 the line ends in 20 x 0.95 x 0.8 = 15.2 kN. Multiplying the
  // printed, rounded factors by hand can differ in the last digit.
  DrawReportLine(rc, QStringLiteral("Max shear allowable = ") + ManufacturedChiText(chi) + ManufacturedTwoDecimals(F1) +
                         QStringLiteral(" x ") + s.Rule(RR::Force, shearMax) + QStringLiteral(" = ") +
                         s.Rule(RR::Force, shearMax * chi * F1) + QStringLiteral(" kN"),
                 QStringLiteral("|="));
  // The plies' shear is printed as separate lines and is not added to the allowable shown above.
  WriteReinforcementShearLines(rc, s);
}

// Prints nothing unless the point lies in the reinforced region and both the ply and the nail
// capacity are non-zero, because the weaker of the two governs and a zero in either leaves no
// added shear.
void WriteReinforcementShearLines(TReportCursor& rc, const ManufacturedTextState& s) {
  using RR = VeskRoundingRule;
  const QString eq = QStringLiteral("=");
  const SpanMaterialDataClass* r = s.record();
  // The engine adds the plies' shear where they act and stores its values.
  if (!r || !s.InReinforcedRegion() || std::min(r->spanData.Fsply, r->spanData.TotalShearOfNails) == 0) return;
  const auto& p = r->spanData;
  DrawReportLine(rc, QStringLiteral("Additional Shear due to Plywood Reinforcement."), eq);
  DrawReportLine(rc, QStringLiteral("with S = ") + ManufacturedTwoDecimals(p.SPly) + QStringLiteral(", k\u00C812\u00C8 = ") +
                         ManufacturedTwoDecimals(p.K12Ply),
                 eq);
  DrawReportLine(rc, QStringLiteral("Gives F\u00C8s \u00C8 ply = ") + s.Rule(RR::Force, p.Fsply / 1000) + QStringLiteral(" kN"), eq);
  DrawReportLine(rc, QStringLiteral("For a 2.8 nail, Q\u00C8k\u00C8 = ") + s.Rule(RR::Force, p.QNail) + QStringLiteral(" N"), eq);
  DrawReportLine(rc, QStringLiteral("With ") + QString::number(p.NumNails) + QStringLiteral(" nails gives a shear capacity of ") +
                         s.Rule(RR::Force, p.TotalShearOfNails / 1000) + QStringLiteral(" kN"),
                 eq);
  // The lesser capacity governs, and the stored values are divided by 1000 to print as kN. With
  // nails at 4200 and plies at 6500 the line shows 4200 / 1000 = 4.2 kN.
  DrawReportLine(rc, QStringLiteral("Additional shear = ") + s.Rule(RR::Force, std::min(p.TotalShearOfNails, p.Fsply) / 1000) +
                         QStringLiteral(" kN"),
                 eq);
}

// Follows the same pattern as the shear lines: the lesser of ply and nail capacity is the
// addition, and nothing prints if either is 0. The moments are printed as stored, without the
// division by 1000 that the shear values need.
void WriteReinforcementMomentLines(TReportCursor& rc, const ManufacturedTextState& s) {
  using RR = VeskRoundingRule;
  const SpanMaterialDataClass* r = s.record();
  if (!r || !s.InReinforcedRegion() || std::min(r->spanData.MNail, r->spanData.MPly) == 0) return;
  DrawReportLine(rc, QStringLiteral("Moment capacity of plywood = ") + s.Rule(RR::Moment, r->spanData.MPly) + QStringLiteral(" kN.m"),
                 QStringLiteral("|="));
  DrawReportLine(rc, QStringLiteral("Moment capacity of nails = ") + s.Rule(RR::Moment, r->spanData.MNail) + QStringLiteral(" kN.m"),
                 QStringLiteral("="));
  DrawReportLine(rc, QStringLiteral("Additional moment = ") + s.Rule(RR::Moment, std::min(r->spanData.MNail, r->spanData.MPly)) +
                         QStringLiteral(" kN.m"));
}

// The sign of L only chooses the label; the K12 value comes from the current point's combination
// record either way. L must therefore be the moment total of that same point. An L of exactly 0 is
// labelled Mpos, and a missing record prints 1.00.
void WriteManufacturedBendingFactors(TReportCursor& rc, const ManufacturedTextState& s, double L) {
  const CheckPointCombinationDataClass* pc = s.comb();
  DrawReportLine(rc, QStringLiteral("with Structural application Factor  = ") + ManufacturedTwoDecimals(s.ChiBending()),
                 QStringLiteral("|="));
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, QStringLiteral(" K1 = ") + ManufacturedTwoDecimals(s.K1()), eq);
  DrawReportLine(rc, (L < 0 ? QStringLiteral(" K12 (Mneg) = ") : QStringLiteral(" K12 (Mpos) = ")) +
                         ManufacturedTwoDecimals(pc ? pc->combData.K12Bend : 1.0),
                 eq);
}

// Takes the capacity of one piece and multiplies by the piece count itself, so a capacity already
// multiplied would be counted twice. For example, chi 0.9, K1 0.8, k12 0.75 and two pieces of 20
// kN.m give nM = 40 and an allowable of 0.9 x 0.8 x 0.75 x 40 = 21.6 kN.m.
void WriteManufacturedMomentAllowable(TReportCursor& rc, const ManufacturedTextState& s, double pieceCapacity) {
  using RR = VeskRoundingRule;
  const CheckPointCombinationDataClass* pc = s.comb();
  const double chi = s.ChiBending(), K1 = s.K1(), k12 = pc ? pc->combData.K12Bend : 1.0;
  const double nM = s.NumberOf() * pieceCapacity;
  DrawReportLine(rc, QStringLiteral("Max moment allowable = ") + ManufacturedChiText(chi) + ManufacturedTwoDecimals(K1) +
                         QStringLiteral(" x ") + ManufacturedTwoDecimals(k12) + QStringLiteral(" x ") + s.Rule(RR::Moment, nM) +
                         QStringLiteral(" = ") + s.Rule(RR::Moment, chi * K1 * k12 * nM) + QStringLiteral(" kN.m"),
                 QStringLiteral("="));
}

namespace {

// The k12 the engine judged the moments of the combination with: the least
// stored at a hogging point (where the bottom flange is in compression) and
// the one of the sagging points (1 for a panel). A moment below 0.01 kNm
// counts as none, as in the I-beam check.
struct StoredK12 {
  // Null means no point has a negative moment beyond the threshold, and the heading uses that to
  // choose its wording. The pointer refers to a point held by the calculation data and is not
  // owned here.
  const VeskCompCheckPointClass* hogging = nullptr;
  double hoggingK12 = 1.0, sagging = 1.0;
};

// Scans the points of the state's axis, independent of the current point. Hogging points compete
// for the lowest factor: moments of -5 with k12 0.8 and -3 with k12 0.6 report the second point,
// although its moment is smaller. For sagging the first point above the threshold supplies the
// factor and later ones are ignored.
StoredK12 StoredK12Of(const ManufacturedTextState& s) {
  StoredK12 out;
  const VeskCompCalculationDataClass* d = s.data();
  // A panel has no flange to buckle: its capacities take no k12.
  if (!d || !s.commonCode()) return out;
  bool sagging = false;
  for (int i = 1; i <= d->numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = d->GetCheckPoint(i);
    // Points can hold fewer combinations than the one asked for; such points are skipped, since
    // the lookup below relies on a valid number.
    if (s.combination < 1 || s.combination > p->numberOfCombinationData()) continue;
    const CheckPointCombinationDataClass* pc = p->GetCombinationData(s.combination);
    if (!pc) continue;
    const double M = GetCombinationAction(s.member, at_Moment, *d, *p, s.combination);
    const double k12 = pc->combData.K12Bend;
    if (M < -0.01 && (!out.hogging || k12 < out.hoggingK12)) {
      out.hogging = p;
      out.hoggingK12 = k12;
    } else if (M > 0.01 && !sagging) {
      sagging = true;
      out.sagging = k12;
    }
  }
  return out;
}

// The values the engine worked the bottom flange's k12 out with at the
// current (hogging) point, as it stored them.
void WriteHoggingK12Working(TReportCursor& rc, const ManufacturedTextState& s) {
  using RR = VeskRoundingRule;
  // Context() follows the current point, so the material constants belong to the hogging point
  // only because the caller has switched s.point to it beforehand.
  WriteMaterialConstantText(rc, s.Context());
  const CheckPointCombinationDataClass* pc = s.comb();
  const SpanMaterialDataClass* r = s.record();
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, QStringLiteral("Bottom flange in compression over L\u00C8ay\u00C8 = ") +
                         WholeNumberText(pc ? pc->combData.Lcomp : 0) + QStringLiteral(" mm"),
                 eq);
  // Both stiffnesses are scaled by 1e-6 to match the "x 10^6" printed after them: a stored 2.5e9
  // shows as 2500 x 10^6.
  DrawReportLine(rc, QStringLiteral("EI\u00C8yy\u00C8 = ") + s.Rule(RR::Inertia, r ? r->spanData.EIyy * 1e-6 : 0) +
                         QStringLiteral(" x 10^6^ & GJ\u00C8xx\u00C8 = ") +
                         s.Rule(RR::Inertia, r ? r->spanData.GJxx * 1e-6 : 0) + QStringLiteral(" x 10^6^"),
                 eq);
  DrawReportLine(rc, QStringLiteral("gives k\u00C812\u00C8 = ") + ManufacturedTwoDecimals(pc ? pc->combData.K12Bend : 1.0) +
                         QStringLiteral(" (AS1720:2010 Cl 3.2.4, App. E), at most the product's"),
                 eq);
}

}  // namespace

// Expects the shear point to be current, because ManK1() and material() read it. The k12 lines do
// not depend on it, as they come from a scan of all the points.
void WriteManufacturedHeading(TReportCursor& rc, ManufacturedTextState& s, bool modifiers) {
  const QString method = s.member.useLS() ? QStringLiteral("LIMIT STATE DESIGN") : QStringLiteral("PERMISSABLE STRESS DESIGN");
  // Every material code other than mct_Australia is labelled NZ.
  DrawTextWithStyle(rc, method + (s.member.materialCodeType() != mct_Australia ? QStringLiteral("(NZ)") : QStringLiteral("(AUS)")),
                    kStyleHeading);
  // Written through the settings reference, so the flag stays set for the caller and later writers
  // after this call returns. It is set even when the modifiers are left out.
  s.settings.systemData.ShowDesignMethod = true;
  if (!modifiers) {
    DrawBlankReportLine(rc);
    return;
  }
  const QString eq = QStringLiteral("=");
  DrawTextWithStyle(rc, QStringLiteral("Modifiers"), kStyleUnderline);
  // The equals column is measured from the k12 label before any modifier line is drawn, so the k1
  // and k12 lines share one alignment.
  SetEqualsColumn(rc, QStringLiteral("k\u00C812\u00C8 = "));
  DrawReportLine(rc, QStringLiteral("k\u00C81\u00C8 = ") + ManufacturedTwoDecimals(s.K1()), eq);
  // The second k1 line depends on the same useK1() test as CapacityK1(), so it appears exactly
  // when the shear allowable uses the product's factor.
  if (const TimberMaterialClass* m = s.material(); m && m->useK1())
    DrawReportLine(rc, QStringLiteral("k\u00C81\u00C8 = ") + ManufacturedTwoDecimals(s.ManK1()) +
                           QStringLiteral(" for shear and bearing checks"),
                   eq);
  const StoredK12 k12 = StoredK12Of(s);
  if (!k12.hogging) {
    DrawReportLine(rc, QStringLiteral("k\u00C812\u00C8 = ") + ManufacturedTwoDecimals(k12.sagging) +
                           QStringLiteral(" along the full length of the member"),
                   eq);
  } else {
    DrawReportLine(rc, QStringLiteral("k\u00C812\u00C8 = ") + ManufacturedTwoDecimals(k12.hoggingK12) +
                           QStringLiteral(" when negative moments apply, otherwise k\u00C812\u00C8 = ") +
                           ManufacturedTwoDecimals(k12.sagging),
                   eq);
    const VeskCompCalculationDataClass* d = s.data();
    // The marker text in notFullyChecked is the only sign that the negative k12 was not worked
    // out. It has to be the same constant that is searched for and printed, so changing the
    // wording in one place alone would bring the working back.
    if (d && d->notFullyChecked.contains(QString::fromLatin1(kNegativeK12NotWorkedOut))) {
      // The engine kept the product's factor; nothing was worked out to show.
      DrawReportLine(rc, QString::fromLatin1(kNegativeK12NotWorkedOut), eq);
    } else {
      DrawBlankReportLine(rc);
      DrawTextWithStyle(rc, QStringLiteral("k\u00C812\u00C8 Calculations"), kStyleUnderline);
      // The working reads everything through s.point, so the hogging point is swapped in and the
      // shear point put back afterwards. Without the restore the caller's following lines would
      // silently describe the hogging point.
      const VeskCompCheckPointClass* shearPoint = s.point;
      s.point = k12.hogging;
      WriteHoggingK12Working(rc, s);
      s.point = shearPoint;
    }
  }
  DrawBlankReportLine(rc);
}

// Needs a current point: s.point is dereferenced without a test, so select the deflection point
// first and go no further if that gave null.
void WriteManufacturedDeflection(TReportCursor& rc, ManufacturedTextState& s, bool ibeam) {
  // The summary is drawn even when the deflection turns out to be 0; only the working below is
  // left out then.
  double X = s.Summary(rc, at_Deflect);
  const DeflectionCheckData d = GatherDeflectionCheck(s.member, s.axis, s.combination, *s.point, X);
  double Ra = d.allowableRatio, Dl = d.deflectionLimit;
  // A cantilever is judged against its own limit in place of the span-based one.
  if (d.cantilever) {
    Ra = 1.0;
    Dl = d.cantileverLimit;
  }
  const InternalActionsClass* action = s.point->GetIntAct(at_Deflect);
  const InternalActionsCombinationDataClass* ac =
      action && s.combination >= 1 && s.combination <= action->numberOfCombinationData()
          ? action->GetCombinationData(s.combination)
          : nullptr;
  const double DL = ac ? ac->deflection() : 0;
  const double Dr = ac ? ac->combData.DeflectionRatio : 0;
  // The live load form needs three things: a stored live deflection that is not 0, one that
  // differs from the total, and the member setting for live load only. The first condition also
  // protects the division by X further down, since X is later replaced by DL.
  const bool live = DL != 0 && DL != X && s.member.compData.LiveLoadDeflectionOnly;
  // The tab is reset before the early return, so the cursor is left in the same state whether or
  // not the working is printed.
  rc.rect.p_Tab = 0;
  if (X == 0) return;
  using RR = VeskRoundingRule;
  const QString eq = QStringLiteral("=");
  s.Context().CriticalLocation(rc);
  const double modifyDef = s.point->checkData.ModifyDef;
  if (ibeam && std::fabs(modifyDef) > 1e-6 && modifyDef != 1)
    DrawReportLine(rc, QStringLiteral("Deflections where cantilever reinforcement exists have been reduced by ") +
                           WholeNumberText((modifyDef - 1) * 100) + QStringLiteral("%"));
  // The column is set from the longest label that will appear, which is the longer live load
  // wording only when those lines follow.
  SetEqualsColumn(rc, live ? QStringLiteral("Live load shear deflection = ") : QStringLiteral("Total shear deflection = "));
  DrawReportLine(rc, QStringLiteral("Design span = ") + WholeNumberText(d.spanLength) + QStringLiteral(" mm"), eq);
  const VeskCompCalculationDataClass* data = s.data();
  const double shear = data ? GetCombinationDeflection(s.member, *data, *s.point, s.combination) : 0;
  DrawReportLine(rc, QStringLiteral("Total shear deflection = ") + s.Rule(RR::Distance, shear), eq);
  if (live) {
    DrawReportLine(rc, QStringLiteral("Live load deflection = ") + s.Rule(RR::Distance, DL) + QStringLiteral(" mm"), eq);
    const double liveShear = data ? GetLiveLoadShearDeflection(s.member, *s.point, *data, s.combination) : 0;
    DrawReportLine(rc, QStringLiteral("Live load shear deflection = ") + s.Rule(RR::Distance, liveShear), eq);
    // From here on X is the live deflection, so the d/D line and the applied span ratio both use
    // it. The lines above have already printed the total.
    X = DL;
  }
  QString limit = QStringLiteral("Deflection limit = ") + s.Rule(RR::Distance, Dl) + QStringLiteral(" mm");
  // A limit of 0 means none: nothing was adjusted.
  if (d.deflectionSpanLimit > 0 && d.spanLength > d.deflectionSpanLimit)
    limit += QStringLiteral("(Adjusted as Span > ") + s.Rule(RR::Distance, d.deflectionSpanLimit) + QStringLiteral("mm)");
  DrawReportLine(rc, limit, eq);
  const QString sign = ibeam ? QStringLiteral("\u00DEd\u00DE / \u00DED\u00DE") : QStringLiteral("\u00DEd\u00DE /\u00DED\u00DE");
  // A stored ratio of practically 0 is treated as absent. The panel form then prints no d/D line
  // at all, while the I-joist form still prints it; both stop before the verdict.
  const bool hasRatio = std::fabs(Dr) > 1e-6;
  if (ibeam || hasRatio)
    DrawReportLine(rc, sign + QStringLiteral(" = ") + s.Rule(RR::Distance, std::fabs(X)) + QStringLiteral("/") +
                           s.Rule(RR::Distance, Dl) + QStringLiteral(" = ") + s.Rule(RR::Distance, Dr),
                   eq, kSymbolFont);
  // In the I-joist form a ratio of exactly 9999 is printed on the d/D line and ends the working
  // there. The panel form has no such test and continues to the verdict.
  if (!hasRatio || (ibeam && Dr == 9999.0)) return;
  DrawCheckResultLine(rc, s.member, Dr, QStringLiteral("section"),
                      (ibeam ? QStringLiteral("\u00DE\\\u00DE  ") : QStringLiteral("\u00DE\\\u00DE ")) + sign +
                          QStringLiteral(" ratio = "),
                      s.settings);
  DrawReportLine(rc, QStringLiteral("Allowable ratio = ") + s.Rule(RR::Distance, Ra), eq);
  // X is not 0 here.
  const double applied = std::fabs(d.spanLength / X);
  // The applied ratio is span over deflection, so a larger number means a stiffer member: 4000 mm
  // with 8 mm gives 500. That is why the check below divides the other way round, allowable as the
  // first value and applied as the second.
  DrawReportLine(rc, QStringLiteral("Applied ratio = (") + WholeNumberText(d.spanLength) + QStringLiteral("/") +
                         s.Rule(RR::Distance, std::fabs(X)) + QStringLiteral(") = ") + s.Rule(RR::StressRatio, applied),
                 eq);
  DrawCheckRatioLine(rc, s.settings, Ra, applied, QStringLiteral("\u00DE\\\u00DE Limited ratio = "));
}

// The current point matters only for the reinforcement lines; the support lines read the reactions
// of the whole axis. Without calculation data the heading stands alone.
void WriteManufacturedSupports(TReportCursor& rc, const ManufacturedTextState& s, bool reinforcement) {
  // Collapses the width to the left edge, so Right starts afresh for the support lines and no
  // longer carries the extent of earlier text.
  rc.rect.Right = rc.rect.Left;
  DrawBlankReportLine(rc);
  DrawUnderlinedHeading(rc, QStringLiteral("Support bearing check "));
  const VeskCompCalculationDataClass* data = s.data();
  if (!data) return;
  const int reactions = data->numberOfReactions();
  const SpanMaterialDataClass* r = s.record();
  const CommonManufacturedCodeClass* common = s.commonCode();
  // The plies widen the bearing flange: (w + n t) / w; no flange, no line.
  if (reinforcement && r && r->spanData.ReinForceCant && common && common->flangeWidth() > 1e-9) {
    const double w = common->flangeWidth();
    // The gain is the added ply thickness relative to the flange. With w = 90, two plies of 12 mm:
    // (90 + 24) / 90 - 1 = 0.267, printed as 27%. The flange width test above keeps this from
    // dividing by zero.
    const double increase = ((w + r->spanData.noofPly * r->spanData.thickply) / w - 1) * 100;
    for (int i = 1; i <= reactions; ++i)
      DrawReportLine(rc, QStringLiteral("Allowable Reaction for support ") + QString::number(i) +
                             QStringLiteral(" increases by ") + WholeNumberText(increase) +
                             QStringLiteral("% due to reinforcement."));
  }
  // A member of n spans has n + 1 supports, so with two spans support 3 is marked RHE, support 2
  // gets blank padding of the same purpose, and support 1 is LHE.
  const int last = s.member.numberOfMemberSpans() + 1;
  for (int i = 1; i <= reactions; ++i) {
    const QString end = i == 1 ? QStringLiteral(" (LHE) :") : i == last ? QStringLiteral(" (RHE) :") : QStringLiteral("          :");
    QString line = QStringLiteral("Support ") + QString::number(i) + end + QStringLiteral(" Reaction = ") +
                   s.Rule(VeskRoundingRule::Force, GetCombinationLateralReaction(s.member, s.axis, s.combination, i, true)) +
                   QStringLiteral(" kN");
    // The reaction value above is printed in any case; the bearing result is added only if this
    // record exists and has the combination. A failed bearing replaces the length and the
    // stiffener note, as no usable length is reported then.
    const CalcReactionClass* reaction = data->GetReaction(i);
    const CombCalcReactionDataClass* rd =
        reaction && s.combination >= 1 && s.combination <= reaction->numberOfCombData() ? reaction->GetCombData(s.combination)
                                                                                        : nullptr;
    if (rd && rd->failed()) {
      line += QStringLiteral(", Reaction exceeds maximum allowable");
    } else if (rd) {
      line += QStringLiteral(", Bearing length = ") +
              WholeNumberText(rd->lateralBearing() ? rd->lateralBearing()->bearingLength() : 0) + QStringLiteral(" mm");
      if (rd->webStiffner()) line += QStringLiteral(" with web stiffener");
    }
    DrawReportLine(rc, line, i == 1 ? QStringLiteral("|:") : QStringLiteral(":"));
  }
}

// Can return null: in critical mode when no loaded hole is found, otherwise when there is no
// current point or no hole at its distance. Callers have to test before passing the hole on by
// reference.
const VeskCompMemberHoleClass* ManufacturedReportedHole(const ManufacturedTextState& s) {
  if (s.settings.systemData.ShowCritical) return FindMostLoadedHole(s.member, s.axis != lat_XAxis, s.combination);
  return s.point ? s.member.FindHoleOnDistance(s.point->distance()) : nullptr;
}

// Works from the check point at the hole's left edge, not from s.point, so the selected action
// kind does not influence the figures. Only the location context still comes from the state.
double WriteIBeamHoleCheck(TReportCursor& rc, const ManufacturedTextState& s, const VeskCompMemberHoleClass& hole,
                           bool* drawn) {
  // Cleared before any early return, so the caller can tell a ratio of 0 that was printed from a
  // hole that had no data and wrote nothing.
  if (drawn) *drawn = false;
  const VeskCompCalculationDataClass* data = s.data();
  // The edge is the centre less half the width: a hole centred at 3000 mm and 400 mm wide is
  // looked up at 2800 mm. The hole data hangs on that point, so a different distance would find no
  // record or another one.
  const auto* at = data ? dynamic_cast<const VeskCompCheckPointClass*>(
                              data->CheckPointOnDistanceInd(false, hole.actualPositionX() - hole.width() / 2))
                        : nullptr;
  const HoleDataClass* holeData = at ? at->holeData() : nullptr;
  if (!holeData) return 0;
  if (drawn) *drawn = true;
  using RR = VeskRoundingRule;
  const HoleDataSaveDataType& D = holeData->holeData;
  const HoleStressesClass* stresses = s.combination >= 1 && s.combination <= holeData->numberOfHoleStresses()
                                          ? holeData->GetHoleStress(s.combination)
                                          : nullptr;
  // A missing stress record becomes a value-initialised copy, so the lines below still print, with
  // zeros, instead of needing a test for each figure.
  const HoleStressesSaveDataType S = stresses ? stresses->stressData : HoleStressesSaveDataType{};
  const CheckPointCombinationDataClass* pc = at->GetCombinationData(s.combination);
  const double holeShear = pc ? pc->combData.HoleShear : 0;
  const bool round = hole.shapeType() == est_Circle;
  QString first = QStringLiteral("The ");
  if (round) {
    first += WholeNumberText(D.Depth) + QStringLiteral(" mm dia Round Hole");
  } else {
    // Shapes other than circle, square and rectangle are all described as oval.
    const char* shape = hole.shapeType() == est_Square ? " mm deep Square Hole"
                        : hole.shapeType() == est_Rectangle ? " mm deep Duct Hole"
                                                            : " mm deep Oval Hole";
    first += WholeNumberText(D.Width) + QStringLiteral(" mm wide x ") + WholeNumberText(D.Depth) + QString::fromLatin1(shape);
  }
  first += QStringLiteral(" located at ") + WholeNumberText(D.HoleCenterLocation) + QStringLiteral(" mm from LHE :");
  DrawReportLine(rc, first);
  rc.rect.p_Tab = -2;
  DrawReportLine(rc, QStringLiteral("Reduced web depth section ratio = ") + ManufacturedTwoDecimals(D.ReducedAreaRatio) +
                         QStringLiteral(", gives a reduced allowable shear = ") + s.Rule(RR::Force, S.ReducedAllowableShear) +
                         QStringLiteral(" kN"));
  DrawReportLine(rc, QStringLiteral("Max shear acting = ") + s.Rule(RR::Force, S.ShearMax) +
                         QStringLiteral(" kN, gives a stress ratio of ") + s.Context().Ratio(holeShear),
                 QStringLiteral("="));
  // The return value depends on the shape. A round hole returns the shear ratio; the other shapes
  // print that ratio but return the Vierendeel one, assigned at the end of the block below.
  double result = holeShear;
  if (!round) {
    DrawReportLine(rc, QStringLiteral("Check Vierendeel Truss Model"));
    rc.rect.p_Tab = -4;
    DrawReportLine(rc, QStringLiteral("With y = ") + s.Rule(RR::Distance, D.Y) + QStringLiteral("mm gives I\u00C8n\u00C8 = ") +
                           s.Rule(RR::Inertia, D.InertiaN) + QStringLiteral(" x 10^6^ mm^4^"));
    DrawReportLine(rc, QStringLiteral("and y\u00C8t\u00C8 = ") + s.Rule(RR::Distance, D.Yt) +
                           QStringLiteral("mm gives I\u00C8t\u00C8 = ") + s.Rule(RR::Inertia, D.InertiaT) +
                           QStringLiteral(" x 10^6^ mm^4^"));
    DrawReportLine(rc, QStringLiteral("Shear at hole mid span = ") + s.Rule(RR::Force, S.ShearAtCenter) +
                           QStringLiteral(" kN, Moment = ") + s.Rule(RR::Moment, S.MomentAtCenter) + QStringLiteral(" kN.m"));
    DrawReportLine(rc, QStringLiteral("gives \u00DEs\u00DE\u00C8x\u00C8 = ") + s.Rule(RR::Stress, S.VierendeelStress) +
                           QStringLiteral(" MPa"),
                   QString(), kSymbolFont);
    DrawReportLine(rc, QStringLiteral("With basic tension Stress of ") + s.Rule(RR::Stress, D.BasicVierendeelStress) +
                           QStringLiteral(" MPa gives and Allowable tension Stress = ") +
                           s.Rule(RR::Stress, S.AllowableVierendeelStress) + QStringLiteral(" MPa"),
                   QString(), kSymbolFont);
    result = pc ? pc->combData.HoleVierendeel : 0;
  }
  // Undoes the indents of -2 and -4 set above, which would otherwise carry over to whatever the
  // caller draws next.
  rc.rect.p_Tab = 0;
  return result;
}

// The new cursor starts with zero Right and Bottom, so its extent measures only what the block
// draws. It copies the column layout, and nothing reaches the caller's cursor until
// FinishManufacturedBlock is called.
TReportCursor StartManufacturedBlock(const TReportCursor& rc) {
  TReportCursor block(rc.canvas);
  block.columns = rc.columns;
  block.rect.Create(rc.rect.Left, rc.rect.Top, 0, 0);
  block.rect.p_Tab = 0;
  return block;
}

// Only ever enlarges the caller's area. The block's Top counts too, because the writing position
// may lie below the recorded Bottom: a caller Bottom of 120 with a block Bottom of 150 and Top of
// 160 becomes 160. The columns are handed back so that later lines keep the block's alignment.
void FinishManufacturedBlock(TReportCursor& rc, const TReportCursor& block) {
  rc.rect.Right = std::max(rc.rect.Right, block.rect.Right);
  rc.rect.Bottom = std::max({rc.rect.Bottom, block.rect.Bottom, block.rect.Top});
  rc.columns = block.columns;
}
