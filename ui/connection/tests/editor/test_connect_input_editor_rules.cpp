// The connection editor's rules on C1 without a window: which pages a
// joint shows, the captions, the enabling, the mark texts and menus, and
// the joint grid's edits, each one step of undo.
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectInputEditorRules.h"
#include "RafterSteelData.h"
#include "VeskSystemData.h"
#include "commands/ConnectJobTestSupport.h"

using namespace connection_test;

namespace {

// These tests ask the editor's rule functions about column mark C1 and its joints, and compare the
// plain values that come back, so no window is needed. Most tests set up a joint, read the
// visibility, enabling or texts from it, change the joint or the member and ask again. The joint
// grid's edits work on the same member and record their steps on the fixture's undo stack. The
// last two tests use that stack both to count the steps and to go back and forth through them.
class ConnectInputEditorRulesTest : public ConnectJobTest {
 protected:
  // Each call builds a new edits object, but all of them share the fixture's job, undo stack and
  // settings, so undo.undoCount() counts what the grid recorded. The object is given pointers into
  // the fixture and must not outlive the test.
  TConnectJointGridEdits Grid() { return TConnectJointGridEdits(job.get(), &undo, 100, &settings); }
  VeskSystemDataClass settings{nullptr};
};

TEST_F(ConnectInputEditorRulesTest, AMemberWithoutJointsShowsOnlyTheColumnPage) {
  // A null joint is valid input and stands for a member without joints.
  const TConnectPageVisibility v = ConnectPageVisibility(nullptr);
  EXPECT_FALSE(v.design || v.columnHaunch || v.rafter || v.jointItems || v.cleat || v.welds);
  const TConnectJointEnabling e = ConnectJointEnabling(c1, true);
  EXPECT_TRUE(e.add);
  EXPECT_FALSE(e.copy || e.remove || e.selectAll);
  // The second argument stays true here, so the lock alone turns add and the grid off.
  c1->setLocked(true);
  EXPECT_FALSE(ConnectJointEnabling(c1, true).add);
  EXPECT_FALSE(ConnectJointEnabling(c1, true).grid);
  // Not the mark selected in the list: nothing to add to.
  c1->setLocked(false);
  EXPECT_FALSE(ConnectJointEnabling(c1, false).add);
  const TConnectJointEnabling none = ConnectJointEnabling(nullptr, true);
  EXPECT_FALSE(none.editable || none.grid || none.add || none.copy || none.remove);
}

// The pages follow the joint type and the connection type: a rafter only
// beside a rafter, a cleat only on cleat joints, welds on every other, and
// the welded stiffener page never.
TEST_F(ConnectInputEditorRulesTest, PagesFollowTheJointAndConnectionTypes) {
  struct Case {
    JointTypeSet type;
    ConnectionTypeSet connection;
    // The first four flags must match exactly. jointItemsAtLeast is one-sided: true demands the
    // joint items page, false demands nothing about it.
    bool rafter, cleat, welds, rafterEndPlate, jointItemsAtLeast;
  };
  // The rafter page is off in the three jt_Simple rows and on in the other six, and cleat and
  // welds are always opposites. The rafter end plate page needs both a rafter and an end plate:
  // jt_Simple with ct_EndPlate has no rafter and jt_Flange with ct_Welded has no plate, so both
  // rows expect false.
  const Case cases[] = {
      {jt_Simple, ct_EndPlate, false, false, true, false, true},
      {jt_Simple, ct_Cleat, false, true, false, false, false},
      {jt_Simple, ct_Welded, false, false, true, false, false},
      {jt_ApexSquare, ct_EndPlate, true, false, true, true, true},
      {jt_ApexEqual, ct_Cleat, true, true, false, false, false},
      {jt_Flange, ct_EndPlate, true, false, true, true, true},
      {jt_Flange, ct_Welded, true, false, true, false, false},
      {jt_Web, ct_Cleat, true, true, false, false, false},
      {jt_Web, ct_EndPlate, true, false, true, true, true},
  };
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = AddJoint(c.type, c.connection, pt_Top);
    const TConnectPageVisibility v = ConnectPageVisibility(j);
    // Names the row in a failure message, the connection type by its number.
    SCOPED_TRACE((ConnectJointTypeName(c.type) + QStringLiteral(" / ") + QString::number(int(c.connection))).toStdString());
    EXPECT_TRUE(v.design);
    EXPECT_EQ(v.rafter, c.rafter);
    EXPECT_EQ(v.cleat, c.cleat);
    EXPECT_EQ(v.welds, c.welds);
    EXPECT_EQ(v.rafterEndPlate, c.rafterEndPlate);
    if (c.jointItemsAtLeast) EXPECT_TRUE(v.jointItems);
    EXPECT_FALSE(v.weldsStiffener);
    // A sub-page shows only on its page.
    if (!v.rafter) EXPECT_FALSE(v.rafterHaunch || v.capPlate || v.capBolt || v.capWeld);
    // Checked one way only: a hidden page must hide its sub-pages, while a shown page may still
    // leave some of them out. For jt_Simple with ct_EndPlate the cleat sub-pages are checked here
    // and the weld sub-pages are not.
    if (!v.cleat) EXPECT_FALSE(v.cleatBolt || v.cleatColumnBolt || v.cleatRafterBolt || v.cleatWeld);
    if (!v.welds) EXPECT_FALSE(v.weldsColumn || v.weldsRafter || v.weldsColumnHaunch || v.weldsRafterHaunch);
  }
}

TEST_F(ConnectInputEditorRulesTest, BoltAndCleatPagesFollowThePartsTheyBolt) {
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  TConnectPageVisibility v = ConnectPageVisibility(base);
  ASSERT_TRUE(v.bolts);
  EXPECT_TRUE(v.topBolt && v.bottomBolt);
  EXPECT_EQ(v.topBoltCaption, QStringLiteral(" Top bolt "));
  // A circular base plate has one ring of bolts: one page, " Bolts ".
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  // The visibility is a copy taken at the time of the call, so it has to be asked for again after
  // each change to the joint.
  v = ConnectPageVisibility(base);
  EXPECT_TRUE(v.topBolt);
  EXPECT_FALSE(v.bottomBolt);
  EXPECT_EQ(v.topBoltCaption, QStringLiteral(" Bolts "));
  // Not on a knee joint, whose plate bolts both flanges.
  ZoziRuvururJointClass* knee = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  knee->columnEndPlateData()->setPlateShape(pst_Circle);
  if (ConnectPageVisibility(knee).bolts) EXPECT_EQ(ConnectPageVisibility(knee).topBoltCaption, QStringLiteral(" Top bolt "));

  ZoziRuvururJointClass* cleat = AddJoint(jt_Web, ct_Cleat, pt_Top);
  v = ConnectPageVisibility(cleat);
  EXPECT_TRUE(v.cleatBolt && v.cleatColumnBolt && v.cleatRafterBolt);
  // Welding one side takes away that side's bolt page only. The column side is still bolted, so
  // the cleat bolt page above it stays until both sides are welded.
  cleat->cleatSteelData()->setWeldToRafter(true);
  v = ConnectPageVisibility(cleat);
  EXPECT_TRUE(v.cleatBolt && v.cleatColumnBolt);
  EXPECT_FALSE(v.cleatRafterBolt);
  cleat->cleatSteelData()->setWeldToColumn(true);
  v = ConnectPageVisibility(cleat);
  EXPECT_FALSE(v.cleatBolt || v.cleatColumnBolt || v.cleatRafterBolt);
}

TEST_F(ConnectInputEditorRulesTest, CaptionsComeFromTheColumnAndRafterDescriptions) {
  c1->columnSteelData()->setDescription(QStringLiteral("Column"));
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setDescription(QStringLiteral("Rafter"));
  // A caption is the description followed by a fixed ending, the column's taken from the member
  // and the rafter's from the joint. With no joint only the ending is left, including its leading
  // space.
  const TConnectPageCaptions t = ConnectPageCaptions(c1, j);
  EXPECT_EQ(t.column, QStringLiteral("Column"));
  EXPECT_EQ(t.columnEndPlate, QStringLiteral("Column end plate"));
  EXPECT_EQ(t.columnHaunchWeld, QStringLiteral("Column haunch"));
  EXPECT_EQ(t.rafterEndPlate, QStringLiteral("Rafter end plate"));
  EXPECT_EQ(t.capRafterLength, QStringLiteral("Rafter length"));
  EXPECT_EQ(t.capColumnBolts, QStringLiteral("Column bolts"));
  EXPECT_EQ(t.capRafterWeld, QStringLiteral("Rafter weld"));
  EXPECT_EQ(t.designRafterMark, QStringLiteral("Rafter mark"));
  // No joint: the rafter's part is empty.
  EXPECT_EQ(ConnectPageCaptions(c1, nullptr).rafterEndPlate, QStringLiteral(" end plate"));
}

TEST_F(ConnectInputEditorRulesTest, MarkTextsAndHints) {
  EXPECT_EQ(ConnectMarkCaption(nullptr, nullptr), QStringLiteral("No mark"));
  EXPECT_EQ(ConnectMarkCaption(c1, nullptr), QStringLiteral("C1"));
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  EXPECT_EQ(ConnectMarkCaption(c1, j), QStringLiteral("C1 - Connection joint 1"));
  // Only a count of exactly 1 takes the singular; 0 reads as a plural.
  EXPECT_EQ(ConnectMarkCountText(0), QStringLiteral("0 Marks In Current Job"));
  EXPECT_EQ(ConnectMarkCountText(1), QStringLiteral("1 Mark In Current Job"));
  EXPECT_EQ(ConnectMarkCountText(2), QStringLiteral("2 Marks In Current Job"));
  c1->setDescription(QStringLiteral("Knee"));
  // 6: calculated OK on another schedule; 17: locked, failed on another.
  EXPECT_EQ(ConnectMarkHint(c1, 6), QStringLiteral("C1, Knee, Calculated OK"));
  EXPECT_EQ(ConnectMarkHint(c1, 17), QStringLiteral("C1, Knee, Failed criteria"));
  EXPECT_EQ(ConnectMarkHint(nullptr, 6), QString());
  // The same position has a different name by joint type: pt_Top is Left on jt_Flange and Front on
  // jt_Web.
  EXPECT_EQ(ConnectPositionTypeName(j, pt_Top), QStringLiteral("Left"));
  EXPECT_EQ(ConnectPositionTypeName(j, pt_Bottom), QStringLiteral("Right"));
  j->setJointType(jt_Web);
  EXPECT_EQ(ConnectPositionTypeName(j, pt_Top), QStringLiteral("Front"));
  EXPECT_EQ(ConnectPositionTypeName(nullptr, pt_Bottom), QStringLiteral("Base"));
}

TEST_F(ConnectInputEditorRulesTest, MenusNeedConnectionMarks) {
  EXPECT_TRUE(ConnectMenuEnabling(connect).printMenus);
  EXPECT_TRUE(ConnectMenuEnabling(connect).replaceMaterial);
  connect->RemoveMember(c1, false);
  // The removed member is no longer part of the job, so the fixture's pointer to it is cleared
  // before the remaining checks.
  c1 = nullptr;
  EXPECT_FALSE(ConnectMenuEnabling(connect).printMenus);
  EXPECT_FALSE(ConnectMenuEnabling(connect).replaceMaterial);
  EXPECT_FALSE(ConnectMenuEnabling(nullptr).printMenus);
  // A job with no connection marks left counts as having no missing data.
  EXPECT_FALSE(ConnectJobHasMissingData(job.get()));
}

TEST_F(ConnectInputEditorRulesTest, AddTakesTheLowestFreeNameAndDeleteLeavesNoCurrentJoint) {
  TConnectJointGridEdits grid = Grid();
  // The second argument chooses between a new joint (false) and a copy of the current one (true).
  ZoziRuvururJointClass* first = grid.AddJoint(c1, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), QStringLiteral("Connection joint 1"));
  EXPECT_EQ(c1->currentConnectJoint(), first);
  grid.AddJoint(c1, false);
  ZoziRuvururJointClass* third = grid.AddJoint(c1, false);
  EXPECT_EQ(third->name(), QStringLiteral("Connection joint 3"));
  // Joint numbers start at 1, so this deletes the second of three. The third moves up into row 2
  // and becomes current.
  ASSERT_TRUE(grid.DeleteJoint(c1, c1->GetConnectJoint(2)));
  EXPECT_EQ(c1->currentConnectJoint(), third) << "the joint now in the deleted row";
  ZoziRuvururJointClass* again = grid.AddJoint(c1, false);
  // Names 1 and 3 are in use, so the gap at 2 is filled before 4 is given out.
  EXPECT_EQ(again->name(), QStringLiteral("Connection joint 2"));
  // Three adds, one delete and one more add: five steps.
  EXPECT_EQ(undo.undoCount(), 5);

  // A copy carries the type under its own name.
  third->setJointType(jt_Flange);
  // The copy is made from the current joint, so the one with the changed type has to be made
  // current first.
  c1->setCurrentConnectJoint(third);
  ZoziRuvururJointClass* copy = grid.AddJoint(c1, true);
  EXPECT_EQ(copy->jointType(), jt_Flange);
  EXPECT_EQ(copy->name(), QStringLiteral("Connection joint 4"));

  while (c1->numberOfConnectJoints() > 1) grid.DeleteJoint(c1, c1->GetConnectJoint(1));
  // No row is left to move to, so the current joint becomes null, which also turns copy off.
  ASSERT_TRUE(grid.DeleteJoint(c1, c1->GetConnectJoint(1)));
  EXPECT_EQ(c1->numberOfConnectJoints(), 0);
  EXPECT_EQ(c1->currentConnectJoint(), nullptr);
  EXPECT_FALSE(ConnectJointEnabling(c1, true).copy);

  // Undo brings the last joint back.
  undo.Undo(job.get());
  EXPECT_EQ(c1->numberOfConnectJoints(), 1);
}

// A type change and a tick were applied with no undo step; each is one.
TEST_F(ConnectInputEditorRulesTest, ATypeChangeAndATickAreOneUndoEach) {
  TConnectJointGridEdits grid = Grid();
  ZoziRuvururJointClass* j = grid.AddJoint(c1, false);
  // Adding the joint has already recorded a step, so the later counts are compared with this
  // value.
  const int before = undo.undoCount();
  // The whole member as text, so the comparison after the undo also catches a field other than the
  // type that did not come back.
  const QString simple = ToXML(*c1);
  ASSERT_TRUE(grid.ChangeJointType(c1, j, jt_Flange));
  EXPECT_EQ(undo.undoCount(), before + 1);
  // From here the joint is asked from c1 each time instead of using j, so the checks hold even if
  // an edit or an undo puts another object in its place.
  EXPECT_TRUE(ConnectPageVisibility(c1->currentConnectJoint()).rafter);
  EXPECT_EQ(ConnectPositionTypeName(c1->currentConnectJoint(), pt_Top), QStringLiteral("Left"));
  // The same type again records nothing.
  EXPECT_FALSE(grid.ChangeJointType(c1, c1->currentConnectJoint(), jt_Flange));
  EXPECT_EQ(undo.undoCount(), before + 1);
  undo.Undo(job.get());
  ASSERT_NE(c1->currentConnectJoint(), nullptr);
  EXPECT_EQ(c1->currentConnectJoint()->jointType(), jt_Simple);
  EXPECT_FALSE(ConnectPageVisibility(c1->currentConnectJoint()).rafter);
  EXPECT_EQ(ToXML(*c1), simple);
  // The redo also leaves the joint as jt_Flange for the checks on the locked member below.
  undo.Redo(job.get());
  EXPECT_EQ(c1->currentConnectJoint()->jointType(), jt_Flange);

  ASSERT_TRUE(grid.SetJointVisible(c1, c1->currentConnectJoint(), false));
  EXPECT_FALSE(c1->currentConnectJoint()->visible());
  undo.Undo(job.get());
  EXPECT_TRUE(c1->currentConnectJoint()->visible());

  // A locked member takes none of them.
  c1->setLocked(true);
  // Counted after locking, so the comparison at the end covers just the four refused edits.
  const int locked = undo.undoCount();
  // jt_Web differs from the present jt_Flange, and the joint is visible again after the undo. Both
  // edits would therefore be real changes, and false can only come from the lock, not from an
  // unchanged value.
  EXPECT_FALSE(grid.ChangeJointType(c1, c1->currentConnectJoint(), jt_Web));
  EXPECT_FALSE(grid.SetJointVisible(c1, c1->currentConnectJoint(), false));
  EXPECT_EQ(grid.AddJoint(c1, false), nullptr);
  EXPECT_FALSE(grid.DeleteJoint(c1, c1->currentConnectJoint()));
  EXPECT_EQ(undo.undoCount(), locked);
}

}  // namespace
