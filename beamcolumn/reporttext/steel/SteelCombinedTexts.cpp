/*
 * Prints how the results for shear with bending and for bending with axial force are reached.
 * Actions, capacities and ratios are read through the context from the check point and its
 * combination, and most verdicts judge a stored ratio instead of the printed sum. In limit state
 * the entry points pick the layout by steel type and by the sign of the axial force, then hand
 * over to helpers that rely on the null tests already made. Where operands are rounded for print,
 * their decimals can be chosen so that the shown arithmetic closes on the shown result.
 */
#include "SteelCombinedTexts.h"

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"
#include "CheckPointCombinationData.h"
#include "CombinationSteelProperties4100.h"
#include "SpanMaterialData.h"
#include "SteelActionCapacity.h"  // kSteelNoCapacity
#include "SteelLimitStateDesign.h"  // GetPiecesAtCheckPoint
#include "SteelProperties.h"
#include "SteelReportText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

using RR = VeskRoundingRule;
const QString kColumn = QStringLiteral("|="), kAligned = QStringLiteral("=");

QString SteelSizeText(const CalcTextContext& ctx) {
  return ctx.member.hasSameMaterial() ? ctx.span()->name() : ctx.member.GetSizeString(QStringLiteral("-"));
}

// The design shear and one member's design moment at the point.
struct ShearBendingActions {
  // V is the shear of the whole member at the point, M the share of one piece: 60 kN.m on 2 pieces
  // is kept as M = 30.
  double V = 0, M = 0;
  int pieces = 1;
};

// Without calculation data both actions stay 0, while the piece count is still read. The signs are
// dropped here, so the ratios printed from V and M are magnitudes.
ShearBendingActions PointShearBendingActions(const CalcTextContext& ctx) {
  ShearBendingActions a;
  a.pieces = GetPiecesAtCheckPoint(ctx.member, ctx.point);
  if (const VeskCompCalculationDataClass* d = ctx.data()) {
    a.V = std::fabs(GetCombinationAction(ctx.member, at_Shear, *d, ctx.point, ctx.combination));
    a.M = std::fabs(GetCombinationAction(ctx.member, at_Moment, *d, ctx.point, ctx.combination)) / a.pieces;
  }
  return a;
}

// M* and phi Ms of one member, and their ratio: the section capacity, never
// the member's.
void SectionMomentRatioLines(TReportCursor& rc, const CalcTextContext& ctx, const ShearBendingActions& a, double Ms,
                             double rm) {
  const auto& s = ctx.span()->spanData;
  const QString each = a.pieces > 1 ? QStringLiteral(" (each of ") + QString::number(a.pieces) + QStringLiteral(")") : QString();
  // Ms, M* and phi Ms with the places that close both lines.
  const QString ratio = Dp(2, rm);
  const auto places = [&](double v) { return RulePlaces(ctx.settings, RR::Moment, v); };
  // The test works on the rounded texts, as a reader with a calculator would: the factor times Ms
  // must give the printed phi Ms, and M* over that must give the printed ratio. A capacity that
  // rounds to 0 fails the test before it can be a divisor.
  const QStringList t = ClosingOperandTexts(
      {{Ms, places(Ms)}, {a.M, places(a.M)}, {s.PhiMoment * Ms, places(s.PhiMoment * Ms)}}, [&](const QStringList& v) {
        const double capacity = v[2].toDouble();
        return WorkedValueReads(s.PhiMoment * v[0].toDouble(), v[2]) && capacity > 0 &&
               WorkedValueReads(v[1].toDouble() / capacity, ratio);
      });
  DrawReportLine(rc, QStringLiteral("M^*^ = ") + t[1] + QStringLiteral(" kN.m") + each + QStringLiteral(", \u00DEf\u00DE M\u00C8s\u00C8 = ") +
                         Dp(1, s.PhiMoment) + QStringLiteral(" x ") + t[0] + QStringLiteral(" = ") + t[2] +
                         QStringLiteral(" kN.m"),
                 QString(), kSymbolFont);
  // The ratio is the caller's rm, not a fresh division, so this line and later formulas that use
  // rm show the same figure. With Ms = 100, a factor of 0.9 and M* = 45 the two lines read 0.9 x
  // 100 = 90 and 45/90 = 0.50.
  DrawReportLine(rc, QStringLiteral("M^*^/(\u00DEf\u00DE M\u00C8s\u00C8) = ") + t[1] + QStringLiteral("/") + t[2] +
                         QStringLiteral(" = ") + ratio,
                 QString(), kSymbolFont);
}

// AS/NZS 4600 Cl 3.3.5(a): the sum of the squares of both ratios.
void ColdFormedShearBending(TReportCursor& rc, const CalcTextContext& ctx, const CombinationSteelProperties4100Class& C4100,
                            double R) {
  const auto& s = ctx.span()->spanData;
  const auto& C = C4100.steelData;
  const ShearBendingActions a = PointShearBendingActions(ctx);
  // M and V are ratios here, not actions; the actions sit in a. Ratios of 0.60 and 0.50 print as
  // 0.36 + 0.25 = 0.61 in squared form, with R handed in from the stored check and not summed
  // again.
  const double M = std::fabs(C4100.GetLSB_M_oMs(ctx.combination)), V = std::fabs(C.LSB_V_oVs);
  const double Ms = ctx.axis == lat_YAxis ? C.Ms_y : C.Ms_x;
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  DrawUnderlinedHeading(rc, QStringLiteral("Combined Shear And Bending results"));
  DrawReportLine(rc, QStringLiteral("(") + SteelSizeText(ctx) + QStringLiteral(")"));
  if (a.pieces > 1) {
    const double d = ctx.point.distance();
    DrawReportLine(rc, QStringLiteral("using ") + QString::number(a.pieces) + QStringLiteral(" laminations at ") +
                           (d >= 2 ? WholeNumberText(d) : Dp(2, d)) + QStringLiteral(" From LHE"));
    DrawReportLine(rc, ctx.span()->name());
  }
  DrawReportLine(rc, QStringLiteral("Effective Web CSA = ") + Dp(2, ctx.point.checkData.WebShearArea) + QStringLiteral(" mm^2^"));
  ctx.CriticalLocation(rc);
  DrawReportLine(rc, QStringLiteral("Shear and bending interaction, AS/NZS 4600 Cl. 3.3.5(a)"));
  SectionMomentRatioLines(rc, ctx, a, Ms, M);
  const double Vv = ctx.point.steelData4100() ? ctx.point.steelData4100()->steelData.Vv : 0;
  DrawReportLine(rc, QStringLiteral("V^*^/(\u00DEf\u00DE V\u00C8v\u00C8) = ") + F(a.V) + QStringLiteral("/(") + Dp(1, s.PhiShear) +
                         QStringLiteral(" x ") + F(Vv) + QStringLiteral(") = ") + Dp(2, V),
                 QString(), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("(") + Dp(2, M) + QStringLiteral(")^2^ + (") + Dp(2, V) + QStringLiteral(")^2^  = ") + Dp(2, R),
                 QString());
  ctx.Verdict(rc, R);
}

}  // namespace

// Draws no heading, so a caller can set these lines under its own. Without a span or the
// combination's steel results it returns before drawing; the point's Vv alone may be absent and
// then counts as 0.
void WriteSteelShearBendingLines(TReportCursor& rc, const CalcTextContext& ctx) {
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const CombinationSteelProperties4100Class* C4100 = comb ? comb->steelData4100() : nullptr;
  if (!ctx.span() || !C4100) return;
  const auto& s = ctx.span()->spanData;
  const auto& C = C4100->steelData;
  const ShearBendingActions a = PointShearBendingActions(ctx);
  const double Vv = ctx.point.steelData4100() ? ctx.point.steelData4100()->steelData.Vv : 0;
  const double Ms = ctx.axis == lat_YAxis ? C.Ms_y : C.Ms_x;
  const double rm = std::fabs(C4100->GetLSB_M_oMs(ctx.combination));
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  DrawReportLine(rc, QStringLiteral("Shear and bending interaction, Cl. 5.12.3 AS4100:1998"));
  SectionMomentRatioLines(rc, ctx, a, Ms, rm);
  // Both branches meet at the limit: 2.2 - 1.6 x 0.75 = 1.0. Above it the factor falls, for
  // example 2.2 - 1.6 x 0.90 = 0.76.
  if (rm <= 0.75) {
    DrawReportLine(rc, QStringLiteral("No reduction in shear capacity due to applied moment (M^*^/\u00DEf\u00DE M\u00C8s\u00C8 <= 0.75)"), QString(),
                   kSymbolFont);
    DrawReportLine(rc, kSteelTherefore + QStringLiteral(" V\u00C8vm\u00C8 = V\u00C8v\u00C8 = ") + F(C.Vvm) + QStringLiteral(" kN"), QString(),
                   kSymbolFont);
  } else {
    // The factor would turn negative once rm passes 1.375, so it is held at 0.
    DrawReportLine(rc, QStringLiteral("Shear Reduction Factor = 2.2 - 1.6 M^*^/(\u00DEf\u00DE M\u00C8s\u00C8) = 2.2 - 1.6 x ") + Dp(2, rm) +
                           QStringLiteral(" = ") + Dp(2, std::max(0.0, 2.2 - 1.6 * rm)),
                   QString(), kSymbolFont);
    const QString vvm = F(C.Vvm);
    const QStringList f = ClosingOperandTexts(
        {{C.VvmFact, 2}, {Vv, RulePlaces(ctx.settings, RR::Force, Vv), 0}},
        [&](const QStringList& v) { return WorkedValueReads(v[0].toDouble() * v[1].toDouble(), vvm); });
    DrawReportLine(rc, kSteelTherefore + QStringLiteral(" V\u00C8vm\u00C8 = ") + f[0] + QStringLiteral(" x ") + f[1] +
                           QStringLiteral(" = ") + vvm + QStringLiteral(" kN"),
                   QString(), kSymbolFont);
  }
  // A stored ratio at or above kSteelNoCapacity is a marker and not a figure to print, so words
  // take its place.
  const QString shear = C.LSB_V_oVs < kSteelNoCapacity ? Dp(2, C.LSB_V_oVs) : QStringLiteral("no capacity");
  DrawReportLine(rc, QStringLiteral("V^*^/(\u00DEf\u00DE V\u00C8vm\u00C8) = ") + F(a.V) + QStringLiteral("/(") + Dp(1, s.PhiShear) +
                         QStringLiteral(" x ") + F(C.Vvm) + QStringLiteral(") = ") + shear,
                 QString(), kSymbolFont);
  // Past phi Ms the interaction no longer holds: the section has failed in bending.
  if (rm > 1)
    DrawReportLine(rc, QStringLiteral("M^*^ > \u00DEf\u00DE M\u00C8s\u00C8: the section's moment capacity is exceeded, ratio = ") + Dp(2, rm),
                   QString(), kSymbolFont);
  double R = 0;
  // The verdict judges the stored ratio of the whole check, not the shear ratio or rm above; with
  // none stored the lines end without a verdict.
  if (StoredCheckRatio(ctx.point, at_ShearAndBending, ctx.combination, R)) ctx.Verdict(rc, R);
}

namespace {

// AS/NZS 4600 Cl 3.5.1 with compression.
void ColdFormedCompression(TReportCursor& rc, const CalcTextContext& ctx, const VeskCompBasicCheckPointClass* other) {
  const auto* P = ctx.point.steelData4100();
  const AxialResultClass* A = ctx.point.axialResult();
  const double Ncx = P ? P->steelData.Ncx : 0, Ncy = P ? P->steelData.Ncy : 0;
  DrawReportLine(rc, QStringLiteral("For combined Bending and Axial compression, In plane capacity,  AS/NZS 4600 Cl. 3.5"));
  DrawReportLine(rc, QStringLiteral("With N\u00C8cx\u00C8= ") + Dp(2, Ncx) + QStringLiteral(" and N\u00C8cy\u00C8=") + Dp(2, Ncy), kAligned,
                 kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Gives N\u00C8c\u00C8= ") + Dp(2, std::min(Ncy, Ncx)) +
                         QStringLiteral(" (Min of N\u00C8cx \u00C8and N\u00C8cy\u00C8)"), kAligned, kSymbolFont);
  // Without an axial result the block stops after the capacities. Otherwise an axial ratio above
  // 0.15 prints two equations with a verdict each, and 0.15 or less prints one linear sum.
  if (!A) return;
  const double rhoN = std::max(A->GetN_PhiN(lat_XAxis), A->GetN_PhiN(lat_YAxis));
  const QString L = Dp(2, ctx.member.allowableStress());
  const QString a = ctx.axis == lat_YAxis ? QStringLiteral("y") : QStringLiteral("x");
  double mx = 0;
  // mx is the moment ratio of this point's own axis, also when that axis is y; hasM tells a
  // missing ratio from one of 0.
  const bool hasM = StoredCheckRatio(ctx.point, at_Moment, ctx.combination, mx);
  if (rhoN > 0.15) {
    DrawReportLine(rc, QStringLiteral("With N*/\u00DEf\u00DE N\u00C8c\u00C8 > 0.15, check following"), kAligned, kSymbolFont);
    DrawReportLine(rc, QStringLiteral("N^*^/\u00DEf\u00DE N\u00C8c \u00C8 + C\u00C8m") + a + QStringLiteral("\u00C8 M\u00C8x \u00C8/\u00DEf\u00DE M\u00C8b") + a +
                           QStringLiteral(" \u00C8A\u00C8b ") + a + QStringLiteral(" \u00C8 <= ") + L + QStringLiteral(" - AS/NZS4600 Cl 3.5.1(1)"),
                   kAligned, kSymbolFont);
    // The argument picks an equation here, not an axis: 0 gives the result printed for 3.5.1(1)
    // and 1, further down, that for 3.5.1(2). The cast only satisfies the parameter type.
    const double c1 = A->GetCombinedRec(static_cast<LoadAxisTypeSet>(0));
    DrawReportLine(rc, Dp(2, rhoN) + QStringLiteral(" + ") + Dp(2, A->axialData.Cm_M) + QStringLiteral(" = ") + Dp(2, c1), kAligned);
    ctx.Verdict(rc, c1);
    DrawReportLine(rc, QStringLiteral("N*/\u00DEf\u00DE N\u00C8s\u00C8+ M\u00C8") + a + QStringLiteral(" \u00C8/\u00DEf\u00DE M\u00C8b") + a +
                           QStringLiteral(" \u00C8 <= ") + L + QStringLiteral(" - AS/NZS4600 Cl 3.5.1(2)"),
                   kAligned, kSymbolFont);
    const double c2 = A->GetCombinedRec(static_cast<LoadAxisTypeSet>(1));
    DrawReportLine(rc, hasM ? Dp(2, A->axialData.N_PhiNs) + QStringLiteral(" + ") + Dp(2, mx) + QStringLiteral(" = ") + Dp(2, c2)
                            : QString(), kAligned);
    ctx.Verdict(rc, c2);
    return;
  }
  DrawReportLine(rc, QStringLiteral("With N^*^ / \u00DEf \u00DEN\u00C8c\u00C8 <= 0.15, check following"), kAligned, kSymbolFont);
  DrawReportLine(rc, QStringLiteral("N^*^ / \u00DEf \u00DEN\u00C8c\u00C8 + M\u00C8x\u00C8 / \u00DEf \u00DEM\u00C8bx\u00C8 + M\u00C8y\u00C8 / \u00DEf "
                                    "\u00DEM\u00C8by\u00C8 <= ") + L + QStringLiteral(" - from AS/NZS4600 Cl 3.5.1(3)"),
                 kAligned, kSymbolFont);
  double my = 0;
  // The linear sum needs a moment ratio from each axis, for example 0.10 + 0.40 + 0.30 = 0.80. It
  // is added up here, while c1 and c2 are read from the axial result.
  const bool both = hasM && other && StoredCheckRatio(*other, at_Moment, ctx.combination, my);
  const double t = both ? rhoN + mx + my : 0;
  DrawReportLine(rc, both ? Dp(2, rhoN) + QStringLiteral(" + ") + Dp(2, mx) + QStringLiteral(" + ") + Dp(2, my) + QStringLiteral(" = ") + Dp(2, t)
                          : QString(), kAligned);
  ctx.Verdict(rc, t);
}

// Bending with tension: the section capacity of Cl 8.3.2 (about x) or
// 8.3.3 (about y) and the out-of-plane capacity of Cl 8.4.4.2, both as the
// engine formed them, each line with the places that make it close.
void TensionLines(TReportCursor& rc, const CalcTextContext& ctx, double N, const QString& standard, bool hasVerdict) {
  // The caller must have checked the span, the combination and its steel results, which are used
  // here without a test. The point's own results may be missing; Nt is then 0.
  const auto& s = ctx.span()->spanData;
  const auto& C = ctx.comb()->steelData4100()->steelData;
  const auto* P = ctx.point.steelData4100();
  const double Nt = P ? P->steelData.Nt : 0;
  const bool y = ctx.axis == lat_YAxis;
  const double Ms = y ? C.Ms_y : C.Ms_x, Mr = y ? C.Mry : C.Mrx, Mo = y ? C.Moy : C.Mox;
  const double Mb = y ? ctx.comb()->combData.Mby : ctx.comb()->combData.Mbx;
  const auto M = [&](double v) { return ctx.Rule(RR::Moment, v); };
  const auto places = [&](RR rule, double v) { return RulePlaces(ctx.settings, rule, v); };
  // Tension eases lateral buckling, so Mb grows while the section capacity shrinks: n = 100 and
  // phiNt = 500 turn Mb = 50 into 50 x 1.2 = 60 and Ms = 80 into 80 x 0.8 = 64. A phiNt of 0 makes
  // unheld 0 and avoids a division by zero.
  const double n = std::fabs(N), phiNt = s.PhiTens * Nt;
  // Cl 8.4.4.2 before it is held to Mr.
  const double unheld = phiNt > 0 ? Mb * (1 + n / phiNt) : 0;
  const QString mrText = M(Mr), unheldText = M(unheld);
  // One text for n and one for phiNt serve both formulas, so their decimals must suit both at
  // once. The second formula is not tested when Mo is 0, since its line is then not printed.
  const QStringList t = ClosingOperandTexts(
      {{Ms, places(RR::Moment, Ms)}, {n, places(RR::Force, n)}, {phiNt, places(RR::Force, phiNt)}, {Mb, places(RR::Moment, Mb)}},
      [&](const QStringList& v) {
        const double nt = v[2].toDouble();
        if (!(nt > 0)) return false;
        return WorkedValueReads(v[0].toDouble() * (1 - v[1].toDouble() / nt), mrText) &&
               (Mo == 0 || WorkedValueReads(v[3].toDouble() * (1 + v[1].toDouble() / nt), unheldText));
      });
  const QString r = y ? QStringLiteral("M\u00C8ry\u00C8") : QStringLiteral("M\u00C8rx\u00C8");
  const QString o = y ? QStringLiteral("M\u00C8oy\u00C8") : QStringLiteral("M\u00C8ox\u00C8");
  DrawReportLine(rc, QStringLiteral("For combined Bending and Axial tension, In plane capacity, according to ") + standard);
  DrawReportLine(rc, r + QStringLiteral(" = ") + t[0] + QStringLiteral(" x (1 - ") + t[1] + QStringLiteral("/") + t[2] +
                         QStringLiteral(") = ") + mrText + QStringLiteral(" kN.m"), kColumn);
  // A stored Mo of 0 means there is no out-of-plane capacity to show: its lines are skipped and Mr
  // alone is judged.
  if (Mo != 0) {
    DrawReportLine(rc, QStringLiteral("Out of plane capacity, according to Cl. 8.4.4.2"), kAligned);
    DrawReportLine(rc, o + QStringLiteral(" = ") + t[3] + QStringLiteral(" x (1 + ") + t[1] + QStringLiteral("/") + t[2] +
                           QStringLiteral(") = ") + unheldText + QStringLiteral(" kN.m"),
                   kAligned);
    // Held to the section's reduced capacity.
    if (unheld > Mr + 1e-9)
      DrawReportLine(rc, QStringLiteral("not more than ") + r + QStringLiteral(": ") + o + QStringLiteral(" = ") + M(Mo) +
                             QStringLiteral(" kN.m"),
                     kAligned);
  }
  // The capacity judged: the lesser of both, with the bending capacity factor.
  const double judged = Mo != 0 ? std::min(Mr, Mo) : Mr;
  // The bending factor enters only here; Mr and Mo above are printed without it. With Mr = 64, Mo
  // = 60 and a factor of 0.9 the line reads 54.
  DrawReportLine(rc, QStringLiteral("With \u00DEf\u00DE = ") + Dp(1, s.PhiMoment) + QStringLiteral(" Gives an Allowable moment = ") +
                         M(s.PhiMoment * judged) + QStringLiteral(" kN.m"), QString(), kSymbolFont);
  double ratio = 0;
  if (hasVerdict && StoredCheckRatio(ctx.point, at_Combined, ctx.combination, ratio)) ctx.Verdict(rc, ratio);
}

// N arrives negative, so its magnitude is printed. The caller has tested the span and the
// combination's results but not the point's own, hence the early return below.
void HotRolledCompression(TReportCursor& rc, const CalcTextContext& ctx, double N) {
  const auto& s = ctx.span()->spanData;
  const auto& C = ctx.comb()->steelData4100()->steelData;
  const auto& R = ctx.comb()->combData;
  const auto* P4100 = ctx.point.steelData4100();
  if (!P4100) return;
  const auto& P = P4100->steelData;
  const auto M = [&](double v) { return ctx.Rule(RR::Moment, v); };
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  const bool y = ctx.axis == lat_YAxis;
  DrawReportLine(rc, QStringLiteral("For combined Bending and Axial compression, In plane capacity, according to Cl. 8.4.2"));
  QString k;
  // k goes in front of Ms in the formula: with Kf_mod = 1.10, Ms = 100, N = -200 and squash = 1000
  // the terms give 1.10 x 100 x (1 - 200/1000) = 88. For Kf below 1 it stays empty and the formula
  // starts at Ms.
  if (P.Kf >= 1) {
    DrawReportLine(rc, QStringLiteral("As section is 'compact', allowable Bending Stress increased by factor of ") + Dp(2, P.Kf_mod));
    k = Dp(2, P.Kf_mod) + QStringLiteral(" x ");
  }
  // The stored reduced section capacity is that of Cl 8.3.2, against phi Ns.
  const QString squash = F(s.Phicomp * P.Ns);
  if (!y)
    DrawReportLine(rc, QStringLiteral("M\u00C8rx\u00C8 = ") + k + M(C.Ms_x) + QStringLiteral(" x (1 - ") + F(std::fabs(N)) + QStringLiteral("/") +
                           squash + QStringLiteral(") = ") + M(C.Mrx) + QStringLiteral(" kN.m"), kColumn);
  else
    DrawReportLine(rc, QStringLiteral("M\u00C8ry\u00C8 = ") + k + M(C.Ms_y) + QStringLiteral(" x (1 - ") + F(std::fabs(N)) + QStringLiteral("/") +
                           squash + QStringLiteral(") = ") + M(C.Mry) + QStringLiteral(" kN.m"), kColumn);
  // Out of plane, Cl 8.4.4.1: against the buckling load about the minor axis.
  const QString minor = F(s.Phicomp * P.Ncy);
  // A stored Mox of 0 leaves out both the out-of-plane formula and the allowable moment, as Moy
  // does for the y axis; the verdict below does not depend on them.
  if (!y && C.Mox != 0) {
    DrawReportLine(rc, QStringLiteral("Out of plane capacity, according to Cl. 8.4.4"), kAligned);
    DrawReportLine(rc, QStringLiteral("M\u00C8ox\u00C8 = ") + M(R.Mbx) + QStringLiteral(" x (1 -") + F(std::fabs(N)) + QStringLiteral("/") +
                           minor + QStringLiteral(") = ") + M(C.Mox) + QStringLiteral(" kN.m"), kAligned);
    // The lesser of section and out-of-plane capacity governs, and the factor is applied last:
    // with 88 and 70 and a factor of 0.9 the line reads 63.
    DrawReportLine(rc, QStringLiteral("With \u00DEf\u00DE = ") + Dp(1, s.PhiMoment) + QStringLiteral(" Gives an Allowable X-Moment = ") +
                           M(s.PhiMoment * std::min(C.Mrx, C.Mox)) + QStringLiteral(" kN.m"), QString(), kSymbolFont);
  }
  if (y && C.Moy != 0) {
    DrawReportLine(rc, QStringLiteral("Out of plane capacity, according to Cl. 8.4.4"), kAligned);
    DrawReportLine(rc, QStringLiteral("M\u00C8oy\u00C8 = ") + M(R.Mby) + QStringLiteral(" x (1 -") + F(std::fabs(N)) + QStringLiteral("/") +
                           minor + QStringLiteral(") = ") + M(C.Moy) + QStringLiteral(" kN.m"), kAligned);
    DrawReportLine(rc, QStringLiteral("With \u00DEf\u00DE = ") + Dp(1, s.PhiMoment) + QStringLiteral(" Gives an Allowable Y-Moment = ") +
                           M(s.PhiMoment * std::min(C.Mry, C.Moy)) + QStringLiteral(" kN.m"), QString(), kSymbolFont);
  }
  double ratio = 0;
  if (StoredCheckRatio(ctx.point, at_Combined, ctx.combination, ratio)) ctx.Verdict(rc, ratio);
}

}  // namespace

bool WriteSteelShearBendingText(TReportCursor& rc, const CalcTextContext& ctx) {
  double R = 0;
  // False means that no check is stored or its ratio is 0, so no block appears. Past this test the
  // answer is true, and the closing blank line follows.
  if (!StoredCheckRatio(ctx.point, at_ShearAndBending, ctx.combination, R) || R == 0) return false;
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!ctx.span() || !comb || !comb->steelData4100()) return true;
  // The cold-formed writer draws its own heading and location because it puts the size and web
  // area between them. For the other types both are drawn here, since WriteSteelShearBendingLines
  // leaves them out.
  if (IsColdFormedSteel(PointSteelType(ctx))) {
    ColdFormedShearBending(rc, ctx, *comb->steelData4100(), R);
  } else {
    DrawUnderlinedHeading(rc, QStringLiteral("Combined Shear And Bending results"));
    ctx.CriticalLocation(rc);
    WriteSteelShearBendingLines(rc, ctx);
  }
  return true;
}

bool WriteSteelShearBendingAS1250Text(TReportCursor& rc, const CalcTextContext& ctx) {
  double R = 0;
  if (!StoredCheckRatio(ctx.point, at_ShearAndBending, ctx.combination, R) || R == 0) return false;
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const CombinationSteelProperties4100Class* C = comb ? comb->steelData4100() : nullptr;
  const double b = C ? std::fabs(C->GetLSB_M_oMs(ctx.combination)) : 0;
  double v = 0;
  // Cold-formed sections have their shear ratio stored; for the other types it is formed as Vv
  // over Vvm. A Vvm within 1e-9 of 0 is not used as a divisor, and v stays 0.
  if (C && IsColdFormedSteel(PointSteelType(ctx))) {
    v = std::fabs(C->steelData.LSB_V_oVs);
  } else if (C && ctx.point.steelData4100() && std::fabs(C->steelData.Vvm) > 1e-9) {
    v = std::fabs(ctx.point.steelData4100()->steelData.Vv / C->steelData.Vvm);
  }
  DrawUnderlinedHeading(rc, QStringLiteral("Combined Shear And Bending results"));
  ctx.CriticalLocation(rc);
  DrawReportLine(rc, QStringLiteral("From above f/F\u00C8b\u00C8 = ") + Dp(2, b));
  DrawReportLine(rc, QStringLiteral("& f/F\u00C8v\u00C8 = ") + Dp(2, v));
  DrawReportLine(rc, QStringLiteral("(") + Dp(2, b) + QStringLiteral(")^2^ + (") + Dp(2, v) + QStringLiteral(")^2^  = ") + Dp(2, R));
  ctx.Verdict(rc, R);
  return true;
}

bool WriteSteelCombinedText(TReportCursor& rc, const CalcTextContext& ctx, double N, const VeskCompBasicCheckPointClass* other) {
  // The test is exact: an axial force of any other size opens the block. False also keeps the
  // dispatcher from adding a blank line under nothing.
  if (N == 0) return false;
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!ctx.span() || !comb || !comb->steelData4100()) return true;
  DrawUnderlinedHeading(rc, QStringLiteral("Combined results"));
  ctx.CriticalLocation(rc);
  const bool coldFormed = IsColdFormedSteel(PointSteelType(ctx));
  // Where no moment acts the axial check stands alone: the block says so
  // and still states the capacities it worked.
  const VeskCompCalculationDataClass* data = ctx.data();
  const double M = data ? GetCombinationAction(ctx.member, at_Moment, *data, ctx.point, ctx.combination) : 0;
  // Cl 8.3.2 reduces the capacity about x, Cl 8.3.3 about y.
  const QString standard = coldFormed ? QStringLiteral("AS/NZS 4600 Cl. 3.5")
                           : ctx.axis == lat_YAxis ? QStringLiteral("Cl. 8.3.3")
                                                   : QStringLiteral("Cl. 8.3.2");
  // M is used for this note only: a moment within 1e-6 of 0 adds the sentence, and the branches
  // below run just the same.
  if (std::fabs(M) <= 1e-6)
    DrawWrappedReportLines(rc,
                           QStringLiteral("No moment at this location: the axial force is checked alone, the combined "
                                          "check is not needed"),
                           QStringLiteral("For combined Bending and Axial tension, In plane capacity"));
  // N is not 0 here, so the else branches are compression. Tension uses one layout for both steel
  // families, with standard naming the clause; other matters only to cold-formed compression,
  // which may need the second axis's moment ratio.
  if (N > 0)
    TensionLines(rc, ctx, N, standard, true);
  else if (coldFormed)
    ColdFormedCompression(rc, ctx, other);
  else
    HotRolledCompression(rc, ctx, N);
  return true;
}

// Unlike the limit-state version it has no early exit: the block is drawn and true returned even
// with no stored ratio, in which case only the verdict is left out.
bool WriteSteelCombinedAS1250Text(TReportCursor& rc, const CalcTextContext& ctx) {
  DrawUnderlinedHeading(rc, QStringLiteral("Combined results"));
  DrawCriticalLocationText(rc, ctx.point.distance(), false, ctx.settings.systemData.ShowCritical);
  const SteelPropertiesClass* P = ctx.point.steelData();
  // The point's steel properties hold a code for the equation used, and -1 stands for a point
  // without them. Code 13 alone gets the lead-in sentence about the low axial ratio.
  const int e = P ? static_cast<int>(P->GetEqnArray(10)) : -1;
  DrawReportLine(rc, (e == 13 ? QStringLiteral("Since f\u00C8ac\u00C8/F\u00C8ac\u00C8 < 0.15 then ") : QString()) +
                         QStringLiteral("Check combined stresses to ") + SteelEquationReference(e));
  double ratio = 0;
  if (StoredCheckRatio(ctx.point, at_Combined, ctx.combination, ratio)) ctx.Verdict(rc, ratio);
  return true;
}
