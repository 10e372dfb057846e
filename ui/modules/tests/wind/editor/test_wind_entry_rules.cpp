// The wind input editor's entry rules without its window: every numeric
// row's range and message, the refusals of text that is not a finite
// number, the wall-A and side-A rows that set all four sides in one step,
// the coupled roof types, the opening cases, the locked mark and the plan's
// wall picking, and the bay page's selection.
#include "ViviDaviBuildingData.h"
#include "ViviDaviEntryRules.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviWallData.h"
#include "WindWindowTestSupport.h"

namespace {

using namespace wind_entries;
using namespace wind_window_test;

class WindEntryRulesTest : public WindWindowFixture {
 protected:
  WindCommit Commit(const char* control, const QString& text) {
    const WindNumberRow* row = FindWindNumberRow(QLatin1String(control));
    EXPECT_NE(row, nullptr) << control;
    return row ? CommitWindNumber(road->model(), *row, text, 6, message) : WindCommit::Refused;
  }
  double Value(const char* control) const { return FindWindNumberRow(QLatin1String(control))->get(*mark); }
  void Undo() { VeskModuleUndoController().Undo(road->model()); }
  int Steps() const { return VeskModuleUndoController().undoCount(); }
  double Pitch(WallTypeSet w) const { return mark->roofData()->WallData(w)->pitch(); }
  QString message;
};

// Each row takes both ends of its range, refuses a step beyond either end
// with its range message, and puts nothing on the stack for a refusal.
TEST_F(WindEntryRulesTest, EveryRowTakesItsRangeAndRefusesTheRestWithItsMessage) {
  ASSERT_EQ(WindNumberRows().size(), 39u);
  for (const WindNumberRow& row : WindNumberRows()) {
    SCOPED_TRACE(row.control);
    const QString expected = QStringLiteral("The value for ") + QLatin1String(row.label) +
                             QStringLiteral(" must be between ") + VeskLimitText(row.low) + QStringLiteral(" and ") +
                             VeskLimitText(row.high) + u'.';
    const double step = row.decimals > 0 ? 0.01 : 0.1;
    for (double v : {row.low - step, row.high + step}) {
      EXPECT_EQ(Commit(row.control, QString::number(v, 'f', 2)), WindCommit::Refused);
      EXPECT_EQ(message, expected);
    }
    for (const char* bad : {"abc", "nan", "inf", "1e308", ""}) {
      EXPECT_EQ(Commit(row.control, QLatin1String(bad)), WindCommit::Refused) << bad;
      EXPECT_EQ(message, expected);
    }
    EXPECT_EQ(Steps(), 0);
    for (double v : {row.low, row.high}) {
      const double stored = row.get(*mark);
      const WindCommit c = Commit(row.control, QString::number(v, 'f', row.decimals));
      EXPECT_EQ(c, std::abs(stored - v) <= 1e-6 ? WindCommit::Unchanged : WindCommit::Committed);
      EXPECT_DOUBLE_EQ(row.get(*mark), v);
    }
    VeskModuleUndoController().Clear();
  }
}

TEST_F(WindEntryRulesTest, LengthAndTheFreeWallRowsNameTheirBounds) {
  mark->buildingData()->setLength(20000);
  EXPECT_EQ(Commit("ebLength", QStringLiteral("99.9")), WindCommit::Refused);
  EXPECT_EQ(message, QStringLiteral("The value for Length must be between 100 and 200000."));
  EXPECT_DOUBLE_EQ(mark->buildingData()->length(), 20000);
  EXPECT_EQ(Commit("ebFreeWallSolidity", QStringLiteral("1.01")), WindCommit::Refused);
  EXPECT_EQ(message, QStringLiteral("The value for Free Wall Solidity must be between 0 and 1."));
  EXPECT_EQ(Commit("ebFreeWallSolidity", QStringLiteral("0.5")), WindCommit::Committed);
  EXPECT_EQ(Commit("ebFreeWallSolidity", QStringLiteral("1")), WindCommit::Committed);
  EXPECT_EQ(Commit("ebFreeWallLength", QStringLiteral("999")), WindCommit::Refused);
  EXPECT_EQ(message, QStringLiteral("The value for Free Wall Length must be between 1000 and 100000."));

  // Within 1e-6 of the stored value nothing is pushed.
  VeskModuleUndoController().Clear();
  EXPECT_EQ(Commit("ebLength", QStringLiteral("20000.0000005")), WindCommit::Unchanged);
  EXPECT_EQ(Steps(), 0);
  // A committed value is one step; undo gives the old length back.
  EXPECT_EQ(Commit("ebLength", QStringLiteral("24000")), WindCommit::Committed);
  EXPECT_EQ(Steps(), 1);
  Undo();
  EXPECT_DOUBLE_EQ(mark->buildingData()->length(), 20000);
}

// AS/NZS 1170.0 Table 3.3, wind, design working life 50 years: IL1 1/100,
// IL2 1/500, IL3 1/1000, IL4 1/2500; other ARIs name no level.
TEST_F(WindEntryRulesTest, AStrengthARINamesTheImportanceLevelItStandsFor) {
  const struct {
    int ari;
    const char* text;
  } cases[] = {{100, "IL1, 50 years"}, {500, "IL2, 50 years"},  {1000, "IL3, 50 years"},
               {2500, "IL4, 50 years"}, {250, ""}, {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(ImportanceLevelOfARI(c.ari), QLatin1String(c.text)) << c.ari;
}

TEST_F(WindEntryRulesTest, WallAAndSideASetAllFourSidesInOneStep) {
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) mark->roofData()->WallData(w)->setPitch(5 + w);
  EXPECT_EQ(Commit("ebPitchA", QStringLiteral("22.5")), WindCommit::Committed);
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) EXPECT_DOUBLE_EQ(Pitch(w), 22.5) << w;
  EXPECT_EQ(Steps(), 1);
  Undo();
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) EXPECT_DOUBLE_EQ(Pitch(w), 5 + w) << w;

  ViviDaviFreeRoofDataClass& f = *mark->freeRoofData();
  f.setCantileverB(100);
  EXPECT_EQ(Commit("ebFreeRoofCantileverA", QStringLiteral("600")), WindCommit::Committed);
  EXPECT_DOUBLE_EQ(mark->freeRoofData()->cantileverB(), 600);
  EXPECT_DOUBLE_EQ(mark->freeRoofData()->cantileverD(), 600);
  Undo();
  EXPECT_DOUBLE_EQ(mark->freeRoofData()->cantileverB(), 100);
}

// Plan area = length x width: 12 m x 6 m = 72 m2; a refused length keeps it.
TEST_F(WindEntryRulesTest, AFreeRoofLengthChangesThePlanArea) {
  mark->freeRoofData()->setWidth(6000);
  EXPECT_EQ(Commit("ebFreeRoofLength", QStringLiteral("12000")), WindCommit::Committed);
  EXPECT_DOUBLE_EQ(mark->freeRoofData()->area(), 72);
  EXPECT_TRUE(FindWindNumberRow(QStringLiteral("ebFreeRoofLength"))->area);
  EXPECT_EQ(Commit("ebFreeRoofLength", QStringLiteral("99")), WindCommit::Refused);
  EXPECT_DOUBLE_EQ(mark->freeRoofData()->area(), 72);
}

TEST_F(WindEntryRulesTest, ChoiceListsCarryTheirValuesAndFollowTheBuilding) {
  const WindChoiceList* area = FindWindChoiceList(QStringLiteral("cbAreaRatio2002"));
  ASSERT_TRUE(area);
  EXPECT_EQ(IndexOfValue(area->items, art_1_5), -1) << "1.5 is not offered";
  EXPECT_EQ(area->items[IndexOfValue(area->items, art_2)].text, QStringLiteral("2"));
  EXPECT_EQ(FindWindChoiceList(QStringLiteral("cbRegion2002"))->items[10].text, QStringLiteral("W"));
  EXPECT_EQ(DominantOpeningCaption(bt_Canopy), QStringLiteral("Attachment Options"));
  EXPECT_EQ(DominantOpeningChoices(bt_Enclosed).front().text, QStringLiteral("One wall permeable only"));
  EXPECT_TRUE(DominantOpeningChoices(bt_Pole).empty());

  // Skillion on side B makes side D skillion and shows "From wall".
  EXPECT_FALSE(RoofEnabling(mark).fromWallVisible);
  ASSERT_TRUE(CommitWindInteger(road->model(), uret_WindRoofBType, mark->roofData()->roofBType(), rt_Skillion, 6));
  EXPECT_EQ(mark->roofData()->roofDType(), rt_Skillion);
  EXPECT_TRUE(RoofEnabling(mark).fromWallVisible);
  EXPECT_FALSE(RoofEnabling(mark).pitchB);

  // A canopy open under becomes an enclosed building with one wall permeable.
  mark->setBuildingType(bt_Canopy);
  mark->setDominantOpeningType(dot_FreeUnder);
  ASSERT_TRUE(CommitWindInteger(road->model(), uret_WindBuildingType, bt_Canopy, bt_Enclosed, 6));
  EXPECT_EQ(mark->dominantOpeningType(), dot_OneWall);
  EXPECT_TRUE(OpeningPanelsOf(mark).permeableWalls);
  EXPECT_FALSE(CommitWindInteger(road->model(), uret_WindBuildingType, bt_Enclosed, bt_Enclosed, 6));
  EXPECT_EQ(BuildingTypePage(bt_Pole), 4);
}

TEST_F(WindEntryRulesTest, ALockedMarkTakesNoEntryNorDialogNorWallClick) {
  mark->setDominantOpeningType(dot_OneWall);
  mark->setLocked(true);
  VeskModuleUndoController().Clear();
  EXPECT_FALSE(MarkEditable(mark));
  EXPECT_EQ(Commit("ebLength", QStringLiteral("30000")), WindCommit::Unchanged);
  EXPECT_FALSE(CommitWindFlag(road->model(), uret_WindElevated, true, 6));
  EXPECT_FALSE(CommitWindInteger(road->model(), uret_WindRegionType, mark->regionType(), rgt_C, 6));
  EXPECT_FALSE(TogglePermeableWall(road->model(), 2, 6));
  EXPECT_FALSE(CanSetTerrain(mark));
  // The bay dialog waits too, whatever the building type.
  mark->setBuildingType(bt_Canopy);
  EXPECT_FALSE(CanSetBays(mark));
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(MarkEditable(nullptr));
}

TEST_F(WindEntryRulesTest, AWallClickTogglesOnlyWhereWallsArePicked) {
  mark->setDominantOpeningType(dot_AllWalls);
  EXPECT_FALSE(TogglePermeableWall(road->model(), 2, 6));
  mark->setDominantOpeningType(dot_OneWall);
  const bool before = mark->roofData()->WallBData()->permeable();
  ASSERT_TRUE(TogglePermeableWall(road->model(), 2, 6));
  EXPECT_NE(mark->roofData()->WallBData()->permeable(), before);
  EXPECT_EQ(Steps(), 1);
  Undo();
  EXPECT_EQ(mark->roofData()->WallBData()->permeable(), before);
  EXPECT_FALSE(TogglePermeableWall(road->model(), 5, 6)) << "no wall of the plan";
}

TEST_F(WindEntryRulesTest, TheBayPagesChoicesBecomeTheSelection) {
  const ViviDaviSelectRec s = BaySelection(1, 2, true, false, true, true);
  EXPECT_EQ(s.ForceType, wft_WorkingStress);  // "Permissible" hands 1
  EXPECT_EQ(int(s.ForceType), 1);
  EXPECT_EQ(int(s.WallType), 2);  // "Wall C"
  EXPECT_TRUE(s.IncludeAlternatives && s.ShowRackingForce && s.IsVerticalBay);
  EXPECT_FALSE(s.IncludeInternals);
  EXPECT_EQ(s.BayDistance, 0);
  EXPECT_EQ(BaySelection(0, 0, false, false, false, false).ForceType, wft_LSServiceability);
  EXPECT_EQ(BaySelection(2, 0, false, false, false, false).ForceType, wft_LSStrength);
}

}  // namespace
