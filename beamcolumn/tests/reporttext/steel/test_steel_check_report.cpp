// The calculation details of the designed 310UB40.4 beam at its critical
// moment and shear points, as the report drawer lays them out: the load
// distribution and each check kind, measured and then drawn.
#include "SteelTextTestSupport.h"

#include "LoadDistributionText.h"
#include "ReportPdfTestPage.h"
#include "SteelCheckDispatch.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"

namespace steel_check_report_test {

using steel_text_test::SteelTextTest;

// Every kind from axial to notch, measured on a scratch cursor and drawn.
void DrawSteelCheckDetails(TReportCursor& page, TReportCursor& measuring, const VeskCompMemberClass& member,
                           const VeskCompCheckPointClass& point, VeskSystemDataClass& settings) {
  WriteLoadDistribution(page, member, lat_XAxis, point, 1);
  for (int k = at_Axial; k <= at_Notch; ++k) {
    const auto kind = static_cast<ActionTypeSet>(k);
    MeasureSteelChecks(measuring, page, member, 1, kind, point, nullptr, 0, lat_XAxis, settings);
    WriteSteelChecks(page, member, 1, kind, point, nullptr, 0, lat_XAxis, settings);
  }
}

class SteelCheckReportTest : public SteelTextTest {};

// Both passes of each kind give the same lines at the same places, at the
// moment point and at the shear point.
TEST_F(SteelCheckReportTest, MeasuringAndDrawingGiveTheSameLinesForEveryKind) {
  ASSERT_TRUE(Design());
  report_test::MeasuringCanvas measure(canvas.font());
  RecordingPaintDevice& measureDevice = measure.device;
  TReportCursor measuring(measure.canvas);
  for (double x : {2000.0, 1000.0, 0.0}) {
    const VeskCompCheckPointClass* p = beam->At(x);
    ASSERT_TRUE(p) << x;
    for (int k = at_Axial; k <= at_Notch; ++k) {
      const auto kind = static_cast<ActionTypeSet>(k);
      SCOPED_TRACE(testing::Message() << "x " << x << " kind " << k);
      device.engine.texts.clear();
      measureDevice.engine.texts.clear();
      settings.systemData.ShowDesignMethod = false;
      MeasureSteelChecks(measuring, rc, *beam->member, 1, kind, *p, nullptr, 0, lat_XAxis, settings);
      WriteSteelChecks(rc, *beam->member, 1, kind, *p, nullptr, 0, lat_XAxis, settings);
      EXPECT_EQ(measuring.rect.Top, rc.rect.Top);
      EXPECT_EQ(measuring.rect.Right, rc.rect.Right);
      report_test::ExpectSameDrawnTexts(measureDevice, device);
    }
  }
}

TEST_F(SteelCheckReportTest, BendingBlockOfTheMidspanPoint) {
  ASSERT_TRUE(Design());
  const VeskCompCheckPointClass* p = beam->At(2000);
  ASSERT_TRUE(p);
  WriteSteelChecks(rc, *beam->member, 1, at_Moment, *p, nullptr, 0, lat_XAxis, settings);
  const std::string all = All();
  // Ze = min(S, 1.5 Z) = min(633, 852) x 10^3 mm3.
  EXPECT_TRUE(Holds(QStringLiteral("X-Axis Zeff  = 633.0 x 103 mm3 I-beam"))) << all;
  // Ms = 320 x 633e3 / 1e6 = 202.56 kNm.
  EXPECT_TRUE(Holds(QStringLiteral("Member section capacity, Ms = 202.6 kN.m (Cl. 5.2.1)"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("modification condition [FF]"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Segment Qtr Pt Moments => [0.00 | 15.0 | 20.0 | 15.0 | 0.00] & Max = 20.0 kN.m"))) << all;
  // alpha_m = 1.7 x 20 / (15^2 + 20^2 + 15^2)^0.5 = 1.1662 and alpha_s with
  // the places that close Mb: 1.166 x 0.5576 x 202.6 = 131.7, where 1.17 x
  // 0.558 x 202.6 would give 132.3.
  EXPECT_TRUE(Holds(QStringLiteral("= 1.166 (Cl. 5.6.1.1 (a) (iii))"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("gives Moa = 176.3 kN.m"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("= 0.5576 (eqn. 5.6.1.1(2))"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("gives Mb = 1.166 x 0.5576 x 202.6 = 131.7 kN.m"))) << all;
  // alpha_m alpha_s Ms is Mb itself: no cap line.
  EXPECT_FALSE(Holds(QStringLiteral("but Mb <= Ms"))) << all;
  EXPECT_FALSE(Holds(QStringLiteral("cl. 5.6.2 (ii)"))) << all;
  // phi Mb = 0.9 x 131.73 = 118.56 kNm; 20 / 118.56 = 0.169.
  EXPECT_TRUE(Holds(QStringLiteral("Gives a Factored Allowable moment = 118.6 kN.m"))) << all;
  const auto* verdict = LineWith(QStringLiteral("Stress ratio = 0.17 < 1.00  OK"));
  ASSERT_TRUE(verdict) << all;
  EXPECT_TRUE(verdict->bold);
}

TEST_F(SteelCheckReportTest, ShearBlockOfTheQuarterPoint) {
  ASSERT_TRUE(Design());
  const VeskCompCheckPointClass* p = beam->At(1000);
  ASSERT_TRUE(p);
  WriteSteelChecks(rc, *beam->member, 1, at_Shear, *p, nullptr, 0, lat_XAxis, settings);
  const std::string all = All();
  // dp/tw sqrt(fy/250) = (304 - 2 x 10.2)/6.1 x sqrt(320/250) = 52.60 <= 82
  // (Cl 5.11.2): the web yields, no buckling lines.
  EXPECT_TRUE(Holds(QStringLiteral("dp/tw*sqrt(fy/250) = 52.60 <= 82"))) << all;
  EXPECT_FALSE(Holds(QStringLiteral("Cl. 5.11.5.1"))) << all;
  // Vw = 0.6 x 320 x (304 x 6.1) / 1000 = 356.05 kN.
  EXPECT_TRUE(Holds(QStringLiteral("Vw = 0.6fy Aw  = 0.6x320x1854.4/1000 = 356.0 kN"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Calculated shear Capacity, Vv = 356.0 kN"))) << all;
  // phi Vv = 0.9 x 356.05 = 320.44 kN; 10 / 320.44 = 0.031.
  EXPECT_TRUE(Holds(QStringLiteral("With \u03C6 = 0.9 Gives an Allowable shear = 320.4 kN"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Stress ratio = 0.03 < 1.00  OK"))) << all;
}

// Drawn onto a PDF page and read back: the text a reader finds, and the
// page rendered for a look.
TEST_F(SteelCheckReportTest, CriticalPointsReadBackFromAPdfPage) {
  ASSERT_TRUE(Design());
  const VeskCompCheckPointClass* moment = beam->At(2000);
  const VeskCompCheckPointClass* shear = beam->At(1000);
  ASSERT_TRUE(moment && shear);
  ReportPdfTestPage pdf;
  ASSERT_TRUE(pdf.valid());
  {
    TReportCursor page(pdf.page()), measuring(pdf.measure());
    page.rect.Create(150, 150, 150, 150);
    settings.systemData.PrintToPrinter = true;
    DrawSteelCheckDetails(page, measuring, *beam->member, *moment, settings);
    WriteSteelChecks(page, *beam->member, 1, at_Shear, *shear, nullptr, 0, lat_XAxis, settings);
  }
  const QString text = pdf.Finish();
  const auto has = [&](const char* part) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  };
  has("633.0 x 10");                                 // Ze = S = 633e3 mm3
  has("Member section capacity, M");                 // Ms = 202.56 kNm
  has("= 202.6 kN.m (Cl. 5.2.1)");
  has("[FF]");
  has("= 1.166 (Cl. 5.6.1.1 (a) (iii))");            // alpha_m
  has("= 176.3 kN.m");                               // Moa
  has("= 0.5576 (eqn. 5.6.1.1(2))");                 // alpha_s
  has("= 1.166 x 0.5576 x 202.6 = 131.7 kN.m");      // Mb
  has("Factored Allowable moment = 118.6 kN.m");     // 0.9 x 131.73
  has("Stress ratio = 0.17 < 1.00 OK");              // 20 / 118.56; the reader folds double blanks
  has("= 356.0 kN");                                 // Vw
  has("Allowable shear = 320.4 kN");                 // 0.9 x 356.05
  ASSERT_FALSE(pdf.Render().isNull());
}

}  // namespace steel_check_report_test
