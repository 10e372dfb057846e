// The terrain data editor's checks without its window: the single values
// and the per-direction grid take the same ranges and messages.
#include <gtest/gtest.h>

#include <memory>

#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"
#include "ViviDaviTerrainData.h"
#include "ViviDaviTerrainRules.h"

using namespace wind_terrain;

namespace {

class WindTerrainRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWindClasses(); }
  void SetUp() override {
    model = std::make_unique<ViviDaviModelClass>(nullptr);
    mark = static_cast<ViviDaviMemberClass*>(model->CreateAndAddMember(false));
    terrain = mark->terraindData();
  }
  std::unique_ptr<ViviDaviModelClass> model;
  ViviDaviMemberClass* mark = nullptr;
  ViviDaviTerrainDataClass* terrain = nullptr;
};

TEST_F(WindTerrainRules, SingleValuesAndGridCellsTakeTheSameRangesAndMessages) {
  const QString shielding = QStringLiteral("The value for Shielding multiplier must be between 0.7 and 1.");
  const QString topographic = QStringLiteral("The value for Topographic multiplier must be between 1 and 2.");
  const QString category = QStringLiteral("The value for Terrain category must be between 1 and 4.");
  struct Case {
    TerrainValue kind;
    const char* text;
    QString message;  // empty: stored
    double stored;
  } cases[] = {
      // Terrain categories 1 to 4, between them too (Cl 4.2.1): 2.25 is
      // no listed item but a category.
      {tv_Category, "2.25", {}, 2.25},
      {tv_Category, "4", {}, 4},
      {tv_Category, "5", category, 0},
      {tv_Category, "0.99", category, 0},
      {tv_Category, "abc", QStringLiteral("The value 'abc' for Terrain category is not a valid real number."), 0},
      {tv_Category, "nan", QStringLiteral("The value 'nan' for Terrain category is not a valid real number."), 0},
      {tv_Topographic, "2", {}, 2},
      {tv_Topographic, "2.01", topographic, 0},
      {tv_Topographic, "0.9", topographic, 0},
      {tv_Topographic, "inf",
       QStringLiteral("The value 'inf' for Topographic multiplier is not a valid real number."), 0},
      // Ms 0.7 to 1.0 (Table 4.3); a 0.7 that rounds just below passes.
      {tv_Shielding, "0.6999995", {}, 0.6999995},
      {tv_Shielding, "0.69", shielding, 0},
      {tv_Shielding, "1.01", shielding, 0},
      {tv_Shielding, "0,85", {}, 0.85},
  };
  // Entry 1 (North) stands for the grid, the terrain data itself for the
  // single boxes.
  ViviDaviDirectionDataClass* north = terrain->GetDirectionData(1);
  ASSERT_NE(north, nullptr);
  for (ViviDaviDirectionDataClass* entry : {north, static_cast<ViviDaviDirectionDataClass*>(terrain)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      const double before = TerrainValueOf(*entry, c.kind);
      QString message;
      EXPECT_EQ(StoreTerrainValue(*entry, c.kind, QString::fromLatin1(c.text), message), c.message.isEmpty());
      EXPECT_EQ(message, c.message);
      EXPECT_DOUBLE_EQ(TerrainValueOf(*entry, c.kind), c.message.isEmpty() ? c.stored : before);
    }
  }
}

TEST_F(WindTerrainRules, TheGridColumnsAndTheOrientationFollowTheSingleFlags) {
  // A new mark uses single values for all three.
  EXPECT_FALSE(PerDirection(*terrain, tv_Category));
  EXPECT_FALSE(PerDirection(*terrain, tv_Topographic));
  EXPECT_FALSE(PerDirection(*terrain, tv_Shielding));
  EXPECT_FALSE(OrientationUsed(*terrain));
  terrain->setUseSingleSM(false);
  EXPECT_TRUE(PerDirection(*terrain, tv_Shielding));
  EXPECT_FALSE(PerDirection(*terrain, tv_Category));
  EXPECT_TRUE(OrientationUsed(*terrain));
  // Nine entries, the grid shows North to North West.
  EXPECT_EQ(terrain->numberOfDirectionData(), 9);
  EXPECT_EQ(ShownDirections(*terrain), 8);
  EXPECT_EQ(DirectionName(terrain->GetDirectionData(8)->wallOrientation()), QStringLiteral("North West"));
}

}  // namespace
