// A wall's input check: the messages the bracing module lists, in order.
#include <gtest/gtest.h>

#include "BracingFloorFixture.h"

using namespace bracing_test;

namespace {

VeskBracingVoidClass* Place(VeskBracingVoidClass* v, VeskBracingCommonVoidClass* type, std::int32_t x,
                            std::int32_t y, std::int32_t length, std::int32_t height) {
  v->setCommonVoid(type);
  v->setLength(length);
  v->setHeight(height);
  v->setPositionX(x);
  v->setPositionY(y);
  return v;
}

}  // namespace

TEST(WallValidation, MessagesComeInOrderAndTheFirstBadElementEndsTheElementChecks) {
  WallFixture f;
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  VeskBracingCommonWallOpeningClass* window = f.OpeningType(QStringLiteral("Window"), bvt_Window);
  VeskBracingFastenerGroupClass* group = f.model.library.CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* rod = group->CreateAndAddFastener();
  VeskBracingWallDataClass* wall = f.AddWall(3000);

  // Panel 1 runs 200 past the wall's end; panel 2 is too short for its
  // type, but the element checks have stopped by then.
  auto* one = static_cast<VeskBracingWallBracingClass*>(Place(wall->CreateAndAddWallBracing(), sheet, 2000, 0, 1200, 1000));
  one->setFastenerGroup(group);
  one->setFastener(rod);
  Place(wall->CreateAndAddWallBracing(), sheet, 0, 0, 100, 1000);
  // Two windows crossing each other and panel 1.
  Place(wall->CreateAndAddWallOpening(), window, 2200, 500, 600, 1000);
  Place(wall->CreateAndAddWallOpening(), window, 2500, 800, 400, 1000);
  wall->setApplyFastener(true);
  wall->setFastenerSpacing(50);

  QStringList errors;
  EXPECT_FALSE(wall->Validate(&errors, true, nullptr));
  EXPECT_FALSE(wall->valid());
  const QStringList expected = {
      "Input Data NOT valid: ",
      "Wall number 1 - Bracing number 1 ends 200 mm past the wall's end: Length should be <= 1000 mm",
      "Wall number 1 - Bracing number 1 is overlapping Opening number 1",
      "Wall number 1 - Bracing number 1 is overlapping Opening number 2",
      "Wall number 1 - Opening number 1 is overlapping Opening number 2",
      "Wall number 1 - Bracing number 2 has no tiedown fastener assigned ",
      "Wall number 1 - there is no Fastener group assigned ",
      "Wall number 1 - there is no Fastener assigned ",
      "Wall number 1 - Value for Fastener spacing is NOT valid: it should be => 100",
  };
  EXPECT_EQ(errors, expected);

  // Without a list the answer is the same; without the header flag there
  // is no header.
  EXPECT_FALSE(wall->Validate(nullptr, true, nullptr));
  errors.clear();
  wall->Validate(&errors, false, nullptr);
  EXPECT_EQ(errors.size(), expected.size() - 1);
  EXPECT_EQ(errors.front(), expected[1]);
}

TEST(WallValidation, PlacementLimitsOfAVoid) {
  WallFixture f;
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  VeskBracingFastenerGroupClass* group = f.model.library.CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* rod = group->CreateAndAddFastener();
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  auto* panel = static_cast<VeskBracingWallBracingClass*>(Place(wall->CreateAndAddWallBracing(), sheet, 0, 0, 1200, 1000));
  panel->setFastenerGroup(group);
  panel->setFastener(rod);

  QStringList errors;
  EXPECT_TRUE(wall->Validate(&errors, true, nullptr));
  EXPECT_TRUE(errors.isEmpty());  // a valid wall adds no header

  // Longer than the wall itself: the limit is the smaller of the two.
  panel->setLength(3600);
  errors.clear();
  EXPECT_FALSE(wall->Validate(&errors, false, nullptr));
  EXPECT_EQ(errors, QStringList{"Wall number 1 - Bracing number 1 is longer than the wall's 3000 mm: Length should be <= 3000 mm"});

  // A wall lowered under the panel's bottom: both ends report.
  panel->setLength(1200);
  wall->topWallEdge()->setStartHeight(0);
  wall->topWallEdge()->setEndHeight(0);
  panel->voidData.PositionY = 500;
  errors.clear();
  EXPECT_FALSE(wall->Validate(&errors, false, nullptr));
  EXPECT_TRUE(errors.contains("Wall number 1 - Bracing number 1 starts 500 mm above the wall's top at 0 mm along it: Position Y should be <= 0 mm"))
      << errors.join(u'|').toStdString();
}

TEST(WallValidation, AFloorStopsAtItsFirstInvalidWall) {
  FloorFixture f;
  for (VeskBracingWallDataClass* wall : {f.west, f.east}) {
    wall->GetWallBracing(1)->setFastenerGroup(nullptr);
    wall->GetWallBracing(1)->setFastener(nullptr);
  }
  QStringList errors;
  EXPECT_FALSE(f.floor->Validate(&errors, true, nullptr));
  EXPECT_EQ(errors, (QStringList{"Input Data NOT valid: ",
                                 "Wall number 1 - Bracing number 1 has no tiedown fastener assigned "}));
}
