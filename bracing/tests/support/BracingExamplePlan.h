/*
 * Fills a model with a small two-storey plan, so that tests sharing it start from the same items.
 * Floors and walls come first, because the panel, window and fastener are added to a wall and the
 * dimension needs nodes to select. The dimension comes last, once the drawing planes are listed,
 * and the selection is left empty.
 */
#pragma once
// The example plan the file, view and drawing tests share.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallFastener.h"
#include "VeskBracingWallOpening.h"

namespace bracing_test {

// Two floors of plan items of every kind the file keeps.
inline void BuildTwoFloorPlan(VeskBracingModelClass& model) {
  VeskBracingFloorDataClass* ground = model.CreateAndAddFloorData();
  ground->setName(QStringLiteral("Ground"));
  VeskBracingFloorDataClass* upper = model.CreateAndAddFloorData();
  upper->setName(QStringLiteral("Upper"));
  // Items drawn at Y = 2700 below lie at this floor's level, those at Y = 0 on the ground.
  upper->setFloorLevel(2700);
  VeskBracingWallDataClass* south = model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr);
  model.CreateAndAddWallData(DrawnLine({6000, 0, 0}, {6000, 0, -4000}), nullptr);
  model.CreateAndAddWallData(DrawnLine({0, 2700, 0}, {6000, 2700, 0}), nullptr);
  // A failed ASSERT only leaves this function; the calling test runs on unless it checks for the
  // failure itself.
  ASSERT_EQ(model.numberOfWallData(), 3);
  VeskBracingWallBracingClass* panel = south->CreateAndAddWallBracing();
  panel->setLength(1200);
  // The panel covers 300 to 1500 and the window below 3000 to 3900, so they stay clear of each
  // other on the 6000 wall.
  panel->setPositionX(300);
  VeskBracingWallOpeningClass* window = south->CreateAndAddWallOpening();
  window->setLength(900);
  window->setPositionX(3000);
  window->setPositionY(900);
  window->setHeight(1200);
  south->CreateAndAddWallFastener()->setDistance(1500);
  VeskDraftSpanClass* joist = model.CreateAndAddDraftSpan(DrawnLine({0, 2700, -1000}, {6000, 2700, -1000}));
  // The support is added through this pointer, so a refused span has to end the build here.
  ASSERT_NE(joist, nullptr);
  joist->CreateAndAddSupport({3000, 2700, -1000});
  model.CreateAndAddConstructionSpan(DrawnLine({0, 0, -2000}, {6000, 0, -2000}));
  model.CreateAndAddBlocking(DrawnLine({0, 2700, -2000}, {600, 2700, -2000}));
  model.CreateAndAddPipe(DrawnLine({0, 0, -3000}, {2000, 0, -3000}));
  model.CreateAndAddSpanGroup()->CreateAndAddNode({0, 0, 0});
  model.CreateAndAddFlooring();
  model.CreateAndAddDraftNotes({0, 0, 0}, {100, 500}, {900, 100})->CreateAndAddTextLine(QStringLiteral("Roof over"));
  // The plane list must be brought up to date before plane 1 is fetched and dereferenced for the
  // dimension.
  model.UpdateDrawingPlaneList();
  // Clearing first makes the two nodes the whole selection that the dimension is built from.
  model.ClearSelected();
  model.GetNode(1)->setSelected(true);
  model.GetNode(2)->setSelected(true);
  model.CreateAndAddDimensionForSelection(*model.GetDrawingPlane(1));
  model.ClearSelected();
}

}  // namespace bracing_test
