/*
 * Turns a footing's results and load sets into what the user is told: which checks failed, whether
 * there is any load and whether uplift matters. The failed checks come from the calculated
 * combinations, with the worst ratio of each check kept. The questions about loads read the load
 * sets instead, so they can be answered before a calculation, but the reactions must have been
 * brought up to date first. Apart from the test of a single set, they pass over sets that are not
 * to be applied.
 */
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "DodeDizuFootingCalculation.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoadCombinationData.h"

namespace {
// A check with nothing to resist it has no ratio to print: it fails.
QString RatioText(double v) {
  if (!std::isfinite(v) || v >= kFootingRatioNoResistance) return QStringLiteral("fail");
  return QString::number(v, 'f', 2);
}
}  // namespace

// An empty list has two meanings: no check failed, or there is no valid calculation. A caller has
// to ask calculated() to tell them apart.
QStringList DodeDizuMemberClass::FailedChecks() const {
  const DodeDizuCalculationDataClass* d = calculationData();
  if (!d || !calculated()) return {};
  // The largest ratio of each check over the combinations, with its flag.
  struct Check {
    const char* name;
    double ratio = 0;
    bool failed = false;
  } checks[] = {{"Bearing"}, {"Lateral bearing top"}, {"Lateral bearing bottom"}, {"Sliding"}, {"Uplift"}};
  auto take = [](Check& c, double ratio, bool failed) {
    // A ratio that is not finite is replaced before it is kept, because a NaN would make the
    // outcome of std::max depend on the order of its arguments. The flag stays set once one
    // combination has failed.
    c.ratio = std::isfinite(ratio) ? std::max(c.ratio, ratio) : kFootingRatioFailed;
    c.failed = c.failed || failed;
  };
  for (int i = 1; i <= d->numberOfCombinationData(); ++i) {
    const DodeDizuCombinationDataClass* r = d->GetCombinationData(i);
    const DodeDizuCombinationDataSaveDataType& v = r->resultData;
    take(checks[0], v.BearingCapacityRatio, v.BearingFailure);
    // Both axes feed the same three checks, so the worse axis is printed: sliding ratios of 0.80
    // in x and 1.30 in y give 1.30. The indices follow the order of the checks table above.
    for (const DodeDizuLocalCombinationDataClass* axis : {r->localDataX(), r->localDataY()}) {
      if (!axis) continue;
      take(checks[1], axis->localData.LateralCapacityRatioTop, v.PressureFailureTop);
      take(checks[2], axis->localData.LateralCapacityRatioBottom, v.PressureFailureBottom);
      take(checks[3], axis->localData.SlidingCapacityRatio, v.SlidingFailure);
    }
    take(checks[4], v.UpliftCapacityRatio, v.UpliftFailure);
  }
  QStringList failed;
  // The flag from the calculation decides whether a check is listed; the ratio is just printed
  // beside the limit.
  for (const Check& c : checks)
    if (c.failed)
      failed << QString::fromLatin1(c.name) + QStringLiteral(" f/F = ") + RatioText(c.ratio) + QStringLiteral(" > ") +
                    QString::number(ratioLimit(), 'f', 2);
  return failed;
}

// Looks at the ticks of the member loads and not at their values, so a ticked load whose actions
// are 0 still counts as adding something. Additional loads are judged by their force. A set
// without loads adds nothing.
bool DodeDizuMemberClass::AddsNothing(const DodeDizuLoadCollectionClass& set) {
  for (int i = 1; i <= set.numberOfMemberLoads(); ++i) {
    const DodeDizuMemberLoadClass* l = set.GetMemberLoad(i);
    if (l->useGravityForce() || l->useLateralForce() || l->useGravityMoment() || l->useLateralMoment() ||
        l->useAxialForce())
      return false;
  }
  for (int i = 1; i <= set.numberOfAdditionalLoads(); ++i)
    if (std::fabs(set.GetAdditionalLoad(i)->gravityForce()) > 1e-9) return false;
  return true;
}

bool DodeDizuMemberClass::hasNoLoad() const {
  auto some = [](double v) { return std::fabs(v) > 1e-9; };
  // The actions as the calculation takes them: the sets' combinations (the
  // reactions of their marks) and their added forces.
  for (const auto& set : p_LoadCollections) {
    if (!set->toApply()) continue;
    if (some(set->totalAdditionalGravityForce())) return false;
    for (int k = 1; k <= set->numberOfCombinationData(); ++k) {
      const DodeDizuMemberLoadCombinationDataSaveDataType& c = set->GetCombinationData(k)->combinationData;
      // Each value is tested by itself and not as a sum, so a force and an uplift of equal size do
      // not cancel out.
      for (const double v : {c.GravityForce, c.GravityMoment, c.LateralForceX, c.LateralMomentX, c.LateralForceY,
                             c.LateralMomentY, c.LateralEccMomX, c.LateralEccMomY, c.UpLiftForce, c.TotalGForce})
        if (some(v)) return false;
    }
  }
  // The extra uplift load counts only while the uplift check is switched on.
  return !(checkForUpLift() && some(addUpliftLoad()));
}

// Uplift is checked when the user asks for it or when an applied set has a combination with a net
// upward force. UpLiftForce is stored as a positive size, so no absolute value is needed.
bool DodeDizuMemberClass::ChecksUplift() const {
  if (checkForUpLift()) return true;
  for (const auto& set : p_LoadCollections) {
    if (!set->toApply()) continue;
    for (int k = 1; k <= set->numberOfCombinationData(); ++k)
      if (set->GetCombinationData(k)->combinationData.UpLiftForce > 1e-9) return true;
  }
  return false;
}

// Gives one sentence for each applied set that adds nothing, in the order of the sets; a set that
// is not applied is not reported.
QStringList DodeDizuMemberClass::LoadSetsTakingNothing() const {
  QStringList sentences;
  for (const auto& set : p_LoadCollections)
    if (set->toApply() && AddsNothing(*set))
      sentences << QStringLiteral("Load set \"%1\" adds nothing: none of its actions is ticked.").arg(set->name());
  return sentences;
}
