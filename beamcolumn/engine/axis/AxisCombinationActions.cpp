/*
 * Turns the results stored per load case at a member's check points and reactions into values per
 * load combination. A combination number leads to a factor set chosen by design method and action,
 * and the applied cases with a factor other than 0 are then read at the point and summed, with
 * creep and J9 entering the deflections of timber. Frame members take a further step, in which the
 * movements of the frame's nodes are laid under the member's own deflection. The update functions
 * write load ratios and critical values into the combination records, and the rest return their
 * result and leave the records as they are. Factor lists can be shared between calls through a
 * scope object held per thread.
 */
#include "AxisCombinationActions.h"

#include <cmath>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "BeamAxisRules.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompFrameMemberSpan.h"
#include "VeskCompFrameNode.h"
#include "VeskCompFrameResultQueries.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberSpan.h"
#include "SteelData.h"
#include "VeskMaths.h"

namespace axis_combination_actions {

// Sums up to this size count as 0, so the rounding residue of cases that cancel each other does
// not carry a sign or a ratio further. Reactions and support forces use coarser cuts of their own,
// 0.01 and 0.02.
constexpr double kTol = 1e-6;

// The lists raise past their ends: every look-up by a caller's number is
// checked here first.
const VeskCompLoadCombinationDataClass* CombinationAt(const VeskCompLoadCaseCollectionClass& c, int n) {
  return ItemWithin(n, c.numberOfLoadCombinations(), [&](int i) { return c.GetLoadCombination(i); });
}
const VeskCompLoadCaseClass* LoadCaseAt(const VeskCompLoadCaseCollectionClass& c, int n) {
  return ItemWithin(n, c.numberOfLoadCases(), [&](int i) { return c.GetLoadCase(i); });
}
// A null load case passes straight through as null, so this can be chained onto LoadCaseAt without
// a test in between.
const VeskCompLoadCaseSpanDataClass* SpanDataAt(const VeskCompLoadCaseClass* lc, int n) {
  return lc ? ItemWithin(n, lc->numberOfSpanData(), [&](int i) { return lc->GetSpanData(i); }) : nullptr;
}
// Reads false when the combination has no heading. The creep look-ups ask this for combinations
// after the first and then take the creep of case 1 for whichever case they were given.
bool DeadLoadOnly(const VeskCompMemberClass& member, int lComb) {
  const VeskCompCommonLCFactorsCollectionClass* h = &member.headings();
  const VeskCompLoadCombinationFactorsClass* heading =
      h ? ItemWithin(lComb, h->numberOfLoadCombinationFactors(), [&](int i) { return h->GetLoadCombinationFactors(i); })
        : nullptr;
  return heading && heading->deadLoadOnly();
}
CalcReactionClass* ReactionAt(const VeskCompCalculationDataClass& data, int n) {
  return ItemWithin(n, data.numberOfReactions(), [&](int i) { return data.GetReaction(i); });
}
const LCCalcReactionDataClass* ReactionCaseAt(const CalcReactionClass& r, int n) {
  return ItemWithin(n, r.numberOfLCData(), [&](int i) { return r.GetLCData(i); });
}
VeskCompCheckPointClass* PointAt(const VeskCompCalculationDataClass& data, int n) {
  return ItemWithin(n, data.numberOfCheckPoints(), [&](int i) { return data.GetCheckPoint(i); });
}
CalculationCombinationDataClass* CombinationResultAt(const VeskCompCalculationDataClass& data, int n) {
  return ItemWithin(n, data.numberOfCombinationData(), [&](int i) { return data.GetCombinationData(i); });
}
CheckPointCombinationDataClass* PointCombinationAt(const VeskCompBasicCheckPointClass& p, int n) {
  return ItemWithin(n, p.numberOfCombinationData(), [&](int i) { return p.GetCombinationData(i); });
}
const CheckPointLoadCaseDataClass* PointCaseAt(const VeskCompBasicCheckPointClass& p, int n) {
  return ItemWithin(n, p.numberOfLoadCaseData(), [&](int i) { return p.GetLoadCaseData(i); });
}
// The case's share in combination n when the calculation wrote one; none
// reads as zero.
const InternalActionsLoadCaseCombinationDataClass* CaseCombinationAt(const InternalActionsLoadCaseDataClass* r,
                                                                     int n) {
  return r ? r->FindCombinationData(n) : nullptr;
}
// Compares the number with the count and fetches nothing. GetCombinationDeflection uses it to
// decide whether a case takes part at all, apart from what value its record holds.
bool HasCaseCombination(const InternalActionsLoadCaseDataClass* r, int n) {
  return r && n >= 1 && n <= r->numberOfCombinationData();
}
InternalActionsCombinationDataClass* ActionCombinationAt(const InternalActionsClass* a, int n) {
  return a ? ItemWithin(n, a->numberOfCombinationData(), [&](int i) { return a->GetCombinationData(i); }) : nullptr;
}

// Read without making the case's default factors.
double FactOf(const McKCombinationCaseClass* set, int lCase) { return set ? set->factAt(lCase) : 0; }

// The factors of the combination for the action under the member's design
// method; none without the combination.
const McKCombinationCaseClass* FactorSet(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& lcs,
                                         ActionTypeSet type, int lComb) {
  const VeskCompLoadCombinationDataClass* comb = CombinationAt(lcs, lComb);
  if (!comb) return nullptr;
  // Under limit state design the deflection is summed with the service factors and the other
  // actions with the strength factors. Other design methods have one set for both, so there the
  // action type makes no difference.
  if (member.markDesignMethod() == dmt_LimitState)
    return type == at_Deflect ? static_cast<const McKCombinationCaseClass*>(comb->LSServiceCombFactors())
                              : comb->LSStrengthCombFactors();
  return comb->combFactors();
}

// A frame member creeps as its frame model says, 1 without one; a factor
// that is no number counts as none.
double FrameCreepFactor(const VeskCompMemberClass& member) {
  // The cast gives null both for a member without a frame model and for a model that does not
  // offer this interface, and both read as factor 1.
  const auto* frame = dynamic_cast<const IVeskCompFrameModel*>(member.frameModel());
  const double c = frame ? frame->frameCreepFactor() : 1;
  return std::isfinite(c) ? c : 1;
}

// A point without material data is not timber, so it gets creep factor 1 and no J9.
bool IsTimber(const VeskCompBasicCheckPointClass& point) {
  return point.spanMaterialData && point.spanMaterialData->basicData.MaterialType == smt_Timber;
}

bool IsRoundTimber(const VeskCompBasicCheckPointClass& point) {
  return point.spanMaterialData && point.spanMaterialData->basicData.RoundTimber;
}

// Reads the material data without testing it: call this after IsRoundTimber has returned true for
// the same point.
double J9Of(const VeskCompBasicCheckPointClass& point) { return point.spanMaterialData->spanData.J9; }

// Null when the point has no record of the action or the case number is outside its list. The sums
// treat that as a case that adds nothing.
InternalActionsLoadCaseDataClass* CaseAction(const VeskCompBasicCheckPointClass& point, ActionTypeSet type, int i) {
  const InternalActionsClass* action = point.GetIntAct(type);
  return action ? ItemWithin(i, action->numberOfLoadCaseData(), [&](int k) { return action->GetLoadCaseData(k); })
                : nullptr;
}

// The applied cases of the factor set with a factor other than 0, in case
// order, with their factors.
using AppliedFactors = std::vector<std::pair<int, double>>;

// A case is listed under its own number, not its place in the list, because that number also
// indexes the point's records. With factors 1.2, 0 and 1.5 and the third case switched off, the
// list is just (1, 1.2). The factor is compared with exactly 0, so a very small factor still
// counts.
AppliedFactors ListAppliedFactors(const VeskCompLoadCaseCollectionClass& lcs, const McKCombinationCaseClass* set) {
  AppliedFactors list;
  for (int i = 1; i <= lcs.numberOfLoadCases(); ++i) {
    if (!lcs.GetLoadCase(i)->toApply()) continue;
    if (const double f = FactOf(set, i); f != 0) list.emplace_back(i, f);
  }
  return list;
}

// The innermost living scope of this thread, or null. Each thread has its own pointer, so the
// lists of one scope are not shared with work on another thread.
thread_local CombinationFactorScope* activeFactorScope = nullptr;

}  // namespace axis_combination_actions

// The keys are addresses and an entry is not rebuilt once made. While a scope lives, the
// collections and factor sets read through it must therefore stay in place, and a changed factor
// or a case switched on or off is not noticed until the scope ends.
struct CombinationFactorScope::Lists {
  std::map<std::pair<const VeskCompLoadCaseCollectionClass*, const McKCombinationCaseClass*>,
           axis_combination_actions::AppliedFactors>
      lists;
};

// The previous scope is remembered before the body replaces it, so scopes can be nested. An inner
// scope starts with empty lists of its own and does not look into the outer one.
CombinationFactorScope::CombinationFactorScope()
    : p_Lists(std::make_unique<Lists>()), p_Outer(axis_combination_actions::activeFactorScope) {
  axis_combination_actions::activeFactorScope = this;
}

// Puts the outer scope back. This holds only if scopes end in the reverse order of their creation
// and on the thread that made them, as local variables do.
CombinationFactorScope::~CombinationFactorScope() { axis_combination_actions::activeFactorScope = p_Outer; }

namespace axis_combination_actions {

// f(case, factor) for each applied case of the combination whose factor for
// the action is not 0, in case order; listed once while a scope lives.
template <class F>
void ForEachAppliedFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& lcs,
                          ActionTypeSet type, int lComb, F f) {
  const McKCombinationCaseClass* set = FactorSet(member, lcs, type, lComb);
  if (!set) return;
  // Without a scope the list is made for this one call and dropped afterwards, so the latest
  // factors are always read.
  if (!activeFactorScope) {
    for (const auto& [i, factor] : ListAppliedFactors(lcs, set)) f(i, factor);
    return;
  }
  auto& lists = activeFactorScope->lists().lists;
  const auto key = std::make_pair(&lcs, set);
  auto found = lists.find(key);
  // Entries of a std::map stay where they are when others are added, so the list being walked
  // remains valid even if f itself leads to another combination being listed in the same scope.
  if (found == lists.end()) found = lists.emplace(key, ListAppliedFactors(lcs, set)).first;
  for (const auto& [i, factor] : found->second) f(i, factor);
}

// The sum over the applied load cases of factor times the value read.
template <class Read>
double CombinedSum(const VeskCompMemberClass& member, ActionTypeSet type, const VeskCompLoadCaseCollectionClass& lcs,
                   const VeskCompBasicCheckPointClass& point, int lComb, Read read) {
  // Without a record of the action at the point the sum is 0, and the factors are not even looked
  // up.
  if (!point.GetIntAct(type)) return 0;
  double sum = 0;
  ForEachAppliedFactor(member, lcs, type, lComb, [&](int i, double f) {
    // Creep and J9 belong to the deflection alone. For a timber point with case 1 at factor 1,
    // creep 2 and 3 mm, and case 2 at factor 0.7, creep 1 and 4 mm, the sum is 6 + 2.8 = 8.8 mm.
    // The factor f is the lambda's own copy, so multiplying it leaves the shared list unchanged.
    if (type == at_Deflect) {
      if (IsTimber(point)) f *= GetLoadCaseCreepFactor(member, lcs, point, lComb, i);
      if (IsRoundTimber(point)) f *= J9Of(point);
    }
    if (const InternalActionsLoadCaseDataClass* r = CaseAction(point, type, i)) sum += f * read(*r);
  });
  return std::fabs(sum) <= kTol ? 0 : sum;
}

const VeskCompCalculationDataClass* DataOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return AxisCalculationData(member, axis);
}

// Sum over the cases that take part in the combination.
template <class Read>
double ReactionSum(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction, bool factored,
                   Read read) {
  const VeskCompCalculationDataClass* data = DataOf(member, axis);
  const CalcReactionClass* r = data ? ReactionAt(*data, reaction) : nullptr;
  const VeskCompLoadCombinationDataClass* comb = data ? CombinationAt(*data->LCCollection(), lComb) : nullptr;
  if (!r || !comb) return 0;
  double sum = 0;
  for (int d = 1; d <= data->LCCollection()->numberOfLoadCases(); ++d) {
    // A case takes part when GetFact gives it a factor other than 0; the design method's factor
    // sets are not used here. With factors 1.2, 0 and 1.5 on reactions 10, 5 and 4 the factored
    // sum is 18, and the unfactored one is 14, since the second case stays out of both.
    const double f = comb->GetFact(d);
    const LCCalcReactionDataClass* lc = ReactionCaseAt(*r, d);
    if (f == 0 || !lc) continue;
    sum += read(*lc) * (factored ? f : 1);
  }
  return sum;
}

}  // namespace axis_combination_actions

double CombinationFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                         ActionTypeSet type, int lComb, int lCase) {
  // Gives 0 for a combination that does not exist: the factor set is then null, and FactOf reads
  // null as 0.
  return axis_combination_actions::FactOf(axis_combination_actions::FactorSet(member, collection, type, lComb), lCase);
}

// A frame member's cases creep by their duration data as a typed member's
// do (a dead case from the frame is permanent); the frame's creep factor
// is the frame's own, on its node movements (FrameCorrectedDeflection).
double GetLoadCaseCreepFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                              const VeskCompBasicCheckPointClass& point, int lComb, int lCase) {
  if (!axis_combination_actions::IsTimber(point)) return 1;
  // In a combination after the first that is marked as dead load only, every case creeps as case 1
  // does. The number is replaced before the look-up, so both the case and its span data come from
  // case 1.
  if (lComb > 1 && axis_combination_actions::DeadLoadOnly(member, lComb)) lCase = 1;
  const VeskCompLoadCaseClass* lc = axis_combination_actions::LoadCaseAt(collection, lCase);
  const VeskCompLoadCaseSpanDataClass* span = axis_combination_actions::SpanDataAt(lc, point.spanIndex());
  // A case that is missing, or that has no data for the point's span, leaves the action unchanged
  // with factor 1.
  return span ? span->creep() : 1;
}

double GetAxialCreepFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                           const VeskCompBasicCheckPointClass& point, int lCase, int lComb, bool positiveAxial) {
  if (!axis_combination_actions::IsTimber(point)) return 1;
  if (lComb > 1 && axis_combination_actions::DeadLoadOnly(member, lComb)) lCase = 1;
  const VeskCompLoadCaseClass* lc = axis_combination_actions::LoadCaseAt(collection, lCase);
  // Tested before the sign of the force, so a case without data for this span gets 1 even when its
  // axial force is positive.
  if (!lc || lc->numberOfSpanData() < point.spanIndex()) return 1;
  // A positive axial force takes this fixed factor whatever the creep of the case is. Other forces
  // take the creep recorded for the case on the point's span.
  if (positiveAxial) return 1.5;
  const VeskCompLoadCaseSpanDataClass* span = axis_combination_actions::SpanDataAt(lc, point.spanIndex());
  return span ? span->creep() : 1;
}

double GetCombinationAction(const VeskCompMemberClass& member, ActionTypeSet type,
                            const VeskCompCalculationDataClass& data, const VeskCompBasicCheckPointClass& point,
                            int lComb) {
  // Sums the applied values with the load cases held by the calculation data.
  // GetCollectionCombinationAction differs in two ways: it sums the original values, and it takes
  // its factors from the collection it is given.
  return axis_combination_actions::CombinedSum(member, type, *data.LCCollection(), point, lComb,
                                               [](const InternalActionsLoadCaseDataClass& r) { return r.applied(); });
}

double GetCollectionCombinationAction(const VeskCompMemberClass& member, ActionTypeSet type,
                                      const VeskCompCalculationDataClass&, const VeskCompBasicCheckPointClass& point,
                                      int lComb, const VeskCompLoadCaseCollectionClass& collection) {
  // One case number indexes both the given collection and the point's records, so the collection
  // must number its cases as the calculation did. The calculation data argument is not read.
  return axis_combination_actions::CombinedSum(member, type, collection, point, lComb,
                                               [](const InternalActionsLoadCaseDataClass& r) { return r.original(); });
}

double GetCombinationDeflection(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                                const VeskCompBasicCheckPointClass& point, int lComb) {
  const VeskCompLoadCaseCollectionClass& lcs = *data.LCCollection();
  if (!point.GetIntAct(at_Deflect) || !axis_combination_actions::CombinationAt(lcs, lComb)) return 0;
  // Every applied case counts, wherever it stands in the collection.
  std::vector<LoadCaseDeflectionTerm> terms;
  for (int i = 1; i <= lcs.numberOfLoadCases(); ++i) {
    const InternalActionsLoadCaseDataClass* r = axis_combination_actions::CaseAction(point, at_Deflect, i);
    const InternalActionsLoadCaseCombinationDataClass* rc = axis_combination_actions::CaseCombinationAt(r, lComb);
    LoadCaseDeflectionTerm t;
    // A case counts when it is switched on and its deflection record reaches this combination.
    // Other cases still add a term, marked as not applied, so there is one term per load case and
    // term k belongs to case k + 1.
    t.Applied = lcs.GetLoadCase(i)->toApply() && axis_combination_actions::HasCaseCombination(r, lComb);
    t.Factor = lcs.GetCF(lComb, i, member.desStr2());
    t.CreepFactor = GetLoadCaseCreepFactor(member, lcs, point, lComb, i);
    t.Deflection = rc ? rc->shearDef() : 0;
    terms.push_back(t);
  }
  return CombinationDeflection(terms);
}

// Adds up the factored axial force and converts it to a change of length over the segment length
// of this point, not over the whole member. For 50 kN, a 1000 mm segment, a modulus of 10000 MPa
// and an area of 18000 mm² the result is 50 x 1000 x 1000 / (10000 x 18000) = 0.28 mm.
double GetCombinationAxialShortening(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                                     const VeskCompBasicCheckPointClass& point, int lComb) {
  using namespace axis_combination_actions;
  const VeskCompLoadCaseCollectionClass& lcs = *data.LCCollection();
  const VeskCompLoadCombinationDataClass* comb = CombinationAt(lcs, lComb);
  const SpanMaterialDataClass* record = point.spanMaterialData;
  if (!record || !comb || !point.GetIntAct(at_Axial)) return 0;
  double n = 0;
  for (int i = 1; i <= lcs.numberOfLoadCases(); ++i) {
    // The factors come from combFactors under every design method, unlike the sums that go through
    // FactorSet.
    double f = FactOf(comb->combFactors(), i);
    const InternalActionsLoadCaseDataClass* r = CaseAction(point, at_Axial, i);
    if (!lcs.GetLoadCase(i)->toApply() || f == 0 || !r) continue;
    // The sign of each case's own force picks its creep factor, not the sign of the total, so two
    // cases of one combination may creep differently.
    const double c = GetAxialCreepFactor(member, lcs, point, i, lComb, r->applied() > 0);
    if (IsTimber(point)) f *= c;
    if (IsRoundTimber(point)) f *= J9Of(point);
    n += r->applied() * f;
  }
  const auto& b = record->basicData;
  // For timber with a lamination type set, CSA is taken as the area of the whole section;
  // otherwise it is the area of one piece and is multiplied by their number. Two pieces of 9000
  // mm² give 18000 mm².
  const double area =
      b.MaterialType == smt_Timber && record->spanData.LamType != lt_None ? b.CSA : b.NumberOfLams * b.CSA;
  // Also keeps the division below from meeting a zero or negative stiffness.
  if (std::fabs(n) <= kTol || area <= 0 || b.YMod <= 0) return 0;
  // N s / (E A): kN x mm x 1000 / (MPa x mm²) in mm.
  return n * data.SegmentLength(&point) * 1000 / (b.YMod * area);
}

namespace axis_combination_actions {

// Swaps top and bottom and leaves any other height alone, so turning over twice gives the first
// height back.
LoadHeightTypeSet TurnedOver(LoadHeightTypeSet h) { return h == lht_Top ? lht_Bottom : h == lht_Bottom ? lht_Top : h; }

}  // namespace axis_combination_actions

// Finds the least stable load height among the cases that cause moment at the point. As entered,
// it answers with the side the user gave; otherwise with the side relative to the compressed edge.
// The result is empty when no case with a factor has moment here, and callers must allow for that.
std::optional<LoadHeightTypeSet> CombinationLoadHeight(const VeskCompMemberClass& member,
                                                       const VeskCompCalculationDataClass& data,
                                                       const VeskCompBasicCheckPointClass& point, int lComb,
                                                       bool asEntered) {
  using namespace axis_combination_actions;
  const VeskCompLoadCaseCollectionClass& lcs = *data.LCCollection();
  // A case with no moment here does not steer the height.
  const auto momentOf = [&](int i) {
    const InternalActionsLoadCaseDataClass* r = CaseAction(point, at_Moment, i);
    const double a = r ? r->applied() : 0;
    return std::isfinite(a) && std::fabs(a) > kTol ? a : 0.0;
  };
  // The whole sum must be known before the first height is judged, because its sign decides for
  // every case whether the side turns over. Hence two passes over the same cases.
  double combined = 0;
  if (!asEntered)
    ForEachAppliedFactor(member, lcs, at_Moment, lComb, [&](int i, double f) { combined += f * momentOf(i); });
  // Top, then the shear centre, then the bottom: the least stable governs.
  const auto severity = [](LoadHeightTypeSet h) { return h == lht_Top ? 2 : h == lht_Bottom ? 0 : 1; };
  std::optional<LoadHeightTypeSet> governing;
  ForEachAppliedFactor(member, lcs, at_Moment, lComb, [&](int i, double) {
    const double a = momentOf(i);
    if (a == 0) return;
    const CheckPointLoadCaseDataClass* height = PointCaseAt(point, i);
    LoadHeightTypeSet h = height ? height->loadCaseData.LoadHeightType : lht_Center;
    // Case moments of -10 at factor 1.2 and 4 at factor 1.5 combine to -6, so both heights turn
    // over, even that of the second case with its positive moment: a load entered at the bottom
    // then counts as top and governs. If the sum is practically 0, each case goes by the sign of
    // its own moment.
    if (asEntered) {
      // The cases record a cantilever's top as its bottom: read it back.
      if (point.pointData.IsOnCant) h = TurnedOver(h);
    } else if ((std::fabs(combined) > kTol ? combined : a) < 0) {
      // The combination's hogging moment compresses the bottom edge: the
      // load's side turns over.
      h = TurnedOver(h);
    }
    if (!governing || severity(h) > severity(*governing)) governing = h;
  });
  return governing;
}

void UpdateCombinationLoadRatio(const VeskCompMemberClass& member, ActionTypeSet type,
                                const VeskCompCalculationDataClass& data, VeskCompBasicCheckPointClass& point,
                                int lComb) {
  using namespace axis_combination_actions;
  const VeskCompLoadCaseCollectionClass& lcs = *data.LCCollection();
  // Whether the point stands on a reaction is settled once by its distance and handed to
  // CombinationLoadRatio with the two sums.
  const bool atReaction = data.FindReactionAtDistance(point.distance()) != nullptr;
  CheckPointCombinationDataClass* record = PointCombinationAt(point, lComb);
  double total = 0, longTerm = 0;
  ForEachAppliedFactor(member, lcs, type, lComb, [&](int i, double f) {
    // The creep factor is needed for every action type, although it multiplies the deflection
    // alone: for the other types it tells which cases are long-term.
    const double c = GetLoadCaseCreepFactor(member, lcs, point, lComb, i);
    if (type == at_Deflect) {
      if (IsTimber(point)) f *= c;
      if (IsRoundTimber(point)) f *= J9Of(point);
    }
    const InternalActionsLoadCaseDataClass* r = CaseAction(point, type, i);
    if (!r) return;
    total += f * r->applied();
    // A case with creep above 1 is long-term. Factored moments of 12 with creep 2 and 6 with creep
    // 1 give a total of 18, of which 12 is long-term. A point that is not timber has creep 1
    // throughout, so its long-term part stays 0.
    if (c > 1) longTerm += f * r->applied();
  });
  // Without a record for the combination there is nowhere to store the ratio. Past this line, a
  // moment without a governing height leaves the stored height as it was.
  if (!record) return;
  if (type == at_Moment)
    if (const std::optional<LoadHeightTypeSet> h = CombinationLoadHeight(member, data, point, lComb, false))
      record->combData.LoadHeightType = *h;
  record->SetLoadRatio(type, CombinationLoadRatio(total, longTerm, atReaction));
}

double GetCombinationLateralReaction(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                     int reaction, bool factored) {
  // Across a sloping member into the vertical; an upright member's
  // reaction is already horizontal and is left as it is.
  const double c = std::cos(member.pitch() * M_PI / 180);
  // At a pitch of 60 degrees the cosine is 0.5, and a reaction of 10 across the member becomes 20.
  // At 90 degrees the cosine is only rounding residue, and dividing by it would blow the reaction
  // up, so the divisor is then 1.
  const double divisor = std::fabs(c) > 1e-6 ? c : 1;
  const double sum = axis_combination_actions::ReactionSum(
      member, axis, lComb, reaction, factored,
      [&](const LCCalcReactionDataClass& r) { return r.lateralReaction() / divisor; });
  return std::fabs(sum) < 0.01 ? 0 : sum;
}

// Summed like the lateral reaction, but the pitch plays no part: the moment is not divided by the
// cosine.
double GetCombinationLateralMoment(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                   int reaction, bool factored) {
  const double sum = axis_combination_actions::ReactionSum(
      member, axis, lComb, reaction, factored, [](const LCCalcReactionDataClass& r) { return r.lateralMoment(); });
  return std::fabs(sum) < 0.01 ? 0 : sum;
}

double GetSupportAxialForce(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction,
                            bool) {
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  using namespace axis_combination_actions;
  const CalcReactionClass* r = data ? ReactionAt(*data, reaction) : nullptr;
  const VeskCompLoadCombinationDataClass* comb = data ? CombinationAt(*data->LCCollection(), lComb) : nullptr;
  if (!r || !comb) return 0;
  const VeskCompLoadCaseCollectionClass& lcs = *data->LCCollection();
  double result = 0;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
    if (std::fabs(p->distance() - r->distance()) > 1e-6) continue;
    // Several check points can stand at the distance of the reaction. Starting again at each one
    // makes the last of them give the result; without this line two points of 12 would add up to
    // 24.
    result = 0;
    for (int d = 1; d <= lcs.numberOfLoadCases(); ++d)
      if (lcs.GetLoadCase(d)->toApply())
        if (const auto* a = axis_combination_actions::CaseAction(*p, at_Axial, d)) result += comb->GetFact(d) * a->applied();
  }
  return std::fabs(result) < 0.02 ? 0 : result;
}

double GetSupportAxialHorizontalReaction(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                         int support, bool) {
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const VeskCompMemberSupportClass* s = AxisSupport(member, axis, support);
  // The same number picks the reaction and the support, so the reactions must stand in the order
  // of the axis's supports. A support that is not fixed laterally takes no horizontal part.
  if (!data || !axis_combination_actions::ReactionAt(*data, support) || !s || !s->lateralFixed()) return 0;
  // The axial force runs along the member, so its horizontal part is the force times the cosine of
  // the pitch: 10 at 60 degrees gives 5, and an upright member gives 0.
  const double h = std::cos(member.pitch() * M_PI / 180) * GetSupportAxialForce(member, axis, lComb, support);
  return std::fabs(h) < 0.01 ? 0 : h;
}

namespace axis_combination_actions {

// The movement of a frame node across its span: the local Y component for
// the X axis (in the frame's plane), the local Z component for the Y axis,
// with the span's axes built as the frame span builds them.
double FrameTransverseMovement(const TPoint3D& i, const TPoint3D& j, const std::array<double, 3>& u, bool xAxis) {
  // For a span along global X the local Y is global Y and the local Z is global Z, so a movement
  // of (0, -5, 2) reads -5 for the X axis and 2 for the Y axis. Swapping i and j leaves the first
  // value alone but reverses the sign of the second, so the nodes must come in the member's own
  // direction.
  const double d[3] = {double(j.X) - i.X, double(j.Y) - i.Y, double(j.Z) - i.Z};
  // A vertical span is parallel to global Y, and the cross product with that reference would be
  // zero. It takes negative X as its reference instead, which makes its local Y point along
  // negative X.
  const bool vertical = std::fabs(d[0]) < 1e-6 && std::fabs(d[2]) < 1e-6;
  const double ref[3] = {vertical ? -1.0 : 0.0, vertical ? 0.0 : 1.0, 0.0};
  const auto cross = [](const double* a, const double* b, double* r) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
  };
  const auto unit = [](double* a) {
    const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (l <= 1e-9) return false;
    for (int k = 0; k < 3; ++k) a[k] /= l;
    return true;
  };
  double n[3], y[3];
  cross(d, ref, n);
  if (!unit(n)) return 0;  // a span of no length has no direction
  // The product uses the span vector at full length, so y has to be brought to unit length as
  // well, although n already has it.
  cross(n, d, y);
  if (!unit(y)) return 0;
  const double* axisOf = xAxis ? y : n;
  return axisOf[0] * u[0] + axisOf[1] * u[1] + axisOf[2] * u[2];
}

}  // namespace axis_combination_actions

namespace axis_combination_actions {

// The frame span of the member's span s about the axis, with its nodes at
// the member span's start and end; nothing without the frame or the span.
struct FrameSpanEnds {
  // The pointers are borrowed from the frame and the member, so the record should not be kept
  // after either changes.
  const IVeskCompFrameResults* frame = nullptr;
  const VeskCompMemberSpanClass* memberSpan = nullptr;
  const VeskCompFrameNodeClass* start = nullptr;
  const VeskCompFrameNodeClass* end = nullptr;
};
std::optional<FrameSpanEnds> FrameSpanEndsOf(const VeskCompMemberClass& member, bool xAxis, int s) {
  if (member.memberType() != mt_CompFrameAltGeo) return std::nullopt;
  const auto* frame = dynamic_cast<const IVeskCompFrameResults*>(member.frameModel());
  if (!frame) return std::nullopt;
  // The member names its frame spans in one text separated by spaces, in the order of its own
  // spans. Span numbers start at 1, hence the shift by one when a name is picked.
  const QStringList names = member.spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const VeskCompMemberSpanClass* ms = member.GetMemberXYSpan(xAxis, s);
  const VeskCompFrameMemberSpanClass* fs = s >= 1 && s <= names.size() ? frame->FrameSpanByName(names[s - 1]) : nullptr;
  if (!ms || !fs || !fs->INode() || !fs->JNode()) return std::nullopt;
  // The frame may run a span against the member's direction. If the member span begins at N2 while
  // the frame span goes from N1 to N2, the nodes are exchanged, so that start is N2 and end is N1.
  const bool same = ms->INode() && VeskSameText(ms->INode()->name(), fs->INode()->name());
  return FrameSpanEnds{frame, ms, static_cast<const VeskCompFrameNodeClass*>(same ? fs->INode() : fs->JNode()),
                       static_cast<const VeskCompFrameNodeClass*>(same ? fs->JNode() : fs->INode())};
}

// The chord between the span's moved end nodes at the point.
double Chord(const FrameDeflectionPoint& p);

// A node's movement across the span under load case lCase of combination
// lComb (the combination with 0), times the creep factor; none where the
// member checks its own deflection alone.
double FrameNodeMovement(const VeskCompMemberClass& member, const FrameSpanEnds& ends, LoadAxisTypeSet axis,
                         int lComb, int lCase, const VeskCompFrameNodeClass* node, double creep) {
  // When the member's own deflection is checked alone, the nodes count as unmoved.
  // FrameCorrectedDeflection then still gives a result, with a chord of 0.
  if (member.compData.CheckLocalDeflection) return 0.0;
  // The three results are read by casting 0, 1 and 2 to the action type and are then used as
  // global X, Y and Z components, so the first three values of that enum must remain the movements
  // in this order.
  std::array<double, 3> u{};
  for (int c = 0; c < 3; ++c)
    u[size_t(c)] = lCase > 0 ? ends.frame->GetResult(member, axis, lComb, lCase, node, FrameActionTypeSet(c), true)
                             : ends.frame->GetTotalResultSum(member, axis, lComb, node, FrameActionTypeSet(c), true, false);
  return creep * FrameTransverseMovement(ends.start->point(), ends.end->point(), u, axis == lat_XAxis);
}

}  // namespace axis_combination_actions

// Asks whether any end node moves across any span, about either axis, under combination 1, which
// is the one whose movements the frame's creep factor multiplies. The movement is read with factor
// 1, so the answer does not depend on the creep factor itself.
bool FrameCreepMovesMember(const VeskCompMemberClass& member) {
  using namespace axis_combination_actions;
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis})
    for (int s = 1; s <= member.GetNumberOfMemberXYSpans(axis == lat_XAxis); ++s)
      if (const std::optional<FrameSpanEnds> ends = FrameSpanEndsOf(member, axis == lat_XAxis, s))
        for (const VeskCompFrameNodeClass* node : {ends->start, ends->end})
          if (std::fabs(FrameNodeMovement(member, *ends, axis, 1, 0, node, 1.0)) > 1e-9) return true;
  return false;
}

// Collects what the chord formulas need: the movements of the span's two nodes, the value at the
// point, and the values at the first and last check points of the axis, read through storedAt.
// Empty for a member that is not on a frame; the callers then keep the value they passed in.
std::optional<double> FrameCorrectedDeflection(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                               const VeskCompCalculationDataClass& data,
                                               const VeskCompCheckPointClass& point, int lComb, int lCase,
                                               double value, const std::function<double(int)>& storedAt) {
  using namespace axis_combination_actions;
  const bool xAxis = axis == lat_XAxis;
  const int s = point.spanIndex();
  const std::optional<FrameSpanEnds> ends = FrameSpanEndsOf(member, xAxis, s);
  if (!ends) return std::nullopt;
  const VeskCompMemberSpanClass* ms = ends->memberSpan;
  // The frame's creep factor multiplies the node movements of the loads of
  // combination 1; the member's own deflection has crept by its cases.
  const double creep = lComb == 1 ? FrameCreepFactor(member) : 1.0;
  const auto moved = [&](const VeskCompFrameNodeClass* node) {
    return FrameNodeMovement(member, *ends, axis, lComb, lCase, node, creep);
  };
  FrameDeflectionPoint p;
  p.x = point.distance();
  p.spanStart = ms->IOnLength();
  p.spanLength = ms->spanLength();
  const int spans = member.GetNumberOfMemberXYSpans(xAxis);
  // A member with a single cantilever span counts as a first cantilever only, since the last one
  // also requires a span number above 1. The two flags are therefore never both set.
  p.firstCantilever = s == 1 && ms->isCantilever();
  p.lastCantilever = s == spans && s > 1 && ms->isCantilever();
  p.hs = moved(ends->start);
  p.he = moved(ends->end);
  p.value = value;
  p.d1 = storedAt(1);
  p.dn = storedAt(data.numberOfCheckPoints());
  // A case number above 0 selects the formula for load case values, whose sign is the opposite of
  // the combination's. Case 0 stands for the combination as a whole.
  return lCase > 0 ? FrameLoadCaseDeflection(p) : FrameCombinationDeflection(p);
}

std::optional<FrameSupportMovement> FrameSupportMovementAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                          int spanIndex, double distance, int lComb) {
  using namespace axis_combination_actions;
  if (member.compData.CheckLocalDeflection) return std::nullopt;
  const std::optional<FrameSpanEnds> ends = FrameSpanEndsOf(member, axis == lat_XAxis, spanIndex);
  if (!ends) return std::nullopt;
  FrameDeflectionPoint p;
  p.x = distance;
  p.spanStart = ends->memberSpan->IOnLength();
  p.spanLength = ends->memberSpan->spanLength();
  // The movements are read without creep because the factor is returned beside the chord, leaving
  // the caller to join the two; applying it here as well would count it twice.
  p.hs = FrameNodeMovement(member, *ends, axis, lComb, 0, ends->start, 1.0);
  p.he = FrameNodeMovement(member, *ends, axis, lComb, 0, ends->end, 1.0);
  return FrameSupportMovement{Chord(p), lComb == 1 ? FrameCreepFactor(member) : 1.0};
}

double GetCheckPointDeflection(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                               int checkPoint, int lComb, int lCase) {
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  using namespace axis_combination_actions;
  const VeskCompCheckPointClass* p = data ? PointAt(*data, checkPoint) : nullptr;
  const InternalActionsLoadCaseDataClass* r = p ? CaseAction(*p, at_Deflect, lCase) : nullptr;
  const InternalActionsLoadCaseCombinationDataClass* rc = CaseCombinationAt(r, lComb);
  // A record here proves that the axis data and the point exist too, so both can be used below
  // without another test.
  if (!rc) return 0;
  // Reads the same case and combination at another check point, giving 0 where that point has no
  // such record.
  const auto stored = [&](int n) {
    const VeskCompCheckPointClass* q = PointAt(*data, n);
    const InternalActionsLoadCaseCombinationDataClass* c =
        q ? CaseCombinationAt(CaseAction(*q, at_Deflect, lCase), lComb) : nullptr;
    return c ? c->resultValue() : 0.0;
  };
  // Without a frame model to correct it by, a frame member keeps its own
  // deflection rather than none.
  return FrameCorrectedDeflection(member, axis, *data, *p, lComb, lCase, rc->resultValue(), stored)
      .value_or(rc->resultValue());
}

// The same path as for a single case, but on the combined results, with case 0 so that the node
// movements are the combination's totals and the stored sign is kept.
double GetCombinationCheckPointDeflection(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int checkPoint,
                                          int lComb) {
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  using namespace axis_combination_actions;
  const VeskCompCheckPointClass* p = data ? PointAt(*data, checkPoint) : nullptr;
  const InternalActionsCombinationDataClass* c = ActionCombinationAt(p ? p->GetIntAct(at_Deflect) : nullptr, lComb);
  if (!c) return 0;
  const auto stored = [&](int n) {
    const VeskCompCheckPointClass* q = PointAt(*data, n);
    const InternalActionsCombinationDataClass* a = ActionCombinationAt(q ? q->GetIntAct(at_Deflect) : nullptr, lComb);
    return a ? a->resultValue() : 0.0;
  };
  return FrameCorrectedDeflection(member, axis, *data, *p, lComb, 0, c->resultValue(), stored)
      .value_or(c->resultValue());
}

namespace axis_combination_actions {

// A straight line between the two node movements. With 2 at the start, 6 at the end, a span from
// 1000 of length 4000 and a point at 2000, the chord is 2 + 1000 x 4 / 4000 = 3. A span without
// length gives the start's movement and avoids the division.
double Chord(const FrameDeflectionPoint& p) {
  if (p.spanLength <= 0) return p.hs;
  return p.hs + (p.x - p.spanStart) * (p.he - p.hs) / p.spanLength;
}

double ShareAlong(const FrameDeflectionPoint& p, double value) {
  return p.spanLength > 0 ? (p.x - p.spanStart) * value / p.spanLength : 0;
}

}  // namespace axis_combination_actions

double FrameCombinationDeflection(const FrameDeflectionPoint& p) {
  using namespace axis_combination_actions;
  // In an ordinary span the stored value sits on the chord: a chord of 3 and a value of 5 give 8.
  // In a first cantilever the line from d1 at the start to 0 at the end is taken off: with d1 = 4
  // the free end, whose stored value is d1, gives the chord alone, and a value of 1.5 halfway adds
  // 1.5 - 4 + 2 = -0.5 to it.
  const double c = Chord(p);
  // A cantilever's stored values hang from its root's slope; the root's
  // movement is carried by the chord instead.
  if (p.firstCantilever) return c + p.value - p.d1 + ShareAlong(p, p.d1);
  if (p.lastCantilever) return c + p.value + p.dn - ShareAlong(p, p.dn);
  return c + p.value;
}

// The three stored values change sign together because the cantilever formulas mix them, while the
// node movements keep theirs. A chord of 3 with a stored value of -5 gives 8.
double FrameLoadCaseDeflection(const FrameDeflectionPoint& p) {
  FrameDeflectionPoint reversed = p;
  reversed.value = -p.value;
  reversed.d1 = -p.d1;
  reversed.dn = -p.dn;
  return FrameCombinationDeflection(reversed);
}

bool GetDeflectionLimits(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                         int lComb, double spanLength, const QString& designType, DeflectionLimitValues& out) {
  using namespace axis_combination_actions;
  const VeskCompLoadCombinationDataClass* comb = CombinationAt(collection, lComb);
  // The combination does not hold the limits directly but the number of the combination whose
  // limits apply to it, and limit state design keeps a separate number for this. A number of 0
  // means no limits of its own.
  const int number = !comb ? 0
                     : member.markDesignMethod() == dmt_LimitState
                         ? int(comb->combinationData.LSServiceDeflectionNumber)
                         : int(comb->deflectionNumber());
  const auto limitsOf = [&](int n) -> std::optional<DeflectionLimitValues> {
    const VeskCompLoadCombinationDataClass* c = CombinationAt(collection, n);
    if (!c) return std::nullopt;
    const Deflection1MagnitudeClass* d = c->deflectionLim1();
    return DeflectionLimitValues{d->maximum(), double(d->ratio()), d->cantMax()};
  };
  std::optional<DeflectionLimitValues> own, first;
  if (number > 0) own = limitsOf(number);
  // Combinations after the first are also given the limits of combination 1, unless live load
  // deflection alone is to be checked. This is skipped when the combination has no limits of its
  // own.
  if (own && !member.compData.LiveLoadDeflectionOnly && lComb > 1) first = limitsOf(1);
  const bool strength = designType.trimmed().toUpper() == QStringLiteral("LS1");
  const bool found = CombinationDeflectionLimits(spanLength, member.compData.DeflectionSpanLimit, own, first,
                                                 strength, out);
  return found;
}

// Raises the critical records of the combination where this point is worse than what they hold.
// The records are not lowered or cleared here, so they must be reset before a new calculation, or
// old maxima would remain. The design values are indexed by action type.
void UpdateCheckPointCriticalValues(const VeskCompMemberClass& member, VeskCompCalculationDataClass& data,
                                    const VeskCompBasicCheckPointClass& point, int lComb,
                                    const double (&designValues)[kActionTypeCount]) {
  using namespace axis_combination_actions;
  CalculationCombinationDataClass* comb = CombinationResultAt(data, lComb);
  // Points standing on a reaction are passed over, so they do not become critical for any action
  // here.
  if (!comb || data.FindReactionAtDistance(point.distance())) return;
  // A special point has been set off from the place it stands for, so the original distance is
  // recorded. UpdateCombinationBearingRatio does the same.
  const double location = point.pointData.IsSpecial ? point.distanceOrg() : point.distance();
  const auto store = [&](CriticalValuesSaveDataType& d, double ratio, double value) {
    d.CombNumber = lComb;
    d.CheckRatio = ratio;
    d.DesignValue = value;
    d.Location = location;
    d.LocIndex = point.spanIndex();
  };
  for (int t = 0; t < kActionTypeCount; ++t) {
    const ActionTypeSet type = ActionTypeSet(t);
    const InternalActionsClass* action = point.GetIntAct(type);
    const InternalActionsCombinationDataClass* ac = ActionCombinationAt(action, lComb);
    const double a = ac ? ac->checkRatio() : 0;
    if (CriticalValuesClass* cv = comb->GetCriticalValues(type); cv && cv->criticalData.CheckRatio < a)
      store(cv->criticalData, a, designValues[t]);
    SingleCriticalValuesClass* max = comb->maxCriticalValues();
    // Deflection enters the overall maximum only above the member's allowable ratio. With an
    // allowable of 1, a deflection ratio of 0.95 is stored as critical for deflection, while a
    // moment ratio of 0.8 can still hold the overall maximum. Equal ratios keep the point found
    // first.
    if (max && a > max->criticalData.CheckRatio && (type != at_Deflect || a > member.allowableStress())) {
      store(max->criticalData, a, designValues[t]);
      comb->setActionType(type);
    }
  }
}

// Works like UpdateCheckPointCriticalValues for a single action, but takes points on reactions as
// well and has no threshold before the overall maximum. The ratio goes to three places: the
// bearing ratio, the critical record of the action type and the overall maximum, each raised on
// its own.
void UpdateCombinationBearingRatio(VeskCompCalculationDataClass& data, int lComb, ActionTypeSet type, double ratio,
                                   const VeskCompBasicCheckPointClass& point, double value) {
  CalculationCombinationDataClass* comb = axis_combination_actions::CombinationResultAt(data, lComb);
  if (!comb) return;
  if (comb->bearingRatio() < ratio) comb->setBearingRatio(ratio);
  // Where the ratio was found, so that the pages work the bearing at that
  // support and not at the first point: a point beside a support stands for
  // the support itself.
  const auto store = [&](CriticalValuesSaveDataType& d) {
    d.CombNumber = lComb;
    d.CheckRatio = ratio;
    d.DesignValue = value;
    d.Location = point.pointData.IsSpecial ? point.distanceOrg() : point.distance();
    d.LocIndex = point.spanIndex();
  };
  if (CriticalValuesClass* cv = comb->GetCriticalValues(type); cv && cv->criticalData.CheckRatio < ratio)
    store(cv->criticalData);
  SingleCriticalValuesClass* max = comb->maxCriticalValues();
  // The action type is set together with the overall record, so the two always name the same
  // check.
  if (max && ratio > max->criticalData.CheckRatio) {
    store(max->criticalData);
    comb->setActionType(type);
  }
}

SpanMaterialDataClass* GetNeighbourSpanMaterialData(const VeskCompCalculationDataClass& data,
                                                    const VeskCompBasicCheckPointClass& point) {
  const int n = data.numberOfCheckPoints();
  // The flag selects the following span, found from the front; otherwise the preceding span is
  // found from the back. Since the search stops at the first match, the points must be in span
  // order to give the nearest span. With points on spans 1, 1, 2, 2 and 3, a point on span 2 gets
  // the data of span 3 with the flag and of span 1 without it.
  if (point.pointData.OverlapBefore) {
    for (int i = 1; i <= n; ++i)
      if (data.GetCheckPoint(i)->spanIndex() > point.spanIndex()) return data.GetCheckPoint(i)->spanMaterialData;
  } else {
    for (int i = n; i >= 1; --i)
      if (data.GetCheckPoint(i)->spanIndex() < point.spanIndex()) return data.GetCheckPoint(i)->spanMaterialData;
  }
  // Reached at the outer spans, where there is no neighbour on the side asked for, so callers must
  // expect null.
  return nullptr;
}
