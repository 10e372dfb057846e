// Textbook beams built as members (spans, supports, load cases) and
// analysed through the axis steps; E I = 1e12 N mm2. Each exact value's
// formula stands beside it; every check point must agree to 1e-9 of the
// largest exact value of its quantity.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AxisTestSupport.h"

namespace {

using namespace axis_test;

class MemberAxisTextbookTest : public axis_test::AxisTest {};

struct ExactBeam {
  std::function<double(double)> shear, moment, deflection;  // kN, kNm, mm at x (mm)
};

void ExpectMatchesBeam(const AxisMemberFixture& f, const ExactBeam& exact) {
  std::vector<double> v, m, d;
  for (double x : f.Distances()) {
    v.push_back(exact.shear(x));
    m.push_back(exact.moment(x));
    d.push_back(exact.deflection(x));
  }
  ExpectAllClose(f.Column(at_Shear), v, "shear");
  ExpectAllClose(f.Column(at_Moment), m, "moment");
  ExpectAllClose(f.Column(at_Deflect), d, "deflection");
}

TEST_F(MemberAxisTextbookTest, SimpleSpanUniformLoad) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.AddCase({"U", "2", "0"});
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  const double L = 6000, w = 2;  // N/mm
  ExpectMatchesBeam(f, {[&](double x) { return w * (L / 2 - x) / 1e3; },           // w (L/2 - x)
                        [&](double x) { return w * x * (L - x) / 2 / 1e6; },       // w x (L - x) / 2
                        [&](double x) {  // w x (L³ - 2 L x² + x³) / 24 E I
                          return w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kAxisEI);
                        }});
  // wL/2 = 6.0 kN each; wL²/8 = 9.0 kNm and 5wL⁴/384EI = 33.75 mm at 3000.
  ExpectAllClose(f.Reactions(), {6.0, 6.0}, "reactions");
  EXPECT_NEAR(f.ValueAt(3000, at_Moment), 9.0, 1e-9);
  EXPECT_NEAR(f.ValueAt(3000, at_Deflect), 33.75, 1e-9);
}

TEST_F(MemberAxisTextbookTest, SimpleSpanPointLoad) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.AddCase({"P", "10", "2000"});
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  const double L = 6000, P = 10000, a = 2000, b = 4000;  // N, mm
  ExpectMatchesBeam(f, {[&](double x) { return (x <= a ? P * b / L : -P * a / L) / 1e3; },  // Pb/L, -Pa/L
                        [&](double x) { return (x <= a ? P * b * x / L : P * a * (L - x) / L) / 1e6; },
                        [&](double x) {  // Pbx(L²-b²-x²)/6EIL left of the load, mirrored right of it
                          const double u = x <= a ? x : L - x, c = x <= a ? b : a;
                          return P * c * u * (L * L - c * c - u * u) / (6 * kAxisEI * L);
                        }});
  // Pb/L = 6.667 and Pa/L = 3.333 kN; Pab/L = 13.333 kNm; Pa²b²/3EIL = 35.556
  // mm under the load and 38.333 mm at 3000.
  ExpectAllClose(f.Reactions(), {P * b / L / 1e3, P * a / L / 1e3}, "reactions");
  EXPECT_NEAR(f.ValueAt(2000, at_Moment), 40.0 / 3, 1e-9);
  EXPECT_NEAR(f.ValueAt(2000, at_Deflect), P * a * a * b * b / (3 * kAxisEI * L), 1e-9);
  EXPECT_NEAR(f.ValueAt(3000, at_Deflect), 115.0 / 3, 1e-9);
  // The load at its own point: the shear it puts in.
  const VeskCompBasicCheckPointClass* under = f.data()->CheckPointOnDistanceInd(false, 2000);
  EXPECT_TRUE(under->pointData.HasLoad);
  EXPECT_DOUBLE_EQ(under->GetIntAct(at_Shear)->GetLoadCaseData(1)->original(), 10);
}

// Two spans L, 10 kN/m: per span, with R the end reaction.
ExactBeam TwoSpanUniform(double L, double w) {
  const double R = 3 * w * L / 8;  // 3wL/8
  const auto local = [L](double x) { return x <= L ? x : 2 * L - x; };
  const auto sign = [L](double x) { return x <= L ? 1.0 : -1.0; };
  return {[=](double x) { return sign(x) * (R - w * local(x)) / 1e3; },
          [=](double x) { return (R * local(x) - w * local(x) * local(x) / 2) / 1e6; },
          [=](double x) {  // w x (L³ - 3 L x² + 2 x³) / 48 E I
            const double u = local(x);
            return w * u * (L * L * L - 3 * L * u * u + 2 * u * u * u) / (48 * kAxisEI);
          }};
}

TEST_F(MemberAxisTextbookTest, TwoSpansUniformLoad) {
  AxisMemberFixture f(&job, {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin});
  f.AddCase({"U", "10", "0"});
  f.Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  ExpectMatchesBeam(f, TwoSpanUniform(4000, 10));
  // 3wL/8 = 15, 10wL/8 = 50, 15 kN; -wL²/8 = -20 kNm beside the middle
  // support; 9wL²/128 = 11.25 kNm at 1500; wL⁴/192EI = 13.333 mm at 2000.
  ExpectAllClose(f.Reactions(), {15, 50, 15}, "reactions");
  EXPECT_NEAR(f.ValueAt(1500, at_Moment), 11.25, 1e-9);
  EXPECT_NEAR(f.ValueAt(2000, at_Deflect), 40.0 / 3, 1e-9);
  EXPECT_NEAR(f.ValueAt(3999.999, at_Moment), -20, 1e-4);  // 0.001 mm from it
  // No point stands exactly on the middle support; one each side of it.
  EXPECT_EQ(f.data()->CheckPointOnDistanceInd(false, 4000), nullptr);
  EXPECT_NE(f.data()->CheckPointOnDistanceInd(false, 4000.001), nullptr);
}

TEST_F(MemberAxisTextbookTest, ContinuousSpansTable) {
  struct Row {
    const char* name;
    std::vector<double> nodes;
    std::vector<MemberSupportTypeSet> supports;
    CaseText load;
    std::vector<double> reactions;  // kN
    double at, moment;              // a point and its moment, kNm
  };
  const std::vector<Row> rows{
      // Span 1 only: support moment wL²/16 = 10 kNm; reactions 7wL/16 = 17.5,
      // 5wL/8 = 25 and -wL/16 = -2.5 kN.
      {"two spans, first loaded", {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin}, {"U", "10", "0 4000"},
       {17.5, 25, -2.5}, 3999.999, -10},
      // 0.1 wL² = 16 kNm over the inner supports; 0.4wL = 16, 1.1wL = 44 kN.
      {"three spans", {0, 4000, 8000, 12000}, {mst_Pin, mst_Pin, mst_Pin, mst_Pin}, {"U", "10", "0"},
       {16, 44, 44, 16}, 4000.001, -16},
      // Cantilever 2000 fixed at its root, 5 kN at the tip: PL = 10 kNm.
      {"cantilever", {0, 2000}, {mst_Fixed, mst_Free}, {"P", "5", "2000"}, {5, 0}, 0, -10},
      // Fixed-pinned 6000 with 2 kN/m: wL²/8 = 9 kNm at the fixed end; 5wL/8
      // = 7.5 and 3wL/8 = 4.5 kN.
      {"fixed-pinned", {0, 6000}, {mst_Fixed, mst_Pin}, {"U", "2", "0"}, {7.5, 4.5}, 0, -9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AxisMemberFixture f(&job, row.nodes, row.supports);
    f.AddCase(row.load);
    f.Analyse();
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    ExpectAllClose(f.Reactions(), row.reactions, "reactions");
    EXPECT_NEAR(f.ValueAt(row.at, at_Moment), row.moment, 1e-4);  // within 0.001 mm of the support
  }
}

TEST_F(MemberAxisTextbookTest, CantileverTipDeflection) {
  AxisMemberFixture f(&job, {0, 2000}, {mst_Fixed, mst_Free});
  f.AddCase({"P", "5", "2000"});
  f.Analyse();
  // PL³/3EI = 5000 x 2000³ / 3e12 = 13.333 mm; P x² (3L - x) / 6EI along it.
  const double P = 5000, L = 2000;
  // The tip load goes straight out at the tip point.
  ExpectMatchesBeam(f, {[&](double x) { return x < L - 1e-9 ? P / 1e3 : 0; }, [&](double x) { return -P * (L - x) / 1e6; },
                        [&](double x) { return P * x * x * (3 * L - x) / (6 * kAxisEI); }});
  EXPECT_NEAR(f.ValueAt(2000, at_Deflect), 40.0 / 3, 1e-9);
}

}  // namespace

namespace {

// A load at 30° to the member pushes along it: tan 30° x w per mm of load
// (the transverse part is the case's own magnitude). Each piece between a
// point and the one before it counts at that point, and from there to the
// member's end, or towards the laterally fixed support.
TEST_F(MemberAxisTextbookTest, InclinedLoadGivesAxialForce) {
  const double w = 2, L = 4000, t = std::tan(30 * M_PI / 180);  // kN/m, mm
  for (bool fixedAtStart : {false, true}) {
    SCOPED_TRACE(fixedAtStart ? "fixed at the start" : "no lateral fixing");
    AxisMemberFixture f(&job, {0, L}, {mst_Pin, mst_Pin});
    f.AddCase({"U", "2", "0"})->calcData.LoadAngle = 30;
    f.member->GetMemberXYSupport(true, 1)->setLateralFixed(fixedAtStart);
    f.Analyse();
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    const std::vector<double> x = f.Distances();
    std::vector<double> exact(x.size(), 0.0);
    for (size_t k = 1; k < x.size(); ++k)
      // Free: the load on (0, x] flows to the far end, -t w x / 1000 (at
      // 2000: -2.309 kN). Fixed at 0: the pieces from the previous point
      // on flow back to it, t w (L - x_prev) / 1000 (at 2000 after 1500:
      // 2.887 kN).
      exact[k] = fixedAtStart ? t * w * (L - x[k - 1]) / 1000 : -t * w * x[k] / 1000;
    ExpectAllClose(f.Column(at_Axial), exact, "axial");
    EXPECT_NEAR(f.ValueAt(2000, at_Axial), fixedAtStart ? 2.8868 : -2.3094, 1e-4);
  }
}

}  // namespace
