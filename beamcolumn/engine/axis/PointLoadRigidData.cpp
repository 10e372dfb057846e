#include "PointLoadRigidData.h"

#include "AxisLoadUnits.h"
#include "MemberDesignVariables.h"
#include "MemberLoadSteps.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskInputCheck.h"

namespace point_load_rigid_data {

bool Halted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// Y keeps rigid data of its own only on spans of its own: on shared spans
// its loads would lay out X's list again and drop the places of X's loads.
bool ConsidersY(const VeskCompMemberClass& member) {
  const VeskCompMaterialDataClass* m = member.materialData();
  return m && m->canApplyLateralLoad() && !member.designGroupOfStuds() && !member.applySameSpan();
}

}  // namespace point_load_rigid_data

void CalculateAxisPointLoadRigidData(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                     const VeskSystemDataClass* settings) {
  using point_load_rigid_data::Halted;
  StoreCalculationLoadCases(member, axis);
  member.setCurrentAxis(axis);
  VariablesArray values = member.designVariables();
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  for (int i = 1; i <= data->calcLCCollection()->numberOfLoadCases() && !Halted(); ++i)
    if (data->calcLCCollection()->GetLoadCase(i)->calcData.ToApply) ExpandPointLoads(member, axis, i, values);
  member.RecalculatePointLoadRigidData(axis, settings);
  member.RecalculatePointLoadRestraints(axis);
}

void CalculatePointLoadRigidData(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                 const PrepareAxisRecords& prepareAxis) {
  using namespace point_load_rigid_data;
  if (Halted() || member.calculated()) return;
  const bool y = ConsidersY(member);
  member.SaveCurrentAxis();
  member.ClearCalculationResults();
  if (!member.hasPointLoad()) {
    // No calculation load case holds a point load now: the rigid data of
    // earlier ones go.
    member.RecalculatePointLoadRigidData(lat_XAxis, settings);
    if (y) member.RecalculatePointLoadRigidData(lat_YAxis, settings);
    member.RestoreCurrentAxis();
    return;
  }
  BuildMemberLoadCases(member, settings);
  const bool x = !Halted() && BuildMemberCalculationLoadCases(member, lat_XAxis);
  const bool yFound = y && !Halted() && BuildMemberCalculationLoadCases(member, lat_YAxis);
  for (const auto& [axis, found] : {std::pair{lat_XAxis, x}, std::pair{lat_YAxis, yFound}}) {
    if (!found || Halted()) continue;
    member.setCurrentAxis(axis);
    UpdateMemberDesignVariables(member, axis);
    if (prepareAxis) prepareAxis(member, axis);
    CalculateAxisPointLoadRigidData(member, axis, settings);
  }
  member.RestoreCurrentAxis();
}
