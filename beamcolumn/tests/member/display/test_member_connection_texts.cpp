// The fastener lines of a member's supports, grouped by fastener.
#include "MemberDisplayTestSupport.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"

namespace member_display_test {
namespace {

// Builds members whose supports carry a known bolted fastener, then reads back the text lines the
// member writes for them. Tests change single values of that default, so a difference in the text
// comes from the value changed.
class ConnectionTextsTest : public MemberDisplayTest {
 protected:
  // The bolted default of a bearing: 2 x 2 M12 bolts, 55 x 5 washers,
  // 10 mm metal side plates on both sides.
  VeskCompFastenerClass* Fasten(VeskCompMemberClass& m, double x, bool up = true) {
    // Rigid data already at the node is used again, so fastening the same support up and then down
    // fills two bearings of one record.
    VeskCompMemberRigidDataClass* rigid = m.FindRigidDataOnNode(m.FindNode(At(x), 1e-6), true);
    if (!rigid) rigid = m.CreateAndAddMemberRigidData(true, At(x));
    VeskCompMemberBearingClass* bearing = up ? rigid->bearingUp() : rigid->bearingDown();
    bearing->setToApply(true);
    bearing->setBearingType(bst_Fastener);
    VeskCompFastenerClass* f = bearing->fastener();
    f->setFastenerType(cft_Bolt);
    f->setNumberOfColumn(2);
    f->setNumberOfRow(2);
    f->setShankDiameter(12);
    f->setWasherDiameter(55);
    f->setWasherThickness(5);
    f->setPlateType(cfpt_MetalSide);
    f->setPlateThickness(10);
    f->setPlatesBothSides(true);
    // The caller gets the bearing's own fastener and can still change it before the lines are
    // built.
    return f;
  }
  static QStringList Lines(VeskCompMemberClass& m) {
    // The list starts with an old entry, so each expected result also shows that the update clears
    // what was there.
    QStringList lines{QStringLiteral("stale")};
    m.UpdateConnectionsStrings(lines);
    return lines;
  }
};

// The count is columns times rows, 2 x 2 = 4. The double spaces belong to the expected text.
const QString kBolts =
    QStringLiteral("4 off M12 Bolts with 55 x 5 thk  washers through metal side plates (both sides)  10mm thk");

TEST_F(ConnectionTextsTest, OneFastenerOnEverySupport) {
  auto m = Beam({0, 3000, 7000});
  for (double x : {0.0, 3000.0, 7000.0}) Fasten(*m, x);
  EXPECT_EQ(Lines(*m), (QStringList{QStringLiteral("Up Condition"), QStringLiteral("All Supports : ") + kBolts}));
}

TEST_F(ConnectionTextsTest, TwoFastenersGroupTheirSupports) {
  auto m = Beam({0, 3000, 7000});
  Fasten(*m, 0);
  Fasten(*m, 7000);
  // A different shank diameter alone splits the group, while supports 1 and 3 share a line without
  // being neighbours.
  Fasten(*m, 3000)->setShankDiameter(16);
  const QString m16 = QString(kBolts).replace(QStringLiteral("M12"), QStringLiteral("M16"));
  EXPECT_EQ(Lines(*m), (QStringList{QStringLiteral("Up Condition"), QStringLiteral("Supports 1, 3 : ") + kBolts,
                                    QStringLiteral("Support 2 : ") + m16}));
}

// One fastener kind is not enough for "All Supports": support 2 has none, so support 1 is named.
TEST_F(ConnectionTextsTest, OneBoltedSupportOfTwoIsNamed) {
  auto m = Beam({0, 4000});
  Fasten(*m, 0);
  EXPECT_EQ(Lines(*m), (QStringList{QStringLiteral("Up Condition"), QStringLiteral("Support 1 : ") + kBolts}));
}

TEST_F(ConnectionTextsTest, FreeSupportsAndOtherBearingsDoNotCount) {
  auto m = Beam({0, 4000, 5000});
  m->GetMemberSupport(3)->setSupportType(mst_Free);
  // With nothing fastened, even the condition heading is left out.
  EXPECT_TRUE(Lines(*m).isEmpty());
  Fasten(*m, 0);
  Fasten(*m, 4000);
  Fasten(*m, 5000);  // on the free end: not listed
  EXPECT_EQ(Lines(*m), (QStringList{QStringLiteral("Up Condition"), QStringLiteral("All Supports : ") + kBolts}));
}

// The setter runs on the default fastener, so values it leaves alone stay in force.
struct BodyCase {
  const char* name;
  std::function<void(VeskCompFastenerClass&)> set;
  const char* expected;
};

TEST_F(ConnectionTextsTest, LineBodiesByFastener) {
  const BodyCase cases[] = {
      {"nail plate both sides",
       [](VeskCompFastenerClass& f) {
         // 5 x 2 = 10 nails a plate; the default's plates on both sides make 20 in total.
         f.setFastenerType(cft_NailPlate);
         f.setNumberOfColumn(5);
         f.setNumberOfRow(2);
         f.setPlateThickness(1);
       },
       "Support 1 : 10 nails - Pryda Claw Plates 1.0 thk, both sides (20 total nails)"},
      {"screw through ply on one side",
       [](VeskCompFastenerClass& f) {
         f.setFastenerType(cft_Screw);
         f.setNumberOfColumn(1);
         f.setNumberOfRow(1);
         f.setShankDiameter(6.5);
         f.setShankLength(75);
         f.setPlateType(cfpt_Plywood);
         f.setPlatesBothSides(false);
         f.setPlateThickness(12);
       },
       "Support 1 : 1 off 6.5 dia Screw x75 embedment. through ply side plate 12mm thk"},
      {"coach screws, other plate",
       [](VeskCompFastenerClass& f) {
         // Rows and columns stay 2 x 2, hence 4 off; this plate type adds no plate text, although
         // a thickness of 10 is still set.
         f.setFastenerType(cft_CoachScrew);
         f.setShankDiameter(12);
         f.setPlateType(cfpt_Other);
         f.setPlatesBothSides(false);
         f.setShankLength(100);
       },
       "Support 1 : 4 off 12 dia Coach Screws x100 embedment."},
  };
  for (const BodyCase& c : cases) {
    auto m = Beam({0, 4000});
    c.set(*Fasten(*m, 0));
    // Entry 0 is the condition heading. A missing entry 1 reads as an empty string and fails the
    // comparison.
    EXPECT_EQ(Lines(*m).value(1), QString::fromLatin1(c.expected)) << c.name;
  }
}

TEST_F(ConnectionTextsTest, DownConditionFollowsUp) {
  auto m = Beam({0, 4000});
  // Down is fastened first, yet Up is listed first. Each condition groups its own supports, so
  // neither says "All Supports".
  Fasten(*m, 0, false);
  Fasten(*m, 4000, true);
  EXPECT_EQ(Lines(*m), (QStringList{QStringLiteral("Up Condition"), QStringLiteral("Support 2 : ") + kBolts,
                                    QStringLiteral("Down Condition"), QStringLiteral("Support 1 : ") + kBolts}));
}

}  // namespace
}  // namespace member_display_test
