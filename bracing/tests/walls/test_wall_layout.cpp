// Laying out a wall: tie-down fasteners at panel ends, beside openings and
// at the wall's spacing; equal gaps between selected panels or openings.
#include <gtest/gtest.h>

#include <vector>

#include "BracingWallFixture.h"
#include "VeskBracingFastener.h"

using namespace bracing_test;

namespace {

struct Placed {
  std::int32_t distance;
  WallFastenerTypeSet kind;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> FastenersOf(const VeskBracingWallDataClass* wall) {
  std::vector<Placed> out;
  for (int i = 1; i <= wall->numberOfWallFasteners(); ++i)
    out.push_back({wall->GetWallFastener(i)->distance(), wall->GetWallFastener(i)->fastenerType()});
  return out;
}

class WallLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    group = f.model.library.CreateAndAddFastenerGroup();
    group->setName(QStringLiteral("Rods"));
    rod = group->CreateAndAddFastener();
    rod->setName(QStringLiteral("M12"));
    wall = f.AddWall(3000);
  }
  VeskBracingVoidClass* Add(VeskBracingVoidClass* v, VeskBracingCommonVoidClass* type, std::int32_t x,
                            std::int32_t length) {
    v->setCommonVoid(type);
    v->setLength(length);
    v->setHeight(2100);
    v->setPositionX(x);
    v->setPositionY(0);
    return v;
  }
  WallFixture f;
  VeskBracingFastenerGroupClass* group = nullptr;
  VeskBracingFastenerClass* rod = nullptr;
  VeskBracingWallDataClass* wall = nullptr;
};

}  // namespace

TEST_F(WallLayout, AWallWithoutVoidsGetsFastenersAtItsSpacing) {
  wall->setFastenerGroup(group);
  wall->setFastener(rod);
  ASSERT_EQ(wall->fastenerSpacing(), 1200);
  wall->RecalculateFasteners(nullptr);
  // o = 100, W = 3000: x = 100 and 2900; n = 2800 div 1200 + 1 = 3, g =
  // 2800 div 3 = 933: x = 1033 and 1966. From node I: 2900, 100, 1967,
  // 1034, numbered in order of distance.
  const std::vector<Placed> expected = {{100, wft_Wall}, {1034, wft_Wall}, {1967, wft_Wall}, {2900, wft_Wall}};
  EXPECT_EQ(FastenersOf(wall), expected);
  EXPECT_EQ(wall->GetWallFastener(4)->number(), 4);
  EXPECT_EQ(wall->GetWallFastener(1)->fastener(), rod);

  // Placing again keeps the very same objects.
  std::vector<const VeskBracingWallFastenerClass*> before;
  for (int i = 1; i <= 4; ++i) before.push_back(wall->GetWallFastener(i));
  wall->RecalculateFasteners(nullptr);
  ASSERT_EQ(wall->numberOfWallFasteners(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(wall->GetWallFastener(i), before[i - 1]);

  // A spacing no greater than the end offset, or none, places nothing.
  for (const std::int32_t spacing : {100, 0, -1200}) {
    wall->setFastenerSpacing(spacing);
    wall->RecalculateFasteners(nullptr);
    EXPECT_EQ(wall->numberOfWallFasteners(), 0) << spacing;
  }
  // Nor does a wall without a nominal fastener.
  wall->setFastenerSpacing(1200);
  wall->setFastener(nullptr);
  wall->RecalculateFasteners(nullptr);
  EXPECT_EQ(wall->numberOfWallFasteners(), 0);
}

TEST_F(WallLayout, PanelsOnTheFloorAreTiedDownAtTheirBracedEnds) {
  struct Case {
    BracingVoidTypeSet kind;
    std::int32_t x, length;
    std::vector<std::int32_t> positions;  // face positions from the J end
  };
  // Diagonal left from 500, 1200 long: its far end 500 + 1200 - 100 =
  // 1600; right: 500 + 100 = 600. Plywood from 0, 2400 long, s_p = 1200:
  // 100 and 2300, k = 2200 div 1200 = 1, c = 2200 div 2 = 1100: 1200.
  const Case cases[] = {
      {bvt_DiagonalLeft, 500, 1200, {1600}},
      {bvt_DiagonalRight, 500, 1200, {600}},
      {bvt_Playwood, 0, 2400, {100, 1200, 2300}},
  };
  for (const Case& c : cases) {
    VeskBracingCommonWallBracingClass* type = f.PanelType(QStringLiteral("T"), c.kind);
    auto* panel = static_cast<VeskBracingWallBracingClass*>(Add(wall->CreateAndAddWallBracing(), type, c.x, c.length));
    panel->setFastenerGroup(group);
    panel->setFastener(rod);
    wall->RecalculateFasteners(nullptr);
    std::vector<Placed> expected;
    for (auto it = c.positions.rbegin(); it != c.positions.rend(); ++it) expected.push_back({3000 - *it, wft_Bracing});
    EXPECT_EQ(FastenersOf(wall), expected) << int(c.kind);
    // A sheet type without a spacing gets its end fasteners only.
    if (c.kind == bvt_Playwood) {
      type->setFastenerSpacing(0);
      wall->RecalculateFasteners(nullptr);
      EXPECT_EQ(FastenersOf(wall), (std::vector<Placed>{{700, wft_Bracing}, {2900, wft_Bracing}}));
    }
    wall->RemoveWallBracing(panel);
  }
}

TEST_F(WallLayout, ADoorIsTiedDownBesideItsJambsAndNotAcrossItsWidth) {
  VeskBracingCommonWallOpeningClass* type = f.OpeningType(QStringLiteral("Door"), bvt_Door);
  VeskBracingVoidClass* door = Add(wall->CreateAndAddWallOpening(), type, 1000, 900);
  door->setFastenerGroup(group);
  door->setFastener(rod);
  wall->setFastenerGroup(group);
  wall->setFastener(rod);
  wall->RecalculateFasteners(nullptr);
  // Door: x = 900 and 2000 (d = 2100, 1000). The ends: gap 900 to the J end
  // gives x = 100 (k = 800 div 1200 = 0), gap 1000 to the I end x = 2900.
  // The two jamb fasteners have nothing between them.
  const std::vector<Placed> expected = {{100, wft_Wall}, {1000, wft_Door}, {2100, wft_Door}, {2900, wft_Wall}};
  EXPECT_EQ(FastenersOf(wall), expected);

  // A door at the wall's end gets no fastener beyond it.
  door->setPositionX(0);
  wall->RecalculateFasteners(nullptr);
  for (const Placed& p : FastenersOf(wall)) EXPECT_LE(p.distance, 3000);
  EXPECT_EQ(FastenersOf(wall).front(), (Placed{100, wft_Wall}));
}

TEST_F(WallLayout, SpaceHorizontallyEvensTheGapsAndCentringSpreadsOverTheWall) {
  VeskBracingCommonWallOpeningClass* type = f.OpeningType(QStringLiteral("Window"), bvt_Window);
  VeskBracingVoidClass* a = Add(wall->CreateAndAddWallOpening(), type, 0, 600);
  VeskBracingVoidClass* b = Add(wall->CreateAndAddWallOpening(), type, 2500, 400);
  VeskBracingVoidClass* c = Add(wall->CreateAndAddWallOpening(), type, 1000, 600);
  for (VeskBracingVoidClass* v : {a, b, c}) v->setSelected(true);
  // Gaps 400 and 900, gap = 1300 div 2 = 650: 0, 0 + 600 + 650 = 1250,
  // 1250 + 600 + 650 = 2500.
  wall->SpaceBracingVoidsHorizontally(wdet_Opening, false);
  EXPECT_EQ(a->positionX(), 0);
  EXPECT_EQ(c->positionX(), 1250);
  EXPECT_EQ(b->positionX(), 2500);

  // One selected element: spacing has nothing to measure and changes
  // nothing; centring puts 900 in 3000 at (3000 - 900) div 2 = 1050.
  b->setSelected(false);
  c->setSelected(false);
  a->setLength(900);
  wall->SpaceBracingVoidsHorizontally(wdet_Opening, false);
  EXPECT_EQ(a->positionX(), 0);
  wall->SpaceBracingVoidsHorizontally(wdet_Opening, true);
  EXPECT_EQ(a->positionX(), 1050);

  // Two 1200 panels: gap = (3000 - 2400) div 3 = 200: 200 and 1600.
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  VeskBracingVoidClass* p = Add(wall->CreateAndAddWallBracing(), sheet, 1500, 1200);
  VeskBracingVoidClass* q = Add(wall->CreateAndAddWallBracing(), sheet, 0, 1200);
  p->setSelected(true);
  q->setSelected(true);
  wall->SpaceBracingVoidsHorizontally(wdet_Bracing, true);
  EXPECT_EQ(q->positionX(), 200);
  EXPECT_EQ(p->positionX(), 1600);

  // Overlapping elements give a negative gap: a position below 0 is
  // refused and the next is placed from where the element stayed.
  a->setSelected(false);
  VeskBracingVoidClass* d = Add(wall->CreateAndAddWallOpening(), type, 0, 100);
  VeskBracingVoidClass* e = Add(wall->CreateAndAddWallOpening(), type, 50, 3000);
  VeskBracingVoidClass* g = Add(wall->CreateAndAddWallOpening(), type, 60, 100);
  for (VeskBracingVoidClass* v : {d, e, g}) v->setSelected(true);
  // Gaps -50 and 60 - 50 - 3000 = -2990: gap = -3040 div 2 = -1520. e at
  // 0 + 100 - 1520 < 0 stays at 50; g at 50 + 3000 - 1520 = 1530.
  wall->SpaceBracingVoidsHorizontally(wdet_Opening, false);
  EXPECT_EQ(d->positionX(), 0);
  EXPECT_EQ(e->positionX(), 50);
  EXPECT_EQ(g->positionX(), 1530);
}
