/*
 * Draws the design summary of a member onto the recording device and checks the texts, columns,
 * colours and rules that come out. A fixture fills one steel member and its calculation data for
 * two load combinations; a test then changes the few inputs it is about, draws, and searches the
 * recorded runs. Recordings pile up from draw to draw, so a test that draws more than once clears
 * the engine in between. The last two tests need no canvas: they check the stiffener list and the
 * digit templates as plain strings.
 */
#include <gtest/gtest.h>

#include "CalculationCombinationData.h"
#include "CriticalValues.h"
#include "DesignSummary.h"
#include "ReportTestSupport.h"
#include "VeskCompCalculationData.h"

using report_test::ReportTest;

namespace {

// GoogleTest builds a new fixture for each test, so changes to the member, data or settings never
// reach the next one.
struct DesignSummaryTest : ReportTest {
  std::unique_ptr<VeskCompCalculationDataClass> data = VeskCompCalculationDataClass::CreateCalculationData(nullptr);
  DesignSummaryMember member;
  TVeskRect area, out;

  // The base SetUp comes first: it attaches the canvas and sets the two-decimal stress ratios that
  // the expected texts rely on.
  void SetUp() override {
    ReportTest::SetUp();
    area.Create(20, 40, 2000, 2000);
    settings.forceRound()->setSignficantDigits1(2);
    settings.forceRound()->setSignficantDigits2(2);
    settings.distanceRound()->setSignficantDigits1(1);
    settings.distanceRound()->setSignficantDigits2(1);
    member.steel = true;
    member.setCombinationsX = 2;
    member.applied[1] = member.applied[2] = true;
    member.headings[1] = QStringLiteral("DL");
    member.headings[2] = QStringLiteral("DL+LL");
    data->UpdateCombinationDataList(2);
    // Both combinations get equal values, so a test overrides only the one it checks. Equal
    // numbers are then told apart by order, through the second argument of Run.
    for (int c = 1; c <= 2; ++c) {
      data->SetOutPutValues(c, 1, -12.5);
      data->SetOutPutValues(c, 2, 8.25);
      data->SetOutPutValues(c, 5, 0.85);
      data->SetOutPutValues(c, 6, 4.5);
      data->SetOutPutValues(c, 7, 420);
    }
    DesignSummaryReaction r;
    r.showString = QStringLiteral("R1");
    r.force[1] = 10, r.force[2] = 12.5;
    member.reactions = {r, r};
    member.reactions[1].showString = QStringLiteral("R2");
  }
  void Draw() { DrawCompDesignSummary(rc, area, 0, settings, member, *data, out); }
  bool Has(const QString& part) const { return LineWith(part) != nullptr; }
  // Finds the nth run, counted from 0, whose whole text matches. The count drops only on a match,
  // because && skips nth-- otherwise: with nth = 1 the first match compares 1 and leaves 0, and
  // the second is returned. Null when there are too few matches; the pointer is good only until
  // the recording changes.
  const RecordingPaintEngine::Text* Run(const QString& text, int nth = 0) const {
    for (const auto& r : device.engine.texts)
      if (r.text == text && nth-- == 0) return &r;
    return nullptr;
  }
  // Measured in the run's own font, since the critical column is bold and so has other widths than
  // the rest.
  double RightOf(const RecordingPaintEngine::Text& r) const {
    return r.baseline.x() + QFontMetricsF(r.font, &device).horizontalAdvance(r.text);
  }
};

}  // namespace

// The axis argument is 0 for X-X and 1 for Y-Y. Comparing the whole list of texts also proves that
// no table follows the message.
TEST_F(DesignSummaryTest, NotAnalysedAndNoLoads) {
  member.calculated = false;
  Draw();
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Beam not yet analysed about the X-X axis")});
  device.engine.Clear();
  DrawCompDesignSummary(rc, area, 1, settings, member, *data, out);
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Beam not yet analysed about the Y-Y axis")});
  device.engine.Clear();
  member.calculated = true;
  member.setCombinationsX = 0;
  Draw();
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("No loads applied to beam about the X-X or Y-Y axis.")});
  device.engine.Clear();
  DrawCompDesignSummary(rc, area, 2, settings, member, *data, out);  // no such axis
  EXPECT_TRUE(device.engine.texts.empty());
}

TEST_F(DesignSummaryTest, TableOfTwoCombinations) {
  data->SetOutPutValues(2, 5, 950);   // a failure without a ratio
  data->SetOutPutValues(2, 7, 1500);  // span over deflection beyond 1000
  // Makes the second column bold, which the font check on "fail" relies on.
  data->setCriticalComb(2);
  Draw();
  EXPECT_TRUE(Has(QStringLiteral("LIMIT STATE DESIGN")));
  EXPECT_TRUE(Has(QStringLiteral("f/F max")));
  EXPECT_TRUE(Has(QStringLiteral("R1 Force(kN)- Left")));
  EXPECT_TRUE(Has(QStringLiteral("R2 Force(kN)- Right")));
  EXPECT_TRUE(Has(QStringLiteral("[ ] = Span Number { } = Reaction Number")));
  // Numbers are drawn aligned on ".": the run from the "." on, then the rest.
  const auto* fail = Run(QStringLiteral("fail"));
  const auto* shear2 = Run(QStringLiteral(".25"), 1);  // combination 2's shear 8.25
  ASSERT_TRUE(fail && shear2);
  EXPECT_TRUE(fail->font.bold());  // the critical combination's column
  // "fail" ends where the column's numbers end ("55.55" fitted to two decimals).
  EXPECT_NEAR(RightOf(*fail), RightOf(*shear2), 3);
  // Combination 2's 1500 is cut off at the limit, while combination 1 keeps the 420 of the
  // fixture.
  EXPECT_TRUE(Run(QStringLiteral(">1000")));
  EXPECT_TRUE(Run(QStringLiteral("420")));
  // The f/F rows begin under a rule across the whole table (the other lines
  // are underlines of headings).
  int rules = 0;
  // A rule counts when it is horizontal and reaches the right end of "fail", with one pixel of
  // tolerance; shorter heading underlines drop out.
  for (const auto& l : device.engine.lines) rules += l.line.x2() >= RightOf(*fail) - 1 && l.line.dy() == 0;
  EXPECT_EQ(rules, 1);
  EXPECT_GE(out.Right, int(RightOf(*fail)));
}

TEST_F(DesignSummaryTest, DynamicsOnlyUnderCombinationTwo) {
  member.checkStaticPointLoad = member.checkNaturalFrequency = true;
  member.allowableFrequency = 8;
  // GetCombinationData(1) holds what appears in the second column, whereas SetOutPutValues reaches
  // that column with 2.
  data->GetCombinationData(1)->GetCriticalValues(at_StaticDeflection)->setCheckRatio(0.55);
  data->GetCombinationData(1)->GetCriticalValues(at_Dynamic)->setCheckRatio(0.65);
  data->GetCombinationData(1)->GetCriticalValues(at_Dynamic)->setDesignValue(6.5);
  Draw();
  EXPECT_TRUE(Has(QStringLiteral("Dynamic Ratio (1kN static)")));
  // "-.-" is drawn as "-" and ".-" aligned on its ".".
  const auto* dash = Run(QStringLiteral(".-"));
  const auto* ratio = Run(QStringLiteral(".55"));
  const auto* frequency = Run(QStringLiteral(".5"));
  ASSERT_TRUE(dash && ratio && frequency);
  EXPECT_GT(ratio->baseline.x(), dash->baseline.x());  // the value sits in the second column
  EXPECT_GT(frequency->baseline.x(), dash->baseline.x());
  int dashes = 0;
  for (const auto& r : device.engine.texts) dashes += r.text == QStringLiteral(".-");
  // One dash in the first column for each of the three values set above: 0.55, 0.65 and 6.5.
  EXPECT_EQ(dashes, 3);
  // Below the allowable lowest natural frequency: red.
  EXPECT_EQ(frequency->colour, report_test::AsQColor(kReportRed));
  EXPECT_TRUE(Has(QStringLiteral("Natural Frequency (Hz)-.-6.5")));
}

TEST_F(DesignSummaryTest, FrameNodeDisplacements) {
  member.memberType = mt_CompFrameAltGeo;
  member.hasFrameModel = true;
  member.frameCreepFactor = 2;
  member.showNodeX = true;
  DesignSummaryNode node;
  node.name = QStringLiteral("N7");
  node.x[1] = 0.005;  // 0.01 after the creep factor: too small to show
  // Expected as 3.3, not 6.5: the creep factor of 2 is not applied to combination 2.
  node.x[2] = 3.26;
  member.nodes = {node};
  Draw();
  EXPECT_TRUE(Has(QStringLiteral("Node Actions")));
  EXPECT_TRUE(Has(QStringLiteral("Node Disp. mm {GA}")));
  EXPECT_TRUE(Has(QStringLiteral("N7   x-axis")));
  // 0.005 x 2 under combination 1 is too small to show; 3.26 to one decimal.
  EXPECT_TRUE(Has(QStringLiteral("N7   x-axis-.-3.3")));
  EXPECT_TRUE(Has(QStringLiteral("Applied Frame DL Creep Factor = 2.00")));
}

TEST_F(DesignSummaryTest, WarningsFollowThePrinterSettings) {
  data->editSummary().BeamOverStressed = true;
  data->editSummary().DeflectionExceeded = true;
  member.unsetBearingSupports = QStringLiteral("1, 3");
  Draw();
  // LineWith returns a pointer into a list that its next call rebuilds, and Has calls it too, so
  // the colour is read before any further search.
  const auto* warning = LineWith(QStringLiteral("WARNING : Section over stressed"));
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->colour, report_test::AsQColor(kReportRed));
  EXPECT_TRUE(Has(QStringLiteral("WARNING : Deflection Limits exceeded")));
  device.engine.Clear();
  Printing(true);
  settings.systemData.PrintWarningMessages = false;
  Draw();
  // Both flags are still set from the first draw, so the one search covers both warnings.
  EXPECT_FALSE(Has(QStringLiteral("WARNING")));
  // The support note still appears.
  EXPECT_TRUE(Has(QStringLiteral("Bearing checks at support(s) 1, 3 have not been carried out (Bearing data not set)")));
}

// A member whose checks were not all made says so in red, with the
// warnings printed or not.
TEST_F(DesignSummaryTest, ChecksNotMadeShowWhateverTheWarnings) {
  member.notFullyChecked = QStringLiteral("Not fully checked: Concrete shear, axial, biaxial and span-end checks not run");
  for (bool warnings : {true, false}) {
    // Without this the line drawn in the first pass would satisfy the second.
    device.engine.Clear();
    Printing(true);
    settings.systemData.PrintWarningMessages = warnings;
    Draw();
    const auto* line = LineWith(member.notFullyChecked);
    ASSERT_TRUE(line) << warnings;
    EXPECT_EQ(line->colour, report_test::AsQColor(kReportRed));
  }
}

TEST(WebStiffeners, EqualStiffenersShareOneLine) {
  const std::vector<WebStiffenerSite> sites = {
      {1000, true, 100, 10, 2, true},
      {2000, false, 100, 10, 3, true},  // not applied
      {3000, true, 100, 10, 4, true},
      {3500, true, 100, 10, 0, true},   // between reactions
      {4000, true, 80, 10, 5, true},    // another size
  };
  // Sites are joined by size and by having a reaction number: 2 and 4 share a line, 3500 has
  // reaction 0 and is listed by its location, and the 80 wide one stands alone. Reaction 3 is left
  // out as not applied.
  const QStringList lines = ListWebStiffenersRequired(sites);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("100x10 web stiffener/s required for reaction : 2,4 both sides of the web."));
  EXPECT_EQ(lines[1], QStringLiteral("100x10 web stiffener/s required for location : 3500 both sides of the web."));
  EXPECT_EQ(lines[2], QStringLiteral("80x10 web stiffener/s required for reaction : 5 both sides of the web."));
}

// The last digits become the decimals, filled with zeros on the left: "5" with 2 gives .05. No
// zero is put before the point, and with 0 decimals there is no point at all.
TEST(SummaryTemplate, DigitsFittedToTheRatioDecimals) {
  EXPECT_EQ(FormatToSummaryTemplate(QStringLiteral("5"), 2), QStringLiteral(".05"));
  EXPECT_EQ(FormatToSummaryTemplate(QStringLiteral("5555"), 2), QStringLiteral("55.55"));
  EXPECT_EQ(FormatToSummaryTemplate(QStringLiteral("12"), 2), QStringLiteral(".12"));
  EXPECT_EQ(FormatToSummaryTemplate(QStringLiteral("1000"), 0), QStringLiteral("1000"));
}
