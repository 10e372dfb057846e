/*
 * Prints the bi-axial bending check of a steel point, in limit state form and in permissible
 * stress form. The ratio stored by the design decides whether there is a check to show. The limit
 * state form pairs the point with its partner on the other axis, rebuilds the design input from
 * the pair and sets out the section and member interactions as sums of action over capacity. If
 * the pair cannot be rebuilt, the stored ratio alone gives the verdict. The printed places are
 * searched so that the sums can be followed by hand.
 */
#include "SteelBiaxialText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "AxisCombinationActions.h"
#include "SpanMaterialData.h"
#include "SteelBiaxialDesign.h"
#include "SteelReportText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

// One ratio of the working: action over phi times capacity.
struct BiaxialTerm {
  double action = 0, capacity = 0;
  double ratio(double phi) const {
    // No action means no demand, even where the capacity is zero, so this test must come before
    // the division.
    if (std::fabs(action) <= 1e-9) return 0;
    // An action of 45 on a capacity of 100 with phi = 0.9 gives 0.5. A capacity of practically
    // zero, or a huge quotient, gives 999, which keeps infinity out of the sums and the text.
    return phi * capacity > 1e-6 ? std::min(std::fabs(action) / (phi * capacity), 999.0) : 999.0;
  }
};

// The formula, and under it "= a/(0.9 x c) + ..." terms, their ratios and
// their sum (or the sum of their 1.4th powers), each with the places that
// close its line: on one line they would run past a half page's column.
QStringList BiaxialTermsLines(const CalcTextContext& ctx, const QString& formula, const std::vector<BiaxialTerm>& terms,
                         const std::vector<QString>& units, double phi, bool powers, double result) {
  // Layout for n terms: action and capacity of term i at 2i and 2i + 1, then the ratios from 2n
  // on. With three terms the second ratio sits at 7. The search and the text below rely on this
  // order.
  std::vector<LineOperand> operands;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    // Units run parallel to the terms and must be as many. Whatever is not kN is rounded as a
    // moment.
    const VeskRoundingRule rule = units[i] == QStringLiteral("kN") ? VeskRoundingRule::Force : VeskRoundingRule::Moment;
    operands.push_back({std::fabs(terms[i].action), RulePlaces(ctx.settings, rule, terms[i].action)});
    operands.push_back({terms[i].capacity, RulePlaces(ctx.settings, rule, terms[i].capacity)});
  }
  for (const BiaxialTerm& t : terms) operands.push_back({t.ratio(phi), 2});
  const QString resultText = ctx.Ratio(result);
  const std::size_t n = terms.size();
  const QStringList t = ClosingOperandTexts(operands, [&](const QStringList& v) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Works from the printed texts, so a set of places passes only if each division reads as its
      // ratio and the printed ratios add up to the printed result. Ratios 0.50 and 0.40 give 0.90
      // as a plain sum, and about 0.38 + 0.28 = 0.66 with the powers.
      const double c = phi * v[int(2 * i + 1)].toDouble();
      if (c > 0 && !WorkedValueReads(v[int(2 * i)].toDouble() / c, v[int(2 * n + i)])) return false;
      const double r = v[int(2 * n + i)].toDouble();
      sum += powers ? std::pow(r, 1.4) : r;
    }
    return ctx.Ratio(sum) == resultText;
  });
  const QString p = Dp(1, phi);
  QString divisions, ratios;
  for (std::size_t i = 0; i < n; ++i) {
    const QString join = i == 0 ? QString() : QStringLiteral(" + ");
    const QString division = t[int(2 * i)] + QStringLiteral("/(") + p + QStringLiteral(" x ") + t[int(2 * i + 1)] + QLatin1Char(')');
    divisions += join + (powers ? QLatin1Char('(') + division + QStringLiteral(")^1.4^") : division);
    ratios += join + t[int(2 * n + i)] + (powers ? QStringLiteral("^1.4^") : QString());
  }
  return {formula, QStringLiteral("= ") + divisions + QStringLiteral(" = ") + ratios + QStringLiteral(" = ") + resultText};
}

void DrawBiaxialTermsLines(TReportCursor& rc, const QStringList& lines) {
  for (const QString& line : lines) DrawReportLine(rc, line, QString(), kSymbolFont);
}

}  // namespace

// Sorts the two points into an X and a Y point whichever axis is being reported, so both reports
// show the same working. Without a partner it returns false with nothing written.
bool WriteSteelBiaxialText(TReportCursor& rc, const CalcTextContext& ctx, const VeskCompBasicCheckPointClass* other,
                           int otherCombination) {
  if (!other) return false;
  if (!ctx.span() || IsColdFormedSteel(PointSteelType(ctx))) return true;
  double stored = 0;
  // A stored ratio of exactly zero is taken as no bi-axial check, the same as none stored.
  if (!StoredCheckRatio(ctx.point, at_BiAxial, ctx.combination, stored) || stored == 0) return true;
  // The X point and its combination, the Y point and its: the pair the
  // design checked, worked again as it made them.
  const bool onY = ctx.axis == lat_YAxis;
  // The X point is needed as the full check point class. If the partner is of another kind the
  // cast gives null, no input is built, and the stored ratio is printed instead.
  const auto* otherPoint = dynamic_cast<const VeskCompCheckPointClass*>(other);
  const VeskCompCheckPointClass* xPoint = onY ? otherPoint : &ctx.point;
  const VeskCompBasicCheckPointClass& yPoint = onY ? static_cast<const VeskCompBasicCheckPointClass&>(ctx.point) : *other;
  const int xCombination = onY ? otherCombination : ctx.combination, yCombination = onY ? ctx.combination : otherCombination;
  const VeskCompCalculationDataClass* yData = ctx.member.calculationDataY();
  // The Y moment is taken from the member's Y calculation with the Y point's own combination;
  // without that calculation it counts as zero.
  const double My = yData ? GetCombinationAction(ctx.member, at_Moment, *yData, yPoint, yCombination) : 0;
  const std::optional<SteelBiaxialInput> in =
      xPoint ? SteelHotRolledBiaxialInput(ctx.member, *xPoint, xCombination, My) : std::nullopt;
  // The heading waits until the early returns are past, so a point without a check gets no
  // heading.
  DrawUnderlinedHeading(rc, QStringLiteral("Bi-axial bending results"));
  ctx.CriticalLocation(rc);
  DrawReportLine(rc, QStringLiteral("Check Bi-axial bending"));
  if (!in) {
    // Without the pair's records the ratio the design stored stands alone.
    ctx.Verdict(rc, stored);
    return true;
  }
  const SteelBiaxialRatio r = SteelBiaxialBendingRatio(*in);
  // A positive axial force is tension. The sign picks the capacity and the subscripts below.
  const bool axial = std::fabs(in->Nstar) > 1e-6, tension = in->Nstar > 0;
  const QString kN = QStringLiteral("kN"), kNm = QStringLiteral("kN.m");
  DrawReportLine(rc, QStringLiteral("Check section capacity to Cl 8.3.4"));
  std::vector<BiaxialTerm> linear;
  std::vector<QString> units;
  QString formula;
  // Without axial force its term is left out of both the formula and the figures. Terms, units and
  // formula have to be extended in the same order.
  if (axial) {
    linear.push_back({in->Nstar, tension ? in->Nt : in->Ns});
    units.push_back(kN);
    formula = tension ? QStringLiteral("N^*^/(\u00DEf\u00DE N\u00C8t\u00C8) + ") : QStringLiteral("N^*^/(\u00DEf\u00DE N\u00C8s\u00C8) + ");
  }
  linear.push_back({in->Mx, in->Msx});
  linear.push_back({in->My, in->Msy});
  units.push_back(kNm);
  units.push_back(kNm);
  formula += QStringLiteral("M^*^\u00C8x\u00C8/(\u00DEf\u00DE M\u00C8sx\u00C8) + M^*^\u00C8y\u00C8/(\u00DEf\u00DE M\u00C8sy\u00C8)");
  // This line needs the sum of its own terms, since the section verdict is given once, after the
  // second interaction as well.
  double linearSum = 0;
  for (const BiaxialTerm& t : linear) linearSum += t.ratio(in->phi);
  DrawBiaxialTermsLines(rc, BiaxialTermsLines(ctx, formula, linear, units, in->phi, false, std::min(linearSum, 999.0)));
  // The capacities reduced by axial force matter only when there is such a force; otherwise the
  // linear sum is the whole section working.
  if (axial) {
    const std::vector<BiaxialTerm> reduced{{in->Mx, in->Mrx}, {in->My, in->Mry}};
    double power = 0;
    for (const BiaxialTerm& t : reduced) power += std::pow(t.ratio(in->phi), 1.4);
    DrawBiaxialTermsLines(rc, BiaxialTermsLines(ctx,
                                                QStringLiteral("(M^*^\u00C8x\u00C8/(\u00DEf\u00DE M\u00C8rx\u00C8))^1.4^ + "
                                                               "(M^*^\u00C8y\u00C8/(\u00DEf\u00DE M\u00C8ry\u00C8))^1.4^"),
                                                reduced, {kNm, kNm}, in->phi, true, std::min(power, 999.0)));
  }
  ctx.Verdict(rc, r.section);
  DrawReportLine(rc, QStringLiteral("Now check member capacity to Cl. 8.4.5"));
  const std::vector<BiaxialTerm> member{{in->Mx, in->Mcx}, {in->My, in->Miy}};
  // Only the subscripts change with the axial state. The figures are read from Mcx and Miy in each
  // case, so the input must hold the capacity that the subscript names.
  const QString cx = axial ? (tension ? QStringLiteral("tx") : QStringLiteral("cx")) : QStringLiteral("bx");
  const QString iy = axial ? (tension ? QStringLiteral("ry") : QStringLiteral("iy")) : QStringLiteral("sy");
  DrawBiaxialTermsLines(rc, BiaxialTermsLines(ctx,
                                              QStringLiteral("(M^*^\u00C8x\u00C8/(\u00DEf\u00DE M\u00C8") + cx +
                                                  QStringLiteral("\u00C8))^1.4^ + (M^*^\u00C8y\u00C8/(\u00DEf\u00DE M\u00C8") + iy +
                                                  QStringLiteral("\u00C8))^1.4^"),
                                              member, {kNm, kNm}, in->phi, true, r.member));
  ctx.Verdict(rc, r.member, QStringLiteral("member"));
  return true;
}

// The permissible stress form shows the interaction formula and the stored ratio without working
// out its terms. With no ratio, or a zero one, it writes nothing and returns false.
bool WriteSteelBiaxialAS1250Text(TReportCursor& rc, const CalcTextContext& ctx) {
  double r = 0;
  if (!StoredCheckRatio(ctx.point, at_BiAxial, ctx.combination, r) || r == 0) return false;
  const double allowable = ctx.member.allowableStress();
  const QString S = ctx.Rule(VeskRoundingRule::StressRatio, allowable);
  DrawCriticalLocationText(rc, ctx.point.distance(), false, ctx.settings.systemData.ShowCritical);
  DrawReportLine(rc, QStringLiteral("Check Bi-axial bending to AS1250 eqn. 8.3.3"));
  DrawReportLine(rc, QStringLiteral("f\u00C8bcx\u00C8/F\u00C8bcx\u00C8 + f\u00C8bcy\u00C8/F\u00C8bcy\u00C8 <= ") + S);
  const QString R = ctx.Ratio(r);
  // The test uses the unrounded ratio and limit, and a ratio equal to the limit passes.
  DrawReportLine(rc, r > allowable ? R + QStringLiteral(" > ") + S + QStringLiteral("  Failed") : R + QStringLiteral(" <= ") + S + QStringLiteral("  OK"));
  return true;
}
