// The load eccentricity editor: offsets and references of the loads of one
// group, picked in the grids or on the plan, moved all together; Cancel
// puts the footing back as it was.
//
// The footing is 2000 wide and 1500 long, its centre at the origin, y up:
// from the left edge x = -1000 + offset, from the right 1000 - offset, from
// the top y = 750 - offset, from the bottom offset - 750.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "DodeDizuLoadEccentricityEditor.h"
#include "DodeDizuOffsetSpinEdit.h"
#include "DodeDizuSystemData.h"
#include "EventWaits.h"
#include "FootLoadSetTestJob.h"
#include "VeskCellGrid.h"
#include "VeskPaintBoxView.h"

namespace foot_loadset_test {
namespace {

class FootLoadEccentricityEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    b1 = t.AddMemberLoad("B1", 1);
    b2 = t.AddMemberLoad("B2", 2);
    b2->setHAlignement(ha_Right);
    b2->setHOffset(300);  // x = 700
    b2->setVAlignement(va_Top);
    b2->setVOffset(100);  // y = 650
    w1 = t.AddAdditionalLoad("Wall", 12.345);
    w1->setHAlignement(ha_Left);
    w1->setHOffset(250);  // x = -750
  }

  std::unique_ptr<TFormDodeDizuLoadEccentricityEditor> Open(LoadEditorTypeSet type = let_Member) {
    auto d = std::make_unique<TFormDodeDizuLoadEccentricityEditor>();
    d->editorType = type;
    d->InitialiseData(nullptr, t.job, &t.settings);
    d->show();
    d->activateWindow();
    (void)WaitActive(d.get());
    return d;
  }

  // Types into a spin edit and leaves it.
  static void Type(TDodeDizuOffsetSpinEdit* spin, const QString& text) {
    spin->setFocus();
    spin->edit()->selectAll();
    QTest::keyClicks(spin, text);
    spin->clearFocus();
  }

  // A radio button takes clicks on its box and caption only.
  static void Click(QRadioButton* rb) { QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(6, rb->height() / 2)); }

  FootLoadSetJob t;
  DodeDizuMemberLoadClass* b1 = nullptr;
  DodeDizuMemberLoadClass* b2 = nullptr;
  DodeDizuAdditionalLoadClass* w1 = nullptr;
};

TEST_F(FootLoadEccentricityEditorTest, OpensOnTheCallersListWithOneSnapshot) {
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Load eccentricity editor"));
  EXPECT_EQ(d->helpKeyword, QStringLiteral("Eccentric_Loads"));
  EXPECT_EQ(d->undoController().undoCount(), 1);
  EXPECT_EQ(d->pcLoads->currentWidget(), d->tsMemberLoads);
  ASSERT_EQ(d->sgMemberLoads->DataRowCount(), 2);
  EXPECT_EQ(d->sgMemberLoads->CellText(1, 1), QStringLiteral("B2"));
  EXPECT_EQ(d->sgMemberLoads->CellText(1, 2), QStringLiteral("Reaction 2"));
  EXPECT_EQ(d->sgAdditionalLoads->CellText(0, 1), QStringLiteral("Wall"));
  EXPECT_EQ(d->sgAdditionalLoads->CellText(0, 2), QStringLiteral("12.35"));
  EXPECT_EQ(d->selectedLoad(), b1);
  EXPECT_EQ(d->gbSetEccentricity->title(), QStringLiteral(" Set eccentricity for B1"));
  EXPECT_TRUE(d->rbCenterWidth->isChecked());
  EXPECT_FALSE(d->btnMoveNow->isEnabled());
  EXPECT_FALSE(d->btnUndoMove->isEnabled());

  auto a = Open(let_Additional);
  EXPECT_EQ(a->pcLoads->currentWidget(), a->tsAdditionalLoads);
  EXPECT_EQ(a->selectedLoad(), w1);
  EXPECT_EQ(a->gbSetEccentricity->title(), QStringLiteral(" Set eccentricity for Wall"));
  EXPECT_DOUBLE_EQ(a->seWidthOffset->value(), 250);
  EXPECT_TRUE(a->rbLeft->isChecked());
}

TEST_F(FootLoadEccentricityEditorTest, AListWithoutLoadsDisablesEveryEntry) {
  t.set->RemoveAdditionalLoad(w1);
  auto d = Open(let_Additional);
  EXPECT_EQ(d->selectedLoad(), nullptr);
  EXPECT_EQ(d->gbSetEccentricity->title(), QStringLiteral(" Set eccentricity "));
  EXPECT_DOUBLE_EQ(d->seWidthOffset->value(), 0);
  for (QWidget* w : std::initializer_list<QWidget*>{d->seWidthOffset, d->seLengthOffset, d->gbFromWidth,
                                                    d->gbFromLength, d->seAlongWidth, d->seAlongLength,
                                                    d->btnMoveNow, d->btnUndoMove})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The member list still works.
  d->pcLoads->setCurrentWidget(d->tsMemberLoads);
  EXPECT_EQ(d->selectedLoad(), b1);
  EXPECT_TRUE(d->seWidthOffset->isEnabled());
}

TEST_F(FootLoadEccentricityEditorTest, AReferenceKeepsTheOffsetAndMovesTheLoad) {
  auto d = Open();
  Type(d->seWidthOffset, QStringLiteral("200"));
  EXPECT_DOUBLE_EQ(b1->HOffset(), 200);
  EXPECT_DOUBLE_EQ(b1->actualHOffset(), 200);
  Click(d->rbLeft);
  EXPECT_EQ(b1->HAlignement(), ha_Left);
  EXPECT_DOUBLE_EQ(d->seWidthOffset->value(), 200);
  EXPECT_DOUBLE_EQ(b1->actualHOffset(), -800);  // -1000 + 200
  Click(d->rbBottom);
  Type(d->seLengthOffset, QStringLiteral("100"));
  EXPECT_DOUBLE_EQ(b1->actualVOffset(), -650);  // 100 - 750
  // The second row shows its own load.
  d->sgMemberLoads->setCurrentCell(1, 1);
  EXPECT_EQ(d->selectedLoad(), b2);
  EXPECT_DOUBLE_EQ(d->seWidthOffset->value(), 300);
  EXPECT_TRUE(d->rbRight->isChecked());
  EXPECT_TRUE(d->rbTop->isChecked());
}

TEST_F(FootLoadEccentricityEditorTest, TypedOffsetsGoThroughTheNumberReader) {
  auto d = Open();
  struct Case {
    const char* typed;
    bool taken;
    double offset;
  } cases[] = {
      {"2,5", true, 2.5},
      {"-1e3", true, -1000},
      {"abc", false, -1000},
      {"nan", false, -1000},
      {"10005", false, -1000},
      {"5,000", false, -1000},
      {"10000", true, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    VeskHeadlessMessages().clear();
    Type(d->seWidthOffset, QLatin1String(c.typed));
    EXPECT_DOUBLE_EQ(b1->HOffset(), c.offset);
    EXPECT_DOUBLE_EQ(d->seWidthOffset->value(), c.offset);
    if (c.taken)
      EXPECT_TRUE(ShownMessages().isEmpty());
    else
      EXPECT_EQ(ShownMessages(),
                QStringList{QStringLiteral("The value for Width offset must be between -10000 and 10000.")});
  }
  // A refused amount to move by moves nothing either.
  VeskHeadlessMessages().clear();
  Type(d->seAlongLength, QStringLiteral("x"));
  EXPECT_FALSE(d->movePending());
  EXPECT_EQ(ShownMessages(),
            QStringList{QStringLiteral("The value for Along length must be between -10000 and 10000.")});
}

TEST_F(FootLoadEccentricityEditorTest, MoveNowMovesEveryLoadOfTheActiveListAndUndoBringsThemBack) {
  auto d = Open();
  EXPECT_FALSE(d->btnMoveNow->isEnabled());
  Type(d->seAlongWidth, QStringLiteral("100"));
  EXPECT_TRUE(d->btnMoveNow->isEnabled());
  QTest::mouseClick(d->btnMoveNow, Qt::LeftButton);
  // Every load 100 to the right: B1 from the centre 0 to 100; B2 measured
  // from the right edge takes 100 off its offset, 1000 - 200 = 800 = 700 +
  // 100, so the two keep their distance.
  EXPECT_DOUBLE_EQ(b1->HOffset(), 100);
  EXPECT_DOUBLE_EQ(b2->HOffset(), 200);
  EXPECT_DOUBLE_EQ(b2->actualHOffset(), 800);
  EXPECT_DOUBLE_EQ(b2->VOffset(), 100);
  EXPECT_DOUBLE_EQ(w1->HOffset(), 250);  // the other list stays
  EXPECT_DOUBLE_EQ(d->seWidthOffset->value(), 100);
  EXPECT_DOUBLE_EQ(d->seAlongWidth->value(), 0);
  EXPECT_FALSE(d->btnMoveNow->isEnabled());
  EXPECT_TRUE(d->btnUndoMove->isEnabled());

  QTest::mouseClick(d->btnUndoMove, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(b1->HOffset(), 0);
  EXPECT_DOUBLE_EQ(b2->HOffset(), 300);
  EXPECT_DOUBLE_EQ(d->seAlongWidth->value(), 100);
  EXPECT_TRUE(d->btnMoveNow->isEnabled());
  EXPECT_FALSE(d->btnUndoMove->isEnabled());
}

// 50 down: B2 measured from the top edge goes 50 further from it, y = 750 -
// 150 = 600 = 650 - 50.
TEST_F(FootLoadEccentricityEditorTest, UndoAfterATabChangeMovesTheOtherList) {
  auto d = Open();
  Type(d->seAlongLength, QStringLiteral("-50"));
  QTest::mouseClick(d->btnMoveNow, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(b2->VOffset(), 150);
  EXPECT_DOUBLE_EQ(b2->actualVOffset(), 600);
  d->pcLoads->setCurrentWidget(d->tsAdditionalLoads);
  EXPECT_EQ(d->selectedLoad(), w1);
  QTest::mouseClick(d->btnUndoMove, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(w1->VOffset(), 50);
  EXPECT_DOUBLE_EQ(b2->VOffset(), 150);
}

// On a footing 1200 wide (breadth 1500), offsets of 100 from the left edge,
// the centre and the right edge lie at x = -600 + 100 = -500, 100 and 600 -
// 100 = 500; moved by 100 they lie at -400, 200 and 600. Along the length 50
// up moves the one from the bottom (100 - 750 = -650) and the one from the
// top (750 - 100 = 650) alike, to -600 and 700. Undo gives every place back.
TEST_F(FootLoadEccentricityEditorTest, MoveNowMovesEveryLoadByTheSameVectorWhateverItsReference) {
  t.footing->currentCombinationData()->resultData.RectangleWidth = 1200;
  b1->setHAlignement(ha_Left);
  b1->setVAlignement(va_Bottom);
  DodeDizuMemberLoadClass* b3 = t.AddMemberLoad("B3", 1);
  for (DodeDizuLoadClass* load : {static_cast<DodeDizuLoadClass*>(b1), static_cast<DodeDizuLoadClass*>(b2),
                                  static_cast<DodeDizuLoadClass*>(b3)}) {
    load->setHOffset(100);
    load->setVOffset(100);
  }
  const struct {
    DodeDizuMemberLoadClass* load;
    double x, y, xMoved, yMoved;
  } cases[] = {{b1, -500, -650, -400, -600}, {b3, 100, 100, 200, 150}, {b2, 500, 650, 600, 700}};
  auto d = Open();
  Type(d->seAlongWidth, QStringLiteral("100"));
  Type(d->seAlongLength, QStringLiteral("50"));
  QTest::mouseClick(d->btnMoveNow, Qt::LeftButton);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load->markName().toStdString());
    EXPECT_DOUBLE_EQ(c.load->actualHOffset(), c.xMoved);
    EXPECT_DOUBLE_EQ(c.load->actualVOffset(), c.yMoved);
  }
  EXPECT_DOUBLE_EQ(d->seWidthOffset->value(), 200) << "B1's offset from the left edge";
  d->resize(900, 600);
  ASSERT_TRUE(WaitPainted(d->pbMain));
  SaveReviewShot(d.get(), "foot_load_eccentricity_after_move");
  QTest::mouseClick(d->btnUndoMove, Qt::LeftButton);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load->markName().toStdString());
    EXPECT_DOUBLE_EQ(c.load->actualHOffset(), c.x);
    EXPECT_DOUBLE_EQ(c.load->actualVOffset(), c.y);
  }
}

// A move that would take an offset past what its field holds would show a
// number that is not the load's: it is refused whole.
// B2 is measured from the right edge: a move to the left adds to its offset.
TEST_F(FootLoadEccentricityEditorTest, AMoveBeyondTheOffsetRangeIsRefusedWhole) {
  b2->setHOffset(9950);
  auto d = Open();
  Type(d->seAlongWidth, QStringLiteral("-100"));
  QTest::mouseClick(d->btnMoveNow, Qt::LeftButton);
  EXPECT_EQ(ShownMessages(),
            QStringList{QStringLiteral("The value for Width offset must be between -10000 and 10000.")});
  EXPECT_DOUBLE_EQ(b1->HOffset(), 0);
  EXPECT_DOUBLE_EQ(b2->HOffset(), 9950);
  EXPECT_TRUE(d->btnMoveNow->isEnabled());
  EXPECT_FALSE(d->btnUndoMove->isEnabled());
}

TEST_F(FootLoadEccentricityEditorTest, ClickingALoadOnThePlanPicksIt) {
  auto d = Open();
  d->resize(900, 600);
  ASSERT_TRUE(WaitPainted(d->pbMain));
  SaveReviewShot(d.get(), "foot_load_eccentricity_editor");
  // The wall's dot at (-750, 0).
  TVeskPaintBox& box = d->pbMain->box();
  const TPoint p = box.WorldToCanvas(w1->actualHOffset(), w1->actualVOffset());
  QTest::mouseClick(d->pbMain, Qt::LeftButton, {}, QPoint(p.X, p.Y));
  EXPECT_EQ(d->pcLoads->currentWidget(), d->tsAdditionalLoads);
  EXPECT_EQ(d->selectedLoad(), w1);
  EXPECT_EQ(d->gbSetEccentricity->title(), QStringLiteral(" Set eccentricity for Wall"));
  // Numbers outside the lists are ignored.
  d->PlanClicked(30, 3);
  d->PlanClicked(31, 0);
  d->PlanClicked(12, 1);
  EXPECT_EQ(d->selectedLoad(), w1);
  d->PlanClicked(30, 2);
  EXPECT_EQ(d->selectedLoad(), b2);
}

// The footing's own extent holds only its governing group's loads: the
// group being edited stays in view too. 3000 from the left edge is
// x = 2000, 1000 past the right edge; the window is a tenth wider.
TEST_F(FootLoadEccentricityEditorTest, TheEditedGroupsLoadsStayInView) {
  DodeDizuLoadCollectionClass* governing = t.footing->CreateAndAddLoadCollection();
  t.footing->RemoveLoadCollection(t.set);
  t.set = t.footing->CreateAndAddLoadCollection();  // the second group, not governing
  t.footing->setCurrentCriticalCase(1);
  ASSERT_EQ(t.footing->criticalLoadCollection(), governing);
  DodeDizuAdditionalLoadClass* far = t.AddAdditionalLoad("Far", 1);
  far->setHAlignement(ha_Left);
  far->setHOffset(3000);
  t.footing->setCurrentLoadCollection(t.set);
  auto d = Open(let_Additional);
  d->resize(900, 600);
  ASSERT_TRUE(WaitPainted(d->pbMain));
  const TVeskRectF& world = d->pbMain->box().worldRect();
  EXPECT_FLOAT_EQ(world.Right, 2000 + 3000 / 10.0f);  // -1000 .. 2000 widened by 300
  EXPECT_FLOAT_EQ(world.Left, -1000 - 300);
  const TPoint p = d->pbMain->box().WorldToCanvas(2000, 0);
  EXPECT_LT(p.X, d->pbMain->width());
}

TEST_F(FootLoadEccentricityEditorTest, WithoutLoadsDrawnThePlanPicksNothing) {
  t.settings.footSystemData()->footData.DrawEccentricities = false;
  auto d = Open();
  d->resize(900, 600);
  ASSERT_TRUE(WaitPainted(d->pbMain));
  const TPoint p = d->pbMain->box().WorldToCanvas(w1->actualHOffset(), w1->actualVOffset());
  QTest::mouseClick(d->pbMain, Qt::LeftButton, {}, QPoint(p.X, p.Y));
  EXPECT_EQ(d->selectedLoad(), b1);
  d->sgMemberLoads->setCurrentCell(1, 1);
  EXPECT_EQ(d->selectedLoad(), b2);
}

TEST_F(FootLoadEccentricityEditorTest, CancelPutsTheFootingBackOkKeepsTheEdits) {
  const QString before = t.FootingText();
  {
    auto d = Open();
    Type(d->seWidthOffset, QStringLiteral("125"));
    Click(d->rbRight);
    Type(d->seAlongLength, QStringLiteral("35"));
    QTest::mouseClick(d->btnMoveNow, Qt::LeftButton);
    ASSERT_NE(t.FootingText(), before);
    d->btnCancel->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
  }
  t.footing = static_cast<DodeDizuMemberClass*>(t.foot->GetMemberByMarkName(QStringLiteral("F1")));
  ASSERT_TRUE(t.footing);
  EXPECT_EQ(t.FootingText(), before);
  EXPECT_EQ(t.foot->currentMember(), t.footing);

  // The group was read back as a new one: it is still the current one.
  t.set = t.footing->GetLoadCollection(1);
  EXPECT_EQ(t.footing->currentLoadCollection(), t.set);
  auto d = Open();
  Type(d->seWidthOffset, QStringLiteral("125"));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(t.set->GetMemberLoad(1)->HOffset(), 125);
}

}  // namespace
}  // namespace foot_loadset_test
