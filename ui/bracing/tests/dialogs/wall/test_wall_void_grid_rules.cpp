// The panels and openings grids' rules on a plan of the job road: typed
// sizes against the type's limits, the hints and spin steps, the capacity
// title, where Add and Copy place an element and the label of a fastener
// newly chosen.
#include <gtest/gtest.h>

#include "VeskBracingFastener.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"
#include "VeskWallVoidGridRules.h"
#include "WallEditorFixture.h"

using wall_editor_test::WallEditorFixture;

namespace {

// Builds panels on the fixture's first wall and hands them straight to the grids' rule functions,
// with no editor window open. The functions take an element or plain numbers plus the typed text
// and give back a value, so the tests can check limits, hints, spin steps and placement one by
// one.
class WallVoidGridRulesTest : public WallEditorFixture {
 protected:
  // Each call adds one more panel to the wall, which keeps it; callers never delete the pointer.
  // The type is set before SetInitialData so that it is in place when the initial data is filled
  // in.
  VeskBracingWallBracingClass* Panel(VeskBracingCommonWallBracingClass* type) {
    VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->SetInitialData();
    return panel;
  }
};

TEST_F(WallVoidGridRulesTest, TypedSizesKeepToTheTypeLimitsWithTheSystemsMessage) {
  VeskBracingWallBracingClass* panel = Panel(PanelType(false));
  // The refused rows below expect exactly these stored sizes back, so a different start ends the
  // test here instead of failing row after row.
  ASSERT_EQ(panel->length(), 1200);
  ASSERT_EQ(panel->height(), 2400);
  const QString lengthMessage = QStringLiteral("The value for Length must be between 400 and 6000.");
  const QString heightMessage = QStringLiteral("The value for Height must be between 400 and 3000.");
  struct Case {
    bool length;
    const char* text;
    bool accepted;
    int value;  // the value stored after leaving the cell
  };
  // Both limits are themselves accepted: 400 passes and 399 does not, 6000 passes and 6001 does
  // not. Blanks around a number are ignored, while a fraction such as 1200.5 is refused rather
  // than rounded.
  const Case cases[] = {
      {true, "400", true, 400},     {true, "6000", true, 6000},   {true, " 2400 ", true, 2400},
      {true, "399", false, 1200},   {true, "6001", false, 1200},  {true, "-400", false, 1200},
      {true, "nan", false, 1200},   {true, "inf", false, 1200},   {true, "", false, 1200},
      {true, "3", false, 1200},     {true, "1200.5", false, 1200}, {false, "3000", true, 3000},
      {false, "399", false, 2400},  {false, "3001", false, 2400}, {false, "-inf", false, 2400},
      {false, "", false, 2400},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    // Reading gives back an entry and leaves the panel alone, so every row starts from 1200 x 2400
    // whatever the row before it held.
    const VoidSizeEntry entry = c.length ? ReadVoidLength(*panel, text) : ReadVoidHeight(*panel, text);
    EXPECT_EQ(entry.accepted, c.accepted) << c.text;
    EXPECT_EQ(entry.value, c.value) << c.text;
    EXPECT_EQ(entry.message, c.accepted ? QString() : c.length ? lengthMessage : heightMessage) << c.text;
  }
  // The element itself is not touched by reading.
  EXPECT_EQ(panel->length(), 1200);
  EXPECT_EQ(panel->height(), 2400);
}

TEST_F(WallVoidGridRulesTest, AShortTypedLengthOfATypeWithoutMinimumPutsTheStoredLengthBack) {
  VeskBracingCommonWallBracingClass* type = PanelType(false);
  // With a minimum of 0 the type's range no longer refuses 3, yet it is still too short and 5 is
  // not. This refusal carries no message, unlike the same 3 under a minimum of 400.
  type->setLengthMinimum(0);
  VeskBracingWallBracingClass* panel = Panel(type);
  const VoidSizeEntry entry = ReadVoidLength(*panel, QStringLiteral("3"));
  EXPECT_FALSE(entry.accepted);
  EXPECT_EQ(entry.value, 1200);
  EXPECT_TRUE(entry.message.isEmpty());
  EXPECT_TRUE(ReadVoidLength(*panel, QStringLiteral("5")).accepted);
}

TEST_F(WallVoidGridRulesTest, HintsStepsAndTheCapacityTitleFollowTheType) {
  VeskBracingWallBracingClass* sheet = Panel(PanelType(false));
  VeskBracingWallBracingClass* diagonal = Panel(PanelType(true));
  EXPECT_EQ(VoidLengthHint(*sheet), QStringLiteral("400<= Length <= 6000"));
  EXPECT_EQ(VoidHeightHint(*sheet), QStringLiteral("400<= Height <= 3000"));
  // The argument tells whether Shift is held.
  EXPECT_EQ(VoidPositionStep(true), 1);
  EXPECT_EQ(VoidPositionStep(false), 10);
  EXPECT_EQ(VoidPositionHint(), QStringLiteral("Press Shift to increment by 1"));
  EXPECT_EQ(BracingCapacityTitle(sheet), QStringLiteral("R(kN/m)"));
  EXPECT_EQ(BracingCapacityTitle(diagonal), QStringLiteral("R(kN)"));
  // With no panel to ask, the title falls back to the one per metre.
  EXPECT_EQ(BracingCapacityTitle(nullptr), QStringLiteral("R(kN/m)"));
  // Without a type the element keeps the defaults 400-6000 and 400-3000.
  VeskBracingWallBracingClass* bare = walls[0]->CreateAndAddWallBracing();
  EXPECT_EQ(VoidLengthHint(*bare), QStringLiteral("400<= Length <= 6000"));
  EXPECT_EQ(VoidHeightRule(*bare).message, QStringLiteral("The value for Height must be between 400 and 3000."));
  // The position limit is a fixed 100000, itself accepted, and does not depend on the wall's
  // length.
  EXPECT_TRUE(VoidPositionRule(QStringLiteral("X")).Accepts(QStringLiteral("100000")));
  EXPECT_FALSE(VoidPositionRule(QStringLiteral("X")).Accepts(QStringLiteral("100001")));
}

TEST_F(WallVoidGridRulesTest, TheSpinEditorsStepWithinTheTypeOrThePositionLimits) {
  VeskBracingCommonWallBracingClass* type = PanelType(false);
  // A height step unlike the length's 100 shows up a mix-up of the two.
  type->setHeightIncrement(50);
  VeskBracingWallBracingClass* panel = Panel(type);
  struct Case {
    VoidSpinCell cell;
    bool shift;
    std::int32_t minimum, maximum, step;
  };
  // Shift changes the step of X and Y only: L with Shift held still steps by the type's 100.
  for (const Case& c : {Case{VoidSpinCell::vs_X, false, 0, 100000, 10}, Case{VoidSpinCell::vs_X, true, 0, 100000, 1},
                        Case{VoidSpinCell::vs_Y, true, 0, 100000, 1}, Case{VoidSpinCell::vs_L, true, 400, 6000, 100},
                        Case{VoidSpinCell::vs_H, false, 400, 3000, 50}}) {
    const VoidSpin spin = VoidSpinOf(*panel, c.cell, c.shift);
    EXPECT_EQ(spin.minimum, c.minimum) << int(c.cell);
    EXPECT_EQ(spin.maximum, c.maximum) << int(c.cell);
    EXPECT_EQ(spin.step, c.step) << int(c.cell) << c.shift;
  }
  const VoidSpin length = VoidSpinOf(*panel, VoidSpinCell::vs_L, false);
  EXPECT_EQ(SpunVoidValue(length, QStringLiteral("1200"), 1200, 1), 1300);
  EXPECT_EQ(SpunVoidValue(length, QStringLiteral("5950"), 1200, 1), 6000) << "held at the maximum";
  EXPECT_EQ(SpunVoidValue(length, QStringLiteral("450"), 1200, -1), 400) << "held at the minimum";
  // The step is taken before the limit is applied: 7000 - 100 = 6900, held to 6000. Limiting first
  // would give 5900.
  EXPECT_EQ(SpunVoidValue(length, QStringLiteral("7000"), 1200, -1), 6000) << "a typed value past the limit";
  // Text that is no finite number is replaced by the stored 1200, and the step is added to that.
  EXPECT_EQ(SpunVoidValue(length, QStringLiteral("nan"), 1200, 1), 1300) << "from the stored length";
  EXPECT_EQ(SpunVoidValue(length, QStringLiteral("1200"), 1200, 10), 2200) << "ten steps at once";
  const VoidSpin x = VoidSpinOf(*panel, VoidSpinCell::vs_X, false);
  // 5 - 10 = -5, held at the minimum 0.
  EXPECT_EQ(SpunVoidValue(x, QStringLiteral("5"), 0, -1), 0);
  // The text is the largest 32-bit signed value, so adding the step of 10 in that width would
  // overflow before the limit could be applied.
  EXPECT_EQ(SpunVoidValue(x, QStringLiteral("2147483647"), 0, 1), 100000) << "no overflow";
  // A type without a step still spins by 1.
  type->setLengthIncrement(0);
  // The panel was made before the type's step changed, so the step is read from the type at each
  // call. A step of 0 would leave the arrows without effect.
  EXPECT_EQ(VoidSpinOf(*panel, VoidSpinCell::vs_L, false).step, 1);
}

TEST_F(WallVoidGridRulesTest, AddPlacesAfterTheLastPanelOrAtZeroWhenItDoesNotFit) {
  // The sums below hold only for a wall of this length.
  ASSERT_EQ(walls[0]->wallLength(), 6000);
  VeskBracingCommonWallBracingClass* type = PanelType(false);
  // Panels 0-1200 and 3000-4200: the next free X is 4200; 4200 + 1200 =
  // 5400 < 6000 places the new one there; a 1800 panel ends at 6000,
  // not short of the end, and goes to 0 (Copy keeps the source's 3000).
  Panel(type);
  Panel(type)->setPositionX(3000);
  const std::int32_t next = walls[0]->GetNextWallBracingPositionX();
  EXPECT_EQ(next, 4200);
  struct Case {
    std::int32_t length;
    std::int32_t fallback;
    std::int32_t x;
  };
  // The end must stay strictly short of the wall's: 4200 + 1799 = 5999 fits, one more does not.
  // The fallback counts only when the element does not fit. No row adds a panel, so the next free
  // X holds for all of them.
  for (const Case& c : {Case{1200, 0, 4200}, Case{1799, 0, 4200}, Case{1800, 0, 0}, Case{1800, 3000, 3000}})
    EXPECT_EQ(PlacedVoidX(next, c.length, walls[0]->wallLength(), c.fallback), c.x) << c.length;
}

TEST_F(WallVoidGridRulesTest, AFastenerNewlyUsedWhoseLabelAnotherBearsTakesTheLowestFreeF) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  VeskBracingFastenerGroupClass* group = library->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* used1 = group->CreateAndAddFastener();
  VeskBracingFastenerClass* used2 = group->CreateAndAddFastener();
  VeskBracingFastenerClass* chosen = group->CreateAndAddFastener();
  used1->setFastenerLabel(QStringLiteral("F1"));
  used2->setFastenerLabel(QStringLiteral("F3"));
  chosen->setFastenerLabel(QStringLiteral("F3"));
  VeskBracingCommonWallBracingClass* type = PanelType(false);
  // Putting the two fasteners on panels is what makes them used; the chosen one is on no panel and
  // shares F3 with the second.
  Panel(type)->setFastener(used1);
  Panel(type)->setFastener(used2);
  ASSERT_TRUE(plan->FastenerIsUsed(used2));
  // F1 and F3 are borne: F2 is the lowest free.
  EXPECT_FALSE(RelabelChosenFastener(*library, *chosen, true));
  // Passing true marks the fastener as already in use, and it keeps its label even though another
  // bears it. This is checked first, because the call with false removes the clash.
  EXPECT_EQ(chosen->fastenerLabel(), QStringLiteral("F3"));
  // The result tells whether the label was changed.
  EXPECT_TRUE(RelabelChosenFastener(*library, *chosen, false));
  EXPECT_EQ(chosen->fastenerLabel(), QStringLiteral("F2"));
  // A label nobody else bears stays.
  chosen->setFastenerLabel(QStringLiteral("K7"));
  // A free label is kept even when it is not of the F form.
  EXPECT_FALSE(RelabelChosenFastener(*library, *chosen, false));
  EXPECT_EQ(chosen->fastenerLabel(), QStringLiteral("K7"));
}

}  // namespace
