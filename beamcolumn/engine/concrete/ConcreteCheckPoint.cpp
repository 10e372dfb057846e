/*
 * Combines load case results at a check point and records how the concrete section performs in
 * bending and deflection. Case factors are read once per combination and design type while a scope
 * is active on the thread, since many points ask for the same ones. Bending compares a design
 * moment with a capacity worked out beforehand. Deflection sums the factored cases, scaled for
 * cracked stiffness where one is given, tests the sum against both limits and can update the
 * running critical values.
 */
#include "ConcreteCheckPoint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include <QString>

#include "BeamAxisRules.h"
#include "VeskCompResultTypes.h"  // kNoResultCheckRatio
#include "ConcreteDeflectionStiffness.h"
#include "CriticalValues.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskRounding.h"

namespace concrete_check_point {

// Load cases count from 1 and the list from 0. A case outside the list has factor 0, so a short or
// empty list simply drops the remaining cases from a sum.
double CaseFactorAt(const std::vector<double>& factors, int loadCase) {
  return loadCase >= 1 && loadCase <= int(factors.size()) ? factors[size_t(loadCase - 1)] : 0;
}

std::vector<double> ReadCaseFactors(const VeskCompLoadCaseCollectionClass& lc, int c, const QString& designType) {
  std::vector<double> f(size_t(std::max(lc.numberOfLoadCases(), 0)));
  for (int l = 1; l <= lc.numberOfLoadCases(); ++l) f[size_t(l - 1)] = lc.GetCF(c, l, designType);
  return f;
}

// One pointer per thread, so the kept factors need no lock; a scope serves only the thread that
// created it.
thread_local CaseFactorScope* activeCaseFactorScope = nullptr;

}  // namespace concrete_check_point

// The key holds the collection's address, not its contents. Factors changed while a scope is
// active are not read again, so a scope must not outlive or span an edit of the load cases.
struct CaseFactorScope::Factors {
  std::map<std::tuple<const VeskCompLoadCaseCollectionClass*, int, QString>, std::vector<double>> factors;
};

// A nested scope starts with nothing kept and hides the outer one until it ends. Scopes must
// therefore end in the reverse of the order they began, on the same thread.
CaseFactorScope::CaseFactorScope()
    : p_Factors(std::make_unique<Factors>()), p_Outer(concrete_check_point::activeCaseFactorScope) {
  concrete_check_point::activeCaseFactorScope = this;
}

CaseFactorScope::~CaseFactorScope() { concrete_check_point::activeCaseFactorScope = p_Outer; }

std::vector<double> CombinationCaseFactors(const VeskCompLoadCaseCollectionClass& lc, int c,
                                           const QString& designType) {
  using namespace concrete_check_point;
  if (!activeCaseFactorScope) return ReadCaseFactors(lc, c, designType);
  auto& kept = activeCaseFactorScope->factors().factors;
  auto key = std::make_tuple(&lc, c, designType);
  auto found = kept.find(key);
  // Factors are read only on a miss. The caller gets a copy, so it may keep the list after the
  // scope has ended.
  if (found == kept.end()) found = kept.emplace(std::move(key), ReadCaseFactors(lc, c, designType)).first;
  return found->second;
}

double ConcreteCombinationAction(const VeskCompBasicCheckPointClass& point, ActionTypeSet type,
                                 const std::vector<double>& factors) {
  const InternalActionsClass* action = point.GetIntAct(type);
  if (!action) return 0;
  double sum = 0;
  for (int l = 1; l <= action->numberOfLoadCaseData(); ++l)
    sum += concrete_check_point::CaseFactorAt(factors, l) * action->GetLoadCaseData(l)->applied();
  return sum;
}

// The ratio goes to the moment's combination record and back to the caller even when the point has
// no combination data; only the section details and the explanation need that data.
double CheckConcreteSection(VeskCompCheckPointClass& point, int combination, double designMoment,
                            const ConcreteBendingCapacity& capacity) {
  const double ratio = ConcreteBendingRatio(designMoment, capacity);
  InternalActionsClass* moment = point.SetInternalAction(at_Moment);
  if (auto* comb = moment->GetCombinationData(combination)) comb->setCheckRatio(ratio);
  CheckPointCombinationDataClass* data = point.GetCombinationData(combination);
  if (!data) return ratio;
  ConcreteProperties3600SaveDataType& r = data->CreateConcreteData3600()->concreteData;
  r.d = capacity.d;
  r.Ast = capacity.Ast;
  r.ku = capacity.ku;
  r.Mu = capacity.Mu;
  r.Phi = capacity.phi;
  r.a = capacity.gammaDn;
  // Asked first because a section without tension bars is also marked not ductile, and its ku of 0
  // would make the other message meaningless.
  if (!capacity.hasTensionBars)
    data->CreateAndAddResultInfo(at_Moment, ConcreteNoTensionBarsMessage());
  else if (!capacity.ductile)
    data->CreateAndAddResultInfo(at_Moment, ConcreteNotDuctileMessage(capacity));
  return ratio;
}

// Returns whether a check was made. A combination without a deflection record counts as true, so
// it is not reported as a failed check.
bool CheckCombinationDeflection(VeskCompBasicCheckPointClass& point, int combination, double deflectionLimit,
                                double ratioLimit, const ConcreteDeflectionInputs& in,
                                CriticalValuesClass* critical) {
  using concrete_check_point::CaseFactorAt;
  InternalActionsClass* record = point.SetInternalAction(at_Deflect);
  InternalActionsCombinationDataClass* comb = record->GetCombinationData(combination);
  if (!comb) return true;
  double delta = 0;
  SpanDeflectionCheck check;
  // When stiffness is required, both the combination's and the dead load's must be present; with
  // either missing, the multipliers fall back to 1 and the result is discarded further down.
  const bool stiffnessKnown = !in.stiffnessRequired || (in.stiffness && in.deadStiffness);
  if (std::abs(deflectionLimit) > 1e-6 && std::abs(ratioLimit) > 1e-6) {
    const bool liveRule = in.liveLoadDeflectionOnly && in.liveOnly;
    // The cracked stiffness's multiplier of a case (1 for an elastic member).
    const auto multiplier = [&](const ConcreteServiceStiffness* s, double cf, double dead, bool longTerm) {
      return s && stiffnessKnown ? ConcreteCaseDeflectionFactor(*s, cf, dead, longTerm) : 1.0;
    };
    double sum = 0, deadSum = 0;
    for (int l = 1; l <= record->numberOfLoadCaseData(); ++l) {
      // A case in neither combination adds nothing.
      const double dead = CaseFactorAt(in.deadFactors, l), cf = CaseFactorAt(in.factors, l);
      if (dead == 0 && cf == 0) continue;
      InternalActionsLoadCaseDataClass* lc = record->GetLoadCaseData(l);
      // Under the live-load rule both parts are short-term, each at its own
      // combination's stiffness.
      deadSum += dead * lc->applied() * multiplier(in.deadStiffness, dead, dead, false);
      // Comes after the dead sum, so a case found only in the dead combination still counts there
      // but gets no share in this one.
      if (cf == 0) continue;
      double factored = lc->applied() * cf;
      sum += factored * multiplier(in.stiffness, cf, dead, !liveRule);
      // The share shows the live part alone: 5 mm applied with factors 1.0 and 0.8 gives 5 - 4 = 1
      // mm. It carries no stiffness multiplier, unlike the sums.
      if (liveRule) factored -= lc->applied() * CaseFactorAt(in.deadFactors, l);
      if (auto* share = lc->GetCombinationData(combination)) {
        share->setResultValue(factored);
        // With a rule the text is written when read, as the rule writes it
        // now: most shares' texts are never read.
        if (in.distanceRound)
          share->setResultText(lc->applied(), cf, in.distanceRound);
        else
          share->setResultString(QString::number(lc->applied(), 'f', 2) + QStringLiteral(" x ") +
                                 QString::number(cf, 'f', 2));
        share->keepFiniteResult();
      }
    }
    // The stored result has the opposite sign to the summed deflection. Under the live-load rule,
    // a sum of 12 and a dead sum of 8 store -4, and delta becomes 4.
    double result = -sum;
    if (liveRule) result -= -deadSum;
    comb->setResultValue(result);
    delta = -result;
    // The mm limit counts as much as span / ratio: the lesser governs.
    check = CheckSpanDeflection(delta, deflectionLimit, in.length, ratioLimit);
    // Nothing that is not a number leaves the check, nor a deflection of a
    // stiffness not worked out.
    if (!stiffnessKnown) check.made = false;
    if (!check.made) {
      delta = 0;
      comb->setResultValue(0);
    }
  }
  const double spanRatio = check.spanRatio, checkRatio = check.made ? check.checkRatio : kNoResultCheckRatio;
  comb->combData.Deflection = delta;
  // A zero limit has no ratio to take: 0, never 0/0.
  comb->combData.DeflectionRatio = std::abs(deflectionLimit) > 1e-6 ? delta / deflectionLimit : 0;
  comb->setCheckRatio(checkRatio);
  if (!critical) return check.made;
  CriticalValuesSaveDataType& c = critical->criticalData;
  // Sizes are compared without sign, but the signed values are kept. The comparison is strict, so
  // the first of equal points stays.
  if (std::abs(comb->combData.DeflectionRatio) > std::abs(c.MaxDeflectionRatio)) {
    c.MaxDeflection = delta;
    c.MaxDeflectionRatio = comb->combData.DeflectionRatio;
  }
  // Tracked apart from the mm ratio above, because the span ratio can govern here; the two maxima
  // may come from different points or combinations.
  if (checkRatio > c.MaxCheckRatio) {
    c.MaxSpanDeflectionRatio = spanRatio;
    c.MaxCheckRatio = checkRatio;
  }
  return check.made;
}
