// The wall data editor's rules without its window: faces by make-up, the
// multiple mode's marks, the typed fields, the fastener controls and OK's
// check, on walls of a plan from the job road.
#include <gtest/gtest.h>

#include <cmath>

#include "VeskBracingFastener.h"
#include "VeskWallEditRules.h"
#include "WallEditorFixture.h"

using wall_editor_test::WallEditorFixture;

namespace {

using Faces = QList<WallPlaneTypeSet>;

class WallEditRulesTest : public WallEditorFixture {};

}  // namespace

TEST_F(WallEditRulesTest, FacesAndEdgeTabsFollowTheSkinsOfTheMakeUp) {
  struct Case {
    int out, in;
    Faces faces;
    bool outer, inner;
  };
  const Case cases[] = {
      {0, 90, {wpt_BackIn, wpt_BackOut}, false, true},
      {90, 0, {wpt_FrontOut, wpt_FrontIn}, true, false},
      {90, 70, {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}, true, true},
  };
  for (const Case& c : cases) {
    walls[0]->setWallDefinition(Definition(c.out, c.in));
    const WallTypeSet type = walls[0]->wallType();
    EXPECT_EQ(OfferedWallFaces(type), c.faces) << c.out << "/" << c.in;
    EXPECT_EQ(OuterEdgesShown(type), c.outer);
    EXPECT_EQ(InnerEdgesShown(type), c.inner);
  }
  walls[1]->setWallDefinition(nullptr);
  EXPECT_EQ(OfferedWallFaces(walls[1]->wallType()).size(), 4) << "no make-up: both skins";

  // An inner skin only: a stored "Front out" becomes "Back in", once.
  walls[0]->setWallDefinition(Definition(0, 90));
  walls[0]->wallData.WallPlaneType = wpt_FrontOut;
  EXPECT_TRUE(FitWallFace(*walls[0]));
  EXPECT_EQ(walls[0]->wallPlaneType(), wpt_BackIn);
  EXPECT_EQ(WallFaceName(walls[0]->wallPlaneType()), QStringLiteral("Back in"));
  EXPECT_FALSE(FitWallFace(*walls[0]));
}

// Three walls selected, the second and third plastered otherwise: only a
// property set in the dialog is marked and spread; one visited but not
// typed at leaves every wall as it was.
TEST_F(WallEditRulesTest, MultipleModeMarksAndSpreadsOnlyWhatWasSet) {
  walls[0]->setPlasterType(pt_None);
  walls[1]->setPlasterType(pt_Inside);
  walls[2]->setPlasterType(pt_BothSides);
  const double weights[3] = {0.3, 0.5, 0.7};
  for (int i = 0; i < 3; ++i) walls[i]->setWallWeight(weights[i]);
  // An earlier opening's marks on the wall.
  for (int i = 1; i <= 12; ++i) {
    walls[0]->SetDataChanged(i, true);
    walls[0]->SetDataSame(i, false);
  }
  VeskWallEditRules rules;
  rules.Start(walls[0], {walls[0], walls[1], walls[2]});
  ASSERT_TRUE(rules.multiple());
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(rules.Changed(i)) << "mark " << i << " starts unmarked";
  EXPECT_TRUE(rules.Blank(wep_Plaster));
  EXPECT_TRUE(rules.Blank(wep_WallWeight));
  EXPECT_FALSE(rules.Blank(wep_LoadBearing)) << "all three agree";

  // Tabbing through " Wall weight" without typing.
  EXPECT_EQ(rules.Leave(wep_WallWeight, QString(), false), TVeskNumberRule::Exit::Unchanged);
  EXPECT_FALSE(rules.Changed(wep_WallWeight));
  EXPECT_TRUE(rules.Blank(wep_WallWeight));
  // A fastener the wall already has is no choice.
  rules.Chosen(wep_Fastener, true);
  EXPECT_FALSE(rules.Changed(wep_Fastener));

  walls[0]->setPlasterType(pt_Outside);
  rules.Chosen(wep_Plaster);
  EXPECT_TRUE(rules.Changed(wep_Plaster));
  EXPECT_FALSE(rules.Blank(wep_Plaster));
  rules.Spread();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(walls[i]->plasterType(), pt_Outside) << "wall " << i + 1;
    EXPECT_DOUBLE_EQ(walls[i]->wallWeight(), weights[i]) << "wall " << i + 1 << " keeps its weight";
  }

  // The weight typed now goes to all three, also where it equals the
  // current wall's own.
  EXPECT_EQ(rules.Leave(wep_WallWeight, QStringLiteral("0.3"), true), TVeskNumberRule::Exit::Unchanged);
  EXPECT_TRUE(rules.Changed(wep_WallWeight));
  rules.Spread();
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(walls[i]->wallWeight(), 0.3);

  // One wall: no marks and nothing to spread.
  rules.Start(walls[1], {walls[1]});
  EXPECT_FALSE(rules.multiple());
  rules.Chosen(wep_Plaster);
  EXPECT_FALSE(rules.Changed(wep_Plaster));
  EXPECT_FALSE(rules.Blank(wep_Plaster));
}

// " Wall weight", "Roof/floor load" and "Spacing" read finite numbers
// through the shared reader, the spacing a whole number above 0; a refusal
// changes nothing.
TEST_F(WallEditRulesTest, TypedFieldsTakeFiniteNumbersOnly) {
  struct Case {
    int property;
    const char* text;
    bool accepted;
    double value;
  };
  const Case cases[] = {
      {wep_WallWeight, "nan", false, 0},     {wep_WallWeight, "inf", false, 0},
      {wep_WallWeight, "", false, 0},        {wep_WallWeight, "2,5", true, 2.5},
      {wep_WallWeight, "1e308", true, 1e308}, {wep_RoofFloorLoad, "-inf", false, 0},
      {wep_RoofFloorLoad, "3.2", true, 3.2}, {wep_Spacing, "0", false, 0},
      {wep_Spacing, "-600", false, 0},       {wep_Spacing, "12.5", false, 0},
      {wep_Spacing, "1e308", false, 0},      {wep_Spacing, "nan", false, 0},
      {wep_Spacing, "600", true, 600},       {wep_Spacing, "1", true, 1},
  };
  for (const Case& c : cases) {
    walls[0]->setWallWeight(0.4);
    walls[0]->setRoofAndFloorLoad(1.1);
    walls[0]->setFastenerSpacing(1200);
    VeskWallEditRules rules;
    rules.Start(walls[0], {walls[0]});
    const double before = WallEditNumber(*walls[0], c.property);
    const auto exit = rules.Leave(c.property, QString::fromLatin1(c.text), true);
    const double after = WallEditNumber(*walls[0], c.property);
    EXPECT_TRUE(std::isfinite(after));
    if (c.accepted) {
      EXPECT_EQ(exit, TVeskNumberRule::Exit::Accepted) << c.text;
      EXPECT_DOUBLE_EQ(after, c.value) << c.text;
    } else {
      EXPECT_EQ(exit, TVeskNumberRule::Exit::Refused) << c.text;
      EXPECT_DOUBLE_EQ(after, before) << c.text;
    }
  }
  EXPECT_EQ(WallEditNumberRule(wep_Spacing).message, QStringLiteral("The value for Spacing must be a whole number above 0."));
  EXPECT_EQ(WallEditNumberRule(wep_WallWeight).message, QStringLiteral("The value for Wall weight must be a number."));
}

TEST_F(WallEditRulesTest, FastenerControlsFollowApplyAndTheFastener) {
  VeskBracingFastenerGroupClass* group = plan->bracingLibrary()->CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("Test group"));
  group->CreateAndAddFastener()->setName(QStringLiteral("M12 rod"));
  VeskWallEditRules rules;
  rules.Start(walls[0], {walls[0]});
  walls[0]->setApplyFastener(false);
  EXPECT_FALSE(rules.FastenerGroupEnabled());
  EXPECT_FALSE(rules.FastenerEnabled());
  walls[0]->setApplyFastener(true);
  walls[0]->setFastenerGroup(nullptr);
  EXPECT_TRUE(rules.FastenerGroupEnabled());
  EXPECT_FALSE(rules.FastenerEnabled()) << "no fastener yet";
  EXPECT_FALSE(rules.FastenerSpacingEnabled());
  walls[0]->setFastenerGroup(group);
  EXPECT_TRUE(rules.FastenerEnabled()) << "a group gives its first fastener";
  EXPECT_TRUE(rules.FastenerSpacingEnabled());
}

// OK's check: an opening over a panel is told with the header line; a
// wall without elements has nothing to tell.
TEST_F(WallEditRulesTest, ValidationTextTellsAnOpeningOverAPanel) {
  walls[0]->setApplyFastener(false);
  EXPECT_EQ(WallValidationText(*walls[0], Settings()), QString());
  VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
  panel->setPositionX(500);
  panel->setLength(1200);
  panel->setHeight(2400);
  VeskBracingWallOpeningClass* opening = walls[0]->CreateAndAddWallOpening();
  opening->setPositionX(1000);
  opening->setLength(900);
  opening->setHeight(1200);
  const QString text = WallValidationText(*walls[0], Settings());
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 2) << text.toStdString();
  EXPECT_EQ(lines.first(), QStringLiteral("Input Data NOT valid: "));
  EXPECT_TRUE(text.contains(QLatin1String("Bracing number 1 is overlapping Opening number 1"))) << text.toStdString();
  // Moved clear of the panel (500 to 1700): the overlap goes.
  opening->setPositionX(2500);
  EXPECT_FALSE(WallValidationText(*walls[0], Settings()).contains(QLatin1String("overlapping")));
}
