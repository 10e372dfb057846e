/*
 * Prints the bending working of a steel check point line by line, once for limit state and once
 * for permissible stress. Capacities and factors are read from the records held by the span, the
 * point and its combination; little is calculated here beyond applied stress, factored products
 * and tests on how to word a line. The limit state path splits early: cold-formed kinds take a
 * short block of their own, while the others go from effective modulus to section capacity,
 * segment working, factored capacity and verdict. The cursor is handed from helper to helper, so
 * the order of calls is the order on the page. Verdicts come from the stored check ratio, not from
 * the printed figures.
 */
#include "SteelBendingText.h"

#include <cmath>

#include "CheckPointCombinationData.h"
#include "CombinationSteelProperties4100.h"
#include "SpanMaterialData.h"
#include "SteelMaterialSize.h"
#include "SteelCombinedTexts.h"
#include "SteelProperties.h"
#include "SteelReportText.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompHaunch.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

// A value outside the listed ones falls through to an empty string, so the sentence it completes
// ends early instead of stopping the report. With no default label, a compiler that checks enum
// switches can point out a newly added type.
QString ResidualStressText(ResidualStressTypeSet t) {
  switch (t) {
    case rst_SR: return QStringLiteral("Stress relieved");
    case rst_HR: return QStringLiteral("Hot rolled or hot finished");
    case rst_CF: return QStringLiteral("Cold formed");
    case rst_LW: return QStringLiteral("Lightly welded");
    case rst_HW: return QStringLiteral("Heavily welded");
  }
  return {};
}

// Turns the stored code of the critical flange or web element into words. An unlisted code gives
// empty text, and the caller then prints an empty pair of brackets.
QString ElementText(int code) {
  switch (code) {
    case 1: return QStringLiteral("Uniform Compression - 1 edge Supported");
    case 2: return QStringLiteral("Max Compression - unsupported edge");
    case 3: return QStringLiteral("Uniform Compression - 2 edges Supported");
    case 4: return QStringLiteral("Compression 1 edge, Tension other");
    case 5: return QStringLiteral("Circular hollow section");
    default: return {};
  }
}

// The section deepens in a haunch: its piece and length stand under the
// effective modulus the capacity was formed from.
void HaunchLines(TReportCursor& rc, const CalcTextContext& ctx) {
  // Members without a haunch at this point leave here with nothing written, not even the closing
  // blank line.
  if (!ctx.point.pointData.HasHaunch) return;
  // The span index is looked up in the lists that serve the axis being reported, so the axis and
  // the index must come from the same context. Either lookup may find nothing, and the haunch
  // lines are then left out.
  const VeskCompMemberSpanClass* span = ctx.member.GetMemberXYSpan(ctx.member.usesXLists(ctx.axis), ctx.point.spanIndex());
  const VeskCompHaunchClass* haunch = span ? span->FindHaunchOnDistance(ctx.point.distance()) : nullptr;
  if (!haunch) return;
  // A plate haunch has no library piece to name.
  const SteelMaterialSizeClass* size = haunch->steelMaterialSize();
  DrawReportLine(rc, QStringLiteral("In Haunch ") + (size ? QStringLiteral("Ex ") + size->name() + QLatin1Char(' ') : QString()) +
                         QStringLiteral("of length ") + WholeNumberText(haunch->userLength()) + QStringLiteral(" mm"));
  DrawBlankReportLine(rc);
}

// Picks the kinds whose modulus is explained by the full slenderness classification; the other
// hot-rolled kinds get a single modulus line. A kind added here is printed from the slenderness,
// limit and critical element fields of the point record, so those must be filled for it.
bool ClassifiedKind(SteelType t) { return t == EA || t == IT || t == UA || t == SP || t == MSF; }

// AS 4100 Cl 5.2: the slenderness of flange and web against Table 5.2 and
// the effective modulus of the section's class.
void ClassificationLines(TReportCursor& rc, const CalcTextContext& ctx, const CheckPointSteelProperties4100SaveDataType& V) {
  const SteelType t = PointSteelType(ctx);
  // In these texts the 00C8 marks stand in pairs around a subscript and the 00DE marks in pairs
  // around symbol letters, l for lambda. A line holding 00DE marks also passes kSymbolFont. An
  // unpaired mark would carry its style into the text after it.
  QString head = QStringLiteral("Calculation of effective section modulas, Z\u00C8e\u00C8 : (using AS4100-1998 Cl 5.2.2)");
  if (t == EA) head += QStringLiteral(" Equal Angle");
  if (t == IT) head += QStringLiteral(" Invert Tee ");
  if (t == UA) head += QStringLiteral(" Un-Equal Angle");
  DrawReportLine(rc, head);
  DrawReportLine(rc, QStringLiteral("with section considered ") + ResidualStressText(ctx.span()->spanData.ResidualStressType));
  DrawReportLine(rc, QStringLiteral("Flange slenderness, (d/t\u00C8f\u00C8 =") + Dp(2, V.d_tF) +
                         QStringLiteral("), \u00DEl\u00DE\u00C8ef\u00C8 = ") + Dp(2, V.lamef),
                 QString(), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Web slenderness, (b/t\u00C8w\u00C8 =") + Dp(2, V.D_tW) +
                         QStringLiteral("), \u00DEl\u00DE\u00C8ew\u00C8 = ") + Dp(2, V.lamew),
                 QString(), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("and from Table 5.2 AS4100 ,"));
  DrawReportLine(rc, QStringLiteral("Flange plasticity limit, \u00DEl\u00DE\u00C8ep\u00C8 = ") + QString::number(V.PL1) +
                         QStringLiteral(", Yield limit, \u00DEl\u00DE\u00C8ew\u00C8 = ") + QString::number(V.YL1),
                 QString(), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Web plasticity limit, \u00DEl\u00DE\u00C8ep\u00C8 = ") + QString::number(V.Pl2) +
                         QStringLiteral(", Yield limit, \u00DEl\u00DE\u00C8ew\u00C8 = ") + QString::number(V.YL2),
                 QString(), kSymbolFont);
  // The element nearer its yield limit governs; a zero limit counts as not governing.
  const double flange = V.YL1 != 0 ? V.lamef / V.YL1 : 0, web = V.YL2 != 0 ? V.lamew / V.YL2 : 0;
  // Slenderness is compared as a share of its yield limit, not as a bare figure. With 8 against 16
  // for the flange and 69 against 115 for the web, the shares are 0.5 and 0.6, so the web is
  // named. A tie, including two zero limits, names the flange.
  DrawReportLine(rc, flange >= web ? QStringLiteral("Flange is the critical element (") + ElementText(V.LES_F) + QStringLiteral(")")
                                   : QStringLiteral("Web is the critical element  (") + ElementText(V.LES_W) + QStringLiteral(")"));
  // The section slenderness and its two limits are read from the record and not picked by the
  // comparison above, so the engine's choice of element has to agree with the one just named.
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" \u00DEl\u00DE\u00C8s\u00C8 = ") + Dp(2, V.lams) +
                         QStringLiteral(", \u00DEl\u00DE\u00C8sp\u00C8 = ") + QString::number(V.PL) +
                         QStringLiteral(", \u00DEl\u00DE\u00C8sy\u00C8 = ") + QString::number(V.YL),
                 QString(), kSymbolFont);
  QString k;
  // The compact test comes first and the limits belong to the lower class: a slenderness equal to
  // PL is compact, one equal to YL is non-compact. With PL = 9 and YL = 16, a slenderness of 12.4
  // fails both tests and ends as non-compact.
  if (V.PL >= V.lams)
    k = QStringLiteral("compact, \u00DE\\\u00DE according to Cl. 5.2.3");
  else if (V.YL < V.lams)
    k = QStringLiteral("slender, \u00DE\\\u00DE according to Cl. 5.2.5");
  else
    k = QStringLiteral("non-compact, \u00DE\\\u00DE according to Cl. 5.2.4");
  // Ze goes out undivided beside the 10^3 label, so the record must already hold it in thousands
  // of mm^3.
  DrawReportLine(rc,
                 AppendHoleCopeNote(ctx.point, QStringLiteral("Section is considered ") + k + QStringLiteral(" Z\u00C8e\u00C8 = ") +
                                                   ctx.Rule(RR::Inertia, V.Ze) + QStringLiteral(" x 10^3^ mm^3^")),
                 QString(), kSymbolFont);
  DrawBlankReportLine(rc);
}

// Chooses between the user's factor and the calculated one and says which it was. It affects the
// text alone: the effective length printed after the factors is the stored one and is not worked
// again from them.
QString OverrideOr(bool apply, double override, double calculated, const QString& calculatedNote) {
  return apply ? Dp(2, override) + QStringLiteral(" (user defined)") : Dp(2, calculated) + calculatedNote;
}

// AS 4100 Cl 5.3 - 5.6: the segment's restraints, effective length and
// member moment capacity.
void SegmentLines(TReportCursor& rc, const CalcTextContext& ctx, const CombinationSteelProperties4100SaveDataType& C,
                  const CombinationSteelProperties4100Class& record, const CheckPointCombinationDataSaveDataType& R,
                  const CheckPointSteelProperties4100SaveDataType& V) {
  // Kept for two uses: it is printed as it stands here, and further down its letters tell which
  // ends of the segment are unrestrained.
  const QString restraint = record.RestraintStr();
  const auto& S = ctx.span()->spanData;
  const bool yAxis = ctx.axis == lat_YAxis;
  // One rounding rule for the moments of this block, so that a value repeated on several lines
  // reads the same on each.
  const auto M = [&](double v) { return ctx.Rule(RR::Moment, v); };
  DrawReportLine(rc, QStringLiteral("Segment effective length modification condition [") + restraint +
                         QStringLiteral("]  (using Cl. 5.6.3)"));
  // The initial text stands for loads at the top. Bottom replaces it, and whatever is neither top
  // nor bottom reads as shear centre.
  QString height = QStringLiteral("Compression Flange or edge");
  if (R.LoadHeightType == lht_Bottom)
    height = QStringLiteral("Tension Flange or edge");
  else if (R.LoadHeightType != lht_Top)
    height = QStringLiteral("shear centre");
  DrawReportLine(rc, QStringLiteral("Critical load action determined from loads applied at ") + height);
  // Full lateral restraint is shown by comparing the restraint spacing with its limit. The twist,
  // load height and rotation factors and the effective length are printed only when that restraint
  // is missing.
  if (C.FLR) {
    DrawReportLine(rc, QStringLiteral(" Full lateral restraint condition determined (AS4100:1998 Cl. 5.3) assumming ") +
                           record.FLRcondition());
    // Both lengths are cut to whole numbers, so 1499.8 against 1620.4 reads 1499 <= 1620. Cutting
    // both the same way cannot reverse the comparison; at most the two sides become equal.
    DrawReportLine(rc, QStringLiteral(" as applied restraint spacing = ") + QString::number(RoundedCount(std::trunc(R.Lcomp))) +
                           QStringLiteral(" <= ") + QString::number(RoundedCount(std::trunc(C.FLRChkCalcValue))) +
                           QStringLiteral(" (using Cl. 5.3.2.4)"));
  } else {
    // Has to run before the lines that pass eq, since they are set out against this column. The
    // text given is the widest kind of label in the group.
    SetEqualsColumn(rc, QStringLiteral("Segment effective length L\u00C8e\u00C8 := "));
    const QString eq = QStringLiteral("=");
    DrawReportLine(rc, QStringLiteral("Twist restraint k\u00C8t\u00C8 = ") +
                           OverrideOr(S.ApplyOverRideKt, S.OverRideKt, C.Kt, QStringLiteral(" ( calculated using AS4100,Table 5.6.3(1))")),
                   eq);
    DrawReportLine(rc, QStringLiteral("Load height k\u00C8l\u00C8 = ") +
                           OverrideOr(S.ApplyOverRideKl, S.OverRideKl, C.Kl, QStringLiteral(" ( Calculated from AS4100,Table 5.6.3(2))")),
                   eq);
    DrawReportLine(rc, QStringLiteral("Lateral rotation restraint k\u00C8r\u00C8 = ") +
                           OverrideOr(S.ApplyOverRideKr, S.OverRideKr, C.Kr, QStringLiteral(" ( Calculated from AS4100,Table 5.6.3(3))")),
                   eq);
    DrawReportLine(rc, QStringLiteral("Segment effective length L\u00C8e\u00C8 = ") + ctx.Rule(RR::Distance, C.Le) +
                           QStringLiteral(" mm (Cl. 5.6.3)"),
                   eq);
  }
  DrawBlankReportLine(rc);
  DrawReportLine(rc, QStringLiteral("Now according to Cl. 5.3.2.4, using \u00DEb\u00DE\u00C8m\u00C8 = ") + Dp(1, V.Betam) +
                         QStringLiteral(", the section") +
                         (C.FLR ? QStringLiteral(" has Full lateral restraints") : QStringLiteral(" is not Fully laterally restrained")),
                 QString(), kSymbolFont);
  // The final member capacity from the combination, for the axis being reported. It already
  // contains the outcome of the cap and of the free-end rule that are explained below.
  const double Mb = yAxis ? R.Mby : R.Mbx;
  // A fully restrained segment has no buckling reduction to explain, so the capacity is stated and
  // the moment modification and slenderness working is skipped.
  if (C.FLR) {
    DrawReportLine(rc, QStringLiteral("Allowable capacity, M\u00C8b\u00C8 = ") + M(Mb) + QStringLiteral(" kN.m"));
    return;
  }
  // The first letter describes the left end and the second the right; U in either case means
  // unrestrained. For "FU" the left restraint location is printed and the right end is reported as
  // having none. A missing letter counts as restrained.
  const QString upper = restraint.toUpper();
  const bool leftFree = upper.size() > 0 && upper[0] == u'U', rightFree = upper.size() > 1 && upper[1] == u'U';
  QString ends = leftFree ? QStringLiteral("With no restraint at the LHE")
                          : QStringLiteral("With left restraint location = ") + Dp(1, C.LBatLoc);
  ends += rightFree ? QStringLiteral(" and no restraint at the RHE")
                    : QStringLiteral(", right restraint location = ") + Dp(1, C.RBatLoc);
  DrawReportLine(rc, ends);
  // The five moments run from the left end of the segment to the right, followed by the largest
  // one, which comes from the combination and not from this list.
  DrawReportLine(rc, QStringLiteral("Segment Qtr Pt Moments => [") + M(C.Ml) + QStringLiteral(" | ") + M(C.M2) +
                         QStringLiteral(" | ") + M(C.M3) + QStringLiteral(" | ") + M(C.M4) + QStringLiteral(" | ") + M(C.Mr) +
                         QStringLiteral("] & Max = ") + M(R.Mm) + QStringLiteral(" kN.m"));
  // One unrestrained end is enough to bring in the additional free-end check and to change the
  // clause quoted for the moment modification factor.
  const bool free = upper.contains(u'U');
  // alpha_m, alpha_s and Ms with the places that make Mb = alpha_m alpha_s
  // Ms close (alpha_s to three places at least: two lose a per cent of Mb),
  // and alpha_s of a free end with those that close Mb' = alpha_s Ms.
  const double Ms = yAxis ? C.Ms_y : C.Ms_x;
  // The cap is not stored as a flag but recognised from the figures. With factors 1.75 and 0.8 and
  // Ms = 100 the product is 140; a stored capacity of 100 differs from it, so it was capped. With
  // 1.2 in place of 1.75 both are 96 and the product is shown. The tolerance is relative, with a
  // floor for capacities below 1 kN.m.
  const bool capped = std::fabs(C.Om * C.Os * Ms - C.Mb_oh1) > 1e-6 * std::max(1.0, std::fabs(C.Mb_oh1));
  // The same test for the free-end capacity, whose product has only the slenderness factor and Ms.
  const bool freeCapped = std::fabs(C.Osoh * Ms - C.Mb_oh2) > 1e-6 * std::max(1.0, std::fabs(C.Mb_oh2));
  // These texts are the targets that the printed factors have to multiply out to.
  const QString mbText = M(C.Mb_oh1), mbFreeText = M(C.Mb_oh2);
  // The results come back by position: f[0] is the moment modification factor, f[1] the
  // slenderness factor, f[2] the slenderness factor of the free end and f[3] Ms. Inserting or
  // moving an operand means changing each use of f and t. Both products are settled in one search
  // because they share Ms, which must read the same on both lines.
  const QStringList f = ClosingOperandTexts(
      {{C.Om, 2}, {C.Os, 3}, {C.Osoh, 3}, {Ms, RulePlaces(ctx.settings, RR::Moment, Ms), 2}}, [&](const QStringList& t) {
        // The test works on the rounded texts, not the stored values, because a reader can only
        // multiply what is printed. For 1.35 x 0.8344 x 200 = 225.288, three places in the second
        // factor give 225.18, which reads 225.2 instead of 225.3; a fourth place closes the line.
        const double ms = t[3].toDouble();
        // A capped product does not equal its result whatever places are used, so its condition is
        // waived. The free-end condition is also waived when there is no free end, as that line is
        // not printed.
        return (capped || WorkedValueReads(t[0].toDouble() * t[1].toDouble() * ms, mbText)) &&
               (!free || freeCapped || WorkedValueReads(t[2].toDouble() * ms, mbFreeText));
      });
  const QString msText = f[3];
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" moment modification factor \u00DEa\u00DE\u00C8m\u00C8 = ") + f[0] +
                         (free ? QStringLiteral(" (Table 5.6.2)") : QStringLiteral(" (Cl. 5.6.1.1 (a) (iii))")),
                 QString(), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Solving eqn. 5.6.1.1(3), gives M\u00C8oa\u00C8 = ") + M(C.Moa) + QStringLiteral(" kN.m"));
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" slenderness reduction factor \u00DEa\u00DE\u00C8s\u00C8 = ") + f[1] +
                         QStringLiteral(" (eqn. 5.6.1.1(2))"),
                 QString(), kSymbolFont);
  // The multiplication is left out when the result was capped, because the factors shown would not
  // give the figure after the equals sign. The line that follows then states the cap.
  DrawReportLine(rc,
                 QStringLiteral("Now solving eqn. 5.6.1.1(1), minimum(\u00DEa\u00DE\u00C8m\u00C8 \u00DEa\u00DE\u00C8s\u00C8 M\u00C8s\u00C8 , "
                                "M\u00C8s\u00C8) gives M\u00C8b\u00C8 = ") +
                     (capped ? QString() : f[0] + QStringLiteral(" x ") + f[1] + QStringLiteral(" x ") + msText + QStringLiteral(" = ")) +
                     mbText + QStringLiteral(" kN.m"),
                 QString(), kSymbolFont);
  // The cap at Ms of Cl 5.6.1.1: printed when the product was cut to Ms. The
  // free-end rule below lowers Mb on its own line.
  if (capped)
    DrawReportLine(rc, QStringLiteral("but M\u00C8b\u00C8 <= M\u00C8s\u00C8, ") + kSteelTherefore +
                           (yAxis ? QStringLiteral(" M\u00C8by\u00C8 = ") : QStringLiteral(" M\u00C8bx\u00C8 = ")) + mbText +
                           QStringLiteral(" kN.m"),
                   QString(), kSymbolFont);
  // The free-end rule leads to a second capacity by another route: a buckling moment that already
  // includes the modification factor, a new slenderness factor from it, and that factor times Ms.
  if (free) {
    DrawReportLine(rc, QStringLiteral("Since segment is unrestrained at one end, check M\u00C8b\u00C8 according to cl. 5.6.2 (ii)"));
    // Mob takes the table's alpha_m, which may differ from the one used above.
    const QStringList mo = ClosingOperandTexts({{C.Om1, 2}, {C.Moa, RulePlaces(ctx.settings, RR::Moment, C.Moa)}},
                                               [&](const QStringList& t) {
                                                 // Places are searched separately for this product,
                                                 // as it shares no printed factor with the capacity
                                                 // lines and so cannot disturb them.
                                                 return WorkedValueReads(t[0].toDouble() * t[1].toDouble(), M(C.Mob));
                                               });
    DrawReportLine(rc, QStringLiteral("Taking \u00DEa\u00DE\u00C8m\u00C8 into the buckling moment, M\u00C8ob\u00C8 = "
                                      "\u00DEa\u00DE\u00C8m\u00C8 M\u00C8oa\u00C8 = ") +
                           mo[0] + QStringLiteral(" x ") + mo[1] + QStringLiteral(" = ") + M(C.Mob) + QStringLiteral(" kN.m"),
                   QString(), kSymbolFont);
    DrawReportLine(rc, QStringLiteral("With M\u00C8ob\u00C8 = ") + M(C.Mob) + QStringLiteral(" kN.m gives \u00DEa\u00DE\u00C8s\u00C8 = ") +
                           f[2],
                   QString(), kSymbolFont);
    // ADOPT marks the free-end capacity when it is below the first one: 88 against 96 is adopted,
    // 104 against 96 is not. The choice is only reported here; the factored capacity printed
    // afterwards is formed from R.Mbx or R.Mby.
    DrawReportLine(rc, kSteelTherefore + QStringLiteral(" M\u00C8b\u00C8' = ") +
                           (freeCapped ? QStringLiteral("M\u00C8s\u00C8 = ")
                                       : QStringLiteral("\u00DEa\u00DE\u00C8s\u00C8 M\u00C8s\u00C8 = ") + f[2] + QStringLiteral(" x ") +
                                             msText + QStringLiteral(" = ")) +
                           mbFreeText + QStringLiteral(" kN.m ") +
                           (C.Mb_oh2 >= C.Mb_oh1 ? QStringLiteral(" >  M\u00C8b\u00C8")
                                                 : QStringLiteral(" <  M\u00C8b\u00C8 \u00DE\\\u00DE ADOPT")),
                   QString(), kSymbolFont);
  }
}

// The shear and bending check of the point under its moment working: the
// same lines as its own block.
void ShearBendingBlock(TReportCursor& rc, const CalcTextContext& ctx) {
  // The blank line sets this check apart from the bending verdict printed just before it.
  DrawBlankReportLine(rc);
  DrawTextWithStyle(rc, QStringLiteral("Shear and bending check"), kStyleUnderline);
  WriteSteelShearBendingLines(rc, ctx);
}

// AS/NZS 4600 Cl 3.3.1 and 3.3.3: distortional buckling and the critical moment.
void ColdFormedBendingLines(TReportCursor& rc, const CalcTextContext& ctx, const CombinationSteelProperties4100SaveDataType& C,
                            const CheckPointCombinationDataSaveDataType& R) {
  const int n = ctx.span()->basicData.NumberOf;
  // About the Y axis, or with no positive effective length, there are no distortional buckling
  // figures to show and the section is treated as fully restrained.
  if (ctx.axis == lat_YAxis || C.Le <= 0) {
    DrawReportLine(rc, QStringLiteral("with Full Lateral restraint deemed to exist, use effective section capacity"));
  } else {
    DrawReportLine(rc, QStringLiteral("with an effective length of Compressive flange = ") + WholeNumberText(C.LSB_L) + QStringLiteral(" mm"));
    DrawReportLine(rc, QStringLiteral("and using Clauses 3.3.1 & 3.3.3.3 of AS/NZS 4600"));
    // Divided by a million to suit the 10^6 in the unit: 45000000 prints as 45.00.
    DrawReportLine(rc, QStringLiteral("with an effective torsional Rigidity GJ\u00C8e\u00C8 = ") + Dp(2, C.LSB_GJe / 1000000) +
                           QStringLiteral(" x 10^6^ Nmm^2^"));
    DrawReportLine(rc, QStringLiteral("gives a Distortional Buckling moment M\u00C8od\u00C8 = ") + Dp(2, C.LSB_Mod) + QStringLiteral(" kNm"));
    DrawReportLine(rc, QStringLiteral(" Now, with an initial yield moment of M\u00C8y\u00C8 = ") + Dp(2, C.LSB_My) +
                           QStringLiteral(" kNm gives \u00DEl\u00DE\u00C8d\u00C8 = ") + Dp(3, C.LSB_Lamba_d),
                   QString(), kSymbolFont);
  }
  if (ctx.point.pointData.HasOverlap) DrawReportLine(rc, QStringLiteral("**** Lapped section "));
  QString mc = kSteelTherefore + QStringLiteral(" critical moment M\u00C8c\u00C8");
  if (n > 1) mc += QStringLiteral(" x ") + QString::number(n) + QStringLiteral(" off");
  DrawReportLine(rc, mc + QStringLiteral(" = ") + Dp(2, C.LSB_Mc) + QStringLiteral(" kNm"), QString(), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Design Moment Capacity M\u00C8b\u00C8 = ") + Dp(2, 0.9 * R.Mbx) + QStringLiteral(" kNm"));
}

}  // namespace

// Runs the limit state working from the records of one point and one combination. It returns true
// on every path, so the dispatcher closes the block even when it holds no more than the critical
// location.
bool WriteSteelBendingText(TReportCursor& rc, const CalcTextContext& ctx) {
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const auto* pointRecord = ctx.point.steelData4100();
  const auto* combRecord = comb ? comb->steelData4100() : nullptr;
  // Written before the records are tested, so a point without them still shows where it lies.
  ctx.CriticalLocation(rc);
  // The code below dereferences all four pointers without further tests, so this line has to stay
  // ahead of the references taken from them.
  if (!span || !comb || !pointRecord || !combRecord) return true;
  const auto& S = span->spanData;
  const auto& C = combRecord->steelData;
  const auto& V = pointRecord->steelData;
  const auto& R = comb->combData;
  const bool yAxis = ctx.axis == lat_YAxis;
  const SteelType t = S.TypeOfSteel;
  const auto M = [&](double v) { return ctx.Rule(RR::Moment, v); };
  double ratio = 0;
  // Cold-formed kinds must leave before the AS 4100 lines, since their working rests on a
  // different set of stored figures. The verdict is left out when no ratio was stored for this
  // combination.
  if (IsColdFormedSteel(t)) {
    ColdFormedBendingLines(rc, ctx, C, R);
    if (StoredCheckRatio(ctx.point, at_Moment, ctx.combination, ratio)) ctx.Verdict(rc, ratio);
    return true;
  }
  const int n = span->basicData.NumberOf;
  if (!ClassifiedKind(t)) {
    QString line = yAxis ? QStringLiteral("Y-axis") : QStringLiteral("X-Axis");
    // The effective modulus the section capacity was formed from.
    const double Ze = yAxis ? V.Zeyy : V.Zexx;
    // Zexx and Zeyy are held in mm^3 for one member, hence the division by 1000 and the
    // multiplication by the number off. Two off at 500000 mm^3 print as 1000 x 10^3, under the
    // "For 2 off" prefix added below.
    line += QStringLiteral(" Z\u00C8eff \u00C8 = ") + ctx.Rule(RR::Inertia, n * Ze / 1000) + QStringLiteral(" x 10^3^ mm^3^");
    if (t == UB || t == UC) line += QStringLiteral(" I-beam ");
    if (t == CH) line += QStringLiteral(" Channel ");
    if (n > 1) line = QStringLiteral("For ") + QString::number(n) + QStringLiteral(" off => ") + line;
    DrawReportLine(rc, line);
    // Stays in this branch because it comments on the modulus line just printed; classified kinds
    // do not get haunch lines.
    HaunchLines(rc, ctx);
  } else {
    ClassificationLines(rc, ctx, V);
  }
  // Section capacity of a single member, unlike the modulus above, which covers the number off.
  const QString Ms = M(yAxis ? C.Ms_y : C.Ms_x);
  DrawReportLine(rc, QStringLiteral("Member section capacity, M\u00C8s\u00C8 = ") + Ms + QStringLiteral(" kN.m (Cl. 5.2.1)"));
  SegmentLines(rc, ctx, C, *combRecord, R, V);
  // The factored capacity about the axis being reported.
  const double Mb = yAxis ? R.Mby : R.Mbx;
  // The number off and the capacity factor enter together here. A capacity of 50 kN.m with two off
  // and a factor of 0.9 gives 50 x 2 x 0.9 = 90 kN.m. The sign of the capacity is dropped.
  QString factored = QStringLiteral("With \u00DEf\u00DE = ") + Dp(1, S.PhiMoment) +
                     QStringLiteral(" Gives a Factored Allowable moment = ") + M(std::fabs(Mb * n) * S.PhiMoment) +
                     QStringLiteral(" kN.m");
  if (n > 1) factored += QStringLiteral("  (for ") + QString::number(n) + QStringLiteral(" off)");
  DrawReportLine(rc, factored, QString(), kSymbolFont);
  double r = 1;
  if (AppliedSteelSystemFactor(ctx, st_Bend, r))
    DrawReportLine(rc, QStringLiteral("Modify allowable by system fact of ") + Dp(2, r) +
                           QStringLiteral(", gives an Allowable moment = ") + M(Mb * S.PhiMoment * r) + QStringLiteral(" kN.m"));
  // A segment that buckles below the section capacity (Mb < Ms) fails as a
  // member, not as a section.
  const bool member = !C.FLR && std::fabs(Mb) < std::fabs(yAxis ? C.Ms_y : C.Ms_x) - 1e-6;
  // The wording follows the capacity that governed: Mb = 80 against Ms = 100 reads as a member
  // check, equal values as a section check. The small margin keeps rounding noise from turning a
  // section check into a member one, and full lateral restraint rules the member wording out.
  if (StoredCheckRatio(ctx.point, at_Moment, ctx.combination, ratio))
    ctx.Verdict(rc, ratio, member ? QStringLiteral("member") : QStringLiteral("section"));
  // The flag is set per combination, and the block comes after the bending verdict because it
  // carries a check of its own.
  if (C.CheckShearBending) ShearBendingBlock(rc, ctx);
  return true;
}

// The permissible stress form. The applied moment is given by the caller, while the allowable
// stress and the equation it came from are read from the records. Only the span is essential:
// without a combination the allowable reads as zero, and without point data the allowable lines
// are left out.
bool WriteSteelBendingAS1250Text(TReportCursor& rc, const CalcTextContext& ctx, double M) {
  ctx.CriticalLocation(rc);
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!span) return true;
  const bool yAxis = ctx.axis == lat_YAxis;
  const double Z = yAxis ? span->spanData.Zyy : span->basicData.Zxx;
  // The members share the moment, so their moduli add up. A moment of 20 kN.m on two members of
  // 100000 mm^3 gives 20 x 10^6 / 200000 = 100 MPa. A modulus of practically zero gives a stress
  // of 0 instead of a division by zero.
  const double denominator = span->basicData.NumberOf * Z;
  // M* in kN.m over Z in mm^3: x 10^6 gives MPa, as the engine forms it.
  const double fb = std::fabs(denominator) > 1e-9 ? std::fabs(M * 1e6 / denominator) : 0;
  DrawReportLine(rc, QStringLiteral("Applied bending stress (") + (yAxis ? QStringLiteral("Y-axis") : QStringLiteral("X-Axis")) +
                         QStringLiteral(") = ") + ctx.Rule(RR::Stress, fb) + QStringLiteral(" MPa"));
  const SteelPropertiesClass* P = ctx.point.steelData();
  // The stored equation code steers the rest of the block. Without point data it is -1, which
  // matches none of the branches, so just the applied stress and the verdict appear. The same
  // happens for a code not tested below.
  const int e = P ? static_cast<int>(P->GetEqnArray(2)) : -1;
  const double allowable = comb ? (yAxis ? comb->combData.Fby : comb->combData.Fbx) : 0;
  // Shared by the branches below, which exclude one another, so the allowable stress is printed at
  // most once, after whatever working belongs to its equation.
  const auto allowableLine = [&] {
    DrawReportLine(rc, QStringLiteral("Allowable bending stress = ") + ctx.Rule(RR::Stress, allowable) + QStringLiteral(" MPa, ") +
                           SteelEquationReference(e));
  };
  // These equations have no intermediate figures to show, so the allowable stress follows
  // directly.
  if (e == 3 || e == 10) allowableLine();
  // The coefficients come first, then the buckling stress they lead to, then the allowable stress,
  // so the reader can follow the derivation downwards.
  if ((e == 8 || e == 9) && P) {
    const auto& p = P->steelData;
    DrawReportLine(rc, QStringLiteral("From Cl. 5.5 AS1250 :"));
    DrawReportLine(rc, QStringLiteral("k\u00C81\u00C8 = ") + Dp(1, p.K1) + QStringLiteral(", k\u00C82\u00C8 = ") + Dp(1, p.K2) +
                           QStringLiteral(", A = ") + Dp(2, p.A) + QStringLiteral(", B = ") + Dp(2, p.B) +
                           QStringLiteral(", c\u00C81\u00C8 = ") + Dp(2, p.C1) + QStringLiteral(" and c\u00C82\u00C8 = ") + Dp(2, p.C2));
    DrawReportLine(rc, QStringLiteral("Gives F\u00C8ob \u00C8= ") + ctx.Rule(RR::Stress, p.Fob) + QStringLiteral(" MPa, Eqn. 5.5 AS1250"));
    allowableLine();
  }
  if (e == 11 && P) {
    DrawReportLine(rc, QStringLiteral("With b\u00C81 \u00C8/T\u00C81\u00C8= ") + Dp(2, P->steelData.B1));
    allowableLine();
  }
  double ratio = 0;
  // The ratio is the one the design stored; it is not formed again from the two stresses printed
  // above.
  if (StoredCheckRatio(ctx.point, at_Moment, ctx.combination, ratio)) ctx.Verdict(rc, ratio);
  return true;
}
