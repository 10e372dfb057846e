/*
 * Finds the places where a load combination's moment peaks between two neighbouring check
 * positions. CombinationPeakPositions takes the axes one after the other: it collects the
 * candidate positions, has the load cases analysed there and hands both to
 * CombinationZeroShearPositions. That function superposes the case actions for each applied
 * combination and looks at neighbouring positions of one span, while ZeroShearBetween solves a
 * single interval. Case and combination numbers start at 1, but the action lists they index start
 * at 0.
 */
#include "ZeroShearCheckPoints.h"

#include <algorithm>
#include <cmath>

#include "AxisCheckPoints.h"
#include "AxisCombinationActions.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskInputCheck.h"

namespace zero_shear_check_points {

// Shears closer to zero than this are no sign: a span with no shear.
constexpr double kNoShear = 1e-6;  // kN
// Two places closer than a millimetre bracket a jump of the shear at a
// load or support, not a place where it passes through zero.
constexpr double kLeastGap = 1;  // mm

// A point at an inner support is left out of the axis's check points.
bool AtInnerSupport(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double x) {
  // The loop stops before the last span, so the member's far end is not taken for an inner
  // support.
  for (int j = 1; j < AxisSpanCount(member, axis); ++j)
    if (std::fabs(AxisSpan(member, axis, j)->JOnLength() - x) <= 1e-6) return true;
  return false;
}

}  // namespace zero_shear_check_points

std::optional<double> ZeroShearBetween(double x0, double m0, double v0, double x1, double m1, double v1) {
  using namespace zero_shear_check_points;
  // Example: 2000 mm with no end moments and shears of 10 and -10 kN gives s0 = 20 and s1 = -20,
  // so a = 0 and b = -40. The slope 20 - 40t is zero at t = 0.5, which is x0 + 1000 mm.
  const double h = x1 - x0;
  // Written as !(h > 0) so that a NaN width is refused along with zero and reversed intervals.
  if (!(h > 0) || std::fabs(v0) <= kNoShear || std::fabs(v1) <= kNoShear || (v0 > 0) == (v1 > 0))
    return std::nullopt;
  // The slope of the cubic over t = (x - x0) / h in kNm: s0 at t = 0, s1 at
  // t = 1, a quadratic between with one zero in (0, 1).
  const double s0 = v0 * h / 1000, s1 = v1 * h / 1000;
  const double a = 6 * m0 + 3 * s0 - 6 * m1 + 3 * s1, b = -6 * m0 - 4 * s0 + 6 * m1 - 2 * s1;
  const auto slope = [&](double t) { return (a * t + b) * t + s0; };
  double lo = 0, hi = 1;
  // The slope at lo keeps the sign of s0 throughout, so the zero stays between lo and hi. Sixty
  // halvings take the interval down to the resolution of a double, and no division by a (zero
  // under a uniform load) is needed.
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    ((slope(mid) > 0) == (s0 > 0) ? lo : hi) = mid;
  }
  const double x = x0 + h * (lo + hi) / 2;
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

std::vector<double> CombinationZeroShearPositions(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                  const QList<LoadCheckPosition>& positions,
                                                  const AxisCaseActions& actions) {
  using namespace zero_shear_check_points;
  std::vector<double> out;
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  if (!data) return out;
  // The places in order along each span, as the check points will stand.
  std::vector<int> order;
  for (int k = 0; k < positions.size(); ++k)
    if (!AtInnerSupport(member, axis, positions[k].distance)) order.push_back(k);
  // Sorting indices leaves positions untouched, so order[k] still leads to the right entry of the
  // action lists. Span comes before distance, which keeps neighbours in the list neighbours in a
  // span.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const LoadCheckPosition &p = positions[a], &q = positions[b];
    return p.spanIndex != q.spanIndex ? p.spanIndex < q.spanIndex : p.distance < q.distance;
  });
  const VeskCompLoadCaseCollectionClass& lcs = *data->LCCollection();
  const int cases = int(std::min(actions.shear.size(), actions.moment.size()));
  std::vector<double> moment(order.size()), shear(order.size());
  for (int c = 1; c <= lcs.indexOfLastSetLoadCombination(); ++c) {
    if (!lcs.GetLoadCombination(c) || !lcs.GetLoadCombination(c)->appliedAxis()) continue;
    // The sums are shared by all combinations and must start from zero for each one.
    std::fill(moment.begin(), moment.end(), 0.0);
    std::fill(shear.begin(), shear.end(), 0.0);
    for (int i = 1; i <= cases && i <= lcs.numberOfLoadCases(); ++i) {
      const std::vector<double>& mi = actions.moment[std::size_t(i - 1)];
      const std::vector<double>& vi = actions.shear[std::size_t(i - 1)];
      const double fm = CombinationFactor(member, lcs, at_Moment, c, i);
      const double fv = CombinationFactor(member, lcs, at_Shear, c, i);
      // Moment and shear have separate factors, so a case is passed over only when both are zero.
      if (!lcs.GetLoadCase(i)->toApply() || (fm == 0 && fv == 0)) continue;
      for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t at = std::size_t(order[k]);
        // A case whose list is shorter than the positions adds nothing at the places it lacks.
        if (at < mi.size()) moment[k] += fm * mi[at];
        if (at < vi.size()) shear[k] += fv * vi[at];
      }
    }
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
      const LoadCheckPosition &p = positions[order[k]], &q = positions[order[k + 1]];
      if (p.spanIndex != q.spanIndex || q.distance - p.distance < kLeastGap) continue;
      const std::optional<double> x =
          ZeroShearBetween(p.distance, moment[k], shear[k], q.distance, moment[k + 1], shear[k + 1]);
      if (!x) continue;
      // Rounding can move the zero onto a neighbour: between 1000 and 1001.4 a zero at 1000.3
      // becomes 1000, where a position already stands, and is dropped.
      const double at = double(RoundHalfEven(*x));
      if (at > p.distance + 1e-6 && at < q.distance - 1e-6) out.push_back(at);
    }
  }
  std::sort(out.begin(), out.end());
  // Several combinations can peak at the same millimetre; unique removes only adjacent repeats,
  // hence the sort before it.
  out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return std::fabs(a - b) <= 1e-6; }),
            out.end());
  return out;
}

std::vector<double> CombinationPeakPositions(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                             bool runX, bool runY) {
  std::vector<double> peaks;
  const LoadAxisTypeSet saved = member.currentAxis();
  for (const auto& [axis, run] : {std::pair{lat_XAxis, runX}, std::pair{lat_YAxis, runY}}) {
    // The halt is tested before each axis, so one raised during X keeps Y from being analysed,
    // while the places found for X are still returned.
    if (!run || InputErrorCodes.Contains(icc_CalculationHalted)) continue;
    const QList<LoadCheckPosition> positions = CollectCheckPointPositions(member, axis, settings, false);
    const AxisCaseActions actions = AnalyseCasesAt(member, axis, positions);
    const std::vector<double> found = CombinationZeroShearPositions(member, axis, positions, actions);
    peaks.insert(peaks.end(), found.begin(), found.end());
  }
  member.setCurrentAxis(saved);
  std::sort(peaks.begin(), peaks.end());
  peaks.erase(std::unique(peaks.begin(), peaks.end(), [](double a, double b) { return std::fabs(a - b) <= 1e-6; }),
              peaks.end());
  return peaks;
}
