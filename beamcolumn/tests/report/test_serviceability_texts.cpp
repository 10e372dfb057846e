#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "ServiceabilityTexts.h"
#include "VeskInputCheck.h"

using report_test::ReportTest;

namespace {

struct ServiceabilityTextTest : ReportTest {
  void SetUp() override {
    ReportTest::SetUp();
    settings.distanceRound()->setSignficantDigits1(0);
    settings.distanceRound()->setSignficantDigits2(0);
    ClearInputErrors();
  }
  void TearDown() override {
    ClearInputErrors();
    ReportTest::TearDown();
  }
  bool Has(const QString& part) const { return LineWith(part) != nullptr; }
};

// A 4800 mm simple span deflecting 8 mm against 20 mm (span / 240).
DeflectionCheckData DeflectionSpan4800() {
  DeflectionCheckData d;
  d.checked = true;
  d.combination = 2;
  d.deflection = 8.0;
  d.totalDeflection = 8.0;
  d.designSpan = 4800;
  d.spanLength = 4800;
  d.allowableRatio = 240;
  d.deflectionLimit = 20;  // 4800 / 240
  d.cantileverLimit = 10;
  d.deflectionRatio = 0.4;  // 8 / 20
  d.deflectionSpanLimit = 5000;
  return d;
}

}  // namespace

TEST_F(ServiceabilityTextTest, DeflectionCheckOfASpan) {
  DrawDeflectionCheck(rc, settings, DeflectionSpan4800());
  const auto texts = Texts();
  const std::vector<QString> expected = {
      QStringLiteral("Check using combined DL+LL limits"),
      QStringLiteral("Design span = 4800 mm"),
      QStringLiteral("Deflection limit = 20 mm"),
      // The one limit the summary shows too: 20 mm against 4800/240 = 20 mm.
      QStringLiteral("Combination limit = 20 mm (lesser of 20 and 4800/240)"),
      QStringLiteral("\u03B4 / \u0394 :(8/20) = 0.40"),  // 8 / 20, by the stress-ratio rule
      QStringLiteral("\u2234 Ratio = 0.40 < 1.00  OK"),
      QStringLiteral("Allowable ratio = 240"),
      QStringLiteral("Applied ratio :(4800/8) = 600"),  // trunc(4800 / 8)
      QStringLiteral("\u2234 Limit ratio = 600 > 240  OK"),
  };
  EXPECT_EQ(texts, expected);
  // The "=" lines share one column.
  const auto lines = Lines();
  const auto eqX = [&](const report_test::DrawnLine& l) {
    return l.x + Width(l.text.left(l.text.indexOf(u'=')));
  };
  EXPECT_NEAR(eqX(lines[1]), eqX(lines[2]), 1);
  EXPECT_NEAR(eqX(lines[1]), eqX(lines[3]), 1);
  EXPECT_NEAR(eqX(lines[1]), eqX(lines[6]), 1);
  EXPECT_NEAR(eqX(lines[1]), eqX(lines[7]), 1);
  // The column is that of the widest line, so no line starts left of the block.
  for (const auto& l : lines) EXPECT_GE(l.x, 50) << l.text.toStdString();
}

// The deflection must meet both the limit in mm and L/ratio: the lesser is
// the combination's one limit; a cantilever has its own.
TEST(GoverningDeflectionLimit, TheLesserOfTheTwoLimitsGoverns) {
  struct Case {
    bool cantilever;
    double cantileverLimit, limit, ratio, span, expected;
  } const cases[] = {
      {false, 0, 10.8, 360, 6000, 10.8},  // 9 mm x 6000/5000 against 6000/360 = 16.7
      {false, 0, 20, 300, 4800, 16},      // 4800/300 = 16 governs
      {false, 0, 20, 0, 4800, 20},        // no ratio: the limit in mm
      {true, 8, 20, 300, 4800, 8},        // a cantilever's own
      {false, 0, 0, 0, 4800, 0},          // none
  };
  for (const Case& c : cases)
    EXPECT_NEAR(GoverningDeflectionLimit(c.cantilever, c.cantileverLimit, c.limit, c.ratio, c.span), c.expected, 1e-9)
        << c.limit << " " << c.ratio;
  // The engine works a span's deflection out only with both limits.
  EXPECT_TRUE(DeflectionLimitsApply(false, 0, 10, 300));
  EXPECT_FALSE(DeflectionLimitsApply(false, 0, 10, 0));
  EXPECT_FALSE(DeflectionLimitsApply(false, 9, 0, 300));
  EXPECT_TRUE(DeflectionLimitsApply(true, 9, 0, 0));
  EXPECT_FALSE(DeflectionLimitsApply(true, 0, 10, 300));
}

TEST_F(ServiceabilityTextTest, DeflectionCheckEdgeCases) {
  {
    DeflectionCheckData d = DeflectionSpan4800();
    d.checked = false;
    DrawDeflectionCheck(rc, settings, d);
    EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Deflections not checked for this combination case")});
  }
  {
    device.engine.Clear();
    DeflectionCheckData d = DeflectionSpan4800();
    d.deflection = 0.01;  // no deflection to speak of: limits only
    DrawDeflectionCheck(rc, settings, d);
    EXPECT_FALSE(Has(QStringLiteral("\u0394")));
    EXPECT_FALSE(Has(QStringLiteral("OK")));
    EXPECT_TRUE(Has(QStringLiteral("Deflection limit = 20 mm")));
  }
  {
    device.engine.Clear();
    DeflectionCheckData d = DeflectionSpan4800();
    d.cantilever = true;  // its own limit, no span ratio
    d.spanLength = 6000;  // over the deflection span limit
    DrawDeflectionCheck(rc, settings, d);
    EXPECT_TRUE(Has(QStringLiteral("Deflection limit = 10 mm (Adjusted as Span > 5000mm)")));
    EXPECT_TRUE(Has(QStringLiteral(":(8/10) =")));
    EXPECT_FALSE(Has(QStringLiteral("Applied ratio")));
    EXPECT_FALSE(Has(QStringLiteral("Limit ratio")));
  }
  {
    device.engine.Clear();
    DeflectionCheckData d = DeflectionSpan4800();
    d.timber = true;
    d.ksysD = 1.25;
    d.liveLoadOnly = true;
    d.combination = 1;
    d.gBird = 0.8;
    d.deflectionSpanLimit = 0;  // none set: no adjustment note
    DrawDeflectionCheck(rc, settings, d);
    EXPECT_TRUE(Has(QStringLiteral("Total deflection divided by system factor of 1.25")));
    EXPECT_TRUE(Has(QStringLiteral("Giving a short term deflection = 8 mm")));
    EXPECT_TRUE(Has(QStringLiteral("Includes stiffness reduction Gbird := 0.800 at birds mouth")));
    EXPECT_FALSE(Has(QStringLiteral("Adjusted")));
    EXPECT_FALSE(Has(QStringLiteral("combined DL+LL")));
  }
}

namespace {

// hc = EIxx / SPC^3 = 2e6 / 100^3 = 2.00; hb = E I / L^3 = 1e4 x 1e5 / 1000^3 = 1.00;
// nc = trunc(1000 / 250) - 1 = 3 crossing joists.
FloorVibrationData VibrationFloor() {
  FloorVibrationData d;
  d.spanLength = 1000;
  d.spacing = 100;
  d.crossingDepth = 90;
  d.crossingWidth = 45;
  d.crossingSpacing = 250;
  d.crossingE = 10000;
  d.crossingEIxx = 2e6;
  d.YMod = 1e4;
  d.Ixx = 1e5;
  d.material.DynamicFactor1 = 0.5;
  d.material.DynamicFactor2 = 0.25;
  d.material.DynamicFactor3 = 0.4;
  d.material.DynamicFactor17 = 0;
  d.material.DynamicFactor18 = 1;
  d.material.DynamicFactor4 = 10000;
  d.material.DynamicFactor5 = 2.0;
  d.factors.CheckStaticPointLoad = true;
  return d;
}

}  // namespace

TEST_F(ServiceabilityTextTest, StaticPointLoadCheckRestatesTheLoadReductionFactor) {
  DrawVibrationChecks(rc, settings, VibrationFloor());
  // g41 = 0.5 - 0.25 log10(3 x 2.00 / 1.00 + 0.40) = 0.5 - 0.25 x 0.80618 = 0.29846
  EXPECT_TRUE(Has(QStringLiteral("g41= 0.50 - 0.25 x log(3 x 2.00/1.00 + 0.40) = 0.298 (Load reduction Factor)")));
  EXPECT_TRUE(Has(QStringLiteral("Now, with nc = 3 (Number of Crossing joists)")));
  // c = L^3 g41 / (48 E I) x 1000 = 1e9 x 0.29846 / 4.8e10 x 1000 = 6.2 mm against 2 mm.
  EXPECT_TRUE(Has(QStringLiteral("Calculated deflection = 6 mm")));
  EXPECT_TRUE(Has(QStringLiteral("Allowable deflection = 2 mm")));
  // A deflection failure names its limit, not a section capacity.
  EXPECT_TRUE(Has(QStringLiteral("Deflection ratio = 3.11 > 1.00 Failed deflection limit")));
  EXPECT_FALSE(Has(QStringLiteral("natural frequency")));
}

TEST_F(ServiceabilityTextTest, AllowablePointLoadDeflectionOfZero) {
  FloorVibrationData d = VibrationFloor();
  d.material.DynamicFactor5 = 0;  // no allowance found
  d.material.DynamicFactor1 = d.material.DynamicFactor2 = 0;  // and no deflection: g41 = 0
  DrawVibrationChecks(rc, settings, d);
  EXPECT_TRUE(Has(QStringLiteral("Deflection ratio = Negligible  OK")));
  // A deflection without an allowance never reads as a pass.
  device.engine.Clear();
  d = VibrationFloor();
  d.material.DynamicFactor5 = 0;
  DrawVibrationChecks(rc, settings, d);
  EXPECT_TRUE(Has(QStringLiteral("Deflection ratio =  Failed deflection limit")));
}

TEST_F(ServiceabilityTextTest, NaturalFrequencyCheckFollowsTheStaticCheck) {
  FloorVibrationData d = VibrationFloor();
  d.factors.CheckNaturalFrequency = true;
  d.factors.Dyna09 = 1000;  // more than any floor gives: use with caution, red
  DrawVibrationChecks(rc, settings, d);
  const auto* verdict = LineWith(QStringLiteral("Allowable lowest natural frequency = 1000.0 > "));
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->text.endsWith(QStringLiteral(" Hz - Use with Caution")));
  EXPECT_EQ(verdict->colour, report_test::AsQColor(kReportRed));
  EXPECT_TRUE(Has(QStringLiteral("Damping mass = 0.3 kPa")));
  EXPECT_TRUE(Has(QStringLiteral("Using calculated natural frequency of 113.1 Hz")));
  EXPECT_EQ(canvas.fontColor(), clBlack);
}

// f1 = pi/2 x (Kx / (m L^4) / 1000)^0.5 x (1 + Ky (r^4 + 2 r^2) / Kx)^0.5
// with Kx = 1e4 x 1e5 / 100 = 1e7, Ky = 1e4 x 90^3 / 12 = 6.075e8, m = 0.3
// x 98, L = 1 m, r = 1/3: 113.1 Hz. Above the impact limit (40 Hz) the
// check is not made and the page says so; under a limit of 200 Hz it is
// worked. The quotient line gives the limit over the frequency it prints.
TEST_F(ServiceabilityTextTest, TheImpactCheckIsWorkedOnlyUnderItsFrequencyLimit) {
  struct Row {
    double limit;
    const char* gives;
    bool worked;
  } rows[] = {{40, "Gives f = 40.0/113.1 = 0.35", false}, {200, "Gives f = 200.0/113.1 = 1.77", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.limit);
    device.engine.Clear();
    FloorVibrationData d = VibrationFloor();
    d.factors.CheckNaturalFrequency = true;
    d.factors.Dyna13 = row.limit;
    DrawVibrationChecks(rc, settings, d);
    EXPECT_TRUE(Has(QString::fromUtf8(row.gives)));
    EXPECT_EQ(Has(QStringLiteral("As 113.1 Hz > 40.0 Hz, no impact velocity check is needed")), !row.worked);
    EXPECT_EQ(Has(QStringLiteral("\u2234 Vmax = 4x(0.4+0.6N40)/(wBL+200.0)")), row.worked);
    EXPECT_EQ(Has(QStringLiteral("Stress ratio")), row.worked);
  }
}

TEST_F(ServiceabilityTextTest, StoredPanelResults) {
  StoredVibrationResults r;
  r.checkStatic = r.checkFrequency = true;
  r.spanLength = 4000;
  r.spacing = 600;
  r.staticDeflection = 1.5;
  r.deflectionRatio = 0.75;  // allowable 1.5 / 0.75 = 2 mm
  r.naturalFrequency = 12;
  // The ratio is allowable / f1 (a cross-laminated panel's 13 d^0.7 / f1):
  // allowable = 12 x 0.8 = 9.6 Hz, below f1. 12 / 0.8 = 15 Hz would print an
  // allowable above f1 as "< f1" and pass.
  r.frequencyRatio = 0.8;
  r.allowableFrequency = 8;
  DrawVibrationChecksForPoint(rc, settings, r);
  EXPECT_TRUE(Has(QStringLiteral("Allowable deflection = 2 mm")));
  EXPECT_TRUE(Has(QStringLiteral("Deflection ratio = 0.75 < 1.00  OK")));
  EXPECT_TRUE(Has(QStringLiteral("Allowable lowest natural frequency = 9.6 < f1 (12.0 Hz) OK")));
  EXPECT_TRUE(Has(QStringLiteral("Stress ratio = 0.80 < 1.00  OK")));
}
