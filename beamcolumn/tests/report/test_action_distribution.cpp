#include <gtest/gtest.h>

#include "ActionDistribution.h"
#include "ReportTestSupport.h"

using report_test::ReportTest;

namespace {

ActionDistributionRow DistributionCase(int n, double value, double factor = 1, double creep = 1, const char* heading = "") {
  ActionDistributionRow r;
  r.caseNumber = n;
  r.origin = QStringLiteral("LC%1 : DL").arg(n);
  r.resultString = QStringLiteral("%1 x 1.2").arg(value);
  r.value = value;
  r.factor = factor;
  r.creep = creep;
  r.heading = QString::fromLatin1(heading);
  r.loadHeightType = 3;  // "Roof"
  r.loadMagnitude = QStringLiteral("0.5 kPa");
  return r;
}

struct ActionDistributionTest : ReportTest {
  void SetUp() override {
    ReportTest::SetUp();
    // Deflections with one decimal, forces with two.
    settings.distanceRound()->setSignficantDigits1(1);
    settings.distanceRound()->setSignficantDigits2(1);
    settings.forceRound()->setSignficantDigits1(2);
    settings.forceRound()->setSignficantDigits2(2);
  }
  // Aligned lines are drawn in two runs, the second starting at the "=":
  // the run of a text from its "=" on.
  const RecordingPaintEngine::Text* EqualsRun(const QString& text, bool underlined = false) const {
    for (const auto& r : device.engine.texts)
      if (r.text == text && r.font.underline() == underlined) return &r;
    return nullptr;
  }
  bool Has(const QString& part) const { return LineWith(part) != nullptr; }
};

ActionDistributionData TimberDeflectionRows() {
  ActionDistributionData d;
  d.type = at_Deflect;
  d.hasActions = true;
  d.timber = d.roundTimber = true;
  d.J9 = 1.10;
  d.rows = {DistributionCase(1, 3.456, 1.0, 2.0, "Roof load"), DistributionCase(2, 0, 1.5), DistributionCase(3, 1.24, 0.0)};
  return d;
}

}  // namespace

TEST_F(ActionDistributionTest, TimberDeflectionRowIsTheProductOfTheShownValues) {
  ActionDistributionData d = TimberDeflectionRows();
  const double total = DrawFactoredActionDistribution(rc, d, true, true, true, settings);
  // 3.456 is shown as 3.5: 3.5 x 1.00 x 2.0 x 1.10 = 7.70 (3.456 x 2.2 = 7.60 would not add up on paper).
  EXPECT_NEAR(total, 7.7, 1e-9);
  EXPECT_TRUE(Has(QStringLiteral("Base Case : 13.5 x 1.00 x 2.0 x 1.10   = 7.7Roof load(Roof) 0.5 kPa")));
  // Case 2 is zero and case 3 has no factor in the combination: one row.
  EXPECT_FALSE(Has(QStringLiteral("Base Case : 2")));
  EXPECT_FALSE(Has(QStringLiteral("Base Case : 3")));
  EXPECT_TRUE(Has(QStringLiteral("LIMIT STATE DESIGN(AUS) : SIMPLE ANALYSIS")));
  EXPECT_TRUE(Has(QStringLiteral("Deflection")));
  EXPECT_TRUE(Has(QStringLiteral("Load typeDerived from")));
  // The total's "=" under the rows'; the underlined repeat closing the column
  // lies exactly over its row.
  const auto* row = EqualsRun(QStringLiteral("= 7.7"));
  const auto* totalRun = EqualsRun(QStringLiteral("= 7.7 mm"));
  const auto* repeat = EqualsRun(QStringLiteral("= 7.7"), true);
  ASSERT_TRUE(row && totalRun && repeat);
  EXPECT_EQ(totalRun->baseline.x(), row->baseline.x());
  EXPECT_GT(totalRun->baseline.y(), row->baseline.y());
  EXPECT_TRUE(Has(QStringLiteral("Total  = 7.7 mm")));
  EXPECT_EQ(repeat->baseline, row->baseline);
  EXPECT_EQ(rc.rect.Left, 50);
  EXPECT_EQ(canvas.font().pixelSize(), 20);
}

TEST_F(ActionDistributionTest, UnderlinedRepeatAlignsOnEqualsOverTheLastRow) {
  ActionDistributionData d;
  d.type = at_Shear;
  d.hasActions = true;
  d.rows = {DistributionCase(1, 12.5), DistributionCase(2, 3.25)};
  d.rows[0].resultString = QStringLiteral("12.5 x 1.20 x 1.00");  // wider than the last row's text before "="
  d.rows[1].resultString = QStringLiteral("3.25");
  const double total = DrawActionDistribution(rc, d, false, true, settings);
  EXPECT_NEAR(total, 15.75, 1e-9);  // 12.5 + 3.25
  const auto* first = EqualsRun(QStringLiteral("= 12.50"));
  const auto* last = EqualsRun(QStringLiteral("= 3.25"));
  const auto* repeat = EqualsRun(QStringLiteral("= 3.25"), true);
  ASSERT_TRUE(first && last && repeat);
  EXPECT_EQ(last->baseline.x(), first->baseline.x());
  EXPECT_EQ(repeat->baseline, last->baseline);
  EXPECT_TRUE(Has(QStringLiteral("LC2 : DL3.25   = 3.25")));
}

TEST_F(ActionDistributionTest, DesignMethodHeaderOncePerPage) {
  ActionDistributionData d;
  d.type = at_Moment;
  d.hasActions = true;
  d.useLS = false;
  d.newZealand = true;
  d.rows = {DistributionCase(1, 2.0)};
  DrawActionDistribution(rc, d, false, false, settings);
  DrawActionDistribution(rc, d, false, false, settings);
  int headers = 0;
  for (const auto& r : device.engine.texts) headers += r.text == QStringLiteral("PERMISSABLE STRESS DESIGN(NZ)");
  EXPECT_EQ(headers, 1);
  EXPECT_TRUE(settings.systemData.ShowDesignMethod);
}

TEST_F(ActionDistributionTest, PreCamberLowersTheTotal) {
  ActionDistributionData d;
  d.type = at_Deflect;
  d.hasActions = true;
  d.preCamber = 2.0;
  d.rows = {DistributionCase(1, 5.0), DistributionCase(2, 3.0)};
  EXPECT_NEAR(DrawActionDistribution(rc, d, false, true, settings), 6.0, 1e-9);  // 5 + 3 - 2
  EXPECT_TRUE(Has(QStringLiteral("Pre camber = -2.0")));
  bool underlined = false;  // the camber line closes the column
  for (const auto& r : device.engine.texts)
    underlined = underlined || (r.text.contains(QStringLiteral("Pre camber")) && r.font.underline());
  EXPECT_TRUE(underlined);
  EXPECT_TRUE(Has(QStringLiteral("NOTE: PreCamber taken to reduce DL deflections Only")));
  // The factored form takes it off only when a creep factor above 1 applied.
  device.engine.Clear();
  d.timber = true;
  EXPECT_NEAR(DrawFactoredActionDistribution(rc, d, false, true, true, settings), 8.0, 1e-9);
  d.rows[0].creep = 2.0;
  EXPECT_NEAR(DrawFactoredActionDistribution(rc, d, false, true, true, settings), 11.0, 1e-9);  // 10 + 3 - 2
}

TEST_F(ActionDistributionTest, SupportBearingListsEveryActiveCase) {
  ActionDistributionData d;
  d.type = at_SupportBearing;
  d.hasActions = true;
  d.rows = {DistributionCase(1, 0), DistributionCase(2, 0), DistributionCase(3, 0)};
  DrawFactoredActionDistribution(rc, d, false, true, true, settings);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Has(QStringLiteral("Base Case : %1").arg(n))) << n;
}

TEST_F(ActionDistributionTest, NothingOrTheNoActionHeading) {
  ActionDistributionData d;
  d.type = at_Axial;
  const TVeskRect before = rc.rect;
  EXPECT_EQ(DrawActionDistribution(rc, d, false, true, settings), 0.0);  // no actions of the type
  EXPECT_TRUE(device.engine.texts.empty());
  EXPECT_EQ(rc.rect.Top, before.Top);
  settings.systemData.ShowDesignMethod = true;
  d.hasActions = true;
  d.rows = {DistributionCase(1, 0), DistributionCase(2, 1e-7)};
  EXPECT_EQ(DrawActionDistribution(rc, d, false, true, settings), 0.0);
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("No Axial load at this location")});
  EXPECT_TRUE(device.engine.lines.size() == 1u);  // its underline
  device.engine.Clear();
  d.type = at_Shear;
  EXPECT_EQ(DrawFactoredActionDistribution(rc, d, false, true, true, settings), 0.0);
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("No shear at this location")});
  EXPECT_EQ(LoadHeightTypeText(8), QString());
  EXPECT_EQ(LoadHeightTypeText(-1), QString());
}

// The rows of a total add up to it as printed: 2.5174 and 3.1466 kN print
// 2.52 and 3.15, which give 5.67 beside the total 5.664 = 5.66; with the
// places that close the column they read 2.517 + 3.147 = 5.664, and each
// row's product closes with its own value (2.5174 / 1.2 = 2.09783: 2.0978 x
// 1.20 = 2.517, where 2.098 would give 2.518). Rows that add up as they are
// keep their places.
TEST_F(ActionDistributionTest, TheRowsAddUpToTheirTotal) {
  struct Case {
    const char* name;
    double first, second;
    const char* rows[2];
    const char* total;
  };
  const Case cases[] = {
      {"rounding away", 2.5174, 3.1466, {"2.0978 x 1.20   = 2.517", "2.098 x 1.50   = 3.147"}, "Total  = 5.66 kN"},
      {"adding up", 2.52, 3.15, {"2.10 x 1.20   = 2.52", "2.10 x 1.50   = 3.15"}, "Total  = 5.67 kN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.engine.texts.clear();
    ActionDistributionData d;
    d.type = at_Shear;
    d.hasActions = true;
    d.rows = {DistributionCase(1, c.first), DistributionCase(2, c.second)};
    d.rows[0].resultString = QStringLiteral("2.10 x 1.20");
    d.rows[1].resultString = QStringLiteral("2.10 x 1.50");
    EXPECT_NEAR(DrawActionDistribution(rc, d, false, true, settings), c.first + c.second, 1e-9);
    for (const char* row : c.rows) EXPECT_TRUE(Has(QLatin1String(row))) << row;
    EXPECT_TRUE(Has(QLatin1String(c.total))) << c.total;
  }
}
