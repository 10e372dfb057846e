// After the library dialogs change library data the plan links to it by
// name again: an item renamed in the library stays linked, one deleted and
// made again under its name is taken, one deleted is unlinked and named.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "BracingPlanFixture.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskDraftSpanMaterialData.h"
#include "WallDataSet.h"

using namespace bracing_test;

namespace {

VeskBracingFastenerGroupClass* Group(VeskBracingCommonDataCollectionClass& library, const QString& name) {
  VeskBracingFastenerGroupClass* group = library.CreateAndAddFastenerGroup();
  group->setName(name);
  group->CreateAndAddFastener()->setName(QStringLiteral("M12 rod"));
  return group;
}

}  // namespace

TEST(LibraryRelinking, WallsAndPanelsTakeTheirFastenersAgainByName) {
  PlanFixture f;
  VeskBracingCommonDataCollectionClass& library = *f.model.bracingLibrary();
  VeskBracingFastenerGroupClass* rods = Group(library, QStringLiteral("Rods"));
  VeskBracingWallDataClass* wall = f.model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr);
  ASSERT_NE(wall, nullptr);
  wall->setApplyFastener(true);
  wall->setFastenerGroup(rods);
  wall->setFastener(rods->GetFastener(1));
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  panel->setFastenerGroup(rods);
  panel->setFastener(rods->GetFastener(1));

  // Renamed in the library: still the same group, under its new name.
  rods->setName(QStringLiteral("Rods 12"));
  f.model.FixUpFastener();
  EXPECT_EQ(wall->fastenerGroup(), rods);
  EXPECT_EQ(panel->fastenerGroup(), rods);
  EXPECT_EQ(wall->fastener(), rods->GetFastener(1));
  EXPECT_FALSE(f.model.GethasMissingData());

  // Deleted: unlinked, and the name it had is what the user maps.
  library.RemoveFastenerGroup(rods);
  f.model.FixUpFastener();
  EXPECT_EQ(wall->fastenerGroup(), nullptr);
  EXPECT_EQ(panel->fastenerGroup(), nullptr);
  EXPECT_TRUE(f.model.hasMissingWallFastenerData());
  EXPECT_TRUE(f.model.hasMissingWallBracingFastenerData());
  EXPECT_EQ(wall->missingData()->fastenerGroupName(), QStringLiteral("Rods 12"));

  // Made again under that name: taken.
  VeskBracingFastenerGroupClass* again = Group(library, QStringLiteral("Rods 12"));
  f.model.FixUpFastener();
  EXPECT_EQ(wall->fastenerGroup(), again);
  EXPECT_EQ(panel->fastenerGroup(), again);
  EXPECT_EQ(panel->fastener(), again->GetFastener(1));
  EXPECT_FALSE(f.model.GethasMissingData());
}

TEST(LibraryRelinking, FramingSpansAndFlooringsTakeTheirMaterialsAgainByName) {
  PlanFixture f;
  VeskBracingCommonDataCollectionClass& library = *f.model.bracingLibrary();
  VeskDraftSpanMaterialDataClass* joist = library.CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("240x45 MGP10"));
  VeskDraftFlooringMaterialDataClass* sheet = library.CreateAndAddFlooringMaterialData();
  sheet->setName(QStringLiteral("19 mm particleboard"));
  VeskDraftSpanClass* span = f.model.CreateAndAddDraftSpan(DrawnLine({0, 0, -1000}, {4000, 0, -1000}));
  ASSERT_NE(span, nullptr);
  span->setMaterialData(joist);
  VeskBracingFlooringClass* flooring = f.model.CreateAndAddFlooring();
  flooring->setMaterialData(sheet);

  joist->setName(QStringLiteral("240x45 MGP12"));
  sheet->setName(QStringLiteral("22 mm particleboard"));
  f.model.FixUpDraftSpans();
  f.model.FixUpFlooring();
  EXPECT_EQ(span->materialData(), joist);
  EXPECT_EQ(span->materialDataName(), QStringLiteral("240x45 MGP12"));
  EXPECT_EQ(flooring->materialData(), sheet);

  library.RemoveSpanMaterialData(joist);
  library.RemoveFlooringMaterialData(sheet);
  f.model.FixUpDraftSpans();
  f.model.FixUpFlooring();
  EXPECT_EQ(span->materialData(), nullptr);
  EXPECT_EQ(span->materialDataName(), QStringLiteral("240x45 MGP12"));  // kept for the user to map
  EXPECT_EQ(flooring->materialData(), nullptr);

  VeskDraftSpanMaterialDataClass* joist2 = library.CreateAndAddSpanMaterialData();
  joist2->setName(QStringLiteral("240X45 mgp12"));  // names compare without regard to case
  VeskDraftFlooringMaterialDataClass* sheet2 = library.CreateAndAddFlooringMaterialData();
  sheet2->setName(QStringLiteral("22 mm particleboard"));
  f.model.FixUpDraftSpans();
  f.model.FixUpFlooring();
  EXPECT_EQ(span->materialData(), joist2);
  EXPECT_EQ(flooring->materialData(), sheet2);
}

// Wall spans find their walls by number: relinked after a wall went, each
// keeps its own wall and takes no other.
TEST(LibraryRelinking, AWallSpanKeepsItsOwnWallAfterAnEarlierWallIsRemoved) {
  PlanFixture f;
  std::vector<VeskBracingWallDataClass*> walls;
  std::vector<VeskDraftSpanClass*> studs;
  for (int k = 0; k < 3; ++k) {
    const float z = -2000.0f * float(k);
    walls.push_back(f.model.CreateAndAddWallData(DrawnLine({0, 0, z}, {3000, 0, z}), nullptr));
    ASSERT_NE(walls.back(), nullptr);
    CreateNewItemDataType stud = DrawnLine({1500, 0, z}, {1500, 2400, z});
    stud.WallStudType = wst_Common;
    studs.push_back(f.model.CreateAndAddDraftWallSpan(stud));
    ASSERT_NE(studs.back(), nullptr);
    studs.back()->AddReference(walls.back());
  }
  f.model.DoBeforeUndoRedo();  // the links stored as a snapshot stores them
  f.model.RemoveWallData(walls[0]);
  ASSERT_EQ(f.model.numberOfWallData(), 2);
  ASSERT_EQ(f.model.numberOfDraftSpans(), 2);
  f.model.FixUpDraftSpans();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(studs[std::size_t(k)]->numberOfReferences(), 1) << k;
    EXPECT_TRUE(studs[std::size_t(k)]->HasAsReference(walls[std::size_t(k)])) << k;
  }
}
