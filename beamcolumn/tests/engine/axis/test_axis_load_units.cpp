// The load units a calculation load case becomes: point loads with their
// eccentric moments, and distributed segments between its positions.
#include <gtest/gtest.h>

#include "AxisLoadUnits.h"
#include "AxisTestSupport.h"
#include "VeskMessages.h"

namespace {

using namespace axis_test;

class AxisLoadUnitsTest : public axis_test::AxisTest {};

TEST_F(AxisLoadUnitsTest, PointLoadsTakeTheirTermsInOrder) {
  AxisMemberFixture f(&job, {0, 3000}, {mst_Pin, mst_Pin});
  // 10 kN 50 mm off the axis: PtM = -V e = -10 x 0.050 = -0.5 kNm.
  VeskCompCalcLoadCaseClass* eccentric = f.AddCase({"P", "10@50", "1000"});
  // Three positions, two terms: the last term serves the rest.
  VeskCompCalcLoadCaseClass* three = f.AddCase({"P", "5 6", "500 1500 2500"});
  VariablesArray values = f.member->designVariables();
  ASSERT_TRUE(ExpandPointLoads(*f.member, lat_XAxis, 1, values));
  ASSERT_TRUE(ExpandPointLoads(*f.member, lat_XAxis, 2, values));
  ASSERT_EQ(eccentric->numberOfPointLoads(), 1);
  EXPECT_DOUBLE_EQ(eccentric->GetPointLoad(1)->pointData.PtL, 10);
  EXPECT_DOUBLE_EQ(eccentric->GetPointLoad(1)->pointData.PtM, -0.5);
  EXPECT_DOUBLE_EQ(eccentric->GetPointLoad(1)->pointData.Ptloc, 1000);
  ASSERT_EQ(three->numberOfPointLoads(), 3);
  const double expected[] = {5, 6, 6};
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(three->GetPointLoad(i)->pointData.PtL, expected[i - 1]);
}

TEST_F(AxisLoadUnitsTest, AxialLoadWithoutLocationActsAtTheStart) {
  AxisMemberFixture f(&job, {0, 3000}, {mst_Pin, mst_Pin});
  VeskCompCalcLoadCaseClass* axial = f.AddCase({"A", "12", ""});
  VariablesArray values = f.member->designVariables();
  ExpandPointLoads(*f.member, lat_XAxis, 1, values);
  ASSERT_EQ(axial->numberOfPointLoads(), 1);
  EXPECT_DOUBLE_EQ(axial->GetPointLoad(1)->pointData.PtA, 12);
  EXPECT_DOUBLE_EQ(axial->GetPointLoad(1)->pointData.Ptloc, 0);
}

TEST_F(AxisLoadUnitsTest, UniformSegmentsBetweenPositions) {
  AxisMemberFixture f(&job, {0, 3000}, {mst_Pin, mst_Pin});
  // One magnitude per position: 0-1000 from 1 to 2, 1000-3000 from 2 to 3.
  VeskCompCalcLoadCaseClass* line = f.AddCase({"U", "1 2 3", "0 1000 3000"});
  VariablesArray values = f.member->designVariables();
  ASSERT_TRUE(PrepareUniformLoads(*f.member, lat_XAxis, 1, values));
  ASSERT_EQ(line->numberOfUDLData(), 2);
  const double rows[2][4] = {{0, 1000, 1, 2}, {1000, 3000, 2, 3}};
  for (int i = 0; i < 2; ++i) {
    const CalcUDLDataClass* s = line->GetUDLData(i + 1);
    EXPECT_DOUBLE_EQ(s->lStart(), rows[i][0]);
    EXPECT_DOUBLE_EQ(s->lEnd(), rows[i][1]);
    EXPECT_DOUBLE_EQ(s->wStart(), rows[i][2]);
    EXPECT_DOUBLE_EQ(s->wEnd(), rows[i][3]);
  }
  // Preparing again rebuilds, never adds.
  ASSERT_TRUE(PrepareUniformLoads(*f.member, lat_XAxis, 1, values));
  EXPECT_EQ(line->numberOfUDLData(), 2);
}

TEST_F(AxisLoadUnitsTest, SegmentOfCoincidingPositionsIsRefused) {
  AxisMemberFixture f(&job, {0, 3000}, {mst_Pin, mst_Pin});
  VeskCompCalcLoadCaseClass* flat = f.AddCase({"S", "2 2", "1000 1000"});
  VariablesArray values = f.member->designVariables();
  ClearInputErrors();
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(PrepareUniformLoads(*f.member, lat_XAxis, 1, values));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(flat->numberOfUDLData(), 0);
  // The first message of a calculation is the one shown.
  const auto records = VeskHeadlessMessages().records();
  ASSERT_FALSE(records.isEmpty());
  EXPECT_TRUE(records.first().Text.contains(QStringLiteral("for Base Case = 1")));
  // The setter alone, positions reversed: the smaller one starts.
  CalcUDLDataClass segment(nullptr);
  ASSERT_TRUE(SetUniformLoadSegment(segment, 1, 4, 3, 1000, 3000));
  EXPECT_DOUBLE_EQ(segment.lStart(), 1000);
  EXPECT_DOUBLE_EQ(segment.wStart(), 4);
}

TEST_F(AxisLoadUnitsTest, RoofLiveLoadFromTheAreaCarried) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  // With RLL = 1 the magnitude is the area per kPa: 6 m x 0.6 = 3.6 m²,
  // so RLL = 0.12 + 1.8 / 3.6 = 0.62 kPa.
  f.AddCase({"U", "RLL*0.6", "0"});
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_NEAR(f.data()->summary().CalculatedRLLarea, 3.6, 1e-12);
  EXPECT_NEAR(f.data()->summary().CalculatedRLL, 0.62, 1e-12);
  // The case then carries 0.62 x 0.6 = 0.372 kN/m: 0.372 x 3 = 1.116 kN each end.
  ExpectAllClose(f.Reactions(), {1.116, 1.116}, "reactions");
}

}  // namespace
