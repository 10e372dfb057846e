/*
 * Holds the steps that the steel checks share at a point, from picking the axis's results to
 * closing the point. A check stores its ratios through SetSteelRatio, and FinishSteelCheckPoint
 * then works out the deflection and passes the design actions on to the critical values. The halt
 * is one shared error code and not a state of the member, so once it is registered the closing
 * step returns early for any point.
 */
#include "SteelRouteSupport.h"

#include "AxisCombinationActions.h"
#include "BeamAxisRules.h"
#include "MemberRestraintSegments.h"
#include "ConcreteDesign.h"  // the elastic deflection check every material without creep shares
#include "SteelLimitStateDesign.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskInputCheck.h"

bool SteelRouteHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

void SteelRouteHalt(const QString& message) { RegisterInputError(icc_CalculationHalted, message); }

void MarkSteelNotChecked(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const QString& what) {
  SteelAxisData(member, axis).MarkNotChecked(what);
}

VeskCompCalculationDataClass& SteelAxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  // Any axis other than lat_YAxis gets the X results. The pointer is dereferenced untested, so the
  // axis's data must exist before a call.
  return *(axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX());
}

void SetSteelRatio(VeskCompBasicCheckPointClass& point, ActionTypeSet type, int c, double ratio) {
  if (InternalActionsCombinationDataClass* r = point.SetInternalAction(type)->GetCombinationData(c))
    r->setCheckRatio(FiniteCheckRatio(ratio));
}

// A result of 0 can mean a missing record as well as a stored zero, so callers cannot tell the two
// apart.
double SteelRatioAt(const VeskCompBasicCheckPointClass& point, ActionTypeSet type, int c) {
  const InternalActionsClass* a = point.GetIntAct(type);
  const InternalActionsCombinationDataClass* r = a ? a->GetCombinationData(c) : nullptr;
  return r ? r->checkRatio() : 0;
}

RestraintSegmentResult SteelPointSegments(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                          VeskCompCheckPointClass& point, int c, bool topCompressed) {
  // The restraint lengths are refreshed for this point before the segment search runs on it.
  UpdateColumnRestraintLengths(member, axis, point);
  return GetRestraintSegmentMoments(member, axis, point, false, topCompressed, c);
}

void FinishSteelCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                           int c, VeskCompCheckPointClass& point, const SteelDesignActions& a, bool checkDeflection,
                           double deflectionLimit, double ratioLimit) {
  if (SteelRouteHalted()) return;
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  if (checkDeflection && data.CheckDeflectionAtPoint(&point)) {
    const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
    ConcreteDeflectionInputs in = ConcreteMemberDeflectionInputs(member, *data.LCCollection(), c, span, settings);
    if (member.memberType() == mt_CompFrameAltGeo && !member.compData.CheckLocalDeflection)
      in.length = member.DesignLengthOnDistance(axis != lat_XAxis, point.distance());
    // A combination number past the stored count gets no critical record, and the check is then
    // passed null.
    CriticalValuesClass* critical =
        c <= data.numberOfCombinationData() ? data.GetCombinationData(c)->maxCriticalValues() : nullptr;
    if (!CheckCombinationDeflection(point, c, deflectionLimit, ratioLimit, in, critical))
      data.MarkNotChecked(QString::fromLatin1(kDeflectionNotWorkedOut));
  }
  // The halt is tested again because the deflection step above may have registered one.
  if (SteelRouteHalted()) return;
  // The array is indexed by action type, and types not set here go in as 0.
  double values[kActionTypeCount] = {};
  values[at_Axial] = a.N;
  values[at_Shear] = a.V;
  values[at_Moment] = a.M;
  values[at_Deflect] = a.deflection;
  UpdateCheckPointCriticalValues(member, data, point, c, values);
}
