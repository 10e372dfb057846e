// "Auto fix up" without a window: the hand-checked J1 with three M20 bolts
// across at a gauge of 90 is corrected to 100 and then passes its checks;
// a member with nothing to correct tells nothing and records no step.
#include "ConnectInputEditorRules.h"
#include "commands/ConnectJobTestSupport.h"
#include "validation/ValidationTestSupport.h"

namespace {

using ConnectAutoFixTest = connection_test::ValidationTest;

// kM 2.5 x 20 = 50 mm bolt centres (AS 4100 Cl 9.6.1 takes 2.5 df): three
// bolts across need 2 x 50 = 100; at 90 they stand 45 apart.
TEST_F(ConnectAutoFixTest, ThreeBoltsAcrossAtGauge90AreCorrectedTo100AndPass) {
  SetKM(2.5);
  ZoziRuvururJointClass* j = BoltedJ1();
  j->setJointType(jt_Web);
  j->boltTopData()->setBoltCountType(bct_Three);
  j->boltTopData()->setGauge(90);
  member.setMarkName(QStringLiteral("C1"));
  EXPECT_FALSE(Run());
  EXPECT_TRUE(ConnectAutoFixEnabled(&member, true, InputValidationCodes));
  EXPECT_FALSE(ConnectAutoFixEnabled(&member, false, InputValidationCodes)) << "not the mark selected";
  TConnectJointGridEdits edits(nullptr, nullptr, 100, &system);
  const QStringList lines = edits.AutoFix(nullptr, &member);
  ASSERT_EQ(lines.value(0), QStringLiteral("The Top bolt gauge has been changed to 100 mm."));
  EXPECT_EQ(j->boltTopData()->gauge(), 100);
  EXPECT_EQ(ConnectAutoFixMessage(&member, lines), QStringLiteral("C1 - Connection joint 1 - Properties have been "
                                                                  "changed: \r\n") +
                                                       lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  Run(true);
  EXPECT_FALSE(InputValidationCodes.Contains(40)) << connection_test::MessageTexts().join(QStringLiteral(" | ")).toStdString();
  // Nothing left to correct: no lines, no message.
  EXPECT_TRUE(edits.AutoFix(nullptr, &member).isEmpty());
  EXPECT_TRUE(ConnectAutoFixMessage(&member, {}).isEmpty());
  // Locked, or without a joint: nothing runs.
  member.setLocked(true);
  EXPECT_FALSE(ConnectAutoFixEnabled(&member, true, InputValidationCodes));
  InputValidationCodes.Include(40);
  EXPECT_TRUE(edits.AutoFix(nullptr, &member).isEmpty());
  EXPECT_FALSE(ConnectAutoFixEnabled(nullptr, true, InputValidationCodes));
}

using ConnectAutoFixUndoTest = connection_test::ConnectJobTest;

// On the job road a member whose checks find nothing to correct (its
// column has no section yet) records no step and stays byte for byte.
TEST_F(ConnectAutoFixUndoTest, NothingToCorrectRecordsNoStep) {
  VeskSystemDataClass settings(nullptr);
  AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  TConnectJointGridEdits edits(job.get(), &undo, 100, &settings);
  const QByteArray before = Snapshot(*c1);
  EXPECT_TRUE(edits.AutoFix(nullptr, c1).isEmpty());
  EXPECT_EQ(undo.undoCount(), 0);
  EXPECT_FALSE(undo.hasMark());
  EXPECT_EQ(Snapshot(*c1), before);
}

}  // namespace
