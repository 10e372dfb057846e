// The cleat, rafter and column design frames without their windows, on a
// job of the job road: the ranges and messages of their entries, the flags
// and the pages they update, what each joint type lets change, and the
// descriptions, whose changes undo in their place among the other edits.
#include "CapPlateColumnData.h"
#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectDesignEdits.h"
#include "ConnectPartEditsTestSupport.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"

using namespace connection_test;

namespace {

class ConnectDesignEditsTest : public ConnectPartEditsTest {
 protected:
  void LoadDefaultSteel() {
    ConnectPartEditsTest::LoadDefaultSteel();
    AddAngles(EA, QStringLiteral("Equal Angles"), QStringLiteral("90x90x8EA"), 90, 90, 8);
    AddAngles(MSF, QStringLiteral("Flats"), QStringLiteral("150x10FL"), 150, 10, 10);
  }
  void SetUp() override {
    ConnectPartEditsTest::SetUp();
    c1->columnSteelData()->setColumnLength(3000);
    c1->columnSteelData()->setDescription(QStringLiteral("Column"));
    joint = AddJoint(jt_Simple, ct_Cleat, pt_Top);
    joint->rafterSteelData()->setDescription(QStringLiteral("Rafter"));
    cleat = Edits<TConnectCleatDesignEdits>();
    rafter = Edits<TConnectRafterDesignEdits>();
    column = Edits<TConnectColumnDesignEdits>();
    for (TConnectDesignEdits* e : all()) {
      e->onSetTabVisible = [this] { order << QStringLiteral("tabs"); };
      e->onValidateAndRefresh = [this] {
        ++events;
        order << QStringLiteral("validate");
      };
      e->onRefreshDescription = [this] { order << QStringLiteral("pages"); };
    }
  }
  std::vector<TConnectDesignEdits*> all() const { return {cleat.get(), rafter.get(), column.get()}; }
  // An entry refused: its message, the stored value and the joint as they
  // were, nothing recorded and no event.
  void ExpectRefused(TConnectDesignEdits& e, int field, const QString& text, const QString& message) {
    SCOPED_TRACE(text.toStdString());
    VeskHeadlessMessages().clear();
    const double stored = e.Shown(field);
    const QByteArray before = Snapshot(*c1);
    const int steps = undo.undoCount(), was = events;
    EXPECT_EQ(e.LeaveEntry(field, text), TVeskNumberRule::Exit::Refused);
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{message});
    EXPECT_EQ(e.Shown(field), stored);
    EXPECT_EQ(Snapshot(*c1), before);
    EXPECT_EQ(undo.undoCount(), steps);
    EXPECT_EQ(events, was);
  }
  void ExpectTaken(TConnectDesignEdits& e, int field, const QString& text, double value) {
    SCOPED_TRACE(text.toStdString());
    const int steps = undo.undoCount(), was = events;
    EXPECT_EQ(e.LeaveEntry(field, text), TVeskNumberRule::Exit::Accepted);
    EXPECT_DOUBLE_EQ(e.Shown(field), value);
    EXPECT_EQ(undo.undoCount(), steps + 1);
    EXPECT_EQ(events, was + 1);
  }
  ZoziRuvururJointClass* joint = nullptr;
  std::unique_ptr<TConnectCleatDesignEdits> cleat;
  std::unique_ptr<TConnectRafterDesignEdits> rafter;
  std::unique_ptr<TConnectColumnDesignEdits> column;
  QStringList order;
};

// The setback's range is the cleat's: its leg on the column 90 mm long
// (an equal angle 90 x 90) gives -round(90/2) = -45 to round(90/4) = 22
// (22.5 to even).
TEST_F(ConnectDesignEditsTest, TheCleatsEntriesKeepTheirRangesAndMessages) {
  using C = TConnectCleatDesignEdits;
  LoadDefaultSteel();
  joint->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  ASSERT_EQ(joint->cleatSteelData()->materialMSGName(), QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  ExpectTaken(*cleat, C::CleatSetBack, QStringLiteral("-45"), -45);
  ExpectTaken(*cleat, C::CleatSetBack, QStringLiteral("22"), 22);
  const QString setback = QStringLiteral("The value for Setback must be between -45 and 22.");
  ExpectRefused(*cleat, C::CleatSetBack, QStringLiteral("-46"), setback);
  ExpectRefused(*cleat, C::CleatSetBack, QStringLiteral("23"), setback);
  const QString length = QStringLiteral("The value for Cleat length must be between 20.00 and 1000.00.");
  ExpectRefused(*cleat, C::CleatLength, QStringLiteral("19.99"), length);
  ExpectTaken(*cleat, C::CleatLength, QStringLiteral("20"), 20);
  ExpectRefused(*cleat, C::TopOffset, QStringLiteral("1000.5"),
                QStringLiteral("The value for Top offset must be between 0.00 and 1000.00."));
  ExpectRefused(*cleat, C::CleatAngle, QStringLiteral("-46"), QStringLiteral("The value for Angle must be between -45 and 45."));
  // A flat's column leg is half its width less the setback: 150 x 10 with
  // setback 22 gives 75 - 22 = 53, so -round(26.5) = -26 to round(13.25) = 13.
  joint->cleatSteelData()->setMaterialMSGName(QStringLiteral("Flats, 150x10FL, 300"));
  ExpectRefused(*cleat, C::CleatSetBack, QStringLiteral("-27"),
                QStringLiteral("The value for Setback must be between -26 and 13."));
  // One undo step per entry, back to the value before it.
  const int steps = undo.undoCount();
  undo.Undo(job.get());
  EXPECT_DOUBLE_EQ(joint->cleatSteelData()->cleatLength(), 100);
  EXPECT_EQ(undo.undoCount(), steps - 1);
}

// Every real entry of the three frames refuses what is not a finite number
// or is nothing, with its own message.
TEST_F(ConnectDesignEditsTest, EveryEntryRefusesWhatIsNotAFiniteNumber) {
  for (TConnectDesignEdits* e : all())
    for (int field = 0; e->RealOf(field); ++field)
      for (const char* text : {"nan", "inf", "-inf", "1e308", "", "12abc"})
        ExpectRefused(*e, field, QLatin1String(text), e->RealOf(field).rule.message);
}

TEST_F(ConnectDesignEditsTest, TheRafterAndColumnMessagesNameTheirPartsAndTheirDecimals) {
  using R = TConnectRafterDesignEdits;
  using C = TConnectColumnDesignEdits;
  ExpectRefused(*rafter, R::RafterAngle, QStringLiteral("151"),
                QStringLiteral("The value for Rafter angle must be between -150.00 and 150.0."));
  ExpectTaken(*rafter, R::RafterAngle, QStringLiteral("150"), 150);
  ExpectRefused(*rafter, R::RafterLength, QStringLiteral("499"),
                QStringLiteral("The value for Rafter length must be between 500.00 and 10000.0."));
  ExpectRefused(*rafter, R::RafterSetBack, QStringLiteral("101"),
                QStringLiteral("The value for Rafter setback must be between 0.00 and 100.0."));
  joint->rafterSteelData()->setDescription(QStringLiteral("Beam"));
  ExpectRefused(*rafter, R::RafterDistance, QStringLiteral("10001"),
                QStringLiteral("The value for Beam distance must be between 0.00 and 10000.0."));

  const QString length = QStringLiteral("The value for Column length must be between 500.00 and 10000.00.");
  ExpectTaken(*column, C::ColumnLength, QStringLiteral("10000"), 10000);
  ExpectRefused(*column, C::ColumnLength, QStringLiteral("10000.5"), length);
  const int steps = undo.undoCount();
  EXPECT_EQ(column->LeaveEntry(C::ColumnLength, QStringLiteral("10000")), TVeskNumberRule::Exit::Unchanged);
  EXPECT_EQ(column->LeaveEntry(C::ColumnLength, QStringLiteral("10000.0000005")), TVeskNumberRule::Exit::Unchanged);
  EXPECT_EQ(undo.undoCount(), steps);
  ExpectRefused(*column, C::TopCropAngle, QStringLiteral("61"),
                QStringLiteral("The value for Top crop angle must be between -60.00 and 60.00."));
  ExpectRefused(*column, C::BottomCropAngle, QStringLiteral("-61"),
                QStringLiteral("The value for Bottom crop angle must be between -60.00 and 60.00."));
}

// Setback and angle belong to a simple joint; the weld boxes of a side to
// a cleat welded on it, and clearing the weld updates the pages before
// the joint is validated; the long side to an unequal angle.
TEST_F(ConnectDesignEditsTest, WhatTheCleatFrameLetsChangeFollowsTheJointAndTheCleat) {
  using C = TConnectCleatDesignEdits;
  EXPECT_TRUE(cleat->setBackAndAngleEnabled());
  joint->setJointType(jt_Flange);
  EXPECT_FALSE(cleat->setBackAndAngleEnabled());
  joint->setJointType(jt_Simple);

  cleat->SetFlag(C::WeldToColumn, true);
  EXPECT_TRUE(cleat->Enabled(C::WeldSideToColumn));
  EXPECT_TRUE(cleat->Enabled(C::WeldEndToColumn));
  order.clear();
  cleat->SetFlag(C::WeldToColumn, false);
  EXPECT_EQ(order, (QStringList{QStringLiteral("tabs"), QStringLiteral("validate")}));
  EXPECT_FALSE(cleat->Enabled(C::WeldSideToColumn));
  EXPECT_FALSE(cleat->Enabled(C::WeldEndToColumn));
  EXPECT_FALSE(cleat->Enabled(C::WeldSideToRafter)) << "the rafter side is not welded";
  order.clear();
  cleat->SetFlag(C::ApplyLeftSide, false);
  EXPECT_EQ(order, QStringList{QStringLiteral("validate")});
  EXPECT_EQ(undo.undoCount(), 3);
  undo.Undo(job.get());
  EXPECT_TRUE(joint->cleatSteelData()->applyLeftSide());

  LoadDefaultSteel();
  EXPECT_FALSE(cleat->Enabled(C::LongSideOnRafter));
  joint->cleatSteelData()->setMaterial(
      AddAngles(UA, QStringLiteral("Unequal Angles"), QStringLiteral("150x90x8UA"), 150, 90, 8));
  EXPECT_TRUE(cleat->Enabled(C::LongSideOnRafter));
  c1->setLocked(true);
  EXPECT_FALSE(cleat->Enabled(C::LongSideOnRafter));
  EXPECT_FALSE(cleat->setBackAndAngleEnabled());
}

TEST_F(ConnectDesignEditsTest, CaptionsFollowTheColumnAndRafterDescriptions) {
  using C = TConnectCleatDesignEdits;
  c1->columnSteelData()->setDescription(QStringLiteral("Post"));
  joint->rafterSteelData()->setDescription(QStringLiteral("Beam"));
  EXPECT_EQ(cleat->Caption(C::WeldToColumn), QStringLiteral("Weld cleat to post"));
  EXPECT_EQ(cleat->Caption(C::WeldEndToRafter), QStringLiteral("Weld end to beam"));
  EXPECT_EQ(cleat->Caption(C::LongSideOnRafter), QStringLiteral("Apply long side on beam"));
  EXPECT_EQ(rafter->Caption(TConnectRafterDesignEdits::CapPlateWeldToColumn),
            QStringLiteral("Weld cap plate to post"));
  EXPECT_EQ(rafter->Caption(TConnectRafterDesignEdits::CapPlateWeldToRafter),
            QStringLiteral("Weld cap plate to beam"));
}

// A description changed in more than its letter case is one step among
// the others: undoing an earlier edit takes nothing of it back unseen. The
// step is a snapshot of the member, whose joints come back as new objects:
// each part is found again through the member.
TEST_F(ConnectDesignEditsTest, ADescriptionChangeIsOneUndoStepAndALetterCaseChangeNone) {
  using D = TConnectDesignEdits::DescriptionExit;
  using Part = ConnectCommonSteelDataClass* (*)(ZoziRuvururMemberClass&);
  struct Case {
    TConnectDesignEdits* edits;
    Part part;
    int field;
    bool namesPages;
  };
  const Case cases[] = {
      {cleat.get(), [](ZoziRuvururMemberClass& m) -> ConnectCommonSteelDataClass* {
         return m.currentConnectJoint()->cleatSteelData();
       },
       TConnectCleatDesignEdits::CleatLength, false},
      {rafter.get(), [](ZoziRuvururMemberClass& m) -> ConnectCommonSteelDataClass* {
         return m.currentConnectJoint()->rafterSteelData();
       },
       TConnectRafterDesignEdits::RafterLength, true},
      {column.get(), [](ZoziRuvururMemberClass& m) -> ConnectCommonSteelDataClass* { return m.columnSteelData(); },
       TConnectColumnDesignEdits::ColumnLength, true},
  };
  for (const Case& c : cases) {
    const QString name = c.part(*c1)->description();
    SCOPED_TRACE(name.toStdString());
    undo.Clear();
    const double value = c.edits->Shown(c.field);
    ASSERT_EQ(c.edits->LeaveEntry(c.field, QStringLiteral("600")), TVeskNumberRule::Exit::Accepted);
    order.clear();
    EXPECT_EQ(c.edits->LeaveDescription(name.toUpper()), D::Unchanged);
    EXPECT_EQ(c.part(*c1)->description(), name);
    EXPECT_EQ(undo.undoCount(), 1);
    EXPECT_EQ(order, QStringList{});
    EXPECT_EQ(c.edits->LeaveDescription(QStringLiteral("Renamed")), D::Renamed);
    EXPECT_EQ(c.part(*c1)->description(), QStringLiteral("Renamed"));
    EXPECT_EQ(order, c.namesPages ? QStringList{QStringLiteral("pages")} : QStringList{});
    ASSERT_EQ(undo.undoCount(), 2);
    undo.Undo(job.get());
    EXPECT_EQ(c.part(*c1)->description(), name);
    EXPECT_DOUBLE_EQ(c.edits->Shown(c.field), 600);
    undo.Undo(job.get());
    EXPECT_DOUBLE_EQ(c.edits->Shown(c.field), value);
    undo.Redo(job.get());
    undo.Redo(job.get());
    EXPECT_EQ(c.part(*c1)->description(), QStringLiteral("Renamed"));
    EXPECT_DOUBLE_EQ(c.edits->Shown(c.field), 600);
    c.part(*c1)->setDescription(name);
  }
  // The rafter and column cannot go without a name; the cleat can.
  VeskHeadlessMessages().clear();
  EXPECT_EQ(rafter->LeaveDescription(QStringLiteral("  ")), D::Refused);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The Description can no be empty string.")});
  EXPECT_EQ(rafter->description(), QStringLiteral("Rafter"));
  EXPECT_EQ(cleat->LeaveDescription(QString()), D::Renamed);
}

// Setback in a cleat connection only; the rafter haunch where the joint
// can take one; the cap plate's welds once the plate is applied.
TEST_F(ConnectDesignEditsTest, WhatTheRafterFrameLetsChangeFollowsTheJoint) {
  using R = TConnectRafterDesignEdits;
  EXPECT_TRUE(rafter->setBackEnabled());
  EXPECT_EQ(rafter->Enabled(R::ApplyHaunch), joint->canApplyRafterHaunch());
  EXPECT_FALSE(rafter->Enabled(R::ApplyHaunch)) << "a simple joint takes no haunch";
  ZoziRuvururJointClass* knee = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  EXPECT_FALSE(rafter->setBackEnabled());
  EXPECT_EQ(rafter->Enabled(R::ApplyHaunch), knee->canApplyRafterHaunch());

  knee->rafterCapPlateData()->setToApply(false);
  EXPECT_FALSE(rafter->Enabled(R::CapPlateWeldToColumn));
  order.clear();
  rafter->SetFlag(R::CapPlateToApply, true);
  EXPECT_EQ(order, (QStringList{QStringLiteral("tabs"), QStringLiteral("validate")}));
  EXPECT_TRUE(rafter->Enabled(R::CapPlateWeldToColumn));
  EXPECT_TRUE(rafter->Enabled(R::CapPlateWeldToRafter));
  const bool welded = knee->rafterCapPlateData()->columnData()->weldTo();
  rafter->SetFlag(R::CapPlateWeldToColumn, !welded);
  undo.Undo(job.get());
  EXPECT_EQ(knee->rafterCapPlateData()->columnData()->weldTo(), welded);
}

// The column is the member's: an apex joint at its top takes the top crop
// angle away in every joint; the haunch box follows the joint.
TEST_F(ConnectDesignEditsTest, AnApexJointAtTheColumnTopDisablesTheTopCropInEveryJoint) {
  ZoziRuvururJointClass* knee = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  EXPECT_TRUE(column->topCropEnabled());
  ZoziRuvururJointClass* apex = AddJoint(jt_ApexSquare, ct_EndPlate, pt_Top);
  for (ZoziRuvururJointClass* j : {joint, knee, apex}) {
    c1->setCurrentConnectJoint(j);
    EXPECT_FALSE(column->topCropEnabled());
    EXPECT_TRUE(column->bottomCropEnabled());
    EXPECT_EQ(column->applyHaunchEnabled(), j->canApplyColumnHaunch());
  }
  // Entered in one joint, the length is every joint's.
  c1->setCurrentConnectJoint(knee);
  ASSERT_EQ(column->LeaveEntry(TConnectColumnDesignEdits::ColumnLength, QStringLiteral("4200")),
            TVeskNumberRule::Exit::Accepted);
  c1->setCurrentConnectJoint(apex);
  EXPECT_DOUBLE_EQ(column->Shown(TConnectColumnDesignEdits::ColumnLength), 4200);
  order.clear();
  column->SetFlag(TConnectColumnDesignEdits::ApplyHaunch, !apex->columnHaunchSteelData()->applyHaunch());
  EXPECT_EQ(order, (QStringList{QStringLiteral("tabs"), QStringLiteral("validate")}));
  EXPECT_EQ(knee->columnHaunchSteelData()->applyHaunch(), joint->columnHaunchSteelData()->applyHaunch());
}

TEST_F(ConnectDesignEditsTest, WithoutAJointOrOnALockedMemberNothingChanges) {
  c1->setLocked(true);
  for (TConnectDesignEdits* e : all()) {
    EXPECT_EQ(e->LeaveEntry(0, QStringLiteral("600")), TVeskNumberRule::Exit::Unchanged);
    e->SetFlag(0, true);
    EXPECT_EQ(e->LeaveDescription(QStringLiteral("Other")), TConnectDesignEdits::DescriptionExit::Unchanged);
  }
  c1->setLocked(false);
  // A member without joints, and none.
  auto* bare = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
  for (ZoziRuvururMemberClass* member : {bare, static_cast<ZoziRuvururMemberClass*>(nullptr)})
    for (TConnectDesignEdits* e : all()) {
      e->setVeskMember(member);
      EXPECT_FALSE(e->RealOf(0));
      EXPECT_EQ(e->Shown(0), 0);
      EXPECT_EQ(e->description(), QString());
      EXPECT_EQ(e->LeaveEntry(0, QStringLiteral("600")), TVeskNumberRule::Exit::Unchanged);
      e->SetFlag(0, true);
    }
  EXPECT_EQ(undo.undoCount(), 0);
  EXPECT_EQ(events, 0);
}

}  // namespace
