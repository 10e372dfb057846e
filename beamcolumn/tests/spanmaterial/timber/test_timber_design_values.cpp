// Timber design values that come from the linked library objects alone.
#include "BeamColumnTestSupport.h"
#include <numbers>

#include "TimberDesignValues.h"

using namespace beamcolumn_test;

namespace {

// Checks functions that take library objects or plain records directly, with no timber choice in
// between. The job only supplies materials and their grades, on which a test sets the few values
// that matter before it calls the function. Where one result feeds another, as with the moisture,
// the test passes it along in the same order.
class TimberDesignValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  TestCompJobClass job;
};

// J22 is used only when it is not 0, the type allows it and the width exceeds the rounded check;
// otherwise J21 is used. If that is 0 too, the moisture decides: 15 or less counts as seasoned. In
// the round case, an unrounded 74.6 would make 75 the wider and wrongly give 2.4.
TEST_F(TimberDesignValuesTest, J2FallsBackByWidthAndThenByTheGradesMoisture) {
  const struct {
    TimberType type;
    double j21, j22, widthCheck, width;
    int moisture;
    double expected;
  } cases[] = {
      {GLB, 2.5, 0, 10, 90, 12, 2.5},   // J22 of 0: J21
      {GLB, 0, 0, 10, 90, 16, 3},       // both 0, unseasoned: 3
      {GLB, 0, 0, 10, 90, 15, 2},       // both 0, seasoned: 2
      {SST, 1.8, 2.4, 75, 90, 12, 2.4}, // wider than the check: J22
      {SST, 1.8, 2.4, 90, 90, 12, 1.8}, // not wider: J21
      {RT, 1.8, 2.4, 74.6, 75, 12, 1.8}, // the check rounds to 75
      {LVL, 1.8, 2.4, 10, 90, 12, 1.8}, // J22 applies to glulam, round and sawn only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.type) << " " << c.j21 << " " << c.j22 << " " << c.moisture);
    TimberMaterialClass* m = job.AddTimber(QStringLiteral("T"), c.type);
    m->setJ21(c.j21);
    m->setJ22(c.j22);
    m->setJ2WidthCheck(c.widthCheck);
    TimberGradeClass* grade = m->GetGrade(1);
    grade->setMoisture(c.moisture);
    EXPECT_DOUBLE_EQ(TimberJ2(m, grade, c.width), c.expected);
  }
  // Missing objects give 0 and are not dereferenced.
  EXPECT_EQ(TimberJ2(nullptr, nullptr, 90), 0);
}

TEST_F(TimberDesignValuesTest, ManufacturedFactorsPickTheirEntry) {
  ManufacturedDataRecord record;
  record.ChiShear[0] = 0.9;
  record.ChiShear[1] = 0.8;
  record.ChiShear[2] = 0.7;
  // Case numbers count from 1, while the array counts from 0. Numbers outside 1 to 3 fall back to
  // the first entry instead of reading beyond the array.
  for (auto [caseNumber, expected] : {std::pair{0, 0.9}, {1, 0.9}, {2, 0.8}, {3, 0.7}, {7, 0.9}})
    EXPECT_DOUBLE_EQ(ManufacturedChi(record.ChiShear, caseNumber), expected) << caseNumber;

  // K1 entries 1, 1.4, 1.65, 1.7, 1.75, 1.75
  EXPECT_DOUBLE_EQ(ManufacturedK1(record, 1.2), 1.0) << "exactly between 1 and 1.4: the lower entry";
  // 1.68 is 0.02 from 1.7 and 0.03 from 1.65, so the nearest entry is not the lower one here.
  EXPECT_DOUBLE_EQ(ManufacturedK1(record, 1.68), 1.7);
  EXPECT_DOUBLE_EQ(ManufacturedK1(record, 9), 1.75);
  // Comparisons with NaN are false, so no entry can count as closer. The result must still be a
  // usable factor, the first entry.
  EXPECT_DOUBLE_EQ(ManufacturedK1(record, std::nan("")), 1.0);
}

// An unseasoned grade ignores the stored moisture and reads as 1 or 0 for remaining green or not.
// A seasoned or missing grade reads the stored value. The engine gets at least 15, so the reads 0,
// 1 and 12 all become 15 while 18 passes through. Green in the engine needs both a read of 1 and a
// grade moisture of 25.
TEST_F(TimberDesignValuesTest, MoistureReadAndHandedToTheEngine) {
  TimberMaterialClass* m = job.AddTimber(QStringLiteral("T"), SST);
  TimberGradeClass* green = m->GetGrade(1);
  green->setMoisture(20);
  TimberGradeClass* wet = m->GetGrade(2);
  wet->setMoisture(25);
  TimberGradeClass* seasoned = m->GetGrade(3);
  seasoned->setMoisture(12);
  const struct {
    const TimberGradeClass* grade;
    bool remainGreen;
    int stored;
    int read, engine;
    bool greenInEngine;
  } cases[] = {
      {green, true, 15, 1, 15, false},   // moisture below 25: not green in the engine
      {green, false, 15, 0, 15, false},
      {wet, true, 15, 1, 15, true},
      {seasoned, false, 12, 12, 15, false},
      {seasoned, true, 18, 18, 18, false},
      {nullptr, true, 12, 12, 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.grade ? c.grade->moisture() : -1) << " " << c.remainGreen);
    // The read value, not the stored one, goes into both engine functions, since its 1 carries the
    // remain-green flag.
    const int read = TimberReadEMC(c.grade, c.remainGreen, c.stored);
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(TimberEngineEMC(read), c.engine);
    EXPECT_EQ(TimberRemainsGreenInEngine(c.grade, read), c.greenInEngine);
  }
}

TEST_F(TimberDesignValuesTest, ManufacturedChoicesOfDifferentCodesAreDifferentMaterials) {
  TimberMaterialClass* webbed = job.AddTimber(QStringLiteral("Webbed"), PWB);
  TimberMaterialClass* sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
  int codeA = 0, codeB = 0;  // stand-ins: the comparison is by identity
  TimberChoiceLinks a{1, true, webbed, nullptr, nullptr, nullptr, nullptr};
  TimberChoiceLinks b = a;
  // These pointers only supply two different addresses. They don't point to real codes and must
  // not be dereferenced, so the comparison may look at nothing but identity.
  a.code = reinterpret_cast<const ManufacturedCodeClass*>(&codeA);
  b.code = reinterpret_cast<const ManufacturedCodeClass*>(&codeB);
  EXPECT_FALSE(TimberChoicesHaveSameMaterial(a, b));
  b.code = a.code;
  EXPECT_TRUE(TimberChoicesHaveSameMaterial(a, b));

  TimberChoiceLinks s{2, true, sawn, sawn->GetGrade(1), nullptr, nullptr, nullptr};
  TimberChoiceLinks t = s;
  // Starting again from s before each edit makes the pair differ in one field at a time:
  // lamination direction, then grade, then number of members.
  EXPECT_TRUE(TimberChoicesHaveSameMaterial(s, t));
  t.laminateHorizontally = false;
  EXPECT_FALSE(TimberChoicesHaveSameMaterial(s, t));
  t = s;
  t.grade = sawn->GetGrade(2);
  EXPECT_FALSE(TimberChoicesHaveSameMaterial(s, t));
  t = s;
  t.numberOf = 3;
  EXPECT_FALSE(TimberChoicesHaveSameMaterial(s, t));
  TimberChoiceLinks none{};
  // Two choices without a material are not the same material, even when all their fields are
  // equal.
  EXPECT_FALSE(TimberChoicesHaveSameMaterial(none, none));
}

}  // namespace

namespace {

// Covers strengths, which need a material and grade from the job, and weights, which are worked
// out from a plain input record.
class TimberStrengthAndWeightTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  TestCompJobClass job;
};

TEST_F(TimberStrengthAndWeightTest, StrengthsFollowTheDesignMethodWoodAndApplication) {
  TimberMaterialClass* m = job.AddTimber(QStringLiteral("T"), SST);
  TimberGradeClass& g = *m->GetGrade(1);
  // Values differ between the sets, so a strength taken from the wrong set or multiplied by the
  // wrong factor shows up.
  g.workingStress()->setFb(11);
  g.limitStateSW()->setFb(40);
  g.limitStateHW()->setFb(50);
  g.chiCase1()->setFb(0.9);
  g.chiCase2()->setFb(0.8);
  g.chiCase3()->setFb(0.7);
  const struct {
    bool softWood, limitState;
    int application;
    double expected;
  } cases[] = {
      {true, false, 1, 11},         // working stress
      {true, true, 0, 0.9 * 40},    // 0 reads as category 1
      {true, true, 2, 0.8 * 40},
      {false, true, 3, 0.7 * 50},   // hardwood
      {false, true, 4, 1},          // no such category
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.softWood << c.limitState << c.application);
    m->setSoftWood(c.softWood);
    // The member pointer names the property, and the function reads it from the set it selects.
    // Working stress returns 11 with no factor. Limit state multiplies two sets, such as 0.8 × 40
    // = 32 for category 2. An unknown category gives 1 and not a product.
    EXPECT_DOUBLE_EQ(TimberStrength(*m, g, c.limitState, c.application, &GradePropertiesClass::Fb), c.expected);
  }
  EXPECT_EQ(TimberStructuralApplication(0), 1);
  EXPECT_EQ(TimberStructuralApplication(3), 3);
}

TEST_F(TimberStrengthAndWeightTest, WeightsCountEveryMember) {
  TimberWeightInput sawn;
  sawn.depth = 240;
  sawn.width = 45;
  sawn.csa = 240 * 45;
  sawn.density = 600;
  // One member: 10 800 mm² × 600 kg/m³ / 1e6 = 6.48 kg/m; three apart 19.44.
  EXPECT_DOUBLE_EQ(TimberWeight(sawn, 1), 6.48);
  EXPECT_DOUBLE_EQ(TimberWeight(sawn, 3), 19.44);
  // Laminated, the area is the group's: 3 × 10 800 × 600 / 1e6 = 19.44.
  TimberWeightInput laminated = sawn;
  // The flag tells the function that csa already counts all the members. Multiplying by 3 again
  // would give 58.32.
  laminated.laminated = true;
  laminated.csa = 3 * 240 * 45;
  EXPECT_DOUBLE_EQ(TimberWeight(laminated, 3), 19.44);
  // Design self weight in kN/m: 6.48 × 9.80665 / 1000 = 0.063547.
  EXPECT_NEAR(TimberDesignSelfWeight(sawn, 1, 240 * 45), 0.063547, 1e-6);

  // Composite, two 12 mm rods per member (one rod 36π mm²):
  //   one member (10 800 × 600 + 15 100 × 36π) / 1e6 = 6.48 + 1.707 737 = 8.187 737 kg/m;
  //   two members twice that.
  TimberWeightInput composite = sawn;
  // Rod area is that of a single rod, while the weight added covers both rods of a member. The
  // total therefore grows with the number of members, not separately with the rods.
  composite.composite = true;
  composite.rodArea = 36 * std::numbers::pi;
  const double one = (10800.0 * 600 + 15100 * 36 * std::numbers::pi) / 1e6;
  EXPECT_DOUBLE_EQ(TimberWeight(composite, 1), one);
  EXPECT_DOUBLE_EQ(TimberWeight(composite, 2), 2 * one);

  TimberWeightInput product;
  // A manufactured product weighs its code weight times the number of members, 2 × 4.2 = 8.4. Area
  // and density are left unset because they play no part.
  product.manufactured = true;
  product.codeWeight = 4.2;
  EXPECT_DOUBLE_EQ(TimberWeight(product, 2), 8.4);
  // These two types give no design self weight, although the code weight of 4.2 is still set.
  for (TimberType panel : {MCL, PWB}) {
    product.type = panel;
    EXPECT_EQ(TimberDesignSelfWeight(product, 2, 1000), 0);
  }
}

}  // namespace
