// Site speeds to AS/NZS 1170.2:2011 Section 3 and 4.
#include <gtest/gtest.h>

#include "VeskInputCheck.h"
#include "ViviDaviSiteMultipliers.h"
#include "WindCalculationTestSupport.h"

using namespace wind_test;

class SiteMultipliers : public WindTest {};

// Table 3.1: V_R = x - y R^e, at least 30 m/s.
TEST_F(SiteMultipliers, RegionalSpeedsFollowTable31) {
  struct Case {
    WindRegionGroup g;
    double ari, v;
  } cases[] = {
      {WindRegionGroup::A, 500, 44.976},  // 67 - 41 x 500^-0.1 = 67 - 22.024
      {WindRegionGroup::A, 25, 37.284},   // 67 - 41 x 0.72478
      {WindRegionGroup::A, 20, 36.613},   // 67 - 41 x 0.74113
      {WindRegionGroup::B, 5, 30},        // 106 - 92 x 0.8513 = 27.68, the minimum 30
      {WindRegionGroup::B, 500, 56.581},  // 106 - 92 x 0.537164 (500^-0.1)
      {WindRegionGroup::W, 1, 34},        // 104 - 70 x 1
      {WindRegionGroup::C, 500, 66.135},  // 122 - 104 x 0.537164
      {WindRegionGroup::D, 500, 79.723},  // 156 - 142 x 0.537164
  };
  for (const Case& c : cases) EXPECT_NEAR(RegionalWindSpeed(c.g, c.ari), c.v, 0.002) << c.ari;
  EXPECT_EQ(RegionalWindSpeed(WindRegionGroup::A, 0), 30);
  // The table's values, which the strength and the serviceability speeds
  // both take: whole m/s, at least 30 (B at ARI 20: 37.816 -> 38).
  const Case table[] = {
      {WindRegionGroup::A, 500, 45}, {WindRegionGroup::A, 20, 37}, {WindRegionGroup::A, 25, 37},
      {WindRegionGroup::B, 20, 38},  {WindRegionGroup::B, 500, 57}, {WindRegionGroup::B, 5, 30},
      {WindRegionGroup::C, 500, 66}, {WindRegionGroup::D, 500, 80}, {WindRegionGroup::W, 1, 34},
  };
  for (const Case& c : table) EXPECT_EQ(TableRegionalWindSpeed(c.g, c.ari), c.v) << c.ari;
}

// Table 4.1(A) / 4.1(B), linear in z and in category.
TEST_F(SiteMultipliers, TerrainHeightMultiplierFollowsTable41) {
  struct Case {
    WindRegionGroup g;
    double tc, z, m;
  } cases[] = {
      {WindRegionGroup::A, 2, 10, 1.00},     {WindRegionGroup::A, 2, 12.5, 1.025},  // (1.00 + 1.05) / 2
      {WindRegionGroup::A, 2.5, 10, 0.915},  // (1.00 + 0.83) / 2
      {WindRegionGroup::A, 2.5, 7.5, 0.8925},  // TC2 0.955, TC3 0.83
      {WindRegionGroup::A, 1, 1, 0.99},      {WindRegionGroup::A, 4, 550, 1.31},
      {WindRegionGroup::C, 4, 50, 1.29},     {WindRegionGroup::D, 3, 10, 0.89},
      {WindRegionGroup::A, 7, 10, 0.75},  // categories beyond 4 are limited to 4
  };
  for (const Case& c : cases) {
    double m = 0;
    ASSERT_TRUE(TerrainHeightMultiplier(c.g, c.tc, c.z, m)) << c.z;
    EXPECT_NEAR(m, c.m, 1e-9) << c.tc << " at " << c.z;
  }
  double m = 0;
  EXPECT_FALSE(TerrainHeightMultiplier(WindRegionGroup::A, 2, 600, m));
}

TEST_F(SiteMultipliers, DirectionMultipliersFollowTable32AndCladdingTakesOneInBToD) {
  EXPECT_EQ(DirectionMultiplier(rgt_A2, wot_N), 0.80);
  EXPECT_EQ(DirectionMultiplier(rgt_A2, wot_W), 1.00);
  EXPECT_EQ(DirectionMultiplier(rgt_A1, wot_SW), 0.95);
  EXPECT_EQ(DirectionMultiplier(rgt_WW, wot_E), 0.80);
  EXPECT_EQ(DirectionMultiplier(rgt_B, wot_Any), 0.95);
  EXPECT_EQ(CladdingDirectionMultiplier(rgt_B, wot_N), 1.0);
  EXPECT_EQ(CladdingDirectionMultiplier(rgt_D, wot_Any), 1.0);
  EXPECT_EQ(CladdingDirectionMultiplier(rgt_A2, wot_N), 0.80);
  EXPECT_EQ(RegionFactor(rgt_C), 1.05);
  EXPECT_EQ(RegionFactor(rgt_D), 1.1);
  EXPECT_EQ(RotateDirectionQuarter(wot_W), wot_N);
  EXPECT_EQ(RotateDirectionQuarter(wot_NW), wot_NE);
}

// Hand example: z = 7.50 m, Mz,cat 0.8925, V = 45 x 1.00 x 0.8925 = 40.16;
// windward wall 0.6 x 40.16^2 x 0.7 / 1000 = 0.677 kPa, / 1.5 = 0.452,
// serviceability at Table 3.1's V_R,20 = 37 m/s (36.613 unrounded):
// 0.6 x (37 x 0.8925)^2 x 0.7 / 1000 = 0.458.
TEST_F(SiteMultipliers, HandExampleWindwardWall) {
  HandExample e;
  e.Run();
  ASSERT_EQ(e.mark->numberOfCalculationData(), 4);
  const ViviDaviCalculationDataClass& s = e.Set(1);
  EXPECT_DOUBLE_EQ(s.height_z(), 7.5);
  EXPECT_EQ(s.vrstrength(), 45);
  EXPECT_NEAR(s.GetMzcat_(1), 0.8925, 1e-9);
  EXPECT_NEAR(s.Vsit_strength(), 40.16, 0.005);
  const ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
  ASSERT_TRUE(ww);
  EXPECT_NEAR(ww->GetPressure(wft_LSStrength, 1), 0.677, 0.0005);
  EXPECT_NEAR(ww->GetPressure(wft_WorkingStress, 1), 0.452, 0.0005);
  EXPECT_EQ(s.vrServiceability(), 37);
  EXPECT_NEAR(ww->GetPressure(wft_LSServiceability, 1), 0.458, 0.0005);
  EXPECT_TRUE(AllFinite(*e.mark));
  EXPECT_EQ(e.mark->calculationStatus(), cst_CalculationPass);
}

// Wall A faces N, shielding per direction: wind on A covers NW, N, NE (A2:
// 0.95, 0.80, 0.80) so 0.95 x 45 x 0.8925 = 38.15; wind on D covers SW, W,
// NW and takes W's 1.00: 40.16.
TEST_F(SiteMultipliers, OrientationPicksTheGoverningNeighbourDirection) {
  HandExample e;
  e.mark->terraindData()->setWallOrientation(wot_N);
  e.mark->terraindData()->setUseSingleSM(false);
  e.Run();
  const ViviDaviCalculationDataClass& a = e.Set(1);
  EXPECT_EQ(a.GetCurrentDirections(1), wot_NW);
  EXPECT_EQ(a.GetCurrentDirections(3), wot_NE);
  EXPECT_NEAR(a.Vsit_strength(), 38.15, 0.005);
  EXPECT_EQ(e.Set(2).GetCurrentDirections(2), wot_E);
  const ViviDaviCalculationDataClass& d = e.Set(4);
  EXPECT_EQ(d.GetCurrentDirections(1), wot_SW);
  EXPECT_EQ(d.GetCurrentDirections(2), wot_W);
  EXPECT_NEAR(d.Vsit_strength(), 40.16, 0.005);
}

// Region B, V_R 57: the structure 0.95 x 57 x 0.8925 = 48.33 m/s; local
// zones Md 1.0 (Cl 3.3.2): 57 x 0.8925 = 50.87 m/s, pressures x 1.108.
TEST_F(SiteMultipliers, LocalZonesTakeMdOneInRegionsBToD) {
  HandExample e;
  e.mark->setRegionType(rgt_B);
  e.Run();
  const ViviDaviCalculationDataClass& s = e.Set(1);
  EXPECT_EQ(s.vrstrength(), 57);
  EXPECT_NEAR(s.Vsit_strength(), 48.33, 0.005);
  const ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
  const ViviDaviCalculationRecordClass* wa1 = e.Find(1, blt_LocalWallPressure, "WA1");
  ASSERT_TRUE(ww && wa1);
  // WA1 is 1.25 Cpe: 0.6 x 50.87^2 x 0.875 / 1000 = 1.3586 kPa.
  EXPECT_NEAR(wa1->GetPressure(wft_LSStrength, 1), 1.3586, 0.0005);
  EXPECT_NEAR(wa1->GetPressure(wft_LSStrength, 1) / (1.25 * ww->GetPressure(wft_LSStrength, 1)), 1.108, 0.001);

  HandExample a2;  // A2 unchanged: WA1 exactly 1.25 x the wall
  a2.Run();
  EXPECT_NEAR(a2.Find(1, blt_LocalWallPressure, "WA1")->GetPressure(wft_LSStrength, 1),
              1.25 * a2.Find(1, blt_WindWall)->GetPressure(wft_LSStrength, 1), 1e-12);
}

// Cl 3.3.2: in regions B, C and D cladding and its supports (purlins,
// girts) take Md 1.0, the structure 0.95, in every zone. Region B, ARI 500,
// TC2, eaves 6 m: V_R = 106 - 92 x 500^-0.1 = 56.58 -> 57 m/s;
// structure 57 x 0.95 x 0.928 = 50.251 m/s, q = 0.6 x 50.251^2 = 1.5151 kPa;
// cladding 57 x 0.928 = 52.896 m/s, q = 0.6 x 52.896^2 = 1.6788 kPa.
// Roof zone 0 - 0.5h = 0 - 3 m at h/d 0.6: Cp,e = -0.9 - 0.4 x 0.2 = -0.98
// (Table 5.3(A)): cladding -1.645 kPa, structure -1.485. Windward wall 0.7:
// cladding 1.1752 kPa (girts), structure 1.0606. Permissible stress the
// ultimate / 1.5; service V_R,20 = 106 - 92 x 20^-0.1 = 37.816, Table
// 3.1's 38 m/s.
TEST_F(SiteMultipliers, EveryZoneHasItsCladdingPressureAtMdOneInRegionsBToD) {
  SixMetreShed e(rgt_B);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
  const ViviDaviCalculationRecordClass* roof = e.Find(1, blt_UpRoof);
  ASSERT_TRUE(ww && roof);
  EXPECT_DOUBLE_EQ(roof->extentTo(), 3.0);
  EXPECT_NEAR(roof->GetCoefficient(1), -0.98, 1e-12);
  struct Case {
    const ViviDaviCalculationRecordClass* record;
    WindPressureUse use;
    double ultimate, service;
  } cases[] = {
      {ww, WindPressureUse::Cladding, 1.1752, 0.6 * std::pow(38 * 0.928, 2) * 0.7 / 1000},
      {ww, WindPressureUse::Structure, 1.0606, 0.6 * std::pow(38 * 0.95 * 0.928, 2) * 0.7 / 1000},
      {roof, WindPressureUse::Cladding, -1.6452, 0.6 * std::pow(38 * 0.928, 2) * -0.98 / 1000},
      {roof, WindPressureUse::Structure, -1.4848, 0.6 * std::pow(38 * 0.95 * 0.928, 2) * -0.98 / 1000},
  };
  for (const Case& c : cases) {
    const bool clad = c.use == WindPressureUse::Cladding;
    EXPECT_NEAR(c.record->GetPressure(wft_LSStrength, 1, c.use), c.ultimate, 0.0001) << clad;
    EXPECT_NEAR(c.record->GetPressure(wft_WorkingStress, 1, c.use), c.ultimate / 1.5, 0.0001) << clad;
    EXPECT_NEAR(c.record->GetPressure(wft_LSServiceability, 1, c.use), c.service, 0.0001) << clad;
  }
  // The plain reading is the structure's.
  EXPECT_DOUBLE_EQ(ww->GetPressure(wft_LSStrength, 1), ww->GetPressure(wft_LSStrength, 1, WindPressureUse::Structure));
  // A local zone serves cladding only: both readings are its cladding one,
  // WA1 = 1.25 x 0.7 x 1.6788 = 1.4690 kPa.
  const ViviDaviCalculationRecordClass* wa1 = e.Find(1, blt_LocalWallPressure, "WA1");
  ASSERT_TRUE(wa1);
  EXPECT_NEAR(wa1->GetPressure(wft_LSStrength, 1, WindPressureUse::Cladding), 1.4690, 0.0001);
  EXPECT_DOUBLE_EQ(wa1->GetPressure(wft_LSStrength, 1), wa1->GetPressure(wft_LSStrength, 1, WindPressureUse::Cladding));
  EXPECT_TRUE(AllFinite(*e.mark));

  // Region A2 (Table 3.2, Md 1.0 without orientation): one pressure for both.
  SixMetreShed a2;
  a2.Run();
  const ViviDaviCalculationRecordClass* w = a2.Find(1, blt_WindWall);
  EXPECT_DOUBLE_EQ(w->GetPressure(wft_LSStrength, 1, WindPressureUse::Cladding),
                   w->GetPressure(wft_LSStrength, 1, WindPressureUse::Structure));
}

// Cl 2.3 (as amended): the ultimate design speed is not less than 30 m/s.
// A2, ARI 500, TC4, z 3 m, Ms 0.7: V_sit = 45 x 1.0 x 0.75 x 0.7 = 23.63 m/s
// would give a windward wall 0.6 x 23.625^2 x 0.7 = 0.234 kPa; at 30 m/s
// 0.6 x 30^2 x 0.7 = 0.378 kPa, permissible stress 0.378 / 1.5 = 0.252.
// Serviceability is not floored: 37 x 0.525 = 19.43 m/s, 0.158 kPa.
TEST_F(SiteMultipliers, TheUltimateDesignSpeedIsAtLeastThirtyMetresASecond) {
  HandExample e;
  e.mark->terraindData()->setCategory(4);
  e.mark->terraindData()->setShielding(0.7);
  e.SetEaves(3000);
  e.Run();
  ASSERT_TRUE(e.mark->calculated());
  const ViviDaviCalculationDataClass& s = e.Set(1);
  EXPECT_NEAR(s.Vsit_strength(), 23.625, 1e-9);
  EXPECT_DOUBLE_EQ(DesignSpeed(rgt_A2, s, wft_LSStrength, WindPressureUse::Structure), 30);
  const ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
  ASSERT_TRUE(ww);
  EXPECT_NEAR(ww->GetPressure(wft_LSStrength, 1), 0.378, 1e-9);
  EXPECT_NEAR(ww->GetPressure(wft_WorkingStress, 1), 0.252, 1e-9);
  EXPECT_NEAR(ww->GetPressure(wft_LSServiceability, 1), 0.6 * std::pow(37 * 0.525, 2) * 0.7 / 1000, 0.0005);
  // Above 30 m/s the site speed stands: the hand example's 40.16.
  HandExample fast;
  fast.Run();
  EXPECT_NEAR(DesignSpeed(rgt_A2, fast.Set(1), wft_LSStrength, WindPressureUse::Structure), 40.16, 0.005);
  // A speed that was never worked out does not become 30.
  EXPECT_EQ(UltimateDesignSpeed(0), 0);
  EXPECT_EQ(UltimateDesignSpeed(std::nan("")), 0);
}

// 550 m passes with the 500 m row; 600 m fails with code 66, its message
// shown only when asked.
TEST_F(SiteMultipliers, TooHighAStructureFails) {
  struct Case {
    double z;
    bool show, fails;
  } cases[] = {{550, true, false}, {600, false, true}, {600, true, true}};
  for (const Case& c : cases) {
    VeskHeadlessMessages().clear();
    ClearInputErrors();
    HandExample e;
    ViviDaviCalculationDataClass set(nullptr);
    set.setHeight_z(c.z);
    CalculateSiteMultipliers(*e.mark, set, c.show);
    EXPECT_EQ(InputErrorCodes.Contains(icc_CalculationHalted), c.fails) << c.z;
    EXPECT_EQ(set.Vsit_strength() == 0, c.fails);
    const bool shown = Shown().contains("Error determining MzCat - overall structure is too high (>500m)");
    EXPECT_EQ(shown, c.fails && c.show) << c.z;
  }
  ClearInputErrors();
}
