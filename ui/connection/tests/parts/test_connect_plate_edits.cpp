// The end plate, doubler plate and stiffener frames without their windows:
// what a circular base plate shows, the entries' messages naming the
// plate, and each change undone on the plate it was made on.
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectEndPlateEdits.h"
#include "ConnectPartEditsTestSupport.h"
#include "ConnectReinforcementEdits.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "WeldData.h"
#include "ZoziRuvururSystemData.h"

using namespace connection_test;

namespace {

class ConnectPlateEdits : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    ConnectPartEditsTest::SetUp();
    c1->columnSteelData()->setDescription(QStringLiteral("Column"));
    base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    plate = Edits<TConnectEndPlateEdits>();
    plate->setConnectSettings(&settings);
    plate->onSetTabVisible = [this] { ++pages; };
    plate->RefreshDescription();
  }
  void Refused(TVeskNumberRule::Exit exit, const QString& message) {
    EXPECT_EQ(exit, TVeskNumberRule::Exit::Refused);
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{message});
    VeskHeadlessMessages().clear();
  }
  ZoziRuvururSystemDataClass settings{nullptr};
  ZoziRuvururJointClass* base = nullptr;
  std::unique_ptr<TConnectEndPlateEdits> plate;
  int pages = 0;
};

TEST_F(ConnectPlateEdits, ACircularBasePlateShowsItsDiameterAndNoExtensionsOrEndWelds) {
  base->columnEndPlateData()->setWeldToColumn(true);
  ASSERT_TRUE(plate->widthShown());
  EXPECT_TRUE(plate->extensionsEnabled());
  EXPECT_TRUE(plate->weldEndEnabled());
  plate->ChooseShape(pst_Circle);
  EXPECT_EQ(base->columnEndPlateData()->plateShape(), pst_Circle);
  EXPECT_FALSE(plate->widthShown());
  EXPECT_TRUE(plate->diameterShown());
  EXPECT_FALSE(plate->extensionsEnabled());
  EXPECT_FALSE(plate->weldEndEnabled());
  // Welded all round: the plate stays welded to the column.
  EXPECT_TRUE(plate->weldPartsEnabled());
  EXPECT_EQ(pages, 1) << "the editor shows the pages the joint now needs";
  plate->ChooseShape(pst_Rectangle);
  EXPECT_TRUE(plate->widthShown());
  EXPECT_TRUE(plate->extensionsEnabled());
  EXPECT_TRUE(plate->weldEndEnabled());
  undo.Undo(job.get());
  EXPECT_EQ(base->columnEndPlateData()->plateShape(), pst_Circle);
  EXPECT_EQ(events, 2);
}

TEST_F(ConnectPlateEdits, EntriesOutOfRangeNameThePlateByItsMembersDescription) {
  using E = TConnectEndPlateEdits;
  const QByteArray before = Snapshot(*base);
  Refused(plate->LeaveEntry(E::Diameter, QStringLiteral("49")),
          QStringLiteral("The value for Column end plate Diameter must be between 50 and 1000."));
  Refused(plate->LeaveEntry(E::Diameter, QStringLiteral("1001")),
          QStringLiteral("The value for Column end plate Diameter must be between 50 and 1000."));
  Refused(plate->LeaveEntry(E::YieldStress, QStringLiteral("9")),
          QStringLiteral("The value for Column end plate Yield stress must be between 10 and 1000."));
  Refused(plate->LeaveEntry(E::YieldStress, QStringLiteral("1001")),
          QStringLiteral("The value for Column end plate Yield stress must be between 10 and 1000."));
  EXPECT_EQ(Snapshot(*base), before);
  EXPECT_EQ(plate->Shown(E::YieldStress), 250);
  // The rafter plate's messages name the rafter, after a new description
  // is read.
  base->rafterSteelData()->setDescription(QStringLiteral("Beam"));
  plate->setColumnEndPlate(false);
  plate->RefreshDescription();
  Refused(plate->LeaveEntry(E::Diameter, QStringLiteral("49")),
          QStringLiteral("The value for Beam end plate Diameter must be between 50 and 1000."));
  EXPECT_EQ(plate->weldToColumnCaption(), QStringLiteral("Weld end plate to column"));
  EXPECT_EQ(plate->LeaveEntry(E::YieldStress, QStringLiteral("300")), TVeskNumberRule::Exit::Accepted);
  EXPECT_EQ(base->rafterEndPlateData()->yieldStress(), 300);
  EXPECT_EQ(base->columnEndPlateData()->yieldStress(), 250);
}

// The column end plate's flags have no value kinds: each click records the
// member, so undo restores the flag of the plate clicked and redo brings
// the click back.
TEST_F(ConnectPlateEdits, EachColumnPlateWeldFlagUndoesOnTheColumnPlate) {
  using E = TConnectEndPlateEdits;
  base->columnEndPlateData()->setWeldToColumn(true);
  base->rafterEndPlateData()->setWeldToColumn(true);
  for (E::Flag f : {E::WeldToColumn, E::WeldSideToColumn, E::WeldEndToColumn}) {
    SCOPED_TRACE(int(f));
    // The snapshot builds the joint anew: the frame takes it afresh.
    const QString rafterBefore = ToXML(*c1->GetConnectJoint(1)->rafterEndPlateData());
    const bool was = plate->flag(f);
    plate->SetFlag(f, !was);
    ASSERT_EQ(plate->flag(f), !was);
    ASSERT_EQ(undo.undoCount(), 1);
    undo.Undo(job.get());
    EXPECT_EQ(plate->flag(f), was);
    EXPECT_EQ(ToXML(*c1->GetConnectJoint(1)->rafterEndPlateData()), rafterBefore);
    undo.Redo(job.get());
    EXPECT_EQ(plate->flag(f), !was);
    undo.Undo(job.get());
    undo.Clear();
  }
  EXPECT_EQ(c1->numberOfConnectJoints(), 1);
}

TEST_F(ConnectPlateEdits, WeldingThePlateToTheColumnFillsTheDefaultWeld) {
  EndPlateDataClass* column = base->columnEndPlateData();
  column->setWeldToColumn(false);
  column->weldData()->setWeldName(QString());
  ASSERT_TRUE(column->weldData()->weldName().isEmpty());
  EXPECT_FALSE(plate->weldPartsEnabled());
  plate->SetFlag(TConnectEndPlateEdits::WeldToColumn, true);
  EXPECT_FALSE(column->weldData()->weldName().isEmpty());
  EXPECT_TRUE(plate->weldPartsEnabled());
  EXPECT_EQ(pages, 1);
}

TEST_F(ConnectPlateEdits, DoublerPlatesAndStiffenersUndoTheirOwnValues) {
  auto top = Edits<TConnectDoublerPlateEdits>();
  top->setDoublerPlateTop(true);
  auto bottom = Edits<TConnectDoublerPlateEdits>();
  bottom->setDoublerPlateTop(false);
  Refused(top->LeaveYieldStress(QStringLiteral("9")),
          QStringLiteral("The value for Top doubler plate Yield stress must be between 10 and 1000."));
  Refused(bottom->LeaveYieldStress(QStringLiteral("1001")),
          QStringLiteral("The value for Bottom doubler plate Yield stress must be between 10 and 1000."));
  EXPECT_EQ(top->LeaveYieldStress(QStringLiteral("350")), TVeskNumberRule::Exit::Accepted);
  EXPECT_EQ(base->doublerPlateTopData()->yieldStress(), 350);
  EXPECT_EQ(base->doublerPlateBottomData()->yieldStress(), 250);
  undo.Undo(job.get());
  EXPECT_EQ(base->doublerPlateTopData()->yieldStress(), 250);

  // Three stiffener frames, one stiffener data.
  auto cleat = Edits<TConnectStiffenerEdits>(), welded = Edits<TConnectStiffenerEdits>();
  EXPECT_EQ(cleat->stiffener(), welded->stiffener());
  Refused(cleat->LeaveYieldStress(QStringLiteral("9")),
          QStringLiteral("The value for Stiffener plate Yield stress must be between 10 and 1000."));
  Refused(cleat->LeaveYieldStress(QStringLiteral("1001")),
          QStringLiteral("The value for Stiffener plate Yield stress must be between 10 and 1000."));
  StiffenerDataClass* stiffener = base->stiffenerData();
  stiffener->setPlateDepth(60);
  int low = 0, high = 0;
  TConnectStiffenerEdits::SpinLimits(TConnectStiffenerEdits::Outstand, low, high);
  undo.Clear();
  SpinThrough(*cleat, TConnectStiffenerEdits::Outstand, low, high, {65, 70, 75, 80});
  EXPECT_EQ(welded->SpinFieldOf(TConnectStiffenerEdits::Outstand).get(), 80);
  ASSERT_EQ(undo.undoCount(), 1);
  undo.Undo(job.get());
  EXPECT_EQ(stiffener->plateDepth(), 60);
  welded->SetFlag(TConnectStiffenerEdits::ApplyDiagonal, false);
  undo.Undo(job.get());
  EXPECT_TRUE(stiffener->applyDiagonalWeb());
}

}  // namespace
