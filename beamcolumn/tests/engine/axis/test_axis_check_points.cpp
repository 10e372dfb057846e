// Where the check points of an axis stand: holes, supports, the segment
// grid, and the points a member keeps once they are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AxisTestSupport.h"

namespace {

using namespace axis_test;

class AxisCheckPointsTest : public axis_test::AxisTest {};

std::vector<double> DistancesOf(const QList<LoadCheckPosition>& list) {
  std::vector<double> out;
  for (const LoadCheckPosition& p : list) out.push_back(p.distance);
  std::sort(out.begin(), out.end());
  return out;
}

bool Has(const std::vector<double>& list, double x) {
  return std::any_of(list.begin(), list.end(), [x](double d) { return std::fabs(d - x) <= 1e-9; });
}

TEST(AxisCheckPointPlacement, HolePointsAcrossTheHole) {
  struct Row {
    const char* name;
    bool steel, circle;
    double left, right;
  };
  // A circle of width 100 at 2000: steel at 0.45 of its width either side
  // (1955, 2045); timber, or a square in steel, at 0.5 (1950, 2050).
  const Row rows[] = {{"steel circle", true, true, 1955, 2045},
                      {"timber circle", false, true, 1950, 2050},
                      {"steel square", true, false, 1950, 2050}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CheckPointLayout layout;
    layout.length = 4000;
    layout.spans = {CheckLayoutSpan{0, 4000, false, false, 0, true, row.steel}};
    layout.holes = {CheckLayoutHole{ht_AlongY, 2000, 0, 0, 100, 1, row.circle}};
    const std::vector<double> d = DistancesOf(CollectLayoutCheckPositions(layout));
    EXPECT_TRUE(Has(d, row.left));
    EXPECT_TRUE(Has(d, 2000));
    EXPECT_TRUE(Has(d, row.right));
  }
  // A span that holes do not weaken gets none of them.
  CheckPointLayout plain;
  plain.length = 4000;
  plain.spans = {CheckLayoutSpan{0, 4000, false, false, 0, false, true}};
  plain.holes = {CheckLayoutHole{ht_AlongY, 2000, 0, 0, 100, 1, true}};
  EXPECT_FALSE(Has(DistancesOf(CollectLayoutCheckPositions(plain)), 1955));
}

TEST(AxisCheckPointPlacement, SupportsGridAndCantilevers) {
  CheckPointLayout layout;
  layout.length = 8000;
  layout.segments = 10;
  // A cantilever 0-2000 free at 0, a span 2000-8000.
  layout.spans = {CheckLayoutSpan{0, 2000, true, false, 0, false, false},
                  CheckLayoutSpan{2000, 8000, false, false, 0, false, false}};
  layout.supports = {0, 2000, 8000};
  const QList<LoadCheckPosition> list = CollectLayoutCheckPositions(layout);
  // 10 segments: 5 parts on the cantilever (0, 400, ... 2000), 10 on the span.
  int cantileverGrid = 0, spanGrid = 0;
  for (const LoadCheckPosition& p : list) {
    if (p.spanIndex == 1 && !p.isSpecial && std::fmod(p.distance, 400) == 0) ++cantileverGrid;
    if (p.spanIndex == 2 && !p.isSpecial && std::fmod(p.distance - 2000, 600) == 0) ++spanGrid;
  }
  EXPECT_EQ(cantileverGrid, 6);
  EXPECT_EQ(spanGrid, 11);
  // Beside the support at 2000: 1999.999 on span 1, 2000.001 on span 2.
  int beside = 0;
  for (const LoadCheckPosition& p : list)
    if (p.isSpecial && p.distanceOrg == 2000) {
      ++beside;
      EXPECT_EQ(p.spanIndex, p.distance < 2000 ? 1 : 2);
      EXPECT_NEAR(std::fabs(p.distance - 2000), 0.001, 1e-9);
    }
  EXPECT_EQ(beside, 2);
  // Nothing outside the member.
  for (const LoadCheckPosition& p : list) EXPECT_TRUE(p.distance >= 0 && p.distance <= 8000);
}

TEST_F(AxisCheckPointsTest, BuiltPointsOfAMember) {
  AxisMemberFixture f(&job, {0, 3000, 6000}, {mst_Pin, mst_Pin, mst_Pin});
  f.AddCase({"P", "4", "1500"});
  f.Analyse();
  const std::vector<double> d = f.Distances();
  // Ends kept, the inner support only beside itself, the load with its
  // neighbours; sorted, each once.
  EXPECT_TRUE(Has(d, 0));
  EXPECT_TRUE(Has(d, 6000));
  EXPECT_FALSE(Has(d, 3000));
  EXPECT_TRUE(Has(d, 1499.999) && Has(d, 1500) && Has(d, 1500.001));
  EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
  EXPECT_EQ(std::adjacent_find(d.begin(), d.end()), d.end());
  const VeskCompBasicCheckPointClass* load = f.data()->CheckPointOnDistanceInd(false, 1500);
  EXPECT_TRUE(load->pointData.HasLoad);
  // Linked to the record of its material state, which lists its place.
  const CheckPointMaterialDataClass* state = nullptr;
  for (int i = 1; i <= f.data()->numberOfCheckPointMaterialData(); ++i)
    if (f.data()->GetCheckPointMaterialData(i)->FindLocation(1500)) state = f.data()->GetCheckPointMaterialData(i);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(load->spanMaterialData, state->spanMaterialData());
  // One reaction per support, numbered in order at its place.
  ASSERT_EQ(f.data()->numberOfReactions(), 3);
  EXPECT_EQ(f.data()->GetReaction(2)->distance(), 3000);
  EXPECT_TRUE(f.data()->GetReaction(2)->isApplied());
  // Each support is linked to the record of its bearing material, which
  // lists its place; supports with no material chosen are never taken for
  // equal, and the calculation halts saying why.
  AssignSupportMaterials(*f.member, lat_XAxis);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  ASSERT_EQ(f.data()->numberOfSupportMaterialData(), 3);
  for (int i = 1; i <= 3; ++i) {
    const SupportMaterialDataClass* record = f.data()->GetSupportMaterialData(i);
    EXPECT_EQ(f.member->GetMemberXYSupport(true, i)->spanMaterialData(), record->spanMaterialData());
    EXPECT_NE(record->FindLocation(3000.0 * (i - 1)), nullptr);
  }
}

TEST_F(AxisCheckPointsTest, SecondAxisTakesThePointsOnItsOwnSpans) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.member->compData.ApplySameSpan = false;
  f.member->CreateAndAddMemberSpan(false, OnAxis(0), OnAxis(3000));
  BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, false, true);
  const VeskCompCalculationDataClass* y = f.member->calculationDataY();
  // 4500 lies beyond the Y axis's only span: it stands on span 1.
  const VeskCompBasicCheckPointClass* p = y->CheckPointOnDistanceInd(false, 4500);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->spanIndex(), 1);
  EXPECT_EQ(f.member->currentAxis(), lat_XAxis);
}

}  // namespace
