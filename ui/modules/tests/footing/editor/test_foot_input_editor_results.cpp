// The footing editor's result panel: the grid of applied load sets of a
// footing with several, picking a set to show it with the governing set's
// size, the mark left showing its governing set, and the calculation
// summary printed for the governing set with the view kept on the picked
// one.
#include <poppler-qt6.h>

#include <QFileInfo>
#include <QTableWidget>
#include <QTest>

#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuCombinationData.h"
#include "DodeDizuLoadCollection.h"
#include "FootWindowTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskPrinters.h"

namespace {

using namespace foot_window_test;

// A square footing 600 deep founded at 600 on "Sand" (100 kPa at 600),
// sized to 50 mm steps. Set 1: 150 kN, set 2: 100 kN, set 3 not applied.
// Set 1 governs: sqrt(150/100) = 1.2247 m -> 1250, 150/1.5625 = 96.0 kPa,
// f/F 0.96. Set 2 on the governing size: 100/1.5625 = 64.0 kPa, f/F 0.64.
class FootResultPanelTest : public FootWindowFixture {
 protected:
  DodeDizuMemberClass* LoadedFooting(const QString& name) {
    DodeDizuMemberClass* f = Add(name);
    f->setAutoSelect(true);
    f->setMinBredth(200);
    for (double force : {150.0, 100.0, 300.0}) {
      DodeDizuLoadCollectionClass* set = f->CreateAndAddLoadCollection();
      DodeDizuAdditionalLoadClass* load = set->CreateAndAddAdditionalLoad();
      load->setForce(force);
      load->setUseGravityForce(true);
      set->setToApply(force != 300.0);
    }
    return f;
  }
  static double Pressure(const DodeDizuMemberClass* f) {
    const DodeDizuCombinationDataClass* r = f->currentCombinationData();
    return r ? r->resultData.GravityBearingPressure : -1;
  }
};

TEST_F(FootResultPanelTest, TheGridListsTheAppliedSetsAndMarksTheGoverningOne) {
  DodeDizuMemberClass* f1 = LoadedFooting(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_TRUE(f1->calculated());
  ASSERT_TRUE(f1->designGroupOfStuds());
  EXPECT_EQ(f1->criticalCase(), 1);
  EXPECT_DOUBLE_EQ(f1->actualBredth(), 1250);
  EXPECT_NEAR(Pressure(f1), 96.0, 0.005);
  ASSERT_TRUE(e.PanelMultiResult->isVisible());
  ASSERT_EQ(e.StringGrid->rowCount(), 2) << "the set not applied is left out";
  EXPECT_EQ(e.StringGrid->horizontalHeaderItem(1)->text(), QStringLiteral("LCC & (f/F)"));
  EXPECT_EQ(e.StringGrid->horizontalHeaderItem(2)->text(), QStringLiteral("Magnitude"));
  EXPECT_EQ(e.StringGrid->item(0, 0)->text(), QStringLiteral("*"));
  EXPECT_EQ(e.StringGrid->item(1, 0)->text(), QString());
  EXPECT_EQ(e.StringGrid->item(0, 1)->text(), QStringLiteral("1, (0.96)"));
  EXPECT_EQ(e.StringGrid->item(1, 1)->text(), QStringLiteral("2, (0.64)"));
  EXPECT_EQ(e.StringGrid->currentRow(), 0) << "the set shown";
  SaveReviewShot(&e, "foot_editor_load_sets");

  // Row 2 picked: shown 100 ms later on the governing set's 1250 square.
  e.StringGrid->setCurrentCell(1, 1);
  ASSERT_TRUE(e.Timer2.isActive());
  EXPECT_EQ(e.Timer2.interval(), 100);
  e.Timer2Timer();
  EXPECT_EQ(f1->currentCriticalCase(), 2);
  EXPECT_DOUBLE_EQ(f1->actualBredth(), 1250);
  EXPECT_NEAR(Pressure(f1), 64.0, 0.005);
}

// A set applied after the design has no factors yet: its ratio is not
// shown as 0.00.
TEST_F(FootResultPanelTest, ASetNotDesignedYetReadsNotChecked) {
  DodeDizuMemberClass* f1 = LoadedFooting(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_EQ(f1->numberOfCriticalStressFactors(), 2);
  f1->GetLoadCollection(3)->setToApply(true);
  e.FillLoadSetGrid();
  ASSERT_EQ(e.StringGrid->rowCount(), 3);
  EXPECT_EQ(e.StringGrid->item(0, 1)->text(), QStringLiteral("1, (0.96)"));
  EXPECT_EQ(e.StringGrid->item(2, 1)->text(), QStringLiteral("3, (not checked)"));
}

TEST_F(FootResultPanelTest, OneAppliedSetShowsNoGrid) {
  DodeDizuMemberClass* f1 = LoadedFooting(QStringLiteral("F1"));
  f1->GetLoadCollection(2)->setToApply(false);
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_TRUE(f1->calculated());
  EXPECT_FALSE(e.PanelMultiResult->isVisible());
}

TEST_F(FootResultPanelTest, LeavingAMarkShowingAnotherSetShowsItsGoverningSetAgain) {
  DodeDizuMemberClass* f1 = LoadedFooting(QStringLiteral("F1"));
  Add(QStringLiteral("F2"));
  TFrameDodeDizuInputEditor& e = Editor();
  e.StringGrid->setCurrentCell(1, 1);
  e.Timer2Timer();
  ASSERT_NEAR(Pressure(f1), 64.0, 0.005);
  QListWidgetItem* f2 = e.lvAvaliableMarks->item(1);
  QTest::mouseClick(e.lvAvaliableMarks->viewport(), Qt::LeftButton, {},
                    e.lvAvaliableMarks->visualItemRect(f2).center());
  ASSERT_EQ(e.currentFootMember()->markName(), QStringLiteral("F2"));
  EXPECT_EQ(f1->currentCriticalCase(), 1);
  EXPECT_NEAR(Pressure(f1), 96.0, 0.005);
}

TEST_F(FootResultPanelTest, TheSummaryPrintsTheGoverningSetAndTheViewStaysOnThePickedOne) {
  DodeDizuMemberClass* f1 = LoadedFooting(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  e.StringGrid->setCurrentCell(1, 1);
  e.Timer2Timer();
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/F1.pdf");
  int printedSet = 0;
  double printedPressure = 0;
  const PdfFileDialogReplacement dialog([&](const QString&, const QString&) {
    // Asked just before the pages are drawn: the mark is on the set printed.
    printedSet = f1->currentCriticalCase();
    printedPressure = Pressure(f1);
    return pdf;
  });
  EXPECT_TRUE(e.CanPrintToPDF());
  ASSERT_TRUE(e.PrintCalculationSummary(false));
  EXPECT_EQ(printedSet, 1);
  EXPECT_NEAR(printedPressure, 96.0, 0.005);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_EQ(f1->currentCriticalCase(), 2) << "back on the picked set";
  EXPECT_NEAR(Pressure(f1), 64.0, 0.005);
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
}

// A 200 square 200 deep founded at 600 on "Sand" (100 kPa) under 45 kN:
// 45 / 0.2^2 = 1125 kPa, f/F = 1125 / 100 = 11.25. It is NOT ADEQUATE, on
// the screen and on its printed summary, never ADOPT; its second load set,
// whose one load counts no action, is said to add nothing.
TEST_F(FootResultPanelTest, AFailingFootingReadsNotAdequateWithItsFailedCheck) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  f1->setAutoSelect(false);
  f1->setMinBredth(200);
  f1->setFootingDepth(200);
  DodeDizuLoadCollectionClass* column = f1->CreateAndAddLoadCollection();
  column->setName(QStringLiteral("Column"));
  DodeDizuAdditionalLoadClass* load = column->CreateAndAddAdditionalLoad();
  load->setForce(45);
  load->setUseGravityForce(true);
  DodeDizuLoadCollectionClass* floor = f1->CreateAndAddLoadCollection();
  floor->setName(QStringLiteral("Floor"));
  floor->CreateAndAddAdditionalLoad()->setForce(10);
  TFrameDodeDizuInputEditor& e = Editor();
  e.CalculateMember();
  ASSERT_TRUE(f1->calculated());
  EXPECT_EQ(f1->calculationStatus(), cst_CalculationFailed);
  EXPECT_EQ(f1->FailedChecks(), QStringList{QStringLiteral("Bearing f/F = 11.25 > 1.00")});
  ASSERT_EQ(e.StringGrid->rowCount(), 2);
  EXPECT_EQ(e.StringGrid->item(0, 1)->text(), QStringLiteral("1, (11.25)"));
  EXPECT_EQ(e.StringGrid->item(1, 1)->text(), QStringLiteral("2, (adds nothing)"));
  SaveReviewShot(&e, "foot_editor_not_adequate");

  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/F1.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(e.PrintCalculationSummary(false));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document && document->numPages() >= 1);
  const QString text = document->page(0)->text(QRectF());
  for (const char* expected : {"NOT ADEQUATE : 200mm square x 200mm deep founded at 600 mm",
                               "Fails Bearing f/F = 11.25 > 1.00",
                               "Load set \"Floor\" adds nothing: none of its actions is ticked."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("ADOPT"))) << text.toStdString();
}

TEST_F(FootResultPanelTest, ANotCalculatedMarkPrintsNothing) {
  DodeDizuMemberClass* f1 = LoadedFooting(QStringLiteral("F1"));
  Settings()->systemData.HoldCalculation = true;
  TFrameDodeDizuInputEditor& e = Editor();
  e.CalculateMember();
  EXPECT_EQ(f1->calculationStatus(), cst_CalculationHeld);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(e.ActionPrintCurrent->isEnabled());
  EXPECT_FALSE(e.ActionViewDetailedCalcs->isEnabled());
  EXPECT_FALSE(e.PrintCalculationSummary(false));
  Settings()->systemData.HoldCalculation = false;
}

}  // namespace
