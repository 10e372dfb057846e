// The plan editor's state without a window: the offset boxes of an element
// being drawn, the current items of each kind and where a key goes.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include "VeskPlanEditorState.h"

namespace {

// Distance and angle give the end point, rounded to whole millimetres and
// exact at the multiples of 90 degrees:
// 1000 at 90: (cos 90 x 1000, 1000 x sin 90) = (0, 1000);
// 1000 at 45: 1000 x 0.70711 = 707.1 -> (707, 707);
// 1000 at 180: (-1000, 0); 2500 at 270: (0, -2500).
TEST(PlanOffsetBoxes, DistanceAndAngleGiveTheEndPointInWholeMillimetres) {
  struct Case {
    const char* distance;
    const char* angle;
    double x, y;
  } cases[] = {{"1000", "90", 0, 1000}, {"1000", "45", 707, 707}, {"1000", "180", -1000, 0},
               {"2500", "270", 0, -2500}, {"1200+600", "0", 1800, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.distance) + " at " + c.angle);
    VeskPlanEditorState s;
    ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::Distance, QLatin1String(c.distance)));
    ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::Angle, QLatin1String(c.angle)));
    EXPECT_EQ(s.offsetX(), c.x);
    EXPECT_EQ(s.offsetY(), c.y);
    EXPECT_EQ(s.BoxText(PlanOffsetBox::X), QString::asprintf("%.0f", c.x));
  }
}

// X 3000, Y 4000: distance sqrt(3000^2 + 4000^2) = 5000, angle atan(4/3) = 53.13 degrees.
TEST(PlanOffsetBoxes, OffsetsGiveTheDistanceAndAngle) {
  VeskPlanEditorState s;
  ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::X, QStringLiteral("3000")));
  ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::Y, QStringLiteral("4000,4")));
  EXPECT_EQ(s.offsetY(), 4000) << "offsets are whole millimetres";
  EXPECT_DOUBLE_EQ(s.distance(), 5000);
  EXPECT_NEAR(s.angle(), 53.130102, 1e-6);
  EXPECT_EQ(s.BoxText(PlanOffsetBox::Distance), QStringLiteral("5000"));

  // 50000 each way: sqrt(2) x 50000 = 70710.68 -> 70711, no overflow; an
  // expression counts by its value.
  VeskPlanEditorState far;
  ASSERT_TRUE(far.EnterBoxText(PlanOffsetBox::X, QStringLiteral("50000")));
  ASSERT_TRUE(far.EnterBoxText(PlanOffsetBox::Y, QStringLiteral("49000+1000")));
  EXPECT_EQ(far.BoxText(PlanOffsetBox::Distance), QStringLiteral("70711"));
  EXPECT_NEAR(far.angle(), 45, 1e-9);
  ASSERT_TRUE(far.EnterBoxText(PlanOffsetBox::X, QStringLiteral("1200+300")));
  EXPECT_EQ(far.offsetX(), 1500);
}

TEST(PlanOffsetBoxes, ATextThatIsNoNumberOfTheBoxChangesNoBox) {
  for (const char* text : {"nan", "inf", "-inf", "1e308", "", "2+", "abc", "1,500.5", "1000001"}) {
    for (PlanOffsetBox box : {PlanOffsetBox::X, PlanOffsetBox::Y, PlanOffsetBox::Distance, PlanOffsetBox::Angle}) {
      SCOPED_TRACE(std::string(text) + " in box " + std::to_string(int(box)));
      VeskPlanEditorState s;
      ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::Distance, QStringLiteral("1000")));
      ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::Angle, QStringLiteral("45")));
      EXPECT_FALSE(s.EnterBoxText(box, QLatin1String(text)));
      EXPECT_EQ(s.offsetX(), 707);
      EXPECT_EQ(s.offsetY(), 707);
      EXPECT_EQ(s.distance(), 1000);
      EXPECT_EQ(s.angle(), 45);
    }
  }
  VeskPlanEditorState s;
  EXPECT_FALSE(s.EnterBoxText(PlanOffsetBox::Angle, QStringLiteral("361"))) << "a turn either way";
  // Why, and what the box keeps.
  ASSERT_TRUE(s.EnterBoxText(PlanOffsetBox::X, QStringLiteral("100")));
  EXPECT_EQ(s.BoxRefusal(PlanOffsetBox::X, QStringLiteral("100+")).toStdString(),
            "\"100+\" in Offset X is no number and no sum that can be worked out. Offset X keeps 100.");
  EXPECT_EQ(s.BoxRefusal(PlanOffsetBox::Distance, QStringLiteral("600000+600000")).toStdString(),
            "The value for Distance must be between -1000000 and 1000000. Distance keeps 100.");
}

TEST(PlanCurrentItems, MasksAndTheKindDeleteRemoves) {
  VeskPlanEditorState s;
  EXPECT_FALSE(s.HasSelectionOfOtherKind(0));
  PlanItemKind kind;
  EXPECT_FALSE(s.DeleteKind(kind));
  s.setSelectedItem(pik_Point, 3);
  s.setSelectedItem(pik_Wall, 1);
  EXPECT_TRUE(s.HasSelectionOfOtherKind(PlanKindBit(pik_Wall)));
  EXPECT_FALSE(s.HasSelectionOfOtherKind(PlanKindBit(pik_Wall) | PlanKindBit(pik_Point)));
  // Walls before points: Delete with both current removes the walls only.
  ASSERT_TRUE(s.DeleteKind(kind));
  EXPECT_EQ(kind, pik_Wall);
  s.ClearCurrentItems(PlanKindBit(pik_Point));
  EXPECT_EQ(s.selectedItem(pik_Wall), -1);
  EXPECT_EQ(s.selectedItem(pik_Point), 3);
  ASSERT_TRUE(s.DeleteKind(kind));
  EXPECT_EQ(kind, pik_Point);
  s.setSelectedItem(pik_Point, 0);
  EXPECT_FALSE(s.DeleteKind(kind)) << "a current item counts from 1";
}

TEST(PlanKeys, KeysOnTheEditorGoWhereThePlanSays) {
  VeskPlanEditorState s;
  s.setSelectedItem(pik_Wall, 2);
  struct Case {
    int key;
    bool shift, drawing;
    PlanKeyAction action;
  } cases[] = {
      {Qt::Key_PageUp, false, true, PlanKeyAction::ZoomIn},      {Qt::Key_PageDown, true, false, PlanKeyAction::ZoomOut},
      {Qt::Key_Escape, false, true, PlanKeyAction::FinishDrawing}, {Qt::Key_Delete, false, true, PlanKeyAction::None},
      {Qt::Key_Left, true, false, PlanKeyAction::MoveLeft},      {Qt::Key_Down, true, false, PlanKeyAction::MoveDown},
      {Qt::Key_Delete, true, false, PlanKeyAction::Consumed},    {Qt::Key_Delete, false, false, PlanKeyAction::Delete},
      {Qt::Key_A, false, false, PlanKeyAction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(s.KeyDown(c.key, c.shift, c.drawing).action, c.action);
  }
  // While drawing: a digit on the plan starts Offset X with it; the box
  // letters switch boxes, in a box too, and are never typed there.
  EXPECT_EQ(VeskPlanEditorState::KeyPress(QLatin1Char('1'), true, false).action, PlanKeyAction::TypeIntoX);
  EXPECT_EQ(VeskPlanEditorState::KeyPress(QLatin1Char('1'), true, true).action, PlanKeyAction::None);
  EXPECT_EQ(VeskPlanEditorState::KeyPress(QLatin1Char('-'), true, false).typed, QLatin1Char('-'));
  EXPECT_EQ(VeskPlanEditorState::KeyPress(QLatin1Char('1'), false, false).action, PlanKeyAction::None);
  EXPECT_EQ(VeskPlanEditorState::BoxKey(Qt::Key_D, QLatin1Char('d')).action, PlanKeyAction::SelectDistance);
  EXPECT_EQ(VeskPlanEditorState::BoxKey(Qt::Key_Y, QLatin1Char('Y')).action, PlanKeyAction::SelectY);
  EXPECT_EQ(VeskPlanEditorState::BoxKey(Qt::Key_Return, QChar()).action, PlanKeyAction::CreateElement);
  EXPECT_EQ(VeskPlanEditorState::BoxKey(Qt::Key_Escape, QChar()).action, PlanKeyAction::FocusPlan);
  EXPECT_EQ(VeskPlanEditorState::BoxKey(Qt::Key_5, QLatin1Char('5')).action, PlanKeyAction::None);
}

}  // namespace
