/*
 * Draws the serviceability part of a calculation page: the deflection check, and the floor
 * vibration checks for a static point load and for natural frequency. The drawing routines take a
 * filled record and the settings and write lines through the shared report cursor, so the order of
 * calls is the order on the page. The deflection check composes its texts before drawing them,
 * because the shared "=" column and the printed places depend on several lines together. The
 * vibration checks either rework their figures from a record of inputs or restate stored results.
 */
#include "ServiceabilityTexts.h"

#include <algorithm>
#include <cmath>

#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace serviceability_texts {

// Wraps a run of text on both sides to switch it to the alternate font. It has to stay above
// kTherefore, which is built from it: objects at namespace scope in one file are initialised in
// the order they are defined.
const QString kSym(AlternateFontMark);
// The Symbol font's "therefore" sign.
const QString kTherefore = kSym + "\\" + kSym;

// These three only fix the rounding rule, so that a figure of one kind follows the same setting
// wherever it is printed.
QString D(const VeskSystemDataClass& s, double v) { return RoundedText(s, VeskRoundingRule::Distance, v); }
QString F(const VeskSystemDataClass& s, double v) { return RoundedText(s, VeskRoundingRule::Stress, v); }
QString I(const VeskSystemDataClass& s, double v) { return RoundedText(s, VeskRoundingRule::Inertia, v); }

// The "=" column from a label, measured and not drawn.
void SetEqualsColumn(TReportCursor& rc, const QString& label) {
  // Measuring works on a copy of the rectangle, so the cursor does not move, while rc.columns is
  // passed itself and keeps the column found.
  VeskDrawTextClass item(nullptr);
  item.SetData(label, QStringLiteral("|="));
  TVeskRect scratch = rc.rect;
  MeasureTextLine(rc.canvas, rc.columns, scratch, item);
}

// The "=" column of the widest of the lines to be aligned, so that none of
// them starts left of the block (Symbol runs measured as drawn).
void SetEqualsColumnForLines(TReportCursor& rc, const QStringList& lines) {
  // Each line is measured into its own probe, so one line's column cannot influence the next. The
  // -1 stands for no column found, and then none is set below.
  int widest = -1;
  for (const QString& line : lines) {
    TVeskTextColumns probe;
    VeskDrawTextClass item(nullptr);
    item.SetData(line, QStringLiteral("|="), QStringLiteral("Symbol"));
    TVeskRect scratch = rc.rect;
    MeasureTextLine(rc.canvas, probe, scratch, item);
    if (probe.IsSet(u'=')) widest = std::max(widest, probe.Column(u'='));
  }
  rc.columns.Bind(rc.canvas, nullptr);
  if (widest >= 0) rc.columns.Set(u'=', widest);
}

// Small factors keep two decimals because a whole number would hide them: 1.55 reads "1.55", while
// 3 reads "3".
QString AmplifierText(double kAmp) { return kAmp < 2 ? DecimalsText(2, kAmp) : WholeNumberText(kAmp); }

// A line bold and one point larger in a verdict colour.
void DrawFrequencyVerdict(TReportCursor& rc, const VeskSystemDataClass& settings, const QString& text, bool passed) {
  // The state has to exist before the colour and font are changed, since it restores at the
  // closing brace what it saw on construction.
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFontColor(ReportColour(settings, passed ? kReportGreen : kReportRed));
  rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 1), kStyleBold));
  DrawReportLine(rc, text);
}

}  // namespace serviceability_texts


// A cantilever is judged by its own limit alone. Any other span needs both a limit and a ratio, so
// a limit of 12 with a ratio of 0 returns false. Values within 1e-6 of zero count as not set.
bool DeflectionLimitsApply(bool cantilever, double cantileverLimit, double deflectionLimit, double allowableRatio) {
  // As the deflection check tests them (ConcreteCheckPoint.cpp).
  if (cantilever) return std::fabs(cantileverLimit) > 1e-6;
  return std::fabs(deflectionLimit) > 1e-6 && std::fabs(allowableRatio) > 1e-6;
}

// Returns the smaller of the set limit and span / ratio, or 0 when neither is usable. With a limit
// of 15, a ratio of 300 and a span of 3600, the quotient is 12 and 12 governs; with a limit of 10
// the set limit does. A cantilever ignores the ratio.
double GoverningDeflectionLimit(bool cantilever, double cantileverLimit, double deflectionLimit,
                                double allowableRatio, double designSpan) {
  const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
  if (cantilever) return positive(cantileverLimit) ? cantileverLimit : 0.0;
  double limit = positive(deflectionLimit) ? deflectionLimit : 0.0;
  if (positive(allowableRatio) && positive(designSpan)) {
    const double byRatio = designSpan / allowableRatio;
    // A limit of 0 means none was set, so it must not enter the minimum: it would win over the
    // quotient and leave no limit at all.
    limit = limit > 0 ? std::min(limit, byRatio) : byRatio;
  }
  return limit;
}

// Works in three steps: the figures, then the texts of the lines to be aligned, then the drawing.
// Returns 1 whether or not the combination was checked.
int DrawDeflectionCheck(TReportCursor& rc, const VeskSystemDataClass& settings, const DeflectionCheckData& d) {
  using namespace serviceability_texts;
  // The block is drawn without indent. Both ways out put the caller's indent back, and a new early
  // return has to do the same.
  const int entryTab = rc.rect.p_Tab;
  rc.rect.p_Tab = 0;
  if (!d.checked) {
    DrawReportLine(rc, QStringLiteral("Deflections not checked for this combination case"));
    rc.rect.p_Tab = entryTab;
    return 1;
  }
  // From here on s is used in place of d.deflection, so a value that is not finite counts as no
  // deflection.
  const double s = std::isfinite(d.deflection) ? d.deflection : 0.0;
  DrawCriticalLocationText(rc, d.distance, false, settings.systemData.ShowCritical);
  if (!d.liveLoadOnly && d.combination > 1) DrawReportLine(rc, QStringLiteral("Check using combined DL+LL limits"));
  // A system factor that is not a positive number divides nothing.
  const double k = std::isfinite(d.ksysD) && d.ksysD > 0 ? d.ksysD : 1.0;
  // The tolerance keeps a factor that is 1 but for rounding from producing the system factor
  // lines.
  const bool factored = std::fabs(k - 1) > 1e-9;
  const QString eq = QStringLiteral("=");
  // The limit in force at the point: a cantilever's own, as it was set.
  const double limit = d.cantilever ? d.cantileverLimit : d.deflectionLimit;
  // Up to two more places are allowed, so a limit set as 12.5 is not shown as 12 where the rule
  // gives whole millimetres.
  const QString limitText = KeptRuleText(settings, VeskRoundingRule::Distance, limit, 2);
  // The one limit of the combination, as the design summary shows it.
  const double governing =
      GoverningDeflectionLimit(d.cantilever, d.cantileverLimit, d.deflectionLimit, d.allowableRatio, d.designSpan);
  // At 0.01 mm or less no ratio and no verdict is printed. This also keeps the span from being
  // divided by zero just below.
  const bool deflects = std::fabs(s) > 0.01;
  const bool ratioLines = deflects && !d.cantilever;
  // The span over the deflection, judged against the allowable ratio.
  const double R = ratioLines ? std::fabs(d.spanLength / s) : 0.0;
  // R is 0 when there are no ratio lines; the text made from it is then neither drawn nor tested
  // against the printed operands.
  const QString appliedText = AppliedRatioText(R, d.allowableRatio);
  // The ratio against the combination's one limit, as its diagram and the
  // summary take it, never against a limit that does not govern.
  const double ratio = governing > 0 ? std::fabs(s) / governing : 0.0;
  // The stress ratio rounding of the settings is used both for the printed ratio and for the test
  // of the printed operands, so the two agree.
  const auto ratioText = [&](double v) { return CheckRatioText(settings.stressRatioRound(), v); };
  // The deflection and the limit with the places that make the ratio lines
  // close; the limit the combination takes from its set limit prints as set.
  const bool governingIsSet = std::fabs(governing - limit) <= 1e-9 * std::max(1.0, std::fabs(limit));
  const auto places = [&](double v) { return RulePlaces(settings, VeskRoundingRule::Distance, v); };
  // Looks for operand texts whose printed division gives the printed ratio. With a deflection of
  // 8.4, a limit of 12 and ratios to two places, "8" fails because 8/12 reads 0.67, while "8.4"
  // gives 0.70. A limit that is the set one starts with the places of its own text, one for "12.5"
  // and none for "12", and is allowed no more.
  const QStringList closing = ClosingOperandTexts(
      {{std::fabs(s), places(s), 3},
       {governing, governingIsSet ? int(limitText.section(u'.', 1).size()) : places(governing), governingIsSet ? 0 : 3}},
      [&](const QStringList& t) {
        // The texts are read back as numbers, because the test concerns what a reader would work
        // out from the page and not the unrounded values.
        const double shown = t[0].toDouble(), limitShown = t[1].toDouble();
        if (limitShown > 0 && ratioText(shown / limitShown) != ratioText(ratio)) return false;
        // A limit of span / ratio reads as the division its line prints.
        if (!governingIsSet && !d.cantilever && d.allowableRatio > 0 &&
            !WorkedValueReads(WholeNumberText(d.designSpan).toDouble() / WholeNumberText(d.allowableRatio).toDouble(), t[1]))
          return false;
        // An applied ratio shown as ">1000" is a bound and not a quotient, so there is nothing to
        // close. Otherwise the span over the printed deflection has to read as the printed ratio.
        return !ratioLines || appliedText.startsWith(QLatin1Char('>')) ||
               (shown > 0 && WorkedValueReads(d.spanLength / shown, appliedText));
      });
  // The closing text is a magnitude. The sign returns only in the deflection lines; the ratio
  // lines divide the magnitude.
  const QString sText = (s < 0 ? QStringLiteral("-") : QString()) + closing[0];
  // When the set limit governs, its own text is reused, so the limit line and the combination line
  // cannot show it with different places.
  const QString governingText = governingIsSet ? limitText : closing[1];
  // The lines aligned on "=", known before the first is drawn.
  const QString spanLine = QStringLiteral("Design span = ") + WholeNumberText(d.designSpan) + QStringLiteral(" mm");
  // Stays empty when neither case below applies, and an empty line is neither measured nor drawn.
  // The total deflection is divided by the system factor here, while the short term value prints
  // as recorded.
  QString deflectionLine;
  if (d.timber && factored)
    deflectionLine = d.liveLoadOnly ? QStringLiteral("Giving a short term deflection = ") + sText + QStringLiteral(" mm")
                                    : QStringLiteral("Giving a total deflection = ") +
                                          D(settings, d.totalDeflection / k) + QStringLiteral(" mm");
  else if (d.liveLoadOnly && d.combination > 1)
    deflectionLine = QStringLiteral("Short term deflection = ") + sText + QStringLiteral(" mm");
  QString limitLine = QStringLiteral("Deflection limit = ") + limitText + QStringLiteral(" mm");
  // Adds a note only; the limit itself is not altered here.
  if (d.deflectionSpanLimit > 0 && d.spanLength > d.deflectionSpanLimit)
    limitLine += QStringLiteral(" (Adjusted as Span > ") + D(settings, d.deflectionSpanLimit) + QStringLiteral("mm)");
  // This plain form stands for a cantilever and for a combination without an allowable ratio.
  QString governingLine = QStringLiteral("Combination limit = ") + governingText + QStringLiteral(" mm");
  // With a span of 3600 and a ratio of 300, a set limit of 15 gives "lesser of 15 and 3600/300 =
  // 12 mm", and a set limit of 10 gives "10 mm (lesser of 10 and 3600/300)".
  const QString spanOverRatio = WholeNumberText(d.designSpan) + QStringLiteral("/") + WholeNumberText(d.allowableRatio);
  // Where span / ratio governs the line works it to the limit it prints.
  if (!d.cantilever && d.allowableRatio > 0)
    governingLine = governingIsSet ? governingLine + QStringLiteral(" (lesser of ") + limitText + QStringLiteral(" and ") +
                                         spanOverRatio + QStringLiteral(")")
                                   : QStringLiteral("Combination limit = lesser of ") + limitText + QStringLiteral(" and ") +
                                         spanOverRatio + QStringLiteral(" = ") + governingText + QStringLiteral(" mm");
  // In the Symbol font "d" and "D" show as small and capital delta, so this line has to be drawn
  // with that font as the alternate, or the letters appear as they are.
  const QString ratioLine = kSym + "d" + kSym + " / " + kSym + "D" + kSym + " :(" + closing[0] + "/" +
                            governingText + ") = " + ratioText(ratio);
  const QString allowableLine = QStringLiteral("Allowable ratio = ") + WholeNumberText(d.allowableRatio);
  // The equals sign is dropped before a bound: 3600/8 prints as "(3600/8) = 450", but 3600/2
  // against an allowable of 300 as "(3600/2) >1000".
  const QString appliedLine = QStringLiteral("Applied ratio :(") + WholeNumberText(d.spanLength) + "/" +
                              closing[0] + (appliedText.startsWith(QLatin1Char('>')) ? ") " : ") = ") + appliedText;
  // The first entry is a label measured for its width and not drawn from this list. It reserves
  // room even when its line is left out, as for a factored member that is not timber.
  QStringList aligned{factored ? (d.liveLoadOnly ? QStringLiteral("Giving a short term deflection =")
                                                 : QStringLiteral("Giving a total deflection ="))
                               : (d.liveLoadOnly ? QStringLiteral("Short term deflection =")
                                                 : QStringLiteral("Allowable ratio = ")),
                      spanLine, limitLine, governingLine};
  if (!deflectionLine.isEmpty()) aligned << deflectionLine;
  if (deflects) aligned << ratioLine;
  if (ratioLines) aligned << allowableLine << appliedLine;
  // Has to come after all the texts are composed and before the first is drawn, since a line
  // already on the canvas cannot be shifted.
  SetEqualsColumnForLines(rc, aligned);
  DrawReportLine(rc, spanLine, eq);
  // A note for the reader; no figure on the page is changed by it here.
  if (d.australian && d.isLVL && d.moisture < 25 && d.emc > 15)
    DrawReportLine(rc, QStringLiteral("E modified by j\u00C86\u00C8 according to CL. 8.4.3 AS1720 1997"));
  // Both 0 and 1 are taken as no reduction, so the line appears only for a real factor such as
  // 0.85.
  if (d.gBird != 0 && d.gBird != 1)
    DrawReportLine(rc, QStringLiteral("Includes stiffness reduction Gbird := ") + DecimalsText(3, d.gBird) +
                           QStringLiteral(" at birds mouth"));
  if (d.timber && factored)
    DrawReportLine(rc, QStringLiteral("Total deflection divided by system factor of ") + DecimalsText(2, k));
  if (!deflectionLine.isEmpty()) DrawReportLine(rc, deflectionLine, eq);
  DrawReportLine(rc, limitLine, eq);
  DrawReportLine(rc, governingLine, eq);
  if (deflects) {
    DrawReportLine(rc, ratioLine, eq, QStringLiteral("Symbol"));
    // The first verdict takes deflection over limit, where smaller is better. The second, below,
    // takes span over deflection, where larger is better: 450 against an allowable of 300 is on
    // the good side.
    DrawCheckResultLine(rc, d.allowableStress, ratio, QStringLiteral("deflection limit"),
                        kTherefore + " Ratio = ", settings);
    if (ratioLines) {
      DrawReportLine(rc, allowableLine, eq);
      DrawReportLine(rc, appliedLine, eq);
      DrawCheckRatioLine(rc, settings, d.allowableRatio, R, kTherefore + " Limit ratio = ");
    }
  }
  rc.rect.p_Tab = entryTab;
  return 1;
}

// Draws the inputs, then the intermediate factors, then the calculated and allowable deflections
// and the verdict. The results come from CalcStaticLoadResponse, so a change to the method belongs
// there and not in these lines.
void DrawStaticPointLoadCheck(TReportCursor& rc, const VeskSystemDataClass& settings, const FloorVibrationData& d) {
  using namespace serviceability_texts;
  DrawUnderlinedHeading(rc, QStringLiteral("Dynamics details"));
  DrawTextWithStyle(rc, QStringLiteral("Static point load check"), kStyleHeading);
  DrawReportLine(rc, QStringLiteral("Current span = ") + D(settings, d.spanLength) + QStringLiteral(" mm  @ ") +
                         D(settings, d.spacing) + QStringLiteral(" mm c/c"));
  DrawReportLine(rc, QStringLiteral("Design floor width = ") + D(settings, d.spanLength) + QStringLiteral(" mm") +
                         QStringLiteral("  consisting of ") + D(settings, d.crossingDepth) +
                         (d.flooring ? QStringLiteral(" mm Thick ") : QStringLiteral(" mm Deep ")) +
                         F(settings, d.crossingE) + QStringLiteral(" MPa ") +
                         (d.flooring ? QStringLiteral(" Flooring") : QStringLiteral(" Joists")));
  DrawReportLine(rc, QStringLiteral("Determination of Load distribution: (with K\u00C8amp\u00C8 =") +
                         AmplifierText(d.kAmp) + QStringLiteral(")"));
  // The engine's own figures, so the page restates what was checked.
  StaticLoadResponseInput in;
  // The calculation uses the span times its modifier, while the heading above prints the span
  // unmodified. The two differ whenever the modifier is not 1.
  in.L = d.spanLength * d.modifierFactor;
  in.E = d.YMod;
  in.I = d.Ixx;
  in.spacing = d.spacing;
  in.actsAlone = d.actsAlone;
  in.crossingEIxx = d.crossingEIxx;
  in.crossingSpacing = d.crossingSpacing;
  in.crossingWidth = d.crossingWidth;
  in.kAmp = d.kAmp;
  const StaticLoadResponseResult r = CalcStaticLoadResponse(d.material, d.designVariables, in);
  QString crossing = (d.flooring ? QStringLiteral("Flooring : E\u00C8c\u00C8= ")
                                 : QStringLiteral("Crossing member : E\u00C8c\u00C8= ")) +
                     F(settings, d.crossingE) + QStringLiteral(" Mpa") + QStringLiteral(" T\u00C8f\u00C8= ") +
                     D(settings, d.crossingDepth) + QStringLiteral(" mm");
  // Width and spacing are left out for flooring because the flag means that they are equal.
  if (!d.flooring)
    crossing += QStringLiteral(", Wid = ") + D(settings, d.crossingWidth) + QStringLiteral(" & Space = ") +
                D(settings, d.crossingSpacing) + QStringLiteral(" mm");
  DrawReportLine(rc, crossing + QStringLiteral(" => h\u00C8c\u00C8= ") + DecimalsText(3, r.Kc));
  // The inertia is divided by a million to match the printed power of ten: 85 300 000 mm4 is
  // passed on as 85.3.
  DrawReportLine(rc, QStringLiteral("Joist : E\u00C8b\u00C8= ") + F(settings, d.YMod) + QStringLiteral(" Mpa") +
                         QStringLiteral(", I\u00C8b\u00C8= ") + I(settings, d.Ixx / 1000000) +
                         QStringLiteral(" x10^6^ mm^4^  => h\u00C8b\u00C8= ") + DecimalsText(3, r.Kb));
  // The plus signs bind tighter than the conditional, so the count of crossing joists belongs
  // wholly to the second choice and flooring gets only the first sentence.
  DrawReportLine(rc, d.flooring ? QStringLiteral("Now, as flooring is continuous")
                                : QStringLiteral("Now, with nc = ") + WholeNumberText(r.n) +
                                      QStringLiteral(" (Number of Crossing joists)"));
  const auto& m = d.material;
  // The operands are rounded to two decimals for print, but the result is r.Kd as calculated.
  // Working the line by hand can therefore differ in the last places.
  DrawReportLine(rc, QStringLiteral("g\u00C841\u00C8= ") + DecimalsText(2, m.DynamicFactor1) + " - " +
                         DecimalsText(2, m.DynamicFactor2) + " x log(" + WholeNumberText(r.n) + " x " +
                         DecimalsText(2, r.Kc) + "/" + DecimalsText(2, r.Kb) + " + " +
                         DecimalsText(2, m.DynamicFactor3) + ") = " + DecimalsText(3, r.Kd) +
                         QStringLiteral(" (Load reduction Factor)"));
  DrawReportLine(rc, QStringLiteral("Calculated deflection = ") + D(settings, r.deflection) + QStringLiteral(" mm"));
  // A fourth factor within 1e-6 of zero means no span threshold, and the note is left out. The
  // comparison takes the modified span in.L, not the printed one.
  if (std::fabs(m.DynamicFactor4) >= 1e-6 && in.L > m.DynamicFactor4)
    DrawReportLine(rc, QStringLiteral("As span (spn) >= ") + D(settings, m.DynamicFactor4) +
                           QStringLiteral(" then limit to ") + m.DynamicFactor6.ToString());
  DrawReportLine(rc, QStringLiteral("Allowable deflection = ") + D(settings, r.allowed) + QStringLiteral(" mm"));
  // An allowance the engine could not find passes no deflection: the
  // engine's ratio over its least allowance stands.
  DrawCheckResultLine(rc, d.allowableStress, r.ratio, QStringLiteral("deflection limit"), kTherefore + " Deflection ratio = ",
                      settings);
}

// Covers two checks in turn, the lowest natural frequency and the impact velocity, with the second
// left out above a frequency limit. The afterStaticCheck flag only adds a blank line between this
// block and the one before it.
void DrawNaturalFrequencyCheck(TReportCursor& rc, const VeskSystemDataClass& settings, const FloorVibrationData& d,
                               bool afterStaticCheck) {
  using namespace serviceability_texts;
  const auto& f = d.factors;
  if (afterStaticCheck) DrawBlankReportLine(rc);
  DrawUnderlinedHeading(rc, QStringLiteral("Lowest natural frequency check"));
  DrawTextWithStyle(rc, QStringLiteral("Calculate natural frequency"), kStyleHeading);
  // Ky = E d^3 / 12 of the crossing members.
  const double Ky = RectangleSecondMoment(d.crossingE, d.crossingDepth);
  // One call gives the figures for both checks, so the frequency, the velocity and the final ratio
  // come from the same inputs.
  const NaturalFrequencyResult r = CheckNaturalFrequency(f, d.YMod, d.Ixx, Ky, d.spacing, d.spanLength);
  DrawReportLine(rc, QStringLiteral("Using :"));
  serviceability_texts::SetEqualsColumn(rc, QStringLiteral("Damping mass = "));
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, QStringLiteral("Span = ") + WholeNumberText(d.spanLength) + QStringLiteral(" mm"), eq);
  DrawReportLine(rc, QStringLiteral("Damping mass = ") + DecimalsText(1, f.Dyna07) + QStringLiteral(" kPa"), eq);
  DrawReportLine(rc, QStringLiteral("Width of flooring = ") + DecimalsText(1, f.Dyna08) + QStringLiteral(" m"), eq);
  DrawReportLine(rc, QStringLiteral("and calculating :"));
  // With a modulus of 10000 and a depth of 19, Ky is 10000 x 6859 / 12, about 5 715 833, and
  // prints as 5.72x10^6.
  DrawReportLine(rc, QStringLiteral("K\u00C8y\u00C8 = ") + DecimalsText(2, Ky / 1000000) + QStringLiteral("x10^6^"), eq);
  DrawReportLine(rc, QStringLiteral("K\u00C8x\u00C8 = ") + DecimalsText(2, r.Kx / 1000000) + QStringLiteral("x10^6^"),
                 eq);
  DrawReportLine(rc, QStringLiteral("Gives natural frequency, f\u00C81\u00C8 = ") + DecimalsText(1, r.f1) +
                         QStringLiteral(" Hz"));
  // A frequency equal to the allowable passes. The allowable stands first in the sentence, so a
  // pass reads "<" and a failure ">".
  const bool acceptable = r.f1 >= f.Dyna09;
  DrawFrequencyVerdict(rc, settings,
                       QStringLiteral("Allowable lowest natural frequency = ") + DecimalsText(1, f.Dyna09) +
                           (acceptable ? QStringLiteral(" < ") + DecimalsText(1, r.f1) + QStringLiteral(" Hz - Acceptable")
                                       : QStringLiteral(" > ") + DecimalsText(1, r.f1) +
                                             QStringLiteral(" Hz - Use with Caution")),
                       acceptable);
  DrawBlankReportLine(rc);
  DrawTextWithStyle(rc, QStringLiteral("Calculate maximum impact velocity"), kStyleHeading);
  DrawReportLine(rc, f.UseToCheckImpactVelocity
                         ? QStringLiteral("Using lowest natural frequency of ") + DecimalsText(1, f.Dyna09) +
                               QStringLiteral(" Hz")
                         : QStringLiteral("Using calculated natural frequency of ") + DecimalsText(1, r.f1) +
                               QStringLiteral(" Hz"));
  // The frequency the impact velocity is worked from, and the limit over it.
  const double frequency = f.UseToCheckImpactVelocity ? f.Dyna09 : r.f1;
  const QString limitText = DecimalsText(1, f.Dyna13), frequencyText = DecimalsText(1, frequency);
  // Finds places for which the printed fraction gives the printed result. For 40 over 12.34 the
  // result reads 3.24, but 40.0/12.3 would read 3.25, so those texts are rejected.
  const QStringList fraction = ClosingOperandTexts({{f.Dyna13, 1}, {frequency, 1}}, [&](const QStringList& t) {
    return t[1].toDouble() > 0 && WorkedValueReads(t[0].toDouble() / t[1].toDouble(),
                                                   DecimalsText(2, frequency > 0 ? f.Dyna13 / frequency : 0));
  });
  // A frequency of zero or less prints 0 instead of dividing.
  DrawReportLine(rc, QStringLiteral("Gives f = ") + fraction[0] + QStringLiteral("/") + fraction[1] + QStringLiteral(" = ") +
                         DecimalsText(2, frequency > 0 ? f.Dyna13 / frequency : 0));
  // The comparison is strict, so a frequency exactly at the limit still has its velocity worked
  // and judged.
  if (frequency > f.Dyna13) {
    // Above the limit the floor needs no impact velocity check (the
    // engine makes none): nothing is worked or judged.
    DrawReportLine(rc, QStringLiteral("As ") + frequencyText + QStringLiteral(" Hz > ") + limitText +
                           QStringLiteral(" Hz, no impact velocity check is needed"));
    return;
  }
  DrawReportLine(rc, kTherefore + QStringLiteral(" N\u00C840\u00C8 = ") + DecimalsText(2, r.n40), QString(),
                 QStringLiteral("Symbol"));
  // The "|=" code sets the "=" column from this line and the next line aligns to it, so the two
  // have to stay together and in this order.
  DrawReportLine(rc,
                 kTherefore + QStringLiteral(" V\u00C8max\u00C8 = 4x(") + DecimalsText(1, f.Dyna10) + "+" +
                     DecimalsText(1, f.Dyna11) + QStringLiteral("N\u00C840\u00C8)/(wBL+") + DecimalsText(1, f.Dyna12) +
                     ")",
                 QStringLiteral("|="), QStringLiteral("Symbol"));
  DrawReportLine(rc, QStringLiteral("= ") + DecimalsText(1, r.vmax) + QStringLiteral(" m/s"), eq);
  DrawReportLine(rc, QStringLiteral("Check Log\u00C810\u00C8V\u00C8max\u00C8 <= ") + DecimalsText(1, f.Dyna14) + " + " +
                         DecimalsText(1, f.Dyna15) + QStringLiteral(" x f\u00C81\u00C8 x ") + DecimalsText(1, f.Dyna16) +
                         "%");
  DrawCheckResultLine(rc, d.allowableStress, r.ratio, QStringLiteral("vibration limit"), kTherefore + QStringLiteral(" Stress ratio = "),
                      settings);
}

// The checks are independent and either may be off. The second is told whether the first was
// drawn, so that no blank line opens the block when it stands alone.
void DrawVibrationChecks(TReportCursor& rc, const VeskSystemDataClass& settings, const FloorVibrationData& d) {
  using namespace serviceability_texts;
  if (d.factors.CheckStaticPointLoad) DrawStaticPointLoadCheck(rc, settings, d);
  if (d.factors.CheckNaturalFrequency) DrawNaturalFrequencyCheck(rc, settings, d, d.factors.CheckStaticPointLoad);
}

// Draws from stored results and calls neither calculation function, so the intermediate factors
// are absent. The allowables it prints are worked back from the stored ratios.
void DrawVibrationChecksForPoint(TReportCursor& rc, const VeskSystemDataClass& settings,
                                 const StoredVibrationResults& r) {
  using namespace serviceability_texts;
  if (r.checkStatic) {
    DrawUnderlinedHeading(rc, QStringLiteral("Dynamics details"));
    DrawTextWithStyle(rc, QStringLiteral("Static point load check"), kStyleHeading);
    DrawReportLine(rc, QStringLiteral("Current span = ") + D(settings, r.spanLength) + QStringLiteral(" mm  @ ") +
                           D(settings, r.spacing) + QStringLiteral(" mm c/c"));
    DrawReportLine(rc, QStringLiteral("Calculated deflection = ") + D(settings, r.staticDeflection) + QStringLiteral(" mm"));
    // The ratio is deflection over allowable, so dividing by it gives the allowable back: 1.5 mm
    // at a ratio of 0.75 gives 2.0 mm. A ratio of 0 or less yields 0, meaning no allowance.
    const double allowable = r.deflectionRatio > 0 ? r.staticDeflection / r.deflectionRatio : 0.0;
    DrawReportLine(rc, QStringLiteral("Allowable deflection = ") + D(settings, allowable) + QStringLiteral(" mm"));
    // Without an allowance a deflection passes nothing (the engine's rule).
    const double ratio = allowable > 0 ? r.staticDeflection / allowable : r.staticDeflection > 0 ? 999.0 : 0.0;
    // With an allowance the ratio passed on is the stored one again. Without one, a positive
    // deflection is given 999 so that it fails, and a deflection of 0 gives 0.
    DrawCheckResultLine(rc, r.allowableStress, ratio, QStringLiteral("deflection limit"), kTherefore + QStringLiteral(" Deflection ratio = "),
                        settings);
  }
  if (r.checkFrequency) {
    if (r.checkStatic) DrawBlankReportLine(rc);
    DrawUnderlinedHeading(rc, QStringLiteral("Lowest natural frequency check"));
    DrawTextWithStyle(rc, QStringLiteral("Calculate natural frequency"), kStyleHeading);
    DrawReportLine(rc, QStringLiteral("Using :"));
    DrawReportLine(rc, QStringLiteral("Span = ") + WholeNumberText(r.spanLength) + QStringLiteral(" mm"),
                   QStringLiteral("="));
    DrawReportLine(rc, QStringLiteral("Gives natural frequency, f\u00C81\u00C8 = ") + DecimalsText(1, r.naturalFrequency) +
                           QStringLiteral(" Hz"));
    // The stored ratio is allowable over f1 (at most 1 passes), so the
    // allowable is f1 times it.
    const double allowable = std::isfinite(r.frequencyRatio) && r.frequencyRatio > 0
                                 ? r.naturalFrequency * r.frequencyRatio : 0.0;
    // The verdict colour and sign come from the stored allowable frequency, while the figure
    // printed is the one worked back from the ratio: 8 Hz at a ratio of 1.25 prints 10.0.
    const bool ok = r.naturalFrequency >= r.allowableFrequency;
    DrawFrequencyVerdict(rc, settings,
                         QStringLiteral("Allowable lowest natural frequency = ") + DecimalsText(1, allowable) +
                             (ok ? QStringLiteral(" < f\u00C81\u00C8 (") + DecimalsText(1, r.naturalFrequency) +
                                       QStringLiteral(" Hz) OK")
                                 : QStringLiteral(" > f\u00C81\u00C8 (") + DecimalsText(1, r.naturalFrequency) +
                                       QStringLiteral(" Hz)")),
                         ok);
    // The stored ratio goes to the verdict as it is; the guard above serves only the printed
    // allowable.
    DrawCheckResultLine(rc, r.allowableStress, r.frequencyRatio, QStringLiteral("vibration limit"),
                        kTherefore + QStringLiteral(" Stress ratio = "), settings);
  }
}
