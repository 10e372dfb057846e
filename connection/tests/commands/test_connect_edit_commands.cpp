// The connection edit commands on a job of the job road: each finds its
// member by mark and its joint by name when it runs, sets what it recorded
// and makes both current; the column's kinds reach every joint.
#include <QRegularExpression>

#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectJobTestSupport.h"
#include "ConnectEditCommandTarget.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditDoubleCommand.h"
#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururEditStringCommand.h"

using namespace connection_test;

namespace {

// A job with two connection members C1 and C2 on two joints of the same
// kind, "Joint 1" of C1 current.
class ConnectEditCommands : public ConnectJobTest {
 protected:
  void SetUp() override {
    ConnectJobTest::SetUp();
    TwoJoints(c1);
    auto* c2 = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
    c2->setMarkName(QStringLiteral("C2"));
    TwoJoints(c2);
    j1 = c1->GetConnectJoint(1);
    j2 = c1->GetConnectJoint(2);
    Select(c1, j1);
  }
  static void TwoJoints(ZoziRuvururMemberClass* m) {
    while (m->numberOfConnectJoints() < 2) m->CreateAndAddConnectJoint();
    for (int i = 1; i <= 2; ++i) {
      ZoziRuvururJointClass* j = m->GetConnectJoint(i);
      j->setName(QStringLiteral("Joint %1").arg(i));
      j->setJointType(jt_Flange);
      j->setConnectionType(ct_EndPlate);
      j->setPositionType(pt_Top);
    }
  }
  void Select(ZoziRuvururMemberClass* m, ZoziRuvururJointClass* j) {
    m->setCurrentConnectJoint(j);
    connect->setCurrentMember(m);
  }
  // As the frames record an edit: made while the joint is current, pushed,
  // the old value as undo value, the setter, the new value as redo value.
  template <class C, class V, class Get, class Set>
  void Record(VeskUndoRedoEditTypeSet kind, Get get, Set set, const V& value) {
    auto* c = undo.DoCommand(std::make_unique<C>(job.get(), kind), 100);
    c->SetUndoValue(get());
    set(value);
    c->SetRedoValue(get());
  }
  ZoziRuvururMemberClass* Current() const { return dynamic_cast<ZoziRuvururMemberClass*>(connect->currentMember()); }

  ZoziRuvururJointClass* j1 = nullptr;
  ZoziRuvururJointClass* j2 = nullptr;
};

// Runs a command of the sort of the kind from value a (undo) to b (redo).
std::unique_ptr<TCommand> CommandOf(IVeskJobModel* job, VeskUndoRedoEditTypeSet kind) {
  using namespace connect_edit_command;
  if (SetsInteger(kind)) {
    auto c = std::make_unique<ZoziRuvururEditIntegerCommand>(job, kind);
    c->SetUndoValue(0);
    c->SetRedoValue(1);
    return c;
  }
  if (SetsDouble(kind)) {
    auto c = std::make_unique<ZoziRuvururEditDoubleCommand>(job, kind);
    c->SetUndoValue(10.0);
    c->SetRedoValue(20.0);
    return c;
  }
  if (SetsBoolean(kind)) {
    auto c = std::make_unique<ZoziRuvururEditBooleanCommand>(job, kind);
    c->SetUndoValue(false);
    c->SetRedoValue(true);
    return c;
  }
  return nullptr;
}

// What is saved, less the edit date (which follows the clock).
QString Saved(VeskObjectClass& object) {
  return ToXML(object).remove(QRegularExpression(QStringLiteral(" DateEdited=\"[^\"]*\"")));
}

bool IsColumnKind(int kind) {
  return (kind >= uret_ConnectColumnSteelMaterial && kind <= uret_ConnectColumnSteelMaterialGrade) ||
         (kind >= uret_ConnectColumnLength && kind <= uret_ConnectColumnBottomCropFromLeft) ||
         kind == uret_ConnectColumnFlangeWeldSize || kind == uret_ConnectColumnWebWeldSize ||
         kind == uret_ConnectColumnFlangeWeld || kind == uret_ConnectColumnWebWeld;
}

}  // namespace

TEST_F(ConnectEditCommands, EveryKindSortsIntoOneTableButTheTwoGradeKinds) {
  using namespace connect_edit_command;
  for (int k = uret_ConnectConnectionType; k <= uret_ConnectBottomBoltSpacing; ++k) {
    const auto kind = VeskUndoRedoEditTypeSet(k);
    const int sorts = SetsInteger(kind) + SetsDouble(kind) + SetsString(kind) + SetsBoolean(kind);
    SCOPED_TRACE(k);
    EXPECT_EQ(sorts, (k == uret_ConnectTBGrade || k == uret_ConnectBBGrade) ? 0 : 1);
  }
}

// Every number, real and flag kind: run after the user moved to joint 2,
// the edit lands on joint 1 (or the member's column) and nowhere else, and
// its undo puts joint 1 back byte for byte.
TEST_F(ConnectEditCommands, EveryValueKindActsOnTheJointItWasMadeOn) {
  for (int k = uret_ConnectConnectionType; k <= uret_ConnectBottomBoltSpacing; ++k) {
    const auto kind = VeskUndoRedoEditTypeSet(k);
    Select(c1, j1);
    std::unique_ptr<TCommand> c = CommandOf(job.get(), kind);
    if (!c) continue;
    SCOPED_TRACE(k);
    c->Reverse(job.get());
    const QByteArray memberBefore = Snapshot(*c1);
    const QString savedBefore = Saved(*c1), joint2Saved = Saved(*j2);
    Select(connect->GetMember(2), connect->GetMember(2)->GetConnectJoint(2));
    c->Execute(job.get());
    EXPECT_EQ(Current(), c1);
    EXPECT_EQ(c1->currentConnectJoint(), j1);
    EXPECT_NE(Snapshot(*c1), memberBefore) << "the kind set nothing";
    if (!IsColumnKind(k)) EXPECT_EQ(Saved(*j2), joint2Saved);
    Select(c1, j2);
    c->Reverse(job.get());
    EXPECT_EQ(Saved(*c1), savedBefore);
    EXPECT_EQ(c1->currentConnectJoint(), j1);
  }
}

TEST_F(ConnectEditCommands, UndoOfAWeldSizeAfterSelectingAnotherJointRestoresTheJointEdited) {
  WeldDataClass* w1 = j1->rafterSteelData()->flangeWeldData();
  WeldDataClass* w2 = j2->rafterSteelData()->flangeWeldData();
  w1->setSize(6);
  w2->setSize(6);
  Record<ZoziRuvururEditIntegerCommand>(
      uret_ConnectRafterFlangeWeldSize, [&] { return w1->size(); }, [&](qint32 v) { w1->setSize(v); }, qint32(8));
  Select(c1, j2);
  undo.Undo(job.get());
  EXPECT_EQ(w1->size(), 6);
  EXPECT_EQ(w2->size(), 6);
  EXPECT_EQ(c1->currentConnectJoint(), j1);
  Select(c1, j2);
  undo.Redo(job.get());
  EXPECT_EQ(w1->size(), 8);
  EXPECT_EQ(w2->size(), 6);
  EXPECT_EQ(c1->currentConnectJoint(), j1);
}

TEST_F(ConnectEditCommands, TheColumnIsTheMembersAndItsWeldFlagsTheJoints) {
  WeldDataClass* flange = c1->columnSteelData()->flangeWeldData();
  const qint32 size = flange->size();
  Record<ZoziRuvururEditIntegerCommand>(
      uret_ConnectColumnFlangeWeldSize, [&] { return flange->size(); }, [&](qint32 v) { flange->setSize(v); },
      size + 2);
  Record<ZoziRuvururEditBooleanCommand>(
      uret_ConnectColumnFlangeWeldToApply, [&] { return j1->toApplyColFlangeWeld(); },
      [&](bool v) { j1->setToApplyColFlangeWeld(v); }, false);
  EXPECT_FALSE(j1->toApplyColFlangeWeld());
  EXPECT_TRUE(j2->toApplyColFlangeWeld());
  Select(c1, j2);
  undo.Undo(job.get());
  EXPECT_TRUE(j1->toApplyColFlangeWeld());
  EXPECT_TRUE(j2->toApplyColFlangeWeld());
  undo.Undo(job.get());
  // One column for both joints: the size every joint welds with is back.
  EXPECT_EQ(flange->size(), size);
  undo.Redo(job.get());
  EXPECT_EQ(flange->size(), size + 2);
}

TEST_F(ConnectEditCommands, NamesOfBoltsAndWeldsUndoOnTheirPart) {
  BoltDataClass* bolts = j1->boltTopData();
  bolts->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  const QString before = bolts->boltGBLName();
  ASSERT_FALSE(bolts->bolt() == nullptr) << "the default bolt library is not the job's";
  Record<ZoziRuvururEditStringCommand>(
      uret_ConnectTopBoltGroup, [&] { return bolts->boltGBLName(); },
      [&](const QString& v) { bolts->setBoltGBLName(v); }, QStringLiteral("4.6/S, M16, 40"));
  const QString after = bolts->boltGBLName();
  ASSERT_NE(after, before);
  WeldDataClass* stiffener = j1->stiffenerData()->weldData();
  Record<ZoziRuvururEditBooleanCommand>(
      uret_ConnectStiffenerWeldToApply, [&] { return stiffener->toApply(); },
      [&](bool v) { stiffener->setToApply(v); }, !stiffener->toApply());
  Record<ZoziRuvururEditIntegerCommand>(
      uret_ConnectStiffenerWeldSize, [&] { return stiffener->size(); }, [&](qint32 v) { stiffener->setSize(v); },
      stiffener->size() + 3);
  const QString edited = Saved(*j1);
  Select(c1, j2);
  undo.Undo(job.get());
  undo.Undo(job.get());
  EXPECT_TRUE(stiffener->toApply());
  undo.Undo(job.get());
  EXPECT_EQ(bolts->boltGBLName(), before);
  undo.Redo(job.get());
  EXPECT_EQ(bolts->boltGBLName(), after);
  undo.Redo(job.get());
  undo.Redo(job.get());
  EXPECT_EQ(Saved(*j1), edited);
}

TEST_F(ConnectEditCommands, AGoneMarkOrJointOrAKindWithoutPropertyChangesNothing) {
  ZoziRuvururEditIntegerCommand size(job.get(), uret_ConnectStiffenerWeldSize);
  size.SetUndoValue(3);
  size.SetRedoValue(9);
  // Joint 1 deleted and another made in its place under another name.
  c1->RemoveConnectJoint(j1);
  ZoziRuvururJointClass* other = c1->CreateAndAddConnectJoint();
  other->setName(QStringLiteral("Joint 3"));
  const QString without = Saved(*c1);
  size.Execute(job.get());
  EXPECT_EQ(Saved(*c1), without);
  EXPECT_EQ(Current(), c1);

  ZoziRuvururEditIntegerCommand grade(job.get(), uret_ConnectTBGrade);
  grade.SetRedoValue(7);
  Select(connect->GetMember(2), connect->GetMember(2)->GetConnectJoint(1));
  grade.Execute(job.get());
  EXPECT_EQ(Saved(*c1), without);
  EXPECT_EQ(Current(), c1) << "the member becomes current all the same";

  c1->setMarkName(QStringLiteral("C9"));
  Select(connect->GetMember(2), connect->GetMember(2)->GetConnectJoint(1));
  size.Execute(job.get());
  EXPECT_EQ(Current(), connect->GetMember(2));
}
