/*
 * Writes the report block of one check on a concrete span: the action summary, then the working
 * for bending, squash load or deflection, or a line saying the check is not made.
 * WriteConcreteChecks picks the branch, draws on a cursor of its own and hands the extent back to
 * the caller's; MeasureConcreteChecks sends a measuring cursor down the same path. The total from
 * the action summary decides whether any working follows, and its sign and size go on into the
 * bending and deflection writers. Bending and squash load read the results stored for the
 * combination, while the force equilibrium and the cracked deflection are worked here from the
 * span's section and stiffness records.
 */
#include "ConcreteCheckText.h"

#include "VeskTextUtils.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ActionDistribution.h"
#include "CheckPointCombinationData.h"
#include "ConcreteBendingCapacity.h"
#include "ConcreteCheckPoint.h"
#include "ConcreteDeflectionStiffness.h"
#include "ConcreteDesign.h"
#include "ConcreteProperties3600.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "ServiceabilityTexts.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompResultInfo.h"
#include "VeskSystemData.h"

namespace {

// Combination numbers start at 1, so the range is tested before the lookup. A missing action
// record or a number outside the range reads as a ratio of 0.
double ConcreteActionRatio(const VeskCompBasicCheckPointClass& point, ActionTypeSet kind, int combination) {
  const InternalActionsClass* a = point.GetIntAct(kind);
  const InternalActionsCombinationDataClass* c =
      a && combination >= 1 && combination <= a->numberOfCombinationData() ? a->GetCombinationData(combination)
                                                                           : nullptr;
  return c ? c->checkRatio() : 0;
}

// The section's forces at dn, so that T = Cc + Cs can be checked from the
// page: b, f'c, fsy, the compression bars Asc at d', and the three forces.
// Worked again from the span's section as the engine worked it; nothing
// when that does not give the stored Mu.
void WriteConcreteEquilibrium(TReportCursor& rc, const CalcTextContext& ctx, double designMoment,
                              const ConcreteProperties3600SaveDataType& r) {
  // The section is reached from the point's span through its material. A null at any link ends the
  // function before a line is drawn, and the rest of the bending working still prints.
  const VeskCompMemberSpanClass* span = ctx.member.GetMemberSpan(ctx.point.spanIndex());
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  const MemberSpanConcreteDataClass* concrete = material ? material->concreteData() : nullptr;
  if (!concrete) return;
  // Only the sign of the moment matters here: zero and positive pass true, negative passes false.
  const ConcreteBendingCapacity c = CalculateSpanBendingCapacity(*concrete, ctx.point.distance(), designMoment >= 0);
  // The tolerance is one part in a thousand, with a floor of 0.001 kN.m for small capacities: a
  // stored Mu of 250 accepts 249.75 to 250.25. Writing the first test as !(Mu > 0) also turns away
  // a NaN, which would pass a plain Mu <= 0 test unnoticed.
  if (!(c.Mu > 0) || std::fabs(c.Mu - r.Mu) > 1e-3 * std::max(1.0, std::fabs(r.Mu))) return;
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, QStringLiteral("b = ") + DecimalsText(1, c.b) + QStringLiteral(" mm,  f'\u00C8c\u00C8 = ") +
                         WholeNumberText(c.fc) + QStringLiteral(" MPa,  f\u00C8sy\u00C8 = ") + WholeNumberText(c.fsy) +
                         QStringLiteral(" MPa"),
                 eq);
  // The bars are mentioned in both cases, so a reader can tell an area of zero from a line left
  // out.
  if (c.Asc > 0)
    DrawReportLine(rc, QStringLiteral("A\u00C8sc\u00C8 = ") + WholeNumberText(c.Asc) + QStringLiteral(" mm^2^ at d' = ") +
                           DecimalsText(1, c.dsc) + QStringLiteral(" mm"),
                   eq);
  else
    DrawReportLine(rc, QStringLiteral("A\u00C8sc\u00C8 = 0 (no bars above the neutral axis)"), eq);
  // The tension bars at yield give T = Ast fsy.
  const double atYield = c.Ast * c.fsy / 1000;
  // Ast in mm^2 times fsy in MPa gives newtons, hence the 1000 for kN: 1240 mm^2 at 500 MPa is 620
  // kN. A T within 0.62 kN of that counts as yielded and gets the product line; otherwise only the
  // force is printed, since Ast fsy would not reproduce it.
  if (std::fabs(atYield - c.T) <= 1e-3 * std::max(1.0, c.T))
    DrawReportLine(rc, QStringLiteral("T = A\u00C8st\u00C8 f\u00C8sy\u00C8 = ") +
                           ClosingOperandTexts({{c.Ast, 0}}, [&](const QStringList& v) {
                             // The product is worked from the text of Ast as it would be printed,
                             // not from the stored area, so that multiplying the printed figures
                             // gives the printed T.
                             return WorkedValueReads(v[0].toDouble() * c.fsy / 1000, DecimalsText(1, c.T));
                           }).value(0) +
                           QStringLiteral(" x ") + WholeNumberText(c.fsy) + QStringLiteral("/1000 = ") + DecimalsText(1, c.T) +
                           QStringLiteral(" kN"),
                   eq);
  else
    DrawReportLine(rc, QStringLiteral("T = ") + DecimalsText(1, c.T) + QStringLiteral(" kN (bars below yield)"), eq);
  // The stress block's depth with the places that close the line, two at
  // least as the lines above print it.
  const QString cc = DecimalsText(1, c.Cc);
  // Force in kN for each millimetre of stress block depth. With f'c = 32 and b = 300 it is 9.6
  // times alpha2, and the callback below multiplies it by the printed depth.
  const double block = kConcreteStressBlockAlpha2 * c.fc * c.b / 1000;
  const QStringList depth = ClosingOperandTexts({{c.gammaDn, 2}}, [&](const QStringList& v) {
    return WorkedValueReads(block * v[0].toDouble(), cc);
  });
  DrawReportLine(rc, QStringLiteral("C\u00C8c\u00C8 = \u03B1\u00C82\u00C8 f'\u00C8c\u00C8 b \u03B3d\u00C8n\u00C8 = ") +
                         DecimalsText(2, kConcreteStressBlockAlpha2) + QStringLiteral(" x ") + WholeNumberText(c.fc) +
                         QStringLiteral(" x ") + DecimalsText(1, c.b) + QStringLiteral(" x ") + depth[0] +
                         QStringLiteral("/1000 = ") + cc + QStringLiteral(" kN"),
                 eq);
  // Printed even when Asc is 0, so that both terms of the sum below have been shown.
  DrawReportLine(rc, QStringLiteral("C\u00C8s\u00C8 = ") + DecimalsText(1, c.Cs) +
                         QStringLiteral(" kN (compression bars, less the concrete they displace)"),
                 eq);
  DrawReportLine(rc, QStringLiteral("T = C\u00C8c\u00C8 + C\u00C8s\u00C8 : ") + DecimalsText(1, c.T) + QStringLiteral(" = ") +
                         DecimalsText(1, c.Cc) + QStringLiteral(" + ") + DecimalsText(1, c.Cs),
                 eq);
}

// The AS 3600 working of the stored record: d, Ast, the stress block, dn,
// ku, Mu and phi Mu, the reason when there is no usable capacity, then the verdict.
bool WriteConcreteBendingText(TReportCursor& rc, const CalcTextContext& ctx, double designMoment) {
  // The combination number is checked against the point's count before ctx.comb() is called; a
  // number outside it leaves comb null and leads to the "not worked out" line. Both exits return
  // true, because the caller closes the block with a blank line whenever something was written.
  const CheckPointCombinationDataClass* comb =
      ctx.combination >= 1 && ctx.combination <= ctx.point.numberOfCombinationData() ? ctx.comb() : nullptr;
  const ConcreteProperties3600Class* record = comb ? comb->concreteData3600() : nullptr;
  // The location and the heading come before the test of the record, so they also stand above the
  // "not worked out" line.
  ctx.CriticalLocation(rc);
  // The edition the stress block and the ductility limit are taken from.
  DrawTextWithStyle(rc, QStringLiteral("Bending strength (AS 3600-2001 Cl 8.1)"), kStyleUnderline);
  // A record without a depth to the bars was never worked out.
  if (!record || !(record->concreteData.d > 0)) {
    DrawReportLine(rc, QStringLiteral("Bending strength not worked out for this combination"));
    return true;
  }
  const ConcreteProperties3600SaveDataType& r = record->concreteData;
  // The record holds ku and d but dn is derived: ku = 0.2 and d = 450 give dn = 90 mm. A block
  // depth a of 76.5 mm then gives gamma = 76.5/90 = 0.85. A dn of practically zero gives gamma 0
  // instead of a division by zero.
  const double dn = r.ku * r.d;
  // The stress block depth over dn gives the gamma the engine used.
  const double gamma = dn > 1e-9 ? r.a / dn : 0.0;
  const QString eq = QStringLiteral("=");
  // The sign only selects the section's face and has no place beside a positive capacity, so the
  // size alone is printed.
  DrawReportLine(rc, QStringLiteral("M* = ") + DecimalsText(1, std::fabs(designMoment)) + QStringLiteral(" kN.m"),
                 QStringLiteral("|="));
  DrawReportLine(rc, QStringLiteral("d = ") + WholeNumberText(r.d) + QStringLiteral(" mm"), eq);
  DrawReportLine(rc, QStringLiteral("A\u00C8st\u00C8 = ") + WholeNumberText(r.Ast) + QStringLiteral(" mm^2^"), eq);
  // Alpha2 comes from the shared constant, the same one the Cc line multiplies by; the other
  // values in this group come from the stored record.
  DrawReportLine(rc, QStringLiteral("\u03B1\u00C82\u00C8 = ") + DecimalsText(2, kConcreteStressBlockAlpha2), eq);
  DrawReportLine(rc, QStringLiteral("\u03B3 = ") + DecimalsText(3, gamma) + QStringLiteral("  (Cl 8.1.2.2)"), eq);
  DrawReportLine(rc, QStringLiteral("d\u00C8n\u00C8 = ") + DecimalsText(1, dn) + QStringLiteral(" mm,  \u03B3d\u00C8n\u00C8 = ") +
                         DecimalsText(2, r.a) + QStringLiteral(" mm"),
                 eq);
  DrawReportLine(rc, QStringLiteral("k\u00C8u\u00C8 = d\u00C8n\u00C8/d = ") + DecimalsText(2, r.ku), eq);
  // May add nothing: it is left out when the section worked again does not agree with r.Mu, and
  // the lines around it do not depend on it.
  WriteConcreteEquilibrium(rc, ctx, designMoment, r);
  DrawReportLine(rc, QStringLiteral("M\u00C8u\u00C8 = ") + DecimalsText(1, r.Mu) + QStringLiteral(" kN.m"), eq);
  DrawReportLine(rc, QStringLiteral("\u03C6 = ") + DecimalsText(2, r.Phi), eq);
  // The product is formed here from the stored Phi and Mu; the verdict further down does not use
  // it.
  DrawReportLine(rc, QStringLiteral("\u03C6M\u00C8u\u00C8 = ") + DecimalsText(2, r.Phi) + QStringLiteral(" x ") +
                         DecimalsText(1, r.Mu) + QStringLiteral(" = ") + DecimalsText(1, r.Phi * r.Mu) +
                         QStringLiteral(" kN.m"),
                 eq);
  // Results are numbered from 1 and may belong to other actions, so only the moment ones are
  // printed. Each match gets its own line, and none is needed for the verdict to follow.
  for (int i = 1; i <= comb->numberOfResultInfo(); ++i)
    if (const VeskCompResultInfoClass* info = comb->GetResultInfo(i); info && info->resultType() == at_Moment)
      DrawReportLine(rc, info->description());
  // The ratio is the one stored with the point's moment action, not M* over the phi Mu printed
  // above.
  ctx.Verdict(rc, ConcreteActionRatio(ctx.point, at_Moment, ctx.combination));
  return true;
}

// A compression above the squash load was worked by the engine: its lines
// and the verdict stand where the axial check not made would.
bool WriteConcreteSquashLoadText(TReportCursor& rc, const CalcTextContext& ctx) {
  // A null comb is handled by the loop condition below, so a combination outside the range simply
  // returns false with nothing drawn.
  const CheckPointCombinationDataClass* comb =
      ctx.combination >= 1 && ctx.combination <= ctx.point.numberOfCombinationData() ? ctx.comb() : nullptr;
  bool worked = false;
  for (int i = 1; comb && i <= comb->numberOfResultInfo(); ++i)
    if (const VeskCompResultInfoClass* info = comb->GetResultInfo(i); info && info->resultType() == at_Axial) {
      // Finding one axial result is what marks the squash load as worked. Without one the function
      // returns false, and the caller prints the "not made" line in its place.
      DrawReportLine(rc, info->description());
      worked = true;
    }
  if (worked) ctx.Verdict(rc, ConcreteActionRatio(ctx.point, at_Axial, ctx.combination), QStringLiteral("squash load"));
  return worked;
}

// Takes mm^4 and prints millions to one decimal: 1.6e9 reads 1600.0 x10^6^ mm^4^.
QString Mm4(double v) { return DecimalsText(1, v / 1e6) + QStringLiteral(" x10^6^ mm^4^"); }

// The elastic deflection of the point's cases under the combination's
// factors (and combination 1's, the dead load), each case times its
// multiplier.
double CaseDeflection(const VeskCompBasicCheckPointClass& point, const std::vector<double>& factors,
                      const std::function<double(int, double)>& multiplier) {
  // Sums applied deflection x factor x multiplier over the load cases. Cases of 4.0 and 2.5 mm
  // with factors 1.0 and 0.7 and a multiplier of 1 give 4.0 + 1.75 = 5.75 mm. Without a deflection
  // record the sum is 0.
  const InternalActionsClass* record = point.GetIntAct(at_Deflect);
  double sum = 0;
  for (int l = 1; record && l <= record->numberOfLoadCaseData(); ++l) {
    // Load cases count from 1 and the vector from 0, hence l - 1. A case past the end of the
    // vector counts as unfactored and is skipped, so the multiplier is not called with a zero
    // factor.
    const double f = l <= int(factors.size()) ? factors[size_t(l - 1)] : 0;
    if (f != 0) sum += record->GetLoadCaseData(l)->applied() * f * multiplier(l, f);
  }
  return sum;
}

// The cracked section's working of the span that governs the combination's
// stiffness (AS 3600 Cl 8.5.3.1): Ig, Icr, Mcr, the service moments and Ief
// at mid-span and at each continuous end, and their average.
void WriteSpanStiffness(TReportCursor& rc, const ConcreteServiceStiffness& s, const QString& heading) {
  // The caller must have checked that governing is not negative, as it is used directly as the
  // index.
  const ConcreteSpanStiffness& g = s.spans[size_t(s.governing)];
  DrawReportLine(rc, heading + QStringLiteral(", span ") + QString::number(g.span) +
                         QStringLiteral(" (AS 3600 Cl 8.5.3.1, of one member):"));
  DrawReportLine(rc, QStringLiteral("I\u00C8g\u00C8 = ") + Mm4(g.Ig));
  // MPa times mm^3 gives N.mm. For f'c = 32 the stress is 0.6 x 5.657 = 3.394 MPa, and with Z =
  // 10000 x10^3 mm^3 Mcr is 33.94 kN.m.
  DrawReportLine(rc, QStringLiteral("M\u00C8cr\u00C8 = 0.6\u221Af'\u00C8c\u00C8 Z = ") + DecimalsText(3, g.fcf) +
                         QStringLiteral(" MPa x ") + DecimalsText(1, g.Z / 1e3) + QStringLiteral(" x10^3^ mm^3^ = ") +
                         DecimalsText(2, g.Mcr) + QStringLiteral(" kN.m"));
  DrawReportLine(rc, QStringLiteral("(no shrinkage restraint stress is taken off f'\u00C8cf\u00C8)"));
  // The cap is mentioned only when it is set and lies below Ig; a zero means there is none to
  // report.
  if (g.IefMaxMid > 0 && g.IefMaxMid < g.Ig)
    DrawReportLine(rc, QStringLiteral("p = A\u00C8st\u00C8/(b d) < 0.005: I\u00C8ef.max\u00C8 = 0.6 I\u00C8g\u00C8 = ") +
                           Mm4(g.IefMaxMid));
  // Writes one place along the span. A service moment equal to Mcr still counts as uncracked, and
  // then Icr is not shown. Above it the formula is printed with the Ief passed in: Ig = 1600, Icr
  // = 400 and Ms* at twice Mcr give 400 + 1200 x 0.5^3 = 550.
  const auto place = [&](const char* where, double icr, double ms, double ief) {
    const QString at = QLatin1String(where);
    if (!(ms > g.Mcr)) {
      DrawReportLine(rc, QStringLiteral("M\u00C8s\u00C8* ") + at + QStringLiteral(" = ") + DecimalsText(2, ms) +
                             QStringLiteral(" kN.m, not above M\u00C8cr\u00C8: I\u00C8ef\u00C8 = ") + Mm4(ief));
      return;
    }
    DrawReportLine(rc, QStringLiteral("M\u00C8s\u00C8* ") + at + QStringLiteral(" = ") + DecimalsText(2, ms) +
                           QStringLiteral(" kN.m,  I\u00C8cr\u00C8 = ") + Mm4(icr));
    DrawReportLine(rc, QStringLiteral("I\u00C8ef\u00C8 = I\u00C8cr\u00C8 + (I\u00C8g\u00C8 - I\u00C8cr\u00C8)(M\u00C8cr\u00C8/M\u00C8s\u00C8*)^3^ = ") +
                           Mm4(ief));
  };
  // A cantilever has a single place to report, held in the A values, so there is no average to
  // print.
  if (g.cantilever) {
    place("at the support", g.IcrA, g.MsA, g.IefA);
  } else {
    place("at mid-span", g.IcrMid, g.MsMid, g.IefMid);
    // A service moment above zero marks an end as continuous. A span with neither shows mid-span
    // alone and no average line, since the mid-span Ief is then the only one listed.
    if (g.MsA > 0) place("at the left support", g.IcrA, g.MsA, g.IefA);
    if (g.MsB > 0) place("at the right support", g.IcrB, g.MsB, g.IefB);
    if (g.MsA > 0 || g.MsB > 0)
      DrawReportLine(rc, QStringLiteral("I\u00C8ef\u00C8 of the span (Cl 8.5.3.1 average) = ") + Mm4(g.Ief));
  }
}

// The combination's deflection taken from the elastic analysis to the
// cracked section and, for a long-term combination, the creep of its
// sustained share (Cl 8.5.3.2); the deflection the check takes, sign as the
// elastic total's. Lines only where the design worked the stiffness.
double WriteConcreteStiffnessText(TReportCursor& rc, const CalcTextContext& ctx,
                                  const VeskCompBasicCheckPointClass& point, double elastic) {
  // Combination 1 is needed as well as the one being checked: its stiffness gives the dead load's
  // part under the live-load rule.
  const VeskCompCalculationDataClass* data = ctx.data();
  const ConcreteServiceStiffness* s = data ? data->ConcreteStiffnessOf(ctx.combination) : nullptr;
  const ConcreteServiceStiffness* dead = data ? data->ConcreteStiffnessOf(1) : nullptr;
  const VeskCompLoadCaseCollectionClass* lc = data ? data->LCCollection() : nullptr;
  // Any missing piece returns the elastic total unchanged, so the deflection check still runs on
  // it. The tests of governing also protect the indexing of spans below and in WriteSpanStiffness.
  if (!s || !dead || !lc || s->governing < 0 || dead->governing < 0) return elastic;
  const QString code = ctx.member.desStr2();
  const std::vector<double> factors = CombinationCaseFactors(*lc, ctx.combination, code);
  const std::vector<double> deadFactors = CombinationCaseFactors(*lc, 1, code);
  const auto deadOf = [&](int l) { return l <= int(deadFactors.size()) ? deadFactors[size_t(l - 1)] : 0.0; };
  const auto D = [](double v) { return DecimalsText(2, v); };
  const QString axis = ctx.axis == lat_YAxis ? QStringLiteral("Y-Y") : QStringLiteral("X-X");
  const ConcreteDeflectionInputs in = ConcreteMemberDeflectionInputs(ctx.member, *lc, ctx.combination, nullptr, nullptr);
  // Both flags must be set for the dead load to be taken off; otherwise the long-term path below
  // is followed.
  const bool liveRule = in.liveLoadDeflectionOnly && in.liveOnly;
  const ConcreteSpanStiffness& g = s->spans[size_t(s->governing)];
  WriteSpanStiffness(rc, *s, QStringLiteral("Cracked section about ") + axis);
  // The elastic deflection is summed again from the load cases, since creep below needs each case
  // apart. The stiffness scale then applies to the whole sum and is printed as Ianalysis/Ief: 5.00
  // mm x 1600/800 = 10.00 mm.
  const double all = CaseDeflection(point, factors, [](int, double) { return 1.0; });
  const double immediate = all * s->scale;
  if (liveRule) {
    const ConcreteSpanStiffness& gd = dead->spans[size_t(dead->governing)];
    const double deadElastic = CaseDeflection(point, deadFactors, [](int, double) { return 1.0; });
    const double deadImmediate = deadElastic * dead->scale;
    DrawReportLine(rc, QStringLiteral("I\u00C8ef\u00C8 under combination 1 (span ") + QString::number(gd.span) +
                           QStringLiteral(") = ") + Mm4(gd.Ief));
    // The dead load is scaled by its own stiffness, as a smaller moment cracks the section less.
    // With 5.00 x 1600/800 = 10.00 mm for the combination and 3.00 x 1600/1200 = 4.00 mm for the
    // dead load, the result is 6.00 mm; scaling the 2.00 mm elastic difference would give 4.00 mm.
    const double shortTerm = immediate - deadImmediate;
    DrawReportLine(rc, QStringLiteral("Short term deflection = ") + D(all) + QStringLiteral(" x ") +
                           DecimalsText(1, g.Ianalysis / 1e6) + QStringLiteral("/") + DecimalsText(1, g.Ief / 1e6) +
                           QStringLiteral(" - ") + D(deadElastic) + QStringLiteral(" x ") +
                           DecimalsText(1, gd.Ianalysis / 1e6) + QStringLiteral("/") + DecimalsText(1, gd.Ief / 1e6) +
                           QStringLiteral(" = ") + D(immediate) + QStringLiteral(" - ") + D(deadImmediate) +
                           QStringLiteral(" = ") + D(shortTerm) + QStringLiteral(" mm"));
    // Leaves before the creep lines, so a live-load check carries no long-term part.
    return shortTerm;
  }
  DrawReportLine(rc, QStringLiteral("Immediate deflection = ") + D(all) + QStringLiteral(" x ") +
                         DecimalsText(1, g.Ianalysis / 1e6) + QStringLiteral("/") + DecimalsText(1, g.Ief / 1e6) +
                         QStringLiteral(" = ") + D(immediate) + QStringLiteral(" mm"));
  // Same sum as the immediate deflection, but each case takes its own multiplier, worked from its
  // factor in this combination and its factor in combination 1.
  const double total = CaseDeflection(point, factors, [&](int l, double f) {
    return ConcreteCaseDeflectionFactor(*s, f, deadOf(l), true);
  });
  // The sustained share is found backwards from the total, so that the printed line adds up: an
  // immediate 10.00 mm, a total of 22.00 mm and kcs = 2 give 6.00 mm. A kcs of zero gives no share
  // instead of a division by zero.
  const double sustained = s->kcs > 0 ? (total - immediate) / s->kcs : 0;
  // Asc and Ast are those of the governing span. 400/1600 gives 2 - 0.3 = 1.7, and equal areas
  // give 0.8, the lower limit.
  DrawReportLine(rc, QStringLiteral("k\u00C8cs\u00C8 = 2 - 1.2 A\u00C8sc\u00C8/A\u00C8st\u00C8 = 2 - 1.2 x ") +
                         WholeNumberText(g.Asc) + QStringLiteral("/") + WholeNumberText(g.Ast) + QStringLiteral(" = ") +
                         D(s->kcs) + QStringLiteral(" (at least 0.8, Cl 8.5.3.2)"));
  DrawReportLine(rc, QStringLiteral("Long term deflection = ") + D(immediate) + QStringLiteral(" + ") + D(s->kcs) +
                         QStringLiteral(" x ") + D(sustained) + QStringLiteral(" (sustained) = ") + D(total) +
                         QStringLiteral(" mm"));
  return total;
}

}  // namespace

// An empty result is also a signal: WriteConcreteChecks tests it to decide whether the line is
// due. Moment and deflection fall to the default because they are worked here, and so does a kind
// not listed.
QString ConcreteNotCheckedText(ActionTypeSet kind) {
  const char* what = nullptr;
  switch (kind) {
    case at_Axial: what = "Axial"; break;
    case at_Shear: what = "Shear"; break;
    case at_Combined: what = "Combined action"; break;
    case at_BiAxial: what = "Biaxial bending"; break;
    case at_SupportBearing: what = "Support bearing"; break;
    default: return QString();
  }
  return QString::fromLatin1(what) + QStringLiteral(" check not made for concrete spans");
}

void MeasureConcreteChecks(TReportCursor& measuring, const TReportCursor& page, const VeskCompMemberClass& member,
                           int combination, ActionTypeSet kind, const VeskCompBasicCheckPointClass& basicPoint,
                           const VeskCompCheckPointClass& point, LoadAxisTypeSet axis, VeskSystemDataClass& settings) {
  // Starting from the page's rectangle and columns makes the measured extent the one the drawing
  // pass will take from the same place.
  measuring.rect = page.rect;
  measuring.columns = page.columns;
  // The settings are passed on by non-const reference, so the flag is saved before the pass and
  // put back after it; the drawing pass must start from the same value.
  const bool shown = settings.systemData.ShowDesignMethod;
  WriteConcreteChecks(measuring, member, combination, kind, basicPoint, point, axis, settings);
  settings.systemData.ShowDesignMethod = shown;
}

void WriteConcreteChecks(TReportCursor& rc, const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
                         const VeskCompBasicCheckPointClass& basicPoint, const VeskCompCheckPointClass& point,
                         LoadAxisTypeSet axis, VeskSystemDataClass& settings) {
  const QString notChecked = ConcreteNotCheckedText(kind);
  // Axial and shear are in both groups: their action summary is drawn and the "not made" line
  // follows it. Combined, biaxial and bearing get the line without a summary.
  const bool summary = kind == at_Axial || kind == at_Shear || kind == at_Moment || kind == at_Deflect;
  // A kind in neither group returns here with the caller's cursor untouched.
  if (!summary && notChecked.isEmpty()) return;
  const TVeskRect caller = rc.rect;
  // The block is drawn on a separate cursor that starts empty at the caller's top left corner, so
  // its own width can be read at the end and compared with the caller's.
  TReportCursor work(rc.canvas);
  work.columns = rc.columns;
  work.rect.Create(caller.Left, caller.Top, 0, 0);
  work.rect.p_Tab = 0;
  double total = 0;
  if (summary) {
    const ActionDistributionData data =
        GatherActionDistribution(member, axis, combination, kind, nullptr, basicPoint, settings, false);
    total = DrawActionDistribution(work, data, true, true, settings);
  }
  const CalcTextContext ctx{member, axis, combination, settings, point};
  bool close = false;
  // Squash load has to be tried first, because axial always has a "not made" text and the next
  // branch would take it. When nothing was worked the call draws nothing and control falls through
  // to that branch.
  if (kind == at_Axial && total != 0 && WriteConcreteSquashLoadText(work, ctx)) {
    close = true;
  } else if (!notChecked.isEmpty()) {
    DrawReportLine(work, notChecked);
    close = true;
  } else if (total != 0) {
    // Reached only with an action present. A zero total leaves the summary standing alone, without
    // working and without the closing blank line.
    if (kind == at_Moment) close = WriteConcreteBendingText(work, ctx, total);
    if (kind == at_Deflect) {
      // The check is made on the cracked deflection where there is one, else on the elastic total
      // that comes back unchanged.
      const double taken = WriteConcreteStiffnessText(work, ctx, basicPoint, total);
      close = DrawDeflectionCheck(work, settings, combination, taken, basicPoint, axis, member) != 0;
    }
  }
  if (close) DrawBlankReportLine(work);
  // The cursor goes back with zero height at the next free line and never narrower than it came:
  // with a caller's right edge at 400, a block reaching 520 gives 520 and one reaching 300 leaves
  // 400. The tab is cleared so the next block does not inherit this one's alignment.
  work.rect.Left = caller.Left;
  work.rect.Right = std::max(work.rect.Right, caller.Right);
  work.rect.Bottom = work.rect.Top;
  work.rect.p_Tab = 0;
  rc.rect = work.rect;
  rc.columns = work.columns;
}
