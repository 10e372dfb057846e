/*
 * Drives a member through its design cases and keeps the worst ratio of each, so that a stud group
 * can finish on the case that governs. Within a case the order is clear, analyse, resolve
 * manufactured beams, design, summarise, and each stage is entered only while no halt is
 * registered. The compData flags steer the run: the loop changes them, so what depends on their
 * earlier values is read first. CalculateCompMember calls itself for the final pass on the
 * critical case, and the halt handling at its end covers that pass too.
 */
#include "CompMemberCalculation.h"

#include <cmath>

#include "AxisMember.h"  // ItemWithin
#include "CompMemberAnalysis.h"
#include "CompMemberDesign.h"
#include "CompResultSummary.h"
#include "CriticalFactors.h"
#include "DrawingResults.h"
#include "ManufacturedDesignLengths.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskInputCheck.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"

namespace comp_member_calculation {

bool DriverCaseHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

bool DriverShowsEnvelope(const VeskSystemDataClass* settings) {
  // Missing settings or missing component data count as no envelope.
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  return comp && comp->showEnvelope();
}

void RecordAxisCriticalFactor(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                      CriticalFactorsSaveDataType& f) {
  // A critical combination number outside the list gives a null record, and the stored factor then
  // stays as it was.
  const int critical = data.criticalComb();
  const CalculationCombinationDataClass* c = ItemWithin(
      critical, data.numberOfCombinationData(), [&](int i) { return data.GetCombinationData(i); });
  const SingleCriticalValuesClass* m = c ? c->maxCriticalValues() : nullptr;
  if (!m) return;
  const CriticalValuesSaveDataType& v = m->criticalData;
  if (c->actionType() != at_Deflect) {
    // Sizes are compared but the signed value is stored, so f keeps the ratio of largest magnitude
    // seen over both axes.
    if (std::fabs(v.CheckRatio) > std::fabs(f.CheckRatio)) f.CheckRatio = v.CheckRatio;
    return;
  }
  // With an allowable of 1, a deflection ratio of 1.2 replaces a stored 0.9 and brings its
  // deflection and action type along. A ratio of 0.95 goes on to the strength search below, where
  // a worst strength ratio of 0.7 would leave the 0.9 standing.
  if (v.CheckRatio > member.allowableStress()) {
    if (std::fabs(v.CheckRatio) > std::fabs(f.CheckRatio)) {
      f.CheckRatio = v.CheckRatio;
      f.Deflection = v.MaxDeflection;
      f.ActionType = c->actionType();
    }
    return;
  }
  // A passing deflection never names the case; the worst strength ratio does.
  double x = 0;
  // Walks the action types by their enum values, so it relies on at_Axial to
  // at_AxialSupportCrushing being a continuous range. Starting x at 0 means negative ratios drop
  // out.
  for (int t = at_Axial; t <= at_AxialSupportCrushing; ++t) {
    if (t == at_Deflect) continue;
    if (const CriticalValuesClass* cv = c->GetCriticalValues(ActionTypeSet(t)))
      x = std::max(x, cv->criticalData.CheckRatio);
  }
  if (std::fabs(x) > std::fabs(f.CheckRatio)) f.CheckRatio = x;
}

// The drawing points' solution with the products' design lengths.
DrawingPointSolver ManufacturedDrawingSolver(const VeskSystemDataClass* settings) {
  return [solve = MemberDrawingSolver(settings), settings](VeskCompMemberClass& member, LoadAxisTypeSet axis) {
    // The solver has to run first, because the design lengths are resolved on the drawing points
    // it has just built and solved.
    solve(member, axis);
    ResolveManufacturedBeams(member, axis, settings, nullptr, true);
  };
}

}  // namespace comp_member_calculation

using namespace comp_member_calculation;

CriticalFactorsClass* CriticalStressFactor(VeskCompMemberClass& member, int k) {
  if (k < 1) return nullptr;
  // The list is brought up to k before the entry is fetched. An entry of another class comes back
  // as null from the cast.
  member.SetCriticalStressFactorsList(k);
  return dynamic_cast<CriticalFactorsClass*>(member.GetCriticalStressFactor(k));
}

void RecordCriticalStressFactor(VeskCompMemberClass& member, int k, bool runX, bool runY) {
  CriticalFactorsClass* f = CriticalStressFactor(member, k);
  if (!f) return;
  // Both axes write into the same record: X first, then Y replaces it only with a ratio of larger
  // size.
  if (runX) RecordAxisCriticalFactor(member, *member.calculationDataX(), f->factorsData);
  if (runY) RecordAxisCriticalFactor(member, *member.calculationDataY(), f->factorsData);
}

int ChooseCriticalCase(const VeskCompMemberClass& member) {
  double best = 0;
  int chosen = 0;
  for (int i = 1; i <= member.numberOfCriticalStressFactors(); ++i) {
    const auto* f = dynamic_cast<const CriticalFactorsClass*>(member.GetCriticalStressFactor(i));
    // Factors of 0.8, 1.1 and 1.1 give case 2: the strict comparison keeps the first of equals,
    // and starting from 0 leaves out cases without a positive factor.
    if (f && f->factorsData.CheckRatio > best) {
      best = f->factorsData.CheckRatio;
      chosen = i;
    }
  }
  return chosen;
}

void CalculateCompMember(bool fullCalculation, VeskCompMemberClass& member, const VeskSystemDataClass* systemData,
                         VeskProgressClass* progress) {
  // Both axes are tested before the return, so a member lacking spans on both reports both codes
  // at once. Unlike the halt tests further down, the return reacts to any registered code,
  // including one present before the call.
  if (member.GetNumberOfMemberXYSpans(true) == 0) RegisterInputError(icc_NoSpansFirstAxis, QString());
  if (!member.applySameSpan() && member.GetNumberOfMemberXYSpans(false) == 0)
    RegisterInputError(icc_NoSpansSecondAxis, QString());
  if (!InputErrorCodes.IsEmpty()) return;
  // Nothing below moves a node, span, support or rigid point.
  const VeskCompMemberClass::CalculationGeometryScope geometry(member);

  // Read once: the loop below changes CalculateCriticalCase.
  const int loopStart = member.GetloopStart();
  const int loopEnd = member.GetloopEnd();
  const bool findCritical = member.GetfindCritical();
  const bool studs = member.designGroupOfStuds();
  // Has to be settled before the loop, which sets CalculateCriticalCase to true on its first case.
  // In the pass on the critical case the flag is already set on entry, so the envelope is left
  // alone.
  member.compData.UpdateResultEnvelope = studs && !member.compData.CalculateCriticalCase;
  const bool envelope = member.compData.UpdateResultEnvelope && DriverShowsEnvelope(systemData);
  const SpanDeflectionLimitsFor limits = MemberDeflectionLimits(member);
  if (progress && loopEnd > 1) progress->setMax(loopEnd);

  for (int k = loopStart; k <= loopEnd; ++k) {
    if (loopEnd > 1) StepProgress(progress);
    member.ClearCalculationResults();
    bool runX = true;
    // A stud group is designed on X only, whatever lateral load the member could take.
    bool runY = member.canApplyLateralLoad() && !studs;
    member.compData.CurrentCriticalCase = k;
    member.compData.CalculateCriticalCase = true;
    AnalyseCompMember(member, systemData, progress, runX, runY);
    // Panels, ZadUvova and webbed beams take their capacities for the
    // length their moment keeps one sign over.
    if (!DriverCaseHalted()) {
      if (runX) ResolveManufacturedBeams(member, lat_XAxis, systemData, progress, false);
      if (runY && !DriverCaseHalted()) ResolveManufacturedBeams(member, lat_YAxis, systemData, progress, false);
      // Puts the current axis back to X before the design and summary steps, whichever axes were
      // resolved.
      member.setCurrentAxis(lat_XAxis);
    }
    if (!DriverCaseHalted()) {
      if (member.compData.AnalyseLoadsOnly) {
        UpdateCompResultSummary(member, systemData, limits);
      } else {
        DesignCompMember(member, systemData, runX, runY, progress, limits);
        if (!DriverCaseHalted()) {
          UpdateCompResultSummary(member, systemData, limits);
          if (findCritical) RecordCriticalStressFactor(member, k, runX, runY);
        }
      }
    }
    if (envelope) UpdateCompResultEnvelope(member, systemData, ManufacturedDrawingSolver(systemData), limits);
    // Runs before the halt test, so the check points of a halted case are tidied as well.
    TidyCheckPoints(member, systemData, false);
    if (DriverCaseHalted()) break;
  }
  if (envelope) member.SmoothCalculationData(systemData);

  if (!DriverCaseHalted() && fullCalculation && findCritical && studs) {
    // When no case has a positive factor, the case numbers keep their values and the pass below
    // still runs.
    if (const int critical = ChooseCriticalCase(member); critical > 0) {
      member.compData.CriticalCase = critical;
      member.compData.CurrentCriticalCase = critical;
    }
    // Sees CalculateCriticalCase set: the chosen case alone, no envelope.
    member.compData.CalculateCriticalCase = true;
    CalculateCompMember(fullCalculation, member, systemData, progress);
  }
  // Read again after the nested pass, so a halt there also marks the member as held.
  if (DriverCaseHalted()) {
    member.setCalculationStatus(cst_CalculationHeld);
    member.SetToCalculate();
    // Set even when the member does not mark itself: the next calculation
    // starts again from the first case.
    member.compData.CalculateCriticalCase = false;
  }
}
