// Loads that refer to other members' results become cases of their own:
// the combination-1 value dead in every applied combination, the rest of
// each later combination live in it.
#include <gtest/gtest.h>

#include <QHash>

#include "AxisLoadCases.h"
#include "BeamColumnTestSupport.h"
#include "EngineLoadTestSupport.h"
#include "ReferenceLoadCases.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskInputCheck.h"

namespace reference_load_cases_test {

using engine_load_test::FactorOf;
using engine_load_test::MemberLoad;

class ReferenceLoadCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    ClearInputErrors();
    VeskHeadlessMessages().clear();
    // DL: 1.35 G (service 1.0 G); BC2: 1.2 G + 1.5 Q (service 1.0 G + 0.7 Q).
    AddHeading("DL", 1.35, 0, 1.0, 0);
    AddHeading("BC2", 1.2, 1.5, 1.0, 0.7);
    collection = engine_load_test::AxisCollection();
    target.collection = collection.get();
    target.limitState = true;
    target.headingCollection = &headings;
    target.appliedCollection = &applied;
    for (int i = 1; i <= headings.numberOfLoadCombinationFactors(); ++i)
      target.headings << headings.GetLoadCombinationFactors(i);
    context.limitState = true;
    context.combinations = 2;
    // 2B1, calculated: support 1 reacts 12.0 kN under DL and 18.4 kN under
    // BC2 (elastic: G 12.0 + Q 6.4).
    beam.calculated = true;
    beam.headingNames = {"DL", "BC2"};
    beam.appliedHeadings = {{"DL", true, 0}, {"BC2", true, 0}};
    beam.reactionIndexBySupport = {1};
    std::array<double, kLoadCombinationCount> reaction{};
    reaction[0] = 12.0;
    reaction[1] = 18.4;
    beam.reactions = {reaction};
    beam.moments = {std::array<double, kLoadCombinationCount>{}};
    references.mark = QStringLiteral("B7");
    references.lookup = [this](const QString& mark, bool) -> const ReferencedMember* {
      return mark.compare(QStringLiteral("2B1"), Qt::CaseInsensitive) == 0 ? &beam : nullptr;
    };
  }
  void TearDown() override { ClearInputErrors(); }

  void AddHeading(const char* name, double sd, double sl, double vd, double vl) {
    VeskCompLoadCombinationFactorsClass* h = headings.CreateAndAddLoadCombinationFactors();
    h->setName(QString::fromLatin1(name));
    h->lSStrength()->setDeadLoad(sd);
    h->lSStrength()->setLiveLoad(sl);
    h->lSServiceability()->setDeadLoad(vd);
    h->lSServiceability()->setLiveLoad(vl);
  }
  bool Build(const QList<MemberLoadInput>& loads) { return BuildAxisLoadCases(target, loads, context, &references); }
  QString Magnitude(int u) const { return collection->GetLoadCase(u)->magnitude(); }
  double Strength(int p, int u) const { return FactorOf(collection->GetLoadCombination(p)->LSStrengthCombFactors(), u); }
  double Service(int p, int u) const { return FactorOf(collection->GetLoadCombination(p)->LSServiceCombFactors(), u); }

  VeskCompLCFactorsCollectionClass headings{nullptr};
  VeskCompAppliedLCFactorsCollectionClass applied{nullptr};
  std::unique_ptr<VeskCompLoadCaseCollectionClass> collection;
  AxisLoadCaseTarget target;
  MemberLoadCaseContext context;
  ReferencedMember beam;
  ReferenceLoadContext references;
};

TEST_F(ReferenceLoadCasesTest, LaterCombinationsAddWhatTheyHaveOverTheFirst) {
  MemberLoadInput reference = MemberLoad("A", "U", "R>12B1");
  reference.spanJ2 = {2.0};
  ASSERT_TRUE(Build({MemberLoad("A", "U", "2"), reference}));
  ASSERT_EQ(collection->numberOfLoadCases(), 3);
  EXPECT_EQ(Magnitude(2), QStringLiteral("12.0000*1.00"));
  EXPECT_EQ(Magnitude(3), QStringLiteral("(18.4000-(12.0000))*1.00"));
  EXPECT_EQ(collection->GetLoadCase(2)->baseMagnitude(), QStringLiteral("R>12B1"));
  // The reference opens BC2 on the member, which joins its applied headings.
  ASSERT_NE(applied.GetLoadCombinationFactorsByName(QStringLiteral("BC2")), nullptr);
  EXPECT_EQ(applied.GetLoadCombinationFactorsByName(QStringLiteral("BC2"))->combinationNumber(), 2);
  EXPECT_TRUE(collection->GetLoadCombination(2)->appliedAxis());
  struct Expected {
    int combination, loadCase;
    double strength, service;
  } const expected[] = {
      {1, 1, 1.35, 1.0}, {1, 2, 1.35, 1.0}, {1, 3, 0, 0},   // DL: the dead load and the dead reaction
      {2, 1, 1.2, 1.0},  {2, 2, 1.2, 1.0},  {2, 3, 1.5, 0.7},  // BC2: 1.2 G + 1.5 Q
  };
  for (const Expected& e : expected) {
    EXPECT_DOUBLE_EQ(Strength(e.combination, e.loadCase), e.strength) << e.combination << "/" << e.loadCase;
    EXPECT_DOUBLE_EQ(Service(e.combination, e.loadCase), e.service) << e.combination << "/" << e.loadCase;
  }
  // BC2 at strength: 1.2 x 12.0 + 1.5 x 6.4 = 14.4 + 9.6 = 24.0 kN of the
  // referenced reaction (elastic 18.4 = G 12.0 + Q 6.4).
  EXPECT_NEAR(Strength(2, 2) * 12.0 + Strength(2, 3) * (18.4 - 12.0), 24.0, 1e-12);
  // The dead reaction creeps like the load; its increment does not.
  EXPECT_DOUBLE_EQ(collection->GetLoadCase(2)->GetSpanData(1)->J2S(), 2.0);
  EXPECT_DOUBLE_EQ(collection->GetLoadCase(3)->GetSpanData(1)->J2S(), 1.0);
  EXPECT_EQ(collection->GetLoadCase(3)->GetHeadings(2), QStringLiteral("BC2"));
}

TEST_F(ReferenceLoadCasesTest, TextsTakeTheAngleTheRestAndTheBracketGroup) {
  beam.calculated = false;
  struct Case {
    const char* type;
    const char* magnitude;
    bool modifyByPitch;
    const char* composed;
  } const cases[] = {
      // A member not yet calculated gives 0.00, never an error.
      {"P", "R>12B1*1.5", false, "(0.0000*1.00)*cos(15.00)*1.5"},
      {"P", "R>12B1*1.5", true, "0.0000*1.00*1.5"},  // loads along the pitch: no angle
      {"M", "M>12B1", false, "(0.0000*1.00)*cos(22.50)"},  // moments take the pitch
      {"P", "2*R>12B1 [ROOF] 'comment", false, "(2*0.0000*1.00)*cos(15.00)[ROOF]"},
  };
  references.pitchText = QStringLiteral("*cos(22.50)");
  for (const Case& c : cases) {
    MemberLoadInput load = MemberLoad("A", c.type, c.magnitude);
    load.angleText = QStringLiteral("*cos(15.00)");
    context.modifyByPitch[0] = c.modifyByPitch;
    ASSERT_TRUE(Build({load})) << c.magnitude;
    EXPECT_EQ(Magnitude(1), QString::fromLatin1(c.composed)) << c.magnitude;
  }
  // A reference to no member: the case holds no load, the next one follows.
  ASSERT_TRUE(Build({MemberLoad("A", "U", "R>1B9"), MemberLoad("A", "U", "R>12B1")}));
  EXPECT_EQ(Magnitude(1), QString());
  EXPECT_EQ(Magnitude(2), QStringLiteral("0.0000*1.00"));
}

TEST_F(ReferenceLoadCasesTest, AReferencedHeadingThisMemberLacksHalts) {
  beam.headingNames << QStringLiteral("BC4");
  beam.appliedHeadings << ReferencedHeading{"BC4", true, 0};
  beam.reactions[0][2] = 20.0;
  EXPECT_FALSE(Build({MemberLoad("A", "U", "R>12B1")}));
  engine_load_test::ExpectMissingHeadingHalt("BC4", "2B1", "B7");
}

TEST_F(ReferenceLoadCasesTest, AppliedCombinationsJoinTheAppliedHeadings) {
  // A live load in BC2: DL and BC2 are applied, numbered as the member's.
  ASSERT_TRUE(BuildAxisLoadCases(target, {MemberLoad("A", "U", "2"), MemberLoad("2", "U", "3")}, context));
  ASSERT_EQ(applied.numberOfLoadCombinationFactors(), 2);
  EXPECT_EQ(applied.GetLoadCombinationFactors(1)->name(), QStringLiteral("DL"));
  EXPECT_EQ(applied.GetLoadCombinationFactors(2)->combinationNumber(), 2);
  EXPECT_DOUBLE_EQ(applied.GetLoadCombinationFactors(2)->lSStrength()->liveLoad(), 1.5);
  // A second build adds no copy.
  ASSERT_TRUE(BuildAxisLoadCases(target, {MemberLoad("A", "U", "2"), MemberLoad("2", "U", "3")}, context));
  EXPECT_EQ(applied.numberOfLoadCombinationFactors(), 2);
}

TEST_F(ReferenceLoadCasesTest, OnYACombinationOnlyAReferenceAppliesKeepsTheDeadLoads) {
  // X applied DL and BC2; Y has only a dead load and the reference.
  applied.UpdateLoadCombinationFactors(headings, 1);
  applied.UpdateLoadCombinationFactors(headings, 2);
  target.xAxis = false;
  ASSERT_TRUE(Build({MemberLoad("A", "U", "2"), MemberLoad("A", "U", "R>12B1")}));
  ASSERT_EQ(collection->numberOfLoadCases(), 3);
  EXPECT_TRUE(collection->GetLoadCombination(2)->appliedAxis());
  // BC2 on Y: 1.2 x the dead load, 1.2 x the dead reaction, 1.5 x its
  // increment; the dead load is not dropped from the combination.
  EXPECT_DOUBLE_EQ(Strength(2, 1), 1.2);
  EXPECT_DOUBLE_EQ(Strength(2, 2), 1.2);
  EXPECT_DOUBLE_EQ(Strength(2, 3), 1.5);
  EXPECT_DOUBLE_EQ(Service(2, 3), 0.7);
}

}  // namespace reference_load_cases_test
