// Load cases of member loads: how many cases each load takes, their texts,
// and the heading factors the axis's combinations give them.
#include <gtest/gtest.h>

#include "AxisLoadCases.h"
#include "BeamColumnTestSupport.h"
#include "EngineLoadTestSupport.h"
#include "MemberLoadCases.h"
#include "VeskInputCheck.h"

namespace member_load_cases_test {

using engine_load_test::FactorOf;
using engine_load_test::MemberLoad;

// Takes the load by value and returns the changed copy, so calls nest to set several UD cases on
// one load. udCase counts from 1 and is stored one lower: case 3 goes to ud[2]. Passing 0 would
// wrap round in size_t and index far outside the array. In nested calls the outermost one decides
// udImported.
MemberLoadInput WithUD(MemberLoadInput load, int udCase, const char* magnitude, bool imported = false) {
  load.hasUDLoad = true;
  load.udImported = imported;
  load.udName = QStringLiteral("ROOF");
  load.ud[size_t(udCase - 1)] = MemberLoadUDCase{true, QString::fromLatin1(magnitude), {}, false};
  return load;
}

// Dead factors are 1.35 for the first combination and 1.2 for the rest, the same as the strength
// dead factors of the fixture's headings further down. The SU text expected below,
// 6.5-(5/1.35*1.20), is built from these two values.
MemberLoadCaseContext Context(bool limitState, int combinations) {
  MemberLoadCaseContext c;
  c.limitState = limitState;
  c.combinations = combinations;
  c.deadFactor.fill(1.2);
  c.deadFactor[0] = 1.35;
  return c;
}

// The count fixes the numbering of an axis: the next load starts after the numbers this one takes,
// whether or not a case was made for each. Counting and building therefore have to agree for the
// same load and context.
TEST(MemberLoadCasesTest, EachLoadTakesAsManyNumbersAsItMakesCases) {
  struct Case {
    MemberLoadInput load;
    bool limitState;
    int count;
    const char* why;
  } const cases[] = {
      {MemberLoad("A", "U", "2"), true, 1, "a dead load"},
      {MemberLoad("3", "U", "wind 'gusts"), true, 2, "own WIND: a strength and a serviceability case"},
      {MemberLoad("3", "U", "WIND"), false, 2, "own WIND under working stress too"},
      {WithUD(MemberLoad("3", "U", "1.5"), 3, "WIND"), true, 2, "UD case WIND under limit states"},
      {WithUD(MemberLoad("3", "U", "1.5"), 3, "WIND"), false, 1, "UD case WIND under working stress"},
      {WithUD(MemberLoad("3", "P", "5"), 3, "WIND"), false, 1, "point loads count as distributed ones"},
      {WithUD(WithUD(MemberLoad("A", "U", "1.5"), 1, "1"), 2, "0.5"), true, 2, "two set UD cases"},
      {WithUD(WithUD(MemberLoad("A", "P", "4"), 1, "1"), 4, "WIND"), true, 3, "dead case, wind pair"},
      {MemberLoad("A", "P", "AU 5 6.5 7"), true, 3, "user factors: the base and two further values"},
      {MemberLoad("A", "U", " 'only a comment"), true, 1, "an empty magnitude still moves on one"},
  };
  for (const Case& c : cases) {
    // Four combinations, so that the WIND text in UD case 4 has a heading to take its factors
    // from.
    const MemberLoadCaseContext context = Context(c.limitState, 4);
    EXPECT_EQ(MemberLoadCaseCount(c.load, context), c.count) << c.why;
    QList<BuiltMemberLoadCase> built;
    // The result is not asserted, because the row holding only a comment has no magnitude to build
    // from. The loop below checks whatever cases do appear.
    BuildMemberLoadCases(c.load, context, built);
    // Every case made lies inside the numbers counted, and takes factors.
    for (const BuiltMemberLoadCase& b : built) {
      // Offsets count from 0 within the load. With a count of 2 they can be 0 and 1; an offset of
      // 2 would land on the first number of the following load.
      EXPECT_LT(b.offset, c.count) << c.why;
      EXPECT_FALSE(b.factors.isEmpty()) << c.why;
    }
  }
  EXPECT_TRUE(MemberLoadSkippedByFirstPass(MemberLoad("D", "U", "2")));
  // The reference is found in lower case and with a factor behind it.
  EXPECT_TRUE(MemberLoadSkippedByFirstPass(MemberLoad("2", "P", "r>1B2*1.5")));
  // Text after the apostrophe is a comment, so a reference written there must not take the load
  // out of the first pass.
  EXPECT_FALSE(MemberLoadSkippedByFirstPass(MemberLoad("2", "P", "5 'R>1B2")));
  QList<BuiltMemberLoadCase> none;
  // A blank magnitude makes no case and returns false, while the count above still reserves one
  // number for a load without a value.
  EXPECT_FALSE(BuildMemberLoadCases(MemberLoad("A", "U", "  "), Context(true, 1), none));
}

TEST(MemberLoadCasesTest, TextsComposeFactorsWindAndAngles) {
  struct Case {
    MemberLoadInput load;
    QStringList magnitudes;
  };
  MemberLoadInput pitched = WithUD(MemberLoad("2", "P", "1200"), 2, "0.5");
  pitched.angleText = QStringLiteral("*cos(15.00)");
  // An axial load changes sign through the (-1) factor. The bracket group is taken out of the
  // product, put behind the closing parenthesis and written in capitals.
  MemberLoadInput axial = MemberLoad("A", "A", "5 [top]");
  axial.angleText = QStringLiteral("*cos(15.00)");
  // A sum has to be wrapped before it is multiplied: 2+3*WPU would apply the pressure to the 3
  // alone. Imported UD values multiply each value of the load in turn, so 2 4 with 1.2 1.5 gives
  // four products. SU takes the first value, rescaled from factor 1.35 to 1.20, off the second:
  // 6.5 - 5 / 1.35 x 1.20 = about 2.06. AU leaves the second value as written.
  const Case cases[] = {
      {pitched, {"(1200*0.5*cos(15.00))"}},
      {WithUD(MemberLoad("2", "U", "2+3"), 2, "WIND"), {"((2+3)*WPU)", "((2+3)*WPS)"}},
      {MemberLoad("3", "U", "1.5*wind"), {"1.5*WPU", "1.5*WPS"}},
      {MemberLoad("A", "P", "5@1200 3@2400"), {"5@1200 3@2400"}},
      {axial, {"((-1)*5*cos(15.00))[TOP]"}},
      {WithUD(MemberLoad("A", "U", "2 4"), 2, "1.2 1.5", true), {"(2*1.2) (4*1.2) (2*1.5) (4*1.5)"}},
      {MemberLoad("A", "P", "SU 5 6.5"), {"5", "6.5-(5/1.35*1.20)"}},
      {MemberLoad("A", "P", "AU 5 6.5"), {"5", "6.5"}},
  };
  for (const Case& c : cases) {
    QList<BuiltMemberLoadCase> built;
    ASSERT_TRUE(BuildMemberLoadCases(c.load, Context(true, 3), built)) << c.load.magnitude.toStdString();
    QStringList magnitudes;
    for (const BuiltMemberLoadCase& b : built) magnitudes << b.magnitude;
    // Comparing whole lists also fixes the number and order of the cases: the strength wind case
    // WPU comes before the serviceability case WPS.
    EXPECT_EQ(magnitudes, c.magnitudes) << c.load.magnitude.toStdString();
  }
}

// Holds one axis ready to build: three headings, a member of two spans and an empty-handed target
// that the tests adjust before each build. The target keeps plain pointers to the collection and
// the member, so both have to stay alive while it is used.
class AxisLoadCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    beamcolumn_test::RegisterAll();
    // Error codes and messages are shared between tests. One left over would make the checks for
    // an empty error list fail, or let a halt check pass without a halt.
    ClearInputErrors();
    VeskHeadlessMessages().clear();
    collection = engine_load_test::AxisCollection();
    target.collection = collection.get();
    target.headings = headings.list;
    target.limitState = true;
    // Passed by address, so a test can change the member's length and spans after SetUp and the
    // next build sees the change.
    target.positions = &member;
    target.numberOfSpans = 2;
  }
  void TearDown() override { ClearInputErrors(); }
  const VeskCompLoadCombinationDataClass* Combination(int i) const { return collection->GetLoadCombination(i); }

  // DL: 1.35 G; BC2: 1.2 G + 1.5 Q, serviceability 1.0 G + 0.7 Q; BC3:
  // wind 1.2 G + 1.0 Wu, serviceability G + Ws.
  engine_load_test::Headings headings{{"DL", 1.35, 0, 1.0, 0}, {"BC2", 1.2, 1.5, 1.0, 0.7}, {"BC3", 1.2, 1.0, 1.0, 1.0}};
  engine_load_test::LoadSpansMember member{6000, {{0, 3000}, {3000, 6000}}};
  std::unique_ptr<VeskCompLoadCaseCollectionClass> collection;
  AxisLoadCaseTarget target;
};

TEST_F(AxisLoadCasesTest, DeadAndLiveLoadsTakeTheirHeadingsFactors) {
  MemberLoadInput dead = MemberLoad("A", "U", "2");
  dead.spanJ2 = {2.0, 2.0};
  // The first argument decides which combinations a load acts in: A is dead in every one, while 2
  // is live in heading 2 only and gets factor 0 in combination 1.
  const QList<MemberLoadInput> loads = {dead, MemberLoad("2", "U", "3")};
  ASSERT_TRUE(BuildAxisLoadCases(target, loads, Context(true, 2)));
  ASSERT_EQ(collection->numberOfLoadCases(), 2);
  struct Expected {
    int combination, loadCase;
    double strength, service;
  } const expected[] = {
      {1, 1, 1.35, 1.0}, {1, 2, 0, 0},  // combination 1: 1.35 G
      {2, 1, 1.2, 1.0},  {2, 2, 1.5, 0.7},  // combination 2: 1.2 G + 1.5 Q, 1.0 G + 0.7 Q
  };
  for (const Expected& e : expected) {
    EXPECT_DOUBLE_EQ(FactorOf(Combination(e.combination)->LSStrengthCombFactors(), e.loadCase), e.strength);
    EXPECT_DOUBLE_EQ(FactorOf(Combination(e.combination)->LSServiceCombFactors(), e.loadCase), e.service);
  }
  EXPECT_EQ(collection->GetLoadCase(1)->magnitude(), QStringLiteral("2"));
  EXPECT_EQ(collection->GetLoadCase(2)->loadCase(), QStringLiteral("2"));
  EXPECT_TRUE(Combination(2)->appliedAxis());
  EXPECT_EQ(Combination(2)->name(), QStringLiteral("BC2"));
  EXPECT_FALSE(Combination(3)->appliedAxis());
  EXPECT_EQ(collection->GetLoadCase(1)->GetHeadings(1), QStringLiteral("DL"));
  EXPECT_EQ(collection->GetLoadCase(2)->GetHeadings(2), QStringLiteral("BC2"));
  // The value set per span on the input arrives in the span data of the case, here for span 2.
  EXPECT_DOUBLE_EQ(collection->GetLoadCase(1)->GetSpanData(2)->J2S(), 2.0);
  EXPECT_EQ(collection->GetLoadCase(1)->origin(), QStringLiteral("BC: 1 [x]"));
}

TEST_F(AxisLoadCasesTest, WindInAUDCaseTakesTwoNumbersAndTheNextLoadFollows) {
  const QList<MemberLoadInput> loads = {WithUD(MemberLoad("3", "U", "1.5"), 3, "WIND"), MemberLoad("A", "U", "2")};
  ASSERT_TRUE(BuildAxisLoadCases(target, loads, Context(true, 3)));
  // The wind load takes numbers 1 and 2, which moves the dead load to number 3.
  ASSERT_EQ(collection->numberOfLoadCases(), 3);
  EXPECT_EQ(collection->GetLoadCase(1)->magnitude(), QStringLiteral("(1.5*WPU)"));
  EXPECT_EQ(collection->GetLoadCase(2)->magnitude(), QStringLiteral("(1.5*WPS)"));
  EXPECT_EQ(collection->GetLoadCase(3)->magnitude(), QStringLiteral("2"));
  // The strength case only in strength, the serviceability case only in
  // serviceability; the dead load keeps its own factors.
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->LSStrengthCombFactors(), 1), 1.0);
  // The WPU case must drop out of serviceability, and WPS out of strength below; otherwise one
  // combination would carry the wind load twice.
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->LSServiceCombFactors(), 1), 0);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->LSStrengthCombFactors(), 2), 0);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->LSServiceCombFactors(), 2), 1.0);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(1)->LSStrengthCombFactors(), 3), 1.35);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->LSStrengthCombFactors(), 3), 1.2);
  // Working stress: no serviceability case, so no wind counted twice.
  target.limitState = false;
  // The limit state is switched off in both the target and the context. The second build on the
  // same collection replaces the earlier cases, so the total falls from 3 to 2 and the dead load
  // moves up to number 2.
  ASSERT_TRUE(BuildAxisLoadCases(target, loads, Context(false, 3)));
  ASSERT_EQ(collection->numberOfLoadCases(), 2);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->combFactors(), 1), 1.0);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(3)->combFactors(), 2), 1.0);
}

TEST_F(AxisLoadCasesTest, OnYTheAppliedHeadingChoosesTheCombination) {
  // BC2 is applied to this member as its combination 3.
  engine_load_test::Headings applied{{"DL", 1.35, 0, 1.0, 0}, {"BC2", 1.2, 1.5, 1.0, 0.7}};
  applied.list[0]->setCombinationNumber(1);
  applied.list[1]->setCombinationNumber(3);
  target.appliedHeadings = applied.list;
  target.xAxis = false;
  // The live load names heading 2, BC2. On Y that heading is looked up among the applied ones,
  // where it has number 3, so combination 3 is marked as applied.
  ASSERT_TRUE(BuildAxisLoadCases(target, {MemberLoad("A", "U", "2"), MemberLoad("2", "U", "3")}, Context(true, 2)));
  EXPECT_TRUE(Combination(3)->appliedAxis());
  EXPECT_FALSE(Combination(2)->appliedAxis());
  // Names still follow the order of the headings; only the applied mark moves with the applied
  // number.
  EXPECT_EQ(Combination(2)->name(), QStringLiteral("BC2"));
  EXPECT_EQ(collection->GetLoadCase(1)->origin(), QStringLiteral("BC: 1 [y]"));
  // X keeps its own numbering.
  target.xAxis = true;
  ASSERT_TRUE(BuildAxisLoadCases(target, {MemberLoad("A", "U", "2"), MemberLoad("2", "U", "3")}, Context(true, 2)));
  EXPECT_TRUE(Combination(2)->appliedAxis());
  EXPECT_FALSE(Combination(3)->appliedAxis());
}

TEST_F(AxisLoadCasesTest, TextsAreFilteredToTheMember) {
  MemberLoadInput off = MemberLoad("2", "P", "5");
  off.location = QStringLiteral("7000");
  MemberLoadInput past = MemberLoad("A", "U", "2 5");
  // A line load from 2 at -300 to 5 at 1200, reaching past both ends of the 1000 long member.
  past.location = QStringLiteral("-300 1200");
  member.length = 1000;
  member.spans = {{0, 1000}};
  ASSERT_TRUE(BuildAxisLoadCases(target, {off, past, MemberLoad("A", "P", ".5@300")}, Context(true, 2)));
  // The load keeps its number with an empty text, so the loads after it are not renumbered.
  EXPECT_EQ(collection->GetLoadCase(1)->magnitude(), QString());  // wholly off the member
  // -300 (2) to 1200 (5) cut at 0 and 1000: 2 + 300 x 3/1500 = 2.6 and
  // 2 + 1300 x 3/1500 = 4.6.
  EXPECT_EQ(collection->GetLoadCase(2)->magnitude(),
            QStringLiteral("(2+300*((5-2)/(1500))) (2+1300*((5-2)/(1500)))"));
  EXPECT_EQ(collection->GetLoadCase(2)->location(), QStringLiteral("0 1000"));
  // A value without a leading zero gets one; its position is on the member and stays as it was.
  EXPECT_EQ(collection->GetLoadCase(3)->magnitude(), QStringLiteral("0.5@300"));
}

TEST_F(AxisLoadCasesTest, UndefinedVariablesAndMissingHeadingsHalt) {
  target.definedVariables = {LW1};
  EXPECT_TRUE(BuildAxisLoadCases(target, {MemberLoad("A", "U", "0.5*LW1")}, Context(true, 1)));
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  // Same load as above except for the variable: LW3 is not among the defined ones, so the build
  // stops and returns false.
  EXPECT_FALSE(BuildAxisLoadCases(target, {MemberLoad("A", "U", "0.5*LW3")}, Context(true, 1)));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(engine_load_test::LastMessageText(),
            QStringLiteral("The variable LW3 has not been defined\r\nDefine and set this variable before continuing"));
  // Cleared so that the halt expected next can only come from the missing heading and not from
  // LW3.
  ClearInputErrors();
  VeskHeadlessMessages().clear();
  ReportMissingReferenceHeading(QStringLiteral("BC4"), QStringLiteral("2B1"), QStringLiteral("B7"));
  engine_load_test::ExpectMissingHeadingHalt("BC4", "2B1", "B7");
  // No load at all: nothing applies.
  EXPECT_FALSE(BuildAxisLoadCases(target, {}, Context(true, 1)));
  // A mark set by an earlier build must not survive a build without loads.
  EXPECT_FALSE(Combination(1)->appliedAxis());
}

TEST_F(AxisLoadCasesTest, UDCasesAfterTheFirstTakeNeutralCreep) {
  MemberLoadInput load = WithUD(WithUD(MemberLoad("A", "U", "1.5"), 1, "1"), 2, "0.5");
  // Span 1 steel, span 2 manufactured timber with j2 1.8.
  const QList<LoadDurationSpan> spans = {{false, false, 1, 0}, {true, true, 1.8, 15}};
  // Fills the creep and moisture lists of the load in place, so it has to run before the build
  // that copies them into the cases.
  SetLoadCaseDurationData(load, spans);
  // Span 1 gets 2.0 although its entry holds 1, while the timber span keeps its own 1.8.
  EXPECT_EQ(load.spanJ2, (QList<double>{2.0, 1.8}));
  EXPECT_EQ(load.spanMoisture, (QList<int>{0, 12}));
  MemberLoadInput live = MemberLoad("2", "U", "3");
  SetLoadCaseDurationData(live, spans);
  // A live load gets the neutral 1.0 in both spans, even in the timber one.
  EXPECT_EQ(live.spanJ2, (QList<double>{1.0, 1.0}));
  ASSERT_TRUE(BuildAxisLoadCases(target, {load}, Context(true, 2)));
  ASSERT_EQ(collection->numberOfLoadCases(), 2);
  EXPECT_DOUBLE_EQ(collection->GetLoadCase(1)->GetSpanData(1)->J2S(), 2.0);
  EXPECT_DOUBLE_EQ(collection->GetLoadCase(1)->GetSpanData(2)->J2US(), 1.8);
  // The load's list still says 2.0 for this span, but UD case 2 is live and so takes 1.0.
  EXPECT_DOUBLE_EQ(collection->GetLoadCase(2)->GetSpanData(1)->J2S(), 1.0);
  // The base text keeps the name of the UD load in place of its value 0.5, followed by the load's
  // own magnitude.
  EXPECT_EQ(collection->GetLoadCase(2)->baseMagnitude(), QStringLiteral("[ROOF]*1.5"));
  // UD case 1 is dead in every heading, UD case 2 live in heading 2.
  EXPECT_DOUBLE_EQ(FactorOf(Combination(2)->LSStrengthCombFactors(), 1), 1.2);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(2)->LSStrengthCombFactors(), 2), 1.5);
  EXPECT_DOUBLE_EQ(FactorOf(Combination(1)->LSStrengthCombFactors(), 2), 0);
}

}  // namespace member_load_cases_test
