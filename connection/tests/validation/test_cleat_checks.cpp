// The cleat checks: fit on the joint, then the bolts to the column (top
// group) and to the rafter (bottom group).
#include <gtest/gtest.h>

#include "CleatSteelData.h"

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

class CleatChecksTest : public ValidationTest {
 protected:
  // The 310UB40.4 rafter on the 310UC96.8 flange with a 90x90x8 angle cleat
  // 150 long: legs 90, thickness 8; M20 (e = 1.5 x 20 = 30) on both sides.
  ZoziRuvururJointClass* CleatJoint(const char* cleat = "Equal Angles, 90x90x8EA, 300") {
    ZoziRuvururJointClass* j = FlangeJoint(ct_Cleat);
    CleatSteelDataClass* k = j->cleatSteelData();
    k->setMaterialMSGName(QLatin1String(cleat));
    k->setCleatLength(150);
    k->setTopOffset(100);
    Weld(j->stiffenerData()->weldData(), 6);
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()),
                             static_cast<BoltDataClass*>(j->boltBottomData())}) {
      ChooseM20(b);
      b->setNumberOfRow(2);
      b->setNumberOfColumn(1);
      b->setBoltSpacing(70);
      b->setTopOffSet(35);
      b->setSideOffSet(45);  // column side: 8 + 6.1/2 + 30 = 41.05; rafter side: 8 + 0 + 30
    }
    return j;
  }
  bool Shown(const QString& text) const { return MessageTexts().contains(text); }
};

TEST_F(CleatChecksTest, TheCleatJointPasses) {
  CleatJoint();
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

// A job file may hold a cleat's count of bolt rows or columns of 0, which
// no entry gives (the field reads 1 at the least): it is refused naming the
// mark, the joint and the field, with its group's code, before a design that
// would stop on a group with no bolts; Auto fix writes nothing for it.
TEST_F(CleatChecksTest, ACountOfZeroReadFromTheFileIsRefusedNamingTheField) {
  member.setMarkName(QStringLiteral("C1"));
  const struct {
    bool top, rows;
    const char* message;
    int code;
  } cases[] = {
      {true, true, "C1 - Connection joint 1 - The Primary cleat number of bolt rows is 0: it must be at least 1.", 53},
      {true, false, "C1 - Connection joint 1 - The Primary cleat number of bolt columns is 0: it must be at least 1.", 53},
      {false, true, "C1 - Connection joint 1 - The Secondary cleat number of bolt rows is 0: it must be at least 1.", 54},
      {false, false, "C1 - Connection joint 1 - The Secondary cleat number of bolt columns is 0: it must be at least 1.",
       54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ZoziRuvururJointClass* j = CleatJoint();
    BoltDataClass* group = c.top ? static_cast<BoltDataClass*>(j->boltTopData()) : j->boltBottomData();
    if (c.rows)
      group->setNumberOfRow(0);
    else
      group->setNumberOfColumn(0);
    // The file keeps the 0 it was given.
    const auto back = ReadBack<BoltDataClass>(*group);
    ASSERT_TRUE(back);
    EXPECT_EQ(c.rows ? back->numberOfRow() : back->numberOfColumn(), 0);
    InputValidationCodes.Clear();
    EXPECT_FALSE(Run(true));
    EXPECT_EQ(MessageTexts(), QStringList{QLatin1String(c.message)});
    EXPECT_TRUE(Codes().contains(c.code)) << Codes().size();
    EXPECT_FALSE(Run(false, true));
    EXPECT_EQ(c.rows ? group->numberOfRow() : group->numberOfColumn(), 0) << "Auto fix writes nothing";
    member.RemoveConnectJoint(j);
  }
}

TEST_F(CleatChecksTest, RowsThatOverrunTheCleatAreReducedToTheCountThatFits) {
  // Three rows at 70 from a 35 offset: x = 2 x 70 + 35 = 175 > 150.
  // Rows that fit: floor(round(150 - 35 - 30) / 70) + 1 = floor(85/70) + 1 = 2.
  ZoziRuvururJointClass* j = CleatJoint();
  j->boltTopData()->setNumberOfRow(3);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(), QStringList{j->name() + QStringLiteral(
                                                        " - The cleat length is too shallow to accommodate Primary "
                                                        "bolts.\r\nCleat number of bolt rows should be decreased.\r\n"
                                                        "It should be less than or equal to 2.")});
  EXPECT_EQ(Codes(), (QList<int>{46, 52, 53}));
  EXPECT_TRUE(Run(false, true));
  EXPECT_EQ(lines, QStringList{QStringLiteral("The Primary cleat number of bolt rows has been changed to 2.")});
  EXPECT_EQ(j->boltTopData()->numberOfRow(), 2);
}

TEST_F(CleatChecksTest, RowsAtNoSpacingAreRefusedAndNoCountFallsBelowOne) {
  ZoziRuvururJointClass* j = CleatJoint();
  j->boltTopData()->setBoltSpacing(0);
  EXPECT_FALSE(Run(false, true));
  ASSERT_EQ(lines.size(), 1) << "what was not changed, and why";
  EXPECT_TRUE(IsConnectNotChangedLine(lines[0])) << lines[0].toStdString();
  EXPECT_EQ(Codes(), (QList<int>{46, 52}));
  EXPECT_EQ(j->boltTopData()->numberOfRow(), 2);

  // An offset past the cleat's end leaves one row, never none:
  // floor(round(150 - 140 - 30) / 70) + 1 = floor(-20/70) + 1 = 0 -> 1.
  j->boltTopData()->setBoltSpacing(70);
  j->boltTopData()->setTopOffSet(140);
  Run(false, true);
  EXPECT_EQ(lines.value(0), QStringLiteral("The Primary cleat number of bolt rows has been changed to 1."));
  EXPECT_EQ(j->boltTopData()->numberOfRow(), 1);
}

TEST_F(CleatChecksTest, AFlangeTooNarrowForTwoCleatsIsAMaterialProblem) {
  // Two 90 legs either side of the 6.1 rafter web: 2 x 90 + 6.1 = 186.1,
  // more than an 80 wide flange. (Bolts can then never spread past the
  // flange: a bolted cleat on a flange is always an angle.)
  AddSection("Universal Columns", "80 wide UC", {308, 80, 15.4, 9.9, 9.9, 12300, 1280}, 300, 320, 440);
  for (auto& m : job.materials)
    for (int i = 1; i <= m->numberOfSizes(); ++i) Complete(m->GetSize(i));
  SetColumn("Universal Columns, 80 wide UC, 300");
  ZoziRuvururJointClass* j = CleatJoint();
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(), QStringList{j->name() + QStringLiteral(
                                                        " - The Primary width is too shallow to accommodate cleats.\r\n"
                                                        "It should be more than or equal to 187 mm.")});
  EXPECT_EQ(Codes(), (QList<int>{46, 48}));
}

TEST_F(CleatChecksTest, JointsThatTakeNoCleat) {
  ZoziRuvururJointClass* j = CleatJoint();
  j->cleatSteelData()->setApplyLeftSide(false);
  j->cleatSteelData()->setApplyRightSide(false);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(), QStringList{j->name() + QStringLiteral(" - at least one cleat has to be applied.")});
  EXPECT_EQ(Codes(), (QList<int>{46, 47}));

  // Missing rafter bolts are told even after that failure.
  j->boltBottomData()->setBolt(nullptr);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(), (QStringList{j->name() + QStringLiteral(" - at least one cleat has to be applied."),
                                         j->name() + QStringLiteral(" - The bottom bolts are undefind")}));
  member.RemoveConnectJoint(j);

  ZoziRuvururJointClass* apex = AddJoint(jt_ApexEqual, ct_Cleat, pt_Top);
  apex->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
  apex->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  EXPECT_FALSE(Run(true));
  EXPECT_TRUE(Shown(apex->name() + QStringLiteral(" - Cannot use Cleat for Apex joint type.\r\n"
                                                  "You have to select End plate or Welded.")))
      << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(InputValidationCodes.Contains(60));
}

}  // namespace
}  // namespace connection_test
