// Base load cases: creep factors per span, locations, load angles, wind
// words and the replacement of pitch variables in magnitudes.
#include "LoadsTestSupport.h"
#include "VeskCompLoadCaseCollection.h"

using namespace beamcolumn_test;

namespace load_case_test {

class LoadCaseTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

// Creep factor j2 between seasoned (15 % and drier) and unseasoned (25 %
// and wetter) timber is a straight line, kept within 1 and 3.
TEST_F(LoadCaseTest, CreepFollowsTheMoistureBetweenItsBounds) {
  const struct {
    double j2s, j2us;
    int moisture;
    double creep;
  } cases[] = {
      {1.0, 2.0, 20, 1.5},   // 1 + (2 - 1) / 10 x (20 - 15)
      {0.8, 2.0, 10, 1.0},   // seasoned 0.8, raised to the lower bound 1
      {1.0, 3.4, 30, 3.0},   // unseasoned 3.4, cut to the upper bound 3
      {1.2, 2.2, 15, 1.2},   // 15 % is still seasoned
      {1.2, 2.2, 25, 2.2},   // 25 % is unseasoned
  };
  // Beyond either end the line is not extended: 10 % takes the seasoned value and 30 % the
  // unseasoned one, and only then do the bounds 1 and 3 apply.
  for (const auto& c : cases) {
    VeskCompLoadCaseSpanDataClass s(nullptr);
    s.setJ2S(c.j2s);
    s.setJ2US(c.j2us);
    s.setMoisture(c.moisture);
    // Called once all three inputs are in, so that the creep belongs to this row of the table.
    s.Recalculate();
    EXPECT_DOUBLE_EQ(s.creep(), c.creep) << c.moisture;
  }
}

TEST_F(LoadCaseTest, ABlankLocationReadsAsTheStart) {
  VeskCompLoadCaseClass lc(nullptr);
  lc.setLocation(QStringLiteral("   "));
  EXPECT_EQ(lc.location(), QStringLiteral("0"));
  lc.setLocation(QStringLiteral("1500"));
  EXPECT_EQ(lc.location(), QStringLiteral("1500"));
}

// "PCH" takes its value from the member given as parent. Without a member it is 0, and a text that
// cannot be evaluated is 0 as well, not an error.
TEST_F(LoadCaseTest, TheLoadAngleReadsThePitchOfItsMember) {
  loads_test::LoadMemberStandInClass member(nullptr);
  member.memberPitch = 22.5;
  auto lc = std::make_unique<VeskCompLoadCaseClass>(&member);
  lc->setLoadAngleStr(QStringLiteral("PCH"));
  EXPECT_DOUBLE_EQ(lc->loadAngle(), 22.5);
  VeskCompLoadCaseClass alone(nullptr);
  alone.setLoadAngleStr(QStringLiteral("PCH"));
  EXPECT_DOUBLE_EQ(alone.loadAngle(), 0);
  alone.setLoadAngleStr(QStringLiteral("XYZ+1"));
  EXPECT_DOUBLE_EQ(alone.loadAngle(), 0);
}

TEST_F(LoadCaseTest, WindWordsCountOnlyBeforeTheComment) {
  VeskCompLoadCaseClass lc(nullptr);
  // The small letters show that wind words are found in either case. An apostrophe starts the
  // comment, so the "WIND" behind it below does not count.
  lc.setMagnitude(QStringLiteral("0.5*wpu"));
  EXPECT_TRUE(lc.useWind());
  lc.setMagnitude(QStringLiteral("1.2 'WIND later"));
  EXPECT_FALSE(lc.useWind());
}

TEST_F(LoadCaseTest, PitchVariablesAreReplacedOutsideTheCommentOnly) {
  VeskCompLoadCaseClass lc(nullptr);
  // The value goes in with two decimals, 1.5 as "1.50". LS1 stays because only the code asked for
  // is replaced, and the LW1 in the comment stays as text.
  lc.setMagnitude(QStringLiteral("2*LW1+LS1 'LW1 is the rafter"));
  lc.ReplacePitchVariables(LW1, 1.5);
  EXPECT_EQ(lc.magnitude(), QStringLiteral("2*1.50+LS1 'LW1 is the rafter"));
  // Unlike the search for wind words, the replacement minds case, so "lw1" is left alone.
  lc.setMagnitude(QStringLiteral("2*lw1"));
  lc.ReplacePitchVariables(LW1, 1.5);
  EXPECT_EQ(lc.magnitude(), QStringLiteral("2*lw1"));
}

TEST_F(LoadCaseTest, AVariableIsUsedWhenItsCodeStandsBeforeTheComment) {
  VeskCompLoadCaseClass lc(nullptr);
  // The location is searched as well as the magnitude; here the magnitude is not set at all.
  lc.setLocation(QStringLiteral("SPN/2"));
  bool applied = false;
  EXPECT_TRUE(lc.VariableUsed(SPN, applied));
  EXPECT_TRUE(applied);
  VeskCompLoadCaseClass commented(nullptr);
  commented.setMagnitude(QStringLiteral("1.5 'half SPN"));
  EXPECT_FALSE(commented.VariableUsed(SPN, applied));
}

TEST_F(LoadCaseTest, AxialCasesAreCountedInEitherCaseWhenApplied) {
  auto c = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection(nullptr);
  c->CreateAndAddLoadCase11()->setLoadType(QStringLiteral("A"));
  c->CreateAndAddLoadCase11()->setLoadType(QStringLiteral("a"));
  VeskCompLoadCaseClass* off = c->CreateAndAddLoadCase11();
  off->setLoadType(QStringLiteral("A"));
  // A case that is not applied drops out of both counts. That leaves "A" and "a" as the two axial
  // cases, and "U" makes three active ones.
  off->setToApply(false);
  c->CreateAndAddLoadCase11()->setLoadType(QStringLiteral("U"));
  EXPECT_EQ(c->numberOfActiveAxialLoadCases(), 2);
  EXPECT_EQ(c->numberOfActiveLoadCases(), 3);
}

// A span entry read back without J2S and J2US has the values it was saved
// with at their default 1.
TEST_F(LoadCaseTest, CreepFactorsOfOneSurviveAFile) {
  VeskCompLoadCaseClass lc(nullptr);
  lc.setMagnitude(QStringLiteral("RLL*SPC"));
  lc.SetHeadings(3, QStringLiteral("BC3"));
  // Asking for span 1 makes its entry, the single one counted after reading back. Its moisture of
  // 18 is written, but J2S, still 1, is not.
  VeskCompLoadCaseSpanDataClass* s = lc.UpdateSpanData(1);
  s->setMoisture(18);
  EXPECT_TRUE(Attributes(*s).contains(QStringLiteral("Moisture")));
  EXPECT_FALSE(Attributes(*s).contains(QStringLiteral("J2S")));
  auto back = ReadBack<VeskCompLoadCaseClass>(lc);
  ASSERT_TRUE(back);
  // ASSERT, because the lines below use the entry's pointer without a check.
  ASSERT_EQ(back->numberOfSpanData(), 1);
  EXPECT_DOUBLE_EQ(back->GetSpanData(1)->J2S(), 1);
  EXPECT_DOUBLE_EQ(back->GetSpanData(1)->J2US(), 1);
  EXPECT_EQ(back->GetSpanData(1)->moisture(), 18);
  EXPECT_EQ(back->magnitude(), QStringLiteral("RLL*SPC"));
  // Headings live in snapshots only.
  EXPECT_TRUE(back->GetHeadings(3).isEmpty());
  // The file and the snapshot are two separate ways of saving: the heading lost through the file
  // comes back through the snapshot.
  auto copy = SnapshotCopy<VeskCompLoadCaseClass>(lc, nullptr);
  EXPECT_EQ(copy->GetHeadings(3), QStringLiteral("BC3"));
}

}  // namespace load_case_test
