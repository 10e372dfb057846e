// The beam/column reports printed to PDF and read back: the reaction
// reports and the calculation pages of a small job of calculated beams.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "CompCalculationPages.h"
#include "CompCheckVerdict.h"
#include "CompReactionReport.h"
#include "CompReportDrawers.h"
#include "ReportsTestSupport.h"
#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "Variable.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"

using namespace reports_test;

namespace {

class CompReportsTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override { RegisterCompReportDrawers(table); }

  bool PrintJob() {
    TReportRun run = NewRun();
    run.model = job.model.get();
    return PrintReportPasses(screen, run, false, table);
  }
  // The reaction summary item with only the given variant ticked.
  void SelectReactions(ReportTypeSet variant) {
    VeskReportSelectItemClass* item = AddItem(rt_Comp, rt_CompReactions, QStringLiteral("Reaction summary"));
    for (ReportTypeSet t : {rt_CompReactionsF, rt_CompReactionsUF, rt_CompReactionsFC, rt_CompReactionsUFC}) {
      VeskReportSelectItemClass* c = item->CreateAndAddSelectItem(QStringLiteral("App"), ReportTypeName(t), t);
      c->setActiveItem(true);
      c->setSelected(true);
      c->setPrintToReport(t == variant);
    }
    settings.reportSelect()->UpdateReportItemList();
  }
  QString Force(double v) const { return RoundedText(settings, VeskRoundingRule::Force, v); }
  static QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

  comp_test_job::CompTestJob job{3};
};

double Elastic(const VeskCompMemberClass& m, int comb, int support) {
  return m.calculationDataX()->GetCombinationData(comb)->GetReactionData(support)->globalData()->reactionData.ElasticReaction;
}
double Actual(const VeskCompMemberClass& m, int comb, int support) {
  return m.calculationDataX()->GetCombinationData(comb)->GetReactionData(support)->globalData()->reactionData.ActualReaction;
}

}  // namespace

TEST_F(CompReportsTest, TheUnfactoredReportListsElasticReactionsWithoutAMethodColumn) {
  SelectReactions(rt_CompReactionsUFC);
  ASSERT_TRUE(PrintJob());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 1);
  const QString page = Flat(pdf.texts[0]);
  EXPECT_TRUE(page.contains(QStringLiteral("UNFACTOREDMEMBERREACTIONREPORT")));
  EXPECT_FALSE(page.contains(QStringLiteral("Method")));
  EXPECT_FALSE(page.contains(QStringLiteral("Design")));
  // w L / 2: 10 x 4 / 2 = 20, 11 x 4 / 2 = 22, 12 x 4 / 2 = 24 kN.
  for (double r : {20.0, 22.0, 24.0}) EXPECT_TRUE(page.contains(Force(r))) << r;
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_TRUE(page.contains(QString::fromLatin1(mark)));
}

// The summary's own row not ticked, two of its reports ticked on their
// own: each prints, in the tree's order, and the contents list both under
// the summary on the pages they are on (the contents page 1).
TEST_F(CompReportsTest, AReactionReportTickedOnItsOwnPrintsAndIsListed) {
  settings.systemData.PrintSummaryFirst = true;
  SelectReactions(rt_CompReactionsF);
  VeskReportSelectItemClass* summaryRow = settings.reportSelect()->FindItemByType(rt_CompReactions);
  summaryRow->setSelected(false);
  for (int i = 1; i <= summaryRow->numberOfSelectItems(); ++i) {
    VeskReportSelectItemClass* c = summaryRow->GetSelectItem(i);
    c->setSelected(c->reportType() == rt_CompReactionsF || c->reportType() == rt_CompReactionsUF);
  }
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  summary.UpdateFromReportSelect(settings.reportSelect());
  ASSERT_TRUE(PrintJob());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 3);
  EXPECT_TRUE(Flat(pdf.texts[1]).contains(QStringLiteral("MEMBERREACTIONREPORT")));
  EXPECT_FALSE(Flat(pdf.texts[1]).contains(QStringLiteral("UNFACTORED")));
  EXPECT_TRUE(Flat(pdf.texts[2]).contains(QStringLiteral("UNFACTOREDMEMBERREACTIONREPORT")));
  // w L / 2 = 10 x 4 / 2 = 20 kN unfactored.
  EXPECT_TRUE(Flat(pdf.texts[2]).contains(Force(20)));
  const QString contents = Flat(pdf.texts[0]);
  const QString before = settings.beforePageNumber();
  // The fixture names each report by its kind.
  EXPECT_TRUE(contents.contains(QStringLiteral("Reactionsummaryrt_CompReactionsF")));
  EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("rt_CompReactionsF\\.+") + before + QStringLiteral("2"))))
      << pdf.texts[0].toStdString();
  EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("rt_CompReactionsUF\\.+") + before + QStringLiteral("3"))))
      << pdf.texts[0].toStdString();
}

// B2 changed after its design (its load edited) and so not designed: its
// row in each variant says so, with neither a blank nor the 22 kN its
// earlier design gave (w L / 2 = 11 x 4 / 2); B1 and B3 keep theirs.
TEST_F(CompReportsTest, AMarkNotDesignedReadsNotDesignedInTheReactionReports) {
  job.Beam(2)->SetToCalculate();
  ASSERT_FALSE(job.Beam(2)->calculated());
  for (ReportTypeSet variant : {rt_CompReactionsF, rt_CompReactionsUF, rt_CompReactionsFC, rt_CompReactionsUFC}) {
    SCOPED_TRACE(int(variant));
    settings.reportSelect()->SetDefaults();
    SelectReactions(variant);
    ASSERT_TRUE(PrintJob());
    const QString page = ReadPdf(PdfPath()).texts.value(0);
    const QString b2 = QRegularExpression(QStringLiteral("\\bB2\\b[^\\n]*")).match(page).captured(0);
    EXPECT_TRUE(b2.contains(QStringLiteral("not designed"))) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("not designed")), 1) << page.toStdString();
    if (variant == rt_CompReactionsUF || variant == rt_CompReactionsUFC) {
      EXPECT_FALSE(page.contains(Force(22))) << page.toStdString();
      for (double r : {20.0, 24.0}) EXPECT_TRUE(page.contains(Force(r))) << r;
    }
  }
}

TEST_F(CompReportsTest, TheFactoredReportShowsTheMethodAndTheFactoredReactions) {
  SelectReactions(rt_CompReactionsFC);
  ASSERT_TRUE(PrintJob());
  const QString page = Flat(ReadPdf(PdfPath()).texts.value(0));
  EXPECT_TRUE(page.contains(QStringLiteral("MEMBERREACTIONREPORT")));
  EXPECT_TRUE(page.contains(QStringLiteral("Method")));
  EXPECT_TRUE(page.contains(job.Beam(1)->useLS() ? QStringLiteral("L.S.") : QStringLiteral("W.S.")));
  EXPECT_TRUE(page.contains(Force(Actual(*job.Beam(1), 1, 1))));
}

TEST_F(CompReportsTest, PerCaseColumnsShowTheDifferenceFromCombinationOne) {
  // B4 carries a further 8 kN at midspan in combination 2.
  VeskCompMemberClass* b4 = job.AddBeam(QStringLiteral("B4"), QStringLiteral("4000"), 10, 8);
  job.CalculateAll();
  ASSERT_GE(b4->calculationDataX()->numberOfCombinationData(), 2);
  const double own = Elastic(*b4, 1, 1), second = Elastic(*b4, 2, 1);
  ASSERT_NE(own, second);
  for (auto [variant, combined] : {std::pair{rt_CompReactionsUF, false}, std::pair{rt_CompReactionsUFC, true}}) {
    SCOPED_TRACE(combined);
    settings.reportSelect()->SetDefaults();
    SelectReactions(variant);
    ASSERT_TRUE(PrintJob());
    const QString page = Flat(ReadPdf(PdfPath()).texts.value(0));
    EXPECT_TRUE(page.contains(Force(own)));
    EXPECT_EQ(page.contains(Force(second - own)), !combined || Force(second - own) == Force(own));
    if (combined) EXPECT_TRUE(page.contains(Force(second)));
  }
}

TEST_F(CompReportsTest, AReactionTableWiderThanPortraitPrintsLandscape) {
  settings.systemData.PrintSummaryFirst = true;
  // Twelve spans of 1000: thirteen support columns.
  job.AddBeam(QStringLiteral("C1"), QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000"), 10);
  job.CalculateAll();
  SelectReactions(rt_CompReactionsF);
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(PrintJob());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 2);
  EXPECT_EQ(pdf.sizesMM[0], QSizeF(210, 297));
  EXPECT_EQ(pdf.sizesMM[1], QSizeF(297, 210));
  EXPECT_TRUE(Flat(pdf.texts[1]).contains(QStringLiteral("13")));
}

TEST_F(CompReportsTest, AReactionTableWiderThanPortraitOnTheJobsFirstPagePrintsLandscape) {
  // Twelve spans of 1000: thirteen support columns; the report is the job's first page.
  job.AddBeam(QStringLiteral("C1"), QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000"), 10);
  job.CalculateAll();
  SelectReactions(rt_CompReactionsF);
  AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
  settings.systemData.PrintingJobSummary = true;
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(i == 1);
  ASSERT_TRUE(PrintJob());
  if (!qEnvironmentVariable("ZURI_KEEP_PDF").isEmpty())
    if (std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath()); doc && doc->numPages() > 0)
      doc->page(0)->renderToImage(60, 60).save(qEnvironmentVariable("ZURI_KEEP_PDF"));
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 2);
  EXPECT_EQ(pdf.sizesMM[0], QSizeF(297, 210));
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("MEMBERREACTIONREPORT")));
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("13")));
  // The calculation page after it is portrait again.
  EXPECT_EQ(pdf.sizesMM[1], QSizeF(210, 297));
}

TEST_F(CompReportsTest, CriticalPagesFollowTheContentsAndNameTheirCombination) {
  settings.systemData.PrintSummaryFirst = true;
  settings.systemData.PrintingJobSummary = true;
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(true);
  AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  ASSERT_TRUE(PrintJob());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 4);
  const QString contents = pdf.texts[0];
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_TRUE(contents.contains(QString::fromLatin1(mark)));
  // The contents are page 1, the first report page page 2 (with the
  // module's letters, if any), and the contents list that page.
  EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*1\\b"))));
  EXPECT_TRUE(pdf.texts[1].contains(QRegularExpression(QStringLiteral("Page : [A-Za-z]*2\\b"))));
  EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("B1.*\\.\\.\\. *[A-Za-z]*2\\b"))));
  for (int i = 1; i <= 3; ++i) {
    const QString page = Flat(pdf.texts[i]);
    EXPECT_TRUE(page.contains(QStringLiteral("Mark:B%1").arg(i))) << i;
    EXPECT_TRUE(page.contains(QStringLiteral("LoadCombinationis"))) << i;
    EXPECT_TRUE(page.contains(QStringLiteral("(Critical)"))) << i;
    // The concrete working and its verdict: 10 kN/m x 4 m on 600 x 300 N32
    // is far inside its capacity.
    EXPECT_TRUE(page.contains(QStringLiteral("<1.00OK"))) << i << pdf.texts[i].toStdString();
  }
}

TEST_F(CompReportsTest, TheLoadingConditionsListTheVariablesAndUDListsTheLoadsUse) {
  VeskCompMemberClass* b = job.AddBeam(QStringLiteral("V1"), QStringLiteral("4000"), 10);
  VeskCompMemberUDLoadClass* udl = b->GetMemberUDLoadByName(QStringLiteral("UDL1"));
  ASSERT_TRUE(udl);
  udl->GetUDLoadCase(1)->setMagnitude(QStringLiteral("0.5"));
  // 0.002 x 600 = 1.2 kN/m of the spacing, and 0.5 kPa of the list.
  VeskCompMemberLoadClass* floor = b->memberLoadsX()->GetMemberLoad(1);
  floor->setMagnitude(QStringLiteral("0.002*SPC"));
  floor->setUDLoad(udl);
  DimensionVariableClass* spacing = b->variables()->CreateAndAddDimensionVariable();
  spacing->setCode(SPC);
  spacing->setDescription(QStringLiteral("Joist spacing"));
  spacing->setValue(600);
  spacing->setUnits(TDimensionUnits::mm_);
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(job.Beam(i) == b);
  job.CalculateAll();
  settings.systemData.PrintingJobSummary = true;
  AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
  ASSERT_TRUE(PrintJob());
  // ZURI_KEEP_PDF names a picture file to keep the first page in.
  if (!qEnvironmentVariable("ZURI_KEEP_PDF").isEmpty())
    if (std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath()); doc && doc->numPages() > 0)
      doc->page(0)->renderToImage(110, 110).save(qEnvironmentVariable("ZURI_KEEP_PDF"));
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 1);
  const QString page = Flat(pdf.texts[0]);
  EXPECT_TRUE(page.contains(QStringLiteral("AppliedDimensionVariables"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("SPCJoistspacing600mm"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("UDLList(kPa)"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("UDL1:UDLlist1="))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("0.002*SPC*[UDL1]"))) << pdf.texts[0].toStdString();
  // The load is worked with SPC = 600: w = 0.002 x 600 x 0.5 = 0.6 kN/m;
  // V = 0.6 x 4 / 2 = 1.2 kN and M = 0.6 x 4^2 / 8 = 1.2 kNm, x 1.35 = 1.62.
  EXPECT_TRUE(page.contains(QStringLiteral("BC:1[x]1.20x1.35=1.62"))) << pdf.texts[0].toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("Total=0.00kN"))) << pdf.texts[0].toStdString();
}

// A member that cannot be calculated is not passed over: it has a page of
// its own that says so and why, and the contents list it as not calculated.
TEST_F(CompReportsTest, AMemberThatCannotBeCalculatedGetsAPageSayingSo) {
  settings.systemData.PrintingJobSummary = true;  // as from the print window: the chosen marks
  settings.systemData.PrintSummaryFirst = true;
  VeskCompMemberClass* idle = job.AddBeam(QStringLiteral("N1"), QStringLiteral("4000"), 10);
  idle->setCurrPrintToComps(true);
  idle->setAnalyseLoadsOnly(false);
  job.Beam(1)->setCurrPrintToComps(true);
  // No span material: nothing can be designed.
  idle->materialData()->setSpanMaterialType(smt_Steel);
  AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
  AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
  EXPECT_FALSE(PrintJob());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 3);
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("B1-BeamB1")));
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("N1-BeamN1-notdesigned"))) << pdf.texts[0].toStdString();
  EXPECT_TRUE(Flat(pdf.texts[1]).contains(QStringLiteral("Mark:B1")));
  const QString page = Flat(pdf.texts[2]);
  EXPECT_TRUE(page.contains(QStringLiteral("Mark:N1"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("BeamnotyetanalysedabouttheX-Xaxis")));
  EXPECT_TRUE(page.contains(QStringLiteral("CAUTION:notdesigned-"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("ADOPT")));
  // One message after the print names the member once, with its reason.
  ASSERT_EQ(messages.dialogs().size(), 1);
  EXPECT_TRUE(messages.dialogs()[0].contains(QStringLiteral("\nN1 - No Steel Section has been selected.")))
      << messages.dialogs()[0].toStdString();
  EXPECT_EQ(messages.dialogs()[0].count(QStringLiteral("N1")), 1) << messages.dialogs()[0].toStdString();
}

// A combination named after two headings ("DL+BC2"), a name no heading
// carries: the page names it by that name, never "Load Combination is  (Critical)".
TEST_F(CompReportsTest, TheCalculationPageNamesATwoHeadingCombination) {
  settings.systemData.PrintingJobSummary = true;
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(i == 1);
  VeskCompMemberClass* b1 = job.Beam(1);
  const int critical = b1->calculationDataX()->criticalComb();
  ASSERT_GT(critical, 0);
  for (VeskCompLoadCaseCollectionClass* cases : {b1->LCCollectionX(), b1->calculationDataX()->LCCollection()})
    cases->GetLoadCombination(critical)->setName(QStringLiteral("DL+BC2"));
  // The window's current mark prints its results as they stand.
  job.comp->setCurrentMember(b1);
  b1->setCalculated(true);
  b1->setCalculationStatus(cst_CalculationPass);
  ASSERT_TRUE(b1->GetCombinedHeading(critical, lat_XAxis).isEmpty());
  AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
  ASSERT_TRUE(PrintJob());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 1);
  const QString page = Flat(pdf.texts[0]);
  EXPECT_TRUE(page.contains(QStringLiteral("LoadCombinationisDL+BC2(Critical)"))) << pdf.texts[0].toStdString();
}

// The concrete beams' calculation leaves checks out (shear among them):
// the summary's headline reads not fully checked, never ADOPT, and each
// calculation page names the checks not made.
TEST_F(CompReportsTest, ANotFullyCheckedMemberNamesTheChecksNotMade) {
  settings.systemData.PrintingJobSummary = true;
  for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(i == 1);
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Calculation summary"));
  AddItem(rt_Comp, rt_CompAllCalculation, QStringLiteral("All calculations"));
  ASSERT_TRUE(PrintJob());
  VeskCompMemberClass* b1 = job.Beam(1);
  const QStringList notMade = CompChecksNotMade(*b1);
  ASSERT_FALSE(notMade.isEmpty());
  ASSERT_TRUE(b1->notFullyChecked());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_GE(pdf.texts.size(), 2);
  for (int i = 0; i < pdf.texts.size(); ++i) {
    SCOPED_TRACE(i);
    const QString page = Flat(pdf.texts[i]);
    EXPECT_TRUE(page.contains(QStringLiteral("CAUTION:notfullychecked-thesecheckswerenotmade:"))) << pdf.texts[i].toStdString();
    for (const QString& check : notMade) EXPECT_TRUE(page.contains(Flat(check))) << check.toStdString();
  }
  // Its size with the verdict of a design that left checks out.
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("NOTFULLYCHECKED:600x300N32PrecastforB1")));
  for (const QString& page : pdf.texts) EXPECT_FALSE(page.contains(QStringLiteral("ADOPT"))) << page.toStdString();
}

// A point 1000 along a member pitched 30 degrees lies cos 30 x 1000 =
// 866.03, printed 866, from the left end in plan.
TEST(CompCalculationText, APitchedMemberGivesInclinedAndPlanLengths) {
  VeskSystemDataClass settings(nullptr);
  const QStringList pitched = CalculationForLines(QStringLiteral("1.2G"), 1000, 30, settings);
  ASSERT_EQ(pitched.size(), 2);
  EXPECT_EQ(pitched[0], QStringLiteral("Inclined Length = ") + RoundedText(settings, VeskRoundingRule::Distance, 1000) +
                            QStringLiteral(" mm."));
  EXPECT_EQ(pitched[1], QStringLiteral("Calculation for 1.2G at ") +
                            RoundedText(settings, VeskRoundingRule::Distance, 866) +
                            QStringLiteral(" mm from the LHE (plan length)"));
  EXPECT_NEAR(PlanDistance(1000, 30), 866.025, 1e-3);
  EXPECT_NEAR(PlanDistance(1000, 90), 0, 1e-9);
  const QStringList level = CalculationForLines(QStringLiteral("1.2G"), 1000, 0, settings);
  ASSERT_EQ(level.size(), 1);
  EXPECT_TRUE(level[0].endsWith(QStringLiteral("mm from the LHE")));
}

// The diagrams stand one letter clear of the widest text line.
TEST_F(CompReportsTest, TheDiagramColumnLeavesTheTextUncovered) {
  settings.systemData.PrintingJobSummary = true;
  job.Beam(1)->setCurrPrintToComps(true);
  AddItem(rt_Comp, rt_CompCriticalCalculation, QStringLiteral("Critical calculations"));
  ASSERT_TRUE(PrintJob());
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  std::unique_ptr<Poppler::Page> page = doc->page(0);
  // The diagram's "Shear" label is the right-most one: the text names
  // shear too.
  double textRight = 0, diagramLeft = -1;
  for (const auto& box : page->textList()) {
    if (box->text() == QStringLiteral("Shear")) diagramLeft = std::max(diagramLeft, box->boundingBox().left());
    if (box->boundingBox().top() < 200 && box->boundingBox().left() < 250)
      textRight = std::max(textRight, box->boundingBox().right());
  }
  ASSERT_GT(diagramLeft, 0);
  EXPECT_LT(textRight, diagramLeft);
}
