// The plywood reinforcement of I-beam spans: ranges, messages, the input
// check code and what it writes.
#include "BeamColumnTestSupport.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace {

// Follows a reinforcement record from its range check to the messages and codes that the check
// leaves behind, and then through writing, reading and pasting. Messages are collected in a store
// that lasts beyond one test, so it is emptied first to keep the counts exact.
class TimberReinforcementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
  }
};

// Each case edits a new record whose defaults all pass, so the message comes from the edit alone.
// Both ends of a range are allowed, as 0.1 and 1 show for K17. FsLS and FsWS are both called Fs in
// the message but have different upper bounds, 200 and 100. NaN must be refused too, which a test
// for "below or above" would miss.
TEST_F(TimberReinforcementTest, TheFirstValueOutOfRangeNamesItsBounds) {
  using Edit = void (*)(VeskCompTimberReinforcementDataSaveDataType&);
  const struct {
    Edit edit;
    const char* message;
  } cases[] = {
      {[](auto&) {}, ""},
      // NumberOf decides even when everything else is out of range too.
      {[](auto& r) { r = {}; r.NumberOf = 0; }, "The value for NumberOf must be between 1 and 4."},
      {[](auto& r) { r.Thicknes = 21; }, "The value for Thicknes must be between 7 and 20."},
      {[](auto& r) { r.FsLS = 0.5; }, "The value for Fs must be between 1 and 200."},
      {[](auto& r) { r.FsWS = 101; }, "The value for Fs must be between 1 and 100."},
      {[](auto& r) { r.FbWS = 0; }, "The value for Fb must be between 1 and 100."},
      {[](auto& r) { r.K17 = 0.1; }, ""},
      {[](auto& r) { r.K17 = 1; }, ""},
      {[](auto& r) { r.K17 = 1.0001; }, "The value for K17 must be between 0.1 and 1."},
      {[](auto& r) { r.K17 = 0.05; }, "The value for K17 must be between 0.1 and 1."},
      {[](auto& r) { r.G19 = 1.25; }, "The value for G19 must be between 0.4 and 1.2."},
      {[](auto& r) { r.G61 = std::nan(""); }, "The value for G61 must be between 0.4 and 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    VeskCompTimberReinforcementDataClass data(nullptr);
    c.edit(data.reinforcementData);
    // Emptying the record can also clear its size field. It is put back so that only the data
    // values are out of range.
    if (data.reinforcementData.recordSize == 0) data.reinforcementData.recordSize = sizeof(data.reinforcementData);
    EXPECT_EQ(data.GetRangeMessage(), QLatin1String(c.message));
  }
}

TEST_F(TimberReinforcementTest, AFailedCheckLeavesCode13UntilACheckPasses) {
  VeskCompTimberReinforcementDataClass data(nullptr);
  data.setNumberOf(5);
  // The last argument asks for the message to be shown, so this failure adds exactly one to the
  // store.
  EXPECT_FALSE(data.ValidateAllData(nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(13));
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text, QStringLiteral("The value for NumberOf must be between 1 and 4."));

  VeskHeadlessMessages().clear();
  // Without messages the check still fails, and the store stays empty.
  EXPECT_FALSE(data.Validate(nullptr, nullptr, false));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);

  data.setNumberOf(4);
  // 4 is the upper bound and still passes. The passing check itself takes the code away; nothing
  // else here clears it.
  EXPECT_TRUE(data.Validate(nullptr, nullptr, true));
  EXPECT_FALSE(InputValidationCodes.Contains(13));
}

TEST_F(TimberReinforcementTest, WritesOnlyWhatDiffersAndReadsItBack) {
  VeskCompTimberReinforcementDataClass data(nullptr);
  // A new object holds only defaults, so none of these attributes may be written.
  const auto fresh = Attributes(data);
  for (const char* name : {"ToApply", "NumberOf", "Thicknes", "FsLS", "E", "K16", "G61"})
    EXPECT_FALSE(fresh.contains(QLatin1String(name))) << name;

  data.setToApply(true);
  data.setThicknes(12);
  data.reinforcementData.K16 = 1.2;
  const auto written = Attributes(data);
  // True is written as -1, not as 1.
  EXPECT_EQ(written.value(QStringLiteral("ToApply")), QStringLiteral("-1"));
  EXPECT_EQ(written.value(QStringLiteral("Thicknes")), QStringLiteral("12"));
  EXPECT_EQ(written.value(QStringLiteral("K16")), QStringLiteral("1.2"));

  // Values left out of the text must come back as defaults, and the changed ones as they were set.
  auto read = ReadBack<VeskCompTimberReinforcementDataClass>(data);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->toApply());
  EXPECT_EQ(read->thicknes(), 12);
  EXPECT_DOUBLE_EQ(read->reinforcementData.K16, 1.2);

  VeskCompTimberReinforcementDataClass target(nullptr);
  data.PastePropertiesTo(&target, false);
  EXPECT_TRUE(target.toApply());
  EXPECT_DOUBLE_EQ(target.reinforcementData.K16, 1.2);
  // Pins the layout of the stored record: adding, removing or resizing a field that changes its
  // size fails here.
  EXPECT_EQ(sizeof(VeskCompTimberReinforcementDataSaveDataType), 144u);
}

}  // namespace
