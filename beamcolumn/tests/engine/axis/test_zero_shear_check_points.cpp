// Each combination's extreme moment is designed for, not the largest grid
// value: the places where its shear passes through zero become check
// points. E I = 1e12 N mm2; 8 segments a span.
#include <gtest/gtest.h>

#include <cmath>

#include "../driver/MemberCalculationTestSupport.h"
#include "AxisTestSupport.h"
#include "CompMemberEngine.h"
#include "ZeroShearCheckPoints.h"

namespace zero_shear_check_points_test {

using namespace axis_test;

TEST(ZeroShearBetween, ExactForTheCubicMomentOfALinearLoad) {
  // A simple span of 4000 under 10 kN/m: M = 5 x (4 - x), V = 10 (2 - x)
  // (x in m): between 1500 and 2500 the shear passes zero at 2000.
  const auto m = [](double x) { return 5 * x / 1000 * (4 - x / 1000); };
  const auto v = [](double x) { return 10 * (2 - x / 1000); };
  EXPECT_NEAR(*ZeroShearBetween(1500, m(1500), v(1500), 2500, m(2500), v(2500)), 2000, 1e-9);
  // A load rising from 0 to 10 kN/m over 4000: M = wL^2/6 (t - t^3), V =
  // wL/6 (1 - 3 t^2) with t = x/L; V = 0 at t = 1/sqrt(3), x = 2309.401.
  const auto mt = [](double x) { return 160.0 / 6 * (x / 4000 - std::pow(x / 4000, 3)); };
  const auto vt = [](double x) { return 40.0 / 6 * (1 - 3 * std::pow(x / 4000, 2)); };
  EXPECT_NEAR(*ZeroShearBetween(2000, mt(2000), vt(2000), 2500, mt(2500), vt(2500)), 4000 / std::sqrt(3.0), 1e-6);
  // No change of sign, no shear, no length: none.
  EXPECT_FALSE(ZeroShearBetween(500, m(500), v(500), 1500, m(1500), v(1500)));
  EXPECT_FALSE(ZeroShearBetween(1500, 1, 0, 2500, 1, -5));
  EXPECT_FALSE(ZeroShearBetween(2500, m(2500), v(2500), 1500, m(1500), v(1500)));
}

class ZeroShearCheckPointsTest : public AxisTest {
 protected:
  // The member's points with the peak places, reactions and the analysis.
  static void AnalyseWith(AxisMemberFixture& f, const std::vector<double>& extra) {
    ClearInputErrors();
    BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, false, false, extra);
    CreateReactionRecords(*f.member, lat_XAxis);
    AnalyseMemberAxis(*f.member, lat_XAxis, nullptr, false, nullptr);
  }
  static double CombinationMomentAt(const AxisMemberFixture& f, double x) {
    const VeskCompBasicCheckPointClass* p = f.data()->CheckPointOnDistanceInd(false, x);
    return p ? GetCombinationAction(*f.member, at_Moment, *f.data(), *p, 1) : 0;
  }
  static double LargestMoment(const AxisMemberFixture& f) {
    double largest = 0;
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
      largest = std::max(largest, GetCombinationAction(*f.member, at_Moment, *f.data(), *f.data()->GetCheckPoint(i), 1));
    return largest;
  }
};

TEST_F(ZeroShearCheckPointsTest, TheExtremeOfEachCombinationBecomesACheckPoint) {
  struct Row {
    const char* name;
    std::vector<double> nodes;
    CaseText load;
    double grid, peakAt, peak;  // kNm on the grid, mm and kNm at the peak
    std::vector<double> reactions;
  } const rows[] = {
      // Two equal spans of 4000, span 1 loaded alone with 10 kN/m: R_A =
      // 7wL/16 = 17.5 kN, zero shear at 7L/16 = 1750, M = (7/16)^2 wL^2 / 2
      // = 0.0957 wL^2 = 15.3125 kNm; the grid's best, at 1500 (3L/8), is
      // 0.0938 wL^2 = 15.0 kNm (2 % low).
      {"two spans, first loaded", {0, 4000, 8000}, {"U", "10", "0 4000"}, 15.0, 1750, 15.3125, {17.5, 25, -2.5}},
      // A simple span of 4000 under a load rising to 10 kN/m: wL^2 / (9
      // sqrt 3) = 0.0642 wL^2 = 10.264 kNm at L/sqrt 3 = 2309 mm; the grid
      // gives 0.0635 wL^2 = 10.156 kNm at 2500 (1 % low).
      {"triangular load", {0, 4000}, {"U", "0 10", "0 4000"}, 10.15625, 2309, 10.2640, {40.0 / 6, 80.0 / 6}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::vector<MemberSupportTypeSet> supports(r.nodes.size(), mst_Pin);
    AxisMemberFixture grid(&job, r.nodes, supports), exact(&job, r.nodes, supports);
    for (AxisMemberFixture* f : {&grid, &exact}) {
      f->AddCase(r.load);
      f->SetFactor(1, 1, 1.0);
    }
    AnalyseWith(grid, {});
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    EXPECT_NEAR(LargestMoment(grid), r.grid, 1e-3);

    const std::vector<double> peaks = CombinationPeakPositions(*exact.member, nullptr, true, false);
    EXPECT_EQ(peaks, std::vector<double>{r.peakAt});
    AnalyseWith(exact, peaks);
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    EXPECT_EQ(exact.data()->numberOfCheckPoints(), grid.data()->numberOfCheckPoints() + 1);
    EXPECT_NEAR(CombinationMomentAt(exact, r.peakAt), r.peak, 1e-4);
    EXPECT_NEAR(LargestMoment(exact), r.peak, 1e-4);
    ExpectAllClose(exact.Reactions(), r.reactions, "reactions");
    const VeskCompBasicCheckPointClass* peak = exact.data()->CheckPointOnDistanceInd(false, r.peakAt);
    ASSERT_TRUE(peak);
    EXPECT_TRUE(peak->spanMaterialData);
    EXPECT_NEAR(GetCombinationAction(*exact.member, at_Shear, *exact.data(), *peak, 1), 0, 0.01);
    const std::vector<double> x = exact.Distances();
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
  }
}

TEST_F(ZeroShearCheckPointsTest, AJumpAtAPointLoadOrASupportIsNoZeroShear) {
  // 10 kN at midspan of 4000: the shear jumps from 5 to -5 between the
  // points 0.001 either side of the load, whose own point holds the peak.
  // Two spans under a uniform load change sign across the inner support
  // only between spans, and at 3L/8 = 1500 and 6500 on the grid.
  const struct {
    std::vector<double> nodes;
    CaseText load;
  } rows[] = {{{0, 4000}, {"P", "10", "2000"}}, {{0, 4000, 8000}, {"U", "10", "0"}}};
  for (const auto& r : rows) {
    AxisMemberFixture f(&job, r.nodes, std::vector<MemberSupportTypeSet>(r.nodes.size(), mst_Pin));
    f.AddCase(r.load);
    f.SetFactor(1, 1, 1.0);
    EXPECT_TRUE(CombinationPeakPositions(*f.member, nullptr, true, false).empty()) << r.nodes.size();
  }
}

// A member through its calculation: two continuous 600 x 300 N32 spans of
// 4000 with 4N20 each face, phi Mu = 253.03 kNm (as the calculation's test
// works it out), span 1 alone under 123.5 kN/m at 1.35 G. Over the grid
// the largest sagging moment is 1.35 x 0.09375 x 123.5 x 4^2 = 250.09 kNm
// at 1500, a pass at 0.988; at zero shear, 1750, it is 1.35 x 49/512 x
// 123.5 x 16 = 255.30 kNm: the beam fails, 1.009.
class ZeroShearCalculationTest : public calculation_test::CalculationTest {};

TEST_F(ZeroShearCalculationTest, ABeamThatPassesOnTheGridFailsAtItsPeak) {
  Build(QStringLiteral("4000 4000"));
  Reinforce();
  AddLoad("A", "U", "123.5", "0 4000");
  Calculate();
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << calculation_test::CodesAndMessages();
  const double dead = Heading(1)->lSStrength()->deadLoad();
  ASSERT_DOUBLE_EQ(dead, 1.35);
  double distance = 0;
  ASSERT_TRUE(CompMemberEngine()->FindCriticalCheckPoint(*member, at_Moment, 1, distance));
  EXPECT_NEAR(distance, 1750, 1e-6);
  const CriticalValuesClass* moment = X().GetCombinationData(1)->GetCriticalValues(at_Moment);
  ASSERT_TRUE(moment);
  EXPECT_NEAR(moment->criticalData.DesignValue, 255.30, 0.01);
  EXPECT_NEAR(moment->criticalData.CheckRatio, 255.30 / 253.03, 1e-3);
  EXPECT_GT(moment->criticalData.CheckRatio, 1.0);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
}

}  // namespace zero_shear_check_points_test
