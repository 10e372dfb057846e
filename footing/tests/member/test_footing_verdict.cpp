// The verdict of a calculated footing: the checks it fails with their
// ratios, and the load sets that add nothing.
#include "DodeDizuMemberLoad.h"
#include "FootingTestSupport.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

namespace footing_test {
namespace {

class FootingVerdictTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    f = m.footing;
    f->setFootSoil(TestSoil(*m.model->soilStrataData(), 150, 18, 26));
    f->setFootingType(est_Square);
  }
  void Given(double b, double depth, double founding) {
    f->setMinBredth(b);
    f->setFootingDepth(depth);
    f->setFoundingDepth(founding);
    f->setAutoSelect(false);
  }
  DodeDizuAdditionalLoadClass* AddLoad(DodeDizuLoadCollectionClass* set, double force, double e) {
    DodeDizuAdditionalLoadClass* load = set->CreateAndAddAdditionalLoad();
    load->setForce(force);
    load->setUseGravityForce(true);
    load->setHOffset(e);
    return load;
  }
  void Run() {
    f->SetToCalculate();
    f->Calculate(true, true, false, &settings, nullptr);
  }
  ModelWithFooting m;
  DodeDizuMemberClass* f = nullptr;
  VeskSystemDataClass settings{nullptr};
};

TEST_F(FootingVerdictTest, FailedChecksNameEachCheckWithItsLargestRatio) {
  struct Case {
    const char* what;
    double b, load, uplift;
    QStringList failed;
  } cases[] = {
      // 1500 square 600 deep on 150 kPa, 200 kN at 150 mm: corners
      // 200/2.25 + 30/0.5625 = 88.89 + 53.33 = 142.22 kPa; 0.948: adequate.
      {"adequate", 1500, 200, 0, {}},
      // 1200 given: 200/1.44 + 30/0.288 = 138.89 + 104.17 = 243.06 kPa;
      // 243.06/150 = 1.620.
      {"bearing", 1200, 200, 0, {QStringLiteral("Bearing f/F = 1.62 > 1.00")}},
      // 1200 square 400 deep founded 1000 in γ 18, φ 26°, 30 kN uplift and
      // no load set: soil 26.78 + concrete 13.82 = 40.60 kN against
      // 1.4 x 30 = 42 kN, 1.034.
      {"uplift", 1200, 0, 30, {QStringLiteral("Uplift f/F = 1.03 > 1.00")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    if (c.uplift > 0) {
      Given(c.b, 400, 1000);
      f->setIncludeWtFooting(true);
      f->setCheckForUpLift(true);
      f->setAddUpliftLoad(c.uplift);
    } else {
      Given(c.b, 600, 600);
      f->setCheckForUpLift(false);
      f->setAddUpliftLoad(0);
    }
    if (c.load > 0) AddLoad(f->CreateAndAddLoadCollection(), c.load, 150);
    Run();
    ASSERT_TRUE(f->calculated());
    EXPECT_EQ(f->FailedChecks(), c.failed);
    EXPECT_EQ(f->calculationStatus() == cst_CalculationFailed, !c.failed.isEmpty());
  }
}

TEST_F(FootingVerdictTest, ALoadSetWithNothingTickedIsNamed) {
  Given(1500, 600, 600);
  DodeDizuLoadCollectionClass* taking = f->CreateAndAddLoadCollection();
  taking->setName(QStringLiteral("Roof"));
  AddLoad(taking, 200, 0);
  // A reaction with none of its actions ticked and an added load not
  // counted as gravity: the set adds nothing.
  DodeDizuLoadCollectionClass* empty = f->CreateAndAddLoadCollection();
  empty->setName(QStringLiteral("Floor"));
  DodeDizuMemberLoadClass* reaction = empty->CreateAndAddMemberLoad();
  reaction->setUseGravityForce(false);
  reaction->setUseLateralForce(false);
  reaction->setUseGravityMoment(false);
  reaction->setUseLateralMoment(false);
  reaction->setUseAxialForce(false);
  AddLoad(empty, 50, 0)->setUseGravityForce(false);
  // A set not applied is no part of the design.
  f->CreateAndAddLoadCollection()->setToApply(false);
  EXPECT_EQ(f->LoadSetsTakingNothing(),
            QStringList{QStringLiteral("Load set \"Floor\" adds nothing: none of its actions is ticked.")});
  reaction->setUseAxialForce(true);
  EXPECT_TRUE(f->LoadSetsTakingNothing().isEmpty());
}

// A footing nothing loads is not designed, never adopted at its smallest
// trial size: no load set, a set that adds nothing or one not applied, and
// no uplift. An uplift load alone is a load.
TEST_F(FootingVerdictTest, AFootingWithNoLoadIsNotDesigned) {
  const struct {
    const char* what;
    double force;  // kN of an added load, 0: none
    bool counted, applied;
    double uplift;
    bool designed;
  } cases[] = {
      {"no load set", 0, false, true, 0, false},
      {"an added load not counted as gravity", 200, false, true, 0, false},
      {"a set not applied", 200, true, false, 0, false},
      {"uplift alone", 0, false, true, 30, true},
      {"200 kN", 200, true, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VeskHeadlessMessages().clear();
    while (f->numberOfLoadCollections() > 0) f->RemoveLoadCollection(f->GetLoadCollection(1));
    Given(1500, 400, 1000);
    f->setIncludeWtFooting(true);
    f->setCheckForUpLift(c.uplift > 0);
    f->setAddUpliftLoad(c.uplift);
    if (c.force > 0) {
      DodeDizuLoadCollectionClass* set = f->CreateAndAddLoadCollection();
      AddLoad(set, c.force, 0)->setUseGravityForce(c.counted);
      set->setToApply(c.applied);
    }
    Run();
    EXPECT_EQ(f->hasNoLoad(), !c.designed);
    EXPECT_EQ(f->calculated(), c.designed);
    EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty()) << "no message while loads are still to come";
  }
}

}  // namespace
}  // namespace footing_test
