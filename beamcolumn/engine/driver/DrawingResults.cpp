/*
 * Rebuilds the drawing check points of both axes, has the caller's solver fill them, and checks
 * concrete deflections on them span by span. Result strings are written next, and tidying comes
 * last because it moves and removes points. The member's current axis is switched along the way
 * and put back before the strings are updated.
 */
#include "DrawingResults.h"

#include <cmath>

#include "ConcreteDesign.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSystemData.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"

namespace drawing_results {

// Any value other than lat_XAxis selects Y. Neither pointer is tested, so both axis records must
// exist.
VeskCompCalculationDataClass& AxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  return *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
}

}  // namespace drawing_results

using namespace drawing_results;

void UpdateCompResultEnvelope(VeskCompMemberClass& m, const VeskSystemDataClass* settings,
                              const DrawingPointSolver& solve, const SpanDeflectionLimitsFor& limits) {
  VeskCompCalculationDataClass& x = *m.calculationDataX();
  VeskCompCalculationDataClass& y = *m.calculationDataY();
  // Both lists are emptied before the axis tests, so an axis without calculation check points is
  // left with no old drawing points.
  x.ClearDrawingCheckPoint();
  y.ClearDrawingCheckPoint();
  const LoadAxisTypeSet saved = m.currentAxis();
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    if (AxisData(m, axis).numberOfCheckPoints() == 0) continue;
    m.setCurrentAxis(axis);
    if (solve) solve(m, axis);
  }
  // A second pass, so that both axes have been solved before the first deflection is checked.
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    m.setCurrentAxis(axis);
    if (AxisData(m, axis).numberOfCheckPoints() == 0) continue;
    for (int s = 1; s <= m.numberOfMemberSpans(); ++s) DesignSpanDrawingDeflections(m, settings, axis, s, limits);
  }
  m.setCurrentAxis(saved);
  UpdateCheckPointResultStrings(m, settings, true);
  TidyCheckPoints(m, settings, true);
}

// Runs through the applied combinations of one span. Load-sharing factors are set on its points
// whether or not there are limits; the deflection check needs limits and a concrete point.
void DesignSpanDrawingDeflections(VeskCompMemberClass& m, const VeskSystemDataClass* settings, LoadAxisTypeSet axis,
                                  int span, const SpanDeflectionLimitsFor& limits) {
  VeskCompCalculationDataClass& data = AxisData(m, axis);
  VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  const VeskCompMemberSpanClass* memberSpan = m.GetMemberSpan(span);
  const bool cantilever = memberSpan && memberSpan->isCantilever();
  const VariablesArray values = m.designVariables();
  for (int c = 1; c <= lc.indexOfLastSetLoadCombination(); ++c) {
    if (!lc.GetLoadCombination(c) || !lc.GetLoadCombination(c)->appliedAxis()) continue;
    // Without a limits function the default has hasLimits false, which leaves only the
    // load-sharing factor to be set.
    const SpanDeflectionLimits lim = limits ? limits(c, span) : SpanDeflectionLimits{};
    ConcreteDeflectionInputs in = ConcreteMemberDeflectionInputs(m, lc, c, memberSpan, settings);
    bool concreteSpan = false;
    // One concrete point is enough to mark the span, and the scan stops there.
    for (int k = 1; k <= data.numberOfCheckPointsD() && !concreteSpan; ++k) {
      const VeskCompBasicCheckPointClass* p = data.GetCheckPointD(k);
      concreteSpan = p->spanIndex() == span && p->spanMaterialData &&
                     p->spanMaterialData->basicData.MaterialType == smt_Concrete;
    }
    // Done once per combination, ahead of the point loop, because the same inputs go to each point
    // check below.
    if (concreteSpan && lim.hasLimits) TakeConcreteStiffness(m, axis, data, c, in);
    for (int k = 1; k <= data.numberOfCheckPointsD(); ++k) {
      VeskCompBasicCheckPointClass* p = data.GetCheckPointD(k);
      if (p->spanIndex() != span) continue;
      SpanMaterialDataClass* r = p->spanMaterialData;
      if (r) r->SetKsysS(c, lc.GetSFreal(c, m.desStr1(), r, values, in.length));
      if (!lim.hasLimits || !data.CheckDeflectionAtPoint(p)) continue;
      // The other materials' deflections come with their own checks.
      if (r && r->basicData.MaterialType == smt_Concrete)
        CheckCombinationDeflection(*p, c, cantilever ? lim.CantMax : lim.Maximum, cantilever ? 1.0 : lim.Ratio, in,
                                   nullptr);
      if (InputErrorCodes.Contains(icc_CalculationHalted)) break;
    }
  }
}

// Works on both axes, on either the drawing or the calculation list. Distances are restored first,
// then points are removed, and the envelope is updated last so that removed points are no longer
// in the list it works from.
void TidyCheckPoints(VeskCompMemberClass& m, const VeskSystemDataClass* settings, bool drawing) {
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    VeskCompCalculationDataClass& data = AxisData(m, axis);
    // A function rather than a stored number, because the removal loop shortens the list while it
    // runs.
    const auto count = [&] { return drawing ? data.numberOfCheckPointsD() : data.numberOfCheckPoints(); };
    const auto pointAt = [&](int i) -> VeskCompBasicCheckPointClass* {
      return drawing ? data.GetCheckPointD(i) : static_cast<VeskCompBasicCheckPointClass*>(data.GetCheckPoint(i));
    };
    for (int i = 1; i <= count(); ++i) {
      VeskCompBasicCheckPointClass* p = pointAt(i);
      if (p->pointData.IsSpecial) p->pointData.Distance = p->pointData.DistanceOrg;
    }
    // The index advances only when a point is kept: if point 2 of 4 goes, the old point 3 is
    // looked at next as point 2. Stepping on regardless would skip it.
    for (int i = 1; i <= count();) {
      VeskCompBasicCheckPointClass* p = pointAt(i);
      if (p->pointData.ToDelete)
        data.RemoveCheckPoint(p, drawing);  // the next point takes its place
      else
        ++i;
    }
    const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
    if (drawing && m.compData.UpdateResultEnvelope && comp && comp->showEnvelope()) data.UpdateEnvelopeCheckPoints();
  }
}
