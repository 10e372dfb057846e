// The member's notch checks: notches against each other and against the
// tapers of its spans, and the rules of a wall-stud notch.
#include "MemberChecksTestSupport.h"
#include "VeskCompCope.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberNotch.h"
#include "VeskDimensionsCollection.h"

using namespace member_checks_test;

namespace {

class MemberNotchChecksTest : public MemberChecksTest {
 protected:
  // The base set-up runs first because the section and the job used here come from it. The depth
  // of 200 is added to the section before the member's material names it, and FixUp follows the
  // naming. The asserts stop a test early if the depth is not 200, since the distances below are
  // worked out from it.
  void SetUp() override {
    MemberChecksTest::SetUp();
    sawn->dimensionsCollection()->CreateAndAddDepth()->setSize(200);
    member = ValidB1(&job);
    MemberSpanTimberDataClass* t = member->materialData()->timberData();
    t->timberData.DepthDimensionName.Assign(QStringLiteral("200"));
    t->FixUp();
    ASSERT_DOUBLE_EQ(member->notchSectionDepth(), 200);
    ASSERT_TRUE(member->canApplyNotch());
  }
  // A square notch 50 deep, `length` long, centred at `at`.
  VeskCompMemberNotchClass* AddNotch(const QString& name, double length, double at) {
    VeskCompMemberNotchClass* n = member->CreateAndAddMemberNotch();
    n->setName(name);
    n->setNotchType(nt_Rectangle);
    n->setDepth(50);
    n->setUserLength(length);
    // The location is set as text. QString::number keeps six significant digits by default, enough
    // for the whole numbers used here, but 1234.567 would become 1234.57.
    n->setLocationStr(QString::number(at));
    return n;
  }
  // Clears the shown messages first, so LastShown can only report this run. The validation codes
  // are left alone, which lets a test see that a passing check itself removes code 14.
  bool Check() {
    VeskHeadlessMessages().clear();
    return member->ValidateMemberNotches(nullptr, nullptr, true);
  }
  std::unique_ptr<VeskCompMemberClass> member;
};

}  // namespace

TEST_F(MemberNotchChecksTest, ANotchKeepsHalfTheDepthFromAnAppliedTaper) {
  VeskCompCopeClass* taper = member->GetMemberXYSpan(true, 1)->copeLeft();
  taper->setUserLength(200);
  taper->setApply(true);
  // The taper's middle at 100, used in the sums below, holds only if its actual length is the 200
  // set by the user.
  ASSERT_DOUBLE_EQ(taper->actualLength(), 200);
  // Taper 0-200, middle 100; notch 400 long, section depth 200: too close
  // while |100 - at| <= (400 + 200) / 2 + 200 / 2 = 400.
  VeskCompMemberNotchClass* n = AddNotch(QStringLiteral("N1"), 400, 450);
  EXPECT_FALSE(Check()) << "350 from the taper";
  EXPECT_EQ(LastShown(), QStringLiteral("Notch 'N1' and span '") + member->GetMemberXYSpan(true, 1)->name() +
                             QStringLiteral("' left taper are too close.\r\nMinimum distance between notch and taper "
                                            "should be greater than 1/2 cross section depth."));
  EXPECT_TRUE(InputValidationCodes.Contains(14));
  n->setLocationStr(QStringLiteral("500"));
  EXPECT_FALSE(Check()) << "400 is not above 400";
  // 501 - 100 = 401 is the first whole distance above the limit of 400.
  n->setLocationStr(QStringLiteral("501"));
  EXPECT_TRUE(Check());
  EXPECT_FALSE(InputValidationCodes.Contains(14)) << "a pass clears the code";
  // An unapplied taper is no neighbour.
  n->setLocationStr(QStringLiteral("450"));
  // The notch is back at 450, where it failed before, so the taper's apply flag alone makes the
  // difference.
  taper->setApply(false);
  EXPECT_TRUE(Check());
}

TEST_F(MemberNotchChecksTest, TwoNotchesOverlapOrKeepHalfTheDepthApart) {
  // Both 400 long: h = 400; half the 200 mm depth adds 100.
  const struct {
    // The first notch is centred at 1000, and both limits are inclusive: 1400 is 400 away and
    // still overlaps, 1500 is 500 away and still too close, 1501 passes.
    double second;
    const char* ends;  // nullptr: passes
  } cases[] = {{1400, "' are overlapping."},
               {1500, "Minimum distance between notches should be greater than 1/2 x cross section depth."},
               {1501, nullptr}};
  for (const auto& c : cases) {
    // The member is shared by all cases, so notches left from the last one would be checked
    // against the new pair.
    member->ClearNotches();
    AddNotch(QStringLiteral("N1"), 400, 1000);
    AddNotch(QStringLiteral("N2"), 400, c.second);
    EXPECT_EQ(Check(), c.ends == nullptr) << c.second;
    if (c.ends) {
      EXPECT_TRUE(LastShown().startsWith(QStringLiteral("Notches 'N1' and 'N2'"))) << LastShown().toStdString();
      EXPECT_TRUE(LastShown().endsWith(QLatin1String(c.ends))) << LastShown().toStdString();
    }
  }
}

TEST_F(MemberNotchChecksTest, AWallStudNotchIsTheOnlyNotchOfAColumnOfFiveGridElements) {
  // At the member's start on the base length, which a column of this
  // member also accepts.
  VeskCompMemberNotchClass* stud = AddNotch(QStringLiteral("N1"), 400, 0);
  stud->setLocationAlong(false);
  stud->setIsWallStud(true);
  VeskCompMemberNotchClass* other = AddNotch(QStringLiteral("N2"), 400, 3000);
  // The member breaks all three wall-stud rules here, being also a beam without grid elements, yet
  // the message shown is that of the only-notch rule. The steps below lift one rule at a time, so
  // each message appears in turn.
  EXPECT_FALSE(Check());
  EXPECT_EQ(LastShown(), QStringLiteral("B1 - You can apply only one notch with property 'Wall stud' set to True."));
  EXPECT_TRUE(InputValidationCodes.Contains(14));
  // The only notch, on a beam.
  other->setToApply(false);
  EXPECT_FALSE(Check());
  EXPECT_EQ(LastShown(),
            QStringLiteral("B1 - Member has to be set as a Column to apply notch with property 'Wall stud' set to True."));
  member->compData.IsColumn = true;
  // Starting from none, the four elements added next stop exactly one short of the five required.
  ASSERT_EQ(member->numberOfGridElements(), 0);
  for (int i = 0; i < 4; ++i) member->CreateAndAddGridElement();
  EXPECT_FALSE(Check());
  EXPECT_EQ(LastShown(), QStringLiteral("B1 - You can apply notch with property 'Wall stud' set to True only if number "
                                        "of grid elements is >= 5."));
  member->CreateAndAddGridElement();
  EXPECT_TRUE(Check()) << LastShown().toStdString();
  EXPECT_FALSE(InputValidationCodes.Contains(14));
}
