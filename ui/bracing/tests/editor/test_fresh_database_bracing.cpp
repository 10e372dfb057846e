// A first wall on a fresh database: the first start of a new HOME wrote the
// bracing library; a wall drawn on the plan takes one of its definitions,
// a nominal and a strap bracing panel of its types with its tie-down, and
// the floor is checked, none of it typed into the library.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>

#include "BracingTestSupport.h"
#include "FreshDatabaseTestSupport.h"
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
};

TEST_F(FreshDatabaseBracingTest, AWallWithADefaultDefinitionAndTwoPanelsBracesItsFloor) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  ASSERT_TRUE(library->loaded());
  ASSERT_GT(library->numberOfWallDefinitions(), 0) << "the first start wrote no bracing library";
  VeskBracingCommonWallBracingClass* nominal = library->GetWallBracingByName(QStringLiteral("Nominal, lined one side"));
  VeskBracingCommonWallBracingClass* straps = library->GetWallBracingByName(QStringLiteral("Metal straps, tensioned"));
  ASSERT_TRUE(nominal && straps);

  // A floor and a 6000 mm east-west wall drawn on it, 2400 high.
  VeskBracingFloorDataClass* floor = plan->CreateAndAddFloorData();
  floor->setName(QStringLiteral("Ground"));
  plan->UpdateDrawingPlaneList();
  VeskBracingWallDataClass* wall =
      plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, 0}, {6000, 0, 0}), Settings());
  ASSERT_TRUE(wall);
  plan->FixUp();
  plan->setCurrentWallData(wall);
  RegisterVeskBracingWallEditors();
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

}  // namespace
