/*
 * Runs the report's text helpers against a recording device and compares what was drawn: wording,
 * colour, bold, underline and line geometry. The verdict tests walk tables of cases through one
 * shared cursor and canvas, clearing the recorded output before each row. Several tests end by
 * checking that the canvas is back to black or plain type, because a style left behind would leak
 * into the next line of a report. The member test draws nothing; it sets up a loaded member and
 * compares the heading strings returned for it.
 */
#include <gtest/gtest.h>

#include "../engine/driver/DriverTestSupport.h"
#include "ReportTestSupport.h"
#include "ReportTextPrimitives.h"
#include "VeskCompLoadCombinationData.h"

using report_test::AsQColor;
using report_test::ReportTest;

namespace {

// A pair of marks encloses a run in the Symbol font, where a backslash is the therefore sign; the
// shown prefix therefore holds U+2234 and no marks. This constant must stay above the prefix,
// which is built from it during static initialisation.
const QString kVerdictMark(AlternateFontMark);
const QString kVerdictPrefix = kVerdictMark + "\\" + kVerdictMark + " Stress ratio = ";
const QString kVerdictShown = QStringLiteral("\u2234 Stress ratio = ");  // the prefix as drawn

}  // namespace

// A ratio equal to the limit passes. Two decimals are the rule, and a third appears when rounding
// would hide a failure: 1.0042 prints as 1.004, or as 100.4% in percentage mode.
TEST_F(ReportTest, VerdictLinesOfAStrengthCheck) {
  const struct {
    double limit, ratio;
    bool percentage;
    const char* text;
    TColor colour;
  } cases[] = {
      {1.0, 0.85, false, "0.85 < 1.00  OK", kReportGreen},
      {1.0, 1.0, false, "1.00 = 1.00  OK", kReportGreen},
      {1.0, 0.0005, false, "Negligible  OK", kReportGreen},
      {1.0, 1.25, false, "1.25 > 1.00 Failed bending capacity", kReportRed},
      {1.0, 950, false, " Failed bending capacity", kReportRed},  // the engine's failure without a ratio
      {1.0, 0.85, true, "85%  OK", kReportGreen},
      {1.0, 1.25, true, "125% Failed bending capacity", kReportRed},
      {1.2, 1.1, false, "1.10 < 1.20  OK", kReportGreen},  // farm structures
      {1.0, std::nan(""), false, "not checked", kReportRed},  // a check not made
      {1.0, 1.0042, false, "1.004 > 1.00 Failed bending capacity", kReportRed},  // never "1.00 > 1.00"
      {1.0, 1.0042, true, "100.4% Failed bending capacity", kReportRed},
      {0.0, 0.85, false, "0.85 < 1.00  OK", kReportGreen},  // no stored limit: an ordinary member
  };
  for (const auto& c : cases) {
    // Recorded lines accumulate, so without this the second row would find two lines and fail the
    // size check.
    device.engine.Clear();
    comp().ShowPercentageCapacity = c.percentage;
    // A nonzero tab going in makes the zero expected below proof that the call resets it.
    rc.rect.p_Tab = 3;
    DrawCheckResultLine(rc, c.limit, c.ratio, QStringLiteral("bending"), kVerdictPrefix, settings);
    const auto lines = Lines();
    // Fatal on purpose: lines[0] must not be read when nothing was drawn.
    ASSERT_EQ(lines.size(), 1u) << c.text;
    EXPECT_EQ(lines[0].text, kVerdictShown + QString::fromUtf8(c.text));
    EXPECT_EQ(lines[0].colour, AsQColor(c.colour)) << c.text;
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(rc.rect.p_Tab, 0);
  }
  EXPECT_EQ(canvas.fontColor(), clBlack);
  EXPECT_FALSE(canvas.font().bold());
  EXPECT_EQ(canvas.font().pixelSize(), 20);
}

TEST_F(ReportTest, PrinterWithoutColourDrawsVerdictsBlack) {
  Printing(false);
  DrawCheckResultLine(rc, 1.0, 0.5, QStringLiteral("shear"), QString(), settings);
  DrawCheckResultLine(rc, 1.0, 1.5, QStringLiteral("shear"), QString(), settings);
  for (const auto& l : Lines()) EXPECT_EQ(l.colour, QColor(Qt::black)) << l.text.toStdString();
  // Otherwise at(0) would still be the first black verdict.
  device.engine.Clear();
  Printing(true);
  DrawCheckResultLine(rc, 1.0, 1.5, QStringLiteral("shear"), QString(), settings);
  EXPECT_EQ(Lines().at(0).colour, AsQColor(kReportRed));
}

// Here the larger number passes, the reverse of a strength check. The percentage is allowable over
// applied, so above 100% still means failure. An applied ratio of zero would divide by zero and
// falls back to the plain comparison. An applied 950 prints no numbers, as in the strength table.
TEST_F(ReportTest, VerdictLinesOfASpanRatio) {
  const struct {
    double allowable, applied;
    bool percentage;
    const char* text;
    TColor colour;
  } cases[] = {
      {250, 300, false, "300 > 250  OK", kReportGreen},
      {250, 250, false, "250 = 250  OK", kReportGreen},
      {250, 200, false, "200 < 250 Failed deflection limit", kReportRed},
      {250, 500, true, "50%  OK", kReportGreen},                     // 250 x 100 / 500
      {250, 200, true, "125% Failed deflection limit", kReportRed},  // 250 x 100 / 200
      {1000, 950, false, " Failed deflection limit", kReportRed},
      {250, 0, true, "0 < 250 Failed deflection limit", kReportRed},  // no percentage of a zero ratio
  };
  for (const auto& c : cases) {
    device.engine.Clear();
    comp().ShowPercentageCapacity = c.percentage;
    DrawCheckRatioLine(rc, settings, c.allowable, c.applied, QStringLiteral("Limit = "));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Limit = ") + QString::fromUtf8(c.text));
    EXPECT_EQ(lines[0].colour, AsQColor(c.colour)) << c.text;
  }
}

TEST_F(ReportTest, HeadingUnderlineIsFiveHundredUnitsWhateverTheText) {
  // One letter and eighty wide ones: an underline measured from the text could not be 500 for
  // both.
  for (const QString& text : {QStringLiteral("M"), QString(80, u'W')}) {
    device.engine.Clear();
    DrawUnderlinedHeading(rc, text);
    ASSERT_EQ(device.engine.lines.size(), 1u);
    const QLineF line = device.engine.lines[0].line;
    EXPECT_EQ(line.x1(), rc.rect.Left);
    EXPECT_EQ(line.x2() - line.x1(), 500);
    // The rectangle is read after the call, so the expected height depends on where drawing leaves
    // the cursor.
    EXPECT_EQ(line.y1(), rc.rect.Bottom - 2);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Lines()[0].bold);
  }
  EXPECT_FALSE(canvas.font().bold());
}

// Four calls leave three lines. The distance is rounded to whole millimetres, 1234.6 to 1235, and
// the first flag swaps LHE for Top.
TEST_F(ReportTest, StyledLinesAndCriticalLocation) {
  DrawTextWithStyle(rc, QStringLiteral("Heading"), kStyleHeading);
  DrawCriticalLocationText(rc, 1234.6, false, true);
  DrawCriticalLocationText(rc, 10, true, true);
  DrawCriticalLocationText(rc, 10, true, false);  // not shown
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].bold && lines[0].underline);
  EXPECT_EQ(lines[1].text, QStringLiteral("Critical location at 1235mm from the LHE"));
  EXPECT_EQ(lines[2].text, QStringLiteral("Critical location at 10mm from the Top"));
  EXPECT_FALSE(canvas.font().bold() || canvas.font().underline());
}

TEST_F(ReportTest, SymbolFontLinesAreCutAtCarriageReturns) {
  // The closing return ends the second line and must not add an empty third one.
  DrawSymbolFontLines(rc, settings, kVerdictMark + "y" + kVerdictMark + " = 0.7\r" + kVerdictMark + "F" + kVerdictMark + " = 0.9\r");
  EXPECT_EQ(Texts(), (std::vector<QString>{QStringLiteral("\u03C8 = 0.7"), QStringLiteral("\u03A6 = 0.9")}));
  EXPECT_EQ(Lines()[0].colour, AsQColor(kReportBlue));
  device.engine.Clear();
  DrawSymbolFontLines(rc, settings, QStringLiteral("one line"));
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("one line")});
  EXPECT_EQ(canvas.fontColor(), clBlack);
}

namespace {

struct ReportMemberTest : driver_test::DriverTest {};

}  // namespace

// Only combination 1 on the X axis is loaded. Indexes 0 and 16 fall back to it, while 2 is a valid
// index without loads and gives an empty heading instead of the fallback.
TEST_F(ReportMemberTest, AppliedCombinationHeadingReadsCombinationOneOutsideTheTable) {
  Build({0, 4000});
  Apply(X(), 1);
  const QString first = GetAppliedCombinationHeading(lat_XAxis, *member, 1);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(GetAppliedCombinationHeading(lat_XAxis, *member, 0), first);
  EXPECT_EQ(GetAppliedCombinationHeading(lat_XAxis, *member, 16), first);
  EXPECT_EQ(GetAppliedCombinationHeading(lat_XAxis, *member, 2), QString());  // not applied
  EXPECT_EQ(GetAppliedCombinationHeading(lat_YAxis, *member, 1), QString());
  EXPECT_EQ(GetRestraintSegmentHeading(*member), QStringLiteral("X-axis Restraint at segment lengths"));
}

// Two calls leave one line, so one value of the flag draws nothing.
TEST_F(ReportTest, LengthChangeOfZeroIsShorter) {
  auto data = VeskCompCalculationDataClass::CreateCalculationData(nullptr);
  DrawLengthChangeLine(rc, 1, true, *data);
  DrawLengthChangeLine(rc, 1, false, *data);
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Estimated Change in o/a length  = 0.00 mm  (Shorter)")});
}
