// The load and stress diagrams page, the results diagrams viewer, the
// action key and the result notes, on the example job's beams.
#include <stdexcept>
#include <poppler-qt6.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "PdfFileDialogReplacement.h"
#include "CompExampleBeams.h"
#include "ModalCloser.h"
#include "CompWindowTestSupport.h"
#include "AxisCheckPoints.h"
#include "CheckPointCombinationData.h"
#include "InternalActions.h"
#include "InternalActionsLoadCaseData.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompMemberActionKeyViewer.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompResultInfoViewer.h"
#include "VeskCompResultsDiagramsViewer.h"
#include "VeskCompResultsViewer.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "MemberSpanSteelData.h"
#include "VeskCompMaterialData.h"

namespace {

using namespace comp_window_test;

TEST(CompStressPageLayoutTest, CellsFollowTheKindsAndMoreThanThreeCombinationsScrollSideways) {
  const QSize area(900, 700);
  const struct {
    int applied, kinds;
    bool column;
    int cellWidth, cellHeight, pageWidth, pageHeight;
  } rows[] = {
      // A beam: three strips across, k + 2 cells down (700 / (3 + 2) = 140).
      {2, 3, false, 300, 140, 600, 700},
      // No kind with an action: cells as for three.
      {1, 0, false, 300, 140, 300, 700},
      // Four combinations: 15 pixels fewer for the scroll bar
      // (685 / 5 = 137), and the page is wider than the area.
      {4, 3, false, 300, 137, 1200, 685},
      // A column: two strips down, k + 2 cells across (900 / 4 = 225).
      {2, 2, true, 225, 350, 900, 700},
  };
  for (const auto& r : rows) {
    const CompStressPageLayout l = LayOutCompStressPage(area, r.applied, r.kinds, r.column, 1.0);
    EXPECT_EQ(l.cellWidth, r.cellWidth) << r.applied << " " << r.kinds;
    EXPECT_EQ(l.cellHeight, r.cellHeight) << r.applied << " " << r.kinds;
    EXPECT_EQ(l.page, QSize(r.pageWidth, r.pageHeight)) << r.applied << " " << r.kinds;
  }
  // Combination 2 of a beam: its load cell two cells high, its results below.
  const CompStressPageLayout beam = LayOutCompStressPage(area, 2, 3, false, 1.0);
  EXPECT_EQ(beam.LoadCell(1), QRect(300, 0, 300, 280));
  EXPECT_EQ(beam.FirstResultCell(1), QRect(300, 280, 300, 140));
  // A column's results run leftwards from its load cell.
  const CompStressPageLayout column = LayOutCompStressPage(area, 2, 2, true, 1.0);
  EXPECT_EQ(column.LoadCell(0), QRect(450, 0, 450, 350));
  EXPECT_EQ(column.FirstResultCell(0), QRect(225, 0, 225, 350));
  EXPECT_EQ(column.resultStep, QPoint(-225, 0));
}

TEST(CompCheckPointLocationTextsTest, InnerPointsAtOneDistanceAreLeftAndRight) {
  EXPECT_EQ(CompCheckPointLocationTexts({0, 1000, 1000, 2000.4}),
            (QStringList{"0", "1000 (L)", "1000 (R)", "2000"}));
  // The ends never take a side, even where they meet a neighbour.
  EXPECT_EQ(CompCheckPointLocationTexts({0, 0, 999.6}), (QStringList{"0", "0 (R)", "1000"}));
  EXPECT_EQ(CompCheckPointLocationTexts({500}), QStringList{"500"});
}

TEST(CompActionKeyTest, SeventeenRowsWithoutJointShearSectionAndAxialSupportCrushing) {
  ASSERT_TRUE(WidgetTestApp());
  TFormVeskCompMemberActionKeyViewer viewer;
  viewer.InitialiseData(nullptr, nullptr, nullptr);
  ASSERT_EQ(viewer.sgMain->rowCount(), 17);
  QStringList names, codes;
  for (int r = 0; r < 17; ++r) {
    names << viewer.sgMain->item(r, 0)->text();
    codes << viewer.sgMain->item(r, 1)->text();
  }
  for (const char* absent : {"Jnt Shear", "Section", "Axial Support Crushing"})
    EXPECT_FALSE(names.contains(QLatin1String(absent))) << absent;
  // Sorted by code, descending.
  EXPECT_EQ(codes.first(), QStringLiteral("z"));
  EXPECT_EQ(names.first(), QStringLiteral("Dynamic Response"));
  EXPECT_EQ(codes.last(), QStringLiteral("a"));
  viewer.SortBy(0);
  EXPECT_EQ(viewer.sgMain->item(0, 0)->text(), QStringLiteral("Web Buckle"));
}

// Counts what a double click opens instead of opening it.
class CountingStressViewer : public TFormVeskCompStressDiagramsViewer {
 public:
  int resultsOpened = 0;
  int openedCombination = 0;
  ActionTypeSet openedType = at_Axial;

 protected:
  int OpenResultsDiagrams(const DrawingSaveDataClass& entry) override {
    ++resultsOpened;
    openedCombination = entry.LCIndex;
    openedType = entry.ActionType;
    return QDialog::Rejected;
  }
};

class CompDiagramViewersTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    // The beams stand on library sections.
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    b1 = Mark(QStringLiteral("B1"));
    b2 = Mark(QStringLiteral("B2"));
    // The headings the combinations are named after.
    for (VeskCompMemberClass* m : {b1, b2})
      for (const char* name : {"DL", "BC2"})
        m->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setName(QLatin1String(name));
  }
  void TearDown() override {
    CompViewerDialogs() = {};
    CompWindowFixture::TearDown();
  }
  void SetApplied(VeskCompMemberClass* m, int combination, bool applied) {
    m->calculationDataX()->LCCollection()->GetLoadCombination(combination)->setAppliedAxis(applied);
  }
  std::unique_ptr<TFormVeskCompResultsDiagramsViewer> Results(VeskCompMemberClass* m) {
    auto viewer = std::make_unique<TFormVeskCompResultsDiagramsViewer>();
    viewer->setVeskCompMember(m);
    viewer->InitialiseData(road->job(), road->model(), Settings());
    return viewer;
  }
  std::unique_ptr<CountingStressViewer> Stress(VeskCompMemberClass* m) {
    auto viewer = std::make_unique<CountingStressViewer>();
    viewer->setVeskCompMember(m);
    viewer->InitialiseData(road->job(), road->model(), Settings());
    viewer->setWindowState(Qt::WindowNoState);
    viewer->resize(1200, 740);
    viewer->show();
    QCoreApplication::processEvents();
    return viewer;
  }
  VeskCompMemberClass* b1 = nullptr;
  VeskCompMemberClass* b2 = nullptr;
};

TEST_F(CompDiagramViewersTest, ShowAllFollowsASecondAppliedCombination) {
  auto two = Results(b2);
  EXPECT_FALSE(two->CheckBoxes[0]->isHidden());
  ASSERT_FALSE(b2->GetCombinedHeading(2, lat_XAxis).isEmpty());
  EXPECT_EQ(two->CheckBoxes[1]->text(), b2->GetCombinedHeading(2, lat_XAxis));
  ASSERT_FALSE(two->CheckBoxes[2]->isHidden());
  EXPECT_EQ(two->CheckBoxes[2]->text(), QStringLiteral("Show all"));
  EXPECT_TRUE(two->CheckBoxes[3]->isHidden());
  // The combination the mark shows is ticked.
  EXPECT_TRUE(two->CheckBoxes[1]->isChecked());
  EXPECT_FALSE(two->CheckBoxes[0]->isChecked());
  // Ticking "Show all" adds every applied combination to the drawing.
  two->CheckBoxes[2]->click();
  EXPECT_TRUE(InCombinationSet(two->toDraw, TFormVeskCompResultsDiagramsViewer::kShowAllTag));

  // The bearings' item shows the option's state and switches it.
  const bool bearings = Settings()->compSystemData()->compData.ShowBearingOnResult;
  EXPECT_EQ(two->MenuItemShowBearings->text(), bearings ? QStringLiteral("Hide bearings") : QStringLiteral("Show bearings"));
  two->MenuItemShowBearings->trigger();
  EXPECT_EQ(Settings()->compSystemData()->compData.ShowBearingOnResult, !bearings);
  EXPECT_EQ(two->MenuItemShowBearings->text(), bearings ? QStringLiteral("Show bearings") : QStringLiteral("Hide bearings"));

  SetApplied(b2, 2, false);
  auto one = Results(b2);
  EXPECT_FALSE(one->CheckBoxes[0]->isHidden());
  EXPECT_TRUE(one->CheckBoxes[1]->isHidden()) << "one combination has no Show all";
}

TEST_F(CompDiagramViewersTest, AxialIsChosenOnlyWithAnAxialAction) {
  // The example beams carry gravity loads across their length only.
  auto viewer = Results(b2);
  EXPECT_FALSE(viewer->rbAxial->isEnabled());
  EXPECT_TRUE(viewer->rbMoment->isEnabled());
  EXPECT_TRUE(viewer->rbMoment->isChecked());
  // A compression of 10 kN from the dead load along the beam: axial can be
  // chosen (1.35 x 10 = 13.5 kN in combination 1).
  VeskCompCalculationDataClass* data = b2->calculationDataX();
  const int cases = data->LCCollection()->numberOfActiveLoadCases();
  ASSERT_GE(cases, 1);
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
    InternalActionsClass* axial = data->GetCheckPoint(i)->SetInternalAction(at_Axial);
    ASSERT_TRUE(axial);
    while (axial->numberOfLoadCaseData() < cases) axial->CreateAndAddLoadCaseData1();
    axial->GetLoadCaseData(1)->setApplied(10);
  }
  ASSERT_NEAR(GetMaxAbsInternalAction(lat_XAxis, at_Axial, *b2, 0, 1), 13.5, 1e-9);
  EXPECT_TRUE(Results(b2)->rbAxial->isEnabled());
}

TEST_F(CompDiagramViewersTest, TheLocationsListEveryCheckPointAndMoveTheMarker) {
  auto viewer = Results(b2);
  const VeskCompCalculationDataClass* data = b2->calculationDataX();
  ASSERT_GT(data->numberOfCheckPoints(), 2);
  ASSERT_EQ(viewer->cbLocations->count(), data->numberOfCheckPoints());
  EXPECT_EQ(viewer->cbLocations->itemText(0), QStringLiteral("0"));
  const int last = viewer->cbLocations->count() - 1;
  EXPECT_EQ(viewer->cbLocations->itemText(last), QStringLiteral("6000"));
  viewer->cbLocationsChange(last);
  EXPECT_EQ(viewer->cpX, data->GetCheckPoint(last + 1));
  EXPECT_NEAR(b2->checkPointDistance(), 6000, 1);
  // Close takes the marker away.
  viewer->btnClose->click();
  EXPECT_EQ(b2->compData.CheckPointX, -1);
  EXPECT_EQ(viewer->result(), QDialog::Accepted);
}

TEST_F(CompDiagramViewersTest, TheStressPageDrawsOneGroupPerCombinationAndADoubleClickBetweenOpensNothing) {
  int pictures = 0;
  CompViewerDialogs().memberDrawing = [&](QWidget*, VeskCompMemberClass&, LoadAxisTypeSet,
                                          const DrawingSaveDataClass& entry) {
    ++pictures;
    EXPECT_TRUE(entry.DrawMember);
  };
  auto viewer = Stress(b2);
  const DrawingSaveDataList& drawn = viewer->drawingSaveData();
  // Each combination: its load diagram, then shear, moment and deflection.
  ASSERT_EQ(drawn.count(), 8);
  EXPECT_TRUE(drawn.at(0).DrawMember);
  EXPECT_EQ(drawn.at(1).ActionType, at_Shear);
  EXPECT_EQ(drawn.at(4).LCIndex, 2);
  EXPECT_FALSE(viewer->gbAxisSelect->isVisibleTo(viewer.get())) << "nothing applied about Y";
  SaveReviewShot(viewer.get(), "comp_stress_diagrams");

  // Right of the second combination's strip no diagram is drawn.
  const QRect second = drawn.at(4).PictRect;
  viewer->SetCursorPoint(QPoint(second.right() + 40, second.top() + 10));
  viewer->pbResultsDblClick();
  EXPECT_EQ(viewer->resultsOpened, 0);
  EXPECT_EQ(pictures, 0);

  // A result diagram opens the results viewer on its combination.
  const DrawingSaveDataClass moment = drawn.at(6);
  ASSERT_EQ(moment.ActionType, at_Moment);
  viewer->SetCursorPoint(moment.PictRect.center());
  viewer->pbResultsDblClick();
  EXPECT_EQ(viewer->resultsOpened, 1);
  EXPECT_EQ(viewer->openedType, at_Moment);
  EXPECT_EQ(b2->compData.currentLCIndex, 2);
  // A load diagram opens the member picture.
  viewer->SetCursorPoint(drawn.at(0).PictRect.center());
  viewer->pbResultsDblClick();
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(viewer->resultsOpened, 1);
}

TEST_F(CompDiagramViewersTest, TheResultsViewerShowsTheChosenDiagram) {
  auto viewer = Results(b2);
  viewer->setWindowState(Qt::WindowNoState);
  viewer->resize(1200, 740);
  viewer->show();
  QCoreApplication::processEvents();
  viewer->CheckBoxes[2]->click();  // every combination
  viewer->cbLocationsChange(3);
  QCoreApplication::processEvents();
  SaveReviewShot(viewer.get(), "comp_results_diagrams");
  const QImage picture = viewer->pbMain->grab().toImage();
  int inked = 0;
  const QRgb background = picture.pixel(2, 2);
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) inked += picture.pixel(x, y) != background ? 1 : 0;
  EXPECT_GT(inked, 100) << "the moment diagram is drawn";
}

TEST_F(CompDiagramViewersTest, DynamicLoadsWaitForTheCriticalResultsViewer) {
  // Without the critical results viewer plugged in (the window plugs it in).
  CompViewerDialogs() = {};
  b2->setMemberType(mt_CompFrameAltGeo);
  auto viewer = Stress(b2);
  EXPECT_FALSE(viewer->btnCriticalLoads->isEnabled()) << "no critical results viewer in this build";
  int shown = 0;
  CompViewerDialogs().criticalResults = [&](QWidget*, VeskCompMemberClass&, std::function<void()>) { ++shown; };
  auto again = Stress(b2);
  ASSERT_TRUE(again->btnCriticalLoads->isEnabled());
  again->btnCriticalLoads->click();
  EXPECT_EQ(shown, 1);
  b2->setMemberType(mt_Comp);
  auto plain = Stress(b2);
  EXPECT_FALSE(plain->btnCriticalLoads->isEnabled()) << "an ordinary beam has no dynamic loads";
}

TEST_F(CompDiagramViewersTest, PrintingOneCombinationToPdfPutsThePrintScaleBack) {
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  auto viewer = Stress(b1);
  // Every combination's sub-menu offers the PDF file, always.
  const QList<QAction*> menus = viewer->ppmMain->actions();
  ASSERT_GE(menus.size(), 2);
  QAction* pdf = viewer->ppmMain->findChild<QAction*>(QStringLiteral("MenuItemPrintToPDF2"));
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(pdf->isEnabled());
  const QString file = root.path() + QStringLiteral("/B1 combination 2.pdf");
  Settings()->systemData.PixelsPerInch = 3.5;  // left over from elsewhere
  {
    const PdfFileDialogReplacement dialog(file);
    ASSERT_TRUE(viewer->PrintCombination(2, false));
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_EQ(dialog.askedBy, viewer.get()) << "asked over the viewer";
  }
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_FALSE(Settings()->systemData.ShowCritical);
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  ASSERT_TRUE(document);
  EXPECT_GE(document->numPages(), 1);
  // A cancelled file name prints nothing and still puts the scale back.
  Settings()->systemData.PixelsPerInch = 3.5;
  const PdfFileDialogReplacement cancelled{QString()};
  EXPECT_FALSE(viewer->PrintCombination(2, false));
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
}

TEST_F(CompDiagramViewersTest, TheResultInfoViewerShowsTheNotesOfItsResultAtTheCriticalPoint) {
  VeskCompBasicCheckPointClass* other = nullptr;
  VeskCompBasicCheckPointClass* point = FindCriticalCheckPoint(*b2, false, at_Moment, other, 2);
  ASSERT_TRUE(point);
  CheckPointCombinationDataClass* data = point->GetCombinationData(2);
  ASSERT_TRUE(data);
  data->CreateAndAddResultInfo(at_Moment, QStringLiteral("M* = 1.2G + 1.5Q at mid-span"));
  data->CreateAndAddResultInfo(at_Shear, QStringLiteral("a shear note"));
  data->CreateAndAddResultInfo(at_Moment, QStringLiteral("phi Mb governs"));
  TFormVeskCompResultInfoViewer info;
  info.veskCompMember = b2;
  info.loadCombination = 2;
  info.resultType = at_Moment;
  info.FillNotes();
  EXPECT_EQ(info.rebNotes->toPlainText(), QStringLiteral("M* = 1.2G + 1.5Q at mid-span\nphi Mb governs"));
  info.veskCompMember = nullptr;
  info.FillNotes();
  EXPECT_TRUE(info.rebNotes->toPlainText().isEmpty());
}

TEST_F(CompDiagramViewersTest, TheResultsTabOpensTheNotesOfAClickedResultAndTheActionKey) {
  ASSERT_TRUE(b2->calculated());
  model->setCurrentMember(b2);
  // Every f/F drawn: each answers a click.
  Settings()->compSystemData()->compData.ViewAllF_fRatios = true;
  TFrameVeskCompMemberResultsViewer* viewer = Editor().ResultsViewer();
  viewer->RefreshControls();
  ASSERT_GT(b2->numberOfClickResults(), 0) << "the summary marks where its results are drawn";
  QPoint hit(-1, -1);
  ActionTypeSet hitType = at_Axial;
  std::int32_t hitCombination = 0;
  for (int y = 0; y < viewer->ScreenBitMap.height() && hit.x() < 0; y += 2)
    for (int x = 0; x < viewer->ScreenBitMap.width() && hit.x() < 0; x += 2)
      if (b2->ResultClicked(x, y, hitType, hitCombination)) hit = QPoint(x, y);
  ASSERT_GE(hit.x(), 0);
  ActionTypeSet type = at_Axial;
  std::int32_t combination = 0;
  ASSERT_FALSE(b2->ResultClicked(0, 0, type, combination));
  // Each modal dialog shown: its caption, its result type when it is the
  // notes viewer; then it is closed.
  QStringList opened;
  ActionTypeSet shownType = at_Axial;
  int shownCombination = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    opened << dialog->windowTitle();
    if (auto* info = qobject_cast<TFormVeskCompResultInfoViewer*>(dialog)) {
      shownType = info->resultType;
      shownCombination = info->loadCombination;
    }
    dialog->reject();
  });
  closer.start(10);
  QTest::mouseClick(viewer->pbResults, Qt::LeftButton, {}, hit);
  EXPECT_EQ(opened, QStringList({"Result info viewer"}));
  if (!qEnvironmentVariableIsEmpty("ZURI_SCREENSHOT_DIR")) {
    // The notes viewer as the click leaves it, for a person to look at.
    closer.stop();
    WhenModal([](QWidget* w) {
      SaveReviewShot(w, "comp_result_info");
      static_cast<QDialog*>(w)->reject();
    });
    viewer->ViewResultInfo(hit);
    SaveReviewShot(&Editor(), "comp_results_tab");
    closer.start(10);
  }
  EXPECT_EQ(shownType, hitType);
  EXPECT_EQ(shownCombination, hitCombination);
  opened.clear();
  QTest::mouseClick(viewer->pbResults, Qt::LeftButton, {}, QPoint(0, 0));
  EXPECT_TRUE(opened.isEmpty()) << "no result drawn there";
  QTest::mouseDClick(viewer->pbResults, Qt::LeftButton, {}, QPoint(0, 0));
  EXPECT_EQ(opened, QStringList({"Member action key viewer"}));
  opened.clear();
  b2->setCalculated(false);
  QTest::mouseDClick(viewer->sbMain->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_TRUE(opened.isEmpty()) << "the key opens on a calculated mark only";
}

// "View detailed calcs" opens on a calculated mark that is designed, and
// stays off for one that only analyses its loads.
TEST_F(CompDiagramViewersTest, ViewDetailedCalcsOpensForACalculatedDesignedMark) {
  TFrameVeskCompMemberResultsViewer frame;
  frame.InitialiseData(road->job(), road->model(), Settings());
  model->setCurrentMember(b2);
  model->CalculateMember(nullptr, b2, true, false, Settings(), nullptr);
  ASSERT_TRUE(b2->calculated());
  frame.RefreshControls();
  EXPECT_TRUE(frame.btnViewDetailedCalcs->isEnabled());
  b2->compData.AnalyseLoadsOnly = true;
  frame.RefreshControls();
  EXPECT_FALSE(frame.btnViewDetailedCalcs->isEnabled());
  b2->compData.AnalyseLoadsOnly = false;
  frame.RefreshControls();
  bool opened = false;
  QRect normal, work;
  WhenDialogAppears<TFormVeskCompResultsViewer>([&](TFormVeskCompResultsViewer* viewer) {
    opened = viewer->veskCompMember() == b2;
    normal = viewer->normalGeometry();
    work = viewer->screen()->availableGeometry();
    viewer->btnClose->click();
  });
  frame.btnViewDetailedCalcs->click();
  EXPECT_TRUE(opened);
  // Maximised, with a rectangle of most of the screen for where no window
  // manager maximises it (it opened as a strip of 919 x 122).
  EXPECT_GE(normal.width(), 900) << normal.width() << " x " << normal.height();
  EXPECT_GE(normal.height(), 650) << normal.width() << " x " << normal.height();
  EXPECT_TRUE(work.contains(normal));
}

// The calculation page on screen: the critical combination first, one
// button per applied combination under its heading, the check points of the
// axis to choose from, and the page printed as it is shown.
TEST_F(CompDiagramViewersTest, TheResultsViewerShowsAndPrintsTheCalculationOfACombination) {
  TFormVeskCompResultsViewer viewer;
  viewer.setVeskCompMember(b2);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  viewer.setWindowState(Qt::WindowNoState);
  viewer.resize(1200, 900);
  viewer.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("View results"));
  const int critical = b2->calculationDataX()->criticalComb();
  ASSERT_GE(critical, 1);
  EXPECT_EQ(viewer.criticalCombination(), critical);
  EXPECT_EQ(viewer.currentCombination(), critical);
  const QList<int> applied = CompAppliedCombinations(*b2, lat_XAxis);
  ASSERT_EQ(applied.size(), 2);
  for (int k = 0; k < TFormVeskCompResultsViewer::kCombinationButtons; ++k) {
    QPushButton* b = viewer.combinationButtons[size_t(k)];
    EXPECT_EQ(!b->isHidden(), k < 2) << k;
    if (k < 2) EXPECT_EQ(b->text(), b2->GetCombinedHeading(applied[k], lat_XAxis));
  }
  EXPECT_EQ(viewer.cbCheckPoints->count(), b2->calculationDataX()->numberOfCheckPoints());
  EXPECT_TRUE(viewer.gbAxisSelect->isHidden()) << "no load about Y";
  EXPECT_FALSE(viewer.btnDynamicLoads->isEnabled());
  ASSERT_FALSE(viewer.ScreenBitMap.isNull());
  // The page of A4 proportions over the silver box: its middle is white.
  const int width = viewer.ScreenBitMap.width();
  EXPECT_EQ(viewer.ScreenBitMap.pixelColor(width / 2, 5), QColor(Qt::white));

  viewer.CombinationClick(1);
  EXPECT_EQ(viewer.currentCombination(), applied[0]);
  EXPECT_TRUE(viewer.combinationButtons[0]->font().bold());
  EXPECT_FALSE(viewer.combinationButtons[1]->font().bold());
  viewer.CheckPointChosen(1);
  ASSERT_TRUE(viewer.chosenPoint());
  EXPECT_EQ(viewer.chosenPoint(), b2->calculationDataX()->GetCheckPoint(2));
  viewer.ViewCriticalCalculations();
  EXPECT_FALSE(viewer.chosenPoint());

  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString file = root.path() + QStringLiteral("/B2 results.pdf");
  const PdfFileDialogReplacement dialog(file);
  ASSERT_TRUE(viewer.PrintCombinations(true, false));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  ASSERT_TRUE(document);
  EXPECT_GE(document->numPages(), 2) << "the pages of both combinations";
  EXPECT_TRUE(document->page(0)->text(QRectF()).contains(QStringLiteral("B2")));
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  SaveReviewShot(&viewer, "comp_results_viewer");
}

TEST_F(CompDiagramViewersTest, TheResultsViewerPrintsTheCurrentCombinationAndARaisingReportLeavesTheScreenScale) {
  TFormVeskCompResultsViewer viewer;
  viewer.setVeskCompMember(b2);
  viewer.InitialiseData(road->job(), road->model(), Settings());
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString file = root.path() + QStringLiteral("/B2 current.pdf");
  {
    const PdfFileDialogReplacement dialog(file);
    ASSERT_TRUE(viewer.PrintCombinations(false, false));
  }
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  ASSERT_TRUE(document);
  EXPECT_TRUE(document->page(0)->text(QRectF()).contains(QStringLiteral("B2")));

  // A print stopped half way, at the printer's scale, by an error: the
  // scale and flags come back, the user is told and the viewer stays.
  VeskHeadlessMessages().clear();
  Settings()->systemData.PrintPortrait = true;
  const VeskPdfFileDialog before = SetVeskPdfFileDialog([&](QWidget*, const QString&, const QString&) -> QString {
    Settings()->systemData.PixelsPerInch = 6.25;
    Settings()->systemData.PrintToPrinter = true;
    Settings()->systemData.PrintPortrait = false;
    throw std::runtime_error("the page could not be drawn");
  });
  EXPECT_FALSE(viewer.PrintCombinations(false, false));
  SetVeskPdfFileDialog(before);
  EXPECT_DOUBLE_EQ(Settings()->systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(Settings()->systemData.PrintToPrinter);
  EXPECT_TRUE(Settings()->systemData.PrintPortrait);
  ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().records().last().Text.contains(QStringLiteral("the page could not be drawn")));
}


// Recalculate of the results, diagrams and stress viewers, after the
// critical results viewer picked a case, designs as Design does: a mark
// whose entries Design refuses (no steel section chosen) is not
// calculated, stays held with the window's message as its reason, and the
// viewer tells it; the engine never sees it.
TEST_F(CompDiagramViewersTest, EachViewersRecalculateRefusesWhatDesignRefuses) {
  const struct {
    const char* viewer;
    std::function<std::unique_ptr<QDialog>(VeskCompMemberClass*)> open;
    const char* button;
  } viewers[] = {
      {"results",
       [this](VeskCompMemberClass* m) {
         auto v = std::make_unique<TFormVeskCompResultsViewer>();
         v->setVeskCompMember(m);
         v->InitialiseData(road->job(), road->model(), Settings());
         return std::unique_ptr<QDialog>(std::move(v));
       },
       "btnDynamicLoads"},
      {"results diagrams", [this](VeskCompMemberClass* m) { return std::unique_ptr<QDialog>(Results(m)); },
       "btnCriticalLoads"},
      {"stress diagrams", [this](VeskCompMemberClass* m) { return std::unique_ptr<QDialog>(Stress(m)); },
       "btnCriticalLoads"},
  };
  VeskMemoryStream kept;
  b2->SaveIt(kept);
  for (const auto& v : viewers) {
    SCOPED_TRACE(v.viewer);
    b2->RestoreItAsTaken(kept);
    b2->setMemberType(mt_CompFrameAltGeo);
    // Its entries checked by Design's own checks.
    b2->validateInput = nullptr;
    ClearInputErrors();
    model->CalculateMember(nullptr, b2, true, false, Settings(), nullptr);
    ASSERT_TRUE(b2->calculated());
    // The critical results viewer's pick sets the mark to be calculated
    // again and asks the viewer to show it; meanwhile its section is gone.
    CompViewerDialogs().criticalResults = [](QWidget*, VeskCompMemberClass& m, std::function<void()> recalculate) {
      VeskCompMaterialDataClass* d = m.materialData();
      d->setSpanMaterialType(smt_Steel);
      d->steelData()->SetNamesFromRecord(QString(), QString(), QString());
      d->steelData()->FixUp();
      m.compData.ValidateMaterials = true;
      m.SetToCalculate();
      recalculate();
    };
    std::unique_ptr<QDialog> viewer = v.open(b2);
    auto* button = viewer->findChild<QPushButton*>(QLatin1String(v.button));
    ASSERT_TRUE(button && button->isEnabled());
    const int calculations = engine.calculations.value(QStringLiteral("B2"));
    VeskHeadlessMessages().clear();
    button->click();
    EXPECT_FALSE(b2->calculated());
    EXPECT_EQ(b2->calculationStatus(), cst_CalculationHeld);
    EXPECT_EQ(b2->notDesignedReason(), QStringLiteral("B2 - No Steel Section has been selected."));
    EXPECT_EQ(engine.calculations.value(QStringLiteral("B2")), calculations) << "the engine never saw it";
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("B2 - No Steel Section has been selected.")});
    CompViewerDialogs() = {};
  }
}

}  // namespace
