/*
 * Writes the slenderness and stability working of a timber check point, together with the hole,
 * load duration and lamination lines that go with it. The long writer chooses one of several
 * derivations by which coefficients the engine left non-zero, prints its steps, and ends with one
 * closing line for k12. The S1 and k12 values are read from the check's results through the
 * context and not worked out again, so the text has to follow the route the check took. The k12
 * helpers print the product of rho and S1 first and hand back the closing sentence, which their
 * caller draws last. Where the check used a smaller S1 than the derived one, the restraint case is
 * shown in between.
 */
#include "TimberStabilityText.h"

#include <algorithm>
#include <cmath>

#include "CheckPointCombinationData.h"
#include "ComplexCombinationData.h"
#include "SpanMaterialData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberMemberCapacity.h"

namespace {

// An unknown shape gives an empty word, and the caller then still prints a plain "hole" with its
// depth.
QString HoleShapeWord(ElementShapeTypeSet shape) {
  switch (shape) {
    case est_Circle: return QStringLiteral("Round");
    case est_Square: return QStringLiteral("Square");
    case est_Rectangle: return QStringLiteral("Duct");
    case est_Oval: return QStringLiteral("Oval");
    default: return QString();
  }
}

// The local axis a hole runs along.
QString HoleAxisWord(HoleTypeSet type) {
  switch (type) {
    case ht_AlongX: return QStringLiteral("x-axis");
    case ht_AlongY: return QStringLiteral("y-axis");
    default: return QStringLiteral("z-axis");
  }
}

// The word carries its own brackets, which suits text appended straight after a number.
// TimberSlendernessLengthText strips them because it sits inside brackets already.
QString LamWord(LaminationTypeSet t) {
  switch (t) {
    case lt_Nailed: return QStringLiteral("(Nailed)");
    case lt_Bolted: return QStringLiteral("(Bolted or Screwed)");
    case lt_Connected: return QStringLiteral("(Connectored)");
    case lt_Glued: return QStringLiteral("(Glued)");
    case lt_Composite: return QStringLiteral("(Composite)");
    default: return QString();
  }
}

// Center is the fallback, and it is also what the caller passes when there is no combination.
QString LoadHeightWord(LoadHeightTypeSet h) {
  switch (h) {
    case lht_Top: return QStringLiteral("Top edge");
    case lht_Bottom: return QStringLiteral("Bottom edge");
    default: return QStringLiteral("Center");
  }
}

}  // namespace

// Returns the condition that applies and the working that leads to k12, but not the value itself.
// The band is judged on the exact product, while the texts are only what gets printed; an empty
// text is replaced by the number at two decimals.
K12BendParts K12BendFormula(double rho, double s1, const QString& rhoText, const QString& s1Text) {
  const double p = rho * s1;
  const QString r = rhoText.isEmpty() ? DecimalsText(2, rho) : rhoText, s = s1Text.isEmpty() ? DecimalsText(2, s1) : s1Text;
  // Up to 10 the formula stays empty because k12 is simply 1. The bands meet without a jump: 1.5 -
  // 0.05 x 10 = 1, and at 20 both 1.5 - 0.05 x 20 and 200/20^2 give 0.5.
  if (p <= 10) return {QStringLiteral(" \u00DEr\u00DES1  <= 10 "), QString()};
  // For rho 1 and S1 25 this band reads 200/25^2 = 0.32.
  if (p > 20)
    return {QStringLiteral("\u00DEr\u00DES1 >20 "), QStringLiteral("(200/(") + r + QLatin1Char('*') + s +
                                                        QStringLiteral(")^2^ = ")};
  // What remains is a product above 10 and up to 20: rho 1 and S1 15 give 1.5 - 0.75 = 0.75.
  return {QStringLiteral("10 < \u00DEr\u00DES1 <= 20 "),
          QStringLiteral("(1.5-0.05*") + r + QLatin1Char('*') + s + QStringLiteral(") = ")};
}

// Counts the applied holes that lie on the point's distance but describes the first one found, so
// its shape, size and axis stand for all of them. Two round holes read "With 2 Round holes ...", a
// single one "With a Round hole ...".
void WriteHoleDescription(TReportCursor& rc, const CalcTextContext& ctx) {
  const double at = ctx.point.distance();
  int n = 0;
  const VeskCompMemberHoleClass* first = nullptr;
  // Holes are numbered from 1, so the last index is included.
  for (int i = 1; i <= ctx.member.numberOfMemberHoles(); ++i) {
    const VeskCompMemberHoleClass* h = ctx.member.GetMemberHole(i);
    if (!h || !h->toApply() || !h->IsHoleOnDistance(at)) continue;
    ++n;
    if (!first) first = h;
  }
  if (!first) {
    // A blank line takes the place of the description, so the area line below stays on the same
    // row with or without a hole.
    DrawBlankReportLine(rc);
  } else {
    QString t = n == 1 ? QStringLiteral("With a ") : QStringLiteral("With ") + QString::number(n) + QLatin1Char(' ');
    t += HoleShapeWord(first->shapeType()) + QStringLiteral(" hole") + (n > 1 ? QStringLiteral("s") : QString()) +
         QLatin1Char(' ');
    const auto dist = [&](double v) { return ctx.Rule(VeskRoundingRule::Distance, v); };
    switch (first->shapeType()) {
      // The diameter is asked for at the point's distance, unlike the other shapes, whose own
      // depth and width are printed.
      case est_Circle: t += dist(first->DiameterOnDistance(at)) + QStringLiteral(" mm Dia"); break;
      case est_Square: t += dist(first->depth()) + QStringLiteral(" mm Square"); break;
      case est_Rectangle:
      case est_Oval:
        t += dist(first->depth()) + QStringLiteral(" deep x ") + dist(first->width()) + QStringLiteral(" long");
        break;
      default: t += dist(first->depth()); break;
    }
    t += QStringLiteral(" along the local ") + HoleAxisWord(first->holeType());
    DrawReportLine(rc, t);
  }
  // Without span data the area prints as 0 and the line is still drawn.
  const double csa = ctx.span() ? ctx.span()->basicData.CSA : 0;
  DrawReportLine(rc, QStringLiteral("Effective CSA = ") + FormatFloatDecimals(2, 1, csa, 1000), QStringLiteral("="));
}

// Explains the material constant through the ratio of temporary to total load for the moment
// action. The ratio decides the wording alone; rho is taken ready from the combination, and both
// read 0 when there is none.
void WriteMaterialConstantText(TReportCursor& rc, const CalcTextContext& ctx) {
  const CheckPointCombinationDataClass* c = ctx.comb();
  const double r = c ? c->GetLoadRatio(at_Moment) : 0;
  const QString rt = ctx.Rule(VeskRoundingRule::StressRatio, r);
  DrawReportLine(rc,
                 r > 0.25 ? QStringLiteral("(Temporary Load) / (Total Load)  : r = ") + rt
                          : QStringLiteral("(Temporary Load) / (Total Load)  : r <= ") + rt +
                                QStringLiteral(" (Permanent)"),
                 QStringLiteral("|="));
  DrawReportLine(rc,
                 QStringLiteral("giving Material constant : \u00DEr\u00DE = ") +
                     ctx.Rule(VeskRoundingRule::StressRatio, c ? c->combData.Rho : 0) +
                     QStringLiteral(" (See AS1720:2010 App. E2)"),
                 QStringLiteral("="), kSymbolFont);
}

// Has three outcomes: a lamination type is set and its effect is described, there are several
// laminations without a type and the breadth of one piece is given, or there is a single
// unlaminated piece and nothing is drawn.
void WriteLaminationText(TReportCursor& rc, const SpanMaterialDataClass& span) {
  const auto& s = span.spanData;
  if (s.LamType != lt_None) {
    QString t = s.NoLam ? QStringLiteral("with NO effective connection between laminations")
                        : QStringLiteral("with L\u00C8ay\u00C8 multiplied by lamination factor, ") +
                              DecimalsText(1, s.LamFactor) + LamWord(s.LamType);
    // Here the stiffnesses are shown instead of a breadth. The first text is drawn at once,
    // because t is then reused for the stiffness line that the shared call below draws.
    if (span.basicData.Complex || span.basicData.UseInGrade) {
      DrawReportLine(rc, t, QStringLiteral("="));
      DrawReportLine(rc, QStringLiteral("with b, I\u00C8xx\u00C8, I\u00C8yy\u00C8 and J based on ") +
                             (s.NoLam ? QStringLiteral("a single section") : QStringLiteral("the total section")),
                     QStringLiteral("="));
      // The divisor matches the printed power: an EI of 2.5e11 reads 250.00 x 10^9.
      t = QStringLiteral("(EI\u00C8xx\u00C8 = ") + DecimalsText(2, span.basicData.EIxx / 1e9) +
          QStringLiteral(" x 10^9^") + QStringLiteral("  EI\u00C8yy\u00C8 = ") + DecimalsText(2, s.EIyy / 1e9) +
          QStringLiteral(" x 10^9^") + QStringLiteral("  GJ\u00C8xx\u00C8 = ") + DecimalsText(2, s.GJxx / 1e9) +
          QStringLiteral(" x 10^9^)");
    } else {
      // In this case the breadth is appended and a single line results.
      t += QStringLiteral(", b = ") + GeneralNumberText(TimberStabilityBreadth(span)) + QStringLiteral(" mm");
    }
    DrawReportLine(rc, t, QStringLiteral("="));
  } else if (span.basicData.NumberOfLams > 1) {
    DrawReportLine(rc,
                   QStringLiteral("with NO effective connection between laminations, b = ") +
                       GeneralNumberText(TimberStabilityBreadth(span)) + QStringLiteral(" mm (one piece)"),
                   QStringLiteral("="));
  }
}

// Shows how the restraint spacing becomes the length used for slenderness. A spacing of 1200 with
// a nailed factor of 1.5 reads as 1200 x 1.5 (lamination factor nailed) = 1800 mm.
QString TimberSlendernessLengthText(const SpanMaterialDataClass& span, double spacing) {
  const double length = TimberJoinedLength(span, spacing);
  // When lamination leaves the length unchanged, the multiplication is left out and the spacing
  // stands alone.
  if (std::fabs(length - spacing) <= 1e-9) return QStringLiteral("L\u00C8ay\u00C8 = ") + WholeNumberText(spacing) + QStringLiteral(" mm");
  return QStringLiteral("L\u00C8ay\u00C8 = ") + WholeNumberText(spacing) + QStringLiteral(" x ") +
         KeptDecimalsText(TimberLamFactor(span), 1, 3) + QStringLiteral(" (lamination factor") +
         LamWord(span.spanData.LamType).replace(QLatin1Char('('), QLatin1Char(' ')).remove(QLatin1Char(')')).toLower() +
         QStringLiteral(") = ") + KeptDecimalsText(length, 0, 1) + QStringLiteral(" mm");
}

// Builds the S1 working as text with the numbers put in. The result comes from the caller and is
// printed as given, so d, b and the length must be the ones the check used or the line will not
// add up.
QString TimberSimpleS1Working(const SpanMaterialDataClass& span, double spacing, bool compressionEdge, double s1) {
  const QString d = GeneralNumberText(TimberDesignDepth(span)), b = GeneralNumberText(TimberStabilityBreadth(span));
  const QString L = KeptDecimalsText(TimberJoinedLength(span, spacing), 0, 1);
  // With d = 200, b = 50 and a length of 800 this gives 1.25 x 4 x 4^0.5 = 10.00.
  if (compressionEdge)
    return QStringLiteral("S\u00C81\u00C8 = 1.25*(d/b)(L\u00C8ay\u00C8/d)^0.5^ = 1.25 x (") + d + QStringLiteral("/") + b +
           QStringLiteral(") x (") + L + QStringLiteral("/") + d + QStringLiteral(")^0.5^ = ") + DecimalsText(2, s1);
  // The same sizes give 4^1.35 x 4^0.25 = 9.19 here.
  return QStringLiteral("S\u00C81\u00C8 = (d/b)^1.35^(L\u00C8ay\u00C8/d)^0.25^ = (") + d + QStringLiteral("/") + b +
         QStringLiteral(")^1.35^ x (") + L + QStringLiteral("/") + d + QStringLiteral(")^0.25^ = ") + DecimalsText(2, s1);
}

// S1 by restraint case, Eqn 3.2(4), over the compression edge's spacing
// (times the lamination factor of joined pieces), as the check works it.
void WriteRestraintCaseS1Line(TReportCursor& rc, const CalcTextContext& ctx) {
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* c = ctx.comb();
  if (!span || !c) return;
  // The first line sets out the length and breadth that the equation on the second line then uses,
  // both starting from the same Lcomp.
  DrawReportLine(rc,
                 QStringLiteral("Compression edge restrained at ") + WholeNumberText(c->combData.Lcomp) +
                     QStringLiteral(" mm: ") + TimberSlendernessLengthText(*span, c->combData.Lcomp) +
                     QStringLiteral(", b = ") + GeneralNumberText(TimberStabilityBreadth(*span)) + QStringLiteral(" mm"),
                 QStringLiteral("="));
  DrawReportLine(rc,
                 QStringLiteral("Eqn. 3.2(4) ") +
                     TimberSimpleS1Working(*span, c->combData.Lcomp, true, ctx.point.checkData.S1_simple),
                 QStringLiteral("="));
}

// Draws the lead and the product of rho and S1, then returns the k12 sentence undrawn so that the
// caller can place and align it. The k12 value is the combination's own, or 0 without one; rho and
// S1 serve to show how it arises.
QString FormatK12BendText(TReportCursor& rc, const CalcTextContext& ctx, const QString& lead, double rho, double s1) {
  const CheckPointCombinationDataClass* c = ctx.comb();
  const double k12 = c ? c->combData.K12Bend : 0;
  // rho and S1 with the places that close the product and the k12 lines.
  const QString product = DecimalsText(2, rho * s1), k12Text = DecimalsText(2, k12);
  // Two decimals are not always enough for a reader to repeat the sum. Rho 0.984 and S1 12.34 give
  // 12.14, but 0.98 x 12.34 works out at 12.09, so rho needs another place.
  const QStringList t = ClosingOperandTexts({{rho, 2}, {s1, 2}}, [&](const QStringList& v) {
    const double p = v[0].toDouble() * v[1].toDouble();
    if (!WorkedValueReads(p, product)) return false;
    // In the middle band k12 is linear in the product, so the printed operands must also lead to
    // the printed k12. For the other two bands the product test is enough to accept them.
    return !(rho * s1 > 10 && rho * s1 <= 20) || WorkedValueReads(1.5 - 0.05 * p, k12Text);
  });
  DrawReportLine(rc,
                 lead + QStringLiteral("  \u00DEr\u00DES1 = ") + t[0] + QStringLiteral(" * ") + t[1] + QStringLiteral(" = ") +
                     product,
                 QStringLiteral("="), kSymbolFont);
  // The operand texts found above are passed on, so the formula repeats the same digits as the
  // product line.
  const K12BendParts parts = K12BendFormula(rho, s1, t[0], t[1]);
  return QStringLiteral("so, as ") + parts.condition + QStringLiteral(" then k\u00C812bend\u00C8 = ") + parts.formula + k12Text;
}

namespace {

// The closing k12 text on the S1 the check took: the derived one, or, when
// the restraint case gave the smaller, that one, said so.
QString AdoptedK12BendText(TReportCursor& rc, const CalcTextContext& ctx, const QString& lead, double rho,
                           double derived) {
  const double used = ctx.point.checkData.s1;
  // The tolerance is half a unit in the second decimal, the precision S1 is printed to, so a
  // rounding difference doesn't bring in the restraint case.
  if (std::fabs(used - derived) <= 0.005) return FormatK12BendText(rc, ctx, lead, rho, derived);
  // The derivation's S1 is still shown on a line of its own. With 14.20 derived and 12.80 used,
  // the restraint lines follow, and then "Adopting the smaller S1 = 12.80," leads the product.
  DrawReportLine(rc, lead, QStringLiteral("="));
  WriteRestraintCaseS1Line(rc, ctx);
  return FormatK12BendText(rc, ctx, QStringLiteral("Adopting the smaller S\u00C81\u00C8 = ") + DecimalsText(2, used) +
                                        QStringLiteral(","),
                           rho, used);
}

}  // namespace

// Prints the appendix derivation in order: heading, load height, restraint spacings, lamination,
// one of three derivations, closing k12 line. A non-zero h1 is looked for first, then the pair H2
// and H3, and the general buckling moment or continuous restraint is what remains. Each derivation
// has its own equation and table names for New Zealand, Australian limit state or working stress
// design, over the same stored figures.
void WriteComplexStabilityText(TReportCursor& rc, const CalcTextContext& ctx) {
  // The tab position is saved because the lines below may move it, and it is put back at the end
  // for the caller.
  const int savedTab = rc.rect.p_Tab;
  const bool nz = ctx.newZealand(), ls = ctx.limitState();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const SpanMaterialDataClass* span = ctx.span();
  const ComplexCombinationDataClass* cx = comb ? comb->complex() : nullptr;
  // Without complex data an empty record stands in, so the reads of C below need no further tests.
  const ComplexCombinationDataSaveDataType C = cx ? cx->complexData : ComplexCombinationDataSaveDataType{};
  const auto& p = ctx.point.checkData;
  const double rho = comb ? comb->combData.Rho : 0;
  const QString moment = ctx.Rule(VeskRoundingRule::Moment, C.MLocCrit);

  DrawReportLine(rc, QStringLiteral("Using Complex Method Derivation") + QStringLiteral(" (Appendix ") +
                         (nz ? QStringLiteral("(C)") : QStringLiteral("(E)")) + QStringLiteral(" with [ Y-Y axis ") +
                         (p.SupportTorsion ? QStringLiteral("RESTRAINED") : QStringLiteral("FREE")) +
                         QStringLiteral(" at Support/s]"));
  DrawReportLine(rc, QStringLiteral("with critical condition resulting from loading to ") +
                         LoadHeightWord(comb ? comb->combData.LoadHeightType : lht_Center) +
                         QStringLiteral(" of member"));
  const auto spacing = [](double v) {
    // A spacing of 100 mm or less is shown as "Full": 600 reads "600 mm", while 0 reads "Full".
    return v > 100 ? WholeNumberText(v) + QStringLiteral(" mm") : QStringLiteral("Full");
  };
  DrawReportLine(rc, QStringLiteral("Restraint Spacing  : Top = ") + spacing(p.LBtop) + QStringLiteral(" : Bottom = ") +
                         spacing(p.LBbot));
  if (span && span->basicData.NumberOf > 1) WriteLaminationText(rc, *span);

  // The branches below fill in the closing text, and it is drawn once after them, so the k12
  // result is the last line of working whichever derivation ran.
  QString closing, closingAlign = QStringLiteral("=");
  // The larger of the two h1 values is printed, under the name the chosen standard gives it: h1,
  // C5 or g25.
  const double h1 = std::max(cx ? cx->GetH1(1) : 0.0, cx ? cx->GetH1(2) : 0.0);
  const bool anyH1 = cx && (cx->GetH1(1) != 0 || cx->GetH1(2) != 0);
  if (anyH1) {
    if (ls && !nz)
      DrawReportLine(rc, QStringLiteral("with L\u00C8ay\u00C8 \u00C8eff\u00C8 = ") + WholeNumberText(C.Lay) +
                             QStringLiteral("mm & ") + QStringLiteral("h\u00C81\u00C8") + QStringLiteral(" = ") +
                             DecimalsText(2, h1) + QStringLiteral(" (Table E6) & then Eqn. E6(2), M\u00C8cr\u00C8 = ") +
                             moment + QStringLiteral(" kN.m"));
    else if (ls)
      DrawReportLine(rc, QStringLiteral("with L\u00C8ay\u00C8 \u00C8eff\u00C8 = ") + WholeNumberText(C.Lay) +
                             QStringLiteral("mm & ") + QStringLiteral("C5 = ") + DecimalsText(2, h1) +
                             QStringLiteral(" (Table C2) & then Eqn. C5, M\u00C8E\u00C8 = ") + moment +
                             QStringLiteral(" kN.m"));
    else
      DrawReportLine(rc, QStringLiteral("g\u00C825\u00C8 = ") + DecimalsText(2, h1) +
                             QStringLiteral(".  Using Cl. (C6), M\u00C8cr\u00C8 = ") + moment + QStringLiteral(" kN.m"));
    const QString s1 = ls ? QStringLiteral("Using Eqn. ") + (nz ? QStringLiteral("Eq C1") : QStringLiteral("E6(1)")) +
                                QStringLiteral(" gives S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E61)
                          : QStringLiteral("Using Cl. C3.1,  (C5) S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E61);
    // This call may draw the product and the restraint lines itself, so it has to follow the
    // derivation lines above.
    closing = AdoptedK12BendText(rc, ctx, s1, rho, C.S1E61);
    closingAlign = QStringLiteral("|=");
  } else if (C.H2 != 0 && C.H3 != 0) {
    const QString ending = QStringLiteral(" and with L\u00C8ay\u00C8= ") +
                           QString::number(static_cast<long long>(std::trunc(C.Lay))) + QStringLiteral(" mm");
    if (ls && !nz)
      DrawReportLine(rc, QStringLiteral("From Table ") + QStringLiteral("E7  h\u00C82\u00C8= ") + DecimalsText(2, C.H2) +
                             QStringLiteral(", h\u00C83 \u00C8=") + DecimalsText(2, C.H3) + ending);
    else if (ls)
      DrawReportLine(rc, QStringLiteral("From Table ") + QStringLiteral("C2  C5 = ") + DecimalsText(2, C.H2) +
                             QStringLiteral(", C6 = ") + DecimalsText(2, C.H3) + ending);
    else
      DrawReportLine(rc, QStringLiteral("From Table C6  g\u00C826\u00C8 = ") + DecimalsText(2, C.H2) +
                             QStringLiteral(" g\u00C827\u00C8 = ") + DecimalsText(2, C.H3) + ending);
    DrawReportLine(rc, (!ls  ? QStringLiteral("Using Cl (C8), M\u00C8cr\u00C8 = ")
                        : nz ? QStringLiteral("Using Eqn C3, M\u00C8E\u00C8 = ")
                             : QStringLiteral("Using Eqn E6(4), M\u00C8cr\u00C8 = ")) +
                           moment + QStringLiteral("kN.m"));
    if (ls) {
      DrawReportLine(rc, QStringLiteral("(Using Eqn ") + (nz ? QStringLiteral("C1") : QStringLiteral("E6(1)")) +
                             QStringLiteral(" : S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E61) +
                             QStringLiteral(" < General check)"));
      // When the equation had no solution the text says so, and S1E63 is not printed.
      if (C.S1C9Fail) {
        DrawReportLine(rc, QStringLiteral("Equation ") + (nz ? QStringLiteral("C1") : QStringLiteral("E6(5)")) +
                               QStringLiteral(" could not be solved "));
      } else {
        DrawReportLine(rc, QStringLiteral("(Using Eqn ") + (nz ? QStringLiteral("C6") : QStringLiteral("E6(3)")) +
                               QStringLiteral(" : S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E63) +
                               QStringLiteral(" < Approx check for Rect Solid Timber)"));
      }
    } else {
      DrawReportLine(rc, QStringLiteral("Using Cl. ") + (nz ? QStringLiteral("C2.2,(C4)") : QStringLiteral("C3.1,(C5)")) +
                             QStringLiteral(" S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E61) + QStringLiteral("<- Adopt"));
    }
    // S1E61 is the derived value carried forward in both design methods; the figure from the
    // approximate check above is shown for comparison.
    closing = AdoptedK12BendText(rc, ctx,
                                 nz ? QStringLiteral("Using C2.10 k\u00C88\u00C8  =") : QStringLiteral("Using Cl 3.2.4, "),
                                 rho, C.S1E61);
  } else {
    // This branch is reached when neither h1 nor the H2 and H3 pair is available.
    const double EIy = span ? span->spanData.EIyy : 0, GJ = span ? span->spanData.GJxx : 0;
    const int n = span ? span->basicData.NumberOf : 1;
    const auto dist = [&](double v) { return ctx.Rule(VeskRoundingRule::Distance, v); };
    if (p.ContinuousRest) {
      // No critical moment was worked: S1 by restraint case, or 0 along
      // a compression edge held over its length.
      const double lcomp = comb ? comb->combData.Lcomp : 0;
      // A restraint spacing above zero means S1 came from the restraint case. Zero means the edge
      // is held along its whole length, and S1 is then stated as 0.
      if (span && lcomp > 1e-6) {
        WriteRestraintCaseS1Line(rc, ctx);
        DrawReportLine(rc, QStringLiteral("L\u00C8ay\u00C8/d <= 64(b/(\u00DEr\u00DEd))^2^: the compression edge counts as "
                                          "continuously restrained (Cl 3.2.3.2)"),
                       QStringLiteral("="), kSymbolFont);
      } else {
        DrawReportLine(rc, QStringLiteral("member continuously restrained along the ") +
                               (C.LoadAppliedTensionFace ? QStringLiteral("Tension edge") : QStringLiteral("Compression Edge")) +
                               QStringLiteral(": S\u00C81\u00C8 = 0 (Cl 3.2.3.2)"));
      }
      // The check's own S1 is passed directly, as no derived value exists to compare it with. An
      // S1 of 0 gives a product of 0, which falls in the first band of the k12 formula.
      closing = FormatK12BendText(rc, ctx, QStringLiteral("Using Cl 3.2.4, "), rho, p.s1);
    } else {
      DrawReportLine(rc, QStringLiteral("with d = ") + GeneralNumberText(span ? span->designDepth() : 0) +
                             QStringLiteral(", y\u00C80\u00C8 = ") + dist(C.Yo) + QStringLiteral(", y\u00C8h\u00C8 = ") +
                             dist(C.Yh) + QStringLiteral(" & L\u00C8ao\u00C8 = ") + dist(C.Lao) + QStringLiteral(" mm"));
      AdvanceLineFraction(rc, 2);
      // The span's stiffnesses are multiplied by the number of pieces: 2 pieces with an EI of 3e10
      // print as 60000 x 10^6.
      DrawReportLine(rc, QStringLiteral("EI\u00C8yy\u00C8 = ") + ctx.Rule(VeskRoundingRule::Inertia, n * EIy * 1e-6) +
                             QStringLiteral(" x 10^6^ & GJ\u00C8xx\u00C8 = ") +
                             ctx.Rule(VeskRoundingRule::Inertia, n * GJ * 1e-6) + QStringLiteral(" x 10^6^"));
      if (span) WriteLaminationText(rc, *span);
      AdvanceLineFraction(rc, 2);
      const QString infinite = QString(QChar(0x221E));
      // A negative moment or one above 1e10 is shown as the infinity sign and without a unit,
      // since neither would read as a real buckling moment.
      DrawReportLine(rc, (!ls  ? QStringLiteral("From C10 M\u00C8cr\u00C8 = ")
                          : nz ? QStringLiteral("From Eqn C7 M\u00C8E\u00C8 = ")
                               : QStringLiteral("From Eqn E6(6) M\u00C8cr\u00C8 = ")) +
                             (C.MLocCrit < 0 || C.MLocCrit > 1e10 ? infinite : moment + QStringLiteral(" kN.m")));
      const QString s1 = ls ? QStringLiteral("From Eqn ") + (nz ? QStringLiteral("C1") : QStringLiteral("E6(1)")) +
                                  QStringLiteral(", S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E66)
                            : QStringLiteral("From C5, S\u00C81\u00C8 = ") + DecimalsText(2, C.S1E66);
      // This route carries S1E66, the value printed just above, not the S1E61 of the other two
      // derivations.
      closing = AdoptedK12BendText(rc, ctx, s1, rho, C.S1E66);
    }
  }
  DrawReportLine(rc, closing, closingAlign, kSymbolFont);
  // The assumption is noted when the supports were taken as restrained, matching the RESTRAINED
  // wording in the heading.
  if (p.SupportTorsion)
    DrawReportLine(rc, QStringLiteral(
                           "Note:  Assuming effective torsional restraint about Y-axis - Refer Cl E6.2.1 AS1720-2010"));
  AdvanceLineFraction(rc, 2);
  rc.rect.p_Tab = savedTab;
}
