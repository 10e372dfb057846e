// Result records reuse the memory of the records freed before them: the
// reused memory is taken again, and a record made in it is a new record
// to the snapshot byte (padding in the save records included, which a
// reused block once carried over from the record before).
#include <thread>
#include <vector>

#include "ResultsTestSupport.h"
#include "VeskCompCheckPoint.h"
#include "VeskResultRecordPool.h"

namespace {

class ResultRecordPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { beamcolumn_test::RegisterAll(); }
  // A design point of 3 combinations and 2 load cases with its moment.
  static std::unique_ptr<VeskCompCheckPointClass> Point() {
    auto p = VeskCompCheckPointClass::CreateCheckPoint(nullptr);
    p->UpdateCombinationDataList(3, nullptr);
    p->UpdateLoadCaseDataList(2);
    p->SetInternalAction(at_Moment);
    return p;
  }
  static QByteArray Bytes(VeskObjectClass& object) {
    VeskMemoryStream stream;
    object.SaveIt(stream);
    return stream.data();
  }
};

TEST_F(ResultRecordPoolTest, AFreedRecordsMemoryIsTakenByTheNextOfItsSize) {
  if (!result_record_pool::Enabled()) GTEST_SKIP() << "sanitized build: records keep their own heap blocks";
  auto first = std::make_unique<CheckPointCombinationDataClass>(nullptr);
  const void* at = first.get();
  const std::size_t spare = result_record_pool::SpareBlocks();
  first.reset();
  // The record and the complex combination record it owns.
  EXPECT_EQ(result_record_pool::SpareBlocks(), spare + 2);
  auto second = std::make_unique<CheckPointCombinationDataClass>(nullptr);
  EXPECT_EQ(static_cast<const void*>(second.get()), at);
  EXPECT_EQ(result_record_pool::SpareBlocks(), spare);
}

// 80 000 combination records of over 976 bytes (their save record alone),
// each with its complex record: over 74 MiB freed at once, of which a
// thread keeps 64 MiB, in blocks of 2 KiB at the most. A thread of its own,
// whose lists start empty: this one's may be full from an earlier run.
TEST_F(ResultRecordPoolTest, AThreadKeepsABoundedAmountForReuse) {
  if (!result_record_pool::Enabled()) GTEST_SKIP() << "sanitized build: records keep their own heap blocks";
  constexpr std::size_t kRecords = 80000;
  std::size_t spare = 0, kept = 0;
  std::thread([&] {
    spare = result_record_pool::SpareBlocks();
    {
      std::vector<std::unique_ptr<CheckPointCombinationDataClass>> records(kRecords);
      for (auto& r : records) r = std::make_unique<CheckPointCombinationDataClass>(nullptr);
    }
    kept = result_record_pool::SpareBlocks();
  }).join();
  EXPECT_EQ(spare, 0u);
  EXPECT_GE(kept, (std::size_t(64) << 20) / 2048);
  EXPECT_LT(kept, 2 * kRecords);
}

TEST_F(ResultRecordPoolTest, APointMadeInAFreedPointsMemorySavesAsANewPoint) {
  const QByteArray fresh = Bytes(*Point());
  {
    auto used = Point();
    used->pointData.Distance = 1234;
    used->checkData.LX = 5;
    used->GetCombinationData(2)->combData.Mbx = 77;
    used->GetCombinationData(2)->CreateSteelData4100()->steelData.lam_b = 0.9;
    used->GetCombinationData(3)->CreateAndAddResultInfo(at_Moment, QStringLiteral("note"));
    used->GetIntAct(at_Moment)->GetLoadCaseData(1)->setApplied(12);
    used->GetIntAct(at_Moment)->GetLoadCaseData(2)->GetCombinationData(3);
    used->SetInternalAction(at_Shear);
    ASSERT_NE(Bytes(*used), fresh);
  }
  auto again = Point();
  const QByteArray bytes = Bytes(*again);
  ASSERT_EQ(bytes.size(), fresh.size());
  for (qsizetype i = 0; i < bytes.size(); ++i)
    ASSERT_EQ(bytes[i], fresh[i]) << "byte " << i << " of " << bytes.size();
}

}  // namespace
