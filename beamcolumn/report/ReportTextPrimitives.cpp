/*
 * Builds and draws the text lines of a calculation report: plain, wrapped and styled lines,
 * headings, check verdicts and the number texts in them. The drawing functions share a cursor that
 * carries the canvas, the columns and the current line's rectangle, so their call order is the
 * order on the page. Text ends up in DrawTextLineWithFonts, mostly by way of DrawReportLine.
 * Functions that change the font, colour or pen hold a TReportCanvasState, so the next line starts
 * from the caller's settings. The check lines first decide pass or fail, then word the result and
 * hand both to DrawVerdictLine.
 */
#include "ReportTextPrimitives.h"

#include <algorithm>
#include <cmath>

#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

// PrintColor counts only while PrintToPrinter is set; otherwise colours are on whatever its value.
bool ReportColoursAllowed(const VeskSystemDataClass& settings) {
  return !settings.systemData.PrintToPrinter || settings.systemData.PrintColor;
}

// Without colours everything turns black, so a text must carry its meaning in words and not by
// colour alone.
TColor ReportColour(const VeskSystemDataClass& settings, TColor colour) {
  return ReportColoursAllowed(settings) ? colour : clBlack;
}

// Follows the same pattern as the colours but has its own switch: a black and white print can
// still show warnings.
bool ReportWarningsAllowed(const VeskSystemDataClass& settings) {
  return !settings.systemData.PrintToPrinter || settings.systemData.PrintWarningMessages;
}

// Styles are only added: a font that is already bold stays bold when kStyleBold is not among the
// bits.
QFont WithReportStyles(QFont font, int styles) {
  if (styles & kStyleBold) font.setBold(true);
  if (styles & kStyleItalic) font.setItalic(true);
  if (styles & kStyleUnderline) font.setUnderline(true);
  return font;
}

// A Qt font has either a point size or a pixel size, the other reading as -1, so the change is
// made in the unit the font uses. Pixels are converted at 72 points to the inch: 2 points at 96
// dpi are 2.67, rounded to 3 pixels. The floor of 1 keeps a large negative change from giving a
// size Qt rejects.
QFont ResizedReportFont(const TVeskCanvas& canvas, QFont font, double points) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(std::max(1.0, font.pointSizeF() + points));
  } else if (font.pixelSize() > 0) {
    const int dpi = std::max(1, canvas.pixelsPerInch());
    font.setPixelSize(std::max(1, font.pixelSize() + int(std::lround(points * dpi / 72.0))));
  }
  return font;
}

// Keeps copies of the font, font colour and pen for the life of the object. It holds the canvas by
// reference, so the canvas must outlive it; nested states unwind in reverse order, each to what it
// found.
TReportCanvasState::TReportCanvasState(TVeskCanvas& canvas)
    : p_Canvas(canvas), p_Font(canvas.font()), p_FontColor(canvas.fontColor()), p_Pen(canvas.pen()) {}

TReportCanvasState::~TReportCanvasState() {
  p_Canvas.setFont(p_Font);
  p_Canvas.setFontColor(p_FontColor);
  p_Canvas.setPen(p_Pen);
}

void DrawReportLine(TReportCursor& rc, const QString& text, const QString& alignment, const QString& alternateFont) {
  VeskDrawTextClass item(nullptr);
  item.SetData(text, alignment, alternateFont);
  DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
}

void DrawBlankReportLine(TReportCursor& rc) { DrawReportLine(rc, QString()); }

// Fills each line greedily with words. Runs of spaces shrink to one, a word wider than the width
// stands alone on its line uncut, a width of 0 or less turns wrapping off, and a text without
// words draws nothing.
void DrawWrappedReportLines(TReportCursor& rc, const QString& text, int width, const QString& alternateFont) {
  // Measures through the same item data the line is drawn with, alternate font included, so that
  // symbol runs count at their real width.
  const auto measured = [&](const QString& line) {
    VeskDrawTextClass item(nullptr);
    item.SetData(line, QString(), alternateFont);
    return MeasureDrawTextWidth(rc.canvas, item);
  };
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (width > 0 && !line.isEmpty() && measured(longer) > width) {
      DrawReportLine(rc, line, QString(), alternateFont);
      line = word;
    } else {
      line = longer;
    }
  }
  // The loop draws a line only when the next word overflows it, so the last one is still pending
  // here.
  if (!line.isEmpty()) DrawReportLine(rc, line, QString(), alternateFont);
}

// Takes the width from a sample text. The floor of 1 matters because a width of 0 would switch
// wrapping off instead of breaking after each word.
void DrawWrappedReportLines(TReportCursor& rc, const QString& text, const QString& widest) {
  DrawWrappedReportLines(rc, text, std::max(ReportTextWidth(rc.canvas, widest), 1));
}

QString WholeNumberText(double value) { return FormatFloatDecimals(0, 0, value, 0); }

QString DecimalsText(int decimals, double value) {
  if (!std::isfinite(value)) return QStringLiteral("not a number");
  return FormatFloatDecimals(decimals, decimals, value, 0);
}

QString RoundedText(const VeskSystemDataClass& settings, VeskRoundingRule rule, double value) {
  // A value that is not a number (a damaged library's) is named so, never "nan".
  if (!std::isfinite(value)) return QStringLiteral("not a number");
  // Settings may hold no rounding for the rule; two decimals are used then, the same number
  // RulePlaces falls back to.
  const VeskRoundingClass* r = settings.rounding(rule);
  return r ? r->GetString(value) : DecimalsText(2, value);
}

int RulePlaces(const VeskSystemDataClass& settings, VeskRoundingRule rule, double value) {
  const VeskRoundingClass* r = settings.rounding(rule);
  // A rounding may report negative places; they count as 0 here, as the result is used as a number
  // of decimals.
  return r ? std::max(r->Places(value), 0) : 2;
}

// Lets a value show up to `more` decimals beyond its rule: with 2 places and more = 3 the bounds
// passed on are 2 and 5. A negative `more` counts as 0, so the upper bound cannot fall below the
// rule's own places.
QString KeptRuleText(const VeskSystemDataClass& settings, VeskRoundingRule rule, double value, int more) {
  if (!std::isfinite(value)) return QStringLiteral("not a number");
  const int places = RulePlaces(settings, rule, value);
  return KeptDecimalsText(value, places, places + std::max(more, 0));
}

// Sizes are cut to whole units, not rounded: 9 points at a factor of 0.85 give 7.65 and so 7. No
// resolution is needed, as a factor works alike on points and pixels.
QFont ScaledReportFont(QFont font, double factor) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(std::max(1.0, std::trunc(font.pointSizeF() * factor)));
  else if (font.pixelSize() > 0)
    font.setPixelSize(std::max(1, int(std::trunc(font.pixelSize() * factor))));
  return font;
}

// Draws out of the normal flow, for instance beside lines already printed, then gives the cursor
// its left edge and tab back.
void DrawReportTextAt(TReportCursor& rc, int x, int lineTop, const QString& text, const QString& alignment,
                      const QString& alternateFont) {
  const int left = rc.rect.Left, tab = rc.rect.p_Tab, lowest = rc.rect.Top;
  rc.rect.Left = x;
  rc.rect.p_Tab = 0;
  rc.rect.Top = rc.rect.Bottom = lineTop;
  DrawReportLine(rc, text, alignment, alternateFont);
  rc.rect.Left = left;
  rc.rect.p_Tab = tab;
  // The cursor only moves down the page: if it stood at 200 and this text ended at 165 it returns
  // to 200, but a text ending at 230 takes it there. Otherwise later lines would print over
  // earlier ones.
  rc.rect.Top = rc.rect.Bottom = std::max(lowest, rc.rect.Top);
}

int ReportTextWidth(const TVeskCanvas& canvas, const QString& text) { return canvas.TextWidth(text); }

// The canvas state is taken after the test, so a hidden line touches neither the cursor nor the
// canvas.
void DrawCriticalLocationText(TReportCursor& rc, double distance, bool fromTop, bool show) {
  if (!show) return;
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
  DrawBlankReportLine(rc);
  DrawReportLine(rc, QStringLiteral("Critical location at ") + WholeNumberText(distance) + QStringLiteral("mm from the ") +
                         (fromTop ? QStringLiteral("Top") : QStringLiteral("LHE")));
}

// Breaks the text at carriage returns; a line feed on its own is no break. An empty text still
// draws one empty line, since splitting it leaves a single piece.
void DrawSymbolFontLines(TReportCursor& rc, const VeskSystemDataClass& settings, const QString& text) {
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFontColor(ReportColour(settings, kReportBlue));
  rc.canvas.setFont(ResizedReportFont(rc.canvas, rc.canvas.font(), 1));
  QStringList pieces = text.split(QChar(u'\r'));
  for (qsizetype i = 1; i < pieces.size(); ++i)
    if (pieces[i].startsWith(QChar(u'\n'))) pieces[i].remove(0, 1);  // CR LF is one break
  // A break at the very end closes the last line and does not open another: "A", CR LF, "B", CR LF
  // gives two lines. Only one such empty piece is dropped, so further trailing breaks still leave
  // blank lines.
  if (pieces.size() > 1 && pieces.last().isEmpty()) pieces.removeLast();
  for (const QString& piece : pieces) DrawReportLine(rc, piece, QString(), QStringLiteral("Symbol"));
}

namespace report_text_primitives {

// Bold, two points larger, in the verdict colour, with Symbol runs.
void DrawVerdictLine(TReportCursor& rc, const VeskSystemDataClass& settings, const QString& text, bool passed) {
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFontColor(ReportColour(settings, passed ? kReportGreen : kReportRed));
  rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 2), kStyleBold));
  DrawReportLine(rc, text, QString(), QStringLiteral("Symbol"));
}

// Settings without component data count as not asking for percentages.
bool ShowPercentageCapacity(const VeskSystemDataClass& settings) {
  return settings.compSystemData() && settings.compSystemData()->compData.ShowPercentageCapacity;
}

QString StressRatioText(const VeskSystemDataClass& settings, double ratio, double limit) {
  return CheckRatioText(settings.rounding(VeskRoundingRule::StressRatio), ratio, limit);
}

}  // namespace report_text_primitives

// Takes the limit from the member; the overload below does the work for callers that have only the
// number.
void DrawCheckResultLine(TReportCursor& rc, const VeskCompMemberClass& member, double ratio,
                         const QString& capacityName, const QString& prefix, const VeskSystemDataClass& settings) {
  DrawCheckResultLine(rc, member.allowableStress(), ratio, capacityName, prefix, settings);
}

// Here a smaller ratio is better: it passes up to and including the limit. The tests run from the
// special to the general: not a number, failed, percentage, negligible, equal, below. The
// percentage is of the limit, so a ratio of 0.45 against 0.9 reads 50%. The cursor's tab is set to
// 0 and stays so afterwards.
void DrawCheckResultLine(TReportCursor& rc, double allowableStress, double ratio, const QString& capacityName,
                         const QString& prefix, const VeskSystemDataClass& settings) {
  rc.rect.p_Tab = 0;
  // A member without a stored limit is an ordinary member.
  const double L = std::isfinite(allowableStress) && allowableStress > 0 ? allowableStress : 1.0;
  const bool percentage = report_text_primitives::ShowPercentageCapacity(settings);
  const QString limit = DecimalsText(2, L);
  QString text;
  // A ratio that is not a number is a check not made: it never passes and
  // reads "not checked", in the colour of a failure.
  const bool finite = std::isfinite(ratio);
  const bool passed = finite && ratio <= L;
  if (!finite) {
    text = prefix + QStringLiteral("not checked");
  } else if (!passed) {
    // Above 900 the figure is left out and only the failure is worded.
    if (finite && ratio <= 900)
      text = percentage ? prefix + CheckPercentText(ratio, L) + QStringLiteral("%")
                        : prefix + report_text_primitives::StressRatioText(settings, ratio, L) + QStringLiteral(" > ") + limit;
    else
      text = prefix;
    // A limit (deflection, vibration) is named as itself, a capacity as one.
    text += QStringLiteral(" Failed ") + capacityName +
            (capacityName.endsWith(QStringLiteral(" limit")) ? QString() : QStringLiteral(" capacity"));
  } else if (percentage) {
    text = prefix + WholeNumberText(ratio * 100 / L) + QStringLiteral("%  OK");
  } else if (ratio < 0.001) {
    text = prefix + QStringLiteral("Negligible  OK");
  } else if (std::fabs(ratio - L) < 1e-6) {
    // Within 1e-6 of the limit the line says "=", as a "<" between two figures that look the same
    // would puzzle the reader.
    text = prefix + report_text_primitives::StressRatioText(settings, ratio, L) + QStringLiteral(" = ") + limit + QStringLiteral("  OK");
  } else {
    text = prefix + report_text_primitives::StressRatioText(settings, ratio, L) + QStringLiteral(" < ") + limit + QStringLiteral("  OK");
  }
  report_text_primitives::DrawVerdictLine(rc, settings, text, passed);
}

QString AppliedRatioText(double applied, double allowable) {
  QString text = WholeNumberText(applied);
  if (!std::isfinite(applied) || !std::isfinite(allowable)) return text;
  // Past 1000 and past its allowable value the figure tells nothing more.
  if (applied > 1000 && allowable < 1000) return QStringLiteral(">1000");
  // A ratio never reads on the other side of its allowable value.
  for (int places = 1; (text.toDouble() >= allowable) != (applied >= allowable) && places <= 6; ++places)
    text = DecimalsText(places, applied);
  return text;
}

// The sense is the reverse of DrawCheckResultLine: these are span over deflection ratios, so a
// larger applied value is better. The percentage is turned round to match, keeping 100% as the
// limit: 500 applied against 250 allowable is 50% used.
void DrawCheckRatioLine(TReportCursor& rc, const VeskSystemDataClass& settings, double allowable, double applied,
                        const QString& prefix) {
  const bool percentage = report_text_primitives::ShowPercentageCapacity(settings);
  const bool finite = std::isfinite(applied) && std::isfinite(allowable);
  const bool passed = finite && applied >= allowable;
  // A percentage needs an applied ratio above 0.
  const bool showPercentage = percentage && applied > 0 && finite;
  const QString P = showPercentage ? WholeNumberText(allowable * 100 / applied) : QString();
  const QString R = AppliedRatioText(applied, allowable), A = WholeNumberText(allowable);
  QString text;
  if (passed) {
    if (showPercentage)
      text = prefix + P + QStringLiteral("%  OK");
    else if (std::fabs(applied - allowable) < 1e-6)
      text = prefix + R + QStringLiteral(" = ") + A + QStringLiteral("  OK");
    else
      text = prefix + R + QStringLiteral(" > ") + A + QStringLiteral("  OK");
  } else {
    if (finite && applied <= 900)
      text = showPercentage ? prefix + P + QStringLiteral("%") : prefix + R + QStringLiteral(" < ") + A;
    else
      text = prefix;
    // A span over deflection ratio is a deflection limit, not a capacity.
    text += QStringLiteral(" Failed deflection limit");
  }
  report_text_primitives::DrawVerdictLine(rc, settings, text, passed);
}

// The text must be drawn before the underline, which is placed from the rectangle's Bottom as the
// text leaves it. The pen takes the heading's own font colour, and the canvas state puts the
// former pen back on return.
void DrawUnderlinedHeading(TReportCursor& rc, const VeskDrawTextClass& item) {
  TReportCanvasState state(rc.canvas);
  rc.rect.Right = rc.rect.Left;
  rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 1), kStyleBold));
  DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
  rc.canvas.setPen(TVeskPen{rc.canvas.fontColor(), 1, psSolid, pmCopy});
  // The same length under every heading, short or long.
  const double y = rc.rect.Bottom - 2;
  DrawOutputLine(rc.canvas, QPointF(rc.rect.Left, y), QPointF(rc.rect.Left + 500.0, y), nullptr);
}

void DrawUnderlinedHeading(TReportCursor& rc, const QString& text) {
  VeskDrawTextClass item(nullptr);
  item.SetData(text, QString());
  DrawUnderlinedHeading(rc, item);
}

void DrawTextLineWithStyle(TReportCursor& rc, const VeskDrawTextClass& item, int styles) {
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFont(WithReportStyles(rc.canvas.font(), styles));
  DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
}

void DrawTextWithStyle(TReportCursor& rc, const QString& text, int styles, const QString& alignment) {
  VeskDrawTextClass item(nullptr);
  item.SetData(text, alignment);
  DrawTextLineWithStyle(rc, item, styles);
}

// The figure keeps its sign, and the word behind it is chosen from the unrounded change.
void DrawLengthChangeLine(TReportCursor& rc, int combination, bool show, const VeskCompCalculationDataClass& data) {
  if (!show) return;
  DrawBlankReportLine(rc);
  const double change = data.GetTotalAxialStrain(combination);
  DrawReportLine(rc, QStringLiteral("Estimated Change in o/a length  = ") + DecimalsText(2, change) +
                         QStringLiteral(" mm") + (change <= 0 ? QStringLiteral("  (Shorter)") : QStringLiteral("  (Longer)")));
}

// An empty result means that the combination is not applied about this axis, or that there is no
// data for it. A number outside 1 to kLoadCombinationCount is read as combination 1. For an
// applied combination the result is not empty, as CombinationHeading ends in the number itself.
QString GetAppliedCombinationHeading(LoadAxisTypeSet axis, const VeskCompMemberClass& member, int combination) {
  if (combination < 1 || combination > kLoadCombinationCount) combination = 1;
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  const VeskCompLoadCombinationDataClass* c = cases ? cases->GetLoadCombination(combination) : nullptr;
  if (!c || !c->appliedAxis()) return QString();
  const QString heading =
      member.headings().GetCombinedHeading(combination);
  return heading.isEmpty() ? CombinationHeading(member, axis, combination) : heading;
}

// Tries the member's heading for the axis, then the combination's name in the calculation data's
// load cases, then in the member's own, and at last the bare number, so combination 7 without any
// name reads "7".
QString CombinationHeading(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination) {
  const QString heading = member.GetCombinedHeading(combination, axis);
  if (!heading.isEmpty()) return heading;
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  for (const VeskCompLoadCaseCollectionClass* cases :
       {data ? data->LCCollection() : nullptr, axis == lat_YAxis ? member.LCCollectionY() : member.LCCollectionX()}) {
    // The range test must come before the lookup below, whose result is used without a null check.
    if (!cases || combination < 1 || combination > cases->numberOfLoadCombinations()) continue;
    const QString name = cases->GetLoadCombination(combination)->name().trimmed();
    if (!name.isEmpty()) return name;
  }
  return QString::number(combination);
}

QString NotAnalysedText(bool column, bool yAxis) {
  return (column ? QStringLiteral("Column") : QStringLiteral("Beam")) + QStringLiteral(" not yet analysed about the ") +
         (yAxis ? QStringLiteral("Y-Y") : QStringLiteral("X-X")) + QStringLiteral(" axis");
}

// The member is not consulted; the text is the same for each one.
QString GetRestraintSegmentHeading(const VeskCompMemberClass&) {
  return QStringLiteral("X-axis Restraint at segment lengths");
}
