#pragma once
// A bracing model with one floor "Ground" on a 6000 x 4000 plan (or longer,
// its east wall unbraced if asked): four walls
// drawn from their west or south ends, a 2400 sheet panel (1.5 kN/m) on the
// west and east walls, a 1200 diagonal panel (0.8 kN/m) on the south and
// north walls, all full height in 2400 walls, 100 mm in from the walls'
// J ends, and tied down with a J4 fastener of 3.5 kN.
#include <memory>

#include "BracingPlanEditFixture.h"
#include "BracingWallFixture.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"

namespace bracing_test {

class FloorFixture {
 public:
  // length: the plan's east-west length; eastBraced: the east wall's sheet
  // panel laid.
  explicit FloorFixture(float length = 6000, bool eastBraced = true) {
    RegisterBracingTestClasses();
    model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
    VeskBracingCommonDataCollectionClass* library = model.bracingLibrary();
    sheet = library->CreateAndAddWallBracing();
    sheet->SetDefaults(bvt_Playwood);
    sheet->setBracingVoidType(bvt_Playwood);
    sheet->setName(QStringLiteral("Sheet"));
    sheet->setBracingCapacity(1.5);
    sheet->setAxialCapacity(false);
    diagonal = library->CreateAndAddWallBracing();
    diagonal->SetDefaults(bvt_DiagonalLeft);
    diagonal->setBracingVoidType(bvt_DiagonalLeft);
    diagonal->setName(QStringLiteral("Diagonal"));
    diagonal->setBracingCapacity(0.8);
    diagonal->setAxialCapacity(false);
    group = library->CreateAndAddFastenerGroup();
    group->setName(QStringLiteral("Rods"));
    j4 = group->CreateAndAddFastener();
    j4->setName(QStringLiteral("M12 rod"));
    j4->setJ4(3.5);

    floor = model.CreateAndAddFloorData();
    floor->setName(QStringLiteral("Ground"));
    // Plan (x, y) is (X, -Z). Drawn with the plan's own operation, as the
    // bracing window draws them: the racking sees them trimmed at the
    // corners where they meet.
    const auto drawn = [this](float ix, float iz, float jx, float jz) {
      return model.CreateAndAddWallData(DrawnLine({ix, 0, iz}, {jx, 0, jz}), nullptr);
    };
    west = drawn(0, 0, 0, -4000);
    east = drawn(length, 0, length, -4000);
    south = drawn(0, 0, length, 0);
    north = drawn(0, -4000, length, -4000);
    panels.push_back(Panel(west, sheet, 2400));
    if (eastBraced) panels.push_back(Panel(east, sheet, 2400));
    for (VeskBracingWallDataClass* wall : {south, north}) panels.push_back(Panel(wall, diagonal, 1200));
  }

  VeskBracingWallBracingClass* Panel(VeskBracingWallDataClass* wall, VeskBracingCommonWallBracingClass* type,
                                     std::int32_t length) {
    VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->setLength(length);
    panel->setHeight(2400);
    // Clear of the corners, where the walls are trimmed (30 mm of the
    // 10/10/10 crossing wall).
    panel->setPositionX(100);
    panel->setFullHeight(true);
    panel->setFastenerGroup(group);
    panel->setFastener(j4);
    return panel;
  }

  VeskBracingNodeClass* NodeAt(float x, float z) { return ModelNodeAt(model, {x, 0, z}); }

  VeskBracingModelClass model{nullptr};
  VeskBracingCommonWallBracingClass* sheet = nullptr;
  VeskBracingCommonWallBracingClass* diagonal = nullptr;
  VeskBracingFastenerGroupClass* group = nullptr;
  VeskBracingFastenerClass* j4 = nullptr;
  VeskBracingFloorDataClass* floor = nullptr;
  VeskBracingWallDataClass *west = nullptr, *east = nullptr, *south = nullptr, *north = nullptr;
  std::vector<VeskBracingWallBracingClass*> panels;  // west (east) sheets; south, north diagonals
};

}  // namespace bracing_test
