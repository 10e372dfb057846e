// The wall data editor's "Bracings" and "Openings" grids as a user drives
// them on a plan of the job road: the empty row and its buttons, the
// capacity title, typed sizes refused with the system's message, Add's
// placement, deleting selected openings with their studs, a fastener too
// weak for the floor calculation's tie-down force in red, applying one
// fastener to all, and Cancel leaving the plan byte for byte.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QTest>

#include "VeskBracingFastener.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;

namespace {

class WallVoidGridsTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  std::unique_ptr<TFormVeskBracingWallDataEditor> Open() { return OpenEditor(); }
  // A panel of the type at x; one that stops short of the wall's height
  // takes its own height, which its H cell edits.
  VeskBracingWallBracingClass* Panel(VeskBracingCommonWallBracingClass* type, int x, bool fullHeight = true) {
    VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->SetInitialData();
    panel->setPositionX(x);
    panel->setFullHeight(fullHeight);
    return panel;
  }
};

// Opens the cell's editor with the modifier keys held (as the last key
// event left them), and returns its spin box.
QAbstractSpinBox* OpenSpin(TVeskCellGrid* grid, int row, int column, Qt::KeyboardModifiers modifiers) {
  grid->setCurrentCell(row, column);
  QTest::keyPress(grid, modifiers ? Qt::Key_Shift : Qt::Key_Control, modifiers);
  grid->editItem(grid->item(row, column));
  QTest::keyRelease(grid, modifiers ? Qt::Key_Shift : Qt::Key_Control, Qt::NoModifier);
  QCoreApplication::processEvents();
  for (QAbstractSpinBox* spin : grid->viewport()->findChildren<QAbstractSpinBox*>())
    if (spin->isVisible()) return spin;
  return nullptr;
}

void CloseSpin(TVeskCellGrid* grid, QAbstractSpinBox* spin) {
  QTest::keyClick(spin, Qt::Key_Return);
  QCoreApplication::processEvents();
  grid->CancelEditing();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST_F(WallVoidGridsTest, AWallWithoutPanelsShowsOneEmptyRowAndOnlyAddWhenTheLibraryHasAType) {
  {
    auto d = Open();
    ASSERT_EQ(d->pcGrids->count(), 3);
    EXPECT_EQ(d->pcGrids->tabText(0), QStringLiteral("Bracings"));
    EXPECT_EQ(d->pcGrids->tabText(1), QStringLiteral("Openings"));
    EXPECT_EQ(d->pcGrids->tabText(2), QStringLiteral("Studs"));
    EXPECT_TRUE(d->pcGrids->isVisible());
    EXPECT_FALSE(d->FrameBracings->btnAdd->isEnabled()) << "no panel type in the library";
    d->reject();
  }
  PanelType();
  auto d = Open();
  TFrameVeskBracingWallVoidGrid* f = d->FrameBracings;
  EXPECT_EQ(f->grid->rowCount(), 1);
  EXPECT_EQ(f->grid->DataRowCount(), 0);
  EXPECT_EQ(f->grid->columnCount(), 15);
  EXPECT_EQ(d->FrameOpenings->grid->columnCount(), 11);
  EXPECT_TRUE(f->btnAdd->isEnabled());
  EXPECT_FALSE(f->btnEdit->isEnabled());
  EXPECT_FALSE(f->btnCopy->isEnabled());
  EXPECT_FALSE(f->btnDelete->isEnabled());
  EXPECT_EQ(f->grid->horizontalHeaderItem(5)->text(), QStringLiteral("R(kN/m)"));
  d->reject();
}

TEST_F(WallVoidGridsTest, TheCapacityTitleFollowsTheCurrentRowsPanel) {
  Panel(PanelType(false), 0, false);
  Panel(PanelType(true), 3000);
  auto d = Open();
  TVeskCellGrid* grid = d->FrameBracings->grid;
  ASSERT_EQ(grid->DataRowCount(), 2);
  grid->setCurrentCell(1, 1);
  EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), QStringLiteral("R(kN)"));
  grid->setCurrentCell(0, 1);
  EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), QStringLiteral("R(kN/m)"));
  EXPECT_EQ(grid->CellHint(0, 7), QStringLiteral("400<= Length <= 6000"));
  EXPECT_EQ(grid->CellHint(0, 9), QStringLiteral("400<= Height <= 3000"));
  // A full-height panel's H is the wall's height, not typed.
  EXPECT_EQ(grid->CellHint(1, 9), QStringLiteral("Full height: the wall's height"));
  EXPECT_FALSE(grid->IsCellEditable(1, 9));
  d->reject();
}

TEST_F(WallVoidGridsTest, TypedLengthsOutsideTheTypesLimitsAreRefusedAndTheStoredLengthStays) {
  VeskBracingWallBracingClass* panel = Panel(PanelType(), 0, false);
  auto d = Open();
  TVeskCellGrid* grid = d->FrameBracings->grid;
  // The message names the wall, the panel and the field.
  const QString message =
      QStringLiteral("Wall number 1 - Bracing number 1: The value for Length must be between 400 and 6000.");
  for (const char* text : {"399", "6001", "-400", "nan", "inf", "", "3"}) {
    VeskHeadlessMessages().clear();
    TypeInCell(grid, 0, 7, QString::fromLatin1(text));
    EXPECT_EQ(panel->length(), 1200) << text;
    EXPECT_EQ(grid->CellText(0, 7), QStringLiteral("1200")) << text;
    EXPECT_EQ(Messages(), message) << text;
  }
  VeskHeadlessMessages().clear();
  TypeInCell(grid, 0, 7, QStringLiteral("2400"));
  EXPECT_EQ(panel->length(), 2400);
  EXPECT_EQ(Messages(), QString());
  TypeInCell(grid, 0, 9, QStringLiteral("3001"));
  EXPECT_EQ(panel->height(), 2400);
  EXPECT_EQ(Messages(),
            QStringLiteral("Wall number 1 - Bracing number 1: The value for Height must be between 400 and 3000."));
  d->reject();
}

// X and Y step by 10, or by 1 with Shift held as the editor opens; L and H
// by the type's steps (100 here) within its limits. Each step is applied at
// once and recalculates the wall.
TEST_F(WallVoidGridsTest, TheSpinEditorsStepByTheirStepAndApplyAtOnce) {
  VeskBracingWallBracingClass* panel = Panel(PanelType(), 1000, false);
  auto d = Open();
  TVeskCellGrid* grid = d->FrameBracings->grid;
  for (int column : {6, 8}) EXPECT_EQ(grid->CellHint(0, column), QStringLiteral("Press Shift to increment by 1"));
  QAbstractSpinBox* x = OpenSpin(grid, 0, 6, Qt::NoModifier);
  ASSERT_TRUE(x);
  QTest::keyClick(x, Qt::Key_Up);
  EXPECT_EQ(panel->positionX(), 1010);
  EXPECT_EQ(grid->CellText(0, 6), QStringLiteral("1010"));
  CloseSpin(grid, x);
  x = OpenSpin(grid, 0, 6, Qt::ShiftModifier);
  ASSERT_TRUE(x);
  QTest::keyClick(x, Qt::Key_Down);
  QTest::keyClick(x, Qt::Key_Down);
  EXPECT_EQ(panel->positionX(), 1008);
  CloseSpin(grid, x);
  EXPECT_EQ(panel->positionX(), 1008);

  QAbstractSpinBox* length = OpenSpin(grid, 0, 7, Qt::ShiftModifier);
  ASSERT_TRUE(length);
  QTest::keyClick(length, Qt::Key_Up);
  EXPECT_EQ(panel->length(), 1300) << "Shift does not change the type's step";
  CloseSpin(grid, length);
  panel->setLength(5950);
  d->FrameBracings->FillGrid();
  length = OpenSpin(grid, 0, 7, Qt::NoModifier);
  ASSERT_TRUE(length);
  QTest::keyClick(length, Qt::Key_Up);
  QTest::keyClick(length, Qt::Key_Up);
  EXPECT_EQ(panel->length(), 6000) << "the spin stops at the type's maximum";
  CloseSpin(grid, length);
  EXPECT_EQ(Messages(), QString());

  // Keys typed over the cell go into its spin editor and count when it is
  // left: a typed length past the type's limit is refused, not held to it.
  grid->setFocus();
  grid->setCurrentCell(0, 9);
  QTest::keyClick(grid, '3');
  QCoreApplication::processEvents();
  QAbstractSpinBox* height = nullptr;
  for (QAbstractSpinBox* spin : grid->viewport()->findChildren<QAbstractSpinBox*>())
    if (spin->isVisible()) height = spin;
  ASSERT_TRUE(height);
  QTest::keyClicks(height, QStringLiteral("500"));
  EXPECT_EQ(height->text(), QStringLiteral("3500"));
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(dir));
    d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/wall_bracings_grid_spin.png"));
  }
  CloseSpin(grid, height);
  EXPECT_EQ(panel->height(), 2400);
  EXPECT_EQ(Messages(),
            QStringLiteral("Wall number 1 - Bracing number 1: The value for Height must be between 400 and 3000."));
  VeskHeadlessMessages().clear();

  // The openings grid spins its X cell the same way.
  VeskBracingWallOpeningClass* window = walls[0]->CreateAndAddWallOpening();
  window->setPositionX(300);
  window->setLength(900);
  window->setHeight(1200);
  d->FrameOpenings->FillGrid();
  d->pcGrids->setCurrentWidget(d->FrameOpenings);
  TVeskCellGrid* openings = d->FrameOpenings->grid;
  x = OpenSpin(openings, 0, 3, Qt::ShiftModifier);
  ASSERT_TRUE(x);
  QTest::keyClick(x, Qt::Key_Up);
  EXPECT_EQ(window->positionX(), 301);
  CloseSpin(openings, x);
  d->reject();
}

TEST_F(WallVoidGridsTest, AddPlacesAfterTheLastPanelOrAtZeroWhenItDoesNotFit) {
  VeskBracingCommonWallBracingClass* type = PanelType();
  Panel(type, 3000);
  auto d = Open();
  TFrameVeskBracingWallVoidGrid* f = d->FrameBracings;
  f->chooseType = [type]() -> VeskBracingCommonVoidClass* { return type; };
  // Next free X 4200; 4200 + 1200 = 5400 < 6000: placed at 4200.
  QTest::mouseClick(f->btnAdd, Qt::LeftButton);
  ASSERT_EQ(walls[0]->numberOfWallBracings(), 2);
  EXPECT_EQ(walls[0]->GetWallBracing(2)->positionX(), 4200);
  // Next free X 5400; 5400 + 1200 = 6600 is past the wall's 6000: at 0.
  QTest::mouseClick(f->btnAdd, Qt::LeftButton);
  ASSERT_EQ(walls[0]->numberOfWallBracings(), 3);
  EXPECT_EQ(walls[0]->GetWallBracing(3)->positionX(), 0);
  EXPECT_EQ(f->grid->DataRowCount(), 3);
  EXPECT_EQ(f->grid->currentRow(), 2);
  EXPECT_TRUE(walls[0]->GetWallBracing(3)->selected());
  d->reject();
}

TEST_F(WallVoidGridsTest, DeletingThreeSelectedOpeningsRemovesTheirStuds) {
  // Studs at 450 on the wall's face; each 900 window stops the ones it spans.
  VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(walls[0]->wallPlaneType());
  rules->setApply(true);
  rules->setApplyGeneral(true);
  walls[0]->RecalculateAllStuds();
  const int plain = walls[0]->numberOfDraftWallSpans();
  for (int x : {300, 1800, 3300, 4800}) {
    VeskBracingWallOpeningClass* window = walls[0]->CreateAndAddWallOpening();
    window->setPositionX(x);
    window->setLength(900);
    window->setHeight(1200);
    window->setPositionY(900);
  }
  walls[0]->RecalculateAllStuds();
  const int withFour = walls[0]->numberOfDraftWallSpans();
  ASSERT_NE(withFour, plain);
  VeskBracingWallOpeningClass* kept = walls[0]->GetWallOpening(4);
  auto d = Open();
  TFrameVeskBracingWallVoidGrid* f = d->FrameOpenings;
  d->pcGrids->setCurrentWidget(f);
  f->grid->setCurrentCell(0, 1);
  for (int i = 1; i <= 3; ++i) walls[0]->GetWallOpening(i)->setSelected(true);
  QTest::mouseClick(f->btnDelete, Qt::LeftButton);
  ASSERT_EQ(walls[0]->numberOfWallOpenings(), 1);
  EXPECT_EQ(walls[0]->GetWallOpening(1), kept);
  EXPECT_EQ(f->grid->DataRowCount(), 1);
  EXPECT_EQ(f->grid->CellText(0, 3), QStringLiteral("4800"));
  // The studs were recalculated at the delete: a fresh run changes nothing.
  const int afterDelete = walls[0]->numberOfDraftWallSpans();
  EXPECT_NE(afterDelete, withFour);
  walls[0]->RecalculateAllStuds();
  EXPECT_EQ(walls[0]->numberOfDraftWallSpans(), afterDelete);
  d->reject();
}

// After the floor calculation a 1200 x 2400 panel rated 3.4 kN/m asks
// 3.4 x 2400 / 1000 = 8.16 kN of its tie-down: a fastener of 6.00 kN in
// J2 is too weak (red), one of 9.00 kN holds it (black).
TEST_F(WallVoidGridsTest, AFastenerBelowTheTieDownForceShowsItsForceInRed) {
  VeskBracingFastenerGroupClass* group = plan->bracingLibrary()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* weak = group->CreateAndAddFastener();
  weak->setJ2(6.0);
  weak->setFastenerLabel(QStringLiteral("W"));
  VeskBracingFastenerClass* strong = group->CreateAndAddFastener();
  strong->setJ2(9.0);
  walls[0]->setFastenerType(ft_J2);
  VeskBracingCommonWallBracingClass* type = PanelType();
  VeskBracingWallBracingClass* a = Panel(type, 0);
  VeskBracingWallBracingClass* b = Panel(type, 3000);
  a->setFastenerGroup(group);
  a->setFastener(weak);
  b->setFastenerGroup(group);
  b->setFastener(strong);
  auto d = Open();
  d->RecalculateWallFloors();
  d->FrameBracings->FillGrid();
  TVeskCellGrid* grid = d->FrameBracings->grid;
  ASSERT_NEAR(a->tieDownForce(), 8.16, 1e-9);
  EXPECT_TRUE(std::isfinite(a->tieDownForce()));
  EXPECT_EQ(grid->CellText(0, 11), QStringLiteral("6.00"));
  EXPECT_EQ(grid->CellText(0, 12), QStringLiteral("W"));
  EXPECT_EQ(grid->CellText(0, 13), QStringLiteral("8.16"));
  EXPECT_EQ(grid->item(0, 11)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(grid->item(1, 11)->foreground().color(), QColor(Qt::black));
  if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(dir));
    grid->scrollToItem(grid->item(0, 14));
    QCoreApplication::processEvents();
    d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/wall_bracings_grid_red_tdf.png"));
    d->FrameBracings->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/wall_bracings_grid_frame.png"));
  }

  // One fastener for all: the second panel takes the weak one, and its
  // force shows red too.
  grid->setCurrentCell(0, 1);
  d->FrameBracings->ApplyFastenerToAll();
  EXPECT_EQ(b->fastener(), weak);
  EXPECT_EQ(grid->item(1, 11)->foreground().color(), QColor(Qt::red));
  // Without a fastener the force is 0.00.
  d->FrameBracings->DeleteFastener();
  EXPECT_EQ(a->fastener(), nullptr);
  EXPECT_EQ(grid->CellText(0, 11), QStringLiteral("0.00"));
  EXPECT_EQ(grid->CellText(0, 12), QString());
  d->reject();
}

TEST_F(WallVoidGridsTest, CancelAfterGridEditsLeavesThePlanByteForByte) {
  VeskBracingCommonWallBracingClass* type = PanelType();
  Panel(type, 0);
  VeskBracingWallOpeningClass* window = walls[0]->CreateAndAddWallOpening();
  window->setPositionX(3000);
  window->setLength(900);
  window->setHeight(1200);
  plan->FixUp();
  const QString before = Xml();
  auto d = Open();
  d->FrameBracings->chooseType = [type]() -> VeskBracingCommonVoidClass* { return type; };
  QTest::mouseClick(d->FrameBracings->btnAdd, Qt::LeftButton);
  TypeInCell(d->FrameBracings->grid, 0, 7, QStringLiteral("1800"));
  d->FrameBracings->grid->setCurrentCell(0, 1);
  QTest::mouseClick(d->FrameBracings->btnCopy, Qt::LeftButton);
  d->FrameOpenings->grid->setCurrentCell(0, 1);
  QTest::mouseClick(d->FrameOpenings->btnDelete, Qt::LeftButton);
  ASSERT_EQ(walls[0]->numberOfWallOpenings(), 0);
  d->reject();
  const QString after = Xml();
  EXPECT_EQ(before, after) << wall_editor_test::FirstDifference(before, after);
}

// A fastener no element uses yet, whose label "F1" a used one bears, is
// picked for the second panel: it takes "F2", the lowest free number.
TEST_F(WallVoidGridsTest, AFastenerNewlyUsedWhoseLabelIsTakenGetsTheLowestFreeF) {
  VeskBracingFastenerGroupClass* group = plan->bracingLibrary()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* used = group->CreateAndAddFastener();
  used->setFastenerLabel(QStringLiteral("F1"));
  used->setJ2(9.0);
  VeskBracingFastenerClass* fresh = group->CreateAndAddFastener();
  fresh->setFastenerLabel(QStringLiteral("F1"));
  fresh->setJ2(12.0);
  walls[0]->setFastenerType(ft_J2);
  VeskBracingCommonWallBracingClass* type = PanelType();
  Panel(type, 0)->setFastener(used);
  VeskBracingWallBracingClass* second = Panel(type, 3000);
  auto d = Open();
  TFrameVeskBracingWallVoidGrid* f = d->FrameBracings;
  f->chooseFastener = [&](VeskBracingVoidClass*, VeskBracingFastenerGroupClass*& g, VeskBracingFastenerClass*& c) {
    g = group;
    c = fresh;
    return true;
  };
  f->grid->setCurrentCell(1, 1);
  QTest::mouseClick(f->btnFastener, Qt::LeftButton);
  EXPECT_EQ(second->fastener(), fresh);
  EXPECT_EQ(fresh->fastenerLabel(), QStringLiteral("F2"));
  EXPECT_EQ(used->fastenerLabel(), QStringLiteral("F1"));
  EXPECT_EQ(f->grid->CellText(1, 11), QStringLiteral("12.00"));
  EXPECT_EQ(f->grid->CellText(1, 12), QStringLiteral("F2"));
  // Picking it again for the first panel: now it is used, so it keeps F2.
  f->grid->setCurrentCell(0, 1);
  QTest::mouseClick(f->btnFastener, Qt::LeftButton);
  EXPECT_EQ(fresh->fastenerLabel(), QStringLiteral("F2"));
  d->reject();
}

// The label editor changes the fastener's label: the grid shows the new one
// after OK.
TEST_F(WallVoidGridsTest, FastLabelsRewriteTheLabelCells) {
  VeskBracingFastenerGroupClass* group = plan->bracingLibrary()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* fastener = group->CreateAndAddFastener();
  fastener->setFastenerLabel(QStringLiteral("T1"));
  VeskBracingWallBracingClass* panel = Panel(PanelType(), 0);
  panel->setFastenerGroup(group);
  panel->setFastener(fastener);
  auto d = Open();
  TFrameVeskBracingWallVoidGrid* f = d->FrameBracings;
  f->editFastenerLabels = [&] {
    panel->fastener()->setFastenerLabel(QStringLiteral("K2"));
    return true;
  };
  QTest::mouseClick(f->btnFastLabels, Qt::LeftButton);
  EXPECT_EQ(f->grid->CellText(0, 12), QStringLiteral("K2"));
  d->reject();
}
