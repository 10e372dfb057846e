// Racking forces at bays and the wind loads handed to the load module.
#include <gtest/gtest.h>

#include <cmath>

#include "LiveLoad.h"
#include "VeskTextUtils.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviCommonCalculationData.h"
#include "WindCalculationTestSupport.h"

using namespace wind_test;

class RackingAndLoads : public WindTest {};

namespace {

void SetPressure(HandExample& e, int dir, BuildingLocationTypeSet loc, double p) {
  ViviDaviCalculationDataClass& s = e.Set(dir);
  for (int k = 1; k <= s.numberOfCalculationRecords(); ++k)
    if (s.GetCalculationRecord(k)->location() == loc) s.GetCalculationRecord(k)->SetPressure(wft_LSStrength, 1, p);
}

}  // namespace

// Windward 0.9, leeward -0.5 kPa, flat roof (no roof term), eaves 3 m; the
// first bay (at 0, next at 6000) takes the strip 0-3 m:
// (3 x 3 x 0.9 + 3 x 3 x 0.5) / 2 = 6.3 kN. The middle bay of 0, 6000,
// 12000 takes 6 m: 12.6 kN; the last (12000) runs to the length 20 m: 8 m.
TEST_F(RackingAndLoads, RackingForceOfTheBayStrip) {
  HandExample e;
  e.SetEaves(3000);
  e.Run();
  SetPressure(e, 1, blt_WindWall, 0.9);
  SetPressure(e, 1, blt_LeeWall, -0.5);
  ViviDaviBayCollectionVClass& bays = *e.mark->bayCollectionV();
  ViviDaviBayClass* b0 = bays.CreateAndAddWindBay();
  ViviDaviBayClass* b1 = bays.CreateAndAddWindBay();
  b1->setDistance(6000);
  ViviDaviSelectRec s;
  s.WallType = wt_A;
  s.IsVerticalBay = true;
  e.mark->CalculateEndRackingForce(b0, s);
  EXPECT_NEAR(b0->rackingForce(), 6.3, 1e-9);
  ViviDaviBayClass* b2 = bays.CreateAndAddWindBay();
  b2->setDistance(12000);
  e.mark->CalculateEndRackingForce(b1, s);
  EXPECT_NEAR(b1->rackingForce(), 12.6, 1e-9);
  e.mark->CalculateEndRackingForce(b2, s);  // 6000/2 + 8000 = 11 m
  EXPECT_NEAR(b2->rackingForce(), 11 * 3 * 1.4 / 2, 1e-9);
  EXPECT_TRUE(std::isfinite(b2->rackingForce()));

  HandExample canopy;  // other kinds carry no racking force
  canopy.mark->setBuildingType(bt_Canopy);
  canopy.Run();
  b0->setRackingForce(5);
  canopy.mark->CalculateEndRackingForce(b0, s);
  EXPECT_EQ(b0->rackingForce(), 0);
}

// Roof terms, wind on A, pitches 22.5 (T 0.41421), eaves 3 m, overhang
// 0.6 m, facia 0.15 m, slopes 5 m: X' = 5 + 0.6 = 5.6, lever = T (2.8 - 0.6)
// + 3 + 0.15 = 4.0613, factor T X' lever / He = 3.1402 per kN/m. Upwind
// -0.5 x 3 m adds -4.7103, downwind -0.3 x 3 m takes off -2.8262: -1.8841.
// Gable ends, wind on D (side view): the strip runs from the eaves (0) over
// the ridge (2.0711) to 1.6569 m, and the gable adds the mean of the three,
// e = (0 + 2.0711 + 1.6569) / 3 = 1.2427 m, to the wall (the mean height
// of the gable over the strip is 1.1736): (3 + 1.2427) x 3 x 0.9 / 2 = 5.7276.
TEST_F(RackingAndLoads, RoofTermsAndGableHeight) {
  HandExample e;
  e.SetEaves(3000);
  e.SetPitches(22.5);
  e.Run();
  for (BuildingLocationTypeSet l : {blt_WindWall, blt_LeeWall}) SetPressure(e, 1, l, 0);
  SetPressure(e, 1, blt_UpRoof, -0.5);
  SetPressure(e, 1, blt_DownRoof, -0.3);
  ViviDaviBayCollectionVClass& bays = *e.mark->bayCollectionV();
  ViviDaviBayClass* b0 = bays.CreateAndAddWindBay();
  bays.CreateAndAddWindBay()->setDistance(6000);
  ViviDaviSelectRec s;
  s.IsVerticalBay = true;
  e.mark->CalculateEndRackingForce(b0, s);
  EXPECT_NEAR(b0->rackingForce(), -1.8841, 0.0005);

  HandExample g;
  g.SetEaves(3000);
  g.SetPitches(22.5);
  g.mark->roofData()->setRoofBType(rt_Gable);
  g.mark->roofData()->setRoofDType(rt_Gable);
  g.Run();
  SetPressure(g, 4, blt_WindWall, 0.9);
  SetPressure(g, 4, blt_LeeWall, 0);
  ViviDaviBayCollectionHClass& across = *g.mark->bayCollectionH();
  ViviDaviBayClass* h0 = across.CreateAndAddWindBay();
  across.CreateAndAddWindBay()->setDistance(6000);
  ViviDaviSelectRec side;
  side.WallType = wt_D;
  g.mark->CalculateSideRackingForce(h0, side);
  EXPECT_NEAR(h0->rackingForce(), 5.7276, 0.0005);

  HandExample flat;  // a flat roof has no gable and no roof term
  flat.SetEaves(3000);
  flat.Run();
  SetPressure(flat, 4, blt_WindWall, 0.9);
  SetPressure(flat, 4, blt_LeeWall, 0);
  ViviDaviBayClass* f0 = flat.mark->bayCollectionH()->CreateAndAddWindBay();
  flat.mark->bayCollectionH()->CreateAndAddWindBay()->setDistance(6000);
  flat.mark->CalculateSideRackingForce(f0, side);
  EXPECT_NEAR(f0->rackingForce(), 3 * 3 * 0.9 / 2, 1e-9);
}

// A bay's collected records are net of the internal pressure when asked;
// the scale takes the gross ones; a mark without results collects nothing.
TEST_F(RackingAndLoads, BaySurfaceRecords) {
  HandExample e;
  e.Run();
  ViviDaviSelectRec s;
  s.LocationType = blt_WindWall;
  s.IncludeInternals = true;
  ViviDaviCommonCalculationDataClass box(nullptr);
  e.mark->CollectBaySurfaceRecords(box, s);
  ASSERT_EQ(box.numberOfCalculationRecords(), 1);
  // One wall permeable? No: -0.3 internal, so 0.7 - (-0.3) = 1.0 of q.
  const double ww = e.Find(1, blt_WindWall)->GetPressure(wft_LSStrength, 1);
  EXPECT_NEAR(box.GetCalculationRecord(1)->GetPressure(wft_LSStrength, 1), ww / 0.7 * 1.0, 1e-9);
  EXPECT_NEAR(e.mark->GetMaxBaySurfacePressure(s), ww, 1e-12);

  HandExample none;
  none.mark->CollectBaySurfaceRecords(box, s);
  EXPECT_EQ(box.numberOfCalculationRecords(), 0);
  EXPECT_EQ(none.mark->GetMaxBaySurfacePressure(s), 0);
}

// Loads for a load mark: Wall A with direction A gives the windward wall;
// with D only the side zones, mirrored from the B end (len 20 m: the zone
// 0-7.5 becomes 12.5-20).
TEST_F(RackingAndLoads, WindLoadsOfOneSurface) {
  const bool onlyA[4] = {true, false, false, false};
  const bool onlyD[4] = {false, false, false, true};
  struct Case {
    const bool (&dirs)[4];
    SurfacePressuresTypeSet kind;
    QString firstName;
  } cases[] = {{onlyA, spt_Uniform, "Windward Wall (Wall A)"}, {onlyD, spt_Distributed, "Side Wall (Wall D)"}};
  for (const Case& c : cases) {
    HandExample e;
    LiveLoadListClass list;
    ASSERT_TRUE(e.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, c.kind, 0, c.dirs,
                                           false, false, nullptr, list, nullptr));
    ASSERT_GE(list.count(), 1);
    EXPECT_EQ(list.GetItem(1)->name(), c.firstName);
  }
  HandExample e;
  LiveLoadListClass list;
  e.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, spt_Distributed, 0, onlyD, false,
                             false, nullptr, list, nullptr);
  ASSERT_EQ(list.count(), 1);
  // Side zones -0.65 (0-7.5 m) and -0.5 (7.5-15), -0.3 (15-20) mirrored.
  EXPECT_TRUE(list.GetItem(1)->location().startsWith("0 5000 5000 12500 12500 20000"))
      << list.GetItem(1)->location().toStdString();
}

// A load mark gets the pressure of the use it designs (Cl 3.3.2): region
// B, TC2, eaves 6 m, windward wall 0.7 x 1.6788 = 1.1752 kPa for girts and
// cladding, 0.7 x 1.5151 = 1.0606 for the frame; the local zone WA1 (1.25 x
// 0.7 x 1.6788 = 1.4690) serves cladding whatever the use asked.
TEST_F(RackingAndLoads, WindLoadsCarryThePressureOfTheUseTheyDesign) {
  const bool onlyA[4] = {true, false, false, false};
  struct Case {
    WindPressureUse use;
    SurfacePressuresTypeSet kind;
    const char* magnitude;
  } cases[] = {{WindPressureUse::Cladding, spt_Uniform, "1.18"},
               {WindPressureUse::Structure, spt_Uniform, "1.06"},
               {WindPressureUse::Structure, spt_Local, "1.47 1.47 "},
               {WindPressureUse::Cladding, spt_Local, "1.47 1.47 "}};
  for (const Case& c : cases) {
    SixMetreShed e(rgt_B);
    LiveLoadListClass list;
    ASSERT_TRUE(e.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, c.use, c.kind, 0, onlyA, false, false, nullptr,
                                           list, nullptr));
    ASSERT_GE(list.count(), 1);
    EXPECT_EQ(list.GetItem(1)->magnitude(), QString::fromLatin1(c.magnitude)) << int(c.kind);
  }
}

// Local loads lie where their zones do (Table 5.6, a = 2 m): WA1 anywhere on
// the windward wall (0 to 20 m), SA1 (kl 1.5, up to a^2 = 4 m^2) within a =
// 2 m and SA2 (kl 2.0, 0.25 a^2 = 1 m^2) within 0.5 a = 1 m of the side
// wall's windward edge, which wall B has at its far end for wind on A (10 m
// wide): 8 to 10 m and 9 to 10 m. The zones' areas are no positions.
TEST_F(RackingAndLoads, LocalLoadsLieWhereTheirZonesDo) {
  const bool onlyA[4] = {true, false, false, false};
  const struct {
    BuildingAreaType area;
    QStringList locations;
  } cases[] = {{bat_WallA, {"0 20000 "}}, {bat_WallB, {"8000 10000 ", "9000 10000 "}}};
  for (const auto& c : cases) {
    SixMetreShed e(rgt_B);
    LiveLoadListClass list;
    ASSERT_TRUE(e.mark->CalculateWindLoads(c.area, wft_LSStrength, WindPressureUse::Cladding, spt_Local, 0, onlyA,
                                           false, false, nullptr, list, nullptr));
    QStringList locations;
    for (int i = 1; i <= list.count(); ++i) locations << list.GetItem(i)->location();
    EXPECT_EQ(locations, c.locations) << int(c.area);
  }
}

// 0.8712 kPa reads "0.87"; a load is appended, what was there stays.
TEST_F(RackingAndLoads, UniformLoadTextAndFailedCalculation) {
  HandExample e;
  e.mark->setARIStrength(500);
  const bool onlyA[4] = {true, false, false, false};
  LiveLoadListClass list;
  list.Add(std::make_unique<LiveLoadClass>(nullptr))->setName("kept");
  ASSERT_TRUE(e.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, spt_Uniform, 0, onlyA,
                                         false, false, nullptr, list, nullptr));
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.GetItem(1)->name(), "kept");
  // 0.677 kPa -> "0.68", over the whole length "0 20000 'Wall A".
  EXPECT_EQ(list.GetItem(2)->magnitude(), "0.68");
  EXPECT_EQ(list.GetItem(2)->location(), "0 20000 'Wall A");
  // A calculated mark is not recalculated: a pressure of 0.8712 reads "0.87".
  SetPressure(e, 1, blt_WindWall, 0.8712);
  list.Clear();
  ASSERT_TRUE(e.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, spt_Uniform, 0, onlyA,
                                         false, false, nullptr, list, nullptr));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.GetItem(1)->magnitude(), "0.87");

  HandExample bad;
  bad.mark->buildingData()->GetLevelData(1)->setHeight(-5000);
  bad.mark->buildingData()->GetLevelData(2)->setHeight(0);
  bad.mark->buildingData()->GetLevelData(2)->setFloorDepth(0);
  EXPECT_FALSE(bad.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, spt_Distributed, 0,
                                            onlyA, false, false, nullptr, list, nullptr));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.GetItem(1)->name(), "Windward Wall (Wall A)");
  EXPECT_EQ(bad.mark->calculationStatus(), cst_CalculationFailed);
  EXPECT_TRUE(Shown().isEmpty());
}

// A pole's pressures are not worked out: it hands no loads over and says
// so, it does not pass for a mark without wind.
TEST_F(RackingAndLoads, PoleHandsNoLoadsOver) {
  HandExample pole;
  pole.mark->setBuildingType(bt_Pole);
  const bool all[4] = {true, true, true, true};
  for (SurfacePressuresTypeSet kind : {spt_Uniform, spt_Distributed}) {
    LiveLoadListClass list;
    list.Add(std::make_unique<LiveLoadClass>(nullptr))->setName("kept");
    EXPECT_FALSE(pole.mark->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, kind, 0, all,
                                               true, true, nullptr, list, nullptr));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.GetItem(1)->name(), "kept");
  }
  EXPECT_EQ(pole.mark->calculationStatus(), cst_CalculationNotFullyChecked);
}

// A 30-degree upwind slope at h/d 0.89 has about -0.28 and 0.22 (Table
// 5.3(B)): its positive alternative is handed over only when alternatives are asked.
TEST_F(RackingAndLoads, AlternativesOnlyWhenAsked) {
  const bool onlyA[4] = {true, false, false, false};
  struct Case {
    bool incAlt;
    int loads;
  } cases[] = {{false, 1}, {true, 2}};
  for (const Case& c : cases) {
    HandExample e;
    e.SetPitches(30);
    LiveLoadListClass list;
    ASSERT_TRUE(e.mark->CalculateWindLoads(bat_RoofA, wft_LSStrength, WindPressureUse::Structure, spt_Uniform, 0, onlyA,
                                           c.incAlt, false, nullptr, list, nullptr));
    ASSERT_EQ(list.count(), c.loads) << c.incAlt;
    EXPECT_EQ(list.GetItem(1)->name(), c.incAlt ? "Windward Slope (alt) (Wall A)" : "Windward Slope (Wall A)");
  }
}

// Canopies, free walls and poles have no internal pressure, so no loads.
TEST_F(RackingAndLoads, StructuresWithoutInternalPressureGiveNoLoads) {
  const bool all[4] = {true, true, true, true};
  for (BuildingTypeSet t : {bt_Canopy, bt_Free_Wall}) {
    HandExample e;
    e.mark->setBuildingType(t);
    LiveLoadListClass list;
    e.mark->CalculateWindLoads(bat_RoofA, wft_LSStrength, WindPressureUse::Structure, spt_Uniform, 0, all, true, true,
                               nullptr, list, nullptr);
    EXPECT_EQ(list.count(), 0) << int(t);
  }
}
