// Sizing and checks of a footing, against hand calculations.
#include <cmath>

#include "DodeDizuFootingCalculation.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "FootingTestSupport.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"

namespace footing_test {
namespace {

class FootingCalculationTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    ASSERT_NE(settings.footSystemData(), nullptr);
    f = m.footing;
  }
  void Soil(double q, double gamma, double phi, double c = 0) {
    f->setFootSoil(TestSoil(*m.model->soilStrataData(), q, gamma, phi, c));
  }
  void Shape(ElementShapeTypeSet type, double minB, double depth, double founding, bool autoSelect) {
    f->setFootingType(type);
    f->setFoundingDepth(founding);
    f->setFootingDepth(depth);
    f->setMinBredth(minB);
    f->setAutoSelect(autoSelect);
  }
  DodeDizuLoadCollectionClass* Set() {
    if (!set) set = f->CreateAndAddLoadCollection();
    return set;
  }
  DodeDizuAdditionalLoadClass* AddLoad(double force, double h = 0, double v = 0) {
    DodeDizuAdditionalLoadClass* load = Set()->CreateAndAddAdditionalLoad();
    load->setForce(force);
    load->setUseGravityForce(true);
    load->setHOffset(h);
    load->setVOffset(v);
    return load;
  }
  DodeDizuCombinationDataSaveDataType Run() {
    f->SetToCalculate();
    f->Calculate(true, true, false, &settings, nullptr);
    const DodeDizuCombinationDataClass* r = f->currentCombinationData();
    EXPECT_NE(r, nullptr);
    return r ? r->resultData : DodeDizuCombinationDataSaveDataType{};
  }
  DodeDizuSystemDataSaveDataType& foot() { return settings.footSystemData()->footData; }

  ModelWithFooting m;
  DodeDizuMemberClass* f = nullptr;
  DodeDizuLoadCollectionClass* set = nullptr;
  VeskSystemDataClass settings{nullptr};
};

// One load of 200 kN on a square on 150 kPa; every size in mm.
struct SquareCase {
  const char* what;
  double minB, e, ey, sf;
  bool autoSelect;
  double size, finalPressure, ratio;
  bool fails;
};

TEST_F(FootingCalculationTest, SquareUnderAnEccentricLoadTakesTheCornerPressure) {
  const SquareCase cases[] = {
      // P/A = 200/1.5² = 88.89; Z = 1.5³/6 = 0.5625, u = 200·0.15/0.5625 =
      // 53.33; corners 142.22 and 35.56; 142.22/150 = 0.948.
      {"given 1500", 1500, 150, 0, 1.0, false, 1500, 142.22, 0.948, false},
      // 1450: 200/2.1025 + 30/0.5081 = 95.12 + 59.04 = 154.2 > 150, so 1500.
      {"sized from 1200", 1200, 150, 0, 1.0, true, 1500, 142.22, 0.948, false},
      // Loads ×1.5: 1750: 300/3.0625 + 45/0.8932 = 97.96 + 50.38 = 148.3;
      // 1700: 103.81 + 54.96 = 158.8 > 150.
      {"factor 1.5 on the loads", 1200, 150, 0, 1.5, true, 1750, 148.34, 0.989, false},
      // 1200 given: 200/1.44 + 30/0.288 = 138.89 + 104.17 = 243.06; 1.620.
      {"given 1200 fails", 1200, 150, 0, 1.0, false, 1200, 243.06, 1.620, true},
      // e 300 > 1500/6: part of the base lifts, 2R/(3·B·(B/2 − e)) =
      // 400/(3·1.5·0.45) = 197.53; 1.317.
      {"beyond the middle third", 1500, 300, 0, 1.0, false, 1500, 197.53, 1.317, true},
      // Sizing grows until the resultant is inside the middle third:
      // B = 6e = 1800 (61.73 + 61.73 = 123.5, least corner 0).
      {"sized into the middle third", 1200, 300, 0, 1.0, true, 1800, 123.46, 0.823, false},
      // Both ways beyond the middle third on a given footing: no contact
      // pressure can be formed, the bearing fails.
      {"two-way beyond the middle third", 1500, 300, 300, 1.0, false, 1500, 999 * 150, 999, true},
  };
  for (const SquareCase& c : cases) {
    SCOPED_TRACE(c.what);
    set = nullptr;
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    Soil(150, 20, 30);
    Shape(est_Square, c.minB, 600, 600, c.autoSelect);
    foot().SafetyFactorGravity = c.sf;
    AddLoad(200, c.e, c.ey);
    const auto r = Run();
    EXPECT_DOUBLE_EQ(r.Bredth, c.size);
    EXPECT_NEAR(r.FinalBearingPressure, c.finalPressure, 0.01 * c.finalPressure / 100 + 0.005);
    EXPECT_NEAR(r.BearingCapacityRatio, c.ratio, 0.0006);
    EXPECT_EQ(r.BearingFailure, c.fails);
    EXPECT_TRUE(std::isfinite(r.FinalBearingPressure));
    EXPECT_TRUE(InputErrorCodes.IsEmpty());
  }
}

TEST_F(FootingCalculationTest, GivenSquareReportsItsCornersAndMeanPressure) {
  Soil(150, 20, 30);
  Shape(est_Square, 1500, 600, 600, false);
  AddLoad(200, 150);
  const auto r = Run();
  EXPECT_NEAR(r.GravityBearingPressure, 88.89, 0.005);  // 200/2.25
  EXPECT_NEAR(r.EccentricityBearingPressure, 142.22, 0.005);
  EXPECT_NEAR(r.BearingArea, 200.0 / 150, 1e-9);        // the area the load needs
  EXPECT_EQ(f->calculationStatus(), cst_CalculationPass);
}

TEST_F(FootingCalculationTest, ConcentricSizingRoundsUpToTheIncrement) {
  struct Case {
    const char* what;
    ElementShapeTypeSet type;
    double load, breadth, width, pressure;
  } cases[] = {
      // √(4·1.0/π) = 1.128 m → 1150: 100/(π/4·1.15²) = 96.28 kPa.
      {"circle", est_Circle, 100, 1150, 1150, 96.28},
      // 2.25 m²/m at a metre's breadth: width 2250, 100 kPa exactly.
      {"strip", est_Strip, 225, 1000, 2250, 100.0},
      // √1.5 = 1.2247 → 1250: 150/1.5625 = 96.0.
      {"square", est_Square, 150, 1250, 1250, 96.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set = nullptr;
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    Soil(100, 20, 30);
    Shape(c.type, 200, 300, 600, true);
    AddLoad(c.load);
    const auto r = Run();
    EXPECT_DOUBLE_EQ(c.type == est_Circle ? r.Diameter : r.Bredth, c.breadth);
    if (c.type == est_Strip) EXPECT_DOUBLE_EQ(r.RectangleWidth, c.width);
    EXPECT_NEAR(r.GravityBearingPressure, c.pressure, 0.005);
    EXPECT_LE(r.BearingCapacityRatio, 1.0);
    EXPECT_FALSE(r.BearingFailure);
    EXPECT_DOUBLE_EQ(r.EccentricityBearingPressure, 0);  // a central load has no corners of its own
  }
}

TEST_F(FootingCalculationTest, GrowthStepLandsOnAMultipleOfTheStep) {
  Shape(est_Circle, 420, 300, 600, true);
  DodeDizuCombinationDataClass* r = SizedResult(*f);
  DodeDizuFootingCalculation calc(*f, &settings, false);
  double B = 420, W = 420;
  r->resultData.BearingArea = 1;
  calc.GrowFootingSize(B, W, 1);
  EXPECT_DOUBLE_EQ(B, 500);  // 420 + 50 = 470, up to 500
  EXPECT_DOUBLE_EQ(W, 500);
  B = W = 420;
  r->resultData.BearingArea = 0;
  calc.GrowFootingSize(B, W, 1);
  EXPECT_DOUBLE_EQ(B, 450);  // only rounded up
}

// Uplift on a 1200 square 400 deep founded 1000 in γ 18, φ 26°:
// t = tan 26° = 0.48773, H = 1.0 m.
TEST_F(FootingCalculationTest, UpliftCountsTheSoilWedgesOnceAndTheConcrete) {
  struct Case {
    const char* what;
    bool autoSelect;
    double size, soil, concrete, ratio;
    bool fails;
  } cases[] = {
      // soil 18·(2·1.2·0.48773 + 4/3·0.48773²) = 18·1.48772 = 26.78;
      // concrete 1.44·0.4·24 = 13.82; 30·1.4/40.60 = 1.034.
      {"given", false, 1200, 26.779, 13.824, 1.0345, true},
      // 1250: 18·(2·1.25·0.48773 + 0.31717) = 27.66; 1.5625·0.4·24 = 15.0;
      // 42/42.66 = 0.985.
      {"sized", true, 1250, 27.657, 15.0, 0.9846, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soil(150, 18, 26);
    Shape(est_Square, 1200, 400, 1000, c.autoSelect);
    f->setIncludeWtFooting(true);
    f->setCheckForUpLift(true);
    f->setAddUpliftLoad(30);
    const auto r = Run();
    EXPECT_DOUBLE_EQ(std::fmax(r.Bredth, r.UpBredth), c.size);
    EXPECT_NEAR(r.WeightSoil, c.soil, 0.001);
    EXPECT_NEAR(r.WeightConc, c.concrete, 0.001);
    EXPECT_NEAR(r.UpliftCapacityRatio, c.ratio, 0.0005);
    EXPECT_EQ(r.UpliftFailure, c.fails);
    EXPECT_EQ(f->calculationStatus(), c.fails ? cst_CalculationFailed : cst_CalculationPass);
  }
}

TEST_F(FootingCalculationTest, UpliftSoilWeightPerShape) {
  struct Case {
    ElementShapeTypeSet type;
    double B, W, weight;
  } cases[] = {
      // γ(2Bt·H² + 4/3·t²H³) = 18·1.48772
      {est_Square, 1200, 1200, 26.779},
      // γ(t·H²(B + W) + 4/3·t²H³) = 18·(0.48773·3.2 + 0.31717) = 33.802
      {est_Rectangle, 1200, 2000, 33.802},
      // a metre of strip: γ·t·H² = 18·0.48773
      {est_Strip, 1000, 2000, 8.779},
      // frustum less the prism: γπ(r·t·H² + t²H³/3) = 18π(0.29264 + 0.07929)
      {est_Circle, 1200, 1200, 21.032},
  };
  Soil(150, 18, 26);
  for (const Case& c : cases) {
    Shape(c.type, c.B, 400, 1000, false);
    DodeDizuCombinationDataClass* r = SizedResult(*f);
    r->resultData.SoilMass = 18;
    r->resultData.FrictionAngle = 26;
    DodeDizuFootingCalculation calc(*f, &settings, false);
    EXPECT_NEAR(calc.UpliftSoilWeight(c.B, c.W, 400), c.weight, 0.001) << c.type;
    r->resultData.FrictionAngle = 0;  // no cone without friction
    EXPECT_DOUBLE_EQ(calc.UpliftSoilWeight(c.B, c.W, 400), 0) << c.type;
  }
}

TEST_F(FootingCalculationTest, UpliftWithNothingToGrowStopsAtOnceFailed) {
  Soil(150, 18, 0);
  Shape(est_Circle, 1200, 400, 1000, true);
  f->setCheckForUpLift(true);
  f->setAddUpliftLoad(30);
  const auto r = Run();
  EXPECT_DOUBLE_EQ(r.UpDiameter, 1200);  // nothing grew
  EXPECT_DOUBLE_EQ(r.UpliftCapacityRatio, 999);
  EXPECT_TRUE(r.UpliftFailure);
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
}

// A load set whose combination lifts the footing (a net upward reaction of
// 30 kN) is checked in uplift whatever the box; the box only adds the typed
// uplift load. The 1200 square above: T = 26.779 + 13.824 = 40.603 kN.
TEST_F(FootingCalculationTest, ANetUpwardReactionIsCheckedWhateverTheBox) {
  struct Case {
    const char* what;
    bool box;
    double typed, lift, ratio;
    bool fails;
  } cases[] = {
      // 1.4 x 30 / 40.603 = 1.0344
      {"box off", false, 0, 30, 1.0344, true},
      // the typed 10 kN is not asked for: the same
      {"box off, a typed load", false, 10, 30, 1.0344, true},
      // 1.4 x (30 + 10) / 40.603 = 1.3792
      {"box on, the typed load added", true, 10, 30, 1.3792, true},
      // 1.4 x 10 / 40.603 = 0.3448
      {"box off, a smaller lift", false, 0, 10, 0.3448, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set = nullptr;
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    Soil(150, 18, 26);
    Shape(est_Square, 1200, 400, 1000, false);
    f->setIncludeWtFooting(true);
    f->setCheckForUpLift(c.box);
    f->setAddUpliftLoad(c.typed);
    DodeDizuMemberLoadCombinationDataClass* up = Set()->CreateAndAddCombinationData();
    up->setName(QStringLiteral("DL+BC2"));
    up->combinationData.TotalGForce = -c.lift;
    up->combinationData.UpLiftForce = c.lift;
    EXPECT_TRUE(f->ChecksUplift());
    const auto r = Run();
    EXPECT_NEAR(r.WeightSoil + r.WeightConc, 40.603, 0.001);
    EXPECT_NEAR(r.UpliftCapacityRatio, c.ratio, 0.0005);
    EXPECT_EQ(r.UpliftFailure, c.fails);
    EXPECT_EQ(f->calculationStatus(), c.fails ? cst_CalculationFailed : cst_CalculationPass);
    EXPECT_EQ(!f->FailedChecks().isEmpty(), c.fails);
  }
}

TEST_F(FootingCalculationTest, UpliftNotAskedForIsNeitherRatedNorFailed) {
  // The same 30 kN uplift on the 1200 circle fails when checked (999,
  // above); with the check off it is no check at all. The footing carries
  // 200 kN down: without any load it would not be designed.
  Soil(150, 18, 0);
  Shape(est_Circle, 1200, 400, 1000, true);
  f->setCheckForUpLift(false);
  f->setAddUpliftLoad(30);
  AddLoad(200);
  const auto r = Run();
  EXPECT_DOUBLE_EQ(r.UpliftCapacityRatio, 0);
  EXPECT_FALSE(r.UpliftFailure);
  EXPECT_EQ(f->calculationStatus(), cst_CalculationPass);
}

// 1500 square founded 600 in γ 20, φ 30°, c 0; "DL" 200 kN down.
TEST_F(FootingCalculationTest, SlidingTakesPassiveBandAndBaseFriction) {
  struct Case {
    double lateral, ratio;
    bool fails;
  } cases[] = {
      // Kp = 3; passive 3·20·0.6²/2·1.5 = 16.2; friction 200·tan 30° =
      // 115.47; 30/131.67 = 0.228.
      {30, 0.2278, false},
      // 150/131.67 = 1.139.
      {150, 1.1392, true},
  };
  for (const Case& c : cases) {
    set = nullptr;
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    Soil(150, 20, 30);
    Shape(est_Square, 1500, 600, 600, false);
    f->setCheckAsLateral(true);
    DodeDizuMemberLoadCombinationDataClass* dl = Set()->CreateAndAddCombinationData();
    dl->setName(QStringLiteral("DL"));
    dl->combinationData.TotalGForce = 200;
    dl->combinationData.GravityForce = 200;
    dl->combinationData.LateralForceX = c.lateral;
    const auto r = Run();
    const auto x = f->currentCombinationData()->localDataX()->localData;
    EXPECT_NEAR(x.PassiveResistance, 16.2, 1e-9);
    EXPECT_NEAR(x.SlidingResistance, 115.47, 0.005);
    EXPECT_NEAR(x.SlidingCapacityRatio, c.ratio, 0.0005);
    EXPECT_EQ(r.SlidingFailure, c.fails);
  }
}

TEST_F(FootingCalculationTest, SlidingWithNoResistanceFails) {
  // Founded in disturbed soil only and lifted off: nothing resists 10 kN.
  Soil(150, 20, 30);
  Shape(est_Square, 1500, 600, 600, false);
  f->setCheckAsLateral(true);
  f->setDisturbedSoilDepth(600);
  DodeDizuMemberLoadCombinationDataClass* dl = Set()->CreateAndAddCombinationData();
  dl->setName(QStringLiteral("DL"));
  dl->combinationData.LateralForceX = 10;
  const auto r = Run();
  EXPECT_DOUBLE_EQ(f->currentCombinationData()->localDataX()->localData.SlidingCapacityRatio, 998);
  EXPECT_TRUE(r.SlidingFailure);
}

TEST_F(FootingCalculationTest, PierWithoutEmbeddedLengthFailsLaterally) {
  // A 600 square pier 1500 deep whose disturbed soil reaches its base.
  Soil(150, 20, 30);
  Shape(est_Square, 600, 1500, 1500, false);
  f->setCheckAsLateral(true);
  f->setDisturbedSoilDepth(1500);
  DodeDizuMemberLoadCombinationDataClass* dl = Set()->CreateAndAddCombinationData();
  dl->setName(QStringLiteral("DL"));
  dl->combinationData.LateralForceY = 5;
  const auto r = Run();
  EXPECT_DOUBLE_EQ(f->currentCombinationData()->localDataY()->localData.LateralCapacityRatioBottom, 998);
  EXPECT_TRUE(r.PressureFailureBottom);
}

TEST_F(FootingCalculationTest, ZeroBearingPressureHaltsTheCalculation) {
  Soil(0, 20, 30);
  Shape(est_Square, 1500, 600, 600, false);
  AddLoad(100);
  Run();
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(f->calculated());
}

TEST_F(FootingCalculationTest, AFrictionAngleTheSoilEditorRefusesHaltsTheCalculation) {
  // 0 and 89.9 design (tan 89.9 is large but finite); 90 and beyond, a
  // negative angle and a non-number, as an old file may hold, halt it.
  struct Case {
    double phi;
    bool designs;
  } cases[] = {{0, true}, {30, true}, {89.9, true}, {90, false}, {120, false}, {-1, false}, {std::nan(""), false}};
  for (const Case& c : cases) {
    InputErrorCodes.Clear();
    set = nullptr;
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    Soil(150, 20, 0);
    // The setter refuses nothing; the stored value is what a file gave.
    f->footSoil()->soilData.FrictionAngle = c.phi;
    Shape(est_Square, 1500, 600, 600, false);
    AddLoad(100);
    f->SetToCalculate();
    f->Calculate(true, true, false, &settings, nullptr);
    EXPECT_EQ(f->calculated(), c.designs) << c.phi;
    EXPECT_EQ(InputErrorCodes.Contains(icc_CalculationHalted), !c.designs) << c.phi;
  }
}

TEST_F(FootingCalculationTest, EqualSetsLetTheFirstGovern) {
  Soil(150, 20, 30);
  Shape(est_Square, 1500, 600, 600, false);
  for (int i = 0; i < 2; ++i) {
    set = nullptr;
    AddLoad(200, 150);
  }
  Run();
  EXPECT_EQ(f->criticalCase(), 1);
  ASSERT_EQ(f->numberOfCriticalStressFactors(), 2);
  EXPECT_DOUBLE_EQ(f->GetCriticalStressFactor(1)->factorsData.MaximumRatio,
                   f->GetCriticalStressFactor(2)->factorsData.MaximumRatio);
  // A heavier second set governs.
  f->GetLoadCollection(2)->GetAdditionalLoad(1)->setForce(250);
  Run();
  EXPECT_EQ(f->criticalCase(), 2);
}

}  // namespace
}  // namespace footing_test
