// Random members against the independent stiffness model: 1 to 6 spans,
// fixed, pinned and free ends, partial trapezoidal loads over several spans,
// point loads and moments; the same seed every run.
#include <gtest/gtest.h>

#include <random>

#include "BeamAnalysisError.h"
#include "BeamAnalysisTestSupport.h"
#include "ContinuousBeamAnalysis.h"

namespace {

using beam_test::ExpectAllNear;
using beam_test::StiffnessReference;

struct RandomMember {
  BeamAxisData axis;
  std::vector<BeamLoadUnit> units;
  std::vector<BeamCheckPoint> points;
};

// Nodes of the reference stay 100 mm apart (see StiffnessReference), so
// check points also keep clear of point loads and moments, where the two
// models may read different sides of a jump.
constexpr double kReferenceGap = 100;

bool ClearOf(double x, const std::vector<double>& taken) {
  for (double t : taken)
    if (std::fabs(t - x) < kReferenceGap) return false;
  return true;
}

RandomMember MakeRandomMember(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  auto pick = [&](double lo, double hi) { return lo + (hi - lo) * unit(rng); };
  RandomMember m;
  const int spans = 1 + int(rng() % 6);
  std::vector<double> taken{0};
  for (int s = 0; s < spans; ++s) {
    m.axis.Spans.push_back({pick(800, 7000), pick(2e11, 5e12), 1});
    taken.push_back(taken.back() + m.axis.Spans.back().Length);
  }
  const BeamSupportKind kinds[3] = {BeamSupportKind::Free, BeamSupportKind::Pinned, BeamSupportKind::Fixed};
  m.axis.Supports.push_back(kinds[rng() % 3]);
  for (int s = 1; s < spans; ++s) m.axis.Supports.push_back(kinds[1 + rng() % 2]);
  m.axis.Supports.push_back(kinds[rng() % 3]);
  const double length = taken.back();
  const int loads = 1 + int(rng() % 6);
  for (int i = 0; i < loads; ++i) {
    const double a = pick(0, length - 60), b = pick(a + 50, length);
    if (!ClearOf(a, taken) || !ClearOf(b, taken) || b - a < kReferenceGap) continue;
    switch (rng() % 3) {
      case 0:
        m.units.push_back(BeamLoadUnit::PointLoad(a, pick(-20, 20)));
        break;
      case 1:
        m.units.push_back(BeamLoadUnit::ConcentratedMoment(a, pick(-15, 15)));
        break;
      default:
        m.units.push_back(BeamLoadUnit::Segment(a, b, pick(-5, 12), pick(-5, 12)));
        taken.push_back(b);
    }
    taken.push_back(a);
  }
  std::vector<double> ends = taken;
  for (int s = 0; s < spans; ++s) {
    const double start = ends[std::size_t(s)], end = ends[std::size_t(s) + 1];
    m.points.push_back({s, start});
    for (int k = 0; k < 5; ++k) {
      const double x = pick(start, end);
      if (!ClearOf(x, taken)) continue;
      m.points.push_back({s, x});
      taken.push_back(x);
    }
    m.points.push_back({s, end});
  }
  return m;
}

bool IsStable(const BeamAxisData& axis) {
  try {
    ContinuousBeamAnalysisClass beam(axis);
    return true;
  } catch (const EBeamAnalysisError&) {
    return false;
  }
}

TEST(ContinuousBeamReference, RandomMembersAgreeWithTheStiffnessModel) {
  std::mt19937 rng(20261217);
  int compared = 0;
  while (compared < 200) {
    RandomMember m = MakeRandomMember(rng);
    if (!IsStable(m.axis)) continue;
    ++compared;
    ContinuousBeamAnalysisClass beam(m.axis);
    const BeamCaseResult got = beam.AnalyseUnits(m.units, m.points);
    std::vector<double> at;
    for (const BeamCheckPoint& p : m.points) at.push_back(p.Position);
    const StiffnessReference ref(m.axis, m.units, at);
    std::vector<double> shear, moment, slope, deflection, refShear, refMoment, refSlope, refDeflection;
    for (std::size_t i = 0; i < m.points.size(); ++i) {
      const BeamCheckPoint& p = m.points[i];
      const bool after = p.Position < beam.SpanEnd(p.Span) - 1e-6;  // the span's own side at its ends
      shear.push_back(got.Points[i].Shear);
      moment.push_back(got.Points[i].Moment);
      slope.push_back(got.Points[i].Slope);
      deflection.push_back(got.Points[i].Deflection);
      refShear.push_back(ref.Shear(p.Position, after));
      refMoment.push_back(ref.Moment(p.Position, after));
      refSlope.push_back(ref.Slope(p.Position));
      refDeflection.push_back(ref.Deflection(p.Position));
    }
    std::vector<double> refReactions, refMoments;
    for (std::size_t s = 0; s < m.axis.Supports.size(); ++s) {
      const bool free = m.axis.Supports[s] == BeamSupportKind::Free;
      refReactions.push_back(free ? 0 : ref.Reaction(int(s)));
      refMoments.push_back(m.axis.Supports[s] == BeamSupportKind::Fixed ? ref.ReactionMoment(int(s)) : 0);
    }
    SCOPED_TRACE(testing::Message() << "member " << compared << ", " << m.axis.Spans.size() << " spans");
    ExpectAllNear(shear, refShear, "shear");
    ExpectAllNear(moment, refMoment, "moment");
    ExpectAllNear(slope, refSlope, "slope");
    ExpectAllNear(deflection, refDeflection, "deflection");
    ExpectAllNear(got.Reactions, refReactions, "reactions");
    ExpectAllNear(got.ReactionMoments, refMoments, "reaction moments");
    if (HasFailure()) {
      for (auto& sp : m.axis.Spans) printf("span %.17g %.17g\n", sp.Length, sp.EI);
      for (auto k : m.axis.Supports) printf("support %d\n", int(k));
      for (auto& u : m.units) printf("unit %d %.17g %.17g %g %g %g %g\n", int(u.Kind), u.Start, u.End, u.Force, u.Moment, u.StartIntensity, u.EndIntensity);
      break;
    }
  }
}

}  // namespace
