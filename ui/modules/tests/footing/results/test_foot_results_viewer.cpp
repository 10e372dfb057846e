// The footing results viewer and its critical results viewer, driven as a
// user would on a calculated footing of two applied load sets: the critical
// page first, paging through the combinations, a load set picked in the
// critical viewer and calculated 100 ms later, "View critical", resizing,
// printing to the PDF file and closing.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "DodeDizuCalculationData.h"
#include "DodeDizuCombinationData.h"
#include "DodeDizuCriticalFactors.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberCriticalResultsViewer.h"
#include "DodeDizuMemberLoad.h"
#include "DodeDizuMemberLoadCombinationData.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuResultsViewer.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "PdfFileDialogReplacement.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPDFDocument.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace foot_results_test {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// F1: a given 1500 square founded and 600 deep on 150 kPa, its own weight
// not counted, so each combination's ratio is P / (1.5² × 150) = P / 337.5:
//   set 1: LC1 100 kN 0.296, LC2 200 kN 0.593, LC3 150 kN 0.444
//          (critical LC2, maximum 0.593);
//   set 2: LC1 250 kN 0.741, LC2 50 kN 0.148 (critical LC1, maximum 0.741),
// so set 2 governs.
class FootResultsViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    messagesBefore = InstallVeskMessageService(&messages);
    ASSERT_TRUE(folder.isValid());
    auto owned = std::make_unique<DodeDizuModelClass>(&job);
    foot = owned.get();
    job.setModuleModel(jm_Foot, std::move(owned));
    job.setCurrentModel(foot);
    foot->soilStrataData()->CreateDefaultData();
    settings.setApplicationName(QStringLiteral("DODEdizu"));
    settings.systemData.DoSpellCheck = false;
    settings.setDataBaseSystemPath(folder.path() + u'/');
    f = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    f->setMarkName(QStringLiteral("F1"));
    DodeDizuSoilClass* soil = foot->soilStrataData()->CreateAndAddFootSoil();
    soil->setName(QStringLiteral("Test soil"));
    while (soil->numberOfBearingPressures() > 0) soil->RemoveFootBearingPressure(soil->GetBearingPressure(1));
    DodeDizuBearingPressureClass* row = soil->CreateAndAddBearingPressure();
    row->setFoundingDepth(0);
    row->setBearingPressure(150);
    f->setFootSoil(soil);
    f->setFootingType(est_Square);
    f->setFoundingDepth(600);
    f->setFootingDepth(600);
    f->setMinBredth(1500);
    f->setAutoSelect(false);
    AddSet(QStringLiteral("C1"), {100, 200, 150});
    AddSet(QStringLiteral("C2"), {250, 50});
    foot->setCurrentMember(f);
    Calculate();
  }
  void TearDown() override {
    viewer.reset();
    InstallVeskMessageService(messagesBefore);
  }
  DodeDizuLoadCollectionClass* AddSet(const QString& column, const QList<double>& forces) {
    DodeDizuLoadCollectionClass* set = f->CreateAndAddLoadCollection();
    DodeDizuMemberLoadClass* load = set->CreateAndAddMemberLoad();
    load->setMarkName(column);
    load->setReactionNumber(1);
    load->setUseGravityForce(true);
    load->memberLoadData.CompCalculated = true;
    for (int k = 0; k < forces.size(); ++k) {
      DodeDizuMemberLoadCombinationDataClass* c = set->CreateAndAddCombinationData();
      c->setName(QStringLiteral("LC%1").arg(k + 1));
      c->combinationData.GravityForce = forces[k];
      c->combinationData.TotalGForce = forces[k];
    }
    return set;
  }
  void Calculate() {
    f->SetToCalculate();
    f->Calculate(true, false, false, &settings, nullptr);
    ASSERT_TRUE(f->calculated());
  }
  // The load set shown as the editor's grid leaves it: set n designed with
  // the governing set's sizes.
  void ShowSet(int n) {
    f->SetToCalculate();
    f->setCurrentCriticalCase(n);
    f->setCalculateCriticalCase(true);
    f->setUseMaximumDimensions(true);
    f->Calculate(true, false, false, &settings, nullptr);
    ASSERT_TRUE(f->calculated());
  }
  TFormDodeDizuResultsViewer& Open(QSize size = QSize(1200, 900)) {
    viewer = std::make_unique<TFormDodeDizuResultsViewer>();
    viewer->InitialiseData(nullptr, &job, &settings);
    viewer->setWindowState(Qt::WindowNoState);
    viewer->resize(size);
    viewer->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(WaitExposed(viewer.get()));
    // The opening redraw has run.
    EXPECT_TRUE(WaitTimerDone(viewer->Timer1));
    return *viewer;
  }
  // "DL+LC1" and on: the result names the dead load with its combination.
  static QStringList Captions(int n) {
    QStringList captions;
    for (int k = 1; k <= n; ++k) captions << QStringLiteral("DL+LC%1").arg(k);
    return captions;
  }
  QStringList Shown() const {
    QStringList captions;
    for (QPushButton* b : viewer->combinationButtons)
      if (!b->isHidden()) captions << b->text();
    return captions;
  }
  int Bold() const {
    for (int i = 0; i < TFormDodeDizuResultsViewer::kCombinationButtons; ++i)
      if (!viewer->combinationButtons[size_t(i)]->isHidden() && viewer->combinationButtons[size_t(i)]->font().bold())
        return i + 1;
    return 0;
  }
  static bool HasInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
      for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c != QColor(Qt::white) && c != kSilver) return true;
      }
    return false;
  }
  // The page height the viewer gives a page of that width.
  static int PageHeight(int width) {
    const int w = Printer().PageWidth();
    const int h = Printer().PageHeight();
    return w > 0 && h > 0 ? int(static_cast<long long>(h) * width / w) : width * 297 / 210;
  }

  QTemporaryDir folder;
  VeskModelClass job{nullptr};
  VeskSystemDataClass settings{nullptr};
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* f = nullptr;
  std::unique_ptr<TFormDodeDizuResultsViewer> viewer;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(FootResultsViewerTest, TheFixtureIsTheHandCalculation) {
  ASSERT_EQ(f->numberOfCriticalStressFactors(), 2);
  EXPECT_NEAR(f->GetCriticalStressFactor(1)->factorsData.MaximumRatio, 200 / 337.5, 1e-9);
  EXPECT_EQ(f->GetCriticalStressFactor(1)->criticalCombination(), 2);
  EXPECT_NEAR(f->GetCriticalStressFactor(2)->factorsData.MaximumRatio, 250 / 337.5, 1e-9);
  EXPECT_EQ(f->GetCriticalStressFactor(2)->criticalCombination(), 1);
  EXPECT_EQ(f->criticalCase(), 2);
  EXPECT_EQ(f->currentCriticalCase(), 2);
  EXPECT_EQ(f->calculationData()->numberOfCombinationData(), 2);
}

TEST_F(FootResultsViewerTest, OpensOnTheCriticalPageAndPagesThroughTheCombinations) {
  TFormDodeDizuResultsViewer& v = Open();
  EXPECT_EQ(v.windowTitle(), QStringLiteral("View results"));
  EXPECT_EQ(v.btnClose->text(), QStringLiteral("&Close"));
  EXPECT_EQ(v.btnPrint->text(), QStringLiteral("&Print"));
  EXPECT_TRUE(v.btnClose->isDefault());
  EXPECT_GE(v.minimumWidth(), 1000);
  EXPECT_GE(v.minimumHeight(), 800);
  // Set 2 governs; its critical combination is LC1.
  EXPECT_EQ(v.CritCaseNumber, 1);
  EXPECT_EQ(v.CurrNum, 1);
  EXPECT_TRUE(v.ShowCriticial);
  EXPECT_EQ(Shown(), Captions(2));
  EXPECT_EQ(Bold(), 1);
  EXPECT_EQ(v.combinationButtons[0]->objectName(), QStringLiteral("BC1Button"));
  // Odd buttons above, each even one below the one before.
  EXPECT_EQ(v.combinationButtons[1]->geometry(), QRect(4, 29, 75, 25));
  EXPECT_EQ(v.combinationButtons[2]->geometry(), QRect(79, 4, 75, 25));
  EXPECT_TRUE(v.btnCriticalLoads->isEnabled());
  ASSERT_FALSE(v.ScreenBitMap.isNull());
  // A white page on the silver box, as wide as the box less 4, with text.
  const int width = v.sbMain->viewport()->width() - 4;
  EXPECT_EQ(v.ScreenBitMap.width(), width);
  EXPECT_EQ(v.ScreenBitMap.pixelColor(width / 2, 3), QColor(Qt::white));
  EXPECT_TRUE(HasInk(v.ScreenBitMap, QRect(0, 0, width / 2, 200)));
  SaveReviewShot(&v, "foot_results_viewer");
  const QImage critical = v.ScreenBitMap;

  QTest::mouseClick(v.combinationButtons[1], Qt::LeftButton);
  EXPECT_EQ(v.CurrNum, 2);
  EXPECT_FALSE(v.ShowCriticial);
  EXPECT_EQ(Bold(), 2);
  EXPECT_NE(v.ScreenBitMap, critical) << "LC2's own page";
  const QImage second = v.ScreenBitMap;
  QTest::mouseClick(v.combinationButtons[0], Qt::LeftButton);
  EXPECT_EQ(v.CurrNum, 1);
  EXPECT_EQ(Bold(), 1);
  EXPECT_NE(v.ScreenBitMap, second);
  // A hidden button does nothing.
  v.BCButtonClick(3);
  EXPECT_EQ(v.CurrNum, 1);

  // "View critical" on the governing set: no new calculation, only its
  // critical page and button again.
  QTest::mouseClick(v.combinationButtons[1], Qt::LeftButton);
  const DodeDizuCombinationDataClass* before = f->calculationData()->GetCombinationData(1);
  QTest::mouseClick(v.btnSetCritLoc, Qt::LeftButton);
  EXPECT_EQ(f->calculationData()->GetCombinationData(1), before);
  EXPECT_TRUE(f->calculated());
  EXPECT_TRUE(v.ShowCriticial);
  EXPECT_EQ(v.CurrNum, 1);
  EXPECT_EQ(Bold(), 1);
  EXPECT_EQ(v.ScreenBitMap, critical);
}

TEST_F(FootResultsViewerTest, APickInTheCriticalViewerIsCalculatedAfterItsTimerAndShown) {
  TFormDodeDizuResultsViewer& v = Open();
  QTest::mouseClick(v.btnCriticalLoads, Qt::LeftButton);
  TFormDodeDizuMemberCriticalResultsViewer* c = v.criticalResultsViewer();
  ASSERT_TRUE(c);
  EXPECT_TRUE(v.p_SelectLoads);
  EXPECT_TRUE(c->isVisible());
  EXPECT_FALSE(c->isModal());
  EXPECT_EQ(c->windowTitle(), QStringLiteral("Critical results viewer"));
  EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
  QTableWidget* grid = c->StringGrid;
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("LCC & (f/F)"));
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Magnitude"));
  ASSERT_EQ(grid->rowCount(), 2);
  // 0.593 and 0.741 at the stress-ratio rounding's two decimals.
  EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("1, (0.59)"));
  EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("2, (0.74)"));
  EXPECT_EQ(grid->item(0, 0)->text(), QString());
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("*"));
  EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("R>1C1"));
  EXPECT_EQ(c->StringGridGridHint(2, 2), QStringLiteral("R>1C2"));
  EXPECT_EQ(c->StringGridGridHint(0, 1), QString()) << "no hint on the heading";
  EXPECT_EQ(c->StringGridGridHint(2, 0), QString()) << "none on the marker column";
  EXPECT_EQ(grid->currentRow(), 1) << "the set shown";
  EXPECT_EQ(grid->columnWidth(0), 20);
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 18);
  // It stands at the results viewer's right edge, under its top bar.
  EXPECT_EQ(c->frameGeometry().top(), v.mapToGlobal(QPoint(0, 0)).y() + 58);
  EXPECT_LE(c->frameGeometry().right(), v.mapToGlobal(QPoint(v.width(), 0)).x());
  SaveReviewShot(c, "foot_critical_results_viewer");

  // Set 1 picked: marked to be designed with the governing sizes, and
  // nothing calculated until the timer fires.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
  EXPECT_EQ(f->currentCriticalCase(), 1);
  EXPECT_TRUE(f->calculateCriticalCase());
  EXPECT_TRUE(f->useMaximumDimensions());
  EXPECT_FALSE(f->calculated());
  EXPECT_TRUE(c->Timer2->isActive());
  EXPECT_EQ(c->Timer2->interval(), 100);
  EXPECT_EQ(Shown(), Captions(2));
  ASSERT_TRUE(WaitUntil([&] { return f->calculated(); }));
  EXPECT_FALSE(c->Timer2->isActive());
  // Set 1's pages: three combinations, its critical LC2 bold and shown.
  EXPECT_EQ(Shown(), Captions(3));
  EXPECT_EQ(v.CritCaseNumber, 2);
  EXPECT_EQ(v.CurrNum, 2);
  EXPECT_EQ(Bold(), 2);
  EXPECT_TRUE(v.ShowCriticial);
  EXPECT_NEAR(f->calculationData()->GetCombinationData(2)->resultData.BearingCapacityRatio, 200 / 337.5, 1e-9);
  // The governing set is still 2: the picked set only is shown.
  EXPECT_EQ(f->criticalCase(), 2);

  // "View critical" goes back to set 2, and the grid follows.
  QTest::mouseClick(v.btnSetCritLoc, Qt::LeftButton);
  EXPECT_EQ(f->currentCriticalCase(), 2);
  EXPECT_TRUE(f->calculated());
  EXPECT_EQ(Shown(), Captions(2));
  EXPECT_EQ(v.CurrNum, 1);
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_FALSE(c->Timer2->isActive()) << "refreshing the grid is no pick";

  // The window is made once per results viewer.
  QTest::mouseClick(v.btnCriticalLoads, Qt::LeftButton);
  EXPECT_EQ(v.criticalResultsViewer(), c);
}

TEST_F(FootResultsViewerTest, OpenedOnAnotherSetThanTheGoverningOneItShowsThatSetsCriticalCombination) {
  // The editor left set 1 shown: its results are numbered by set 1's
  // combinations, whose critical one is LC2 (the governing set's is LC1).
  ShowSet(1);
  TFormDodeDizuResultsViewer& v = Open();
  EXPECT_EQ(Shown(), Captions(3));
  EXPECT_EQ(v.CritCaseNumber, 2);
  EXPECT_EQ(v.CurrNum, 2);
  EXPECT_EQ(Bold(), 2);
  // "View critical" recalculates the governing set.
  QTest::mouseClick(v.btnSetCritLoc, Qt::LeftButton);
  EXPECT_EQ(f->currentCriticalCase(), 2);
  EXPECT_EQ(Shown(), Captions(2));
  EXPECT_EQ(v.CurrNum, 1);
}

TEST_F(FootResultsViewerTest, OneAppliedSetHasNoLoadGroupsAndItsGridPicksNothing) {
  f->GetLoadCollection(2)->collectionData.ToApply = false;
  Calculate();
  TFormDodeDizuResultsViewer& v = Open();
  EXPECT_FALSE(v.btnCriticalLoads->isEnabled());
  EXPECT_FALSE(v.ActionSelectDynamicLoads->isEnabled());
  EXPECT_EQ(Shown(), Captions(3));
  EXPECT_EQ(v.CurrNum, 2);

  TFormDodeDizuMemberCriticalResultsViewer c;
  c.p_VeskModel = &job;
  c.p_VeskSystemData = &settings;
  int calculations = 0;
  c.p_OnCalculate = [&](QObject*) { ++calculations; };
  c.show();
  ASSERT_EQ(c.StringGrid->rowCount(), 1);
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(c.StringGrid->item(0, col)->text(), QString());
    EXPECT_EQ(c.StringGrid->item(0, col)->background().color(), c.palette().color(QPalette::Button));
  }
  c.StringGridSelectCell(1);
  EXPECT_FALSE(c.Timer2->isActive());
  EXPECT_TRUE(f->calculated());
  EXPECT_EQ(f->currentCriticalCase(), 1);
  EXPECT_EQ(calculations, 0);
}

TEST_F(FootResultsViewerTest, ASetWhoseRatioWasNeverFoundIsNotChecked) {
  // A third set shown alone: the sets' largest ratios were found for the
  // first two only.
  AddSet(QStringLiteral("C3"), {120});
  ShowSet(3);
  ASSERT_EQ(f->numberOfCriticalStressFactors(), 2);
  TFormDodeDizuMemberCriticalResultsViewer c;
  c.p_VeskModel = &job;
  c.p_VeskSystemData = &settings;
  c.show();
  ASSERT_EQ(c.StringGrid->rowCount(), 3);
  EXPECT_EQ(c.StringGrid->item(2, 1)->text(), QStringLiteral("3, (not checked)"));
  EXPECT_EQ(c.StringGrid->currentRow(), 2);
  // Nor has the viewer a critical combination of its own to show for it.
  TFormDodeDizuResultsViewer& v = Open();
  EXPECT_EQ(v.CritCaseNumber, 0);
}

TEST_F(FootResultsViewerTest, AMarkWithoutResultsIsNotYetAnalysed) {
  f->SetToCalculate();
  TFormDodeDizuResultsViewer& v = Open();
  EXPECT_EQ(v.CritCaseNumber, 0);
  const int width = v.ScreenBitMap.width();
  // No page, only the line of text at the top left.
  EXPECT_EQ(v.ScreenBitMap.pixelColor(width / 2, 3), kSilver);
  EXPECT_TRUE(HasInk(v.ScreenBitMap, QRect(0, 0, 400, 60)));
  EXPECT_FALSE(HasInk(v.ScreenBitMap, QRect(0, 120, width, 400)));
  SaveReviewShot(&v, "foot_results_viewer_not_analysed");
}

TEST_F(FootResultsViewerTest, AResizeRedrawsThePageToTheNewWidthInThePrinterPagesProportions) {
  TFormDodeDizuResultsViewer& v = Open(QSize(1100, 850));
  ASSERT_TRUE(WaitTimerDone(v.Timer1));
  const int before = v.ScreenBitMap.width();
  v.resize(1500, 850);
  EXPECT_TRUE(v.Timer1->isActive());
  ASSERT_TRUE(WaitTimerDone(v.Timer1));
  const int width = v.sbMain->viewport()->width() - 4;
  ASSERT_NE(width, before);
  EXPECT_EQ(v.ScreenBitMap.width(), width);
  const int bottom = PageHeight(width);
  // The white page ends at the page's height; silver below it.
  EXPECT_EQ(v.ScreenBitMap.pixelColor(2, bottom - 2), QColor(Qt::white));
  EXPECT_EQ(v.ScreenBitMap.pixelColor(2, bottom + 2), kSilver);
  EXPECT_GE(v.ScreenBitMap.height(), bottom);

  // Page Down and Up on the focused page, the wheel a line at a time.
  QScrollBar* bar = v.sbMain->verticalScrollBar();
  ASSERT_GT(bar->maximum(), bar->pageStep());
  v.sbMain->setFocus();
  QTest::keyClick(v.sbMain, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), bar->pageStep());
  QTest::keyClick(v.sbMain, Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->singleStep(), 80);
  QWheelEvent wheel(QPointF(10, 10), v.sbMain->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(v.sbMain->viewport(), &wheel);
  EXPECT_EQ(bar->value(), 80);
}

TEST_F(FootResultsViewerTest, SeventeenCombinationsShowFifteenButtonsAndPrintSeventeenPages) {
  QList<double> forces;
  for (int k = 1; k <= 17; ++k) forces << 10.0 * k;  // LC17 170 kN governs set 3 at 0.504
  AddSet(QStringLiteral("C3"), forces);
  Calculate();
  ShowSet(3);
  ASSERT_EQ(f->calculationData()->numberOfCombinationData(), 17);
  TFormDodeDizuResultsViewer& v = Open();
  const QStringList shown = Shown();
  ASSERT_EQ(shown.size(), 15);
  EXPECT_EQ(shown.last(), QStringLiteral("DL+LC15"));
  EXPECT_EQ(v.CritCaseNumber, 17);
  EXPECT_EQ(Bold(), 0) << "LC17 has no button";

  // A PDF queue that is not installed cannot be printed to; the suite's
  // own PDF file always can. "To printer" is always offered.
  settings.setSelectedPDFPrinterName(QStringLiteral("No such PDF queue"));
  v.ppmPrint->popup(QPoint(0, 0));
  EXPECT_FALSE(v.ActionPrintAllCombinationsToPDF->isEnabled());
  EXPECT_TRUE(v.ActionPrintAllCombinationsToPrinter->isEnabled());
  v.ppmPrint->close();
  settings.setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  v.ppmPrint->popup(QPoint(0, 0));
  for (QAction* a : {v.ActionPrintCurrentCombinationToPDF, v.ActionPrintCriticalCombinationToPDF,
                     v.ActionPrintAllCombinationsToPDF})
    EXPECT_TRUE(a->isEnabled());
  v.ppmPrint->close();
  struct Case {
    const char* what;
    bool all, critical;
    int pages;
    const char* found;
  } cases[] = {
      {"all", true, false, 17, "LC17"},
      {"current (LC17)", false, false, 1, "LC17"},
      {"critical", false, true, 1, "LC17"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const QString file = folder.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(k.what).left(3)));
    const PdfFileDialogReplacement dialog(file);
    ASSERT_TRUE(v.PrintResults(false, k.all, k.critical));
    EXPECT_EQ(dialog.asked, 1);
    TVeskPDFDocument pdf;
    ASSERT_TRUE(pdf.LoadFromFile(file));
    EXPECT_EQ(pdf.pageCount(), k.pages);
    const QList<TVeskPDFDocument::Hit> hits = pdf.Search(QString::fromLatin1(k.found));
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(hits.last().Page, k.pages - 1);
    EXPECT_FALSE(pdf.Search(QStringLiteral("F1")).isEmpty());
    // The screen's scale and flags come back.
    EXPECT_DOUBLE_EQ(settings.systemData.PixelsPerInch, 1.0);
    EXPECT_FALSE(settings.systemData.PrintToPrinter);
    EXPECT_FALSE(settings.systemData.UseMinimumScale);
  }
  // "Print options" opens the print options modally over this window.
  QString opened;
  WhenModal([&](QWidget* w) {
    opened = w->windowTitle();
    static_cast<QDialog*>(w)->reject();
  });
  v.MenuItemPrintOptions->trigger();
  EXPECT_EQ(opened, QStringLiteral("Print Options Editor"));
  // A cancelled file name prints nothing.
  {
    const PdfFileDialogReplacement cancelled{QString()};
    EXPECT_FALSE(v.PrintResults(false, true, false));
  }
  // A print that raises half way is told; the screen's scale comes back
  // and the viewer stays.
  messages.clear();
  const VeskPdfFileDialog before = SetVeskPdfFileDialog([&](QWidget*, const QString&, const QString&) -> QString {
    settings.systemData.PixelsPerInch = 6.25;
    settings.systemData.PrintToPrinter = true;
    throw std::runtime_error("the page could not be drawn");
  });
  EXPECT_FALSE(v.PrintResults(false, false, false));
  SetVeskPdfFileDialog(before);
  EXPECT_DOUBLE_EQ(settings.systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(settings.systemData.PrintToPrinter);
  ASSERT_FALSE(messages.records().isEmpty());
  EXPECT_EQ(messages.records().last().Text, QStringLiteral("the page could not be drawn"));
  EXPECT_TRUE(v.isVisible());
}

TEST_F(FootResultsViewerTest, CloseIsOkAndCalculatesAPickStillWaiting) {
  TFormDodeDizuResultsViewer& v = Open();
  QTest::mouseClick(v.btnCriticalLoads, Qt::LeftButton);
  v.criticalResultsViewer()->StringGridSelectCell(1);
  ASSERT_FALSE(f->calculated());
  settings.systemData.PixelsPerInch = 6.25;
  settings.systemData.UseMinimumScale = true;
  QSignalSpy finished(&v, &QDialog::finished);
  QTest::mouseClick(v.btnClose, Qt::LeftButton);
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.first().first().toInt(), int(QDialog::Accepted));
  EXPECT_TRUE(f->calculated());
  EXPECT_EQ(f->currentCriticalCase(), 1);
  EXPECT_DOUBLE_EQ(settings.systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(settings.systemData.UseMinimumScale);
  EXPECT_TRUE(v.ScreenBitMap.isNull());
}

}  // namespace foot_results_test
