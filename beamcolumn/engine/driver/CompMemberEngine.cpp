#include "CompMemberEngine.h"

#include <cmath>

#include "AxisCheckPoints.h"
#include "AxisCombinationActions.h"
#include "AxisLoadUnits.h"
#include "CompMemberAnalysis.h"
#include "CompMemberCalculation.h"
#include "DrawingResults.h"
#include "MemberCopeTaperData.h"
#include "MemberDesignVariables.h"
#include "MemberLoadSteps.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskInputCheck.h"

namespace comp_member_engine {

LoadAxisTypeSet EngineAxisOf(bool xAxis) { return xAxis ? lat_XAxis : lat_YAxis; }

bool EngineCalculationHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// The settings of the member's model; none outside one.
const VeskSystemDataClass* EngineModelSettings(const VeskCompMemberClass& member) {
  const VeskCommonBaseModelClass* model = member.model();
  return model ? model->veskSystemData() : nullptr;
}

// Every point load of the axis's cases to apply, before the rigid points
// under them are placed.
void ExpandAxisPointLoads(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  member.setCurrentAxis(axis);
  VariablesArray values = member.designVariables();
  VeskCompCalcLoadCaseCollectionClass* cases = AxisCalculationData(member, axis)->calcLCCollection();
  for (int i = 1; i <= cases->numberOfLoadCases() && !EngineCalculationHalted(); ++i) {
    VeskCompCalcLoadCaseClass* c = cases->GetLoadCase(i);
    const QString type = c->loadType().trimmed().toUpper();
    if (!c->calcData.ToApply || type.isEmpty() || !QStringLiteral("AMP").contains(type.left(1))) continue;
    c->ClearPointLoads();
    ExpandPointLoads(member, axis, i, values);
  }
}

}  // namespace comp_member_engine

using namespace comp_member_engine;

void VeskCompMemberEngineClass::CalculateCompMember(bool full, VeskCompMemberClass& member,
                                                    VeskSystemDataClass* settings, VeskProgressClass* progress) {
  ::CalculateCompMember(full, member, settings, progress);
}

void VeskCompMemberEngineClass::CalculatePointLoadRigidData(VeskCompMemberClass& member, bool xAxis) {
  if (EngineCalculationHalted() || member.calculated()) return;
  const LoadAxisTypeSet axis = EngineAxisOf(xAxis);
  const LoadAxisTypeSet saved = member.currentAxis();
  const VeskSystemDataClass* settings = EngineModelSettings(member);
  member.ClearCalculationResults();
  // A member without point loads keeps none of the rigid points made for
  // them: nothing is expanded and the placement pass removes them.
  bool found = false;
  if (member.hasPointLoad()) {
    const bool considered = xAxis || (member.canApplyLateralLoad() && !member.designGroupOfStuds());
    BuildMemberLoadCases(member);
    if (!EngineCalculationHalted() && considered) found = BuildMemberCalculationLoadCases(member, axis);
    if (found && !EngineCalculationHalted()) {
      member.setCurrentAxis(axis);
      UpdateMemberDesignVariables(member, axis);
      PrepareCalcLoadCases(axis, member);
      SetMemberCopeTaperData(member, axis, settings);
    }
    if (found && !EngineCalculationHalted()) ExpandAxisPointLoads(member, axis);
  }
  if (!EngineCalculationHalted()) {
    member.RecalculatePointLoadRigidData(axis, settings);
    member.RecalculatePointLoadRestraints(axis);
  }
  member.setCurrentAxis(saved);
}

void VeskCompMemberEngineClass::UpdateCompResultEnvelope(VeskCompMemberClass& member) {
  const VeskSystemDataClass* settings = EngineModelSettings(member);
  ::UpdateCompResultEnvelope(member, settings, MemberDrawingSolver(settings), MemberDeflectionLimits(member));
}

bool VeskCompMemberEngineClass::FindCriticalCheckPoint(VeskCompMemberClass& member, ActionTypeSet rt, int lComb,
                                                       double& distance) {
  VeskCompBasicCheckPointClass* other = nullptr;
  const VeskCompBasicCheckPointClass* p =
      ::FindCriticalCheckPoint(member, member.currentAxis() == lat_YAxis, rt, other, lComb);
  if (!p) return false;
  distance = p->distance();
  return true;
}

double VeskCompMemberEngineClass::GetCombinationReaction(VeskCompMemberClass& member, bool xAxis, int lComb,
                                                         int reactionNumber) {
  return GetCombinationLateralReaction(member, EngineAxisOf(xAxis), lComb, reactionNumber, true);
}

double VeskCompMemberEngineClass::GetCombinationDeflection(VeskCompMemberClass& member, bool xAxis, int lComb,
                                                           double distance) {
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, EngineAxisOf(xAxis));
  for (int i = 1; data && i <= data->numberOfCheckPoints(); ++i)
    if (std::fabs(data->GetCheckPoint(i)->distance() - distance) <= 1e-6)
      return GetCombinationCheckPointDeflection(member, EngineAxisOf(xAxis), i, lComb);
  return 0;
}

VeskCompMemberEngineClass* InstalledCompMemberEngine() {
  static VeskCompMemberEngineClass engine;
  return &engine;
}
