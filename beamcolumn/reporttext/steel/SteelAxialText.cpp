/*
 * Prints the axial working of a steel span from results already stored with the check point, and
 * closes with the stored ratio instead of judging anew. The sign of N picks the path: negative is
 * compression, positive is tension. The limit state writer tests that span and steel results
 * exist, then hands over to the hot-rolled or the cold-formed lines, which rely on those tests.
 * The permissible stress writer prints its stresses itself and gives cold-formed steel no stress
 * working. Both end with the length change line when calculation data is there.
 */
#include "SteelAxialText.h"

#include <algorithm>
#include <cmath>

#include "CheckPointCombinationData.h"
#include "SpanMaterialData.h"
#include "SteelReportText.h"
#include "SteelSectionCapacity.h"  // SteelFlangeYield
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

// The effective length factor the engine used; one never set counts as 1.
double ColumnLengthFactor(const VeskCompCheckPointClass& point, LoadAxisTypeSet axis) {
  // A stored 0.85 is used as it stands; a stored 0 falls below the limit and becomes 1.0, so the
  // effective length never collapses to nothing.
  const double g = point.GetRestraintG13(axis);
  return g > 1e-6 ? g : 1.0;
}

// Prints the buckling working about one axis, with xAxis choosing between paired x and y results
// throughout. Apart from the effective length and the product of alpha and Ns, the figures are the
// stored ones, so a new line must take both its x and its y value from P.
void AxisCompressionLines(TReportCursor& rc, const CalcTextContext& ctx, const CheckPointSteelProperties4100SaveDataType& P,
                          bool xAxis) {
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  const double g = ColumnLengthFactor(ctx.point, xAxis ? lat_XAxis : lat_YAxis);
  const double l = xAxis ? ctx.point.checkData.restraintDistanceColX : ctx.point.checkData.restraintDistanceColY;
  const QString a = xAxis ? QStringLiteral("x") : QStringLiteral("y");
  DrawReportLine(rc, xAxis ? QStringLiteral("Calculations about the X-X Axis") : QStringLiteral("Calculations about the Y-Y Axis"));
  DrawReportLine(rc, QStringLiteral("Effective length Modifier = ") + Dp(2, g));
  // A factor of 0.85 on a restraint distance of 3000 gives 2550, worked here from the two operands
  // shown.
  DrawReportLine(rc, QStringLiteral("Effective length L\u00C8e") + a + QStringLiteral("\u00C8 = ") + Dp(2, g) + QStringLiteral("x") +
                         WholeNumberText(l) + QStringLiteral(" = ") + ctx.Rule(RR::Distance, g * l));
  DrawReportLine(rc, QStringLiteral("\u00DEl\u00DE\u00C8n\u00C8 = ") + Dp(3, xAxis ? P.lamnx : P.lamny) +
                         QStringLiteral(", \u00DEa\u00DE\u00C8a\u00C8 = ") + Dp(3, xAxis ? P.Bax : P.Bay) +
                         QStringLiteral(" gives \u00DEl\u00DE = ") + Dp(3, xAxis ? P.lamx : P.Lamy),
                 QString(), kSymbolFont);
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" \u00DEh\u00DE = ") + Dp(3, xAxis ? P.etax : P.etay) +
                         QStringLiteral(" and \u00DEx\u00DE = ") + Dp(3, xAxis ? P.Xix : P.Xiy),
                 QString(), kSymbolFont);
  const double alpha = xAxis ? P.Bcx : P.Bcy, Nc = xAxis ? P.Ncx : P.Ncy;
  DrawReportLine(rc, QStringLiteral("now gives a member slenderness reduction factor \u00DEa\u00DE\u00C8c\u00C8 = ") + Dp(3, alpha),
                 QString(), kSymbolFont);
  const QString label = QStringLiteral("N\u00C8c") + a + QStringLiteral("\u00C8");
  // Shows the plain product of reduction factor and section capacity, before the stored axis
  // capacity is looked at: alpha 0.86 and Ns 500 print 430.
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" ") + label + QStringLiteral(" = ") + F(alpha * P.Ns) + QStringLiteral(" kN (Cl. 6.3.3)"),
                 QString(), kSymbolFont);
  // A stored axis capacity equal to Ns means the section capacity governs, and a second line then
  // states that value. With Ns 500, an Nc of 500 gets the line and an Nc of 430 does not. The
  // small tolerance absorbs floating point noise.
  if (std::fabs(Nc - P.Ns) < 1e-6)
    DrawReportLine(rc, QStringLiteral("but ") + label + QStringLiteral(" > N\u00C8s\u00C8, ") + kSteelTherefore + QStringLiteral(" ") + label +
                           QStringLiteral(" = ") + F(Nc) + QStringLiteral(" kN"),
                   QString(), kSymbolFont);
}

// Reads the span and the steel results without testing them, so the caller must have found both. A
// zero N matches neither branch and prints nothing.
void HotRolledLines(TReportCursor& rc, const CalcTextContext& ctx, double N) {
  const SpanMaterialDataClass& span = *ctx.span();
  const auto& s = span.spanData;
  const auto& P = ctx.point.steelData4100()->steelData;
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  if (N < 0) {
    DrawReportLine(rc, QStringLiteral("With a form factor k\u00C8f\u00C8 = ") + Dp(3, P.Kf));
    DrawReportLine(rc, QStringLiteral("Gives a BASIC section capacity N\u00C8s\u00C8 = ") + F(P.Ns) + QStringLiteral(" kN (Cl. 6.2.1)"));
    // The form factor is compared with exactly 1: a fully effective section cites the first table,
    // and 0.98 already cites the second.
    DrawReportLine(rc, QStringLiteral("member section constant \u00DEa\u00DE\u00C8b\u00C8 = ") + Dp(2, P.Bb) +
                           (P.Kf == 1 ? QStringLiteral(" (Table 6.3.3(1))") : QStringLiteral(" (Table 6.3.3(2))")),
                   QString(), kSymbolFont);
    AxisCompressionLines(rc, ctx, P, true);
    AxisCompressionLines(rc, ctx, P, false);
    // Takes the stored member capacity P.Nc, not one of the two axis values printed above it.
    DrawFactoredSteelCapacity(rc, ctx, s.Phicomp, P.Nc, QStringLiteral("Force"), st_Comp);
  } else if (N > 0) {
    DrawReportLine(rc, QStringLiteral("Assuming k\u00C8t\u00C8 = 1 and A\u00C8n\u00C8 = A\u00C8g\u00C8"));
    // Cl 7.2: the lesser of Ag fy and 0.85 kt An fu (An = Ag), worked from
    // the area printed with the places that close it.
    const QString nt = F(P.Nt);
    const double fy = SteelFlangeYield(span);
    // The stored capacity doesn't say which limit governed, so yielding is recognised by
    // recalculating it. An area of 2000 with fy 300 gives 600 kN; if Nt is 600 too, yielding
    // governed. The tolerance grows with Nt, here to 0.0006 kN, and doesn't shrink below 1e-6.
    const bool yield = fy > 0 && std::fabs(P.Atens * fy / 1000 - P.Nt) <= 1e-6 * std::max(1.0, std::fabs(P.Nt));
    // When fracture governs, the stress is worked back from the capacity: Nt 544 with area 2000
    // gives 544000 / (0.85 x 2000) = 320. A zero area gives 0 instead of a division by zero.
    const double f = yield ? fy : P.Atens > 0 ? P.Nt * 1000 / (0.85 * P.Atens) : 0;
    const QString fText = KeptDecimalsText(f, 0, 2);
    // The test multiplies the printed area by the printed stress, not the stored values, so that a
    // reader who repeats the sum from the page arrives at the printed capacity. The places set by
    // the area rounding rule go in with the area. An empty result list gives an empty text.
    const QString area = ClosingOperandTexts({{P.Atens, RulePlaces(ctx.settings, RR::Area, P.Atens)}}, [&](const QStringList& t) {
                           return WorkedValueReads((yield ? 1 : 0.85) * t[0].toDouble() * fText.toDouble() / 1000, nt);
                         }).value(0);
    // Without an area there is neither this line nor a working below, and the capacity stands
    // alone.
    if (P.Atens > 0) {
      QString line = QStringLiteral("Calculated tension area of material = ") + area + QStringLiteral(" sq.mm");
      if (span.basicData.NumberOf > 1) line += QStringLiteral("  (") + QString::number(span.basicData.NumberOf) + QStringLiteral(" off)");
      DrawReportLine(rc, line);
    }
    // The working has to name the same limit that was recognised above, since area and stress were
    // fitted to that formula.
    const QString working = P.Atens <= 0 ? QString()
                            : yield      ? QStringLiteral("A\u00C8g\u00C8 f\u00C8y\u00C8 = ") + area + QStringLiteral(" x ") + fText +
                                          QStringLiteral("/1000 = ")
                                         : QStringLiteral("0.85 A\u00C8n\u00C8 f\u00C8u\u00C8 = 0.85 x ") + area + QStringLiteral(" x ") +
                                          fText + QStringLiteral("/1000 = ");
    DrawReportLine(rc, kSteelTherefore + QStringLiteral(" according to Cl. 7.2, N\u00C8t\u00C8 = ") + working + nt + QStringLiteral(" kN"),
                   QString(), kSymbolFont);
    // Tension capacity takes its own capacity factor (AS 4100 Table 3.4).
    DrawFactoredSteelCapacity(rc, ctx, s.PhiTens, P.Nt, QStringLiteral("force"), st_Tens);
  }
}

// Prints the cold-formed working for tension or for compression. The steel results must exist, as
// the caller ensures, but the axial result is tested here; without it nothing is written and the
// caller still adds its verdict.
void ColdFormedLines(TReportCursor& rc, const CalcTextContext& ctx, double N) {
  const auto& s = ctx.span()->spanData;
  const auto& P = ctx.point.steelData4100()->steelData;
  const AxialResultClass* A = ctx.point.axialResult();
  if (!A || N == 0) return;
  const auto& a = A->axialData;
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  if (N > 0) {
    DrawReportLine(rc, QStringLiteral("With A\u00C8g\u00C8 = ") + WholeNumberText(a.Aeff) + QStringLiteral(" mm^2^, A\u00C8n\u00C8 = ") +
                           WholeNumberText(a.Anet) + QStringLiteral(" mm^2^, f\u00C8y\u00C8 = ") + WholeNumberText(a.Fy) +
                           QStringLiteral(" MPa & F\u00C8u\u00C8 = ") + WholeNumberText(a.fu) + QStringLiteral("MPa"));
    // The stored nt1 is in newtons and is brought to kN here: 225000 with a capacity factor of
    // 0.90 prints 202.5 kN.
    DrawReportLine(rc, QStringLiteral("        \u00DEf\u00DE\u00C8t\u00C8 N\u00C8t\u00C8 = ") + Dp(2, s.PhiTens) + QStringLiteral(" x ") +
                           WholeNumberText(a.Aeff) + QStringLiteral(" x ") + WholeNumberText(a.Fy) + QStringLiteral(" = ") +
                           Dp(1, s.PhiTens * a.nt1 / 1000) + QStringLiteral(" kN"),
                   QString(), kSymbolFont);
    DrawReportLine(rc, QStringLiteral(" or \u00DEf\u00DE\u00C8t\u00C8 N\u00C8t\u00C8 = ") + Dp(2, s.PhiTens) + QStringLiteral(" x ") +
                           Dp(2, a.kt) + QStringLiteral(" x ") + WholeNumberText(a.Anet) + QStringLiteral(" x ") + WholeNumberText(a.fu) +
                           QStringLiteral(" = ") + Dp(1, s.PhiTens * a.nt2 / 1000) + QStringLiteral(" kN"),
                   QString(), kSymbolFont);
    // The governing value comes from the stored P.Nt; the two candidates above are not compared
    // here.
    DrawReportLine(rc, QStringLiteral("Section tension capacity = \u00DEf\u00DE\u00C8t\u00C8*N\u00C8t\u00C8 = ") + F(P.Nt * s.PhiTens) +
                           QStringLiteral(" kN"),
                   QString(), kSymbolFont);
    // From here on N is negative, so the lines below can speak of compression without testing the
    // sign again.
    return;
  }
  // The size of the force is printed without its sign, as the sentence already says compression.
  DrawReportLine(rc, QStringLiteral("Applied axial compression of ") + Dp(2, std::fabs(N)) + QStringLiteral(" kN"));
  for (const bool x : {true, false}) {
    const LoadAxisTypeSet axis = x ? lat_XAxis : lat_YAxis;
    const double g = ColumnLengthFactor(ctx.point, axis);
    const double l = x ? ctx.point.checkData.restraintDistanceColX : ctx.point.checkData.restraintDistanceColY;
    const QString c = x ? QStringLiteral("x") : QStringLiteral("y");
    DrawReportLine(rc, x ? QStringLiteral("About the x-axis") : QStringLiteral("About the y-axis"));
    // The factor and the distance come from the check point, but the length after the equals sign
    // is the one held in the axial result, which the stresses below belong to.
    DrawReportLine(rc, QStringLiteral("Effective length  L\u00C8e") + c + QStringLiteral("\u00C8 = ") + Dp(2, g) + QStringLiteral(" x ") +
                           WholeNumberText(l) + QStringLiteral(" = ") + WholeNumberText(A->GetLe(axis)) + QStringLiteral(" mm  (r\u00C8") +
                           c + QStringLiteral("\u00C8 = ") + Dp(1, A->Getr(axis)) + QStringLiteral(" mm)"));
    DrawReportLine(rc, QStringLiteral("gives  f\u00C8oc") + c + QStringLiteral("\u00C8 = ") + Dp(2, A->GetFoc(axis)) +
                           QStringLiteral(" MPa & \u00DEl\u00DE\u00C8c\u00C8 = ") + Dp(2, A->GetLamc(axis)),
                   QString(), kSymbolFont);
    DrawReportLine(rc, QStringLiteral("Solving, gives f\u00C8n") + c + QStringLiteral("\u00C8 = ") + Dp(1, A->Getfn(axis)) +
                           QStringLiteral(" MPa with A\u00C8e\u00C8 = ") + WholeNumberText(a.Aeff) + QStringLiteral(" mm^2^ & f\u00C8y\u00C8 = ") +
                           Dp(1, a.Fy) + QStringLiteral(" MPa"));
    // The factored capacity is formed per axis from Ncx or Ncy, so the two passes can print
    // different capacities under the same label.
    const double capacity = (x ? P.Ncx : P.Ncy) * s.Phicomp;
    DrawReportLine(rc, QStringLiteral("Section capacity = \u00DEf\u00DE\u00C8c\u00C8*A\u00C8e\u00C8*f\u00C8n\u00C8 = ") + F(capacity) +
                           QStringLiteral(" kN"),
                   QString(), kSymbolFont);
    // The x line's own ratio; the closing verdict is the one judged.
    if (x) ctx.Verdict(rc, std::fabs(capacity) > 1e-9 ? std::fabs(N) / capacity : 0);
  }
}

}  // namespace

// Writes the limit state block and returns whether N is not zero. The detail needs a span, steel
// results and a force, but the verdict and the length change line stand outside that test, so a
// zero force still gets a closing verdict.
bool WriteSteelAxialText(TReportCursor& rc, const CalcTextContext& ctx, double N) {
  const bool result = N != 0;
  if (result) ctx.CriticalLocation(rc);
  // Stays 0 for the closing verdict unless a stored ratio is fetched below.
  double ratio = 0;
  QString capacity = QStringLiteral("section");
  if (ctx.span() && ctx.point.steelData4100() && result) {
    if (IsColdFormedSteel(PointSteelType(ctx))) {
      ColdFormedLines(rc, ctx, N);
    } else {
      HotRolledLines(rc, ctx, N);
      // A column that buckles below its section capacity fails as a member.
      const auto& P = ctx.point.steelData4100()->steelData;
      // Names the failure mode in the verdict: in compression, Nc 430 against Ns 500 reads member,
      // while equal values keep section. Tension keeps section as well. Cold-formed steel doesn't
      // come through here and also reads section.
      if (N < 0 && P.Nc < P.Ns - 1e-6) capacity = QStringLiteral("member");
    }
    // The ratio the engine judged, its system factor included.
    StoredCheckRatio(ctx.point, at_Axial, ctx.combination, ratio);
  }
  ctx.Verdict(rc, ratio, capacity);
  if (const VeskCompCalculationDataClass* d = ctx.data()) DrawLengthChangeLine(rc, ctx.combination, result, *d);
  return result;
}

// Writes the permissible stress block. The critical location is printed even when N is zero,
// unlike in the limit state block. Span, combination record and a kind other than cold-formed are
// needed for the stresses; the length change line doesn't depend on them.
bool WriteSteelAxialAS1250Text(TReportCursor& rc, const CalcTextContext& ctx, double N) {
  const bool result = N != 0;
  ctx.CriticalLocation(rc);
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (span && comb && !IsColdFormedSteel(span->spanData.TypeOfSteel)) {
    const auto& s = span->spanData;
    const auto& C = comb->combData;
    const auto S = [&](double v) { return ctx.Rule(RR::Stress, v); };
    const auto& cp = ctx.point.checkData;
    DrawReportLine(rc, QStringLiteral("Applied axial stress = ") + S(C.Fc) + QStringLiteral(" MPa"));
    // The other branch is the tension one and also takes a zero force.
    if (N < 0) {
      // Angles are checked with the smaller of the minimum radius and the axis radius: Rmin 15.8
      // beside Rxx 24.5 prints 15.8 with the (r min) note. Equal radii leave the note out.
      const bool angle = s.TypeOfSteel == EA;
      if (angle)
        DrawReportLine(rc, QStringLiteral("For angles use r\u00C8x\u00C8 = ") + ctx.Rule(RR::Inertia, std::min(s.Rmin, s.Rxx)) +
                               (s.Rmin < s.Rxx ? QStringLiteral(" (r min)") : QString()));
      DrawReportLine(rc, QStringLiteral("With l\u00C8x\u00C8/r\u00C8x\u00C8 = ") + ctx.Rule(RR::Inertia, cp.s2) +
                             (cp.s2 == 1 ? QStringLiteral(" (at support)") : QString()) + QStringLiteral(" and F\u00C8oc\u00C8 = ") +
                             S(C.Fco));
      DrawReportLine(rc, QStringLiteral("Gives F\u00C8cx\u00C8 = ") + S(C.Fcx) + QStringLiteral(" MPa, ") + SteelEquationOfSlot(ctx.point, 5));
      if (angle)
        DrawReportLine(rc, QStringLiteral("For angles use r\u00C8y\u00C8 = ") + ctx.Rule(RR::Inertia, std::min(s.Rmin, s.ryy)) +
                               (s.Rmin < s.ryy ? QStringLiteral(" (r min)") : QString()));
      // Fco scales with the inverse square of the slenderness.
      const double fcoY = std::fabs(cp.s3) > 1e-9 ? cp.s2 * cp.s2 * C.Fco / (cp.s3 * cp.s3) : 0;
      // With slenderness 60 about x, 120 about y and Fco 548, the y value is 3600 x 548 / 14400 =
      // 137. A y slenderness of practically zero prints 0 instead of dividing by it.
      DrawReportLine(rc, QStringLiteral("l\u00C8y\u00C8/r\u00C8y\u00C8 = ") + ctx.Rule(RR::Inertia, cp.s3) +
                             (cp.s3 == 1 ? QStringLiteral(" (at support)") : QString()) + QStringLiteral(" and F\u00C8oc\u00C8 = ") +
                             S(fcoY));
      DrawReportLine(rc, QStringLiteral("Gives F\u00C8cy\u00C8 = ") + S(C.Fcy) + QStringLiteral(" MPa, ") + SteelEquationOfSlot(ctx.point, 6));
    } else {
      DrawReportLine(rc, QStringLiteral("Allowable axial stress, F\u00C8t\u00C8 = ") + S(C.Ft) + QStringLiteral(" MPa, ") +
                             SteelEquationOfSlot(ctx.point, 1));
    }
    double ratio = 0;
    // The verdict is drawn when a stored ratio is found; otherwise the stresses stand without one.
    if (StoredCheckRatio(ctx.point, at_Axial, ctx.combination, ratio)) ctx.Verdict(rc, ratio);
  }
  if (const VeskCompCalculationDataClass* d = ctx.data()) DrawLengthChangeLine(rc, ctx.combination, result, *d);
  return result;
}
