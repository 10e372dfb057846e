// The connection member: its joints and their names, the base and cap rule,
// its calculation while no design checks are installed, and its 3D build.
#include <vector>

#include "../../../graphics/tests/SilentOpenGL.h"
#include "ConnectionModelTestSupport.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

// Records the matrix calls a member makes.
class RecordingOpenGL : public SilentOpenGL {
 public:
  // None of these overrides passes the call on, so the list holds the calls and their arguments in
  // the order made.
  void PushMatrix() override { calls.push_back(QStringLiteral("push")); }
  void PopMatrix() override { calls.push_back(QStringLiteral("pop")); }
  // Text at four decimals, because the test compares whole strings: lengths arrive in metres, so
  // -163.7513 mm is recorded as -0.1638 and a difference below about 0.1 mm can go unseen.
  void Translate(double x, double y, double z) override {
    calls.push_back(QStringLiteral("move %1 %2 %3").arg(x, 0, 'f', 4).arg(y, 0, 'f', 4).arg(z, 0, 'f', 4));
  }
  // The axis is written without separators, so 001 stands for z and 010 for y.
  void Rotate(double a, double x, double y, double z) override {
    calls.push_back(QStringLiteral("turn %1 about %2%3%4").arg(a, 0, 'f', 1).arg(x).arg(y).arg(z));
  }
  QStringList calls;
};

}  // namespace

// The second joint holds number 2 in capitals only, so a search that minded the case would hand
// out 2 again instead of 3.
TEST_F(ConnectionModelTest, JointNamesAreNumberedPastEveryNameInUseWhateverTheCase) {
  ZoziRuvururJointClass* a = member.CreateAndAddConnectJoint();
  a->setName(QStringLiteral("Connection joint 1"));
  ZoziRuvururJointClass* b = member.CreateAndAddConnectJoint();
  b->setName(QStringLiteral("CONNECTION JOINT 2"));
  EXPECT_EQ(member.GetNextConnectJointName(QStringLiteral("Connection joint")), QStringLiteral("Connection joint 3"));
  EXPECT_EQ(member.GetConnectJointByName(QStringLiteral("connection joint 2")), b);
  // The second argument is the joint left out of the search: the name clashes when asked for b,
  // because a holds it, but a does not clash with itself.
  EXPECT_TRUE(member.ConnectJointNameAlreadyExists(QStringLiteral("connection JOINT 1"), b));
  EXPECT_FALSE(member.ConnectJointNameAlreadyExists(QStringLiteral("connection JOINT 1"), a));
  // b is current though nothing here selected it by hand: adding a joint also makes it the current
  // one.
  EXPECT_EQ(member.currentConnectJoint(), b);
  member.RemoveConnectJoint(b);
  EXPECT_EQ(member.currentConnectJoint(), a);  // none set: the first
  EXPECT_EQ(member.numberOfConnectJoints(), 1);
}

TEST_F(ConnectionModelTest, LinkEntriesKeepOneRafterLinkPerJoint) {
  ZoziRuvururJointClass* a = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  // The entry is made between the two joints, so it has to pick up a link for the joint already
  // there and gain another when the next joint is added.
  JointSteelDataFromCompClass* entry = member.CreateAndAddDataFromComp();
  ZoziRuvururJointClass* b = AddJoint(jt_Web, ct_EndPlate, pt_Top);
  ASSERT_EQ(entry->numberOfRafterSteelData(), 2);
  EXPECT_NE(entry->FindRafterSteelDataForJoint(a), nullptr);
  EXPECT_NE(entry->FindRafterSteelDataForJoint(b), nullptr);
  // Removing a joint has to take its link out of the entry and leave the other joint's link in
  // place.
  member.RemoveConnectJoint(a);
  EXPECT_EQ(entry->numberOfRafterSteelData(), 1);
  EXPECT_NE(entry->FindRafterSteelDataForJoint(b), nullptr);
}

TEST_F(ConnectionModelTest, AMemberHasOneBaseAndOneCapJointAtMost) {
  // The position decides the end, not the type: an apex joint and a simple joint at pt_Bottom are
  // two bases. Flange joints sit along the column, so two of them at pt_Top do not clash.
  const struct {
    JointTypeSet first, second;
    PositionTypeSet p1, p2;
    const char* message;  // none: valid
  } cases[] = {
      {jt_ApexSquare, jt_Simple, pt_Bottom, pt_Bottom, "You cannot design member with two base joints at the same time. \"Connection joint 1\" and "
       "\"Connection joint 2\" are both at the Base: set one to the other end."},
      {jt_ApexEqual, jt_Simple, pt_Top, pt_Top, "You cannot design member with two cap joints at the same time. \"Connection joint 1\" and "
       "\"Connection joint 2\" are both at the Cap: set one to the other end."},
      {jt_Flange, jt_Flange, pt_Top, pt_Top, nullptr},
      {jt_Simple, jt_Simple, pt_Top, pt_Bottom, nullptr},
  };
  for (const auto& c : cases) {
    // Messages pile up across passes, so without this the comparison below would also see those of
    // the case before.
    VeskHeadlessMessages().clear();
    ZoziRuvururJointClass* a = AddJoint(c.first, ct_EndPlate, c.p1);
    ZoziRuvururJointClass* b = AddJoint(c.second, ct_EndPlate, c.p2);
    EXPECT_EQ(member.Validate(nullptr, nullptr, true, QString()), c.message == nullptr);
    // A valid pair must also stay silent: a null message expects an empty list, not just a true
    // result.
    EXPECT_EQ(MessageTexts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    // Both joints go before the next case, or it would start with four joints in play and the
    // names in the literal messages would no longer be 1 and 2.
    member.RemoveConnectJoint(a);
    member.RemoveConnectJoint(b);
  }
}

TEST_F(ConnectionModelTest, CalculationPassesOnlyAMemberWithoutJoints) {
  VeskSystemDataClass system(nullptr);
  member.SetToCalculate();
  member.Calculate(true, true, false, &system, nullptr);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationPass);
  EXPECT_TRUE(member.calculated());

  AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  // The run above left the member calculated, so it is marked for calculation again before the run
  // with a joint.
  member.SetToCalculate();
  member.Calculate(true, true, false, &system, nullptr);
  // Without the design checks nothing is checked: held, never passed.
  EXPECT_EQ(member.calculationStatus(), cst_CalculationHeld);
  // Held has to show in all three places: the status, the calculated flag, which stays false, and
  // the code left among the input errors.
  EXPECT_FALSE(member.calculated());
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(ConnectionModelTest, The3DBuildTurnsEachVisibleJointByItsType) {
  member.columnSteelData()->setColumnLength(3000);
  member.setValidToDraw3D(true);
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  ZoziRuvururJointClass* apex = AddJoint(jt_ApexEqual, ct_EndPlate, pt_Top);
  apex->rafterSteelData()->setRafterAngle(20);
  ZoziRuvururJointClass* web = AddJoint(jt_Web, ct_EndPlate, pt_Bottom);
  web->rafterSteelData()->setRafterDistance(500);
  ZoziRuvururJointClass* hidden = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  // The fourth joint must leave no trace, not even an empty push and pop, hence three blocks in
  // the expected list.
  hidden->setVisible(false);
  // The apex joint is moved by both plates, t = 16 + 20 = 36, giving 36 sin 10 = 6.2513 and 36 cos
  // 10 = 35.4531. The web joint counts the 20 alone, and the base stays at -3000 whatever its
  // plate.
  for (ZoziRuvururJointClass* j : {base, apex, web}) {
    j->columnEndPlateData()->setThickness(16);
    j->rafterEndPlateData()->setThickness(20);
  }
  // Only the joints' placement: the pieces inside each joint have tests of
  // their own.
  for (bool* show : {&settings.connectData.ShowColumn, &settings.connectData.ShowRafter,
                     &settings.connectData.ShowColumnEndPlate, &settings.connectData.ShowRafterEndPlate,
                     &settings.connectData.ShowRafterCapPlate, &settings.connectData.ShowDoublerPlate,
                     &settings.connectData.ShowStiffener, &settings.connectData.ShowCleat,
                     &settings.connectData.ShowBolt})
    *show = false;
  RecordingOpenGL gl;
  // The joints are built in the order they were added, and each turn follows its move, so the
  // joint turns about its own place on the column.
  member.BuildMemberOpenGL(gl, &settings);
  // Base: (-157.5, -3000) mm, turned 0 + 90 about z (square bottom end).
  // Apex equal at the top, t = 36: (-157.5 - 6.2513, 35.4531), 20/2 + 90.
  // Web at the bottom: z = -(20 + 9.35), about y by 90.
  EXPECT_EQ(gl.calls, (QStringList{
                          QStringLiteral("push"), QStringLiteral("move -0.1575 -3.0000 0.0000"),
                          QStringLiteral("turn 90.0 about 001"), QStringLiteral("pop"),
                          QStringLiteral("push"), QStringLiteral("move -0.1638 0.0355 0.0000"),
                          QStringLiteral("turn 100.0 about 001"), QStringLiteral("pop"),
                          QStringLiteral("push"), QStringLiteral("move 0.0000 -0.5000 -0.0294"),
                          QStringLiteral("turn 90.0 about 010"), QStringLiteral("pop"),
                      }));
  member.setValidToDraw3D(false);
  // The recorder only appends, so the earlier calls must go before an empty list can prove that
  // nothing was built.
  gl.calls.clear();
  member.BuildMemberOpenGL(gl, &settings);
  EXPECT_TRUE(gl.calls.isEmpty());
}

TEST_F(ConnectionModelTest, AMemberWithItsJointsReadsBackTheSame) {
  ZoziRuvururJointClass* a = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  a->columnEndPlateData()->setPlateShape(pst_Circle);
  a->setEmbedment(451);
  ZoziRuvururJointClass* b = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  b->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  b->doublerPlateTopData()->setToApply(true);
  // The second joint is the one selected, because the getter falls back to the first when none is
  // set and would hide a selection lost in the file.
  member.setCurrentConnectJoint(b);
  member.setMarkName(QStringLiteral("C1"));
  const QString written = ToXML(member);
  auto read = ReadBack<ZoziRuvururMemberClass>(member);
  ASSERT_TRUE(read);
  // The parent is set before FixUp, and both come before the checks on the joints.
  read->setParent(&job);
  read->FixUp();
  ASSERT_EQ(read->numberOfConnectJoints(), 2);
  // Compared with the read member's own second joint, not with b: the copy has to point into
  // itself.
  EXPECT_EQ(read->currentConnectJoint(), read->GetConnectJoint(2));
  EXPECT_EQ(read->GetConnectJoint(1)->columnEndPlateData()->plateShape(), pst_Circle);
  EXPECT_EQ(read->GetConnectJoint(1)->embedment(), 451.0);
  EXPECT_EQ(read->GetConnectJoint(2)->rafterSteelData()->materialSizeName(), QStringLiteral("310UB40.4"));
  EXPECT_EQ(read->columnSteelData()->materialSizeName(), QStringLiteral("310UC118"));
  // Writing the copy again also covers the written fields that have no check of their own above.
  EXPECT_EQ(ToXML(*read), written);
}

// A new member is a connection mark, written without a kind of its own and
// read back as one, so the lists and the imports take it as a primary mark.
TEST_F(ConnectionModelTest, ANewMemberIsAConnectionMarkAndStaysOne) {
  ZoziRuvururModelClass model(nullptr);
  VeskMemberClass* made = model.CreateAndAddMember(false);
  ASSERT_TRUE(made);
  // Two ways of making a member are checked, the fixture's own and the model's CreateAndAddMember;
  // the casts give the list a single element type.
  for (const VeskMemberClass* m : {static_cast<const VeskMemberClass*>(&member), static_cast<const VeskMemberClass*>(made)}) {
    EXPECT_EQ(m->memberType(), mt_Connect);
    EXPECT_TRUE(m->isBaseMember());
  }
  member.setMarkName(QStringLiteral("C1"));
  // With no kind in the text, the mt_Connect checked below can only come from how a member is set
  // up on reading.
  EXPECT_FALSE(ToXML(member).contains(QStringLiteral("MemberType")));
  auto read = ReadBack<ZoziRuvururMemberClass>(member);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->memberType(), mt_Connect);
}

TEST_F(ConnectionModelTest, ALinkEntryIsFoundByItsColumnAndAFreeRafterLink) {
  ZoziRuvururJointClass* flange = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  JointSteelDataFromCompClass* first = member.CreateAndAddDataFromComp();
  JointSteelDataFromCompClass* second = member.CreateAndAddDataFromComp();
  // Both entries carry the same column key, so only their order and the state of their rafter
  // links can tell them apart.
  for (JointSteelDataFromCompClass* e : {first, second}) {
    e->columnSteelData()->setMarkName(QStringLiteral("C1"));
    e->columnSteelData()->setSpanNumber(1);
    e->columnSteelData()->setReactionNumber(2);
  }
  ColumnSteelDataFromCompClass wanted(nullptr);
  // The lower case mark still has to match C1.
  wanted.setMarkName(QStringLiteral("c1"));
  wanted.setSpanNumber(1);
  wanted.setReactionNumber(2);
  // Both entries are free here, and the earlier one wins.
  EXPECT_EQ(member.FindDataFromComp(flange, &wanted), first);
  // A mark name on the link is what makes it taken for that joint.
  first->FindRafterSteelDataForJoint(flange)->setMarkName(QStringLiteral("B7"));
  EXPECT_EQ(member.FindDataFromComp(flange, &wanted), second);  // the first's rafter link is taken
  EXPECT_EQ(member.FindDataFromComp(base, &wanted), first);      // a simple joint has no rafter to free
  // The reaction number is part of the key: with 3 in place of 2 no entry fits, and the result is
  // null.
  wanted.setReactionNumber(3);
  EXPECT_EQ(member.FindDataFromComp(base, &wanted), nullptr);

  first->FindRafterSteelDataForJoint(base)->setMarkName(QStringLiteral("B9"));
  // For a simple joint the update empties the mark on its own link, while the flange joint's B7 in
  // the same entry must survive.
  member.UpdateJointSteelDataFromComp(base);
  EXPECT_TRUE(first->FindRafterSteelDataForJoint(base)->markName().isEmpty());
  EXPECT_EQ(first->FindRafterSteelDataForJoint(flange)->markName(), QStringLiteral("B7"));

  // True moves an entry towards the front and false towards the back, with positions counted from
  // 1; at the front a further move leaves the order as it is.
  member.MoveDataFromComp(second, true);
  EXPECT_EQ(member.GetDataFromComp(1), second);
  member.MoveDataFromComp(second, true);  // already first
  EXPECT_EQ(member.GetDataFromComp(1), second);
  member.MoveDataFromComp(second, false);
  EXPECT_EQ(member.GetDataFromComp(2), second);
}
