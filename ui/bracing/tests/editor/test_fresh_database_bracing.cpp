// A first wall on a fresh database: the first start of a new HOME wrote the
// bracing library; a wall drawn on the plan takes one of its definitions,
// a nominal and a strap bracing panel of its types with its tie-down, and
// the floor is checked, none of it typed into the library.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include "BracingTestSupport.h"
#include "EventWaits.h"
#include "FreshDatabaseTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskBracingFastenerEditor.h"
#include "VeskBracingPrintRules.h"
#include "VeskBracingPrinting.h"
#include "VeskPDFDocument.h"
#include "VeskPrinters.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallEditors.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

namespace {

using wall_editor_test::TypeInCell;
using wall_editor_test::WhenDialogShown;

class FreshDatabaseBracingTest : public fresh_database_test::OnFreshDatabase<bracing_window_test::BracingWindowTest> {
 protected:
  void SetUp() override {
    OnFreshDatabase::SetUp();
    WidgetTestApp();
    // The plan reads its library from the job's database folder.
    plan->LoadCommonCollections(plan, dataBase, false, nullptr, nullptr);
    VeskHeadlessMessages().clear();
  }
  // A floor and a 6000 mm east-west wall drawn on it, as high as the
  // floor's walls, current in the window's plan editor.
  VeskBracingWallDataClass* DrawWallOnFloor(const QString& floorName, std::int32_t wallHeight = 2400) {
    floor = plan->CreateAndAddFloorData();
    floor->setName(floorName);
    floor->setWallHeight(wallHeight);
    plan->UpdateDrawingPlaneList();
    VeskBracingWallDataClass* wall =
        plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {6000, 0, 0}), Settings());
    if (!wall) return nullptr;
    plan->FixUp();
    plan->setCurrentWallData(wall);
    RegisterVeskBracingWallEditors();
    return wall;
  }
  VeskBracingFloorDataClass* floor = nullptr;
};

TEST_F(FreshDatabaseBracingTest, AWallWithADefaultDefinitionAndTwoPanelsBracesItsFloor) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  ASSERT_TRUE(library->loaded());
  ASSERT_GT(library->numberOfWallDefinitions(), 0) << "the first start wrote no bracing library";
  VeskBracingCommonWallBracingClass* nominal = library->GetWallBracingByName(QStringLiteral("Nominal, lined one side"));
  VeskBracingCommonWallBracingClass* straps = library->GetWallBracingByName(QStringLiteral("Metal straps, tensioned"));
  ASSERT_TRUE(nominal && straps);

  VeskBracingWallDataClass* wall = DrawWallOnFloor(QStringLiteral("Ground"));
  ASSERT_TRUE(wall);
  TFrameVeskBracingInputEditor& e = Editor();

  // The wall data editor: the definition picked from its list, the two
  // panels added from the library's types and their tie-down picked.
  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    const int at = d.cbWallDefinitions->findText(QStringLiteral("External brick veneer, 90 stud"));
    ASSERT_GE(at, 0);
    d.cbWallDefinitions->setCurrentIndex(at);
    emit d.cbWallDefinitions->activated(at);
    TFrameVeskBracingWallVoidGrid* panels = d.FrameBracings;
    VeskBracingCommonWallBracingClass* next = nominal;
    panels->chooseType = [&next]() -> VeskBracingCommonVoidClass* { return next; };
    VeskBracingFastenerGroupClass* group = library->GetFastenerGroup(1);
    panels->chooseFastener = [group](VeskBracingVoidClass*, VeskBracingFastenerGroupClass*& g,
                                     VeskBracingFastenerClass*& f) {
      g = group;
      f = group->GetFastener(1);
      return true;
    };
    QTest::mouseClick(panels->btnAdd, Qt::LeftButton);
    panels->EditFastener();
    next = straps;
    QTest::mouseClick(panels->btnAdd, Qt::LeftButton);
    panels->EditFastener();
    // Sizes typed in the grid: the nominal sheet three 450 sheets long at
    // 0, the straps 2400 long after it.
    TypeInCell(panels->grid, 1, panels->columnX(), QStringLiteral("3000"));
    TypeInCell(panels->grid, 0, panels->columnL(), QStringLiteral("1350"));
    TypeInCell(panels->grid, 1, panels->columnL(), QStringLiteral("2400"));
    SaveReviewShot(&d, "bracing_fresh_database_wall");
    // On a narrower screen the panels' names stay whole, the library's
    // longest among them: the grid scrolls instead.
    d.resize(900, d.height());
    QCoreApplication::processEvents();
    int longest = 0;
    for (int i = 1; i <= library->numberOfWallBracings(); ++i)
      longest = std::max(longest, panels->grid->fontMetrics().horizontalAdvance(library->GetWallBracing(i)->name()));
    EXPECT_GT(panels->grid->columnWidth(1), longest);
    for (int r = 0; r < 2; ++r)
      EXPECT_GT(panels->grid->columnWidth(2), panels->grid->fontMetrics().horizontalAdvance(panels->grid->CellText(r, 2)))
          << panels->grid->CellText(r, 2).toStdString();
    SaveReviewShot(&d, "bracing_fresh_database_wall_narrow");
    d.btnOK->click();
  });
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  ASSERT_TRUE(wall->wallDefinition());
  EXPECT_EQ(wall->wallDefinition()->name(), QStringLiteral("External brick veneer, 90 stud"));
  ASSERT_EQ(wall->numberOfWallBracings(), 2);
  EXPECT_EQ(wall->GetWallBracing(1)->commonVoid(), nominal);
  EXPECT_EQ(wall->GetWallBracing(2)->commonVoid(), straps);
  EXPECT_EQ(wall->GetWallBracing(1)->length(), 1350);
  EXPECT_EQ(wall->GetWallBracing(2)->length(), 2400);
  // Ratings (AS 1684.2 Table 8.17 (a) and Table 8.18 (c), a 2400 wall
  // takes them whole): 0.45 x 1.35 = 0.6075 kN and 1.5 x 2.4 = 3.6 kN.
  EXPECT_NEAR(wall->GetWallBracing(1)->rating(), 0.6075, 1e-9);
  EXPECT_NEAR(wall->GetWallBracing(2)->rating(), 3.6, 1e-9);
  EXPECT_NEAR(wall->totalRating(), 4.2075, 1e-9);

  // The floor checked from the window: 3.0 kN needed east-west is met by
  // the wall's 4.2075 kN (ForceRequired = R - P = -1.2075), nothing
  // north-south.
  floor->setBracingRequiredEW(3.0);
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  Window().ActionCalculate->trigger();
  EXPECT_TRUE(floor->calculated()) << VeskHeadlessMessages().errors().join(QStringLiteral(" | ")).toStdString();
  EXPECT_NEAR(floor->forceRequiredEW(), 3.0 - 4.2075, 1e-9);
  EXPECT_NEAR(floor->forceRequiredNS(), 0, 1e-9);
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  // The unrated tie-down is short of each panel's tie-down force.
  EXPECT_EQ(wall->GetWallBracing(2)->fastenerForce(), 0);
}

// An office wall braced by the library's plywood of 3.4 kN/m, a panel 1200
// long on a wall 2400 high, tied down by the library's one tie-down, which
// no capacity was ever entered for: at each end it must hold 3.4 kN/m x 2.4
// m = 8.16 kN (AS 1684.2 Section 8). Printed to PDF and read back, the
// wall's page reads "not checked", names the fixing and says what to enter,
// and the floor's result says so; never ADOPT. The capacity typed into the
// fasteners editor's cell of the wall's joint group (J4) takes effect,
// from the window's menu as from the wall editor's TDf column: 10 kN gives
// 8.16 / 10 = 0.82 and ADOPT, 5 kN 8.16 / 5 = 1.63 and NOT ADEQUATE.
TEST_F(FreshDatabaseBracingTest, APanelOnAnUnratedTieDownIsNotCheckedAndATypedCapacityChecksIt) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  ASSERT_TRUE(library->loaded());
  VeskBracingCommonWallBracingClass* plywood = library->GetWallBracingByName(QStringLiteral("Structural plywood, 3.4 kN/m"));
  ASSERT_TRUE(plywood);
  VeskBracingWallDataClass* wall = DrawWallOnFloor(QStringLiteral("Office"));
  ASSERT_TRUE(wall);
  TFrameVeskBracingInputEditor& e = Editor();
  ASSERT_EQ(wall->fastenerType(), ft_J4);

  // The panel placed and its tie-down chosen in the fasteners editor the
  // wall editor opens, as a user picks it.
  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    TFrameVeskBracingWallVoidGrid* panels = d.FrameBracings;
    panels->chooseType = [plywood]() -> VeskBracingCommonVoidClass* { return plywood; };
    QTest::mouseClick(panels->btnAdd, Qt::LeftButton);
    TypeInCell(panels->grid, 0, panels->columnL(), QStringLiteral("1200"));
    WhenDialogShown<TFormVeskBracingFastenerEditor>([](TFormVeskBracingFastenerEditor& f) {
      f.FastenersGrid->SelectCell(0, 1);
      f.btnOK->click();
    });
    panels->EditFastener();
    d.btnOK->click();
  });
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  ASSERT_EQ(wall->numberOfWallBracings(), 1);
  VeskBracingWallBracingClass* panel = wall->GetWallBracing(1);
  ASSERT_TRUE(panel->fastener());
  EXPECT_EQ(panel->fastener()->name(), QStringLiteral("Panel end tie-down"));
  EXPECT_EQ(panel->length(), 1200);

  floor->setBracingRequiredEW(3.0);
  const auto calculate = [&] {
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueAnswer(true);
    Window().ActionCalculate->trigger();
    EXPECT_TRUE(floor->calculated()) << VeskHeadlessMessages().errors().join(QStringLiteral(" | ")).toStdString();
  };
  calculate();
  EXPECT_NEAR(panel->tieDownForce(), 3.4 * 2.4, 1e-9);
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  int printed = 0;
  const auto pageText = [&](BracingCadLayout layout = BracingCadLayout::WallPanelDetails) {
    const QString file = root.filePath(QStringLiteral("details%1.pdf").arg(++printed));
    const PdfFileDialogReplacement dialog(file);
    EXPECT_TRUE(e.PrintDrawing(layout, false, false));
    TVeskPDFDocument pdf;
    EXPECT_TRUE(pdf.LoadFromFile(file));
    QString text;
    const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    for (int i = 0; i < pdf.pageCount(); ++i) {
      text += pdf.PageText(i);
      if (!shots.isEmpty())
        pdf.RenderPage(i, 96).save(shots + QStringLiteral("/bracing_tie_down_%1_page%2.png").arg(printed).arg(i + 1));
    }
    return text.simplified();
  };
  QString page = pageText();
  EXPECT_TRUE(page.contains(QStringLiteral("Tiedown Required = 8.16 kN both ends of brace not checked : \"Panel end "
                                           "tie-down\" (Bracing tie-down)")))
      << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("No capacity for J4: enter its rated capacity (kN) in the J4 column of the "
                                           "Fasteners editor")));
  EXPECT_FALSE(page.contains(QStringLiteral("ADOPT")));
  // The floor's printed plan counts it in its forces box.
  EXPECT_TRUE(pageText(BracingCadLayout::FloorLayout).contains(QStringLiteral("Tie-downs of 1 panel: 1 not checked")));
  BracingFloorResults results = BracingFloorResultsOf(plan, floor);
  EXPECT_TRUE(results.tieDownsRed);
  EXPECT_EQ(results.tieDowns, QStringLiteral("Tie-downs of 1 panel: 1 not checked (\"Panel end tie-down\" has no "
                                             "capacity for J4: enter it in the Fasteners editor)"));

  // The capacity typed into the tie-down's J4 cell through the wall
  // editor's TDf column.
  const auto typeCapacity = [&](const QString& kN) {
    WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
      TFrameVeskBracingWallVoidGrid* panels = d.FrameBracings;
      panels->grid->SelectCell(0, panels->columnTDf());
      WhenDialogShown<TFormVeskBracingFastenerEditor>([&](TFormVeskBracingFastenerEditor& f) {
        f.FastenersGrid->SelectCell(0, 1);
        TVeskCellGrid* grid = f.FastenersGrid;
        grid->setCurrentCell(0, 2 + ft_J4);
        grid->editItem(grid->item(0, 2 + ft_J4));
        QCoreApplication::processEvents();
        QLineEdit* editor = nullptr;
        for (QLineEdit* ed : grid->viewport()->findChildren<QLineEdit*>())
          if (ed->isVisible()) editor = ed;
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, kN);
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
      });
      emit panels->grid->cellDoubleClicked(0, panels->columnTDf());
      EXPECT_EQ(panels->grid->item(0, panels->columnTDf())->text(), QString::number(kN.toDouble(), 'f', 2));
      d.btnOK->click();
    });
    ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
    panel = wall->GetWallBracing(1);
    ASSERT_TRUE(panel->fastener());
    EXPECT_DOUBLE_EQ(panel->fastenerForce(), kN.toDouble());
    calculate();
  };
  // 10 kN typed in the library's fasteners editor from the window's menu,
  // then the wall editor shows it as the panel's TDf.
  WhenDialogShown<TFormVeskBracingFastenerEditor>([](TFormVeskBracingFastenerEditor& f) {
    f.FastenersGrid->SelectCell(0, 1);
    TypeInCell(f.FastenersGrid, 0, 2 + ft_J4, QStringLiteral("10"));
    f.btnOK->click();
  });
  const bracing_window_test::LibraryDialogsPlugged plugged({VeskBracingDialogSet::Fasteners});
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::Fasteners));
  panel = wall->GetWallBracing(1);
  ASSERT_TRUE(panel->fastener());
  EXPECT_DOUBLE_EQ(panel->fastenerForce(), 10);
  QString shown;
  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    shown = d.FrameBracings->grid->item(0, d.FrameBracings->columnTDf())->text();
    d.btnCancel->click();
  });
  EXPECT_FALSE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  EXPECT_EQ(shown, QStringLiteral("10.00"));
  calculate();
  page = pageText();
  EXPECT_TRUE(page.contains(QStringLiteral("Tiedown Required = 8.16 kN both ends of brace, 8.16 / 10.00 = 0.82 ADOPT : "
                                           "\"Panel end tie-down\" (Bracing tie-down)")))
      << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("not checked")));
  results = BracingFloorResultsOf(plan, floor);
  EXPECT_FALSE(results.tieDownsRed);
  EXPECT_EQ(results.tieDowns, QStringLiteral("Tie-downs of 1 panel: adequate"));

  typeCapacity(QStringLiteral("5"));
  page = pageText();
  EXPECT_TRUE(page.contains(QStringLiteral("Tiedown Required = 8.16 kN both ends of brace, 8.16 / 5.00 = 1.63 NOT "
                                           "ADEQUATE : \"Panel end tie-down\" (Bracing tie-down)")))
      << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("ADOPT")));
  results = BracingFloorResultsOf(plan, floor);
  EXPECT_TRUE(results.tieDownsRed);
  EXPECT_EQ(results.tieDowns, QStringLiteral("Tie-downs of 1 panel: 1 NOT ADEQUATE"));
}


// A full-height panel on a wall taller than the panel type's 2400 is
// designed on the wall's height: its capacity (AS 1684.2 Section 8, rated
// for 2700 mm walls, x 2700 / H above) and its tie-down (capacity x H at each
// end) use H, and the grid's H shows that height, not the 2400 stored for a
// panel that stops short. Plywood 3.4 kN/m, 1200 long:
//   2700 wall: 3.40 kN/m, tie-down 3.40 x 2.7 = 9.18 kN;
//   3000 wall: 3.4 x 2700 / 3000 = 3.06 kN/m, tie-down 3.06 x 3.0 = 9.18 kN.
// Unticked, the panel shows and takes its own height again (and carries no
// racking); the job saved and opened again shows the same.
struct FullHeightCase {
  std::int32_t wall;
  const char* capacity;
  double tieDown;
};
class FullHeightPanelTest : public FreshDatabaseBracingTest, public ::testing::WithParamInterface<FullHeightCase> {};

TEST_P(FullHeightPanelTest, AFullHeightPanelShowsTheWallHeightItsCapacityAndTieDownUse) {
  const FullHeightCase& c = GetParam();
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  ASSERT_TRUE(library->loaded());
  VeskBracingCommonWallBracingClass* plywood =
      library->GetWallBracingByName(QStringLiteral("Structural plywood, 3.4 kN/m"));
  ASSERT_TRUE(plywood);
  VeskBracingWallDataClass* wall = DrawWallOnFloor(QStringLiteral("Ground"), c.wall);
  ASSERT_TRUE(wall);
  TFrameVeskBracingInputEditor& e = Editor();
  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    TFrameVeskBracingWallVoidGrid* panels = d.FrameBracings;
    TVeskCellGrid* grid = panels->grid;
    panels->chooseType = [plywood]() -> VeskBracingCommonVoidClass* { return plywood; };
    QTest::mouseClick(panels->btnAdd, Qt::LeftButton);
    TypeInCell(grid, 0, panels->columnL(), QStringLiteral("1200"));
    WhenDialogShown<TFormVeskBracingFastenerEditor>([](TFormVeskBracingFastenerEditor& f) {
      f.FastenersGrid->SelectCell(0, 1);
      f.btnOK->click();
    });
    panels->EditFastener();
    ASSERT_EQ(wall->numberOfWallBracings(), 1);
    EXPECT_EQ(wall->GetWallBracing(1)->height(), 2400) << "the type's height, stored";
    EXPECT_TRUE(grid->CellChecked(0, 10));
    EXPECT_EQ(grid->CellText(0, panels->columnH()), QString::number(c.wall));
    EXPECT_FALSE(grid->IsCellEditable(0, panels->columnH()));
    EXPECT_EQ(grid->CellText(0, panels->columnCapacity), QLatin1String(c.capacity));
    SaveReviewShot(&d, QStringLiteral("bracing_full_height_%1").arg(c.wall).toLatin1().constData());
    // FH unticked with the space bar: the panel's own height, editable.
    grid->setCurrentCell(0, 10);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_FALSE(grid->CellChecked(0, 10));
    EXPECT_EQ(grid->CellText(0, panels->columnH()), QStringLiteral("2400"));
    EXPECT_TRUE(grid->IsCellEditable(0, panels->columnH()));
    EXPECT_EQ(grid->CellText(0, panels->columnCapacity), QStringLiteral("0.00"));
    TypeInCell(grid, 0, panels->columnH(), QStringLiteral("2100"));
    EXPECT_EQ(wall->GetWallBracing(1)->height(), 2100);
    grid->setCurrentCell(0, 10);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(grid->CellChecked(0, 10));
    EXPECT_EQ(grid->CellText(0, panels->columnH()), QString::number(c.wall));
    EXPECT_EQ(grid->CellText(0, panels->columnCapacity), QLatin1String(c.capacity));
    d.btnOK->click();
  });
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  ASSERT_EQ(wall->numberOfWallBracings(), 1);
  floor->setBracingRequiredEW(1.0);
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueAnswer(true);
  Window().ActionCalculate->trigger();
  EXPECT_TRUE(floor->calculated()) << VeskHeadlessMessages().errors().join(QStringLiteral(" | ")).toStdString();
  VeskBracingWallBracingClass* panel = wall->GetWallBracing(1);
  EXPECT_EQ(panel->spannedHeight(), c.wall);
  EXPECT_NEAR(panel->tieDownForce(), c.tieDown, 1e-9);

  // Saved and opened again: the same height shown and used.
  ASSERT_TRUE(road->SaveJob());
  Window().CloseDown = true;
  window.reset();
  road->FreeJob();
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  plan = dynamic_cast<VeskBracingModelClass*>(road->model()->bracingModel());
  ASSERT_TRUE(plan);
  wall = plan->GetWallData(plan->numberOfWallData());
  ASSERT_TRUE(wall && wall->numberOfWallBracings() == 1);
  plan->setCurrentWallData(wall);
  panel = wall->GetWallBracing(1);
  EXPECT_TRUE(panel->fullHeight());
  EXPECT_EQ(panel->height(), 2100);
  EXPECT_EQ(panel->spannedHeight(), c.wall);
  QString shown;
  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    shown = d.FrameBracings->grid->CellText(0, d.FrameBracings->columnH());
    d.btnCancel->click();
  });
  EXPECT_FALSE(Editor().RunDialog(VeskBracingDialogSet::WallProperties));
  EXPECT_EQ(shown, QString::number(c.wall));
}
INSTANTIATE_TEST_SUITE_P(WallHeights, FullHeightPanelTest,
                         ::testing::Values(FullHeightCase{2700, "3.40", 3.4 * 2.7},
                                           FullHeightCase{3000, "3.06", 3.4 * 2700 / 3000 * 3.0}));

// The tie-down's capacity typed as a user types it into the fasteners
// editor, from the window's menu and from the wall editor's TDf column (the
// editor then picks a fastener, a double click on its row acting as OK): a
// double click on the J4 cell, a value and Enter. The double click opens
// the cell, in the editor that picks too; with "Return is tab" off (OK the
// default button) and on (the first of the editor's other buttons the
// default), Enter commits the cell and leaves the dialog open, as Tab does,
// and presses no button: the library keeps its groups and fasteners. OK, or
// in the editor that picks a double click on the fastener's name, then
// keeps the value, written to the library file read back.
TEST_F(FreshDatabaseBracingTest, EnterInTheFastenersEditorKeepsTheTypedCapacityAndTheDialogOpen) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  ASSERT_TRUE(library->loaded());
  VeskBracingCommonWallBracingClass* plywood = library->GetWallBracingByName(QStringLiteral("Structural plywood, 3.4 kN/m"));
  ASSERT_TRUE(plywood);
  VeskBracingWallDataClass* wall = DrawWallOnFloor(QStringLiteral("Office"));
  ASSERT_TRUE(wall);
  TFrameVeskBracingInputEditor& e = Editor();
  const bracing_window_test::LibraryDialogsPlugged plugged({VeskBracingDialogSet::Fasteners});
  const int groups = library->numberOfFastenerGroups();
  const int fasteners = library->GetFastenerGroup(1)->numberOfFasteners();
  // In the dialog: the J4 cell of the first fastener double-clicked, the
  // keys typed to whichever widget has the focus, then Enter; the pointer's
  // events through the window, to the widget under it.
  const auto typeWithEnter = [&](TFormVeskBracingFastenerEditor& f, const QString& kN) {
    ASSERT_TRUE(WaitActive(&f));
    TVeskCellGrid* grid = f.FastenersGrid;
    QWindow* window = f.windowHandle();
    const auto at = [&](int column) {
      return grid->viewport()->mapTo(&f, grid->visualRect(grid->model()->index(0, column)).center());
    };
    QTest::mouseDClick(window, Qt::LeftButton, {}, at(2 + ft_J4));
    ASSERT_TRUE(WaitUntil([&f] { return !f.isVisible() || qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
    ASSERT_TRUE(f.isVisible()) << "the double click on the cell closed the dialog";
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar key : kN) QTest::keyClick(window, key.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(WaitQuiet(&f));
    EXPECT_TRUE(f.isVisible()) << "Enter pressed OK over the cell";
    EXPECT_EQ(grid->CellText(0, 2 + ft_J4), QString::number(kN.toDouble(), 'f', 2));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the cell's editor closed";
    EXPECT_EQ(library->numberOfFastenerGroups(), groups) << "Enter pressed a button";
    EXPECT_EQ(library->GetFastenerGroup(1)->numberOfFasteners(), fasteners) << "Enter pressed a button";
    SaveReviewShot(&f, f.selectMode ? "bracing_fastener_enter_picking" : "bracing_fastener_enter");
    if (f.selectMode)
      QTest::mouseDClick(window, Qt::LeftButton, {}, at(1));
    else
      QTest::mouseClick(f.btnOK, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&f] { return !f.isVisible(); }));
  };

  const struct {
    bool returnIsTab;
    const char *fromMenu, *fromWall;
  } cases[] = {{false, "10", "12.5"}, {true, "11", "13.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.returnIsTab ? "Return is tab" : "Return is not tab");
    Settings()->systemData.ReturnIsTab = c.returnIsTab;
    // From the window's menu: the library.
    WhenDialogShown<TFormVeskBracingFastenerEditor>(
        [&](TFormVeskBracingFastenerEditor& f) { typeWithEnter(f, QLatin1String(c.fromMenu)); });
    ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::Fasteners));
    EXPECT_DOUBLE_EQ(library->GetFastenerGroup(1)->GetFastener(1)->j4(), QByteArray(c.fromMenu).toDouble());

    // From the wall editor's TDf column, the panel's tie-down picked.
    WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
      TFrameVeskBracingWallVoidGrid* panels = d.FrameBracings;
      if (panels->grid->DataRowCount() == 0) {
        panels->chooseType = [plywood]() -> VeskBracingCommonVoidClass* { return plywood; };
        QTest::mouseClick(panels->btnAdd, Qt::LeftButton);
        TypeInCell(panels->grid, 0, panels->columnL(), QStringLiteral("1200"));
      }
      panels->grid->SelectCell(0, panels->columnTDf());
      WhenDialogShown<TFormVeskBracingFastenerEditor>(
          [&](TFormVeskBracingFastenerEditor& f) { typeWithEnter(f, QLatin1String(c.fromWall)); });
      emit panels->grid->cellDoubleClicked(0, panels->columnTDf());
      EXPECT_EQ(panels->grid->item(0, panels->columnTDf())->text(),
                QString::number(QByteArray(c.fromWall).toDouble(), 'f', 2));
      d.btnOK->click();
    });
    ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
    ASSERT_EQ(wall->numberOfWallBracings(), 1);
    EXPECT_DOUBLE_EQ(wall->GetWallBracing(1)->fastenerForce(), QByteArray(c.fromWall).toDouble());

    // The library file as the next start reads it.
    const std::unique_ptr<VeskBracingCommonDataCollectionClass> read =
        LoadBracingCommonData(nullptr, dataBase, nullptr, false);
    ASSERT_TRUE(read && read->loaded() && read->numberOfFastenerGroups() == groups);
    EXPECT_DOUBLE_EQ(read->GetFastenerGroup(1)->GetFastener(1)->j4(), QByteArray(c.fromWall).toDouble());
  }
}

}  // namespace
