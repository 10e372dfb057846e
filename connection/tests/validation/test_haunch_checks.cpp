// The haunch checks: section, end depth, side and welds.
#include <gtest/gtest.h>

#include "RafterHaunchSteelData.h"

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

class HaunchChecksTest : public ValidationTest {
 protected:
  // The base SetUp has to run first: the sections, the job and the member used below are built on
  // what it prepares.
  void SetUp() override {
    ValidationTest::SetUp();
    // A welded haunch section with a 5.6 mm flange and a 5 mm web.
    AddSection("Universal Beams", "300x5.6H", {300, 150, 5.6, 5.0, 8, 3000, 300}, 300, 300, 440);
    // Sizes count from 1, so the loop runs up to and including numberOfSizes(). It comes after
    // AddSection so that the new haunch section is completed along with the rest.
    for (auto& m : job.materials)
      for (int i = 1; i <= m->numberOfSizes(); ++i) Complete(m->GetSize(i));
    SetColumn("Universal Beams, 700WB, 300");
  }
  // A welded apex of two 700 deep members, level, with a rafter haunch.
  ZoziRuvururJointClass* HaunchedApex() {
    ZoziRuvururJointClass* j = AddJoint(jt_ApexEqual, ct_Welded, pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 700WB, 300"));
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
    h->setMaterialMSGName(QStringLiteral("Universal Beams, 300x5.6H, 300"));
    h->setApplyHaunch(true);
    // The haunch makes the rafter end 710 deep, a difference of exactly 10, so there is no room
    // for a deeper end against a 700 column.
    h->setEndDepth(10);  // 700 + 10 against 700: within the 10 mm of the apex rule
    Weld(h->flangeWeldData(), 6);
    Weld(h->webWeldData(), 6);
    return j;
  }
};

// The starting point of the tests below: each changes this joint by a value or two, so a refusal
// there comes from that change and not from the setup.
TEST_F(HaunchChecksTest, TheHaunchedApexPasses) {
  HaunchedApex();
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(HaunchChecksTest, AHaunchFlangeWeldIsLimitedToRootTwoTimesTheFlangeWithoutTheExtraMillimetre) {
  // sqrt 2 x 5.6 = 7.92: 7 passes, 8 fails and is set back to 7.
  ZoziRuvururJointClass* j = HaunchedApex();
  WeldDataClass* w = j->rafterHaunchSteelData()->flangeWeldData();
  w->setSize(7);
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  // 8 is the size that tells the two rules apart: with the extra millimetre of the column flange
  // rule, floor(7.92) + 1 = 8 would still pass.
  w->setSize(8);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(), QStringList{j->name() + QStringLiteral(" - The Secondary haunch flange weld size is too big.\r\n"
                                                                   "It should be less than or equal to 7 mm.")});
  EXPECT_EQ(Codes(), (QList<int>{55, 58}));
  EXPECT_TRUE(Run(false, true));
  EXPECT_EQ(lines, QStringList{QStringLiteral("The Secondary haunch flange weld size has been changed to 7 mm.")});
  EXPECT_EQ(w->size(), 7);
}

TEST_F(HaunchChecksTest, AnApexHaunchSitsOnTheSideItsRafterSlopesTo) {
  // Each case puts the haunch on the wrong side for the sign of the angle. A level rafter raises
  // neither message, as TheHaunchedApexPasses shows.
  struct Case {
    double angle;
    bool bottom;
    const char* message;
    const char* line;
  } cases[] = {
      {-5, false, " - For Secondary angle < 0 you have to apply Secondary Haunch at the bottom.",
       "The Secondary haunch Apply Bottom has been changed to true."},
      {5, true, " - For Secondary angle > 0 you have to apply Secondary Haunch at the top.",
       "The Secondary haunch Apply Bottom has been changed to false."},
  };
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = HaunchedApex();
    j->rafterSteelData()->setRafterAngle(c.angle);
    j->rafterHaunchSteelData()->setApplyBottom(c.bottom);
    EXPECT_FALSE(Run(true));
    EXPECT_EQ(First(), j->name() + QLatin1String(c.message));
    // First() leaves room for later messages, but the exact code list would still show one filed
    // under another code.
    EXPECT_EQ(Codes(), (QList<int>{31, 34}));
    Run(false, true);
    EXPECT_EQ(lines.value(0), QLatin1String(c.line));
    EXPECT_EQ(j->rafterHaunchSteelData()->applyBottom(), !c.bottom);
    // EXPECT failures do not leave the loop, so the joint is removed in any case and the next
    // angle is validated on a joint of its own.
    member.RemoveConnectJoint(j);
  }
}

}  // namespace
}  // namespace connection_test
