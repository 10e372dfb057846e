/*
 * Connects a member's calculation seam to the free functions that do the work. Most methods fetch
 * the model's settings or turn the axis flag into an axis value, then hand over to a function of
 * the driver or the axis steps. The two that do more of their own work look up check points by
 * distance and turn a missing result into false or 0. The class holds no data, so one shared
 * object serves every member.
 */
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
#include "PointLoadRigidData.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskInputCheck.h"

namespace comp_member_engine {

LoadAxisTypeSet EngineAxisOf(bool xAxis) { return xAxis ? lat_XAxis : lat_YAxis; }

bool EngineCalculationHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

// The settings of the member's model; none outside one.
const VeskSystemDataClass* EngineModelSettings(const VeskCompMemberClass& member) {
  // A member without a model gives null settings, and the callers below pass that null on
  // unchanged.
  const VeskCommonBaseModelClass* model = member.model();
  return model ? model->veskSystemData() : nullptr;
}

}  // namespace comp_member_engine

using namespace comp_member_engine;

// The leading :: selects the free function. The plain name would find this method first, with the
// same arguments, and call itself without end.
void VeskCompMemberEngineClass::CalculateCompMember(bool full, VeskCompMemberClass& member,
                                                    VeskSystemDataClass* settings, VeskProgressClass* progress) {
  ::CalculateCompMember(full, member, settings, progress);
}

void VeskCompMemberEngineClass::CalculatePointLoadRigidData(VeskCompMemberClass& member, bool xAxis) {
  // The member asks axis by axis; the one pass lays out both axes (Y only
  // where it has spans of its own), so the X call does it all.
  if (!xAxis) return;
  const VeskSystemDataClass* settings = EngineModelSettings(member);
  ::CalculatePointLoadRigidData(member, settings, [settings](VeskCompMemberClass& m, LoadAxisTypeSet axis) {
    // This callback runs for the axis the layout pass hands it, preparing the load cases before
    // the cope and taper data.
    PrepareCalcLoadCases(axis, m);
    SetMemberCopeTaperData(m, axis, settings);
  });
}

void VeskCompMemberEngineClass::UpdateCompResultEnvelope(VeskCompMemberClass& member) {
  const VeskSystemDataClass* settings = EngineModelSettings(member);
  ::UpdateCompResultEnvelope(member, settings, MemberDrawingSolver(settings), MemberDeflectionLimits(member));
}

// On false, distance keeps the value the caller gave it, so the result must be tested before
// distance is used.
bool VeskCompMemberEngineClass::FindCriticalCheckPoint(VeskCompMemberClass& member, ActionTypeSet rt, int lComb,
                                                       double& distance) {
  // The free function needs this second output, but the seam has no place for it, so it is
  // dropped.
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
  // Results exist at check points only, so the distance must match one within 1e-6; nothing is
  // interpolated. A missing axis record or an unmatched distance gives 0, which the caller cannot
  // tell from a true zero deflection.
  for (int i = 1; data && i <= data->numberOfCheckPoints(); ++i)
    if (std::fabs(data->GetCheckPoint(i)->distance() - distance) <= 1e-6)
      return GetCombinationCheckPointDeflection(member, EngineAxisOf(xAxis), i, lComb);
  return 0;
}

VeskCompMemberEngineClass* InstalledCompMemberEngine() {
  // Built on the first call and kept until the process ends. Callers get a borrowed pointer and
  // must not delete it.
  static VeskCompMemberEngineClass engine;
  return &engine;
}
