// The stud rules editors' rules: the typed fields' ranges, what each state
// enables, the faces "Copy to" offers, the nogging row "Add" makes, and
// Cancel putting every face's rules back.
#include <gtest/gtest.h>

#include "VeskBracingNoggingRules.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskBracingWallStudRules.h"
#include "VeskStudRuleRules.h"
#include "WallEditorFixture.h"

using wall_editor_test::WallEditorFixture;

namespace {
// Drives the stud rule functions directly on model objects, with no editor opened. The fixture
// supplies a new plan for each test, and the tests that need a model work on walls[0] or an
// opening added to it. They set flags on a rules object, then ask the enables functions what may
// be edited. Those answers are returned by value, so they are fetched again after each change of
// flags. Restoring is judged by comparing the whole plan's saved XML before and after.
class StudRuleRulesTest : public WallEditorFixture {};
using Faces = QList<WallPlaneTypeSet>;
}  // namespace

TEST_F(StudRuleRulesTest, SpacingAndLintelDistanceKeepToTheirRanges) {
  struct Case {
    bool spacing;
    const char* text;
    bool accepted;
  };
  // The cases sit on both sides of each limit: 19 fails and 20 passes, 10000 passes and 10001
  // fails. "nan" and "inf" are there because number parsers can read them as values, and nan
  // compares false against both limits, so a plain "below or above" check would let it through.
  // "450.5" is within range but not whole.
  const Case cases[] = {
      {true, "19", false},  {true, "20", true},   {true, "10000", true},  {true, "10001", false},
      {true, "15", false},  {true, "nan", false}, {true, "450.5", false}, {false, "0", true},
      {false, "1800", true}, {false, "1801", false}, {false, "-1", false}, {false, "inf", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ((c.spacing ? StudSpacingRule() : LintelDistanceRule()).Accepts(QString::fromLatin1(c.text)), c.accepted)
        << (c.spacing ? "spacing " : "distance ") << c.text;
  // The message repeats the limits as text, so a changed range has to be changed here and in the
  // cases above.
  EXPECT_EQ(StudSpacingRule().message, QStringLiteral("The value for Spacing must be between 20 and 10000."));
  EXPECT_EQ(LintelDistanceRule().message, QStringLiteral("The value for Lintel distance must be between 0 and 1800."));
}

TEST_F(StudRuleRulesTest, CopyToOffersTheWallsOtherFaces) {
  // List equality compares element by element, so the order of the faces is part of what is
  // expected. The face copied from is never in its own list.
  EXPECT_EQ(StudRulesCopyFaces(wt_Inside, wpt_BackIn), Faces({wpt_BackOut}));
  EXPECT_EQ(StudRulesCopyFaces(wt_Inside, wpt_BackOut), Faces({wpt_BackIn}));
  EXPECT_EQ(StudRulesCopyFaces(wt_Outside, wpt_FrontOut), Faces({wpt_FrontIn}));
  EXPECT_EQ(StudRulesCopyFaces(wt_Full, wpt_FrontIn), Faces({wpt_FrontOut, wpt_BackIn, wpt_BackOut}));
}

TEST_F(StudRuleRulesTest, ApplyStudsOffDisablesEverythingElse) {
  VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(wpt_BackIn);
  ASSERT_TRUE(rules);
  rules->setApply(false);
  // Left on so that the false answers below can come only from Apply being off.
  rules->setApplyGeneral(true);
  WallStudRuleEnables e = WallStudEnables(rules);
  EXPECT_FALSE(e.general || e.numberOf || e.applyGeneral || e.junctions || e.nogging);
  // The wall's answer is handed on as the second argument, which is how a disabled wall frame
  // reaches the nogging frame inside it.
  EXPECT_FALSE(NoggingEnables(rules->noggingRules(), e.nogging).apply) << "the nogging frame too";
  rules->setApply(true);
  // With only the general part off, its own box stays enabled; otherwise it could not be switched
  // back on.
  rules->setApplyGeneral(false);
  e = WallStudEnables(rules);
  EXPECT_TRUE(e.applyGeneral && e.junctions);
  EXPECT_FALSE(e.general || e.nogging);
  rules->setApplyGeneral(true);
  rules->setFillIn(true);
  e = WallStudEnables(rules);
  EXPECT_TRUE(e.general && e.nogging);
  EXPECT_FALSE(e.numberOf) << "\"Fill in\" leaves the number to the rules";
  rules->setFillIn(false);
  EXPECT_TRUE(WallStudEnables(rules).numberOf);

  VeskBracingNoggingRulesClass* nogging = rules->noggingRules();
  nogging->setApply(false);
  // Passing true stands for an enabled outer frame, so the result depends on the nogging's own
  // flags.
  NoggingRuleEnables n = NoggingEnables(nogging, true);
  EXPECT_TRUE(n.apply);
  EXPECT_FALSE(n.rows || n.add || n.alignWith);
  nogging->setApply(true);
  nogging->setAlignWith(true);
  n = NoggingEnables(nogging, true);
  EXPECT_TRUE(n.rows && n.add) << "a wall's own noggings align with nothing";
  EXPECT_FALSE(NoggingAlignShown(nogging));
}

TEST_F(StudRuleRulesTest, OpeningRulesEnableByApplyAndLintel) {
  VeskBracingWallOpeningClass* opening = walls[0]->CreateAndAddWallOpening();
  plan->FixUp();
  VeskBracingWallOpeningStudRulesClass* rules = opening->FindStudRules(wpt_FrontOut);
  ASSERT_TRUE(rules);
  rules->setApply(false);
  OpeningStudRuleEnables e = OpeningStudEnables(rules);
  EXPECT_FALSE(e.general || e.lintel || e.topNogging || e.bottomNogging);
  rules->setApply(true);
  rules->setApplyLintel(false);
  // Top and bottom are set differently so that a mix-up of the two would show.
  rules->setApplyTopJack(true);
  rules->setApplyBottomJack(false);
  e = OpeningStudEnables(rules);
  EXPECT_TRUE(e.general && e.topNogging);
  EXPECT_FALSE(e.lintel) << "\"Head\", \"Top plate\", \"Distance\" and both extend boxes";
  EXPECT_FALSE(e.bottomNogging);
  rules->setApplyLintel(true);
  EXPECT_TRUE(OpeningStudEnables(rules).lintel);

  VeskBracingNoggingRulesClass* top = rules->topNoggingRules();
  EXPECT_TRUE(NoggingAlignShown(top));
  top->setApply(true);
  top->setAlignWith(true);
  const NoggingRuleEnables n = NoggingEnables(top, true);
  EXPECT_TRUE(n.alignWith);
  EXPECT_FALSE(n.rows) << "aligned with the wall's noggings: no rows of its own";
}

// A 2400 mm wall (top edge 2400 at both ends, bottom 0) with no rows:
// R = min(2400, 2400) + max(0, 0) = 2400; the first row is at
// 0 + (2400 - 0) / 2 = 1200, the next at 1200 + (2400 - 1200) / 2 = 1800.
TEST_F(StudRuleRulesTest, AddPutsANoggingRowHalfwayToTheTop) {
  VeskBracingNoggingRulesClass* nogging = walls[0]->FindStudRules(walls[0]->wallPlaneType())->noggingRules();
  ASSERT_EQ(nogging->numberOfNoggingRows(), 0);
  // Each call appends a row and the next starts from it, so the same call gives 1200 and then
  // 1800.
  EXPECT_EQ(AddNoggingRow(nogging)->distance(), 1200);
  EXPECT_EQ(AddNoggingRow(nogging)->distance(), 1800);
  EXPECT_EQ(nogging->numberOfNoggingRows(), 2);
  EXPECT_EQ(AddNoggingRow(nullptr), nullptr);
}

// "Copy to" and edits of every kind, then Cancel: the rules of every face
// of the wall, and of the opening, as they were.
TEST_F(StudRuleRulesTest, CancelPutsEveryFacesRulesBack) {
  VeskBracingWallOpeningClass* opening = walls[0]->CreateAndAddWallOpening();
  plan->FixUp();
  // Taken after the opening is added, so that the opening belongs to the state both restores must
  // return to.
  const QString before = Xml();
  {
    VeskStudRulesSnapshot snapshot(walls[0]);
    VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(wpt_BackIn);
    rules->setApply(true);
    rules->setSpacing(600);
    AddNoggingRow(rules->noggingRules());
    walls[0]->CopyStudRule(wpt_BackIn, wpt_BackOut);
    EXPECT_EQ(walls[0]->FindStudRules(wpt_BackOut)->spacing(), 600);
    // Shows that the edits reach the saved text; without this the equality after Restore could
    // pass with nothing to undo.
    EXPECT_NE(Xml(), before);
    snapshot.Restore();
    EXPECT_EQ(Xml(), before);
  }
  {
    // Starts from the plan the first block restored, so the same saved text serves for both.
    VeskStudRulesSnapshot snapshot(opening);
    VeskBracingWallOpeningStudRulesClass* rules = opening->FindStudRules(wpt_FrontOut);
    rules->setApply(true);
    rules->setLintelDistance(900);
    AddNoggingRow(rules->topNoggingRules());
    EXPECT_TRUE(CopyOpeningStudRule(*opening, wpt_FrontOut, wpt_FrontIn));
    EXPECT_EQ(opening->FindStudRules(wpt_FrontIn)->lintelDistance(), 900);
    EXPECT_NE(Xml(), before);
    snapshot.Restore();
    EXPECT_EQ(Xml(), before);
  }
}
