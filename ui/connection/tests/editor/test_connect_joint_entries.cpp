// The joint's own entries of the connection editor without a window, on a
// job of the job road: the ten typed entries with their ranges and
// messages, the cap plate's spin edits, the three choices of the Design
// page, the page that a failed check brings forward and the calculation
// that holds a member.
#include <cmath>

#include "../parts/ConnectPartEditsTestSupport.h"
#include "CapPlateColumnData.h"
#include "ConnectInputEditorRules.h"
#include "ConnectJointEntries.h"
#include "RafterCapPlateData.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

using namespace connection_test;

namespace {

using E = TConnectJointEntries;
using Exit = TVeskNumberRule::Exit;

class ConnectJointEntriesTest : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    ConnectPartEditsTest::SetUp();
    joint = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    entries = Edits<E>();
  }
  // Leaves the entry with text: the exit, and for a refusal the message,
  // nothing recorded, no event and the member byte for byte.
  Exit Leave(int field, const QString& text) {
    VeskHeadlessMessages().clear();
    const QByteArray before = Snapshot(*c1);
    const int steps = undo.undoCount(), was = events;
    const Exit exit = field < 0 ? entries->LeaveYieldStress(text) : entries->LeaveEntry(field, text);
    if (exit == Exit::Refused) {
      EXPECT_EQ(Snapshot(*c1), before);
      EXPECT_EQ(undo.undoCount(), steps);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
    }
    if (exit == Exit::Accepted) EXPECT_EQ(undo.undoCount(), steps + 1);
    if (exit == Exit::Unchanged) {
      EXPECT_EQ(undo.undoCount(), steps);
      EXPECT_EQ(events, was) << "no change, no recalculation";
    }
    return exit;
  }
  double Shown(int field) const { return field < 0 ? entries->yieldStress() : entries->Shown(field); }

  ZoziRuvururJointClass* joint = nullptr;
  std::unique_ptr<E> entries;
};

constexpr int kYieldStress = -1;

// The ranges are the entries' own (inclusive), each end tried from both
// sides; the messages name the quantity and show the limits as whole
// numbers. f'c 0 is taken: the design then holds the joint.
TEST_F(ConnectJointEntriesTest, EachEntryTakesItsRangeAndRefusesTheRest) {
  struct Case {
    int field;
    const char* taken;
    const char* refused;
    const char* message;
  };
  const Case cases[] = {
      {E::AddGravityForce, "1000", "1000.01", "The value for Additional Gravity Force must be between -1000 and 1000."},
      {E::AddGravityForce, "-1000", "-1000.01", "The value for Additional Gravity Force must be between -1000 and 1000."},
      {E::AddGravityMoment, "-1000", "-1001", "The value for Additional Gravity Moment must be between -1000 and 1000."},
      {E::AddLateralForce, "999.99", "1000.5", "The value for Additional Lateral Force must be between -1000 and 1000."},
      {E::AddLateralMoment, "1000", "1e4", "The value for Additional Lateral Moment must be between -1000 and 1000."},
      {E::AddAxialForce, "-5,5", "-1000,5", "The value for Additional Axial Force must be between -1000 and 1000."},
      {E::TimberThicknes, "20", "19.9", "The value for Timber thicknes must be between 20 and 500."},
      {E::TimberThicknes, "500", "500.1", "The value for Timber thicknes must be between 20 and 500."},
      {E::SteelThicknes, "1", "0.5", "The value for Steel thicknes must be between 1 and 300."},
      {E::Embedment, "30", "29", "The value for Embedment must be between 30 and 1000."},
      {E::ConcreteFc, "0", "100.5", "The value for Concrete Fc must be between 0 and 100."},
      {E::ConcreteFc, "100", "-0.01", "The value for Concrete Fc must be between 0 and 100."},
      {kYieldStress, "10", "9", "The value for Rafter cap plate Yield Stress must be between 10 and 1000."},
      {kYieldStress, "1000", "1001", "The value for Rafter cap plate Yield Stress must be between 10 and 1000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    ASSERT_EQ(Leave(c.field, QLatin1String(c.taken)), Exit::Accepted);
    double typed = 0;
    ASSERT_TRUE(ReadVeskNumber(QLatin1String(c.taken), typed));
    EXPECT_DOUBLE_EQ(Shown(c.field), typed);
    EXPECT_EQ(Leave(c.field, QLatin1String(c.refused)), Exit::Refused);
    EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0), QLatin1String(c.message));
    EXPECT_DOUBLE_EQ(Shown(c.field), typed) << "the stored value stays";
  }
  // Not a finite number, too large or nothing at all: refused on all ten.
  for (int field : {int(E::AddGravityMoment), int(E::AddGravityForce), int(E::AddLateralMoment),
                    int(E::AddLateralForce), int(E::AddAxialForce), int(E::TimberThicknes), int(E::SteelThicknes),
                    int(E::Embedment), int(E::ConcreteFc), kYieldStress})
    for (const char* text : {"nan", "inf", "1e308", ""}) {
      SCOPED_TRACE(std::to_string(field) + " " + text);
      const double stored = Shown(field);
      EXPECT_EQ(Leave(field, QLatin1String(text)), Exit::Refused);
      EXPECT_TRUE(std::isfinite(Shown(field)));
      EXPECT_EQ(Shown(field), stored);
    }
  // The yield stress is a whole number of MPa.
  EXPECT_EQ(Leave(kYieldStress, QStringLiteral("250.5")), Exit::Refused);
}

TEST_F(ConnectJointEntriesTest, AChangeWithinAMillionthIsNoChangeAndEachEntryIsOneUndo) {
  const double embedment = joint->embedment();
  ASSERT_EQ(Leave(E::AddGravityForce, QStringLiteral("12.5")), Exit::Accepted);
  EXPECT_EQ(Leave(E::AddGravityForce, QStringLiteral("12.5000005")), Exit::Unchanged);
  ASSERT_EQ(Leave(E::Embedment, QStringLiteral("120")), Exit::Accepted);
  ASSERT_EQ(Leave(kYieldStress, QStringLiteral("300")), Exit::Accepted);
  EXPECT_EQ(Leave(kYieldStress, QStringLiteral("300")), Exit::Unchanged);
  undo.Undo(job.get());
  EXPECT_EQ(joint->rafterCapPlateData()->yieldStress(), 250);
  undo.Undo(job.get());
  EXPECT_DOUBLE_EQ(joint->embedment(), embedment);
  undo.Undo(job.get());
  EXPECT_DOUBLE_EQ(joint->addGravityForce(), 0);
  // A locked member takes nothing.
  c1->setLocked(true);
  EXPECT_EQ(Leave(E::AddGravityForce, QStringLiteral("5")), Exit::Unchanged);
}

// Two arrow clicks on the width and leaving: one command, whose undo goes
// back to the width on entering.
TEST_F(ConnectJointEntriesTest, TheCapPlateSpinEditsRecordOneCommandOnLeaving) {
  RafterCapPlateDataClass* cap = joint->rafterCapPlateData();
  ASSERT_NE(cap, nullptr);
  const int width = cap->width();
  int low = 0, high = 0, step = 0;
  E::SpinRange(E::CapPlateWidth, low, high, step);
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 1000);
  EXPECT_EQ(step, 5);
  E::SpinRange(E::CapPlateThickness, low, high, step);
  EXPECT_EQ(high, 50);
  E::SpinRange(E::CapPlateRafterCutDepth, low, high, step);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 500);
  const int steps = undo.undoCount();
  SpinThrough(*entries, E::CapPlateWidth, 10, 1000, {width + 5, width + 10});
  EXPECT_EQ(cap->width(), width + 10);
  EXPECT_EQ(undo.undoCount(), steps + 1);
  undo.Undo(job.get());
  EXPECT_EQ(cap->width(), width);
  SpinThrough(*entries, E::CapPlateColumnCutLength, 0, 500, {25});
  EXPECT_EQ(cap->columnData()->cutLength(), 25);
}

TEST_F(ConnectJointEntriesTest, TheDesignPagesChoicesAreOneCommandEach) {
  VeskSystemDataClass settings(nullptr);
  const int steps = undo.undoCount();
  EXPECT_FALSE(entries->SetConnectionType(ct_EndPlate, &settings)) << "the type it has";
  EXPECT_FALSE(entries->SetConnectionType(3, &settings)) << "no such type";
  EXPECT_TRUE(entries->SetConnectionType(ct_Cleat, &settings));
  EXPECT_EQ(joint->connectionType(), ct_Cleat);
  EXPECT_TRUE(entries->SetPositionType(pt_Top));
  EXPECT_TRUE(entries->SetSuppMaterialType(spmt_Steel));
  EXPECT_FALSE(entries->SetSuppMaterialType(13));
  EXPECT_EQ(undo.undoCount(), steps + 3);
  EXPECT_EQ(events, 3);
  undo.Undo(job.get());
  EXPECT_EQ(joint->suppMaterialType(), spmt_None);
  undo.Undo(job.get());
  EXPECT_EQ(joint->positionType(), pt_Bottom);
  undo.Undo(job.get());
  EXPECT_EQ(joint->connectionType(), ct_EndPlate);

  using P = E::SupportPage;
  const std::pair<int, P> pages[] = {{spmt_None, P::None},         {spmt_TimberSD1, P::Timber},
                                     {spmt_TimberSD6, P::Timber},  {spmt_Steel, P::Steel},
                                     {spmt_Concrete20, P::Concrete}, {spmt_Concrete50, P::Concrete}};
  for (const auto& [type, page] : pages) EXPECT_EQ(E::SupportPageOf(type), page) << type;
  EXPECT_EQ(E::SupportMaterialNames().size(), 13);
  EXPECT_EQ(E::SupportMaterialNames().value(7), QStringLiteral("Steel"));
  EXPECT_EQ(E::ConnectionTypeNames(), (QStringList{QStringLiteral("End plate"), QStringLiteral("Cleat"),
                                                   QStringLiteral("Welded")}));
}

TEST_F(ConnectJointEntriesTest, TheLoadEntriesFollowApplyLoads) {
  entries->SetFlag(E::ApplyAddLoads, false);
  EXPECT_FALSE(joint->applyAddLoads());
  EXPECT_TRUE(entries->applyLoadsEnabled());
  EXPECT_FALSE(entries->loadEntriesEnabled());
  entries->SetFlag(E::ApplyAddLoads, true);
  EXPECT_TRUE(joint->applyAddLoads());
  EXPECT_TRUE(entries->loadEntriesEnabled());
  c1->setLocked(true);
  EXPECT_FALSE(entries->applyLoadsEnabled() || entries->loadEntriesEnabled());
  c1->setLocked(false);
  entries->setVeskMember(nullptr);
  EXPECT_FALSE(entries->applyLoadsEnabled());
}

// The first main code present decides the page, the further codes its
// sub-page.
TEST(ConnectFailedPageTest, TheFirstFailedCheckChoosesItsPage) {
  using P = TConnectFailedPage;
  struct Case {
    std::initializer_list<int> codes;
    P page;
  };
  const Case cases[] = {
      {{}, P::None},
      {{66}, P::None},
      {{60, 30}, P::Design},
      {{30, 35}, P::ColumnHaunch},
      {{30, 42}, P::ColumnEndPlate},
      {{30}, P::ColumnMaterial},
      {{31, 32}, P::RafterDesign},
      {{31, 43}, P::RafterEndPlate},
      {{31, 63, 65}, P::RafterCapRafterBolt},
      {{31, 63}, P::RafterCapColumnBolt},
      {{31, 62}, P::RafterCapWeld},
      {{31, 61}, P::RafterCapPlate},
      {{31}, P::RafterMaterial},
      {{59, 41}, P::BottomBolt},
      {{59, 40, 41}, P::TopBolt},
      {{59, 44}, P::DoublerPlate},
      {{59}, P::Stiffener},
      {{55, 58}, P::WeldsRafterHaunch},
      {{55}, P::Welds},
      {{46, 52, 53}, P::CleatColumnBolt},
      {{46, 52}, P::CleatRafterBolt},
      {{46}, P::CleatMaterial},
      {{30, 31, 59}, P::ColumnMaterial},
  };
  for (const Case& c : cases) {
    VeskInputCheckSet codes;
    for (int code : c.codes) codes.Include(code);
    EXPECT_EQ(ConnectFailedPage(codes), c.page) << codes.Codes().size();
  }
  VeskInputCheckSet bolts;
  for (int code : {40, 37}) bolts.Include(code);
  EXPECT_EQ(ConnectFailedBoltGroup(bolts), 1);
  bolts.Exclude(40);
  EXPECT_EQ(ConnectFailedBoltGroup(bolts), 0);
  bolts.Include(41);
  EXPECT_EQ(ConnectFailedBoltGroup(bolts), 2);
}

// Held: results cleared, code 66, status held, whether the settings hold
// calculations or the entries fail their checks.
TEST_F(ConnectJointEntriesTest, AHeldCalculationClearsTheResultsAndRecordsCode66) {
  VeskSystemDataClass settings(nullptr);
  settings.systemData.ShowValidationError = false;
  settings.systemData.HoldCalculation = true;
  EXPECT_FALSE(CalculateConnectMember(nullptr, c1, &settings));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  // A joint without a column section fails its checks: held as well, and
  // the page of the column comes forward.
  settings.systemData.HoldCalculation = false;
  EXPECT_FALSE(CalculateConnectMember(nullptr, c1, &settings));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(c1->calculationStatus(), cst_CalculationHeld);
  EXPECT_NE(ConnectFailedPage(InputValidationCodes), TConnectFailedPage::None);
  EXPECT_FALSE(CalculateConnectMember(nullptr, nullptr, &settings));
}

}  // namespace
