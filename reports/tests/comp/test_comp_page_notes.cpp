// What a calculation page prints besides the checks: the restraints of each
// axis a member asks to print, and the load distribution of a member
// analysed for loads only.
#include <gtest/gtest.h>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "CompReportDrawers.h"
#include "MemberRestraintData.h"
#include "ReportTextPrimitives.h"
#include "ReportsTestSupport.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"

using namespace reports_test;

namespace {

class CompPageNotesTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterCompReportDrawers(table);
    settings.systemData.PrintingJobSummary = true;
    job.Beam(1)->setCurrPrintToComps(true);
  }
  QString PrintCriticalPage() {
    AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
    TReportRun run = NewRun();
    run.model = job.model.get();
    EXPECT_TRUE(PrintReportPasses(screen, run, false, table));
    const PdfPages pdf = ReadPdf(PdfPath());
    return pdf.texts.join(QLatin1Char('\n'));
  }
  static QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

  comp_test_job::CompTestJob job{1};
};

TEST_F(CompPageNotesTest, RestraintsToPrintListTheirLinesPerAxis) {
  const QString without = Flat(PrintCriticalPage());
  EXPECT_FALSE(without.contains(QStringLiteral("X-axisRestraints:")));
  job.Beam(1)->restraintData()->setPrintToComps(true);
  settings.reportSelect()->SetDefaults();
  const QString page = Flat(PrintCriticalPage());
  EXPECT_TRUE(page.contains(QStringLiteral("X-axisRestraints:"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Bending-Top:")));
  EXPECT_TRUE(page.contains(QStringLiteral("Bending-Bot:")));
  EXPECT_TRUE(page.contains(QStringLiteral("Axial:")));
}

// 10 kN/m over 4 m: the factored shear at the support is w L / 2 = 20 kN
// and the moment at midspan w L^2 / 8 = 20 kNm (combination 1, 1.0 G).
TEST_F(CompPageNotesTest, AMemberAnalysedForLoadsOnlyPrintsItsActionDistribution) {
  job.Beam(1)->setAnalyseLoadsOnly(true);
  job.CalculateAll();
  const QString page = PrintCriticalPage();
  EXPECT_TRUE(page.contains(QStringLiteral("Analysis of loads only"))) << page.toStdString();
  EXPECT_TRUE(Flat(page).contains(QStringLiteral("Mark:B1")));
  EXPECT_FALSE(Flat(page).contains(QStringLiteral("<1.00OK")));
  EXPECT_TRUE(page.contains(RoundedText(settings, VeskRoundingRule::Force, 20))) << page.toStdString();
}

}  // namespace
