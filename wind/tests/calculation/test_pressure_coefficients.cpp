// Pressure coefficients of enclosed buildings (AS/NZS 1170.2:2011 Section 5)
// and of canopies, free roofs and free walls (Appendix D).
#include <gtest/gtest.h>

#include <cmath>

#include "LiveLoad.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviEnclosedBuilding.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviOtherStructures.h"
#include "WindCalculationTestSupport.h"

using namespace wind_test;

class PressureCoefficients : public WindTest {};

TEST_F(PressureCoefficients, WallAndRoofTablesOfSection5) {
  // Table 5.2(B): d/b 1.5 under 10 degrees -0.5 + 0.5 x 0.2 = -0.4; pitch
  // 22.5 halfway -0.4 to -0.5; pitch 30 at d/b 0.2 halfway -0.75 to -0.5.
  EXPECT_NEAR(LeewardWallCoefficient(5, 1.5, false), -0.4, 1e-12);
  EXPECT_NEAR(LeewardWallCoefficient(22.5, 1.0, false), -0.45, 1e-12);
  EXPECT_NEAR(LeewardWallCoefficient(30, 0.2, false), -0.625, 1e-12);
  EXPECT_NEAR(LeewardWallCoefficient(30, 5, true), -0.2, 1e-12);
  double f = 0, s = 0;
  // Table 5.3(B) 10 degrees, h/d 0.75: (-0.9 - 1.3) / 2, (-0.4 - 0.6) / 2.
  UpwindSlopeCoefficients(10, 0.75, f, s);
  EXPECT_NEAR(f, -1.1, 1e-12);
  EXPECT_NEAR(s, -0.5, 1e-12);
  // 40 degrees at h/d 0.25: halfway from (0.0, 0.5) at 35 to (0, 0.8 sin 40) at 45.
  UpwindSlopeCoefficients(40, 0.25, f, s);
  EXPECT_NEAR(f, 0.0, 1e-12);
  EXPECT_NEAR(s, 0.5 + (0.8 * std::sin(40 * M_PI / 180) - 0.5) / 2, 1e-12);
  // Table 5.3(C): 12.5 degrees at h/d 0.25 halfway -0.3 to -0.5; beyond 25
  // degrees by b/d: -0.06 (7 + 5) = -0.72.
  EXPECT_NEAR(DownwindSlopeCoefficient(12.5, 0.25, 1), -0.4, 1e-12);
  EXPECT_NEAR(DownwindSlopeCoefficient(30, 0.25, 5), -0.72, 1e-12);
  // Table 5.3(A) first zone at h/d 0.75: (-0.9 - 1.3) / 2 and (-0.4 - 0.6) / 2.
  FlatRoofZoneCoefficients(0, 0.75, f, s);
  EXPECT_NEAR(f, -1.1, 1e-12);
  EXPECT_NEAR(s, -0.5, 1e-12);
}

// The hand example, wind on A: records in order, side zones across the
// full width 10 m (z 7.5: 0-7.5 at -0.65, 7.5-10 at -0.5).
TEST_F(PressureCoefficients, EnclosedRecordsInOrderWithSideZonesOverTheWidth) {
  HandExample e;
  e.Run();
  const ViviDaviCalculationDataClass& s = e.Set(1);
  QList<BuildingLocationTypeSet> locs;
  for (int k = 1; k <= s.numberOfCalculationRecords(); ++k) locs << s.GetCalculationRecord(k)->location();
  // Windward, WA1, leeward, two side zones, SA1, SA2, then the roofs.
  const QList<BuildingLocationTypeSet> expected = {blt_WindWall,          blt_LocalWallPressure, blt_LeeWall,
                                                   blt_SideWall,          blt_SideWall,          blt_LocalWallPressure,
                                                   blt_LocalWallPressure, blt_UpRoof};
  EXPECT_EQ(locs.mid(0, 8), expected);
  EXPECT_EQ(locs.last(), blt_Internal);
  const ViviDaviCalculationRecordClass* z0 = s.GetCalculationRecord(4);
  const ViviDaviCalculationRecordClass* z1 = s.GetCalculationRecord(5);
  EXPECT_EQ(z0->GetCoefficient(1), -0.65);
  EXPECT_DOUBLE_EQ(z0->extentTo(), 7.5);
  EXPECT_EQ(z1->GetCoefficient(1), -0.5);
  EXPECT_DOUBLE_EQ(z1->extentFrom(), 7.5);
  EXPECT_DOUBLE_EQ(z1->extentTo(), 10.0);
  // Flat roof, wind across: upwind zones end at the ridge (5 m), downwind
  // zones run from there to the width.
  const ViviDaviCalculationRecordClass* up = e.Find(1, blt_UpRoof);
  const ViviDaviCalculationRecordClass* down = e.Find(1, blt_DownRoof);
  ASSERT_TRUE(up && down);
  EXPECT_EQ(up->extentFrom(), 0);
  EXPECT_DOUBLE_EQ(down->extentFrom(), 5.0);
  // The roof's local zones take the more negative value of its first zone:
  // h/d 0.75, zone 1 A = -1.1, RA1 1.5 x -1.1.
  EXPECT_NEAR(e.Find(1, blt_LocalWallPressure, "RA1")->GetCoefficient(1), -1.65, 1e-9);
}

// Below 10 degrees the roof's zones run from the windward edge over the
// whole roof (AS/NZS 1170.2 Table 5.3(A)); the downwind half goes on where
// the upwind half stopped. Hand example, flat, wind on A: h 7.5 m, d 10 m,
// h/d 0.75 (halfway between the 0.5 and 1.0 rows):
//   upwind   0    - 3.75 (0 - 0.5h):  -1.1, -0.5
//            3.75 - 5    (0.5h - h):  -0.8, -0.35
//   downwind 5    - 7.5  (0.5h - h):  -0.8, -0.35
//            7.5  - 10   (h - 2h):    -0.6, -0.15
// Starting the zones again at the ridge gave the downwind half -1.1/-0.5
// and -0.8/-0.35: the least uplift of the last 2.5 m (-0.15) came out as
// -0.35, less load where downward load governs.
TEST_F(PressureCoefficients, FlatRoofZonesRunFromTheWindwardEdgeOverTheWholeRoof) {
  HandExample e;
  e.Run();
  const ViviDaviCalculationDataClass& s = e.Set(1);
  struct Zone {
    BuildingLocationTypeSet loc;
    double from, to, a, b;
  };
  const Zone hand[] = {{blt_UpRoof, 0, 3.75, -1.1, -0.5},
                       {blt_UpRoof, 3.75, 5, -0.8, -0.35},
                       {blt_DownRoof, 5, 7.5, -0.8, -0.35},
                       {blt_DownRoof, 7.5, 10, -0.6, -0.15}};
  QList<const ViviDaviCalculationRecordClass*> roof;
  for (int k = 1; k <= s.numberOfCalculationRecords(); ++k) {
    const ViviDaviCalculationRecordClass* r = s.GetCalculationRecord(k);
    if (r->location() == blt_UpRoof || r->location() == blt_DownRoof) roof << r;
  }
  ASSERT_EQ(roof.size(), 4);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(roof[k]->location(), hand[k].loc);
    EXPECT_NEAR(roof[k]->extentFrom(), hand[k].from, 1e-9);
    EXPECT_NEAR(roof[k]->extentTo(), hand[k].to, 1e-9);
    EXPECT_NEAR(roof[k]->GetCoefficient(1), hand[k].a, 1e-9);
    EXPECT_NEAR(roof[k]->GetCoefficient(2), hand[k].b, 1e-9);
  }
}

// Hip roof of 15 degrees at h/d 0.25, wind on A: the slope -0.5 and 0.0,
// RA1 1.5 x -0.5 and RA2 2.0 x -0.5.
TEST_F(PressureCoefficients, HipRoofLocalZones) {
  HandExample e;
  e.SetPitches(15);
  e.SetEaves(1830);  // z = 1.83 + 10 x 2 tan 15 / 8 = 2.50 -> 2.49 m, h/d 0.249
  e.Run();
  const ViviDaviCalculationRecordClass* up = e.Find(1, blt_UpRoof);
  ASSERT_TRUE(up);
  EXPECT_NEAR(up->GetCoefficient(1), -0.5, 1e-12);
  EXPECT_NEAR(up->GetCoefficient(2), 0.0, 1e-12);
  EXPECT_NEAR(e.Find(1, blt_LocalWallPressure, "RA1")->GetCoefficient(1), -0.75, 1e-12);
  EXPECT_NEAR(e.Find(1, blt_LocalWallPressure, "RA2")->GetCoefficient(1), -1.0, 1e-12);
}

// Table 5.6: RA3 and RA4 lie along the ridges and hips of roofs pitched 10
// degrees or more. The flat hip roof's leeward half has none (its windward
// edge has RA1 and RA2); the 15 degree hip roof's leeward slope has both; a
// skillion's slope leeward of its high edge takes that edge's RA1 and RA2.
TEST_F(PressureCoefficients, RidgeZonesOnlyWhereTheRoofHasARidge) {
  const auto labels = [](const HandExample& e, int direction, BuildingLocationTypeSet roof) {
    QStringList out;
    const ViviDaviCalculationDataClass& s = e.Set(direction);
    for (int k = 1; k <= s.numberOfCalculationRecords(); ++k) {
      const ViviDaviCalculationRecordClass* r = s.GetCalculationRecord(k);
      if (r->location() == blt_LocalWallPressure && r->location2() == roof) out << r->areaLabel();
    }
    return out.join(u',');
  };
  HandExample flat;
  flat.Run();
  EXPECT_EQ(labels(flat, 1, blt_UpRoof), QStringLiteral("RA1,RA2"));
  EXPECT_EQ(labels(flat, 1, blt_DownRoof), QString());
  HandExample hip;
  hip.SetPitches(15);
  hip.Run();
  EXPECT_EQ(labels(hip, 1, blt_UpRoof), QStringLiteral("RA1,RA2"));
  EXPECT_EQ(labels(hip, 1, blt_DownRoof), QStringLiteral("RA3,RA4"));
  // 1.5 and 2.0 times the leeward slope's Cp,e (Table 5.3(C), 15 degrees).
  const ViviDaviCalculationRecordClass* ra3 = hip.Find(1, blt_LocalWallPressure, "RA3");
  const ViviDaviCalculationRecordClass* lee = hip.Find(1, blt_DownRoof);
  ASSERT_TRUE(ra3 && lee);
  EXPECT_NEAR(ra3->GetCoefficient(1), 1.5 * lee->GetCoefficient(1), 1e-12);
  HandExample skillion;
  skillion.mark->roofData()->setRoofBType(rt_Skillion);
  skillion.mark->roofData()->setRoofDType(rt_Skillion);
  skillion.mark->roofData()->setFromWall(wt_A);
  skillion.SetPitches(5);
  skillion.Run();
  ASSERT_TRUE(skillion.mark->calculated());
  EXPECT_EQ(labels(skillion, 1, blt_UpRoof) + u'|' + labels(skillion, 1, blt_DownRoof), QStringLiteral("RA1,RA2|"));
  EXPECT_EQ(labels(skillion, 3, blt_UpRoof) + u'|' + labels(skillion, 3, blt_DownRoof), QStringLiteral("|RA1,RA2"));
}

// A raised floor of 1000 mm under z 4 m: ratio 0.25, 0.8 x 0.75 and -0.6 x 0.75.
TEST_F(PressureCoefficients, UnderFloor) {
  HandExample e;
  e.SetEaves(3000);
  ViviDaviBuildingDataClass& b = *e.mark->buildingData();
  b.setElevated(true);
  b.setElevatedHeightAB(1000);
  b.setElevatedHeightBC(1000);
  b.setElevatedHeightCD(1000);
  b.setElevatedHeightDA(1000);
  e.Run();
  const ViviDaviCalculationRecordClass* uf = e.Find(1, blt_UnderFloor);
  ASSERT_TRUE(uf);
  EXPECT_DOUBLE_EQ(e.Set(1).height_z(), 4.0);
  EXPECT_NEAR(uf->GetCoefficient(1), 0.6, 1e-12);
  EXPECT_NEAR(uf->GetCoefficient(2), -0.45, 1e-12);
  EXPECT_EQ(e.Set(1).Cpe_ww(), 0.8);  // raised: windward 0.8
}

// Dominant windward opening, Cpe 0.7 (Table 5.1(B)): ratio 1.5 takes the
// ratio-2 value 0.7 x 0.7 = 0.49 (never 0); ratio 6 takes 0.7. An opening
// in the roof takes P from the upwind roof's first zone, A = -1.1 at h/d
// 0.75: ratio 6 gives -1.1, ratio 1 (-0.3, 0.15 x -1.1). Only the windward
// wall reduces Cp,e at ratios 2 and 3: an opening on the leeward wall
// (Cp,e -0.5 at d/b 0.5), a side wall (-0.65) or the roof takes Cp,i =
// Cp,e.
TEST_F(PressureCoefficients, DominantOpeningInternalPressure) {
  struct Case {
    OpeningPositionTypeSet at;
    AreaRatioTypeSet ratio;
    double cpi1, cpi2;
  } cases[] = {{opt_SideA, art_1_5, 0.49, 0}, {opt_SideA, art_2, 0.49, 0},     {opt_SideA, art_3, 0.595, 0},
               {opt_SideA, art_6, 0.7, 0},    {opt_SideA, art_0_5, -0.3, 0},   {opt_SideC, art_6, -0.5, 0},
               {opt_Roof, art_6, -1.1, 0},    {opt_Roof, art_1, -0.3, -0.165}, {opt_SideC, art_2, -0.5, 0},
               {opt_SideC, art_3, -0.5, 0},   {opt_SideC, art_1_5, -0.5, 0},   {opt_SideB, art_2, -0.65, 0},
               {opt_SideD, art_3, -0.65, 0},  {opt_Roof, art_2, -1.1, 0},      {opt_Roof, art_3, -1.1, 0},
               {opt_SideC, art_1, -0.3, 0}};
  for (const Case& c : cases) {
    HandExample e;
    e.mark->setDominantOpeningType(dot_Dominant);
    e.mark->setOpeningPositionType(c.at);
    e.mark->setAreaRatioType(c.ratio);
    e.Run();
    EXPECT_NEAR(e.Set(1).GetCpi(1), c.cpi1, 1e-12) << int(c.at) << " " << int(c.ratio);
    EXPECT_NEAR(e.Set(1).GetCpi(2), c.cpi2, 1e-12) << int(c.at) << " " << int(c.ratio);
    EXPECT_NEAR(e.Find(1, blt_Internal)->GetCoefficient(1), c.cpi1, 1e-12);
  }
}

// The hand case of an opening on the leeward wall, wind on A: A2, TC2,
// eaves 6 m, V = 45 x 0.928 = 41.76 m/s, q = 0.6 x 41.76^2 = 1.0463 kPa.
// Ratio 2 and 3: Cp,i = Cp,e(leeward) = -0.5 (not 0.7 or 0.85 of it); the
// windward wall nets (0.7 - (-0.5)) x 1.0463 = 1.2556 kPa (the reduced
// -0.35 gave 1.0987). The same through the wind loads of a load mark.
TEST_F(PressureCoefficients, ALeewardDominantOpeningTakesTheLeewardPressureInside) {
  for (AreaRatioTypeSet ratio : {art_2, art_3}) {
    SixMetreShed e;
    e.mark->setDominantOpeningType(dot_Dominant);
    e.mark->setOpeningPositionType(opt_SideC);
    e.mark->setAreaRatioType(ratio);
    e.Run();
    ASSERT_TRUE(e.mark->calculated());
    const ViviDaviCalculationRecordClass* in = e.Find(1, blt_Internal);
    const ViviDaviCalculationRecordClass* ww = e.Find(1, blt_WindWall);
    ASSERT_TRUE(in && ww);
    EXPECT_NEAR(in->GetCoefficient(1), -0.5, 1e-12) << int(ratio);
    const double net = ww->GetPressure(wft_LSStrength, 1) - in->GetPressure(wft_LSStrength, 1);
    EXPECT_NEAR(net, 1.2556, 0.0001) << int(ratio);
    const bool onlyA[4] = {true, false, false, false};
    LiveLoadListClass list;
    ASSERT_TRUE(e.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, spt_Uniform, 0, onlyA,
                                           false, true, nullptr, list, nullptr));
    ASSERT_GE(list.count(), 1);
    EXPECT_EQ(list.GetItem(1)->name(), QStringLiteral("Windward Wall (Wall A)"));
    EXPECT_EQ(list.GetItem(1)->magnitude(), QStringLiteral("1.26")) << int(ratio);
  }
}

// Canopy 3000 under eaves 4000 in A2, TC2: r 0.75, 0.4 and -0.3; at z 4 m
// Mz,cat 0.91, V 40.95, q = 0.6 x 40.95^2 / 1000 = 1.0061: 0.402, -0.302.
TEST_F(PressureCoefficients, CanopyGetsSiteSpeedsAtItsEaves) {
  double f = 0, s = 0;
  CanopyCoefficients(0.05, f, s);  // treated as 0.1
  EXPECT_EQ(f, 1.2);
  EXPECT_EQ(s, -0.2);
  HandExample e;
  e.mark->setBuildingType(bt_Canopy);
  e.mark->terraindData()->setCategory(2);
  e.mark->canopyData()->setHeight(3000);
  e.mark->canopyData()->setEavesHeight(4000);
  e.Run();
  ASSERT_EQ(e.mark->numberOfCalculationData(), 4);
  const ViviDaviCalculationRecordClass* up = e.Find(1, blt_UpRoof);
  const ViviDaviCalculationRecordClass* down = e.Find(1, blt_DownRoof);
  ASSERT_TRUE(up && down);
  EXPECT_NEAR(up->GetCoefficient(1), 0.4, 1e-12);
  EXPECT_NEAR(up->GetPressure(wft_LSStrength, 1), 0.402, 0.0005);
  EXPECT_NEAR(down->GetPressure(wft_LSStrength, 1), -0.302, 0.0005);
  EXPECT_TRUE(AllFinite(*e.mark));
}

// Hoarding 20 x 10 m on the ground, A2, TC2, z at its top 10 m (Mz,cat 1.00):
// Cp,n = 1.3 + 0.5 (0.3 + log 2)(0.8 - 1) = 1.240; p = 0.6 x 45^2 x 1.24 = 1.506.
TEST_F(PressureCoefficients, FreeWallDesignedAtItsTop) {
  EXPECT_NEAR(FreeWallNetCoefficient(2, 1), 1.2399, 0.0001);
  EXPECT_NEAR(FreeWallNetCoefficient(10, 1), 1.2, 1e-12);  // 1.7 - 0.5
  // Narrower than 0.5 keeps the 0.5 value, never 0.
  EXPECT_NEAR(FreeWallNetCoefficient(0.2, 1), FreeWallNetCoefficient(0.5, 1), 1e-12);
  EXPECT_GT(FreeWallNetCoefficient(0.2, 1), 1.2);
  HandExample e;
  e.mark->setBuildingType(bt_Free_Wall);
  e.mark->terraindData()->setCategory(2);
  ViviDaviFreeWallDataClass& w = *e.mark->freeWallData();
  w.setLength(20000);
  w.setHeight(10000);
  w.setHeightAboveGround(0);
  w.setSolidity(1);
  e.Run();
  ASSERT_EQ(e.mark->numberOfCalculationData(), 1);
  const ViviDaviCalculationDataClass& s = e.Set(1);
  EXPECT_DOUBLE_EQ(s.height_z(), 10.0);
  EXPECT_NEAR(s.GetMzcat_(1), 1.00, 1e-12);
  EXPECT_NEAR(s.Cpe_ww(), 1.2399, 0.0001);
  EXPECT_NEAR(e.Find(1, blt_FreeWall)->GetPressure(wft_LSStrength, 1), 1.506, 0.0005);
}

// Free roofs: monoslope 10 degrees empty under, case A, wind on A: halves
// -0.3 + (-1.0 + 0.3) x 10/15 and -0.4 + (-0.6 + 0.4) x 10/15; a pitched
// roof with wind on B gives zones only, the far one -0.4 (blocked) / 0.2.
TEST_F(PressureCoefficients, FreeRoofTables) {
  HandExample e;
  e.mark->setBuildingType(bt_Free_Roof);
  ViviDaviFreeRoofDataClass& r = *e.mark->freeRoofData();
  r.setRoofType(frt_Monoslope);
  r.setPitch(10);
  r.setBlockedUnder(false);
  e.Run();
  ASSERT_EQ(e.mark->numberOfCalculationData(), 4);
  EXPECT_NEAR(e.Find(1, blt_UpRoof)->GetCoefficient(1), -0.3 - 0.7 * 10 / 15, 1e-12);
  EXPECT_NEAR(e.Find(1, blt_DownRoof)->GetCoefficient(1), -0.4 - 0.2 * 10 / 15, 1e-12);

  HandExample p;
  p.mark->setBuildingType(bt_Free_Roof);
  p.mark->freeRoofData()->setRoofType(frt_Pitched);
  p.mark->freeRoofData()->setBlockedUnder(true);
  p.mark->freeRoofData()->setLength(30000);
  p.Run();
  const ViviDaviCalculationDataClass& b = p.Set(2);
  bool sawFarA = false, sawFarB = false;
  for (int k = 1; k <= b.numberOfCalculationRecords(); ++k) {
    const ViviDaviCalculationRecordClass* rec = b.GetCalculationRecord(k);
    EXPECT_EQ(rec->location(), blt_FreeRoof);
    if (rec->extentFrom() > 0 && rec->extentTo() == 30 && rec->location2() == blt_FreeRoof)
      sawFarA = rec->GetCoefficient(1) == -0.4;
    if (rec->extentTo() == 30 && rec->location2() == blt_alt) sawFarB = rec->GetCoefficient(1) == 0.2;
  }
  EXPECT_TRUE(sawFarA);
  EXPECT_TRUE(sawFarB);
  EXPECT_TRUE(AllFinite(*p.mark));
}

// A failed input check leaves no sets, status failed, code 66; a pole is
// never a pass.
TEST_F(PressureCoefficients, FailedCheckAndPole) {
  HandExample e;
  e.mark->buildingData()->GetLevelData(1)->setHeight(-5000);
  e.mark->buildingData()->GetLevelData(2)->setHeight(0);
  e.mark->buildingData()->GetLevelData(2)->setFloorDepth(0);
  e.Run();
  EXPECT_EQ(e.mark->calculationStatus(), cst_CalculationFailed);
  EXPECT_EQ(e.mark->numberOfCalculationData(), 0);
  EXPECT_FALSE(e.mark->calculated());

  HandExample pole;
  pole.mark->setBuildingType(bt_Pole);
  pole.Run();
  EXPECT_NE(pole.mark->calculationStatus(), cst_CalculationPass);
  EXPECT_FALSE(pole.mark->checksNotMade().isEmpty());
  EXPECT_TRUE(Shown().isEmpty());
}
