// The entry of one member's calculation and the engine seam it calls.
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskJobModelServices.h"
#include "VeskCompSupport.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"
#include "MemberRestraintData.h"
#include "VeskInputCheck.h"

namespace {
IVeskCompMemberEngine* g_CompMemberEngine = nullptr;

// Why a calculation stopped, from what it recorded: its message, else the
// codes the entries left.
QString CompMemberHaltReason() {
  if (!InputErrorMessage().isEmpty()) return InputErrorMessage();
  if (InputErrorCodes.Contains(icc_RestraintsUndefined))
    return QStringLiteral("Its restraints have not been defined: set them with \"Restraints...\".");
  if (InputErrorCodes.Contains(icc_NoSpansFirstAxis)) return QStringLiteral("It has no spans about the X axis.");
  if (InputErrorCodes.Contains(icc_NoSpansSecondAxis)) return QStringLiteral("It has no spans about the Y axis.");
  return QStringLiteral("The calculation stopped on the member's input.");
}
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
  // Design's own checks; a calculation shows nothing: the codes tell the
  // editors, and the first problem is kept as the mark's reason.
  const QString refusal = validate ? CompMemberDesignRefusal(*this, settings) : QString();
  const bool valid = refusal.isEmpty();
  if (p_XSpans.count() == 0) RegisterInputError(icc_NoSpansFirstAxis, QString());
  if (!compData.ApplySameSpan && p_YSpans.count() == 0) RegisterInputError(icc_NoSpansSecondAxis, QString());
  if (full && !p_RestraintData->isDefined()) RegisterInputError(icc_RestraintsUndefined, QString());
  if (!valid) {
    // Input that fails its checks is never left showing an earlier pass.
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
    if (VeskCommonBaseModelClass* m = model()) m->MakeFailedMemberCurrent(this, true);
    setNotDesignedReason(refusal);
    RegisterInputError(icc_CalculationHalted, QString());
    return;
  }
  // A load read from another mark is that mark's design as it is now.
  if (const QString source = UndesignedSourceReason(); !source.isEmpty()) {
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
    setNotDesignedReason(source);
    RegisterInputError(icc_CalculationHalted, QString());
    return;
  }
  if (GetfindCritical()) ClearCriticalStressFactors();
  if (!InputErrorCodes.IsEmpty()) {
    setNotDesignedReason(CompMemberHaltReason());
    return;
  }
  IVeskCompMemberEngine* engine = CompMemberEngine();
  if (!engine) {
    // Without an engine nothing is checked: the member stays held, never
    // passed.
    RegisterInputError(icc_CalculationHalted, QStringLiteral("No calculation engine is installed."));
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
    setNotDesignedReason(CompMemberHaltReason());
    return;
  }
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  if (designGroupOfStuds() && comp && comp->showEnvelope() && !compData.CalculateCriticalCase) {
    p_CalculationDataX->ClearEnvelopeCheckPoints();
    p_CalculationDataY->ClearEnvelopeCheckPoints();
  }
  p_DetailRecipe = {compData.CriticalCase,          compData.CurrentCriticalCase, compData.InfoLoadCombination,
                    compData.CalculateCriticalCase, compData.InfoResultType,      compData.InfoDistance};
  p_DetailResultsMade = true;
  p_DetailResultsFreed = false;
  engine->CalculateCompMember(full, *this, settings, progress);
  setCalculated(InputErrorCodes.IsEmpty());
  setNotDesignedReason(calculated() ? QString() : CompMemberHaltReason());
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
    // A frame member's status is that of the members designed from it.
    UpdateCalculationStatus();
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
      setNotDesignedReason(QStringLiteral("Its calculation stopped on an error."));
      SetLoadCasePropagation(true);
    }
  }
  compData.currentAxis = axis;
}

// ---- the check-point results ----

void VeskCompMemberClass::ClearUnusedResults() {
  // Only a calculation's results can be made again; others stay as they are.
  if (p_DetailHolds > 0 || p_DetailResultsFreed || !p_DetailResultsMade || !calculated()) return;
  const MemberTypeSet type = memberType();
  if (type == mt_CompFrame || type == mt_CompAnc) return;
  ForgetSupportSpanRecords();
  p_CalculationDataX->ClearCheckResults();
  p_CalculationDataY->ClearCheckResults();
  // The combinations the calculation wrote keep only what makes them again.
  p_LCCollectionX->ParkCombinations();
  p_LCCollectionY->ParkCombinations();
  // So do the bearings and stiffeners of its points.
  ParkRigidParts();
  p_DetailResultsFreed = true;
}

void VeskCompMemberClass::ParkRigidParts() {
  for (const auto& r : p_XRigidData) r->ParkParts();
  for (const auto& r : p_YRigidData) r->ParkParts();
}

void VeskCompMemberClass::SettleAsRead() {
  for (const auto& r : p_XRigidData) r->ParkPartsAsRead();
  for (const auto& r : p_YRigidData) r->ParkPartsAsRead();
  // Outside a job the job's defaults are not known yet: the opening's
  // fix-up shares them.
  if (!p_LCFactorsCollection || !FindJobModel(this)) return;
  p_LCFactorsCollection->FixUp();
  ShareDefaultHeadings();
}

namespace {

// The faces a drawing of the part made, made again by its next drawing.
void FreeDrawnFaces(VeskSelectableObjectClass* part) {
  if (!part) return;
  part->faceList().Clear();
  part->allFacesList().Clear();
  part->setUpdateDrawingPoints(true);
  part->setUpdateFacePoints(true);
  part->setUpdateGLDisplayList(true);
}

}  // namespace

void VeskCompMemberClass::ReleaseDetailResults() {
  if (p_DetailHolds > 0) --p_DetailHolds;
  if (p_DetailHolds > 0) return;
  const VeskCommonBaseModelClass* m = model();
  if (!m || m->currentMember() == this) return;
  ClearUnusedResults();
  // A page drew the mark: the faces its drawing made go as well.
  for (bool x : {true, false}) {
    for (const auto& s : x ? p_XSpans : p_YSpans) FreeDrawnFaces(s.get());
    for (const auto& s : x ? p_XSupports : p_YSupports) FreeDrawnFaces(s.get());
    for (const auto& r : x ? p_XRigidData : p_YRigidData) {
      FreeDrawnFaces(r.get());
      // Parked parts hold no faces.
      for (VeskCompMemberElementClass* part : r->madeParts()) FreeDrawnFaces(part);
    }
  }
  for (const auto& h : p_HoleList) FreeDrawnFaces(h.get());
}

void VeskCompMemberClass::FreeDrawingResults() {
  p_CalculationDataX->ClearDrawingResults();
  p_CalculationDataY->ClearDrawingResults();
  compData.RecalculateDrawingResults = true;
}

bool VeskCompMemberClass::RestoreDetailResults(VeskSystemDataClass* settings) {
  if (!calculated() || calculationStatus() == cst_CalculationQuery) return false;
  if (!p_DetailResultsFreed) return true;
  // Everything the calculation writes of the member besides its results is
  // put back as it was, and so are the input codes the caller reads.
  const VeskCompMemberSaveDataType keptData = compData;
  const VeskMemberData keptMember = memberData;
  const QStringList keptChecks = checksNotMade();
  const VeskInputCheckSet keptErrors = InputErrorCodes, keptWarnings = InputValidationCodes;
  const DetailRecipe recipe = p_DetailRecipe;
  compData.CriticalCase = recipe.criticalCase;
  compData.CurrentCriticalCase = recipe.currentCriticalCase;
  compData.CalculateCriticalCase = recipe.calculateCriticalCase;
  compData.InfoResultType = recipe.infoResultType;
  compData.InfoDistance = recipe.infoDistance;
  compData.InfoLoadCombination = recipe.infoLoadCombination;
  ClearInputErrors();
  setCalculated(false);
  Calculate(true, false, false, settings, nullptr);
  const bool made = calculated() && InputErrorCodes.IsEmpty();
  compData = keptData;
  // The drawing points went with the results: the diagrams make them again.
  compData.RecalculateDrawingResults = true;
  memberData = keptMember;
  setChecksNotMade(keptChecks);
  setCalculated(true);
  p_DetailRecipe = recipe;
  InputErrorCodes = keptErrors;
  InputValidationCodes = keptWarnings;
  if (!made) p_DetailResultsFreed = true;
  return made;
}

void VeskCompMemberClass::CalculateResultInfo(VeskSystemDataClass* settings, ActionTypeSet rt, int lComb,
                                              VeskProgressClass* progress) {
  IVeskCompMemberEngine* engine = CompMemberEngine();
  double distance = 0;
  if (!engine || !engine->FindCriticalCheckPoint(*this, rt, lComb, distance)) return;
  compData.InfoResultType = rt;
  compData.InfoDistance = distance;
  compData.InfoLoadCombination = lComb;
  // The same design made again for its notes: nothing read from it changes.
  const VeskCommonBaseModelClass::DesignUnsetHold same(model(), VeskCommonBaseModelClass::DesignUnsetHold::Ignore);
  SetToCalculate();
  ClearInputErrors();
  Calculate(true, false, false, settings, progress);
}
