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
  const double sf1 = r ? r->combData.SF1 : 0, sf2 = r ? r->combData.SF2 : 0;
  const auto S = [&](double v) { return ctx.Rule(VeskRoundingRule::Stress, v); };

  DrawUnderlinedHeading(rc, QStringLiteral("Combined action details"));
  ctx.CriticalLocation(rc);
  const QString sub = N < 0 ? QStringLiteral("\u00C8c\u00C8 = ") : QStringLiteral("\u00C8t\u00C8 = ");
  const QString axial = ls ? QStringLiteral("Applied axial force, N^*^") + sub + S(fN) + QStringLiteral(" kN")
                           : QStringLiteral("Applied axial stress, f") + sub + S(fN);
  const QString moment = ls ? QStringLiteral("Applied moment , M^*^\u00C8x\u00C8 = ") + S(fM) + QStringLiteral(" kN.m")
                            : QStringLiteral("Applied moment stress, f\u00C8bx\u00C8 = ") + S(fM);
  QString clause, check1, check2;
  if (N <= 0) {
    clause = QStringLiteral("From Cl. 3.5.1 =>");
    // The linear sum goes with buckling about y, the squared one about x.
    check1 = ls ? QStringLiteral("M^*^\u00C8x\u00C8/M\u00C8x\u00C8 + N^*^\u00C8c\u00C8/N\u00C8cy\u00C8 = ")
                : QStringLiteral("f\u00C8bx\u00C8/F\u00C8bx\u00C8 + f\u00C8c\u00C8/F\u00C8cy\u00C8 = ");
    check2 = ls ? QStringLiteral("(M^*^\u00C8x\u00C8/M\u00C8x\u00C8)^2^ + N^*^\u00C8c\u00C8/N\u00C8cx\u00C8 = ")
                : QStringLiteral("(f\u00C8bx\u00C8/F\u00C8bx\u00C8)^2^ + f\u00C8c\u00C8/F\u00C8cx\u00C8 = ");
  } else {
    clause = QStringLiteral("From Cl. 3.5.2 =>");
    check1 = ls ? QStringLiteral("k\u00C812\u00C8M^*^\u00C8x\u00C8/M\u00C8x\u00C8 + N^*^\u00C8t\u00C8/N\u00C8t\u00C8 = ")
                : QStringLiteral("0.6xf\u00C8bx\u00C8/F\u00C8t\u00C8 + f\u00C8t\u00C8/F\u00C8t\u00C8 = ");
    check2 = ls ? QStringLiteral("M^*^\u00C8x\u00C8/M\u00C8x\u00C8 + Z/A x N^*^\u00C8t\u00C8/M\u00C8x\u00C8 = ")
                : QStringLiteral("f\u00C8bx\u00C8/F\u00C8Bx\u00C8 - f\u00C8t\u00C8/F\u00C8bx\u00C8 = ");
  }
  // The widest of the five texts sets the "=" column, so both ratios line up.
  QString widest;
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
  if (!br || br->checkRatio() == 0) return false;
  const bool xLoad = ctx.axis == lat_XAxis;
  const VeskCompCalculationDataClass* self = ctx.data();
  const VeskCompCalculationDataClass* other = xLoad ? ctx.member.calculationDataY() : ctx.member.calculationDataX();
  if (!self || !other || !self->LCCollection() || !other->LCCollection()) return true;
  const int b = FindCombinationWithSameLabel(*self->LCCollection(), *other->LCCollection(), ctx.combination);
  const VeskCompCheckPointClass* otherPoint = nullptr;
  for (int i = 1; i <= other->numberOfCheckPoints() && !otherPoint; ++i) {
    const VeskCompCheckPointClass* q = other->GetCheckPoint(i);
    if (q && std::fabs(q->distance() - ctx.point.distance()) < 1e-6) otherPoint = q;
  }
  if (!otherPoint) return true;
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
  const QString first1 = SR(fy + fx * fx + onD), second1 = SR(fx + fy * fy + onC), sum = SR(fx + fy);
  const QStringList r = ClosingOperandTexts(
      {{fx, places}, {fy, places}, {onD, places}, {onC, places}}, [&](const QStringList& t) {
        const double x = t[0].toDouble(), y = t[1].toDouble();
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
    ctx.Verdict(rc, br->checkRatio());
  } else {
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral(" For combined X and Y axis bending only"));
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral("(f\u00C8bx\u00C8/F\u00C8bx\u00C8) + (f\u00C8by\u00C8/F\u00C8by\u00C8) = ") + r[0] + QStringLiteral(" + ") +
                     r[1] + QStringLiteral(" = ") + sum +
                     (ls ? QStringLiteral("       (eqn 3.2(3))") : QStringLiteral("       (eqn 3.12)")),
                 QString());
    item.setIndent(10);
    DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
    ctx.Verdict(rc, fx + fy);
  }
  return true;
}
