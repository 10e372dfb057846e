// Textbook beams with E I = 1e12 N mm2 (E 10000 MPa, I 100e6 mm4); the
// hand formula of each value stands beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "BeamAnalysisError.h"
#include "BeamAnalysisTestSupport.h"
#include "ContinuousBeamAnalysis.h"

namespace {

using beam_test::ExpectAllNear;
using beam_test::kTextbookEI;
using beam_test::MakeAxis;
constexpr auto kPin = BeamSupportKind::Pinned;
constexpr auto kFix = BeamSupportKind::Fixed;
constexpr auto kFree = BeamSupportKind::Free;

struct TextbookColumns {
  std::vector<double> shear, moment, slope, deflection;
};

TextbookColumns ColumnsOf(const BeamCaseResult& r) {
  TextbookColumns c;
  for (const BeamActions& a : r.Points) {
    c.shear.push_back(a.Shear);
    c.moment.push_back(a.Moment);
    c.slope.push_back(a.Slope);
    c.deflection.push_back(a.Deflection);
  }
  return c;
}

std::vector<BeamCheckPoint> PointsOnSpan(int span, const std::vector<double>& xs) {
  std::vector<BeamCheckPoint> p;
  for (double x : xs) p.push_back({span, x});
  return p;
}

TEST(ContinuousBeamTextbook, SimpleSpanUniformLoad) {
  // L 6000, w 2 kN/m = 2 N/mm over the whole span.
  const double L = 6000, w = 2, EI = kTextbookEI;
  ContinuousBeamAnalysisClass beam(MakeAxis({L}, {kPin, kPin}));
  const std::vector<double> xs{0, 1000, 2000, 3000, 4500, 6000};
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::Segment(0, L, 2, 2)}, PointsOnSpan(0, xs));
  TextbookColumns exact;
  for (double x : xs) {
    exact.shear.push_back(w * (L / 2 - x) / 1e3);                                   // w (L/2 - x)
    exact.moment.push_back(w * x * (L - x) / 2 / 1e6);                              // w x (L - x) / 2
    exact.slope.push_back(-w * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI));  // -dy/dx of the sag
    exact.deflection.push_back(w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI));
  }
  // Hand values: wL/2 = 6.0 kN, wL²/8 = 9.0 kNm, 5wL⁴/384EI = 33.75 mm, wL³/24EI = 0.018 rad.
  EXPECT_NEAR(exact.shear[0], 6.0, 1e-12);
  EXPECT_NEAR(exact.moment[3], 9.0, 1e-12);
  EXPECT_NEAR(exact.deflection[3], 33.75, 1e-12);
  EXPECT_NEAR(exact.slope[0], -0.018, 1e-15);
  const TextbookColumns got = ColumnsOf(r);
  ExpectAllNear(got.shear, exact.shear, "shear");
  ExpectAllNear(got.moment, exact.moment, "moment");
  ExpectAllNear(got.slope, exact.slope, "slope");
  ExpectAllNear(got.deflection, exact.deflection, "deflection");
  ExpectAllNear(r.Reactions, {6.0, 6.0}, "reactions");  // wL/2 each
}

TEST(ContinuousBeamTextbook, SimpleSpanPointLoad) {
  // P 10 kN at a = 2000 on L 6000, b = 4000.
  const double L = 6000, P = 10000, a = 2000, b = 4000, EI = kTextbookEI;
  ContinuousBeamAnalysisClass beam(MakeAxis({L}, {kPin, kPin}));
  const std::vector<double> xs{0, 1000, 2000, 3000, 6000};
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::PointLoad(a, 10)}, PointsOnSpan(0, xs));
  TextbookColumns exact;
  for (double x : xs) {
    if (x <= a) {
      exact.shear.push_back(P * b / L / 1e3);                                         // Pb/L
      exact.moment.push_back(P * b * x / L / 1e6);                                    // Pbx/L
      exact.deflection.push_back(P * b * x * (L * L - b * b - x * x) / (6 * EI * L));  // Pbx(L²-b²-x²)/6EIL
    } else {
      exact.shear.push_back(-P * a / L / 1e3);                                        // -Pa/L
      exact.moment.push_back(P * a * (L - x) / L / 1e6);                              // Pa(L-x)/L
      exact.deflection.push_back(P * a * (L - x) * (2 * L * x - x * x - a * a) / (6 * EI * L));
    }
  }
  // Hand values: Pab/L = 13.333 kNm, Pa²b²/3EIL = 35.556 mm under the load, 38.333 mm at 3000.
  EXPECT_NEAR(exact.moment[2], 40.0 / 3, 1e-12);
  EXPECT_NEAR(exact.deflection[2], 320.0 / 9, 1e-12);
  EXPECT_NEAR(exact.deflection[3], 115.0 / 3, 1e-12);
  const TextbookColumns got = ColumnsOf(r);
  ExpectAllNear(got.shear, exact.shear, "shear");
  ExpectAllNear(got.moment, exact.moment, "moment");
  ExpectAllNear(got.deflection, exact.deflection, "deflection");
  ExpectAllNear(r.Reactions, {20.0 / 3, 10.0 / 3}, "reactions");  // Pb/L, Pa/L
}

TEST(ContinuousBeamTextbook, TwoEqualSpansUniformLoad) {
  // Two spans of L 4000, w 10 kN/m on both.
  const double L = 4000, w = 10, EI = kTextbookEI;
  ContinuousBeamAnalysisClass beam(MakeAxis({L, L}, {kPin, kPin, kPin}));
  const std::vector<BeamCheckPoint> points{{0, 0}, {0, 1500}, {0, 2000}, {0, L}, {1, L}, {1, 8000}};
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::Segment(0, 2 * L, w, w)}, points);
  // Span 1 as a propped cantilever: M(x) = 3wLx/8 - wx²/2; y = w x (L³ - 3L x² + 2x³) / 48EI.
  auto sagging = [&](double x) { return (3 * w * L * x / 8 - w * x * x / 2) / 1e6; };
  auto deflection = [&](double x) { return w * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
  const TextbookColumns got = ColumnsOf(r);
  // -wL²/8 = -20 kNm over the support; 9wL²/128 = 11.25 kNm at 3L/8 = 1500; wL⁴/192EI = 13.333 mm at midspan.
  ExpectAllNear(got.moment, {0, sagging(1500), sagging(2000), -20, -20, 0}, "moment");
  EXPECT_NEAR(sagging(1500), 11.25, 1e-12);
  ExpectAllNear(got.deflection, {0, deflection(1500), deflection(2000), 0, 0, 0}, "deflection");
  EXPECT_NEAR(deflection(2000), 40.0 / 3, 1e-12);
  ExpectAllNear(got.shear, {15, 0, -5, -25, 25, -15}, "shear");  // 3wL/8 - wx; 5wL/8 either side
  ExpectAllNear(r.Reactions, {15, 50, 15}, "reactions");           // 3wL/8, 10wL/8, 3wL/8
}

TEST(ContinuousBeamTextbook, TwoSpansOneLoaded) {
  // w 10 kN/m on span 1 only: M = -wL²/16 = -10 kNm; reactions 7wL/16, 10wL/16, -wL/16.
  ContinuousBeamAnalysisClass beam(MakeAxis({4000, 4000}, {kPin, kPin, kPin}));
  const BeamUnitSolution sol = beam.Solve(BeamLoadUnit::Segment(0, 4000, 10, 10));
  EXPECT_NEAR(beam.MomentBefore(sol, 1), -10, 1e-8);
  EXPECT_NEAR(beam.MomentAfter(sol, 1), -10, 1e-8);
  ExpectAllNear(beam.Reactions(sol), {17.5, 25.0, -2.5}, "reactions");
}

TEST(ContinuousBeamTextbook, ThreeEqualSpansUniformLoad) {
  // 0.1 wL² = 16 kNm over the inner supports; reactions 0.4wL, 1.1wL, 1.1wL, 0.4wL.
  ContinuousBeamAnalysisClass beam(MakeAxis({4000, 4000, 4000}, {kPin, kPin, kPin, kPin}));
  const BeamUnitSolution sol = beam.Solve(BeamLoadUnit::Segment(0, 12000, 10, 10));
  ExpectAllNear({beam.MomentBefore(sol, 1), beam.MomentBefore(sol, 2)}, {-16, -16}, "support moments");
  ExpectAllNear(beam.Reactions(sol), {16, 44, 44, 16}, "reactions");
}

TEST(ContinuousBeamTextbook, CantileverTipLoadEitherWay) {
  // P 5 kN at the tip of L 2000: root moment -PL = -10 kNm, tip deflection PL³/3EI = 13.333 mm,
  // tip slope PL²/2EI = 0.01 rad.
  for (bool freeAtStart : {true, false}) {
    SCOPED_TRACE(freeAtStart ? "free at the start" : "free at the end");
    ContinuousBeamAnalysisClass beam(
        MakeAxis({2000}, freeAtStart ? std::vector{kFree, kFix} : std::vector{kFix, kFree}));
    const double tip = freeAtStart ? 0 : 2000, root = 2000 - tip;
    const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::PointLoad(tip, 5)}, {{0, root}, {0, tip}});
    EXPECT_NEAR(r.Points[0].Moment, -10, 1e-8);
    EXPECT_NEAR(r.Points[1].Deflection, 40.0 / 3, 40.0 / 3 * 1e-9);
    EXPECT_NEAR(r.Points[1].Slope, freeAtStart ? 0.01 : -0.01, 1e-11);  // the tip lies below the root
    EXPECT_NEAR(r.Points[0].Deflection, 0, 1e-9);
    EXPECT_NEAR(r.Reactions[freeAtStart ? 1 : 0], 5, 1e-9);
    EXPECT_NEAR(r.ReactionMoments[freeAtStart ? 1 : 0], freeAtStart ? 10 : -10, 1e-8);
  }
}

TEST(ContinuousBeamTextbook, FixedPinnedUniformLoad) {
  // Propped cantilever L 6000, w 2 kN/m: -wL²/8 = -9 kNm at the fixed end; 5wL/8 = 7.5 and 3wL/8 = 4.5 kN.
  ContinuousBeamAnalysisClass beam(MakeAxis({6000}, {kFix, kPin}));
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::Segment(0, 6000, 2, 2)}, {{0, 0}, {0, 3750}});
  EXPECT_NEAR(r.Points[0].Moment, -9, 9e-9);
  EXPECT_NEAR(r.Points[1].Moment, 9.0 * 2 * 36 / 128, 9e-9);  // 9wL²/128 = 5.0625 kNm at 5L/8
  ExpectAllNear(r.Reactions, {7.5, 4.5}, "reactions");
  ExpectAllNear(r.ReactionMoments, {-9, 0}, "reaction moments");  // hogging moment taken by the fixed end
}

TEST(ContinuousBeamTextbook, OverhangTipLoadWithRootRotation) {
  // Overhang a 1000 left of a simple span L 4000, P 5 kN at the tip:
  // tip deflection P a² (L + a) / 3EI = 8.333 mm, of which P a³/3EI = 1.667 mm is the overhang's own bending.
  // With a bird's mouth factor of 2 the own part halves: 0.833 + 6.667 = 7.5 mm.
  for (double bird : {1.0, 2.0}) {
    BeamAxisData axis = MakeAxis({1000, 4000}, {kFree, kPin, kPin});
    axis.Spans[0].GBird = bird;
    ContinuousBeamAnalysisClass beam(axis);
    const BeamCaseResult r =
        beam.AnalyseUnits({BeamLoadUnit::PointLoad(0, 5)}, {{0, 0}, {1, 1000}, {1, 3000}});
    const double own = 5000.0 * 1e9 / (3 * kTextbookEI), turn = 5000.0 * 1e6 * 4000 / (3 * kTextbookEI);
    EXPECT_NEAR(r.Points[0].Deflection, own / bird + turn, 1e-9 * 8.4);
    EXPECT_NEAR(r.Points[1].Moment, -5, 5e-9);                             // -P a over the support
    ExpectAllNear(r.Reactions, {0, 5 * 5000.0 / 4000, -5 * 1000.0 / 4000}, "reactions");  // P(L+a)/L, -Pa/L
  }
}

TEST(ContinuousBeamTextbook, FrameMemberCantileverLeavesItsRootMomentToTheFrame) {
  // The overhang above without root moments: span 2 carries nothing, support 2 takes P,
  // and the tip deflects by the overhang's own P a³/3EI = 1.667 mm only.
  BeamAxisData axis = MakeAxis({1000, 4000}, {kFree, kPin, kPin});
  axis.CantileverRootMoments = false;
  ContinuousBeamAnalysisClass beam(axis);
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::PointLoad(0, 5)}, {{0, 0}, {0, 1000}, {1, 3000}});
  EXPECT_NEAR(r.Points[0].Deflection, 5000.0 * 1e9 / (3 * kTextbookEI), 1e-11);
  EXPECT_NEAR(r.Points[1].Moment, -5, 5e-9);
  EXPECT_EQ(r.Points[2].Moment, 0);
  ExpectAllNear(r.Reactions, {0, 5, 0}, "reactions");
}

TEST(ContinuousBeamTextbook, ContinuityOffLeavesSimpleSpans) {
  // Two spans of 4000 under 10 kN/m as simple beams: reactions wL/2, wL, wL/2, no support moment.
  BeamAxisData axis = MakeAxis({4000, 4000}, {kPin, kPin, kPin});
  axis.ContinuesBeam = false;
  ContinuousBeamAnalysisClass beam(axis);
  const BeamUnitSolution sol = beam.Solve(BeamLoadUnit::Segment(0, 8000, 10, 10));
  EXPECT_EQ(beam.MomentBefore(sol, 1), 0);
  ExpectAllNear(beam.Reactions(sol), {20, 40, 20}, "reactions");
}

TEST(ContinuousBeamTextbook, PointLoadOverInnerSupportGoesIntoItsReaction) {
  ContinuousBeamAnalysisClass beam(MakeAxis({4000, 3000}, {kPin, kPin, kPin}));
  const std::vector<BeamCheckPoint> points{{0, 2000}, {0, 3999.999}, {1, 4000.001}, {1, 5500}};
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::PointLoad(4000, 12)}, points);
  for (const BeamActions& a : r.Points) {
    EXPECT_NEAR(a.Shear, 0, 1e-12);
    EXPECT_NEAR(a.Moment, 0, 1e-12);
    EXPECT_NEAR(a.Deflection, 0, 1e-12);
  }
  ExpectAllNear(r.Reactions, {0, 12, 0}, "reactions");
}

TEST(ContinuousBeamTextbook, DrawingPointsLeaveReactionsUnchanged) {
  ContinuousBeamAnalysisClass beam(MakeAxis({3000, 5000}, {kFix, kPin, kFree}, 3e12));
  const std::vector<BeamLoadUnit> units{BeamLoadUnit::Segment(500, 7000, 2, 6), BeamLoadUnit::PointLoad(6200, 4),
                                        BeamLoadUnit::ConcentratedMoment(1200, 3)};
  std::vector<BeamCheckPoint> fine;
  for (int i = 0; i <= 60; ++i) fine.push_back({i <= 30 ? 0 : 1, 3000.0 * std::min(i, 30) / 30 + 5000.0 * std::max(i - 30, 0) / 30});
  const BeamCaseResult coarse = beam.AnalyseUnits(units, {{0, 0}, {1, 8000}});
  const BeamCaseResult drawn = beam.AnalyseUnits(units, fine);
  EXPECT_EQ(coarse.Reactions, drawn.Reactions);
  EXPECT_EQ(coarse.ReactionMoments, drawn.ReactionMoments);
}

TEST(ContinuousBeamTextbook, PartialLoadTakesTheRealDistanceIntoIt) {
  // w 10 kN/m from 1000 to 3000 on a simple span of 6000: R = wc(L - d - c/2)/L with c 2000, d 1000
  // = 10 x 2000 x 4000 / 6000 = 13.333 kN; 0.4 mm into the load V = R - w x 0.4 (not w x 1).
  ContinuousBeamAnalysisClass beam(MakeAxis({6000}, {kPin, kPin}));
  const BeamCaseResult r = beam.AnalyseUnits({BeamLoadUnit::Segment(1000, 3000, 10, 10)}, {{0, 1000.4}});
  const double R = 10.0 * 2000 * 4000 / 6000 / 1e3;
  EXPECT_NEAR(r.Points[0].Shear, R - 10 * 0.4 / 1e3, R * 1e-9);
  EXPECT_NEAR(r.Points[0].Moment, (R * 1e3 * 1000.4 - 10 * 0.4 * 0.4 / 2) / 1e6, 1e-9);  // R x - w g²/2
}

TEST(ContinuousBeamTextbook, InputItCannotAnalyseIsRefused) {
  using V = std::vector<BeamSupportKind>;
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({0}, V{kPin, kPin})), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({4000}, V{kPin, kPin}, 0)), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({NAN}, V{kPin, kPin})), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({4000}, V{kPin})), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({4000, 4000}, V{kPin, kFree, kPin})), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({4000}, V{kFree, kPin})), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({4000}, V{kFree, kFree})), EBeamAnalysisError);
  EXPECT_THROW(ContinuousBeamAnalysisClass(MakeAxis({2000, 2000}, V{kFree, kPin, kFree})), EBeamAnalysisError);
  EXPECT_NO_THROW(ContinuousBeamAnalysisClass(MakeAxis({2000, 2000}, V{kFree, kFix, kFree})));
  ContinuousBeamAnalysisClass beam(MakeAxis({4000}, V{kPin, kPin}));
  EXPECT_THROW(beam.Solve(BeamLoadUnit::PointLoad(4100, 1)), EBeamAnalysisError);
  EXPECT_THROW(beam.Solve(BeamLoadUnit::Segment(1000, 1000, 1, 1)), EBeamAnalysisError);
  EXPECT_THROW(beam.Solve(BeamLoadUnit::Segment(5000, 6000, 1, 1)), EBeamAnalysisError);
  EXPECT_THROW(beam.Solve(BeamLoadUnit::PointLoad(100, INFINITY)), EBeamAnalysisError);
  const BeamUnitSolution sol = beam.Solve(BeamLoadUnit::PointLoad(100, 1));
  EXPECT_THROW(beam.ActionsAt(sol, {0, 4200}), EBeamAnalysisError);
  EXPECT_THROW(beam.ActionsAt(sol, {0, NAN}), EBeamAnalysisError);
  EXPECT_THROW(beam.ActionsAt(sol, {1, 100}), EBeamAnalysisError);
}

}  // namespace
