// A storey drawn with the plan's own operations, as the bracing window draws
// it: walls created along lines, trimmed where they meet, panels placed from
// their library types. The capacities of tall and part-height panels, the
// tie-downs they need and the usable length of trimmed walls.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingPlanEditFixture.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingNode.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallFastener.h"
#include "VeskWallDefinition.h"

using namespace bracing_test;

namespace storey_bracing_test {

// Plan point (x, y) is model (X, -Z) at level 0.
TPoint3D StoreyXY(double x, double y) { return {float(x), 0, float(-y)}; }

struct Storey {
  explicit Storey(std::int32_t wallHeight) {
    VeskBracingCommonDataCollectionClass& library = *plan.model.bracingLibrary();
    const auto type = [&](const QString& name, BracingVoidTypeSet kind, double kNPerMetre) {
      VeskBracingCommonWallBracingClass* t = library.CreateAndAddWallBracing();
      t->SetDefaults(kind);
      t->setBracingVoidType(kind);
      t->setName(name);
      t->setBracingCapacity(kNPerMetre);
      t->setAxialCapacity(false);
      return t;
    };
    sheet = type(QStringLiteral("Sheet"), bvt_Playwood, 1.5);
    diagonal = type(QStringLiteral("Diagonal"), bvt_DiagonalLeft, 0.8);
    VeskBracingFastenerGroupClass* rods = library.CreateAndAddFastenerGroup();
    rods->setName(QStringLiteral("Rods"));
    rods->CreateAndAddFastener()->setName(QStringLiteral("M12 rod"));
    rods->GetFastener(1)->setJ4(3.5);

    floor = plan.model.CreateAndAddFloorData();
    floor->setName(QStringLiteral("Ground"));
    floor->setWallHeight(wallHeight);
    plan.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  }
  VeskBracingWallDataClass* Wall(const TPoint3D& from, const TPoint3D& to) {
    return plan.model.CreateAndAddWallData(DrawnLine(from, to), &settings);
  }
  // Placed as the wall editor places one: the type and its initial data
  // (full height), then where it stands and its tie-down rod.
  VeskBracingWallBracingClass* Panel(VeskBracingWallDataClass* wall, VeskBracingCommonWallBracingClass* type,
                                     std::int32_t length, std::int32_t x) {
    VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->SetInitialData();
    panel->setLength(length);
    panel->setPositionX(x);
    VeskBracingFastenerGroupClass* rods = plan.model.bracingLibrary()->GetFastenerGroup(1);
    panel->setFastenerGroup(rods);
    panel->setFastener(rods->GetFastener(1));
    return panel;
  }
  PlanFixture plan;
  VeskSystemDataClass settings{nullptr};
  VeskBracingCommonWallBracingClass* sheet = nullptr;
  VeskBracingCommonWallBracingClass* diagonal = nullptr;
  VeskBracingFloorDataClass* floor = nullptr;
};

}  // namespace storey_bracing_test

using namespace storey_bracing_test;

// The 6000 x 4000 racking hand case in 3000 mm walls (AS 1684.2 Section 8:
// capacities are for walls 2700 high, a taller wall takes 2700 / 3000 =
// 0.9 of them). Sheets 1.5 x 0.9 x 2.4 = 3.24 kN on the west and east
// walls: P_NS = 6.48 kN (7.20 unreduced); diagonals 0.8 x 0.9 x 1.2 =
// 0.864 kN: P_EW = 1.728. A storey needing 7.0 kN north-south is 0.52 kN
// short (at 7.20 it passed). About a corner C = (6^2 x 3.24 + 4^2 x
// 0.864) / 6 = 21.744 kN m >= M = 7.0 x 3.0 = 21.0: the direct capacity
// fails the nodes. A 900 sheet that stops short of the top plate (not full
// height) counts nothing: P_NS stays 6.48 (it would add 1.35).
// Tie-downs: capacity x height, 1.35 x 3.0 = 4.05 kN at the sheets (the
// 3.5 kN rod does not hold them), 0.72 x 3.0 = 2.16 at the diagonals.
TEST(StoreyBracing, TallWallsRateLessAndPartHeightPanelsNothing) {
  Storey s(3000);
  VeskBracingWallDataClass* west = s.Wall(StoreyXY(0, 0), StoreyXY(0, 4000));
  VeskBracingWallDataClass* east = s.Wall(StoreyXY(6000, 0), StoreyXY(6000, 4000));
  VeskBracingWallDataClass* south = s.Wall(StoreyXY(0, 0), StoreyXY(6000, 0));
  VeskBracingWallDataClass* north = s.Wall(StoreyXY(0, 4000), StoreyXY(6000, 4000));
  ASSERT_TRUE(west && east && south && north);
  EXPECT_EQ(west->TopHeightOnDistance(2000), 3000);
  VeskBracingWallBracingClass* sheets[] = {s.Panel(west, s.sheet, 2400, 100), s.Panel(east, s.sheet, 2400, 100)};
  VeskBracingWallBracingClass* diagonals[] = {s.Panel(south, s.diagonal, 1200, 100),
                                              s.Panel(north, s.diagonal, 1200, 100)};
  VeskBracingWallBracingClass* part = s.Panel(west, s.sheet, 900, 2800);
  part->setHeight(1200);
  part->setFullHeight(false);
  s.floor->setBracingRequiredNS(7.0);
  s.floor->setBracingRequiredEW(1.0);

  ASSERT_TRUE(s.plan.model.CalculateAllMembers(true, true, false, &s.settings, nullptr));
  ASSERT_TRUE(s.floor->calculated());
  EXPECT_NEAR(sheets[0]->rating(), 3.24, 1e-9);
  EXPECT_NEAR(diagonals[0]->rating(), 0.864, 1e-9);
  EXPECT_EQ(part->rating(), 0);
  EXPECT_NEAR(s.floor->forceRequiredNS(), 7.0 - 6.48, 1e-9);
  EXPECT_NEAR(s.floor->forceRequiredEW(), 1.0 - 1.728, 1e-9);
  for (int i = 1; i <= s.plan.model.numberOfNodes(); ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(s.plan.model.GetNode(i));
    if (!node) continue;
    EXPECT_FALSE(node->calculatedOk()) << i;
    EXPECT_NEAR(node->forceRequired(), 0.52, 1e-9) << i;
  }
  for (VeskBracingWallBracingClass* p : sheets) {
    EXPECT_NEAR(p->tieDownForce(), 4.05, 1e-9);
    EXPECT_FALSE(p->isValidFastener());
  }
  for (VeskBracingWallBracingClass* p : diagonals) {
    EXPECT_NEAR(p->tieDownForce(), 2.16, 1e-9);
    EXPECT_TRUE(p->isValidFastener());
  }
  EXPECT_EQ(part->loadedForce(), 0);
  EXPECT_EQ(part->tieDownForce(), 0);

  // Walls of 2700 and lower keep the full rating: 7.20 >= 7.0.
  s.floor->setWallHeight(2700);
  for (VeskBracingWallDataClass* wall : {west, east, south, north}) {
    wall->topWallEdge()->setStartHeight(2700);
    wall->topWallEdge()->setEndHeight(2700);
  }
  s.plan.model.SetToCalculate();
  ASSERT_TRUE(s.plan.model.CalculateAllMembers(true, true, false, &s.settings, nullptr));
  EXPECT_NEAR(s.floor->forceRequiredNS(), 7.0 - 7.20, 1e-9);
}

// A 4000 wall ending on two through walls, 150 and 200 thick on its side:
// it is trimmed 150 at its J end and 200 at its I end, so its usable
// length runs from 150 to 3800. A panel at 100 stands inside the crossing
// wall and is refused; the end tie-downs stand 100 in from the trims (at
// 250 and 3700), not from the nodes (100 and 3900, inside the walls).
TEST(StoreyBracing, TrimmedWallsUseTheirLengthBetweenTheTrims) {
  Storey s(2400);
  VeskBracingCommonDataCollectionClass& library = *s.plan.model.bracingLibrary();
  auto stud = [&](const QString& name, std::int32_t thickness) {
    VeskBracingWallDefinitionClass* d = library.CreateAndAddWallDefinition();
    d->setName(name);
    d->setOutThickness(thickness);
    d->setGapThickness(0);
    d->setInThickness(0);
    return d;
  };
  VeskBracingWallDefinitionClass* thick150 = stud(QStringLiteral("Stud 150"), 150);
  VeskBracingWallDefinitionClass* thick200 = stud(QStringLiteral("Stud 200"), 200);
  // Drawn eastwards its leaves lie south, drawn westwards north: both on
  // the ending wall's side.
  s.settings.bracingSystemData()->setWallDefinition(thick150);
  ASSERT_TRUE(s.Wall(StoreyXY(0, 0), StoreyXY(6000, 0)));
  s.settings.bracingSystemData()->setWallDefinition(thick200);
  ASSERT_TRUE(s.Wall(StoreyXY(6000, -4000), StoreyXY(0, -4000)));
  s.settings.bracingSystemData()->setWallDefinition(nullptr);
  VeskBracingWallDataClass* wall = s.Wall(StoreyXY(3000, -4000), StoreyXY(3000, 0));
  ASSERT_TRUE(wall);
  ASSERT_EQ(wall->wallLength(), 4000);
  // Untrimmed, the whole wall.
  EXPECT_EQ(wall->startX(), 0);
  EXPECT_EQ(wall->endX(), 4000);

  s.plan.model.UpdateWallOutlines();
  EXPECT_EQ(wall->startX(), 150);
  EXPECT_EQ(wall->endX(), 3800);

  VeskBracingWallBracingClass* panel = s.Panel(wall, s.sheet, 1200, 100);
  QStringList errors;
  EXPECT_FALSE(wall->Validate(&errors, false, &s.settings));
  EXPECT_TRUE(errors.join(QLatin1Char('\n')).contains(QStringLiteral("starts 50 mm before the wall's start: Position X should be >= 150 mm")))
      << errors.join(QLatin1Char('\n')).toStdString();
  panel->setPositionX(150);
  errors.clear();
  EXPECT_TRUE(wall->Validate(&errors, false, &s.settings)) << errors.join(QLatin1Char('\n')).toStdString();
  // Nor may it run past the I-end trim: 2700 + 1200 > 3800.
  panel->setPositionX(2700);
  EXPECT_FALSE(wall->Validate(nullptr, false, &s.settings));
  wall->RemoveWallBracing(panel);

  // The wall's own tie-downs, the nominal rod every 1200 (positions from
  // J; distances from I).
  wall->setFastenerGroup(library.GetFastenerGroup(1));
  wall->setFastener(library.GetFastenerGroup(1)->GetFastener(1));
  wall->setApplyFastener(true);
  wall->RecalculateFasteners(&s.settings);
  ASSERT_GE(wall->numberOfWallFasteners(), 2);
  std::int64_t first = 4000, last = 0;
  for (int i = 1; i <= wall->numberOfWallFasteners(); ++i) {
    const std::int64_t x = 4000 - wall->GetWallFastener(i)->distance();
    first = std::min(first, x);
    last = std::max(last, x);
  }
  EXPECT_EQ(first, 250);
  EXPECT_EQ(last, 3700);
}

// A panel placed on a wall takes the tie-down the floor at the wall's node
// I level names: the group and its fastener, the group alone when it lacks
// the fastener, nothing when the library lacks the group or no floor lies
// at that level (the upper wall stands at 2700, where no floor is).
TEST(StoreyBracing, ANewPanelTakesTheFastenerItsFloorNames) {
  struct Case {
    const char* what;
    const char* group;
    const char* fastener;
    bool upper;
    bool hasGroup;
    bool hasFastener;
  };
  const Case cases[] = {
      {"group and fastener", "rods", "M12 ROD", false, true, true},
      {"group without the fastener", "Rods", "M16 rod", false, true, false},
      {"no such group", "Screws", "M12 rod", false, false, false},
      {"no floor at the level", "Rods", "M12 rod", true, false, false},
  };
  for (const Case& c : cases) {
    Storey s(2400);
    s.floor->setFastenerGroupName(QLatin1String(c.group));
    s.floor->setFastenerName(QLatin1String(c.fastener));
    const float level = c.upper ? 2700.0f : 0.0f;
    VeskBracingWallDataClass* wall = s.plan.model.CreateAndAddWallData(
        DrawnLine(TPoint3D{0, level, 0}, TPoint3D{3000, level, 0}), nullptr);
    ASSERT_NE(wall, nullptr) << c.what;
    VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
    panel->setCommonVoid(s.sheet);
    panel->SetInitialData();
    VeskBracingFastenerGroupClass* rods = s.plan.model.bracingLibrary()->GetFastenerGroup(1);
    EXPECT_EQ(panel->fastenerGroup(), c.hasGroup ? rods : nullptr) << c.what;
    EXPECT_EQ(panel->fastener(), c.hasFastener ? rods->GetFastener(1) : nullptr) << c.what;
    EXPECT_TRUE(panel->fullHeight()) << c.what;
    EXPECT_EQ(panel->name(), QStringLiteral("Sheet")) << c.what;
  }
}
