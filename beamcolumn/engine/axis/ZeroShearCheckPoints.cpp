#include "ZeroShearCheckPoints.h"

#include <algorithm>
#include <cmath>

#include "AxisCheckPoints.h"
#include "AxisCombinationActions.h"
#include "MemberAxisAnalysis.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskInputCheck.h"

namespace zero_shear_check_points {

// Shears closer to zero than this are no sign: a span with no shear.
constexpr double kNoShear = 1e-6;  // kN
// Two points closer than a millimetre bracket a jump of the shear at a
// load or support, not a place where it passes through zero.
constexpr double kLeastGap = 1;  // mm

bool Halted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

}  // namespace zero_shear_check_points

std::optional<double> ZeroShearBetween(double x0, double m0, double v0, double x1, double m1, double v1) {
  using namespace zero_shear_check_points;
  const double h = x1 - x0;
  if (!(h > 0) || std::fabs(v0) <= kNoShear || std::fabs(v1) <= kNoShear || (v0 > 0) == (v1 > 0))
    return std::nullopt;
  // The slope of the cubic over t = (x - x0) / h in kNm: s0 at t = 0, s1 at
  // t = 1, a quadratic between with one zero in (0, 1).
  const double s0 = v0 * h / 1000, s1 = v1 * h / 1000;
  const double a = 6 * m0 + 3 * s0 - 6 * m1 + 3 * s1, b = -6 * m0 - 4 * s0 + 6 * m1 - 2 * s1;
  const auto slope = [&](double t) { return (a * t + b) * t + s0; };
  double lo = 0, hi = 1;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    ((slope(mid) > 0) == (s0 > 0) ? lo : hi) = mid;
  }
  const double x = x0 + h * (lo + hi) / 2;
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

std::vector<double> CombinationZeroShearPositions(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace zero_shear_check_points;
  std::vector<double> out;
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  if (!data) return out;
  const VeskCompLoadCaseCollectionClass& lcs = *data->LCCollection();
  const int points = data->numberOfCheckPoints();
  const int combinations = lcs.indexOfLastSetLoadCombination();
  std::vector<double> moment(std::size_t(std::max(points, 0))), shear(moment.size());
  for (int c = 1; c <= combinations; ++c) {
    if (!lcs.GetLoadCombination(c) || !lcs.GetLoadCombination(c)->appliedAxis()) continue;
    for (int i = 1; i <= points; ++i) {
      const VeskCompCheckPointClass& p = *data->GetCheckPoint(i);
      moment[std::size_t(i - 1)] = GetCombinationAction(member, at_Moment, *data, p, c);
      shear[std::size_t(i - 1)] = GetCombinationAction(member, at_Shear, *data, p, c);
    }
    for (int i = 1; i < points; ++i) {
      const VeskCompCheckPointClass& p = *data->GetCheckPoint(i);
      const VeskCompCheckPointClass& q = *data->GetCheckPoint(i + 1);
      if (p.spanIndex() != q.spanIndex() || q.distance() - p.distance() < kLeastGap) continue;
      const std::size_t k = std::size_t(i - 1);
      const std::optional<double> x =
          ZeroShearBetween(p.distance(), moment[k], shear[k], q.distance(), moment[k + 1], shear[k + 1]);
      if (!x) continue;
      const double at = double(RoundHalfEven(*x));
      if (at > p.distance() + 1e-6 && at < q.distance() - 1e-6) out.push_back(at);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return std::fabs(a - b) <= 1e-6; }),
            out.end());
  return out;
}

bool AnalyseAtCombinationPeaks(VeskCompMemberClass& member, const VeskSystemDataClass* settings, bool runX,
                               bool runY, VeskProgressClass* progress) {
  using namespace zero_shear_check_points;
  if (Halted()) return false;
  std::vector<double> peaks;
  for (const auto& [axis, run] : {std::pair{lat_XAxis, runX}, std::pair{lat_YAxis, runY}})
    if (run) {
      const std::vector<double> found = CombinationZeroShearPositions(member, axis);
      peaks.insert(peaks.end(), found.begin(), found.end());
    }
  if (peaks.empty()) return false;
  std::sort(peaks.begin(), peaks.end());
  bool added = false;
  const LoadAxisTypeSet saved = member.currentAxis();
  for (const auto& [axis, run] : {std::pair{lat_XAxis, runX}, std::pair{lat_YAxis, runY}}) {
    if (!run || Halted() || AddCalculationCheckPoints(member, axis, settings, peaks) == 0) continue;
    added = true;
    // Every case again over the longer list: reactions and point actions
    // start from nothing.
    AxisCalculationData(member, axis)->ResetData(false);
    AnalyseMemberAxis(member, axis, settings, false, progress);
  }
  member.setCurrentAxis(saved);
  return added;
}
