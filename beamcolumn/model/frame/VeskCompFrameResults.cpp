// The frame model's result queries: the factored node displacements and
// reactions of one frame load or a whole combination, the report's extreme
// nodes and its page count.
#include <cfloat>
#include <cmath>

#include "VeskCompCalculationData.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "SteelData.h"

// Reads one action out of a result record's text. The record is split at blanks and the wanted
// item is counted from 1: item 1 is skipped, items 2 to 7 are the six actions at the start, 8 to
// 13 those at the end. Moment - Y (4) at the end is 2 + 4 + 6 = 12, so items[11]. An empty string
// means there is no value, which callers must keep apart from "0.0000".
QString VeskCompFrameModelClass::GetMultiFrameActions(FrameActionTypeSet fat, bool fromStart, bool addComment,
                                                      const VeskCompFrameMemberSpanLoadClass* record,
                                                      const QString& memNum, double multiplier) {
  if (!record || fat >= fat_None) return QString();
  const int item = 2 + int(fat) + (fromStart ? 0 : 6);
  const QStringList items = record->loadString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (item > items.size()) return QString();
  bool ok = false;
  const double v = items[item - 1].toDouble(&ok);
  // The product is tested, not just the parsed number, so text such as "nan" and a multiplier that
  // overflows both end as no value.
  if (!ok || !std::isfinite(v * multiplier)) return QString();
  // Callers below turn this text back into a number, so every result they add up is already
  // rounded to four decimals: 0.00004 arrives as 0.
  QString result = QString::number(v * multiplier, 'f', 4);
  if (addComment) {
    static const char* const labels[] = {"Axial - X", "Shear - Y", "Shear - Z", "Torsion - X", "Moment - Y",
                                         "Moment - Z"};
    result += QLatin1Char('\'') + QLatin1String(labels[fat]) + QStringLiteral(" from memb. ") + memNum +
              QStringLiteral(", M.Frame");
  }
  return result;
}

// Looks a combination up by its place among those that are set; nothing is assigned. Combination 1
// counts whether set or not. With combinations 2 and 4 set and 3 not, lComb 3 gives combination 4.
// Null means there is no such place.
VeskCompFrameLoadCombinationClass* VeskCompFrameModelClass::SetLoadCombination(int lComb) const {
  if (lComb < 1) return nullptr;
  if (lComb == 1) return GetLoadCombination(1);
  int n = 1;
  for (int i = 2; i <= numberOfLoadCombinations(); ++i)
    if (GetLoadCombination(i)->isSet() && ++n == lComb) return GetLoadCombination(i);
  return nullptr;
}

// Member loads and additional loads are switched on separately, and the load's type decides which
// switch applies. A load of another type is not counted.
bool VeskCompFrameModelClass::CountsInResults(const VeskCompFrameLoadClass* load) const {
  if (!load || !load->apply()) return false;
  return (load->loadType() == flt_Load && useMemberLoads()) || (load->loadType() == flt_Result && useAdditionalLoads());
}

// Gives one load's result at a node times the combination factor of the member's matching load
// case. Whatever is absent on the way (node, record, number, calculation data or case) makes the
// contribution 0, so sums can call it for every load without checks.
double VeskCompFrameModelClass::ResultOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                         const VeskCompFrameLoadClass* load, const VeskCompFrameNodeClass* fn,
                                         FrameActionTypeSet fat, bool fromStart) const {
  if (!fn || !CountsInResults(load)) return 0;
  // A load case's results are kept under its name, or under the name of
  // its linear analysis (a MultiFrame file's "DEAD (Linear)").
  const VeskCompFrameMemberSpanLoadClass* r = fn->GetLoadByNameAndType(load->name(), flt_Result);
  if (!r && load->loadType() == flt_Load)
    r = fn->GetLoadByNameAndType(load->name() + QStringLiteral(" (Linear)"), flt_Result);
  if (!r) return 0;
  bool ok = false;
  const double value = GetMultiFrameActions(fat, fromStart, false, r, QString(), 1).toDouble(&ok);
  if (!ok) return 0;
  const VeskCompCalculationDataClass* data = axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return 0;
  // Every case to apply is searched, also one behind a case that is not.
  for (int c = 1; c <= cases->numberOfLoadCases(); ++c) {
    const VeskCompLoadCaseClass* lc = cases->GetLoadCase(c);
    // The case may carry the record's name or the load's own, which differ when the " (Linear)"
    // record was found. The first match ends the search, so a second case with the same source
    // adds nothing.
    if (lc->toApply() && (VeskSameText(lc->sourceLoadName(), r->name()) || VeskSameText(lc->sourceLoadName(), load->name())))
      return value * cases->GetCF(lComb, c, member.desStr2());
  }
  // A frame result without an applied load case of that source has no factor and counts as 0.
  return 0;
}

double VeskCompFrameModelClass::GetResult(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                          int lCase, const VeskCompFrameNodeClass* fn, FrameActionTypeSet fat,
                                          bool fromStart) const {
  // lComb is used in two ways: here it is a place among the set combinations, while ResultOf
  // passes it unchanged to GetCF. lCase is the load's position within the combination found.
  const VeskCompFrameLoadCombinationClass* comb = SetLoadCombination(lComb);
  return comb ? ResultOf(member, axis, lComb, comb->GetFrameLoad(lCase), fn, fat, fromStart) : 0;
}

double VeskCompFrameModelClass::GetResultSum(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                             const VeskCompFrameNodeClass* fn, FrameActionTypeSet fat,
                                             bool fromStart) const {
  const VeskCompFrameLoadCombinationClass* comb = SetLoadCombination(lComb);
  double sum = 0;
  for (int j = 1; comb && j <= comb->numberOfFrameLoads(); ++j)
    sum += ResultOf(member, axis, lComb, comb->GetFrameLoad(j), fn, fat, fromStart);
  return sum;
}

// Combination 1 acts together with each other combination, so its sum is added to theirs. If
// combination 1 gives 12 and combination 3 gives 5, the total for 3 is 17, while the total for 1
// stays 12 and is not doubled.
double VeskCompFrameModelClass::GetTotalResultSum(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                  int lComb, const VeskCompFrameNodeClass* fn,
                                                  FrameActionTypeSet fat, bool fromStart,
                                                  bool liveLoadDeflectionOnly) const {
  const double own = GetResultSum(member, axis, lComb, fn, fat, fromStart);
  if (liveLoadDeflectionOnly || lComb == 1) return own;
  return GetResultSum(member, axis, 1, fn, fat, fromStart) + own;
}

// Finds, for each of the first three actions, the nodes with the largest and the smallest value.
// Only the nodes are kept, and an entry stays null when no value was met. fromStart picks the
// displacements, otherwise the reactions. showReactions chooses between sums over combinations and
// the single loads of combination 1.
void VeskCompFrameModelClass::FindReportMaximumMinimum(bool fromStart, bool showLinear, bool showReactions) {
  const double creep = fromStart ? frameCreepFactor() : 1.0;
  p_NodeMax = {};
  p_NodeMin = {};
  std::array<double, 3> maximum, minimum;
  // With these limits the first value met becomes both maximum and minimum. The comparisons are
  // strict, so on a tie the earlier node stays.
  maximum.fill(-DBL_MAX);
  minimum.fill(DBL_MAX);
  const VeskCompFrameLoadCombinationClass* first = GetLoadCombination(1);
  // The multiplier of the frame load at position j of a combination: the
  // creep factor for displacements of loads applied in combination 1.
  const auto multiplierAt = [&](int j) {
    if (!fromStart) return 1.0;
    // Position j is looked up in combination 1 even while another combination is being summed.
    const VeskCompFrameLoadClass* f = first ? first->GetFrameLoad(j) : nullptr;
    return f && f->apply() ? creep : 1.0;
  };
  const auto valueOf = [&](const VeskCompFrameNodeClass* node, const VeskCompFrameLoadClass* f, int c,
                           double multiplier) -> std::optional<double> {
    // No value is returned as nullopt and not as 0, otherwise a node without a record could become
    // the minimum of a set of positive values.
    const VeskCompFrameMemberSpanLoadClass* r = node->GetLoadByNameAndType(f->name(), flt_Result);
    bool ok = false;
    const double v = GetMultiFrameActions(FrameActionTypeSet(c), fromStart, false, r, QString(), multiplier).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
  };
  const auto sumOf = [&](const VeskCompFrameNodeClass* node, const VeskCompFrameLoadCombinationClass* comb, int c) {
    double s = 0;
    for (int j = 1; j <= comb->numberOfFrameLoads(); ++j)
      if (const VeskCompFrameLoadClass* f = comb->GetFrameLoad(j); CountsInResults(f))
        if (auto v = valueOf(node, f, c, multiplierAt(j))) s += *v;
    return s;
  };
  for (int i = 1; i <= numberOfNodes(); ++i) {
    VeskCompFrameNodeClass* node = GetNode(i);
    if (printDesignedMembersOnly() && !node->isDesigned()) continue;
    // Nodes without a support are left out of the reaction extremes.
    if (!fromStart && !node->hasSupport()) continue;
    const auto take = [&](int c, double v) {
      if (v > maximum[size_t(c)]) {
        maximum[size_t(c)] = v;
        p_NodeMax[size_t(c)] = node;
      }
      if (v < minimum[size_t(c)]) {
        minimum[size_t(c)] = v;
        p_NodeMin[size_t(c)] = node;
      }
    };
    if (showReactions) {
      for (int k = 1; k <= numberOfLoadCombinations(); ++k) {
        const VeskCompFrameLoadCombinationClass* comb = GetLoadCombination(k);
        if (!comb->isSet()) continue;
        // As in GetTotalResultSum, combination 1 is added to every other combination but not to
        // itself.
        for (int c = 0; c < 3; ++c)
          take(c, k == 1 ? sumOf(node, comb, c) : sumOf(node, first, c) + sumOf(node, comb, c));
      }
      continue;
    }
    for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j) {
      const VeskCompFrameLoadClass* f = first->GetFrameLoad(j);
      if (printDesignedMembersOnly() && !LoadIsSet(f->name())) continue;
      // This branch does not ask whether a load is applied. One that is not still takes part, only
      // without the creep factor.
      if (f->loadType() != (showLinear ? flt_Load : flt_Result)) continue;
      const double multiplier = fromStart && f->apply() ? creep : 1.0;
      for (int c = 0; c < 3; ++c)
        if (auto v = valueOf(node, f, c, multiplier)) take(c, *v);
    }
  }
}

// Counts from none to three pages: input data, node actions and node results. A page counts only
// if it would have content, so the last two need both a component and a kind of result. Nonlinear
// kinds count only when combination 1 has a nonlinear load: X results with nothing but nonlinear
// deflections chosen give no page without one.
int VeskCompFrameModelClass::viewTotalPages() const {
  const auto on = [this](FrameViewFlag f) { return viewFlag(f); };
  const VeskCompFrameLoadCombinationClass* first = GetLoadCombination(1);
  const bool nonlinear = first && first->hasNonlinearLoad();
  int pages = 0;
  if (on(fvf_ShowDrawing) || on(fvf_ShowNodeData) || on(fvf_ShowMaterialData) || on(fvf_ShowAppliedLoads) ||
      on(fvf_ShowJointLoads))
    ++pages;
  if ((on(fvf_ShowAxialAtNode) || on(fvf_ShowShearAtNode) || on(fvf_ShowMomentAtNode)) &&
      (on(fvf_ShowNodeActionsL) || (on(fvf_ShowNodeActionsNL) && nonlinear)))
    ++pages;
  const bool anySet = anyLCIsSet();
  if ((on(fvf_ShowNodeResultsX) || on(fvf_ShowNodeResultsY) || on(fvf_ShowNodeResultsZ)) &&
      (on(fvf_ShowNodeDeflectionL) || (on(fvf_ShowNodeDeflectionNL) && nonlinear) || on(fvf_ShowNodeReactionL) ||
       (on(fvf_ShowNodeReactionNL) && nonlinear) || (on(fvf_ShowNodeLCDeflections) && anySet) ||
       (on(fvf_ShowNodeLCReactions) && anySet)))
    ++pages;
  return pages;
}
