// The bolt frame without its window, on the joints of a connection
// member: the bolts each frame edits, its pages, its lists and its entries.
#include "VeskLibraryItemWatch.h"
#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ColumnEndPlateData.h"
#include "ConnectBoltDataEdits.h"
#include "commands/ConnectJobTestSupport.h"
#include "RafterCapPlateData.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"

using namespace connection_test;

namespace {

class ConnectBoltEdits : public ConnectJobTest {
 protected:
  void SetUp() override {
    ConnectJobTest::SetUp();
    joint = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    Frame(jet_JointTopBolt);
  }
  void Frame(JointElementTypeSet type) {
    edits = std::make_unique<TConnectBoltDataEdits>();
    edits->InitialiseData(job.get(), &undo, 100);
    edits->setVeskMember(c1);
    edits->setEditType(type);
    events = 0;
    edits->onValidateAndRefresh = [this] { ++events; };
  }
  ZoziRuvururJointClass* joint = nullptr;
  std::unique_ptr<TConnectBoltDataEdits> edits;
  int events = 0;
};

// The six frames: top and cleat-to-column edit the top bolts, bottom and
// cleat-to-rafter the bottom ones, the two cap plate frames their sides.
TEST_F(ConnectBoltEdits, EachFrameEditsTheBoltsItsTypeChooses) {
  struct Case {
    JointElementTypeSet type;
    BoltDataClass* (*bolts)(ZoziRuvururJointClass&);
  };
  const Case cases[] = {
      {jet_JointTopBolt, [](ZoziRuvururJointClass& j) -> BoltDataClass* { return j.boltTopData(); }},
      {jet_JointBottomBolt, [](ZoziRuvururJointClass& j) -> BoltDataClass* { return j.boltBottomData(); }},
      {jet_ColumnCapPlateBolt,
       [](ZoziRuvururJointClass& j) { return j.rafterCapPlateData()->columnData()->boltData(); }},
      {jet_RafterCapPlateBolt,
       [](ZoziRuvururJointClass& j) { return j.rafterCapPlateData()->rafterData()->boltData(); }},
      // Any other type stands for the cap plate's rafter side.
      {jet_StiffenerWeld, [](ZoziRuvururJointClass& j) { return j.rafterCapPlateData()->rafterData()->boltData(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    Frame(c.type);
    BoltDataClass* bolts = c.bolts(*joint);
    ASSERT_EQ(edits->boltData(), bolts);
    const QString before = ToXML(*joint);
    EXPECT_EQ(edits->LeaveEntry(TConnectBoltDataEdits::NumberOfRow, QStringLiteral("5")),
              TVeskNumberRule::Exit::Accepted);
    EXPECT_EQ(bolts->numberOfRow(), 5);
    EXPECT_EQ(events, 1);
    undo.Undo(job.get());
    EXPECT_EQ(ToXML(*joint), before) << "the undo reached another part";
  }
}

TEST_F(ConnectBoltEdits, EntriesOutOfRangeOrNotNumbersAreRefusedAndTheStoredValueStays) {
  using F = TConnectBoltDataEdits;
  struct Case {
    F::Field field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {F::NumberOf, "0", "The value for Bolts Number Of must be between 1 and 50."},
      {F::NumberOf, "51", "The value for Bolts Number Of must be between 1 and 50."},
      {F::NumberOf, "nan", "The value for Bolts Number Of must be between 1 and 50."},
      {F::NumberOf, "inf", "The value for Bolts Number Of must be between 1 and 50."},
      {F::NumberOf, "1e308", "The value for Bolts Number Of must be between 1 and 50."},
      {F::NumberOf, "", "The value for Bolts Number Of must be between 1 and 50."},
      {F::PCDiameter, "49", "The value for Pitch Circle diameter must be between 50 and 1500."},
      {F::PCDiameter, "1501", "The value for Pitch Circle diameter must be between 50 and 1500."},
      {F::NumberOfRow, "0", "The value for Bolts Number of row must be between 1 and 20."},
      {F::NumberOfRow, "21", "The value for Bolts Number of row must be between 1 and 20."},
      {F::NumberOfColumn, "0", "The value for Bolts Number of column must be between 1 and 20."},
      {F::NumberOfColumn, "21", "The value for Bolts Number of column must be between 1 and 20."},
      {F::TopOffSet, "501", "The value for Bolts top offset must be between 0 and 500."},
      {F::SideOffSet, "501", "The value for Bolts side offset must be between 0 and 500."},
      {F::BoltSpacing, "9", "The value for Bolts spacing must be between 10 and 500."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VeskHeadlessMessages().clear();
    const std::int32_t stored = edits->Shown(c.field);
    const QByteArray before = Snapshot(*joint);
    EXPECT_EQ(edits->LeaveEntry(c.field, QLatin1String(c.text)), TVeskNumberRule::Exit::Refused);
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QLatin1String(c.message)});
    EXPECT_EQ(edits->Shown(c.field), stored);
    EXPECT_EQ(Snapshot(*joint), before);
  }
  EXPECT_EQ(undo.undoCount(), 0);
  EXPECT_EQ(events, int(std::size(cases))) << "the joint is validated again all the same";
  // The ends of each range are taken.
  EXPECT_EQ(edits->LeaveEntry(F::NumberOf, QStringLiteral("50")), TVeskNumberRule::Exit::Accepted);
  EXPECT_EQ(edits->LeaveEntry(F::BoltSpacing, QStringLiteral("10")), TVeskNumberRule::Exit::Accepted);
  EXPECT_EQ(joint->boltTopData()->numberOf(), 50);
  EXPECT_EQ(joint->boltTopData()->boltSpacing(), 10);
}

TEST_F(ConnectBoltEdits, TheLayoutPageFollowsTheJointAndThePlateShape) {
  using Page = TConnectBoltDataEdits::Page;
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  Page page = Page::Other;
  ASSERT_TRUE(edits->ChoosePage(page));
  EXPECT_EQ(page, Page::Circ);
  EXPECT_FALSE(edits->gaugeEnabled());
  // The circle is the top frame's alone: such a joint has no bottom bolts
  // and the circle's entries name the top bolts on every frame.
  EXPECT_FALSE(base->needBottomBolts());
  for (JointElementTypeSet type : {jet_JointBottomBolt, jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt}) {
    Frame(type);
    EXPECT_EQ(edits->KindOf(TConnectBoltDataEdits::PCDiameter), uret_ConnectTopBoltDiameter);
  }
  Frame(jet_JointTopBolt);
  base->columnEndPlateData()->setPlateShape(pst_Rectangle);
  ASSERT_TRUE(edits->ChoosePage(page));
  EXPECT_EQ(page, Page::Other);
  EXPECT_TRUE(edits->gaugeEnabled());

  AddJoint(jt_Web, ct_Cleat, pt_Top);
  for (JointElementTypeSet type : {jet_JointTopBolt, jet_JointBottomBolt}) {
    Frame(type);
    ASSERT_TRUE(edits->ChoosePage(page));
    EXPECT_EQ(page, Page::Cleat);
  }
  c1->setCurrentConnectJoint(joint);
  for (JointElementTypeSet type : {jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt}) {
    Frame(type);
    ASSERT_TRUE(edits->ChoosePage(page));
    EXPECT_EQ(page, Page::Cleat);
  }
  c1->setLocked(true);
  EXPECT_FALSE(edits->gaugeEnabled());
}

TEST_F(ConnectBoltEdits, AValueOutsideItsListLeavesTheListUnselected) {
  BoltDataClass* bolts = joint->boltTopData();
  bolts->setOffSet(7);
  bolts->setGauge(90);
  EXPECT_EQ(edits->offsetIndex(), -1);
  EXPECT_EQ(TConnectBoltDataEdits::Gauges()[size_t(edits->gaugeIndex())], 90);
  edits->ChooseOffset(3);
  EXPECT_EQ(bolts->offSet(), 10);
  undo.Undo(job.get());
  EXPECT_EQ(bolts->offSet(), 7);
  edits->ChooseCountType(5);
  EXPECT_EQ(bolts->boltCountType(), bct_Four);
  EXPECT_EQ(edits->countTypeIndex(), 5);
}

TEST_F(ConnectBoltEdits, AnotherGroupChoosesBoltAndLengthInItAndOneUndoRestoresAllThree) {
  BoltDataClass* bolts = joint->boltTopData();
  bolts->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  ASSERT_NE(bolts->boltLength(), nullptr);
  const QString before = bolts->boltGBLName();
  const QList<VeskBoltGroupClass*> groups = edits->Groups();
  ASSERT_GE(groups.size(), 2);
  VeskBoltGroupClass* other = groups[0] == bolts->boltGroup() ? groups[1] : groups[0];
  edits->ChooseGroup(other);
  EXPECT_EQ(bolts->boltGroup(), other);
  ASSERT_NE(bolts->bolt(), nullptr);
  EXPECT_TRUE(edits->Bolts(false).contains(bolts->bolt()));
  EXPECT_TRUE(edits->Lengths(false).contains(bolts->boltLength()));
  EXPECT_EQ(undo.undoCount(), 1);
  undo.Undo(job.get());
  EXPECT_EQ(bolts->boltGBLName(), before);
  // Choosing what is chosen records nothing.
  edits->ChooseGroup(bolts->boltGroup());
  edits->ChooseBolt(bolts->bolt());
  EXPECT_EQ(undo.undoCount(), 0);
}

// The library editor run from "Properties": what it leaves chosen is one
// undo step back to the names from before it opened; a group it deleted
// leaves no joint pointing at freed memory, a group it renamed keeps its
// links.
TEST_F(ConnectBoltEdits, TheChoiceMadeInTheLibraryEditorIsOneCommandAndFreedGroupsAreFoundAgainByName) {
  BoltDataClass* bolts = joint->boltTopData();
  bolts->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  const QString before = bolts->boltGBLName();
  VeskBoltCollectionClass* library = edits->library();
  ASSERT_GE(library->numberOfBoltGroups(), 3);
  int refreshes = 0;
  edits->onRefreshBolts = [&refreshes] { ++refreshes; };
  // Another joint's bolts on a group that the editor deletes, a third's
  // on one it renames.
  QList<VeskBoltGroupClass*> others;
  for (VeskBoltGroupClass* g : edits->Groups())
    if (g != bolts->boltGroup()) others << g;
  ZoziRuvururJointClass* second = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  second->boltTopData()->setBoltGroup(others[0]);
  const QString deletedName = others[0]->name();
  ZoziRuvururJointClass* third = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  third->boltTopData()->setBoltGroup(others[1]);
  c1->setCurrentConnectJoint(joint);

  edits->BeforeLibraryEditor();
  library->RemoveBoltGroup(others[0]);
  others[1]->setName(QStringLiteral("Renamed group"));
  VeskBoltGroupClass* chosen = others[1];
  VeskBoltClass* bolt = chosen->GetBolt(chosen->numberOfBolts());
  edits->AfterLibraryEditor(true, chosen, bolt);

  EXPECT_EQ(bolts->boltGroup(), chosen);
  EXPECT_EQ(bolts->bolt(), bolt);
  EXPECT_EQ(second->boltTopData()->boltGroup(), nullptr) << "the deleted group is missing, not freed";
  EXPECT_EQ(second->boltTopData()->storedGroupName(), deletedName);
  EXPECT_EQ(third->boltTopData()->boltGroup(), chosen) << "a renamed group keeps its links";
  EXPECT_EQ(undo.undoCount(), 1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(events, 1);
  const QString after = bolts->boltGBLName();
  undo.Undo(job.get());
  EXPECT_EQ(bolts->boltGBLName(), before);
  undo.Redo(job.get());
  EXPECT_EQ(bolts->boltGBLName(), after);

  // Closed without OK: links found again by name, nothing recorded; the
  // frames refill, as the library's items are new objects then.
  edits->BeforeLibraryEditor();
  edits->AfterLibraryEditor(false, nullptr, nullptr);
  EXPECT_EQ(bolts->boltGBLName(), after);
  EXPECT_EQ(undo.undoCount(), 1);
  EXPECT_EQ(refreshes, 2);
  // OK on what was chosen already records nothing.
  edits->BeforeLibraryEditor();
  edits->AfterLibraryEditor(true, bolts->boltGroup(), bolts->bolt());
  EXPECT_EQ(undo.undoCount(), 1);
}

// A group deleted in the library editor and a new one made at its address
// (played here by telling the editor's watch the live group went): the
// joint on it is not taken by the new group but finds its group again by
// the name kept, here missing; a renamed group keeps its links.
TEST_F(ConnectBoltEdits, ALinkToADeletedGroupIsNotTakenByANewOneAtItsAddress) {
  BoltDataClass* bolts = joint->boltTopData();
  bolts->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  QList<VeskBoltGroupClass*> others;
  for (VeskBoltGroupClass* g : edits->Groups())
    if (g != bolts->boltGroup()) others << g;
  ASSERT_GE(others.size(), 1);
  VeskBoltGroupClass* reused = others[0];
  ZoziRuvururJointClass* second = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  second->boltTopData()->setBoltGroup(reused);
  const QString deletedName = reused->name();
  VeskBoltGroupClass* renamed = bolts->boltGroup();
  c1->setCurrentConnectJoint(joint);

  edits->BeforeLibraryEditor();
  renamed->setName(QStringLiteral("Renamed group"));
  reused->setName(QStringLiteral("New group"));
  VeskLibraryItemWatch::Freed(reused);
  edits->AfterLibraryEditor(true, bolts->boltGroup(), bolts->bolt());
  EXPECT_EQ(second->boltTopData()->boltGroup(), nullptr) << "not the new group at the old address";
  EXPECT_EQ(second->boltTopData()->storedGroupName(), deletedName);
  EXPECT_EQ(bolts->boltGroup(), renamed);
  EXPECT_EQ(undo.undoCount(), 0);
}

TEST_F(ConnectBoltEdits, WithoutAJointOrOnALockedMemberNothingChanges) {
  c1->setLocked(true);
  EXPECT_EQ(edits->LeaveEntry(TConnectBoltDataEdits::NumberOfRow, QStringLiteral("5")),
            TVeskNumberRule::Exit::Unchanged);
  EXPECT_EQ(joint->boltTopData()->numberOfRow(), 2);
  edits->setVeskMember(nullptr);
  EXPECT_EQ(edits->Shown(TConnectBoltDataEdits::NumberOf), 4);
  EXPECT_EQ(edits->Shown(TConnectBoltDataEdits::BoltSpacing), 0);
  edits->ChooseOffset(3);
  EXPECT_EQ(undo.undoCount(), 0);
}

}  // namespace
