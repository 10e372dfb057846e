// The racking check of a floor: rotational capacity about every wall node
// against the moment of the racking force, direct capacity against the
// force, the force each panel carries and the tie-down that holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "BracingFloorFixture.h"
#include "VeskBracingNode.h"

using namespace bracing_test;

namespace {

void ExpectFinite(const FloorFixture& f) {
  EXPECT_TRUE(std::isfinite(f.floor->forceRequiredNS()));
  EXPECT_TRUE(std::isfinite(f.floor->forceRequiredEW()));
  for (int i = 1; i <= f.model.numberOfNodes(); ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i));
    EXPECT_TRUE(std::isfinite(node->momentRequired()));
    EXPECT_TRUE(std::isfinite(node->forceRequired()));
  }
  for (const VeskBracingWallBracingClass* p : f.panels) {
    EXPECT_TRUE(std::isfinite(p->loadedForce()));
    EXPECT_TRUE(std::isfinite(p->tieDownForce()));
  }
}

}  // namespace

TEST(FloorRacking, TheLeverArmIsThePerpendicularDistanceToTheWallsLine) {
  FloorFixture f;
  // From the node at (0, 0): the west and south walls run through it (0),
  // the east wall stands 6000 east of it, the north wall 4000 north. The
  // distance along the wall would give 0 for all four, and C = 0.
  VeskBracingNodeClass* corner = f.NodeAt(0, 0);
  EXPECT_NEAR(CalcWallDistanceFromNode(*f.west, *corner).Distance, 0, 1e-9);
  EXPECT_NEAR(CalcWallDistanceFromNode(*f.east, *corner).Distance, 6000, 1e-9);
  EXPECT_NEAR(CalcWallDistanceFromNode(*f.south, *corner).Distance, 0, 1e-9);
  EXPECT_NEAR(CalcWallDistanceFromNode(*f.north, *corner).Distance, 4000, 1e-9);
  // Bearings from the start: north-south walls 0, east-west walls 90.
  EXPECT_DOUBLE_EQ(CalcWallDistanceFromNode(*f.west, *corner).Angle, 0);
  EXPECT_DOUBLE_EQ(CalcWallDistanceFromNode(*f.south, *corner).Angle, 90);

  // A north-south wall 2000 east of a node: 2000; a wall whose line runs
  // through a node 3000 beyond its end: 0; a skew wall from (0, 0) to
  // (3000, 4000) and the node (5000, 0): |3000 x 0 - 4000 x 5000| / 5000 = 4000.
  VeskBracingModelClass model(nullptr);
  VeskBracingWallDataClass* ns = AddModelWall(model, 2000, 0, 2000, -3000);
  VeskBracingWallDataClass* skew = AddModelWall(model, 0, 0, 3000, -4000);
  VeskBracingNodeClass* origin = ModelNodeAt(model, {0, 0, 0});
  VeskBracingNodeClass* beyond = ModelNodeAt(model, {2000, 0, -6000});
  VeskBracingNodeClass* east = ModelNodeAt(model, {5000, 0, 0});
  EXPECT_NEAR(CalcWallDistanceFromNode(*ns, *origin).Distance, 2000, 1e-9);
  EXPECT_NEAR(CalcWallDistanceFromNode(*ns, *beyond).Distance, 0, 1e-9);
  EXPECT_NEAR(CalcWallDistanceFromNode(*skew, *east).Distance, 4000, 1e-6);
}

TEST(FloorRacking, TheHandCalculationOfTheFourWallPlan) {
  FloorFixture f;
  // Racking force NS 6.3 kN (the worked wind example's figure), EW 4.0 kN.
  f.floor->setBracingRequiredNS(6.3);
  f.floor->setBracingRequiredEW(4.0);
  f.floor->Calculate(nullptr);
  EXPECT_TRUE(f.floor->calculated());

  // Direct: P_NS = 3.60 + 3.60 = 7.20, R - P = 6.3 - 7.2 = -0.90;
  // P_EW = 0.96 + 0.96 = 1.92, R - P = 4.0 - 1.92 = 2.08.
  EXPECT_NEAR(f.floor->forceRequiredNS(), -0.90, 1e-9);
  EXPECT_NEAR(f.floor->forceRequiredEW(), 2.08, 1e-9);

  // About each corner: dmax = 6 m, C = (6^2 x 3.60 + 4^2 x 0.96) / 6 =
  // (129.6 + 15.36) / 6 = 24.16 kN m. M_NS = 6.3 x 3.0 = 18.90, M_EW =
  // 4.0 x 2.0 = 8.00: C - M = 5.26 and 16.16, the smaller kept; the larger
  // force shortfall (2.08 against -0.90) kept. The twist is resisted both
  // ways, but east-west the walls carry 1.92 of 4.0 kN: every node fails.
  ASSERT_EQ(f.model.numberOfNodes(), 4);
  for (int i = 1; i <= 4; ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i));
    EXPECT_FALSE(node->calculatedOk()) << i;
    EXPECT_NEAR(node->momentRequired(), 5.26, 1e-9) << i;
    EXPECT_NEAR(node->forceRequired(), 2.08, 1e-9) << i;
  }

  // Sheets: direct 3.60 x 6.3 / 7.2 = 3.15 kN beats the torsional share
  // 3.60 x 6/6 x 18.9 / 24.16 = 2.82. Diagonals: direct 0.96 x 4.0 / 1.92 =
  // 2.00 beats 0.96 x 4/6 x 18.9 / 24.16 = 0.50.
  // Tie-down at each end of a panel (AS 1684.2 Section 8): its capacity x
  // its height, not the share it carries: sheets 1.5 kN/m x 2.4 m = 3.60
  // kN, diagonals 0.8 x 2.4 = 1.92 kN.
  for (int i = 0; i < 4; ++i) {
    const bool sheet = i < 2;
    VeskBracingWallBracingClass* p = f.panels[i];
    EXPECT_NEAR(p->loadedForce(), sheet ? 3.15 : 2.00, 1e-9) << i;
    EXPECT_NEAR(p->tieDownForce(), sheet ? 3.60 : 1.92, 1e-9) << i;
    // The 3.5 kN J4 fastener holds the diagonals, not the sheets (3.5 < 3.60).
    EXPECT_EQ(p->isValidFastener(), !sheet) << i;
  }
  ExpectFinite(f);
}

TEST(FloorRacking, ANodePassesOnlyWhenTheDirectCapacityCoversTheForceBothWays) {
  // The four-wall plan, P_NS = 7.20, P_EW = 1.92, C = 24.16 kN m about each
  // corner (as above). EW 1.5 kN: M_EW = 1.5 x 2.0 = 3.0, M_NS = 6.3 x 3.0 =
  // 18.9, both under C and both forces covered: every node passes. EW 2.0
  // kN: M_EW = 4.0 < C, but 2.0 > 1.92: every node fails (R - P = 0.08).
  for (const auto& [ew, ok, shortfall] : {std::tuple{1.5, true, -0.42}, std::tuple{2.0, false, 0.08}}) {
    FloorFixture f;
    f.floor->setBracingRequiredNS(6.3);
    f.floor->setBracingRequiredEW(ew);
    f.floor->Calculate(nullptr);
    for (int i = 1; i <= f.model.numberOfNodes(); ++i) {
      auto* node = dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i));
      EXPECT_EQ(node->calculatedOk(), ok) << ew << " " << i;
      EXPECT_NEAR(node->forceRequired(), shortfall, 1e-9) << ew << " " << i;
    }
    ExpectFinite(f);
  }
}

TEST(FloorRacking, AShortNodeFailsEvenWhenTheOtherDirectionPasses) {
  FloorFixture f;
  f.floor->setBracingRequiredNS(9.0);
  f.floor->setBracingRequiredEW(4.0);
  f.floor->Calculate(nullptr);
  // M_NS = 9.0 x 3.0 = 27.0 > C = 24.16: every node fails although EW
  // passes (8.00); C - M = -2.84. Sheets: direct 3.60 x 9.0 / 7.2 = 4.50,
  // torsional 3.60 x 27.0 / 24.16 = 4.02.
  for (int i = 1; i <= 4; ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i));
    EXPECT_FALSE(node->calculatedOk()) << i;
    EXPECT_NEAR(node->momentRequired(), -2.84, 1e-9) << i;
  }
  EXPECT_NEAR(f.panels[0]->loadedForce(), 4.50, 1e-9);
  EXPECT_NEAR(f.panels[1]->loadedForce(), 4.50, 1e-9);
  // Short of direct capacity east-west (1.92 < 4.0), the diagonals still
  // carry their share: 0.96 x 4.0 / 1.92 = 2.00.
  EXPECT_NEAR(f.panels[2]->loadedForce(), 2.00, 1e-9);
  ExpectFinite(f);
}

TEST(FloorRacking, WithoutPanelsNothingIsCarriedAndNothingDividesByZero) {
  FloorFixture f;
  for (VeskBracingWallDataClass* wall : {f.west, f.east, f.south, f.north})
    while (wall->numberOfWallBracings() > 0) wall->RemoveWallBracing(wall->GetWallBracing(1));
  f.panels.clear();
  VeskBracingWallDataClass* inner = AddModelWall(f.model, 3000, 0, 3000, -4000);
  f.panels.push_back(f.Panel(inner, f.sheet, 2400));
  // One panel on the centre line: P_NS = 3.60, P_EW = 0. About the corners
  // C = 3^2 x 3.60 / 6 = 5.40 (dmax 6 m).
  f.floor->setBracingRequiredNS(3.0);
  f.floor->setBracingRequiredEW(2.0);
  f.floor->Calculate(nullptr);
  EXPECT_NEAR(f.floor->forceRequiredEW(), 2.0, 1e-9);
  // The mid nodes at x = 3000 lie on the NS centre line: M_NS = 0; EW
  // M = 2.0 x 2.0 = 4.0 against C = 0 (the only bracing wall runs through
  // them) fails.
  VeskBracingNodeClass* mid = f.NodeAt(3000, 0);
  EXPECT_FALSE(mid->calculatedOk());
  EXPECT_NEAR(mid->momentRequired(), -4.0, 1e-9);
  // The panel: direct NS 3.60 x 3.0 / 3.60 = 3.00; no EW capacity, no EW
  // share; torsion from the corners 3.60 x 3/6 x M / C: NS 9.0 / 5.40 ->
  // 3.00, EW 4.0 / 5.40 -> 1.33.
  EXPECT_NEAR(f.panels[0]->loadedForce(), 3.00, 1e-9);

  // No bracing at all: P = C = 0, nothing carried, the shortfall is R.
  inner->RemoveWallBracing(inner->GetWallBracing(1));
  f.panels.clear();
  f.floor->SetToCalculate();
  f.floor->Calculate(nullptr);
  EXPECT_NEAR(f.floor->forceRequiredNS(), 3.0, 1e-9);
  for (int i = 1; i <= f.model.numberOfNodes(); ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i));
    EXPECT_FALSE(node->calculatedOk()) << i;
    EXPECT_NEAR(node->forceRequired(), 3.0, 1e-9) << i;
  }
  ExpectFinite(f);

  // With no racking force every node passes.
  f.floor->setBracingRequiredNS(0);
  f.floor->setBracingRequiredEW(0);
  f.floor->Calculate(nullptr);
  for (int i = 1; i <= f.model.numberOfNodes(); ++i)
    EXPECT_TRUE(dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i))->calculatedOk()) << i;
}

TEST(FloorRacking, InvalidWallsFailTheNodesAndLeaveThePanelsUnloaded) {
  FloorFixture f;
  f.floor->setBracingRequiredNS(6.3);
  f.floor->Calculate(nullptr);
  EXPECT_GT(f.panels[0]->loadedForce(), 0);
  // A panel without a tie-down: the floor's input is not valid.
  f.panels[3]->setFastenerGroup(nullptr);
  f.panels[3]->setFastener(nullptr);
  f.floor->SetToCalculate();
  f.floor->Calculate(nullptr);
  EXPECT_FALSE(f.floor->calculated());
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(i))->calculatedOk()) << i;
  for (const VeskBracingWallBracingClass* p : f.panels) {
    EXPECT_EQ(p->loadedForce(), 0);
    EXPECT_EQ(p->tieDownForce(), 0);
  }
}

TEST(FloorRacking, TheFloorKeepsItsResultsUntilItsInputReallyChanges) {
  FloorFixture f;
  f.floor->setBracingRequiredNS(6.3);
  f.floor->Calculate(nullptr);
  ASSERT_TRUE(f.floor->calculated());
  f.floor->setBracingRequiredNS(6.3 + 1e-7);
  EXPECT_TRUE(f.floor->calculated());
  EXPECT_DOUBLE_EQ(f.floor->bracingRequiredNS(), 6.3);
  // Not a number changes nothing.
  f.floor->setBracingRequiredEW(std::nan(""));
  EXPECT_TRUE(f.floor->calculated());
  f.floor->setBracingRequiredEW(1.0);
  EXPECT_FALSE(f.floor->calculated());
}

TEST(FloorRacking, TheTorsionalShareGovernsWhenTheDirectCapacityIsAmple) {
  FloorFixture f;
  // A 2400 sheet of 3.0 kN/m (7.20 kN) on a north-south wall down the
  // middle, x = 3000.
  VeskBracingCommonWallBracingClass* heavy = f.model.bracingLibrary()->CreateAndAddWallBracing();
  heavy->SetDefaults(bvt_Playwood);
  heavy->setBracingVoidType(bvt_Playwood);
  heavy->setName(QStringLiteral("Heavy"));
  heavy->setBracingCapacity(3.0);
  heavy->setAxialCapacity(false);
  VeskBracingWallDataClass* middle = AddModelWall(f.model, 3000, 0, 3000, -4000);
  VeskBracingWallBracingClass* inner = f.Panel(middle, heavy, 2400);
  f.floor->setBracingRequiredNS(6.3);
  f.floor->Calculate(nullptr);
  // P_NS = 3.60 + 3.60 + 7.20 = 14.40: direct shares 3.60 x 6.3 / 14.4 =
  // 1.575 and 7.20 x 6.3 / 14.4 = 3.15. About a corner: dmax = 6 m,
  // C = (6^2 x 3.60 + 3^2 x 7.20 + 4^2 x 0.96) / 6 = 209.76 / 6 = 34.96,
  // M = 6.3 x 3.0 = 18.90. The far sheet's torsional share 3.60 x 6/6 x
  // 18.90 / 34.96 = 1.9462 exceeds its direct 1.575; the middle sheet's
  // 7.20 x 3/6 x 18.90 / 34.96 = 1.9462 does not exceed 3.15.
  EXPECT_NEAR(f.panels[0]->loadedForce(), 68.04 / 34.96, 1e-9);
  EXPECT_NEAR(f.panels[1]->loadedForce(), 68.04 / 34.96, 1e-9);
  EXPECT_NEAR(inner->loadedForce(), 3.15, 1e-9);
  EXPECT_NEAR(f.floor->forceRequiredNS(), 6.3 - 14.4, 1e-9);
  auto* corner = f.NodeAt(0, 0);
  EXPECT_TRUE(corner->calculatedOk());
  // EW: no racking force, M = 0: C - M = 34.96 > the NS margin 16.06.
  EXPECT_NEAR(corner->momentRequired(), 34.96 - 18.90, 1e-9);
  // The middle nodes lie on the north-south centre line: M_NS = 0, so the
  // margin is C there: dmax = 4 m, (3^2 x 3.60 x 2 + 4^2 x 0.96) / 4 =
  // 80.16 / 4 = 20.04.
  EXPECT_NEAR(f.NodeAt(3000, 0)->momentRequired(), 20.04, 1e-9);
}

// A floor's tie-downs as its results and its plan tell them: adopted only
// when every panel's fastener has a known capacity that holds its force.
TEST(FloorRacking, TheTieDownsReadAdequateOnlyWhenEachIsCheckedAndHolds) {
  using T = VeskBracingFloorDataClass::TieDownTally;
  const struct {
    T tally;
    bool red;
    const char* text;
  } cases[] = {
      {T{}, false, ""},
      {T{1, 1, 0, 0, 0, {}, {}}, false, "Tie-downs of 1 panel: adequate"},
      {T{2, 0, 1, 0, 0, QStringLiteral("Panel end tie-down"), QStringLiteral("J4")}, true,
       "Tie-downs of 2 panels: 1 not checked (\"Panel end tie-down\" has no capacity for J4: enter it in the "
       "Fasteners editor)"},
      {T{3, 1, 0, 1, 1, {}, {}}, true, "Tie-downs of 3 panels: 1 NOT ADEQUATE, 1 without a tie-down, 1 adequate"},
  };
  for (const auto& c : cases) {
    bool red = !c.red;
    EXPECT_EQ(VeskBracingFloorDataClass::TieDownText(c.tally, false, red), QString::fromUtf8(c.text));
    EXPECT_EQ(red, c.red) << c.text;
  }
  // The printed plan's box tells the counts only.
  bool red = false;
  EXPECT_EQ(VeskBracingFloorDataClass::TieDownText(cases[2].tally, true, red),
            QStringLiteral("Tie-downs of 2 panels: 1 not checked"));
  EXPECT_TRUE(red);
  // The verdict of one tie-down: 8.16 kN against 10, 8.16, 5 kN, none and
  // a capacity that is not a number.
  EXPECT_EQ(TieDownVerdictOf(true, 8.16, 10), TieDownVerdict::Adequate);
  EXPECT_EQ(TieDownVerdictOf(true, 8.16, 8.16), TieDownVerdict::Adequate);
  EXPECT_EQ(TieDownVerdictOf(true, 8.16, 5), TieDownVerdict::NotAdequate);
  EXPECT_EQ(TieDownVerdictOf(true, 8.16, 0), TieDownVerdict::NotChecked);
  EXPECT_EQ(TieDownVerdictOf(true, 8.16, std::nan("")), TieDownVerdict::NotChecked);
  EXPECT_EQ(TieDownVerdictOf(false, 8.16, 10), TieDownVerdict::NoFastener);
  EXPECT_EQ(JointGroupName(ft_JD4), QStringLiteral("JD4"));

  // A floor not calculated has no tie-down force to hold (none yet, or an
  // older design's after an edit): its rated tie-downs are not checked,
  // never adequate on a force of 0.
  FloorFixture f;
  const auto told = [&](bool& r) { return VeskBracingFloorDataClass::TieDownText(f.floor->tieDownTally(), false, r); };
  const QString notCalculated = QStringLiteral("Tie-downs of 4 panels: 4 not checked (the floor is not calculated)");
  EXPECT_EQ(told(red), notCalculated);
  EXPECT_TRUE(red);
  f.floor->setBracingRequiredNS(6.3);
  f.floor->setBracingRequiredEW(4.0);
  f.floor->Calculate(nullptr);
  ASSERT_TRUE(f.floor->calculated());
  EXPECT_FALSE(told(red).contains(QStringLiteral("not checked"))) << told(red).toStdString();
  f.floor->setBracingRequiredNS(3.0);
  ASSERT_FALSE(f.floor->calculated());
  EXPECT_EQ(told(red), notCalculated);
  EXPECT_TRUE(red);
}

// The spacing of the bracing walls across each direction (AS 1684.2 Cl
// 8.3.6), the floor's extent closing both ends: on the 6000 x 4000 floor
// the west and east sheet walls stand 6000 apart, the south and north
// diagonal walls 4000; with the east wall unbraced on a floor 15 000 long,
// the west wall alone braces north-south, 15 000 from the far end.
TEST(FloorRacking, TheSpacingOfTheBracingWallsRunsAcrossEachDirection) {
  const struct {
    float length;
    bool eastBraced;
    double ns, ew;
  } cases[] = {{6000, true, 6000, 4000}, {15000, false, 15000, 4000}, {15000, true, 15000, 4000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    SCOPED_TRACE(c.eastBraced);
    FloorFixture f(c.length, c.eastBraced);
    EXPECT_DOUBLE_EQ(f.floor->LargestBracingWallSpacing(true), c.ns);
    EXPECT_DOUBLE_EQ(f.floor->LargestBracingWallSpacing(false), c.ew);
  }
  // A wall with no rating braces nothing.
  FloorFixture f;
  for (int i = f.north->numberOfWallBracings(); i >= 1; --i) f.north->RemoveWallBracing(f.north->GetWallBracing(i));
  EXPECT_DOUBLE_EQ(f.floor->LargestBracingWallSpacing(false), 4000);
  EXPECT_DOUBLE_EQ(f.floor->LargestBracingWallSpacing(true), 6000);
}
