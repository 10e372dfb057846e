// The entry checks of a slab mark: the order, the message of the first
// failure, and the checks of the section data the design needs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DidudiInputChecks.h"
#include "DidudiSlabDesign.h"
#include "SlabTestSupport.h"
#include "VeskMessages.h"
#include "ZudoVevezoMember.h"

namespace {

// Fixture for the tests that read messages. The message list is reached through a global call and
// so outlives a single test, which is why it is emptied both before each test and again inside
// MessageOf; a leftover record would otherwise be taken for the result of the next check.
class SlabInputChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSlabTestClasses();
    VeskHeadlessMessages().clear();
  }
  // The one message a failing check shows; empty when every check passes.
  QString MessageOf(const ZudoVevezoMemberClass& member) {
    VeskHeadlessMessages().clear();
    // The last argument decides whether a failure is shown; it has to be true here, since with
    // false a failing check leaves no record to read.
    const bool ok = ValidateDidudiInput(nullptr, member, nullptr, true);
    const auto records = VeskHeadlessMessages().records();
    // Ties the return value to the list: a refusal without a message, or a message on an accepted
    // slab, fails here whatever text the caller expects. It is EXPECT because a gtest ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_EQ(ok, records.isEmpty());
    return records.isEmpty() ? QString() : records.first().Text;
  }
};

// One row of the table: set alters a member that otherwise holds its defaults, so the expected
// message comes from that change alone.
struct CheckCase {
  const char* what;
  std::function<void(ZudoVevezoMemberClass&)> set;
  const char* message;  // empty: passes
};

TEST_F(SlabInputChecks, TheFirstFailedCheckGivesItsMessage) {
  // Rows sit on or just past a limit where the limit itself matters: density 1500 passes and 1499
  // fails, thickness 540 passes and 541 fails. Some need several entries to reach their check:
  // cover and bar rows set two spans because one span skips them. Clear span must stay above zero:
  // 1000 less two end bearings of 500 is 0, and with three spans an internal bearing of 1000 uses
  // up the whole interior span. The cover limit 100.75 is the default mark's composite depth, so
  // 101 is refused.
  const CheckCase cases[] = {
      {"defaults", [](ZudoVevezoMemberClass&) {}, ""},
      {"density 1500", [](ZudoVevezoMemberClass& m) { m.setDensity(1500); }, ""},
      {"density 2800", [](ZudoVevezoMemberClass& m) { m.setDensity(2800); }, ""},
      {"density 1499", [](ZudoVevezoMemberClass& m) { m.setDensity(1499); },
       "The value for Density must be between 1500 and 2800."},
      {"fsy 650", [](ZudoVevezoMemberClass& m) { m.setFsy(650); }, "The value for Fsy must be between 200 and 600."},
      {"total limit", [](ZudoVevezoMemberClass& m) { m.setDLTotal(149); }, "The value for Total must be between 150 and 500."},
      {"incremental limit", [](ZudoVevezoMemberClass& m) { m.setDLIncremental(801); },
       "The value for Incremental must be between 300 and 800."},
      {"lambda s", [](ZudoVevezoMemberClass& m) { m.setLambdaS(2.5); }, "The value for Lambda s must be between 0 and 2."},
      {"lambda l", [](ZudoVevezoMemberClass& m) { m.setLambdaL(-0.1); }, "The value for Lambda l must be between 0 and 2."},
      {"kcs", [](ZudoVevezoMemberClass& m) { m.setKcs(3); }, "The value for Kcs must be between 0 and 2."},
      {"dead load", [](ZudoVevezoMemberClass& m) { m.setDeadLoad(31); }, "The value for Dead Load must be between 0 and 30."},
      {"live load", [](ZudoVevezoMemberClass& m) { m.setLiveLoad(-1); }, "The value for Live Load must be between 0 and 30."},
      {"thickness", [](ZudoVevezoMemberClass& m) { m.setThickness(801); },
       "The value for Slab thickness must be between 80 and 800."},
      {"span", [](ZudoVevezoMemberClass& m) { m.setSpanLength(999); },
       "The value for Span length must be between 1000 and 10000."},
      // B2 asks f'c 40 before anything about the thickness.
      {"B2 f'c 32", [](ZudoVevezoMemberClass& m) { m.setExposureType(ect_B2); m.setFc(32); },
       "For exposure classification B2, the minimum f'c is 40 MPa"},
      {"A2 f'c 32 94 mm",
       [](ZudoVevezoMemberClass& m) { m.setExposureType(ect_A2); m.setFc(32); m.setThickness(94); },
       "For exposure classification A2 and f'c of 32 MPa,  the minimum slab thickness is 95 mm"},
      {"A2 f'c 32 95 mm", [](ZudoVevezoMemberClass& m) { m.setExposureType(ect_A2); m.setFc(32); m.setThickness(95); }, ""},
      // The top cover counts on continuous slabs only.
      {"single span cover 10", [](ZudoVevezoMemberClass& m) { m.setReoCover(10); }, ""},
      {"two spans A2 cover 10",
       [](ZudoVevezoMemberClass& m) { m.setNumberOf(2); m.setExposureType(ect_A2); m.setFc(25); m.setReoCover(10); },
       "For exposure classification A2 and f'c of 25 MPa,  the minimum top reinforcement cover is 30 mm"},
      // What the design needs beyond the table of checks.
      {"eleven spans", [](ZudoVevezoMemberClass& m) { m.setNumberOf(11); },
       "The value for Number of spans must be between 1 and 10."},
      {"no spans", [](ZudoVevezoMemberClass& m) { m.setNumberOf(0); },
       "The value for Number of spans must be between 1 and 10."},
      {"no tray", [](ZudoVevezoMemberClass& m) { m.setTbm(0); }, "The value for Thickness of tray must be greater than 0."},
      // The tables hold the 0.75 and 1.0 mm trays.
      {"1.0 mm tray", [](ZudoVevezoMemberClass& m) { m.setTbm(1.0); }, ""},
      {"0.6 mm tray", [](ZudoVevezoMemberClass& m) { m.setTbm(0.6); },
       "The decking tables are for the 0.75 and 1.0 mm trays, not a 0.6 mm tray: choose a T_bm of 0.75 or 1.0 mm."},
      {"bearings fill the span", [](ZudoVevezoMemberClass& m) { m.setSpanLength(1000); m.setEndBearing(500); },
       "The value for Clear span must be greater than 0."},
      {"interior bearing fills the span",
       [](ZudoVevezoMemberClass& m) { m.setNumberOf(3); m.setSpanLength(1000); m.setInternalBearing(1000); },
       "The value for Clear span must be greater than 0."},
      {"thickness 540", [](ZudoVevezoMemberClass& m) { m.setThickness(540); }, ""},
      {"thickness 541", [](ZudoVevezoMemberClass& m) { m.setThickness(541); },
       "The decking tables run from 90 to 540 mm: choose a slab thickness between 90 and 540 mm."},
      {"bar diameter 0", [](ZudoVevezoMemberClass& m) { m.setNumberOf(2); m.setReoDiameter(0); },
       "The value for Bar diameter must be greater than 0."},
      {"bar spacing -200", [](ZudoVevezoMemberClass& m) { m.setNumberOf(2); m.setReoCenters(-200); },
       "The value for Bar spacing must be greater than 0."},
      {"bar spacing 0 on one span", [](ZudoVevezoMemberClass& m) { m.setReoCenters(0); }, ""},
      {"cover through the slab", [](ZudoVevezoMemberClass& m) { m.setNumberOf(2); m.setReoCover(101); },
       "The value for Top reinforcement cover must be less than 100.75."},
  };
  for (const CheckCase& c : cases) {
    // A new member for each row, so that no entry set by one row carries over into the next.
    ZudoVevezoMemberClass member(nullptr);
    c.set(member);
    // An empty expected text matches the null QString MessageOf returns on a pass, as Qt compares
    // null and empty strings as equal.
    EXPECT_EQ(MessageOf(member), QString::fromUtf8(c.message)) << c.what;
  }
}

TEST_F(SlabInputChecks, WithoutMessagesAFailureShowsNothing) {
  ZudoVevezoMemberClass member(nullptr);
  member.setDensity(1499);
  VeskHeadlessMessages().clear();
  // The result is still false with messages off, so a caller that passes false must act on the
  // return value; nothing else reports the refusal.
  EXPECT_FALSE(ValidateDidudiInput(nullptr, member, nullptr, false));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

// Every depth of the tables designs on both trays at every f'c, as a single
// span and over three spans: the published rows 90, 200 and 540 and the
// computed ones between them.
TEST(SlabInputChecksShipped, EveryDepthDesignsOnBothTraysAtEveryFc) {
  // This test has no fixture, so it registers the classes itself before creating a member.
  RegisterSlabTestClasses();
  // 9 depths x 2 trays x 4 strengths x 2 span counts give 144 designs.
  for (int thickness : {90, 100, 120, 150, 180, 200, 250, 400, 540})
    for (double tray : {0.75, 1.0})
      for (int fc : {20, 25, 32, 40})
        for (int spans : {1, 3}) {
          SCOPED_TRACE(QStringLiteral("%1 mm, %2 tray, f'c %3, %4 spans").arg(thickness).arg(tray).arg(fc).arg(spans).toStdString());
          // Entries not set below keep their defaults, so the default exposure classification has
          // to accept f'c 20 and a 90 mm slab for the checks to pass.
          ZudoVevezoMemberClass member(nullptr);
          member.setThickness(thickness);
          member.setTbm(tray);
          member.setFc(fc);
          member.setNumberOf(spans);
          VeskHeadlessMessages().clear();
          EXPECT_TRUE(ValidateDidudiInput(nullptr, member, nullptr, true));
          EXPECT_EQ(VeskHeadlessMessages().count(), 0);
          // A throw ends the whole test here, because the lines below read results that only a
          // finished design fills in.
          ASSERT_NO_THROW(DesignSlab(member));
          // Only a held calculation is refused. A slab that designs but fails a check, such as
          // deflection, is accepted, as the subject here is whether the tables supply values.
          EXPECT_NE(member.calculationStatus(), cst_CalculationHeld);
          // Must be false on the three published depths and true on the others, for example true
          // at 100 mm and false at 200 mm.
          EXPECT_EQ(SectionValuesComputed(member), thickness != 90 && thickness != 200 && thickness != 540);
          const auto& d = member.calculationData()->calculationData;
          // Span case 1 is the single span; for three spans, case 3 is the interior one. The end
          // span, case 2, is not read here.
          const auto& r = member.calculationData()->GetData(spans == 1 ? 1 : 3)->recordData;
          for (double v : {d.McrPos, d.IcrPos, d.IgPos, d.IefPos, r.MomPos, r.Lb, r.Vls})
            EXPECT_TRUE(std::isfinite(v) && v > 0) << v;
          // A cracked section has to be less stiff than the gross one; table values that were
          // swapped or badly computed could break this order while still being finite and
          // positive.
          EXPECT_LT(d.IcrPos, d.IgPos);
          // The deflections need only be finite; no limit is applied to them here.
          EXPECT_TRUE(std::isfinite(d.DefTot) && std::isfinite(d.DefInc));
        }
  // At 200 mm on the 0.75 mm tray, f'c 25: the rows as written, phi Muo
  // 92.8 kNm/m and lb 150.4 mm, not a composite depth of 200.75 between the
  // rows 200 and 220.
  ZudoVevezoMemberClass at200(nullptr);
  at200.setThickness(200);
  DesignSlab(at200);
  // Stops before the record is dereferenced below if the design made none for the single span.
  ASSERT_TRUE(at200.calculationData()->GetData(1));
  EXPECT_DOUBLE_EQ(at200.calculationData()->GetData(1)->recordData.MomPos, 92.8);
  EXPECT_DOUBLE_EQ(at200.calculationData()->GetData(1)->recordData.Lb, 150.4);
}

// A maker's table that lacks a value the design needs refuses the slab
// naming the table, the depth and the thicknesses that design.
TEST(SlabInputChecksShipped, AValueTheTableLacksNamesTheThicknessesThatDesign) {
  RegisterSlabTestClasses();
  // Works on a copy of the tables, then blanks its cracking moments with NaN, which stands for a
  // value the table lacks.
  DeckingSectionTables gap = CurrentDeckingTables();
  // The first and last rows are left out of the loop and row 11 is skipped, so three depths keep
  // their value: 90, 200 and 540 mm, the ones the message must offer.
  for (int row = 1; row < DeckingTableDepths - 1; ++row)
    if (row != 11) gap.SetValue(dtk_CrackingMoment, 1, row, 1, std::numeric_limits<double>::quiet_NaN());
  // The altered tables must be in force before any check or design below runs. The object is named
  // so that it lives to the end of the test; a temporary would be gone after this line.
  const ScopedDeckingTables held{gap};
  ZudoVevezoMemberClass member(nullptr);
  // 205 mm falls between the whole 200 mm row and a blanked one, so a value on one side alone must
  // not be enough.
  member.setThickness(205);
  member.setTbm(1.0);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(ValidateDidudiInput(nullptr, member, nullptr, true));
  // ASSERT, as first() on an empty list would be invalid.
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
            QStringLiteral("No decking section data for a slab depth of 205 mm (cracking moment, 1.0 mm tray): choose a "
                           "slab thickness of 90, 200 or 540 mm."));
  // The design refuses the same gap by itself, so a caller that skips the entry checks gets an
  // exception and not results built on NaN.
  EXPECT_THROW(DesignSlab(member), EDidudiDesignHalted);
  member.setTbm(0.75);  // the other tray's table is whole
  EXPECT_TRUE(ValidateDidudiInput(nullptr, member, nullptr, true));
}

}  // namespace
