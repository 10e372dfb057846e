// The footing calculation pages printed to PDF through the dispatcher and
// read back.
#include <gtest/gtest.h>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuReportPages.h"
#include "DodeDizuReportSummary.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "../../../footing/tests/FootingTestSoil.h"
#include "ReportsTestSupport.h"

using namespace reports_test;

namespace {

QString FootFlat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

class FootingPages : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterFootingClasses();
    model.soilStrataData()->CreateDefaultData();
  }
  DodeDizuModelClass model{nullptr};

  DodeDizuSoilClass* Soil(double q, double gamma, double phi) {
    return footing_test::TestSoil(*model.soilStrataData(), q, gamma, phi);
  }
  DodeDizuMemberClass* Mark(const QString& name) {
    auto* f = static_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false));
    f->setMarkName(name);
    f->setPrintToComps(true);
    return f;
  }
  QString PrintAll(ReportTypeSet type, bool complete = true) {
    table.SetDrawer(type, [this, type](TReportRun& run, VeskReportSelectItemClass&) {
      if (type == rt_FootCalculation)
        PrintFootCalculationSummary(run, model, nullptr);
      else
        PrintFootCalculations(run, model, nullptr, type != rt_FootAllCalculation);
    });
    AddItem(rt_Foot, type, QStringLiteral("Footing calculations"));
    // A mark printed without its calculation leaves the run incomplete.
    EXPECT_EQ(Print(), complete);
    const PdfPages pdf = ReadPdf(PdfPath());
    pages = pdf.texts.size();
    pageTexts.clear();
    for (const QString& t : pdf.texts) pageTexts << FootFlat(t);
    return FootFlat(pdf.texts.join(QString()));
  }
  // The 1500 square under 200 kN at 150 mm (ratio 0.948).
  DodeDizuMemberClass* Square(const QString& name) {
    DodeDizuMemberClass* f = Mark(name);
    f->setFootSoil(Soil(150, 20, 30));
    f->setFootingType(est_Square);
    f->setFoundingDepth(600);
    f->setFootingDepth(600);
    f->setMinBredth(1500);
    DodeDizuAdditionalLoadClass* load = f->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    load->setForce(200);
    load->setUseGravityForce(true);
    load->setHOffset(150);
    return f;
  }
  int pages = 0;
  QStringList pageTexts;
};

TEST_F(FootingPages, BearingPageShowsTheTrialSizeAndTheRatio) {
  // 1500 square 600 deep on 150 kPa, 200 kN at 150 mm: corners 142.22 kPa,
  // 142.22/150 = 0.948.
  Square(QStringLiteral("F1"));
  const QString text = PrintAll(rt_FootCriticalCalculation);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Try a 1500mm square x 600mm deep founded at 600 mm")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("∴ Bearing Capacity Ratio = 0.95 < 1.00  OK")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("ADOPT : 1500mm square x 600mm deep founded at 600 mm"))));
  EXPECT_EQ(pages, 1);
}

TEST_F(FootingPages, UpliftPageFailsAndAnUndesignedMarkSaysSo) {
  // 1200 square 400 deep founded 1000 in γ 18, φ 26°, 30 kN uplift:
  // 42/40.60 = 1.034.
  DodeDizuMemberClass* f = Mark(QStringLiteral("F2"));
  f->setFootSoil(Soil(150, 18, 26));
  f->setFootingType(est_Square);
  f->setFoundingDepth(1000);
  f->setFootingDepth(400);
  f->setMinBredth(1200);
  f->setIncludeWtFooting(true);
  f->setCheckForUpLift(true);
  f->setAddUpliftLoad(30);
  DodeDizuMemberClass* none = Mark(QStringLiteral("F3"));
  none->setFootSoil(Soil(0, 18, 26));
  const QString text = PrintAll(rt_FootAllCalculation, false);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("∴ Hold Down Capacity Ratio = 1.03 > 1.00 Failed in Uplift")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("gives an equiv. soil weight = 26.8 kN")))) << qPrintable(text);
  EXPECT_TRUE(text.contains(FootFlat(QStringLiteral("Footing F3 NOT designed."))));
  // No eccentricity: no corner pressures are shown.
  EXPECT_FALSE(text.contains(FootFlat(QStringLiteral("Consider loads with an Eccentricity"))));
}

TEST_F(FootingPages, SummaryRatioCellsAndLimitLines) {
  struct Case {
    double ratio;
    QString text;
  } cells[] = {{0, QString()}, {999, QStringLiteral("fail")}, {998, QStringLiteral("fail")}, {1.2, QStringLiteral("1.20")}};
  for (const Case& c : cells) EXPECT_EQ(FootSummaryRatioText(settings, c.ratio), c.text) << c.ratio;

  DodeDizuMemberClass* farm = Square(QStringLiteral("F1"));
  DodeDizuMemberClass* raised = Square(QStringLiteral("F2"));
  DodeDizuMemberClass* plain = Square(QStringLiteral("F3"));
  farm->memberData.AllowableStress = 1.2;
  raised->memberData.AllowableStress = 1.1;
  plain->memberData.AllowableStress = 1.0;
  PrintAll(rt_FootCalculation);
  // Three marks: page 1's upper and lower halves, then page 2's top.
  ASSERT_EQ(pages, 2);
  const QString& first = pageTexts[0];
  EXPECT_TRUE(first.contains(QStringLiteral("Mark=F1")));
  EXPECT_TRUE(first.contains(QStringLiteral("Mark=F2")));
  EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Mark=F3")));
  EXPECT_LT(first.indexOf(QStringLiteral("Mark=F1")), first.indexOf(QStringLiteral("Mark=F2")));
  EXPECT_TRUE(first.contains(FootFlat(QStringLiteral("Stress Ratio limit = 1.20 (Farm Structure to AS2867-1986)"))));
  EXPECT_TRUE(first.contains(FootFlat(QStringLiteral("Stress Ratio limit = 1.10"))));
  EXPECT_EQ(first.count(QStringLiteral("FarmStructure")), 1);
  EXPECT_FALSE(pageTexts[1].contains(QStringLiteral("StressRatiolimit")));
  EXPECT_TRUE(pageTexts[1].contains(FootFlat(QStringLiteral("ADOPT : 1500mm square x 600mm deep founded at 600 mm"))));
  // The bearing ratio 142.22/150 in its column.
  EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("f/FBearing")));
  EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("0.95")));
}

}  // namespace
