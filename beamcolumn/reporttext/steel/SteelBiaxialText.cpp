#include "SteelBiaxialText.h"

#include "SpanMaterialData.h"
#include "SteelReportText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"

bool WriteSteelBiaxialText(TReportCursor& rc, const CalcTextContext& ctx, const VeskCompBasicCheckPointClass* other,
                           int otherCombination) {
  if (!other) return false;
  if (!ctx.span() || IsColdFormedSteel(PointSteelType(ctx))) return true;
  double stored = 0;
  if (!StoredCheckRatio(ctx.point, at_BiAxial, ctx.combination, stored) || stored == 0) return true;
  const QString L = Dp(2, ctx.member.allowableStress());
  // The section ratio is kept on the X axis, under the X combination.
  const int xCombination = ctx.axis == lat_YAxis ? otherCombination : ctx.combination;
  const VeskCompCalculationDataClass* x = ctx.member.calculationDataX();
  const double r1 = x ? x->GetAllf_F(xCombination, at_BiAxial) : 0;
  ctx.CriticalLocation(rc);
  DrawReportLine(rc, QStringLiteral("Check Bi-axial bending"));
  DrawReportLine(rc, QStringLiteral("Check section capacity to Cl 8.3.4"));
  DrawReportLine(rc, QStringLiteral("Required : M^*^\u00C8x\u00C8/(\u00DEf\u00DE M\u00C8sx\u00C8) + M^*^\u00C8y\u00C8/(\u00DEf\u00DE M\u00C8sy\u00C8) <= ") + L,
                 QString(), kSymbolFont);
  ctx.Verdict(rc, r1);
  if (r1 > ctx.member.allowableStress()) return true;
  DrawReportLine(rc, QStringLiteral("Now check member capacity to Cl. 8.4.5"));
  DrawReportLine(rc, QStringLiteral("Required : M^*^\u00C8x\u00C8/(\u00DEf\u00DE M\u00C8bx\u00C8)^1.4^ + (M^*^\u00C8y\u00C8/(\u00DEf\u00DE M\u00C8sy\u00C8)^1.4^ <= ") + L,
                 QString(), kSymbolFont);
  // The member ratio the engine judged at this point and combination.
  ctx.Verdict(rc, stored);
  return true;
}

bool WriteSteelBiaxialAS1250Text(TReportCursor& rc, const CalcTextContext& ctx) {
  double r = 0;
  if (!StoredCheckRatio(ctx.point, at_BiAxial, ctx.combination, r) || r == 0) return false;
  const double allowable = ctx.member.allowableStress();
  const QString S = ctx.Rule(VeskRoundingRule::StressRatio, allowable);
  DrawCriticalLocationText(rc, ctx.point.distance(), false, ctx.settings.systemData.ShowCritical);
  DrawReportLine(rc, QStringLiteral("Check Bi-axial bending to AS1250 eqn. 8.3.3"));
  DrawReportLine(rc, QStringLiteral("f\u00C8bcx\u00C8/F\u00C8bcx\u00C8 + f\u00C8bcy\u00C8/F\u00C8bcy\u00C8 <= ") + S);
  const QString R = ctx.Ratio(r);
  DrawReportLine(rc, r > allowable ? R + QStringLiteral(" > ") + S + QStringLiteral("  Failed") : R + QStringLiteral(" <= ") + S + QStringLiteral("  OK"));
  return true;
}
