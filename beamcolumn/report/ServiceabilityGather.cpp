// The serviceability checks' records filled from a calculated member.
#include <cmath>

#include "AxisCombinationActions.h"
#include "BeamAxisRules.h"  // DeflectionLimitValues
#include "CrossingData.h"
#include "DesignCheckDispatch.h"  // SpanMaterialRecord
#include "FloorDynamicsDesign.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "MemberSpanSteelData.h"
#include "ServiceabilityTexts.h"
#include "SpanMaterialData.h"
#include "TimberData.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "WorkStress.h"

namespace serviceability_gather {

// Only lat_YAxis selects the Y results; any other axis value falls through to X. Callers test the
// pointer before use, so missing results leave fields unset instead of failing.
const VeskCompCalculationDataClass* AxisResultsOf(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  return axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
}

// The member decides through usesXLists which span list serves the axis, so the axis test of
// AxisResultsOf is no substitute here. Both gatherers handle a null span.
const VeskCompMemberSpanClass* PointSpan(const VeskCompMemberClass& m, LoadAxisTypeSet axis,
                                         const VeskCompBasicCheckPointClass& point) {
  return m.GetMemberXYSpan(m.usesXLists(axis), point.spanIndex());
}

// NaN and either infinity become 0. A NaN let through would spread into the quotients and printed
// figures worked from the record.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace serviceability_gather

// Fills the record in stages, so that what needs no results (span, material, member settings) is
// there even after an early return. The checked flag, the limits and the deflection are assigned
// only at the end, once the combination, the load cases and the span have all been found.
DeflectionCheckData GatherDeflectionCheck(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                          const VeskCompBasicCheckPointClass& point, double totalDeflection) {
  using namespace serviceability_gather;
  DeflectionCheckData d;
  d.combination = combination;
  d.totalDeflection = FiniteOrZero(totalDeflection);
  d.distance = point.distance();
  d.liveLoadOnly = member.compData.LiveLoadDeflectionOnly;
  d.deflectionSpanLimit = member.compData.DeflectionSpanLimit;
  d.allowableStress = member.allowableStress();
  d.australian = member.materialCodeType() == mct_Australia;
  const bool xLists = member.usesXLists(axis);
  // GoverningDeflectionLimit divides this length by the allowable ratio, while the applied ratio
  // uses spanLength. A 0 here takes the ratio out of the limit.
  d.designSpan = FiniteOrZero(member.DesignLengthOnDistance(xLists, point.distance()));
  const VeskCompMemberSpanClass* span = PointSpan(member, axis, point);
  if (span) {
    d.spanLength = span->spanLength();
    d.cantilever = span->isCantilever();
  }
  if (const SpanMaterialDataClass* s = point.spanMaterialData) {
    d.timber = s->basicData.MaterialType == smt_Timber;
    d.isLVL = s->spanData.IsLVL;
    d.moisture = s->spanData.Moisture;
    d.emc = s->spanData.EMC;
    d.ksysD = s->GetKsysD(combination);
  }
  const VeskCompCalculationDataClass* data = AxisResultsOf(member, axis);
  // Without results, or without a work stress record for the span, gBird keeps its initial value.
  if (data)
    if (const BasicWorkStressClass* ws = data->GetBasicWS(point.spanIndex())) d.gBird = ws->workStressData.GBird;
  const InternalActionsClass* actions = point.GetIntAct(at_Deflect);
  const InternalActionsCombinationDataClass* comb = actions ? actions->GetCombinationData(combination) : nullptr;
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  // The combination supplies the deflection, the cases and the span supply the limits; one of them
  // missing ends the work here.
  if (!comb || !cases || !span) return d;
  DeflectionLimitValues limits;
  // The limits are tested only when GetDeflectionLimits reports success. A span that is no
  // cantilever then needs both a maximum and a ratio: 15 mm with a ratio of 0 leaves the
  // combination unchecked.
  d.checked = GetDeflectionLimits(member, *cases, combination, span->spanLength(), member.desStr2(), limits) &&
              DeflectionLimitsApply(d.cantilever, limits.CantileverMaximum, limits.Maximum, limits.Ratio);
  d.cantileverLimit = limits.CantileverMaximum;
  d.allowableRatio = limits.Ratio;
  d.deflectionLimit = limits.Maximum;
  // The sign is turned for the report: a stored -8.4 is recorded as 8.4, and a stored positive
  // value prints with a minus.
  d.deflection = -FiniteOrZero(comb->resultValue());
  d.deflectionRatio = FiniteOrZero(comb->combData.DeflectionRatio);
  return d;
}

FloorVibrationData GatherFloorVibration(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                        const VeskCompBasicCheckPointClass& point) {
  using namespace serviceability_gather;
  FloorVibrationData d;
  d.allowableStress = member.allowableStress();
  if (const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors()) d.factors = nf->frequencyData;
  const bool xLists = member.usesXLists(axis);
  d.designVariables = xLists ? member.compData.DesignXVariables : member.compData.DesignYVariables;
  d.spacing = d.designVariables[3];  // SPC, the member spacing
  // A lone span acts alone even in a member marked continuous, and several spans do so when the
  // member is not continuous.
  d.actsAlone = member.GetNumberOfMemberXYSpans(xLists) == 1 || !member.continuousBeam();
  const VeskCompMemberSpanClass* span = PointSpan(member, axis, point);
  if (!span) return d;
  d.spanLength = span->spanLength();
  d.modifierFactor = span->modifierFactor();
  d.kAmp = span->kAmp();
  if (const VeskMaterialClass* material = SpanLibraryMaterial(*span)) d.material = material->materialData;
  // The stiffness the engine checked: I of one piece times the pieces.
  const VeskCompCalculationDataClass* data = AxisResultsOf(member, axis);
  // The record from the axis results comes first; the point's own is the fallback when there are
  // no results or no record for the span.
  const SpanMaterialDataClass* s = data ? SpanMaterialRecord(*data, point.spanIndex()) : nullptr;
  if (!s) s = point.spanMaterialData;
  if (s) {
    d.YMod = s->basicData.YMod;
    d.Ixx = s->Ixx() * s->basicData.NumberOf;
  }
  if (const CrossingDataClass* x = &span->crossingDataInForce()) {
    d.crossingDepth = x->depth();
    // Width and spacing together decide the flooring flag: 450 wide at 450 is flooring, 90 wide at
    // 450 is a joist, and the page words its lines by that.
    d.crossingWidth = x->width();
    d.crossingSpacing = x->spacing();
    d.crossingE = x->YMod();
    d.crossingEIxx = x->EIxx();
    // Flooring is as wide as its spacing.
    d.flooring = std::fabs(d.crossingWidth - d.crossingSpacing) < 1e-6;
  }
  return d;
}

int DrawDeflectionCheck(TReportCursor& rc, const VeskSystemDataClass& settings, int combination,
                        double totalDeflection, const VeskCompBasicCheckPointClass& point, LoadAxisTypeSet axis,
                        const VeskCompMemberClass& member) {
  return DrawDeflectionCheck(rc, settings, GatherDeflectionCheck(member, axis, combination, point, totalDeflection));
}

void DrawVibrationChecks(TReportCursor& rc, const VeskSystemDataClass& settings,
                         const VeskCompBasicCheckPointClass* point, LoadAxisTypeSet axis,
                         const VeskCompMemberClass& member) {
  // A null point draws nothing.
  if (point) DrawVibrationChecks(rc, settings, GatherFloorVibration(member, axis, *point));
}
