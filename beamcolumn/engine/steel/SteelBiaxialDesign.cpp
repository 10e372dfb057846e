/*
 * Works through a span in pairs, one X check point under one X combination joined to the Y
 * combination of the same label, and writes an at_BiAxial ratio for each pair it checks.
 * ForEachPair drives both designs, which differ in the check they hand it: the limit state one
 * interpolates Y moments, the working stress one Y moment ratios already stored. YLines supplies
 * these by distance and RecordBiaxial stores the result on both axes. The capacities and ratios of
 * the single axes are read from the check points' records, so they must be there first.
 */
#include "SteelBiaxialDesign.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "AxisCombinationActions.h"
#include "SpanMaterialData.h"
#include "SteelActionCapacity.h"
#include "SteelBiaxialPairing.h"
#include "SteelLimitStateDesign.h"
#include "SteelRouteSupport.h"
#include "SteelSectionCapacity.h"
#include "SteelWorkingStress.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"

namespace steel_biaxial_design {

// Labels are compared as the decimal text of the label's integer value, so equal integers are what
// pairs two combinations.
QString LabelText(const VeskCompLoadCombinationDataClass& c) { return QString::number(int(c.loadLabel())); }

// Entry c - 1 holds combination c. An empty slot still gets an entry, not applied and with an
// empty label, so that positions and combination numbers stay in step.
std::vector<SteelAxisCombination> AxisCombinations(const VeskCompCalculationDataClass& data, int last) {
  std::vector<SteelAxisCombination> out;
  for (int c = 1; c <= last; ++c) {
    const VeskCompLoadCombinationDataClass* comb = data.LCCollection()->GetLoadCombination(c);
    out.push_back({comb && comb->appliedAxis(), comb ? LabelText(*comb) : QString()});
  }
  return out;
}

// One value per Y calculation point, in order of distance.
template <typename ValueOf>
std::vector<SteelAxisPointValue> YLine(const VeskCompCalculationDataClass& y, ValueOf value) {
  std::vector<SteelAxisPointValue> line;
  for (int k = 1; k <= y.numberOfCheckPoints(); ++k)
    line.push_back({y.GetCheckPoint(k)->distance(), value(*y.GetCheckPoint(k))});
  // SteelValueAtDistance relies on this order. The sort is stable, so points at one distance keep
  // their index order.
  std::stable_sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return line;
}

// The Y line of each paired combination, built on first use: the pairs of
// a span ask for the same line once per X point.
template <typename ValueOf>
class YLines {
 public:
  // Only a reference to the Y data is kept, so that data must outlive this object; the value
  // function is copied.
  YLines(const VeskCompCalculationDataClass& y, ValueOf value) : y_(y), value_(value) {}
  const std::vector<SteelAxisPointValue>& operator()(int q) {
    auto it = lines_.find(q);
    if (it == lines_.end())
      it = lines_.emplace(q, YLine(y_, [&](const VeskCompBasicCheckPointClass& p) { return value_(p, q); })).first;
    // The reference stays good while further lines are added, since a std::map does not move its
    // elements on insertion.
    return it->second;
  }

 private:
  const VeskCompCalculationDataClass& y_;
  ValueOf value_;
  std::map<int, std::vector<SteelAxisPointValue>> lines_;
};

// The first Y point within 1e-6 mm of the distance, or null where the Y axis has none there.
VeskCompCheckPointClass* YPointAt(const VeskCompCalculationDataClass& y, double distance) {
  for (int k = 1; k <= y.numberOfCheckPoints(); ++k)
    if (std::abs(y.GetCheckPoint(k)->distance() - distance) <= 1e-6) return y.GetCheckPoint(k);
  return nullptr;
}

// The pairs of a span: each X point with each applied X combination and the
// Y combination of its label (0-based index + 1), handed to the check.
template <typename Check>
void ForEachPair(VeskCompMemberClass& member, int span, Check check) {
  const VeskCompCalculationDataClass& x = *member.calculationDataX();
  const VeskCompCalculationDataClass& y = *member.calculationDataY();
  // Without points on both axes nothing is recorded, rather than taking the missing axis as
  // unloaded.
  if (x.numberOfCheckPoints() == 0 || y.numberOfCheckPoints() == 0) return;
  const int lastX = x.LCCollection()->indexOfLastSetLoadCombination();
  const int lastY = y.LCCollection()->indexOfLastSetLoadCombination();
  const std::vector<SteelAxisCombination> xc = AxisCombinations(x, lastX), yc = AxisCombinations(y, lastY);
  for (int i = 1; i <= x.numberOfCheckPoints(); ++i) {
    VeskCompCheckPointClass* px = x.GetCheckPoint(i);
    if (px->spanIndex() != span || !px->spanMaterialData) continue;
    for (int f = 1; f <= lastX; ++f) {
      if (!xc[std::size_t(f - 1)].applied) continue;
      // The pairing returns a 0-based index or -1, so the + 1 gives the combination number, and 0
      // means no partner: index 2 becomes combination 3, and -1 becomes 0, which is skipped.
      const int q = SteelPairedCombination(yc, xc[std::size_t(f - 1)].label) + 1;
      if (q < 1) continue;
      check(*px, f, q);
      // Asked after each pair, so a halt leaves both loops at once; the pairs already recorded
      // stay.
      if (SteelRouteHalted()) return;
    }
  }
}

// Stores the ratio at X point px under f, then at the Y point of the same distance under q. Each
// axis's critical values are updated with its own actions, not with those of the other.
void RecordBiaxial(VeskCompMemberClass& member, VeskCompCheckPointClass& px, int f, int q, double ratio) {
  SetSteelRatio(px, at_BiAxial, f, ratio);
  VeskCompCalculationDataClass& x = *member.calculationDataX();
  VeskCompCalculationDataClass& y = *member.calculationDataY();
  const SteelDesignActions ax = SteelCombinationActions(member, x, px, f);
  // Zeroed so that the action types not set below are passed as 0; the same four entries are
  // overwritten for the Y point.
  double values[kActionTypeCount] = {};
  values[at_Axial] = ax.N, values[at_Shear] = ax.V, values[at_Moment] = ax.M, values[at_Deflect] = ax.deflection;
  UpdateCheckPointCriticalValues(member, x, px, f, values);
  if (VeskCompCheckPointClass* py = YPointAt(y, px.distance())) {
    // X combinations sharing a label all pair with the same Y combination, so the Y point keeps
    // the largest ratio: 0.6 followed by 0.4 stays 0.6.
    SetSteelRatio(*py, at_BiAxial, q, std::max(ratio, SteelRatioAt(*py, at_BiAxial, q)));
    const SteelDesignActions ay = SteelCombinationActions(member, y, *py, q);
    values[at_Axial] = ay.N, values[at_Shear] = ay.V, values[at_Moment] = ay.M, values[at_Deflect] = ay.deflection;
    UpdateCheckPointCriticalValues(member, y, *py, q, values);
  }
}

// alpha_n = 1 - N*/Ne about the axis; no length, no buckling.
double BucklingFactor(const VeskCompCheckPointClass& point, const SpanMaterialDataClass& m, double N,
                      LoadAxisTypeSet axis) {
  // For example N = -50 and Ne = 200 give 0.75. The result turns negative once |N| exceeds Ne,
  // which SteelColdFormedBiaxialRatio treats as no capacity above n = 0.15.
  if (SteelColumnLength(point, axis) <= 0) return 1;
  const double Ne = ElasticBucklingLoad(point, m, axis);
  return Ne > 0 ? 1 - std::abs(N) / Ne : 0;
}

}  // namespace steel_biaxial_design

double SteelColdFormedBiaxialRatio(double n, double ns, double mx, double my, double alphaNx, double alphaNy) {
  // A NaN would slip through the comparisons and std::min below, so non-finite input is caught
  // first.
  for (double v : {n, ns, mx, my, alphaNx, alphaNy})
    if (!std::isfinite(v)) return kSteelNoCapacity;
  if (n <= 0.15) return std::min(n + mx + my, kSteelNoCapacity);
  if (alphaNx <= 1e-6 || alphaNy <= 1e-6) return kSteelNoCapacity;
  // With n = 0.3, ns = 0.2, mx = 0.4, my = 0.2 and alphas of 0.8 and 0.5, the first sum is 0.3 +
  // 0.5 + 0.4 = 1.2 and the second 0.8, so 1.2 governs.
  return std::min(std::max(n + mx / alphaNx + my / alphaNy, ns + mx + my), kSteelNoCapacity);
}

std::optional<SteelBiaxialInput> SteelHotRolledBiaxialInput(const VeskCompMemberClass& member,
                                                           const VeskCompCheckPointClass& px, int f, double My) {
  if (!px.spanMaterialData) return std::nullopt;
  const SpanMaterialDataClass& m = *px.spanMaterialData;
  const VeskCompCalculationDataClass* x = member.calculationDataX();
  const CheckPointCombinationDataClass* R = px.GetCombinationData(f);
  const CombinationSteelProperties4100Class* C = R ? R->steelData4100() : nullptr;
  const CheckPointSteelProperties4100Class* P = px.steelData4100();
  if (!x || !R || !C || !P || ColdFormedSteelKind(m.spanData.TypeOfSteel)) return std::nullopt;
  const SteelDesignActions a = SteelCombinationActions(member, *x, px, f);
  const int pieces = GetPiecesAtCheckPoint(member, px);
  const double phi = m.spanData.PhiMoment;
  const double Msy = SteelSectionMomentCapacity(m, lat_YAxis);
  // Axial force is negative in compression; the sign picks both the phi and the section capacity
  // used for the reduction.
  const bool compression = a.N < 0;
  const double phiN = compression ? m.spanData.Phicomp : m.spanData.PhiTens;
  const double Nsect = compression ? P->steelData.Ns : P->steelData.Nt;
  const bool compactY = CalculateSectionSlenderness(m, lat_YAxis).compactness == 'C';
  const bool axial = std::abs(a.N) > 1e-6;
  SteelBiaxialInput in;
  in.Nstar = a.N;
  in.Mx = a.M / pieces;
  in.My = My / pieces;
  in.phi = phi;
  in.Ns = P->steelData.Ns;
  in.Nt = P->steelData.Nt;
  in.Msx = C->steelData.Ms_x;
  in.Msy = Msy;
  // With no axial force worth counting, the reduced capacities are the full section ones.
  in.Mrx = axial ? C->steelData.Mrx : in.Msx;
  in.Mry = axial ? SteelReducedSectionCapacity(m, lat_YAxis, Msy, std::abs(a.N), compression, phiN * Nsect, compactY)
                 : Msy;
  // Member: Mcx the least of the in-plane and out-of-plane capacities;
  // Miy in the plane of the minor axis (Cl 8.4.2.2), Mry in tension.
  in.Mcx = axial ? C->steelData.Mox : R->combData.Fbx;
  const double Ncy = P->steelData.Ncy;
  // Falls linearly with the axial force: Msy = 100, N* = 50 and phi Ncy = 200 give 75. It is held
  // at 0 once N* reaches phi Ncy, or where there is no Ncy.
  in.Miy = !axial ? Msy
           : compression ? (phiN * Ncy > 0 ? std::max(0.0, Msy * (1 - std::abs(a.N) / (phiN * Ncy))) : 0)
                         : in.Mry;
  return in;
}

void CheckSteelBiaxialBending(VeskCompMemberClass& member, int span) {
  using namespace steel_biaxial_design;
  const VeskCompCalculationDataClass& y = *member.calculationDataY();
  YLines moments(y, [&](const VeskCompBasicCheckPointClass& p, int q) {
    return GetCombinationAction(member, at_Moment, y, p, q);
  });
  ForEachPair(member, span, [&](VeskCompCheckPointClass& px, int f, int q) {
    const SpanMaterialDataClass& m = *px.spanMaterialData;
    const VeskCompCalculationDataClass& x = *member.calculationDataX();
    const SteelDesignActions a = SteelCombinationActions(member, x, px, f);
    const double My = SteelValueAtDistance(moments(q), px.distance());
    // A point bent about neither axis gets no biaxial record; bending about one axis alone is
    // still recorded.
    if (std::abs(a.M) <= 1e-6 && std::abs(My) <= 1e-6) return;
    const CheckPointCombinationDataClass* R = px.GetCombinationData(f);
    const CombinationSteelProperties4100Class* C = R ? R->steelData4100() : nullptr;
    const CheckPointSteelProperties4100Class* P = px.steelData4100();
    if (!R || !C || !P) return;
    const int pieces = GetPiecesAtCheckPoint(member, px);
    const double phi = m.spanData.PhiMoment;
    const double Msy = SteelSectionMomentCapacity(m, lat_YAxis);
    double ratio = 0;
    if (ColdFormedSteelKind(m.spanData.TypeOfSteel)) {
      const double n = a.N < 0 ? SteelActionRatio(a.N, m.spanData.Phicomp * P->steelData.Nc)
                                : SteelActionRatio(a.N, m.spanData.PhiTens * P->steelData.Nt);
      // In tension ns equals n, since member buckling plays no part.
      const double ns = a.N < 0 ? SteelActionRatio(a.N, m.spanData.Phicomp * P->steelData.Ns) : n;
      const double mx = SteelActionRatio(a.M / pieces, phi * R->combData.Fbx);
      const double my = SteelActionRatio(My / pieces, phi * Msy);
      // Tension does not amplify the moments, so it enters the buckling factors as zero force.
      const double N1 = a.N < 0 ? a.N / pieces : 0;
      const double ax = BucklingFactor(px, m, N1, lat_XAxis);
      const double ay = BucklingFactor(px, m, N1, lat_YAxis);
      ratio = SteelColdFormedBiaxialRatio(n, ns, mx, my, ax, ay);
    } else if (const std::optional<SteelBiaxialInput> in = SteelHotRolledBiaxialInput(member, px, f, My)) {
      ratio = SteelBiaxialBendingRatio(*in).ratio();
    }
    RecordBiaxial(member, px, f, q, ratio);
  });
}

// Adds ratios instead of forces, so the at_Moment ratios of both axes, and at_Combined of X, must
// be set before this runs.
void DesignSteelWorkingStressBiAxial(VeskCompMemberClass& member, int span) {
  using namespace steel_biaxial_design;
  YLines ratios(*member.calculationDataY(),
               [](const VeskCompBasicCheckPointClass& p, int q) { return SteelRatioAt(p, at_Moment, q); });
  ForEachPair(member, span, [&](VeskCompCheckPointClass& px, int f, int q) {
    const double ry = SteelValueAtDistance(ratios(q), px.distance());
    const double rx = SteelRatioAt(px, at_Moment, f);
    if (std::abs(rx) <= 1e-6 && std::abs(ry) <= 1e-6) return;
    // The X ratio with its axial stress where there is one: fa/Fa + fbx/Fbx + fby/Fby.
    const double base = std::max(rx, SteelRatioAt(px, at_Combined, f));
    // For example rx = 0.4, a combined X ratio of 0.55 and ry = 0.2 give 0.55 + 0.2 = 0.75, capped
    // at kSteelWorkingNoCapacity.
    RecordBiaxial(member, px, f, q, std::min(base + ry, kSteelWorkingNoCapacity));
  });
}
