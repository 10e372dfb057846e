/*
 * Turns one member's loads into a solved beam for each of its two axes, stopping between stages
 * once the halt code is registered. AnalyseCompMember runs the chain in a fixed order: member load
 * cases, calculation load cases, per-axis preparation, check points, then the solution. The member
 * carries the state from stage to stage, including a current axis that moves during preparation
 * and is back on X when the chain reaches its end. Two further functions return callables bound to
 * that kind of state, one reading deflection limits and one rebuilding and solving an axis for
 * drawing.
 */
#include "CompMemberAnalysis.h"

#include <algorithm>
#include <vector>

#include "AxisCheckPoints.h"
#include "AxisCombinationActions.h"
#include "BeamAxisRules.h"  // DeflectionLimitValues
#include "LoadReduction.h"
#include "LoadReductionData.h"
#include "MemberAxisAnalysis.h"
#include "MemberCopeTaperData.h"
#include "MemberDesignVariables.h"
#include "MemberLoadSteps.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskInputCheck.h"
#include "ZeroShearCheckPoints.h"

namespace comp_member_analysis {

// Any other registered code leaves the analysis running.
bool DesignCaseHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// Every combination any of the four load inputs applies, so that trimming
// the calculation inputs to it never drops one.
int LastAppliedDesignCombination(const VeskCompMemberClass& m) {
  // With last applied combinations 3 and 5 in the member's own collections and 7 and 4 in the
  // calculation ones, the result is 7.
  int n = std::max(m.LCCollectionX()->indexOfLastAppliedLoadCombination(),
                   m.LCCollectionY()->indexOfLastAppliedLoadCombination());
  for (const VeskCompCalculationDataClass* d : {m.calculationDataX(), m.calculationDataY()})
    n = std::max(n, d->LCCollection()->indexOfLastAppliedLoadCombination());
  return n;
}

void PrepareDesignCaseAxis(VeskCompMemberClass& m, LoadAxisTypeSet axis, const VeskSystemDataClass* settings) {
  m.setCurrentAxis(axis);
  UpdateMemberDesignVariables(m, axis);
  PrepareCalcLoadCases(axis, m);
  SetMemberCopeTaperData(m, axis, settings);
}

// Reactions and rigid points always; the solution only when the axis runs.
void SolveDesignCaseAxis(VeskCompMemberClass& m, LoadAxisTypeSet axis, bool run, const VeskSystemDataClass* settings,
               VeskProgressClass* progress) {
  // An axis that does not run still gets these records, which is why they come before the test.
  // Support materials are assigned only after a solution that did not halt.
  CreateReactionRecords(m, axis);
  CreateRigidPointRecords(m, axis);
  if (!run || DesignCaseHalted()) return;
  AnalyseMemberAxis(m, axis, settings, false, progress);
  if (!DesignCaseHalted()) AssignSupportMaterials(m, axis);
}

}  // namespace comp_member_analysis

using namespace comp_member_analysis;

void AnalyseCompMember(VeskCompMemberClass& member, const VeskSystemDataClass* settings, VeskProgressClass* progress,
                       bool& runX, bool& runY) {
  BuildMemberLoadCases(member);
  if (DesignCaseHalted()) return;
  bool prepared = false;
  // The && skips the build for an axis the caller has ruled out. The flags are references, so an
  // axis cleared here stays cleared in the caller's later steps.
  runX = runX && BuildMemberCalculationLoadCases(member, lat_XAxis);
  if (!DesignCaseHalted()) {
    runY = runY && BuildMemberCalculationLoadCases(member, lat_YAxis);
    const int n = LastAppliedDesignCombination(member);
    // Both axes take the same n, so a combination number valid on one axis is within the list of
    // the other.
    member.calculationDataX()->UpdateCombinationDataList(n);
    member.calculationDataY()->UpdateCombinationDataList(n);
    if (runX || runY) {
      if (runX) PrepareDesignCaseAxis(member, lat_XAxis, settings);
      if (runY) PrepareDesignCaseAxis(member, lat_YAxis, settings);
      member.setCurrentAxis(lat_XAxis);
      // A halt during preparation leaves this false, which skips the check points and the solution
      // together.
      prepared = !DesignCaseHalted();
    }
  }
  if (prepared) {
    // Each combination's extreme moments are checked where they stand.
    const std::vector<double> peaks = CombinationPeakPositions(member, settings, runX, runY);
    // Both axes get the same peak positions, and each is told whether the other runs. The points
    // of both are built before either axis is solved.
    if (runX) BuildCalculationCheckPoints(member, lat_XAxis, settings, false, runY, peaks);
    if (runY) BuildCalculationCheckPoints(member, lat_YAxis, settings, false, runX, peaks);
    SolveDesignCaseAxis(member, lat_XAxis, runX, settings, progress);
    SolveDesignCaseAxis(member, lat_YAxis, runY, settings, progress);
  }
  // An unloaded member still has points to draw.
  if (!member.hasLoadsToApply()) BuildCalculationCheckPoints(member, lat_XAxis, settings, false, runY);
  member.setCurrentAxis(lat_XAxis);
}

int LoadSharingCaseFor(const QList<LoadSharingCaseText>& cases, const QString& mark) {
  const QString m = mark.toUpper();
  const QString excluded = QLatin1Char('~') + m;
  for (int i = 0; i < cases.size(); ++i) {
    // The "~" form rules a case out wherever it stands, even in the comment. For the mark G42,
    // "G42 'roof" matches (0 is before 4), while "5 'G42" does not (3 is after 2).
    if (!cases[i].toApply) continue;
    const QString text = cases[i].magnitude.toUpper();
    if (text.contains(excluded)) continue;
    const qsizetype g = text.indexOf(m);
    const qsizetype a = text.indexOf(QLatin1Char('\''));
    if (g >= 0 && (a < 0 || g < a)) return i;
  }
  return -1;
}

void PrepareCalcLoadCases(LoadAxisTypeSet axis, VeskCompMemberClass& member) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  // The entries point at the cases rebuilt here: none may outlive its case.
  data->loadReduction()->ClearData();
  StoreCalculationLoadCases(member, axis);
  VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  QList<LoadSharingCaseText> texts;
  for (int i = 1; i <= cases->numberOfLoadCases(); ++i) {
    const VeskCompCalcLoadCaseClass* c = cases->GetLoadCase(i);
    texts.append({c->calcData.ToApply, c->mag()});
  }
  const struct {
    ReductionTypeSet type;
    const char* mark;
  } marks[] = {{rt_G42, "G42"}, {rt_G43, "G43"}, {rt_G45, "G45"}};
  LoadReductionClass* reduction = data->loadReduction();
  for (const auto& m : marks) {
    if (reduction->FindDataForType(m.type)) continue;
    const int i = LoadSharingCaseFor(texts, QString::fromLatin1(m.mark));
    if (i < 0) continue;
    LoadReductionDataClass* entry = reduction->CreateAndAddLoadReductData();
    entry->setDataType(m.type);
    // The search counts from 0 and the collection from 1, so a match at index 2 is load case 3.
    // The entry keeps a pointer into the collection.
    entry->loadCase = cases->GetLoadCase(i + 1);
  }
}

SpanDeflectionLimitsFor MemberDeflectionLimits(const VeskCompMemberClass& member) {
  // The member is captured by reference and must outlive the callable. Its current axis is read at
  // each call, so the caller has to set the axis before asking for limits.
  return [&member](int combination, int span) {
    SpanDeflectionLimits out;
    const VeskCompCalculationDataClass* data = AxisCalculationData(member, member.currentAxis());
    const VeskCompMemberSpanClass* s = member.GetMemberSpan(span);
    if (!data || !s) return out;
    DeflectionLimitValues v;
    out.hasLimits = GetDeflectionLimits(member, *data->LCCollection(), combination, s->spanLength(),
                                        member.desStr2(), v);
    out.CantMax = v.CantileverMaximum;
    out.Ratio = v.Ratio;
    out.Maximum = v.Maximum;
    return out;
  };
}

DrawingPointSolver MemberDrawingSolver(const VeskSystemDataClass* settings) {
  return [settings](VeskCompMemberClass& member, LoadAxisTypeSet axis) {
    // The diagrams pass through every place the design checked (each
    // combination's zero-shear peak among them), so that the extremes they
    // print are the ones checked, whatever grid they are drawn on.
    std::vector<double> checked;
    const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
    // The distances are copied out before the build below, which is given them as extra positions
    // for the same axis.
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i) checked.push_back(data->GetCheckPoint(i)->distance());
    BuildCalculationCheckPoints(member, axis, settings, true, false, checked);
    AnalyseMemberAxis(member, axis, settings, true, nullptr);
  };
}
