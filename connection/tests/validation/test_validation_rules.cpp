// The rule engine of the entry checks: standard sizes, parent codes, the
// three ways of reporting and the bookkeeping of drawable joints.
#include <gtest/gtest.h>

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

// Past a table's end a correction goes on by 10 mm: the end itself would
// be a value the rule asking for more refuses.
TEST(ConnectValidationSizes, StandardTablesMoveStrictlyAndGoOnBy10mmPastTheirEnds) {
  struct Case {
    // A pointer to the table function, so gauge and offset lookups in both directions share one
    // loop.
    int (*next)(double);
    double x;
    // Going down stops at 10: both 10 and 3 give 10, so there the result is not below the input.
    // Far past the table, 500 comes back to 180, not to 490.
    int expected;
  } cases[] = {
      {NextGaugeAbove, 5, 10},   {NextGaugeAbove, 50, 60},  {NextGaugeAbove, 175, 180}, {NextGaugeAbove, 200, 210},
      {NextGaugeAbove, 330, 340},
      {NextGaugeBelow, 50, 45},  {NextGaugeBelow, 10, 10},  {NextGaugeBelow, 3, 10},    {NextGaugeBelow, 500, 180},
      {NextOffsetAbove, -1, 0},  {NextOffsetAbove, 8, 10},  {NextOffsetAbove, 120, 130},
  };
  for (const Case& c : cases) EXPECT_EQ(c.next(c.x), c.expected) << c.x;
}

TEST(ConnectValidationSizes, BoltCentresNeverBelowTwoAndAHalfDiameters) {
  // AS 4100 Cl 9.6.1: 2.5 df; M20 -> 50 whatever a smaller setting says.
  EXPECT_DOUBLE_EQ(ConnectMinimumPitch(20, 2.0), 50);
  // The larger setting wins here: 3.0 x 20 = 60 is above 2.5 x 20 = 50, so the clause acts as a
  // floor and not as a fixed pitch.
  EXPECT_DOUBLE_EQ(ConnectMinimumPitch(20, 3.0), 60);
}

TEST(ConnectValidationSizes, ParentCodesFollowTheirOrder) {
  struct Case {
    int code;
    // The code itself with its parents, ascending. A parent can have the higher number (59 for
    // 44), and 30 has none.
    QList<int> expected;
  } cases[] = {
      {64, {31, 63, 64}}, {65, {31, 63, 65}}, {53, {46, 52, 53}}, {50, {46, 49, 50}}, {32, {31, 32}},
      {35, {30, 35}},     {57, {55, 57}},     {44, {44, 59}},     {30, {30}},
  };
  for (const Case& c : cases) {
    // A fresh set for each case: codes left from the one before would break the exact comparison.
    VeskInputCheckSet set;
    set.Include(c.code);
    AddParentValidationCodes(set);
    EXPECT_EQ(set.Codes(), c.expected) << c.code;
  }
}

TEST_F(ValidationTest, NothingIsDoneWhenNoValidationIsDue) {
  ZoziRuvururJointClass* j = BoltedJ1();
  j->setValidToDraw(true);
  j->rafterSteelData()->flangeWeldData()->setSize(30);  // would fail
  InputValidationCodes.Include(12);
  // With this flag off the call returns true despite the oversized weld.
  member.setValidateEntries(false);
  EXPECT_TRUE(ValidateConnectEntries(nullptr, &member, &system, true, false, nullptr));
  // The code put in beforehand must survive, so the skipped run may not clear the set either.
  EXPECT_EQ(Codes(), QList<int>{12});
  EXPECT_TRUE(j->validToDraw());
  EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(ValidationTest, TheHandCheckedJointsValidateSilently) {
  // One at a time: both sit at the top of the column flange.
  for (int k = 0; k < 2; ++k) {
    ZoziRuvururJointClass* j = k == 0 ? BoltedJ1() : J2();
    EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_TRUE(InputValidationCodes.IsEmpty());
    // A pass clears the flag; a failure leaves it set, so the entries stay due for checking.
    EXPECT_FALSE(member.validateEntries());
    EXPECT_TRUE(member.validToDraw3D());
    EXPECT_TRUE(j->validToDraw());
    EXPECT_TRUE(Run(false, true));
    EXPECT_TRUE(lines.isEmpty()) << lines.join(QStringLiteral(" | ")).toStdString();
    member.RemoveConnectJoint(j);
  }
}

TEST_F(ValidationTest, TheFirstFailingJointBecomesCurrentAndStopsTheRest) {
  ZoziRuvururJointClass* a = BoltedJ1();
  ZoziRuvururJointClass* b = BoltedJ1();
  ZoziRuvururJointClass* c = BoltedJ1();
  // All four joints are built alike, so only the weld changed on c can tell them apart.
  ZoziRuvururJointClass* d = BoltedJ1();
  // 310UB40.4 flange 10.2: limit floor(1.414 x 10.2) + 1 = 15.
  Widen(c->rafterSteelData()->flangeWeldData());
  c->rafterSteelData()->flangeWeldData()->setSize(16);
  // Current joint and refresh flag start at values the run has to change, so the checks below
  // cannot pass by leftover state.
  member.setCurrentConnectJoint(a);
  member.setRefreshJointData(false);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(a->validToDraw());
  EXPECT_TRUE(b->validToDraw());
  // Nothing is wrong with d itself: the run stopped at c before reaching it.
  EXPECT_FALSE(d->validToDraw());
  EXPECT_EQ(member.currentConnectJoint(), c);
  EXPECT_TRUE(member.refreshJointData());
  // 57 comes with its parent 55, as in the parent code table above.
  EXPECT_EQ(Codes(), (QList<int>{55, 57}));
  EXPECT_TRUE(member.validateEntries());
  EXPECT_FALSE(member.validToDraw3D());
  EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(ValidationTest, CorrectingWithMessagesOffGivesLinesOrEndsWithACode) {
  ZoziRuvururJointClass* j = BoltedJ1();
  Widen(j->rafterSteelData()->flangeWeldData());
  j->rafterSteelData()->flangeWeldData()->setSize(16);
  // The trace tests for an empty list because first() needs at least one element.
  EXPECT_TRUE(Run(false, true)) << Codes().size() << " " << (Codes().isEmpty() ? 0 : Codes().first());
  EXPECT_EQ(lines, QStringList{QStringLiteral("The Secondary flange weld size has been changed to 15 mm.")});
  // Cut back to the limit itself, 15, the largest size that passes.
  EXPECT_EQ(j->rafterSteelData()->flangeWeldData()->size(), 15);
  EXPECT_TRUE(InputValidationCodes.IsEmpty());
  EXPECT_TRUE(MessageTexts().isEmpty());

  // Neither rafter weld applied: no correction, only the line saying what
  // was not changed and why.
  j->rafterSteelData()->flangeWeldData()->setToApply(false);
  j->rafterSteelData()->webWeldData()->setToApply(false);
  EXPECT_FALSE(Run(false, true));
  // ASSERT, not EXPECT: the next check reads lines[0].
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(IsConnectNotChangedLine(lines[0])) << lines[0].toStdString();
  EXPECT_EQ(Codes(), (QList<int>{55, 57}));
  EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(ValidationTest, TheMemberCalculationRefusesEntriesThatFail) {
  ZoziRuvururJointClass* j = BoltedJ1();
  j->rafterSteelData()->webWeldData()->setWeld(nullptr);
  member.SetToCalculate();
  member.Calculate(true, true, false, &system, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(member.calculationStatus(), cst_CalculationHeld);
  // No data on the joint shows that the halt came before its design, not after it.
  EXPECT_EQ(j->calculationData()->numberOfData(), 0);
  EXPECT_TRUE(MessageTexts().isEmpty());
}

}  // namespace
}  // namespace connection_test
