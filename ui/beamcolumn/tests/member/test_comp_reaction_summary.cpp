// The member reaction summary on the example job: opened only after every
// mark calculated, redrawn without a calculation, printed as the job's
// reports print it.
#include <gtest/gtest.h>

#include <poppler-qt6.h>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskCompReactionSummary.h"
#include "VeskCompResultsViewer.h"
#include "VeskInputCheck.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"

using namespace comp_window_test;

namespace {

class CompReactionSummaryTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
  }
  std::unique_ptr<TFormVeskCompReactionSummary> Summary() {
    auto summary = std::make_unique<TFormVeskCompReactionSummary>();
    summary->InitialiseData(road->job(), road->model(), Settings());
    summary->setWindowState(Qt::WindowNoState);
    summary->resize(1000, 700);
    summary->show();
    QCoreApplication::processEvents();
    return summary;
  }
  PluggedCompReports reports;
};

TEST_F(CompReactionSummaryTest, AFailingCalculationOfAllMarksOpensNothingAndSaysWhy) {
  // The first mark's calculation leaves an input error: the run stops.
  engine.onCalculate = [](VeskCompMemberClass&) { InputErrorCodes.Include(icc_CalculationHalted); };
  for (int i = 1; i <= model->numberOfMembers(); ++i) model->GetMember(i)->SetToCalculate();
  // Should it open, it is closed again rather than left waiting; the timer
  // ends with the test, so it never closes a later test's window.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  closer.start(50);
  TFrameVeskCompInputEditor& editor = Editor();  // its first showing tells of its own run
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(ShowCompReactionSummary(editor));
  closer.stop();
  EXPECT_GE(engine.calculations.value(QStringLiteral("B1")), 1);
  EXPECT_TRUE(Settings()->systemData.CalculateAllFailed);
  // The user is told why nothing opened, each mark named.
  QStringList told;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) told << r.Text;
  ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("Full calculation not completed."))) << told[0].toStdString();
  for (int i = 1; i <= model->numberOfMembers(); ++i)
    if (const VeskMemberClass* m = model->GetMember(i); m && m->memberType() == mt_Comp)
      EXPECT_TRUE(told[0].contains(QStringLiteral("\r\n") + m->markName() + QStringLiteral(": "))) << told[0].toStdString();
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<TFormVeskCompReactionSummary*>(w) && w->isVisible());
  InputErrorCodes.Clear();
}

TEST_F(CompReactionSummaryTest, TheViewRedrawsWithoutACalculationAndNeverSmallerThanTheWindow) {
  auto summary = Summary();
  EXPECT_EQ(summary->windowTitle(), QStringLiteral("Member reaction summary"));
  EXPECT_TRUE(summary->rbFactored->isChecked());
  ASSERT_FALSE(summary->ScreenBitMap.isNull());
  EXPECT_GE(summary->ScreenBitMap.width(), summary->sbMain->viewport()->width() - 1);
  EXPECT_GE(summary->ScreenBitMap.height(), summary->sbMain->viewport()->height() - 1);
  const QImage factored = summary->ScreenBitMap;
  // The report starts at the top left.
  int inkedTop = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 400; ++x) inkedTop += factored.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
  EXPECT_GT(inkedTop, 100);
  engine.calculations.clear();
  const int before = summary->drawings;
  summary->rbUnfactored->click();
  EXPECT_EQ(summary->drawings, before + 1);
  EXPECT_NE(summary->ScreenBitMap, factored) << "the unfactored report differs";
  summary->cbCombine->click();
  EXPECT_EQ(summary->drawings, before + 2);
  EXPECT_TRUE(engine.calculations.isEmpty()) << "no mark calculated again";
  SaveReviewShot(summary.get(), "comp_reaction_summary");
}

// The screen picture leaves the shared print flags and page counters as
// they were: the dummy-canvas flag used to stay off after it.
TEST_F(CompReactionSummaryTest, DrawingTheViewLeavesThePrintSettingsAsTheyWere) {
  auto& sd = Settings()->systemData;
  sd.PrintToDummyCanvas = true;
  sd.CurrentPageNumber = 7;
  auto summary = Summary();
  summary->rbUnfactored->click();
  EXPECT_TRUE(sd.PrintToDummyCanvas);
  EXPECT_FALSE(sd.PrintToPrinter);
  EXPECT_EQ(sd.CurrentPageNumber, 7);
}

TEST_F(CompReactionSummaryTest, BothToPdfGivesTheFactoredThenTheUnfactoredReportFromANewPage) {
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  auto summary = Summary();
  for (QAction* pdf : summary->toPDF) EXPECT_TRUE(pdf->isEnabled()) << "the PDF file is always there";
  const QString file = root.path() + QStringLiteral("/reactions.pdf");
  {
    const PdfFileDialogReplacement dialog(file);
    ASSERT_TRUE(summary->PrintSummary(TFormVeskCompReactionSummary::Print::Both, false));
  }
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  ASSERT_TRUE(document);
  ASSERT_GE(document->numPages(), 2);
  const QString first = document->page(0)->text(QRectF());
  EXPECT_TRUE(first.contains(QStringLiteral("MEMBER REACTION REPORT")));
  EXPECT_FALSE(first.contains(QStringLiteral("UNFACTORED")));
  int unfactored = -1;
  for (int p = 1; p < document->numPages() && unfactored < 0; ++p)
    if (document->page(p)->text(QRectF()).contains(QStringLiteral("UNFACTORED MEMBER REACTION REPORT"))) unfactored = p;
  EXPECT_GE(unfactored, 1) << "on a page of its own";
  // The three marks' table fits a portrait page: both pages are portrait.
  for (int p = 0; p < document->numPages(); ++p) {
    const QSizeF size = document->page(p)->pageSizeF();
    EXPECT_GT(size.height(), size.width()) << p;
  }
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_TRUE(Settings()->systemData.PrintPortrait);
}

TEST_F(CompReactionSummaryTest, AMissingPrinterIsToldAndPrintsNothing) {
  auto summary = Summary();
  TPrinter& printer = Printer();
  Settings()->setSelectedPrinterName(QStringLiteral("No such printer"));
  Settings()->systemData.SelectedPrinterValid = true;
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(summary->PrintSummary(TFormVeskCompReactionSummary::Print::Factored, true));
  EXPECT_FALSE(printer.Printing());
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
  EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("Cannot find printer")) ||
              texts.join(u'\n').contains(QStringLiteral("printer")))
      << texts.join(u'\n').toStdString();
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
}

TEST_F(CompReactionSummaryTest, TheDetailedResultsCommandGivesBackTheMarksAxisAndCombination) {
  VeskCompMemberClass* b2 = Mark(QStringLiteral("B2"));
  model->setCurrentMember(b2);
  b2->setCalculated(true);
  b2->compData.currentLCIndex = 1;
  TestCompEditor& editor = Editor();
  b2->setCalculated(true);
  // About Y the beam has no results: the viewer turns the mark to X, and
  // the command turns it back.
  b2->setCurrentAxis(lat_YAxis);
  // The viewer is modal: close it once it shows.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  closer.start(50);
  ASSERT_TRUE(ShowCompDetailedCalculationResults(editor));
  closer.stop();
  EXPECT_EQ(b2->compData.currentLCIndex, 1);
  EXPECT_EQ(b2->currentAxis(), lat_YAxis);
  {
    TFormVeskCompResultsViewer viewer;
    viewer.setVeskCompMember(b2);
    viewer.InitialiseData(road->job(), road->model(), Settings());
    EXPECT_EQ(b2->currentAxis(), lat_XAxis) << "the viewer alone leaves the mark on X";
  }

  b2->setCalculated(false);
  EXPECT_FALSE(ShowCompDetailedCalculationResults(Editor())) << "nothing to show";
}

}  // namespace
