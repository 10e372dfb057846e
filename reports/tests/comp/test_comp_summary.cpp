// The beam/column calculation summary printed to PDF and read back: two
// members to a page, the cases that send the next member to a new page,
// the contents entries, and the bearing notes of a beam with many supports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../graphics/tests/FifoReadWatch.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "CompCalculationSummary.h"
#include "CompReportDrawers.h"
#include "CompSummaryText.h"
#include "ReportsTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskLibraryFile.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"

using namespace reports_test;

namespace {

class CompSummaryTest : public ::testing::Test, public ReportRunFixture {
 protected:
  void SetUp() override {
    RegisterCompReportDrawers(table);
    settings.systemData.PrintingJobSummary = true;
    for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(true);
  }
  bool PrintSummary(bool contents = false) {
    settings.systemData.PrintSummaryFirst = contents;
    AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Calculation summary"));
    if (contents) AddItem(rt_Report, rt_ReportContents, QStringLiteral("Contents"));
    TReportRun run = NewRun();
    run.forms = &forms;
    run.model = job.model.get();
    const bool ok = PrintReportPasses(screen, run, false, table);
    // ZURI_KEEP_PDF names a file to keep the print in, with a picture of each page.
    if (!qEnvironmentVariable("ZURI_KEEP_PDF").isEmpty()) {
      QFile::remove(qEnvironmentVariable("ZURI_KEEP_PDF"));
      QFile::copy(PdfPath(), qEnvironmentVariable("ZURI_KEEP_PDF"));
      std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
      for (int i = 0; doc && i < doc->numPages(); ++i)
        doc->page(i)->renderToImage(60, 60).save(qEnvironmentVariable("ZURI_KEEP_PDF") + QString::number(i) + ".png");
    }
    return ok;
  }
  // The page each mark's heading is printed on (-1: nowhere).
  static int PageOf(const PdfPages& pdf, const QString& mark) {
    for (int i = 0; i < pdf.texts.size(); ++i)
      if (Flat(pdf.texts[i]).contains(QStringLiteral("Mark:") + mark + QStringLiteral("Beam"))) return i;
    return -1;
  }
  static QString Flat(QString s) { return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

  comp_test_job::CompTestJob job{3};
};

TEST_F(CompSummaryTest, TwoBeamsShareAPageAndEachShowsItsSizeAndAdoptLine) {
  ASSERT_TRUE(PrintSummary());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 2) << pdf.texts.join(QStringLiteral("\n----\n")).toStdString();
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B1")), 0);
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B2")), 0);
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B3")), 1);
  const QString first = Flat(pdf.texts[0]);
  // The concrete beams leave their shear unchecked: not fully checked, never adopted.
  EXPECT_TRUE(first.contains(QStringLiteral("NOTFULLYCHECKED:"))) << first.toStdString();
  EXPECT_FALSE(first.contains(QStringLiteral("ADOPT:"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("X-AxisActions/Designcheckresults")));
  EXPECT_TRUE(first.contains(QStringLiteral("CriticalCombinationforStrengthis")));
  EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("Page:[A-Za-z]*1"))));
}

// The section picture beside a member: a drawing file is printed; a name that
// is no readable file (a FIFO, which is never opened, a folder, a drawing
// past the size limit) is passed over for the section's own outline.
TEST_F(CompSummaryTest, TheSectionDrawingIsPrintedOnlyFromAReadableFile) {
  QTemporaryDir folder;
  QFile red(folder.filePath(QStringLiteral("red.svg")));
  ASSERT_TRUE(red.open(QIODevice::WriteOnly));
  red.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
            "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/></svg>");
  red.close();
  ASSERT_TRUE(red.copy(folder.filePath(QStringLiteral("huge.svg"))));
  QFile huge(folder.filePath(QStringLiteral("huge.svg")));
  ASSERT_TRUE(huge.resize(kLibraryFileSizeLimit + 1));  // sparse past the picture's end
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.svg")));
  TFifoReadWatch fifo(folder.filePath(QStringLiteral("pipe.svg")));
  ASSERT_TRUE(fifo.made());
  VeskCompMaterialDataClass* section = job.Beam(1)->materialData();
  ASSERT_TRUE(section);
  section->setCrossSectionPath(folder.path() + u'/');
  const auto redPixels = [&] {
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
    if (!doc || doc->numPages() < 1) return -1;
    const QImage page = doc->page(0)->renderToImage(40, 40);
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    return n;
  };
  for (const char* name : {"red.svg", "pipe.svg", "folder.svg", "huge.svg"}) {
    SCOPED_TRACE(name);
    section->setCrossSectionName(QString::fromLatin1(name));
    settings.reportSelect()->SetDefaults();
    ASSERT_TRUE(PrintSummary());
    if (QByteArray(name) == "red.svg")
      EXPECT_GT(redPixels(), 100);
    else
      EXPECT_EQ(redPixels(), 0);
    const PdfPages pdf = ReadPdf(PdfPath());
    ASSERT_FALSE(pdf.texts.isEmpty());
    EXPECT_FALSE(Flat(pdf.texts[0]).contains(QStringLiteral("CADfile"))) << "the section's outline, not a request";
  }
  EXPECT_FALSE(fifo.opened());
}

// A column's diagrams go below its text: the next member starts a new page.
TEST_F(CompSummaryTest, AColumnSendsTheNextMemberToANewPage) {
  job.Beam(1)->compData.IsColumn = true;
  // The beam's load has no length up a column's height: the column prints
  // as not calculated, and the print says so.
  EXPECT_FALSE(PrintSummary());
  EXPECT_TRUE(messages.dialogs().join(QString()).contains(QStringLiteral("\nB1 - "))) << messages.dialogs().join(QString()).toStdString();
  const PdfPages pdf = ReadPdf(PdfPath());
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B1")), 0);
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B2")), 1);
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B3")), 1);
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("forVertHeight=")));
}

// Standard forms before (or after) a member print on pages of their own,
// and the member after them starts a page of its own.
TEST_F(CompSummaryTest, StandardFormsAroundAMemberForceANewPage) {
  for (bool before : {true, false}) {
    SCOPED_TRACE(before);
    job.Beam(2)->STDSelection()->ClearReportSTDSelections();
    forms.Add(QStringLiteral("Cover"));
    VeskReportSTDSelectionClass* form = job.Beam(2)->STDSelection()->CreateAndAddReportSTDSelection(
        QStringLiteral("Cover"), rt_CompCalculation, false, rt_STD);
    form->setPrintBefore(before);
    form->setPrintToReport(true);
    settings.reportSelect()->SetDefaults();
    ASSERT_TRUE(PrintSummary());
    const PdfPages pdf = ReadPdf(PdfPath());
    const int b1 = PageOf(pdf, QStringLiteral("B1")), b2 = PageOf(pdf, QStringLiteral("B2")),
              b3 = PageOf(pdf, QStringLiteral("B3"));
    int formPage = -1;
    for (int i = 0; i < pdf.texts.size(); ++i)
      if (pdf.texts[i].contains(QStringLiteral("Form Cover"))) formPage = i;
    ASSERT_GE(formPage, 0);
    EXPECT_EQ(b1, 0);
    if (before) {
      // B2 would have shared B1's page.
      EXPECT_EQ(formPage, 1);
      EXPECT_EQ(b2, 2);
      EXPECT_EQ(b3, 2);
    } else {
      EXPECT_EQ(b2, 0);
      EXPECT_EQ(formPage, 1);
      EXPECT_EQ(b3, 2);
    }
  }
}

// A member with results about both axes starts a page of its own, though
// it would have shared the first beam's page.
TEST_F(CompSummaryTest, AMemberWithResultsAboutBothAxesStartsANewPage) {
  VeskCompMemberClass* b2 = job.Beam(2);
  VeskCompMemberLoadClass* lateral = b2->memberLoadsY()->CreateAndAddMemberLoad();
  lateral->setLoadCase(QStringLiteral("A"));
  lateral->setLoadType(QStringLiteral("U"));
  lateral->setMagnitude(QStringLiteral("2"));
  job.CalculateAll();
  ASSERT_TRUE(b2->GetHasResults(lat_XAxis));
  ASSERT_TRUE(b2->GetHasResults(lat_YAxis));
  ASSERT_TRUE(PrintSummary());
  const PdfPages pdf = ReadPdf(PdfPath());
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B1")), 0);
  const int b2Page = PageOf(pdf, QStringLiteral("B2"));
  EXPECT_EQ(b2Page, 1);
  ASSERT_GE(b2Page, 0);
  EXPECT_TRUE(Flat(pdf.texts[b2Page]).contains(QStringLiteral("Y-AxisActions"))) << pdf.texts[b2Page].toStdString();
  EXPECT_GT(PageOf(pdf, QStringLiteral("B3")), b2Page);
  // The same spans serve both axes: the verdict line after the Y-axis
  // results names the section of the X spans.
  ASSERT_TRUE(b2->compData.ApplySameSpan);
  EXPECT_TRUE(Flat(pdf.texts[b2Page]).contains(QStringLiteral("NOTFULLYCHECKED:600x300N32PrecastforB2")))
      << pdf.texts[b2Page].toStdString();
}

// Text wider than three fifths of the page sends the diagrams below it,
// which fill the rest of the page: the next member starts a new page.
TEST_F(CompSummaryTest, WideTextSendsTheDiagramsBelowIt) {
  // One word, so the text cannot wrap it.
  job.Beam(1)->setDescription(QStringLiteral("Beam_B1_carrying_the_first_floor_balcony_edge_and_the_stair_landing_of_the_east_wing"));
  ASSERT_TRUE(PrintSummary());
  const PdfPages pdf = ReadPdf(PdfPath());
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B1")), 0);
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("stair_landing")));
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B2")), 1);
  EXPECT_EQ(PageOf(pdf, QStringLiteral("B3")), 1);
}

// The contents list the marks with the page they start on; the counting
// pass before the printing pass adds no page to the file. The contents are
// the report's first page, numbered as every page of it.
TEST_F(CompSummaryTest, TheContentsListTheMarksAndTheCountingPassPrintsNothing) {
  ASSERT_TRUE(PrintSummary(true));
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 3);
  for (const char* mark : {"B1", "B2", "B3"}) EXPECT_TRUE(pdf.texts[0].contains(QString::fromLatin1(mark)));
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QRegularExpression(QStringLiteral("Page:[A-Za-z]*1"))));
  EXPECT_TRUE(Flat(pdf.texts[1]).contains(QRegularExpression(QStringLiteral("Page:[A-Za-z]*2"))));
}

// A member whose calculation fails prints its member part, says it is not
// yet analysed and why, in red, and adopts nothing; the contents list it as
// not calculated, and the print is not reported as complete.
TEST_F(CompSummaryTest, AMemberThatCannotBeCalculatedIsNotAnalysedAndAdoptsNothing) {
  VeskCompMemberClass* idle = job.AddBeam(QStringLiteral("N1"), QStringLiteral("4000"), 10);
  idle->materialData()->setSpanMaterialType(smt_Steel);
  idle->setCurrPrintToComps(true);
  for (int i = 2; i <= 3; ++i) job.Beam(i)->setCurrPrintToComps(false);
  EXPECT_FALSE(PrintSummary(true));
  const PdfPages pdf = ReadPdf(PdfPath());
  // The contents, and B1 and N1 sharing a page.
  ASSERT_EQ(pdf.texts.size(), 2);
  EXPECT_TRUE(Flat(pdf.texts[0]).contains(QStringLiteral("N1-BeamN1-notdesigned"))) << pdf.texts[0].toStdString();
  const QString both = Flat(pdf.texts[1]);
  const qsizetype n1 = both.indexOf(QStringLiteral("Mark:N1"));
  ASSERT_GT(n1, 0) << both.toStdString();
  const QString page = both.mid(n1);
  EXPECT_TRUE(page.contains(QStringLiteral("BeamnotyetanalysedabouttheX-Xaxis"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("CAUTION:notdesigned-"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("ADOPT")));
  EXPECT_FALSE(page.contains(QStringLiteral("AxisActions")));
  // B1, calculated, still names its section in its verdict.
  EXPECT_TRUE(both.left(n1).contains(QStringLiteral("NOTFULLYCHECKED:600x300N32PrecastforB1")));
  EXPECT_TRUE(messages.dialogs().join(QString()).contains(QStringLiteral("\nN1 - "))) << messages.dialogs().join(QString()).toStdString();
}

// Twelve supports give twelve notes: the ends named, the bearing rounded to
// a whole millimetre, and the web stiffener where the combination asks for one.
TEST_F(CompSummaryTest, EverySupportGetsItsBearingNote) {
  VeskCompMemberClass* m = job.AddBeam(
      QStringLiteral("J1"), QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000"), 10);
  job.CalculateAll();
  VeskCompCalculationDataClass* data = m->calculationDataX();
  ASSERT_EQ(data->numberOfReactions(), 12);
  ASSERT_GE(data->LCCollection()->numberOfLoadCombinations(), 1);
  for (int k = 1; k <= 12; ++k) {
    CalcReactionClass* r = data->GetReaction(k);
    ASSERT_GE(r->numberOfCombData(), 2);
    r->GetCombData(1)->lateralBearing()->bearingData.BearingLength = 44.6 + k;  // rounds to 45 + k
    r->GetCombData(1)->setWebStiffner(k == 7);
    // A combination the member does not have is not read.
    r->GetCombData(2)->lateralBearing()->bearingData.BearingLength = 500;
  }
  const std::vector<CompBearingNote> notes = GatherCompBearingNotes(*m, lat_XAxis);
  ASSERT_EQ(notes.size(), 12u);
  const QStringList lines = CompBearingNoteLines(notes, 11);
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[0], QStringLiteral("Minimum Bearing Length for Support 1 (LHE)  = 46 mm"));
  EXPECT_EQ(lines[6], QStringLiteral("Minimum Bearing Length for Support 7           = 52 mm with web stiffener"));
  EXPECT_EQ(lines[10], QStringLiteral("Minimum Bearing Length for Support 11           = 56 mm"));
  EXPECT_EQ(lines[11], QStringLiteral("Minimum Bearing Length for Support 12 (RHE) = 57 mm"));
}

TEST(CompSummaryText, TheCautionNamesTheWorseAxis) {
  comp_test_job::CompTestJob job{1};
  VeskCompMemberClass* m = job.Beam(1);
  ASSERT_GT(m->calculationDataX()->criticalComb(), 0);
  const QString caution = GetCompCautionText(*m, job.settings);
  EXPECT_TRUE(caution.startsWith(QStringLiteral("    With Caution ("))) << caution.toStdString();
  EXPECT_TRUE(caution.endsWith(QStringLiteral(")")));
  EXPECT_TRUE(caution.contains(m->GetCombinedHeading(m->calculationDataX()->criticalComb(), lat_XAxis)));
}

TEST(CompSummaryText, TheCautionAlwaysNamesItsCombination) {
  comp_test_job::CompTestJob job{1};
  VeskCompMemberClass* m = job.Beam(1);
  const int critical = m->calculationDataX()->criticalComb();
  ASSERT_GT(critical, 0);
  // Named like an applied heading: the combined heading.
  const QString heading = m->GetCombinedHeading(critical, lat_XAxis);
  ASSERT_FALSE(heading.isEmpty());
  EXPECT_TRUE(GetCompCautionText(*m, job.settings).endsWith(QStringLiteral(" from ") + heading + QStringLiteral(")")));
  // A name no heading carries (as in the example job's 1.35G) names itself.
  VeskCompLoadCombinationDataClass* c = m->calculationDataX()->LCCollection()->GetLoadCombination(critical);
  c->setName(QStringLiteral("1.35G"));
  ASSERT_TRUE(m->GetCombinedHeading(critical, lat_XAxis).isEmpty());
  EXPECT_TRUE(GetCompCautionText(*m, job.settings).endsWith(QStringLiteral(" from 1.35G)")))
      << GetCompCautionText(*m, job.settings).toStdString();
  // No name at all: its number, never an empty "from )".
  c->setName(QString());
  m->LCCollectionX()->GetLoadCombination(critical)->setName(QString());
  EXPECT_TRUE(GetCompCautionText(*m, job.settings).endsWith(QStringLiteral(" from ") + QString::number(critical) +
                                                            QStringLiteral(")")))
      << GetCompCautionText(*m, job.settings).toStdString();
}

}  // namespace

// The diagrams' texts print at the size of the page's other small text: a
// diagram drawn in screen pixels on the printer's finer page left them a
// seventh of it. The diagrams stand in the right half of the page, where
// the span dimension "4000" and the reactions' and forces' "kN" are theirs
// alone; "LC" heads the loads table in the page's font.
TEST_F(CompSummaryTest, DiagramTextsAreAsHighAsThePageText) {
  for (int i = 2; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(false);
  ASSERT_TRUE(PrintSummary());
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  ASSERT_GE(doc->numPages(), 1);
  std::unique_ptr<Poppler::Page> page = doc->page(0);
  const double middle = page->pageSizeF().width() / 2;
  double body = 0;
  QList<QRectF> diagram;
  for (const std::unique_ptr<Poppler::TextBox>& box : page->textList()) {
    const QRectF r = box->boundingBox();
    if (box->text() == QStringLiteral("LC") && body == 0) body = r.height();
    if (r.left() > middle && (box->text() == QStringLiteral("4000") || box->text() == QStringLiteral("kN")))
      diagram.append(r);
  }
  ASSERT_GT(body, 0);
  ASSERT_GE(diagram.size(), 2);
  for (const QRectF& r : diagram) {
    EXPECT_GE(r.height(), 0.6 * body) << "at " << r.left() << ", " << r.top() << ": " << r.height() << " pt, body "
                                      << body << " pt";
    EXPECT_LE(r.height(), 1.5 * body) << "at " << r.left() << ", " << r.top() << ": " << r.height() << " pt, body "
                                      << body << " pt";
  }
}
