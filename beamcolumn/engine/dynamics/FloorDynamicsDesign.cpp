/*
 * Runs the floor checks for the spans of a member and stores the governing ratio and span number
 * in the critical values of each load combination. Span data, crossing data and library material
 * are gathered first, then passed to the calculations in FloorDynamics. Results build on what the
 * critical values already hold, since a ratio is written only when it compares high enough. A halt
 * ends the whole run, leaving what was stored so far.
 */
#include "FloorDynamicsDesign.h"

#include "CrossingData.h"
#include "DesignCheckDispatch.h"  // SpanMaterialRecord
#include "FloorDynamics.h"
#include "MemberSpanSteelData.h"
#include "TimberData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskInputCheck.h"

// Null covers missing data at any step as well as materials other than timber and steel; the
// caller then skips the span.
const VeskMaterialClass* SpanLibraryMaterial(const VeskCompMemberSpanClass& span) {
  const VeskCompMaterialDataClass* m = span.materialData();
  if (!m) return nullptr;
  if (m->spanMaterialType() == smt_Timber) return m->timberData() ? m->timberData()->material() : nullptr;
  if (m->spanMaterialType() == smt_Steel) return m->steelData() ? m->steelData()->material() : nullptr;
  return nullptr;
}

void DesignDynamics(const VeskCompMemberClass& member, VeskCompCalculationDataClass& data) {
  const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
  if (!nf) return;
  const int spans = member.numberOfMemberSpans();
  const bool actsAlone = spans == 1 || !member.continuousBeam();
  const VariablesArray dv = member.designVariables();
  const double spc = dv[3];  // SPC, the member spacing
  // Combination 1 carries the dead load alone: floors are checked from 2 on.
  const int last = data.LCCollection()->indexOfLastSetLoadCombination();
  for (int s = 1; s <= spans; ++s) {
    const VeskCompMemberSpanClass* span = member.GetMemberSpan(s);
    const SpanMaterialDataClass* S = SpanMaterialRecord(data, s);
    const CommonCrossingDataClass* X = span ? &span->crossingDataInForce() : nullptr;
    const VeskMaterialClass* material = span ? SpanLibraryMaterial(*span) : nullptr;
    // This also protects the uses of span below, since X is null whenever span is.
    if (!S || !X || !material) continue;
    // Members side by side share the load: two pieces of 1e8 mm^4 count as 2e8.
    const double E = S->basicData.YMod, I = S->Ixx() * S->basicData.NumberOf;
    // No input to either check depends on c; the loop gives each combination its own copy of the
    // result.
    for (int c = 2; c <= last && c <= data.numberOfCombinationData(); ++c) {
      CalculationCombinationDataClass* comb = data.GetCombinationData(c);
      if (nf->checkStaticPointLoad()) {
        StaticLoadResponseInput in;
        in.L = span->spanLength() * span->modifierFactor();
        in.E = E;
        in.I = I;
        in.spacing = spc;
        in.actsAlone = actsAlone;
        in.crossingEIxx = X->EIxx();
        in.crossingSpacing = X->spacing();
        in.crossingWidth = X->width();
        in.kAmp = span->kAmp();
        const StaticLoadResponseResult r = CalcStaticLoadResponse(material->materialData, dv, in);
        // On equal ratios the earlier span stays here, while the frequency check below uses >= and
        // lets the later one take over. That also records f1 when the ratio is 0 against a stored
        // 0.
        if (CriticalValuesClass* cv = comb->GetCriticalValues(at_StaticDeflection);
            cv && r.ratio > cv->criticalData.CheckRatio) {
          cv->criticalData.CheckRatio = r.ratio;
          cv->criticalData.LocIndex = s;
        }
      }
      // A halt from the static check just above must not be followed by a frequency check.
      if (nf->checkNaturalFrequency() && !InputErrorCodes.Contains(icc_CalculationHalted)) {
        const double Ky = RectangleSecondMoment(X->YMod(), X->depth());
        const NaturalFrequencyResult r = CheckNaturalFrequency(nf->frequencyData, E, I, Ky, spc, span->spanLength());
        if (CriticalValuesClass* cv = comb->GetCriticalValues(at_Dynamic);
            cv && r.ratio >= cv->criticalData.CheckRatio) {
          cv->criticalData.CheckRatio = r.ratio;
          cv->criticalData.DesignValue = r.f1;
          cv->criticalData.LocIndex = s;
        }
      }
      if (InputErrorCodes.Contains(icc_CalculationHalted)) return;
    }
  }
}
