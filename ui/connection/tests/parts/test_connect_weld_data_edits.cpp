// The weld frames without their windows: a size run of arrow clicks is one
// undo step, the column's welds are the member's and their apply flags
// each joint's, and a pair frame shows the groups its joint welds.
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectPartEditsTestSupport.h"
#include "ConnectWeldDataEdits.h"
#include "StiffenerData.h"
#include "VeskLibraryItemWatch.h"
#include "VeskModel.h"
#include "VeskWeld.h"
#include "VeskWeldCollection.h"
#include "WeldData.h"

using namespace connection_test;

namespace {

class ConnectWeldEdits : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    ConnectPartEditsTest::SetUp();
    joint = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    joint->stiffenerData()->weldData()->setSize(6);
    edits = Edits<TConnectWeldDataEdits>();
    edits->setEditType(jet_StiffenerWeld);
  }
  ZoziRuvururJointClass* joint = nullptr;
  std::unique_ptr<TConnectWeldDataEdits> edits;
};

TEST_F(ConnectWeldEdits, ASizeRunOfArrowClicksIsOneUndoStepAndARoundTripNone) {
  WeldDataClass* weld = joint->stiffenerData()->weldData();
  SpinThrough(*edits, 0, TConnectWeldDataEdits::kSizeLow, TConnectWeldDataEdits::kSizeHigh, {7, 8});
  EXPECT_EQ(weld->size(), 8);
  ASSERT_EQ(undo.undoCount(), 1);
  EXPECT_EQ(events, 1) << "validated once, when the spin edit is left";
  undo.Undo(job.get());
  EXPECT_EQ(weld->size(), 6);
  undo.Redo(job.get());
  EXPECT_EQ(weld->size(), 8);

  undo.Clear();
  SpinThrough(*edits, 0, TConnectWeldDataEdits::kSizeLow, TConnectWeldDataEdits::kSizeHigh, {9, 8});
  EXPECT_EQ(undo.undoCount(), 0);
  EXPECT_EQ(weld->size(), 8);
  // The range the frame sets whatever the form carried.
  EXPECT_EQ(TConnectWeldDataEdits::kSizeLow, 1);
  EXPECT_EQ(TConnectWeldDataEdits::kSizeHigh, 20);
}

// The weld library editor run from "Properties": the weld left chosen is
// one undo step; a weld it deleted leaves the column, held by the member,
// and every joint's weld pointing at no freed memory.
TEST_F(ConnectWeldEdits, TheWeldChosenInTheLibraryEditorIsOneCommandAndFreedWeldsAreFoundAgainByName) {
  auto* library = dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection());
  ASSERT_GE(library->numberOfWelds(), 3);
  WeldDataClass* weld = joint->stiffenerData()->weldData();
  weld->setWeld(library->GetWeld(1));
  WeldDataClass* column = c1->columnSteelData()->flangeWeldData();
  column->setWeld(library->GetWeld(2));
  const QString deletedName = library->GetWeld(2)->name();
  VeskWeldClass* chosen = library->GetWeld(3);

  edits->BeforeLibraryEditor();
  library->RemoveWeld(library->GetWeld(2));
  edits->AfterLibraryEditor(true, chosen);
  EXPECT_EQ(weld->weld(), chosen);
  EXPECT_EQ(column->weld(), nullptr) << "the deleted weld is missing, not freed";
  EXPECT_EQ(column->storedWeldName(), deletedName);
  EXPECT_EQ(undo.undoCount(), 1);
  EXPECT_EQ(events, 1);
  undo.Undo(job.get());
  EXPECT_EQ(weld->weld(), library->GetWeld(1));
  undo.Redo(job.get());
  EXPECT_EQ(weld->weld(), chosen);

  edits->BeforeLibraryEditor();
  edits->AfterLibraryEditor(false, nullptr);
  EXPECT_EQ(weld->weld(), chosen);
  EXPECT_EQ(undo.undoCount(), 1);
}

// A weld deleted in the library editor and a new one made at its address
// (played here by telling the editor's watch the live weld went): the
// links are not taken by the new weld but found again by the name kept;
// a weld only renamed keeps its links.
TEST_F(ConnectWeldEdits, ALinkToADeletedWeldIsNotTakenByANewOneAtItsAddress) {
  auto* library = dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection());
  ASSERT_GE(library->numberOfWelds(), 3);
  WeldDataClass* weld = joint->stiffenerData()->weldData();
  VeskWeldClass* renamed = library->GetWeld(1);
  weld->setWeld(renamed);
  WeldDataClass* column = c1->columnSteelData()->flangeWeldData();
  VeskWeldClass* reused = library->GetWeld(2);
  column->setWeld(reused);
  const QString deletedName = reused->name();

  edits->BeforeLibraryEditor();
  renamed->setName(QStringLiteral("Renamed weld"));
  reused->setName(QStringLiteral("New weld"));
  VeskLibraryItemWatch::Freed(reused);
  edits->AfterLibraryEditor(true, renamed);
  EXPECT_EQ(column->weld(), nullptr) << "not the new weld at the old address";
  EXPECT_EQ(column->storedWeldName(), deletedName);
  EXPECT_EQ(weld->weld(), renamed);
  EXPECT_EQ(undo.undoCount(), 0);
}

TEST_F(ConnectWeldEdits, TheColumnWeldIsTheMembersAndApplyWeldTheJoints) {
  ZoziRuvururJointClass* other = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  c1->setCurrentConnectJoint(joint);
  edits->setEditType(jet_ColumnFlangeWeld);
  EXPECT_EQ(edits->weldData(), c1->columnSteelData()->flangeWeldData());
  ASSERT_TRUE(edits->applyShown());
  edits->SetApplied(false);
  EXPECT_FALSE(joint->toApplyColFlangeWeld());
  EXPECT_TRUE(other->toApplyColFlangeWeld());
  const QList<VeskWeldClass*> welds = edits->Welds();
  ASSERT_GE(welds.size(), 2);
  VeskWeldClass* chosen = welds[0] == edits->weldData()->weld() ? welds[1] : welds[0];
  edits->ChooseWeld(chosen);
  c1->setCurrentConnectJoint(other);
  EXPECT_EQ(edits->weldData()->weld(), chosen) << "one column weld for every joint";
  undo.Undo(job.get());
  undo.Undo(job.get());
  EXPECT_TRUE(joint->toApplyColFlangeWeld());
  EXPECT_EQ(c1->currentConnectJoint(), joint);
}

TEST_F(ConnectWeldEdits, PlateAndCleatWeldsHaveNoApplyFlag) {
  for (JointElementTypeSet type : {jet_ColumnEndPlateWeld, jet_RafterEndPlateWeld, jet_ColumnCapPlateWeld,
                                   jet_RafterCapPlateWeld, jet_CleatColumnWeld, jet_CleatRafterWeld}) {
    edits->setEditType(type);
    EXPECT_FALSE(edits->applyShown()) << int(type);
    edits->SetApplied(!edits->applied());
  }
  EXPECT_EQ(undo.undoCount(), 0);
  edits->setEditType(jet_StiffenerWeld);
  EXPECT_TRUE(edits->applyShown());
  edits->SetApplied(false);
  undo.Undo(job.get());
  EXPECT_TRUE(joint->stiffenerData()->weldData()->toApply());
}

TEST_F(ConnectWeldEdits, APairShowsTheGroupsItsJointWelds) {
  bool column = true, rafter = true;
  ZoziRuvururJointClass* cleat = AddJoint(jt_Web, ct_Cleat, pt_Top);
  cleat->cleatSteelData()->setWeldToColumn(true);
  cleat->cleatSteelData()->setWeldToRafter(false);
  ASSERT_TRUE(TConnectWeldDataEdits::PairGroupsShown(cleat, jet_CleatWeld, column, rafter));
  EXPECT_TRUE(column);
  EXPECT_FALSE(rafter);

  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  bool flange = true, web = true;
  ASSERT_TRUE(TConnectWeldDataEdits::PairGroupsShown(base, jet_ColumnWeld, flange, web));
  EXPECT_FALSE(flange);
  EXPECT_TRUE(web) << "the web group stays as it was";
  EXPECT_FALSE(TConnectWeldDataEdits::PairGroupsShown(nullptr, jet_ColumnWeld, flange, web));

  JointElementTypeSet first{}, second{};
  ASSERT_TRUE(TConnectWeldDataEdits::PairTypes(jet_CleatWeld, first, second));
  EXPECT_EQ(first, jet_CleatColumnWeld);
  EXPECT_EQ(second, jet_CleatRafterWeld);
  EXPECT_FALSE(TConnectWeldDataEdits::PairTypes(jet_StiffenerWeld, first, second));
}

}  // namespace
