/*
 * Prints how axial force and bending act together at one check point, with the ratios the engine
 * stored for the combined check and, for two-way bending, sums formed here from the moment ratios
 * of both axes. Negative axial action is compression throughout and selects the buckling form of
 * the equations. In limit state the printed operands are chosen as texts first and drawn
 * afterwards, so that a reader who works the line by hand arrives at the printed result; the
 * permissible-stress branch of the combined check prints just the equation and its ratio. Both
 * public writers return whether the caller should close the block with a blank line.
 */
#include "TimberCombinedTexts.h"

#include <cmath>

#include "AxisCombinationActions.h"
#include "CalculationLoadCases.h"
#include "CheckPointCombinationData.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "SpanMaterialData.h"
#include "TimberMemberTexts.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

// The limit-state working of Cl 3.5.1 (compression, N < 0) and Cl 3.5.2
// (tension): the capacities the ratios took, each ratio from the printed
// actions and capacities through its printed terms, every operand with the
// places that make its line close.
void LimitStateCombinedLines(TReportCursor& rc, const CalcTextContext& ctx, double N, double M, double sf1,
                             double sf2) {
  const QString eq = QStringLiteral("=");
  // Takes finished texts rather than numbers, because these lines must show the same digits as the
  // ratios further down, and those digits are settled by ClosingOperandTexts first. The "=" column
  // is set on a capacity label so that the actions and the capacities line up.
  const auto applied = [&](const QString& n, const QString& m) {
    const QString axial = QStringLiteral("Applied axial force, N^*^") +
                          (N < 0 ? QStringLiteral("\u00C8c\u00C8 = ") : QStringLiteral("\u00C8t\u00C8 = ")) + n +
                          QStringLiteral(" kN");
    SetEqualsColumn(rc, QStringLiteral("Compression capacity about x, N\u00C8cx\u00C8 = "));
    DrawReportLine(rc, axial, eq);
    AdvanceLineFraction(rc, 2);
    DrawReportLine(rc, QStringLiteral("Applied moment , M^*^\u00C8x\u00C8 = ") + m + QStringLiteral(" kN.m"), eq);
    AdvanceLineFraction(rc, 2);
  };
  const CheckPointCombinationDataClass* pc = ctx.comb();
  const SpanMaterialDataClass* span = ctx.span();
  // Without combination data or a span there are no capacities to show, and the block ends after
  // the heading and location the caller has drawn.
  if (!pc || !span) return;
  const auto& c = pc->combData;
  const auto places = [&](VeskRoundingRule rule, double v) { return RulePlaces(ctx.settings, rule, v); };
  const int ratioPlaces = RulePlaces(ctx.settings, VeskRoundingRule::StressRatio, 1);
  const double n = std::fabs(N), m = std::fabs(M);
  const QString r1 = ctx.Ratio(sf1), r2 = ctx.Ratio(sf2);
  const QString star = QStringLiteral("^*^");
  const QString Mx = QStringLiteral("M\u00C8x\u00C8"), Mstar = QStringLiteral("M") + star + QStringLiteral("\u00C8x\u00C8");
  // Compares the unrounded sum with the two printed terms. For "0.45" and "0.30" the allowance is
  // 0.005 + 0.005 = 0.01, so a worked sum of 0.758 passes against 0.75 and one of 0.765 does not.
  // The tiny factor keeps a difference right on the limit from failing through floating-point
  // error.
  const auto sumReads = [](double worked, const QString& a, const QString& b) {
    // The reader takes a sum of rounded terms as good to half a unit of each.
    const auto half = [](const QString& t) {
      // Counts the decimals of the text: "0.45" has size 4 and its point at index 1, which leaves
      // 2. A text without a point counts as 0 places and is good to half a whole unit.
      const qsizetype point = t.indexOf(QLatin1Char('.'));
      return 0.5 * std::pow(10.0, -(point < 0 ? 0 : int(t.size() - point - 1)));
    };
    return std::fabs(worked - (a.toDouble() + b.toDouble())) <= (half(a) + half(b)) * (1 + 1e-9);
  };
  // Zero does not arrive here, since the caller deals with a vanishing axial force or moment
  // itself; what is left is plain compression or, below this branch, tension.
  if (N < 0) {
    const QString Nstar = QStringLiteral("N") + star + QStringLiteral("\u00C8c\u00C8");
    // M*, Mx, N*, Ncy, Ncx, then the four terms.
    const QStringList t = ClosingOperandTexts(
        {{m, places(VeskRoundingRule::Moment, m)},
         {c.Fbx, places(VeskRoundingRule::Moment, c.Fbx)},
         {n, places(VeskRoundingRule::Force, n)},
         {c.Fcy, places(VeskRoundingRule::Force, c.Fcy)},
         {c.Fcx, places(VeskRoundingRule::Force, c.Fcx)},
         {std::fabs(c.Fbx) > 1e-12 ? m / c.Fbx : 0, ratioPlaces},
         {std::fabs(c.Fcy) > 1e-12 ? n / c.Fcy : 0, ratioPlaces},
         {std::fabs(c.Fbx) > 1e-12 ? std::pow(m / c.Fbx, 2) : 0, ratioPlaces},
         {std::fabs(c.Fcx) > 1e-12 ? n / c.Fcx : 0, ratioPlaces}},
        [&](const QStringList& v) {
          // Works from the texts, not the engine's values, because the reader has nothing but the
          // printed digits. The indices follow the order of the operand list above, so inserting
          // an operand shifts every index here and in the lines drawn below.
          const double ms = v[0].toDouble(), mx = v[1].toDouble(), ns = v[2].toDouble(), ncy = v[3].toDouble(),
                       ncx = v[4].toDouble();
          // A small capacity can round to "0.00" even if its value is not zero. Such a set of
          // texts is refused before it is divided by.
          if (!(mx > 0) || !(ncy > 0) || !(ncx > 0)) return false;
          // Each quotient must read as its printed term, and the terms must add up to the engine's
          // ratio. With M* 6.0, Mx 12.0, N* 20, Ncy 80 and Ncx 100 the first line reads 0.50 +
          // 0.25 = 0.75 and the second 0.25 + 0.20 = 0.45. The operands are shared by both lines,
          // so all conditions are tested on one set of texts.
          return WorkedValueReads(ms / mx, v[5]) && WorkedValueReads(ns / ncy, v[6]) &&
                 WorkedValueReads((ms / mx) * (ms / mx), v[7]) && WorkedValueReads(ns / ncx, v[8]) &&
                 sumReads(ms / mx + ns / ncy, v[5], v[6]) && WorkedValueReads(v[5].toDouble() + v[6].toDouble(), r1) &&
                 WorkedValueReads(v[7].toDouble() + v[8].toDouble(), r2);
        });
    applied(t[2], t[0]);
    DrawReportLine(rc, QStringLiteral("Bending capacity, ") + Mx + QStringLiteral(" = ") + t[1] + QStringLiteral(" kN.m"), eq);
    DrawReportLine(rc, QStringLiteral("Compression capacity about x, N\u00C8cx\u00C8 = ") + t[4] + QStringLiteral(" kN"), eq);
    DrawReportLine(rc, QStringLiteral("Compression capacity about y, N\u00C8cy\u00C8 = ") + t[3] + QStringLiteral(" kN"), eq);
    AdvanceLineFraction(rc, 2);
    DrawReportLine(rc, QStringLiteral("From Cl. 3.5.1 =>"), eq);
    // Eq 3.5(2), out of the plane of bending, then Eq 3.5(1), in it.
    DrawReportLine(rc, Mstar + QStringLiteral("/") + Mx + QStringLiteral(" + ") + Nstar + QStringLiteral("/N\u00C8cy\u00C8 = ") +
                           t[0] + QStringLiteral("/") + t[1] + QStringLiteral(" + ") + t[2] + QStringLiteral("/") + t[3] +
                           QStringLiteral(" = ") + t[5] + QStringLiteral(" + ") + t[6] + QStringLiteral(" = ") + r1,
                   eq);
    // The verdict is taken from the engine's ratio and not from the sum of the printed terms, so
    // rounding for display cannot tip it.
    ctx.Verdict(rc, sf1, QStringLiteral("member"));
    AdvanceLineFraction(rc, 2);
    DrawReportLine(rc, QStringLiteral("(") + Mstar + QStringLiteral("/") + Mx + QStringLiteral(")^2^ + ") + Nstar +
                           QStringLiteral("/N\u00C8cx\u00C8 = (") + t[0] + QStringLiteral("/") + t[1] +
                           QStringLiteral(")^2^ + ") + t[2] + QStringLiteral("/") + t[4] + QStringLiteral(" = ") + t[7] +
                           QStringLiteral(" + ") + t[8] + QStringLiteral(" = ") + r2,
                   eq);
    ctx.Verdict(rc, sf2, QStringLiteral("member"));
    return;
  }
  // Tension: k12 M*/Mx + N*/Nt with Mx at k12 = 1, and M*/Mx less the
  // tension's relief Z/A x N*/Mx on the section as the engine has it.
  const QString Nstar = QStringLiteral("N") + star + QStringLiteral("\u00C8t\u00C8");
  const double area = span->basicData.CSA, Z = span->basicData.Zxx;
  // Z/A is a length in mm, so Z/A x N* comes out in kN.mm and the factor 1000 brings Mx from kN.m
  // to the same unit. With Z/A = 50 mm, N* = 20 kN and Mx = 12 kN.m the relief is 1000 / 12000 =
  // 0.083. A vanishing area or bending capacity gives no relief instead of a division by zero.
  const double relief = area > 1e-12 && std::fabs(c.Fbx) > 1e-12 ? Z / area * n / (c.Fbx * 1000) : 0.0;
  const QStringList t = ClosingOperandTexts(
      {{m, places(VeskRoundingRule::Moment, m)},
       {c.Fbx, places(VeskRoundingRule::Moment, c.Fbx)},
       {n, places(VeskRoundingRule::Force, n)},
       {c.Ft, places(VeskRoundingRule::Force, c.Ft)},
       {c.K12Bend, 2, 2},
       {std::fabs(c.Fbx) > 1e-12 ? c.K12Bend * m / c.Fbx : 0, ratioPlaces},
       {std::fabs(c.Ft) > 1e-12 ? n / c.Ft : 0, ratioPlaces},
       {std::fabs(c.Fbx) > 1e-12 ? m / c.Fbx : 0, ratioPlaces},
       {relief, ratioPlaces}},
      [&](const QStringList& v) {
        const double ms = v[0].toDouble(), mx = v[1].toDouble(), ns = v[2].toDouble(), nt = v[3].toDouble(),
                     k = v[4].toDouble();
        if (!(mx > 0) || !(nt > 0)) return false;
        // With k12 0.80, M* 6.0, Mx 12.0, N* 20 and Nt 100 the first line reads 0.40 + 0.20 =
        // 0.60. The relief v[8] is tested through the difference alone, 0.50 - 0.08 = 0.42,
        // because Z and A are not printed as numbers that a reader could divide.
        return WorkedValueReads(k * ms / mx, v[5]) && WorkedValueReads(ns / nt, v[6]) && WorkedValueReads(ms / mx, v[7]) &&
               WorkedValueReads(v[5].toDouble() + v[6].toDouble(), r1) &&
               sumReads(k * ms / mx + ns / nt, v[5], v[6]) &&
               WorkedValueReads(v[7].toDouble() - v[8].toDouble(), r2);
      });
  applied(t[2], t[0]);
  DrawReportLine(rc, QStringLiteral("Bending capacity, ") + Mx + QStringLiteral(" = ") + t[1] + QStringLiteral(" kN.m, k\u00C812\u00C8 = ") +
                         t[4],
                 eq);
  DrawReportLine(rc, QStringLiteral("Tension capacity, N\u00C8t\u00C8 = ") + t[3] + QStringLiteral(" kN"), eq);
  AdvanceLineFraction(rc, 2);
  DrawReportLine(rc, QStringLiteral("From Cl. 3.5.2 =>"), eq);
  DrawReportLine(rc, QStringLiteral("k\u00C812\u00C8") + Mstar + QStringLiteral("/") + Mx + QStringLiteral(" + ") + Nstar +
                         QStringLiteral("/N\u00C8t\u00C8 = ") + t[4] + QStringLiteral(" x ") + t[0] + QStringLiteral("/") +
                         t[1] + QStringLiteral(" + ") + t[2] + QStringLiteral("/") + t[3] + QStringLiteral(" = ") + t[5] +
                         QStringLiteral(" + ") + t[6] + QStringLiteral(" = ") + r1,
                 eq);
  ctx.Verdict(rc, sf1);
  AdvanceLineFraction(rc, 2);
  DrawReportLine(rc, Mstar + QStringLiteral("/") + Mx + QStringLiteral(" - Z/A x ") + Nstar + QStringLiteral("/") + Mx +
                         QStringLiteral(" = ") + t[7] + QStringLiteral(" - ") + t[8] + QStringLiteral(" = ") + r2,
                 eq);
  // The wording follows k12: a value below 1 names the member, otherwise the section is named. The
  // margin of 1e-9 keeps a stored 1 with floating-point noise on the section side.
  ctx.Verdict(rc, sf2, c.K12Bend < 1 - 1e-9 ? QStringLiteral("member") : QStringLiteral("section"));
}

}  // namespace

// Each path returns true, so the caller closes the block with a blank line even if nothing was
// drawn for want of calculation data.
bool WriteTimberCombinedText(TReportCursor& rc, const CalcTextContext& ctx) {
  const VeskCompCalculationDataClass* data = ctx.data();
  const SpanMaterialDataClass* span = ctx.span();
  if (!data) return true;
  const bool ls = ctx.limitState();
  const double area = span ? span->basicData.CSA : 0;
  const double Z = span ? span->basicData.NumberOfLams * span->basicData.Zxx : 0;
  const double N = GetCombinationAction(ctx.member, at_Axial, *data, ctx.point, ctx.combination);
  const double M = GetCombinationAction(ctx.member, at_Moment, *data, ctx.point, ctx.combination);
  const double fN = ReportAxialStress(ls, N, area), fM = ReportBendingStress(ls, M, Z);
  const InternalActionsClass* action = ctx.point.GetIntAct(at_Combined);
  const InternalActionsCombinationDataClass* r = action ? action->GetCombinationData(ctx.combination) : nullptr;
  // A combination without a stored result gives ratios of 0 rather than stopping the block.
  const double sf1 = r ? r->combData.SF1 : 0, sf2 = r ? r->combData.SF2 : 0;
  const auto S = [&](double v) { return ctx.Rule(VeskRoundingRule::Stress, v); };
  using RR = VeskRoundingRule;

  DrawUnderlinedHeading(rc, QStringLiteral("Combined action details"));
  ctx.CriticalLocation(rc);
  // The sign of N picks the compression or tension subscript, and the magnitude is printed, so the
  // reader sees no negative force.
  const QString sub = N < 0 ? QStringLiteral("\u00C8c\u00C8 = ") : QStringLiteral("\u00C8t\u00C8 = ");
  // Limit state prints the actions as the working below takes them.
  const QString axial = ls ? QStringLiteral("Applied axial force, N^*^") + sub + ctx.Rule(RR::Force, std::fabs(N)) +
                                 QStringLiteral(" kN")
                           : QStringLiteral("Applied axial stress, f") + sub + S(fN);
  const QString moment = ls ? QStringLiteral("Applied moment , M^*^\u00C8x\u00C8 = ") + ctx.Rule(RR::Moment, std::fabs(M)) +
                                  QStringLiteral(" kN.m")
                            : QStringLiteral("Applied moment stress, f\u00C8bx\u00C8 = ") + S(fM);
  // Without both actions there is no interaction (Cl 3.5): the check that
  // stands is the axial or the bending one, and no ratio of 0 is printed.
  if (std::fabs(M) <= 1e-6 || std::fabs(N) <= 1e-6) {
    // With just one action present, that one is shown: M = 0 and N = -20 prints the axial line, N
    // = 0 and M = 6 the moment line. The 1e-6 limit treats leftovers of the analysis as zero.
    DrawReportLine(rc, std::fabs(N) <= 1e-6 ? moment : axial);
    DrawWrappedReportLines(rc,
                           std::fabs(M) <= 1e-6
                               ? QStringLiteral("No moment at this location: the axial force is checked alone, the "
                                                "combined check is not needed")
                               : QStringLiteral("No axial force at this location: the moment is checked alone, the "
                                                "combined check is not needed"),
                           QStringLiteral("Compression capacity about x, Ncx = 000.00 kN and more"));
    return true;
  }
  if (ls) {
    // The limit-state working draws its own action lines with the digits its ratios need. The
    // axial and moment texts built above therefore serve limit state in the single-action case
    // alone, and are not drawn here a second time.
    LimitStateCombinedLines(rc, ctx, N, M, sf1, sf2);
    return true;
  }
  QString clause, check1, check2;
  if (N <= 0) {
    clause = QStringLiteral("From Cl. 3.5.1 =>");
    check1 = QStringLiteral("f\u00C8bx\u00C8/F\u00C8bx\u00C8 + f\u00C8c\u00C8/F\u00C8cy\u00C8 = ");
    check2 = QStringLiteral("(f\u00C8bx\u00C8/F\u00C8bx\u00C8)^2^ + f\u00C8c\u00C8/F\u00C8cx\u00C8 = ");
  } else {
    clause = QStringLiteral("From Cl. 3.5.2 =>");
    check1 = QStringLiteral("0.6xf\u00C8bx\u00C8/F\u00C8t\u00C8 + f\u00C8t\u00C8/F\u00C8t\u00C8 = ");
    check2 = QStringLiteral("f\u00C8bx\u00C8/F\u00C8Bx\u00C8 - f\u00C8t\u00C8/F\u00C8bx\u00C8 = ");
  }
  // The widest label sets the "=" column, so both ratios line up.
  QString widest;
  // Starting at -1 lets the first label win even if it measures 0, so widest is set after the
  // first pass.
  int width = -1;
  for (const QString& t : {clause, axial, moment, check1, check2}) {
    VeskDrawTextClass item(nullptr);
    item.SetData(t, QString());
    const int w = MeasureDrawTextWidth(rc.canvas, item);
    if (w > width) {
      width = w;
      widest = t;
    }
  }
  // The column must be set before the first line is drawn, as each of the following lines is
  // placed by it.
  SetEqualsColumn(rc, widest);
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, axial, eq);
  AdvanceLineFraction(rc, 2);
  DrawReportLine(rc, moment, eq);
  AdvanceLineFraction(rc, 2);
  DrawReportLine(rc, clause, eq);
  DrawReportLine(rc, check1 + ctx.Ratio(sf1), eq);
  ctx.Verdict(rc, sf1);
  AdvanceLineFraction(rc, 2);
  DrawReportLine(rc, check2 + ctx.Ratio(sf2), eq);
  ctx.Verdict(rc, sf2);
  return true;
}

bool WriteTimberBiaxialText(TReportCursor& rc, const CalcTextContext& ctx, double total) {
  const InternalActionsClass* biaxial = ctx.point.GetIntAct(at_BiAxial);
  const InternalActionsCombinationDataClass* br = biaxial ? biaxial->GetCombinationData(ctx.combination) : nullptr;
  // No biaxial result, or a ratio of exactly 0, means no working, and false keeps the caller from
  // adding a closing blank line.
  if (!br || br->checkRatio() == 0) return false;
  const bool xLoad = ctx.axis == lat_XAxis;
  const VeskCompCalculationDataClass* self = ctx.data();
  const VeskCompCalculationDataClass* other = xLoad ? ctx.member.calculationDataY() : ctx.member.calculationDataX();
  // The interaction needs both axes with their load case collections; if one is missing the block
  // has no working but is still closed with a blank line.
  if (!self || !other || !self->LCCollection() || !other->LCCollection()) return true;
  // Each axis holds its own list of combinations, so the counterpart is found by its label and not
  // by assuming equal numbers.
  const int b = FindCombinationWithSameLabel(*self->LCCollection(), *other->LCCollection(), ctx.combination);
  const VeskCompCheckPointClass* otherPoint = nullptr;
  // Check points count from 1. The search stops at the first one of the other axis at the same
  // distance along the member, within 1e-6, because ratios from different places must not be
  // added.
  for (int i = 1; i <= other->numberOfCheckPoints() && !otherPoint; ++i) {
    const VeskCompCheckPointClass* q = other->GetCheckPoint(i);
    if (q && std::fabs(q->distance() - ctx.point.distance()) < 1e-6) otherPoint = q;
  }
  if (!otherPoint) return true;
  // Returns 0 if the point has no moment record, the combination number is not positive or the
  // combination has no result, so that an axis without a moment check adds nothing to the sums.
  const auto momentRatio = [](const VeskCompBasicCheckPointClass& p, int comb) {
    const InternalActionsClass* a = p.GetIntAct(at_Moment);
    const InternalActionsCombinationDataClass* d = a && comb > 0 ? a->GetCombinationData(comb) : nullptr;
    return d ? d->checkRatio() : 0.0;
  };
  const double fx = momentRatio(ctx.point, xLoad ? ctx.combination : b);
  const double fy = momentRatio(*otherPoint, xLoad ? b : ctx.combination);
  const CheckPointCombinationDataClass* own = ctx.point.GetCombinationData(ctx.combination);
  const CheckPointCombinationDataClass* theirs = otherPoint->GetCombinationData(ctx.combination);
  const double c = own ? own->combData.Fcy : 0, d = theirs ? theirs->combData.Fcy : 0;
  const bool ls = ctx.limitState();
  const auto S = [&](double v) { return ctx.Rule(VeskRoundingRule::Stress, v); };
  const auto SR = [&](double v) { return ctx.Ratio(v); };

  rc.rect.p_Tab = 0;
  DrawUnderlinedHeading(rc, QStringLiteral("BiAxial action details"));
  ctx.CriticalLocation(rc);
  const QString first = xLoad ? QStringLiteral("X-X") : QStringLiteral("Y-Y");
  const QString second = xLoad ? QStringLiteral("Y-Y") : QStringLiteral("X-X");
  // The ratios as their moment checks print them, with the places that
  // close the sums they enter.
  const double fc = total < 0 ? std::fabs(ReportAxialStress(ls, total, ctx.span() ? ctx.span()->basicData.CSA : 0)) : 0;
  // An axis without compression capacity adds nothing rather than infinity.
  const double onD = std::fabs(d) > 1e-12 ? fc / d : 0.0, onC = std::fabs(c) > 1e-12 ? fc / c : 0.0;
  const int places = RulePlaces(ctx.settings, VeskRoundingRule::StressRatio, 1);
  // The results come from the unrounded ratios and are fixed before the operands are rounded. With
  // fx 0.50, fy 0.30 and onD 0.10 the first is 0.30 + 0.25 + 0.10 = 0.65.
  const QString first1 = SR(fy + fx * fx + onD), second1 = SR(fx + fy * fy + onC), sum = SR(fx + fy);
  const QStringList r = ClosingOperandTexts(
      {{fx, places}, {fy, places}, {onD, places}, {onC, places}}, [&](const QStringList& t) {
        // The printed ratios must give the same result text. At two places fx 0.504 and fy 0.304
        // print as 0.50 and 0.30, which add to 0.80, while the true sum 0.808 prints as 0.81; with
        // three places the line closes.
        const double x = t[0].toDouble(), y = t[1].toDouble();
        // Both ratios enter both compression equations, squared in one and plain in the other, so
        // one pair of texts has to satisfy the two results together. Without compression just the
        // plain sum is tested.
        if (total < 0) return SR(y + x * x + t[2].toDouble()) == first1 && SR(x + y * y + t[3].toDouble()) == second1;
        return SR(x + y) == sum;
      });
  DrawReportLine(rc, QStringLiteral("Bending stress ratio about ") + first + QStringLiteral(" axis = ") + r[0]);
  DrawReportLine(rc, QStringLiteral("Bending stress ratio about ") + second + QStringLiteral(" axis = ") + r[1]);
  if (total < 0) {
    DrawReportLine(rc, QStringLiteral("f\u00C8c\u00C8 = ") + S(fc) + QStringLiteral(" MPa"));
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral("Combined X and Y axis bending and Axial force check"));
    DrawReportLine(rc, QStringLiteral("(f\u00C8bx\u00C8/F\u00C8bx\u00C8)^2^ + (f\u00C8by\u00C8/F\u00C8by\u00C8) + "
                                      "(f\u00C8c\u00C8/F\u00C8cy\u00C8) = ") +
                           r[0] + QStringLiteral("^2^ + ") + r[1] + QStringLiteral(" + ") + r[2] + QStringLiteral(" = ") +
                           first1 + (ls ? QStringLiteral("      (eqn E5(1))") : QStringLiteral("      (eqn C14(a))")));
    DrawReportLine(rc, QStringLiteral("(f\u00C8bx\u00C8/F\u00C8bx\u00C8) + (f\u00C8by\u00C8/F\u00C8by\u00C8)^2^ + "
                                      "(f\u00C8c\u00C8/F\u00C8cx\u00C8) = ") +
                           r[0] + QStringLiteral(" + ") + r[1] + QStringLiteral("^2^ + ") + r[3] + QStringLiteral(" = ") +
                           second1 + (ls ? QStringLiteral("      (eqn E5(2))") : QStringLiteral("      (eqn C14(b))")));
    // Against the buckling capacities in compression: the member's.
    ctx.Verdict(rc, br->checkRatio(), QStringLiteral("member"));
  } else {
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral(" For combined X and Y axis bending only"));
    // The item is built by hand because this line carries an indent, which the plain line calls
    // used elsewhere here are not given.
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral("(f\u00C8bx\u00C8/F\u00C8bx\u00C8) + (f\u00C8by\u00C8/F\u00C8by\u00C8) = ") + r[0] + QStringLiteral(" + ") +
                     r[1] + QStringLiteral(" = ") + sum +
                     (ls ? QStringLiteral("       (eqn 3.2(3))") : QStringLiteral("       (eqn 3.12)")),
                 QString());
    item.setIndent(10);
    DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
    // Moment capacities cut by their stability factors are the member's.
    const double k12 = std::min(own ? own->combData.K12Bend : 1.0, theirs ? theirs->combData.K12Bend : 1.0);
    // Judged on the unrounded sum that is printed above, whereas the compression case takes the
    // engine's biaxial ratio.
    ctx.Verdict(rc, fx + fy, k12 < 1 - 1e-9 ? QStringLiteral("member") : QStringLiteral("section"));
  }
  return true;
}
