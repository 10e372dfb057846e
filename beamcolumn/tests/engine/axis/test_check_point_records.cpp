// What a calculation check point takes from the member at its place: the
// result record of its span's material and the overlap with a span cut to
// lap over its neighbour; drawing points take none of them.
#include <gtest/gtest.h>

#include "AxisTestSupport.h"
#include "VeskPlane.h"

namespace {

using namespace axis_test;

class CheckPointRecordsTest : public axis_test::AxisTest {};

TEST_F(CheckPointRecordsTest, ResultRecordOfTheSpansMaterial) {
  struct Row {
    SpanMaterialTypeSet kind;
    bool steel, concrete;
  };
  const Row rows[] = {{smt_Steel, true, false}, {smt_Concrete, false, true}, {smt_Timber, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.kind));
    AxisMemberFixture f(&job, {0, 4000}, {mst_Pin, mst_Pin}, row.kind);
    f.AddCase({"P", "4", "2000"});
    f.SetFactor(1, 1, 1.0);
    BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, false, false);
    ASSERT_GT(f.data()->numberOfCheckPoints(), 0);
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i) {
      const CheckPointCombinationDataClass* c = f.data()->GetCheckPoint(i)->GetCombinationData(1);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->steelData4100() != nullptr, row.steel);
      EXPECT_EQ(c->concreteData3600() != nullptr, row.concrete);
    }
    // Drawing points keep none.
    BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, true, false);
    ASSERT_GT(f.data()->numberOfCheckPointsD(), 0);
    const VeskCompBasicCheckPointClass* d = f.data()->GetCheckPointD(1);
    EXPECT_EQ(d->GetCombinationData(1)->steelData4100(), nullptr);
    EXPECT_NE(d->spanMaterialData, nullptr);
  }
}

TEST_F(CheckPointRecordsTest, LapOverTheNextSpan) {
  AxisMemberFixture f(&job, {0, 3000, 6000}, {mst_Pin, mst_Pin, mst_Pin});
  // Span 2 starts 300 before the inner support: span 1's points from
  // 3000 - 300 = 2700 lie in the lap.
  f.member->GetMemberSpan(2)->ICuttingPlane()->setLength(300);
  BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, false, false);
  for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i) {
    const VeskCompBasicCheckPointClass* p = f.data()->GetCheckPoint(i);
    const bool lap = p->spanIndex() == 1 && p->distance() >= 2700;
    EXPECT_EQ(p->pointData.HasOverlap, lap) << p->distance();
    EXPECT_EQ(p->pointData.OverlapBefore, lap) << p->distance();
  }
  EXPECT_NE(f.data()->CheckPointOnDistance(1, false, 2999.999), nullptr);
}

}  // namespace
