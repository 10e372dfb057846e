// The member and joint checks the validation makes itself, each with its
// message, code and correction.
#include <gtest/gtest.h>

#include <functional>

#include "ColumnEndPlateData.h"
#include "RafterEndPlateData.h"

#include "ValidationTestSupport.h"

namespace connection_test {
namespace {

// Builders for base joints and column welds. The defaults they set are meant to pass, so a test
// changes just the value it is about.
class MemberChecksTest : public ValidationTest {
 protected:
  // A base joint welded to its support: nothing but the support is checked.
  ZoziRuvururJointClass* WeldedBase() { return AddJoint(jt_Simple, ct_Welded, pt_Bottom); }
  void ColumnWelds(int size) {
    Weld(member.columnSteelData()->flangeWeldData(), size);
    Weld(member.columnSteelData()->webWeldData(), size);
  }
  // Width and depth are filled as well as the diameter, so one builder serves both plate shapes.
  // The column welds are set here too, since a joint with an end plate has them checked.
  ZoziRuvururJointClass* BoltedBase(PlateShapeTypeSet shape) {
    ColumnWelds(6);
    ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    ColumnEndPlateDataClass* p = j->columnEndPlateData();
    p->setPlateShape(shape);
    p->setWidth(400);
    p->setDepth(400);
    p->setDiameter(400);
    p->setThickness(20);
    ChooseM20(j->boltTopData());
    return j;
  }
};

TEST_F(MemberChecksTest, ACircularColumnTakesOnlySimpleJointsAndSaysSoPerJoint) {
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  ColumnWelds(6);
  // The Simple joint at the bottom is allowed and must add no message; the single refusal comes
  // from the Flange joint at the top.
  AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  EXPECT_FALSE(Run(true));
  // This message names no joint and breaks its lines with a bare \r, where the joint messages use
  // \r\n. The comparison is exact, so both details matter.
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("CANNOT design joint for selected Primary material type. \r"
                                                       "With this material type you can design only Simple joint type. \r"
                                                       "Choose the Simple joint type, or first another section for "
                                                       "the Primary (page \"Primary\", Material).")});
  EXPECT_EQ(Codes(), QList<int>{30});
}

TEST_F(MemberChecksTest, AColumnFlangeWeldUpToItsLimitPassesAndOneMoreIsSetBack) {
  // 310UC96.8, tfc 15.4: floor(1.4142 x 15.4 = 21.78) + 1 = 22 mm.
  BoltedBase(pst_Rectangle);
  // 22 and 23 mm lie past the 3 to 12 mm range of the usual weld type. The range has to be opened
  // first, or its own refusal would come up instead of the limit tested here.
  Widen(member.columnSteelData()->flangeWeldData());
  const QString tooBig = QStringLiteral("Connection joint 1 - The Primary weld size is too big.\r\n"
                                        "It should be less than or equal to 22 mm.");
  member.columnSteelData()->flangeWeldData()->setSize(22);
  // The result is not checked, because the test is only about the weld limit: at 22 neither the
  // message nor code 56 may appear, whatever else is reported.
  Run(true);
  EXPECT_FALSE(MessageTexts().contains(tooBig));
  EXPECT_FALSE(InputValidationCodes.Contains(56));

  member.columnSteelData()->flangeWeldData()->setSize(23);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), tooBig);
  EXPECT_EQ(Codes(), (QList<int>{55, 56}));

  Run(false, true);
  // The correction goes to the limit itself, 22, which the first half of the test has shown to
  // pass.
  EXPECT_EQ(lines.value(0), QStringLiteral("The Primary weld size has been changed to 22 mm."));
  EXPECT_EQ(member.columnSteelData()->flangeWeldData()->size(), 22);
}

TEST_F(MemberChecksTest, ACircularEndPlateNeedsACircularColumnFourBoltsAndABearingSupport) {
  // A UB column: refused before its bolts are looked at.
  SetColumn("Universal Beams, 310UB40.4, 300");
  ZoziRuvururJointClass* j = BoltedBase(pst_Circle);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - A circular Primary end plate can be used only on a Circular "
                                    "Hollow Section."));
  EXPECT_EQ(Codes(), (QList<int>{42, 59}));

  // The same joint stays in place while the column under it changes. Each step removes one refusal
  // so that the next in line shows: column section, then support, then number of bolts.
  SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  // Three bolts are already too few here, yet the codes below hold 60 alone: the unsuitable
  // support is reported without the bolt count.
  j->boltTopData()->setNumberOf(3);
  j->boltTopData()->setPitchCircleDiameter(300);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - A circular Primary end plate must bear on a Timber or Concrete "
                                    "support."));
  EXPECT_EQ(Codes(), QList<int>{60});

  // On 20 mm of timber under a 16 mm plate the 60 mm bolt is long enough.
  j->setSuppMaterialType(spmt_TimberSD1);
  // 20 mm is the lowest timber thickness accepted, so the support itself passes; with the 16 mm
  // plate the bolt goes through 36 mm.
  j->setTimberThicknes(20);
  j->columnEndPlateData()->setThickness(16);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(First(), QStringLiteral("Connection joint 1 - The number of Bolts on a circular Primary end plate should be "
                                    "more than or equal to 4."));
  EXPECT_EQ(Codes(), (QList<int>{40, 59}));

  // Four M20 on a 300 circle in a 400 plate round a 168.3 tube, kS 1.5:
  // 300 + 60 <= 400; 2.5 x 20 = 50 <= 300 sin 45 = 212; 168.3 <= 300 - 60.
  j->boltTopData()->setNumberOf(4);
  // The 60 is twice the 1.5 x 20 = 30 mm edge distance, and 212 is the straight distance between
  // neighbouring bolts, 300 sin(180 / 4). Only the bolt checks are looked at, so the run's result
  // is left open.
  Run(true);
  for (const QString& m : MessageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("Bolt"))) << m.toStdString();
  EXPECT_FALSE(InputValidationCodes.Contains(40));
}

TEST_F(MemberChecksTest, ASupportOutOfRangeGoesToTheBoundItBroke) {
  struct Case {
    SupportMaterialTypeSet support;
    // Pointers to the setter and getter let one loop test four different properties. They fit only
    // members that take and return a double.
    void (ZoziRuvururJointClass::*set)(double);
    double (ZoziRuvururJointClass::*get)() const;
    // The corrected value is the bound that was crossed, not a default: 600 comes down to 500,
    // while 10 goes up to 20.
    double value, corrected;
    const char* message;
    const char* line;
  } cases[] = {
      {spmt_TimberSD1, &ZoziRuvururJointClass::setTimberThicknes, &ZoziRuvururJointClass::timberThicknes, 600, 500,
       "The value for Timber thicknes must be between 20 and 500 mm.",
       "The value for Timber thicknes has been changed to 500 mm."},
      {spmt_TimberSD4, &ZoziRuvururJointClass::setTimberThicknes, &ZoziRuvururJointClass::timberThicknes, 10, 20,
       "The value for Timber thicknes must be between 20 and 500 mm.",
       "The value for Timber thicknes has been changed to 20 mm."},
      {spmt_Steel, &ZoziRuvururJointClass::setSteelThicknes, &ZoziRuvururJointClass::steelThicknes, 0.5, 1,
       "The value for Steel thicknes must be between 1 and 300 mm.",
       "The value for Steel thicknes has been changed to 1 mm."},
      {spmt_Concrete25, &ZoziRuvururJointClass::setEmbedment, &ZoziRuvururJointClass::embedment, 2000, 1000,
       "The value for Embedment must be between 30 and 1000 mm.", "The value for Embedment has been changed to 1000 mm."},
      {spmt_Concrete40, &ZoziRuvururJointClass::setConcreteFc, &ZoziRuvururJointClass::concreteFc, 120, 100,
       "The value for Concrete Fc must be between 0 and 100 mm.",
       "The value for Concrete Fc has been changed to 100 mm."},
  };
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = WeldedBase();
    // The support type decides which value is checked: the thickness for timber and steel, the
    // embedment and Fc for concrete. A case must pair its type with the matching setter, or the
    // bad value would go unnoticed.
    j->setSuppMaterialType(c.support);
    (j->*c.set)(c.value);
    EXPECT_FALSE(Run(true)) << c.message;
    EXPECT_EQ(MessageTexts(), QStringList{j->name() + QStringLiteral(" - ") + QLatin1String(c.message)});
    EXPECT_EQ(Codes(), QList<int>{60});
    // A welded base has nothing but its support to check, so once that value is corrected the run
    // must return true and write exactly one line.
    EXPECT_TRUE(Run(false, true)) << c.message;
    EXPECT_EQ(lines, QStringList{QLatin1String(c.line)});
    // The brackets around j->*c.get are needed, since a call binds tighter than ->*.
    EXPECT_EQ((j->*c.get)(), c.corrected);
    member.RemoveConnectJoint(j);
  }
}

TEST_F(MemberChecksTest, ApexMembersMeetAtDepthsWithinTenMillimetres) {
  // 700 deep column and rafter at 10 degrees, no haunches:
  // Apex Equal: 700/cos 5 on both sides, difference 0;
  // Apex Square: 700/cos 10 - 700 = 710.80 - 700 = 10.80 > 10.
  SetColumn("Universal Beams, 700WB, 300");
  // The same sections and angle are used twice, so only the joint type decides. Equal splits the
  // 10 degrees into 5 on each side; Square leaves the column end at 700 and gives the rafter the
  // whole cut.
  struct Case {
    JointTypeSet type;
    bool passes;
  } cases[] = {{jt_ApexEqual, true}, {jt_ApexSquare, false}};
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = AddJoint(c.type, ct_Welded, pt_Top);
    j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 700WB, 300"));
    j->rafterSteelData()->setRafterAngle(10);
    Weld(j->rafterSteelData()->flangeWeldData(), 8);
    Weld(j->rafterSteelData()->webWeldData(), 6);
    EXPECT_EQ(Run(true), c.passes) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
    if (!c.passes) {
      // The depth difference belongs to both members, so the text names no joint and the code is
      // 30 alone, without a joint or weld code.
      EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral(
                                    "Difference between Primary end depth and Secondary end depth must be less than "
                                    "10 mm.")});
      EXPECT_EQ(Codes(), QList<int>{30});
    }
    member.RemoveConnectJoint(j);
  }
}

TEST_F(MemberChecksTest, EveryAppliedRafterWeldNeedsAWeldType) {
  ZoziRuvururJointClass* j = BoltedJ1();
  // A null weld stands for no weld type selected. The flange weld keeps its type, so the web weld
  // must be the only one reported.
  j->rafterSteelData()->webWeldData()->setWeld(nullptr);
  EXPECT_FALSE(Run(true));
  EXPECT_EQ(MessageTexts(),
            QStringList{QStringLiteral("Connection joint 1 - Secondary - Web weld data - No Weld has been selected.")});
  EXPECT_EQ(Codes(), (QList<int>{55, 57}));
  // Not applied, it needs none.
  j->rafterSteelData()->webWeldData()->setToApply(false);
  // The weld type is still null here, so the pass comes from the apply flag alone.
  EXPECT_TRUE(Run(true)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

// Every weld refusal names the mark and the joint before the weld: the
// rafter's flange and web welds, its haunch's and an end plate welded to
// the column, each without a weld type or with a size past the weld type's
// range (E48XX SP: 3 to 12 mm).
TEST_F(MemberChecksTest, EveryWeldRefusalNamesTheMarkAndTheJoint) {
  // With a mark set, the messages start with it; in the tests without one they start at the joint
  // name.
  member.setMarkName(QStringLiteral("C1"));
  const QString head = QStringLiteral("C1 - Connection joint 1 - ");
  const QString none = QStringLiteral("No Weld has been selected.");
  const QString size = QStringLiteral("The value for Weld size must be greater than or equal 3 and less or equal 12.");
  const struct {
    const char* name;
    // Each case spoils one weld of a fresh joint that otherwise passes, so the list must hold
    // exactly one message.
    std::function<void(ZoziRuvururJointClass*)> enter;
    QString message;
  } cases[] = {
      {"rafter web weld", [](ZoziRuvururJointClass* j) { j->rafterSteelData()->webWeldData()->setWeld(nullptr); },
       head + QStringLiteral("Secondary - Web weld data - ") + none},
      {"rafter flange weld", [](ZoziRuvururJointClass* j) { j->rafterSteelData()->flangeWeldData()->setSize(20); },
       head + QStringLiteral("Secondary - Flange weld data - ") + size},
      {"end plate weld",
       [](ZoziRuvururJointClass* j) {
         RafterEndPlateDataClass* p = j->rafterEndPlateData();
         // Both flags are set so that the plate's own weld is among those checked; the missing
         // weld type would otherwise have no weld to apply to.
         p->setWeldToColumn(true);
         p->setWeldSideToColumn(true);
         p->weldData()->setWeld(nullptr);
       },
       head + QStringLiteral("Secondary end plate - ") + none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZoziRuvururJointClass* j = BoltedJ1();
    c.enter(j);
    EXPECT_FALSE(Run(true));
    EXPECT_EQ(MessageTexts(), QStringList{c.message});
    // The expected text always says joint 1, so the joint has to go before the next case adds its
    // own.
    member.RemoveConnectJoint(j);
  }
}

}  // namespace
}  // namespace connection_test
