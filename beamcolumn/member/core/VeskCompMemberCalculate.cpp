// The entry of one member's calculation and the engine seam it calls.
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"
#include "MemberRestraintData.h"
#include "VeskInputCheck.h"

namespace {
IVeskCompMemberEngine* g_CompMemberEngine = nullptr;
}  // namespace

void SetCompMemberEngine(IVeskCompMemberEngine* engine) { g_CompMemberEngine = engine; }
IVeskCompMemberEngine* CompMemberEngine() { return g_CompMemberEngine; }

void VeskCompMemberClass::SetLoadCasePropagation(bool on) {
  p_LCCollectionX->setModifySelf(on);
  p_LCCollectionY->setModifySelf(on);
}

// Steps 7.1 to 7.4: validation, the span checks, the engine.
void VeskCompMemberClass::ApplyCalculationStep(bool full, bool validate, VeskSystemDataClass* settings,
                                               VeskProgressClass* progress) {
  // Silent: a calculation shows nothing, the codes tell the editors.
  const bool valid = !validate || (validateInput ? validateInput(*this)
                                                 : ValidateCompMemberInput(nullptr, *this, settings, false, false,
                                                                           false, false, true));
  if (p_XSpans.count() == 0) RegisterInputError(icc_NoSpansFirstAxis, QString());
  if (!compData.ApplySameSpan && p_YSpans.count() == 0) RegisterInputError(icc_NoSpansSecondAxis, QString());
  if (full && !p_RestraintData->isDefined()) RegisterInputError(icc_RestraintsUndefined, QString());
  if (!valid) {
    // Input that fails its checks is never left showing an earlier pass.
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
    if (VeskCommonBaseModelClass* m = model()) {
      m->setCurrentMember(this);
      m->setLastMember(this);
    }
    RegisterInputError(icc_CalculationHalted, QString());
    return;
  }
  if (GetfindCritical()) ClearCriticalStressFactors();
  if (!InputErrorCodes.IsEmpty()) return;
  IVeskCompMemberEngine* engine = CompMemberEngine();
  if (!engine) {
    // Without an engine nothing is checked: the member stays held, never
    // passed.
    RegisterInputError(icc_CalculationHalted, QStringLiteral("No calculation engine is installed."));
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
    return;
  }
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  if (designGroupOfStuds() && comp && comp->showEnvelope() && !compData.CalculateCriticalCase) {
    p_CalculationDataX->ClearEnvelopeCheckPoints();
    p_CalculationDataY->ClearEnvelopeCheckPoints();
  }
  engine->CalculateCompMember(full, *this, settings, progress);
  setCalculated(InputErrorCodes.IsEmpty());
  compData.LastAppliedLoadCombination =
      std::max(p_LCCollectionX->indexOfLastAppliedLoadCombination(), p_LCCollectionY->indexOfLastAppliedLoadCombination());
  if (calculated()) compData.UpdateRigid = false;
}

void VeskCompMemberClass::Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                                    VeskProgressClass* progress) {
  UpdateCalculationSettings(settings);
  ClearInputErrors();
  if (memberType() == mt_CompFrame || memberType() == mt_CompAnc) {
    setCalculated(true);
    setCalculationStatus(cst_CalculationPass);
    setValidToDraw(false);
    return;
  }
  (void)showErrors;
  const LoadAxisTypeSet axis = compData.currentAxis;
  if (!calculated() || calculationStatus() == cst_CalculationQuery) {
    // The frame model's actions become loads through the model
    // (UpdateMemberLoadData), which the member cannot reach yet: the request
    // stays set rather than being dropped unapplied.
    compData.RecalculateDrawingResults = true;
    SetLoadCasePropagation(false);
    try {
      ApplyCalculationStep(full, validate, settings, progress);
      SetLoadCasePropagation(true);
    } catch (...) {
      RegisterInputError(icc_CalculationHalted, QString());
      setCalculated(false);
      setCalculationStatus(cst_CalculationHeld);
      SetLoadCasePropagation(true);
    }
  }
  compData.currentAxis = axis;
}

void VeskCompMemberClass::CalculateResultInfo(VeskSystemDataClass* settings, ActionTypeSet rt, int lComb,
                                              VeskProgressClass* progress) {
  IVeskCompMemberEngine* engine = CompMemberEngine();
  double distance = 0;
  if (!engine || !engine->FindCriticalCheckPoint(*this, rt, lComb, distance)) return;
  compData.InfoResultType = rt;
  compData.InfoDistance = distance;
  compData.InfoLoadCombination = lComb;
  SetToCalculate();
  ClearInputErrors();
  Calculate(true, false, false, settings, progress);
}
