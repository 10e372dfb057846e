// The wind mark's calculation: input check, fresh result sets and the
// dispatch to the kind of structure.
#include <memory>

#include "VeskCommonBaseModel.h"
#include "VeskInputCheck.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyCalculationData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviEnclosedBuilding.h"
#include "ViviDaviFreeRoofCalculationData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallCalculationData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviOtherStructures.h"
#include "ViviDaviPoleCalculationData.h"
#include "ViviDaviRoofData.h"

namespace {

template <typename T>
void AddSets(ViviDaviMemberClass& member, int n) {
  for (int i = 0; i < n; ++i) member.calculationDataList().Add(std::make_unique<T>(&member));
}

}  // namespace

bool ViviDaviMemberClass::ValidateWindMember(QObject* owner, const VeskDimmerSettings* settings, bool showError) {
  bool ok = true;
  if (validateEntries()) {
    switch (buildingType()) {
      case bt_Enclosed:
        ok = buildingData()->Validate(showError) && roofData()->Validate(showError) &&
             Validate(owner, settings, showError);
        break;
      case bt_Canopy: ok = canopyData()->Validate(showError); break;
      case bt_Free_Roof: ok = freeRoofData()->Validate(owner, settings, showError); break;
      case bt_Free_Wall: ok = freeWallData()->Validate(showError); break;
      case bt_Pole: break;
    }
    setValidateEntries(!ok);
  }
  setValidToDraw(ok);
  setValidToDraw3D(ok);
  return ok;
}

void ViviDaviMemberClass::ClearCalculationResults() { p_CalculationDataList.Clear(); }

void ViviDaviMemberClass::ClearUnusedResults() {
  VeskMemberClass::ClearUnusedResults();
  ClearCalculationResults();
}

void ViviDaviMemberClass::Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                                    VeskProgressClass* progress) {
  VeskMemberClass::Calculate(full, validate, showErrors, settings, progress);
  ClearInputErrors();
  if (calculated() && calculationStatus() != cst_CalculationQuery) return;
  try {
    const bool ok = !validate || ValidateWindMember(nullptr, nullptr, false);
    bool pole = false;
    if (ok) {
      p_CalculationDataList.Clear();
      switch (buildingType()) {
        case bt_Enclosed:
          AddSets<ViviDaviCalculationDataClass>(*this, 4);
          CalculateEnclosedBuilding(*this, showErrors);
          break;
        case bt_Canopy:
          AddSets<ViviDaviCanopyCalculationDataClass>(*this, 4);
          CalculateCanopy(*this, showErrors);
          break;
        case bt_Free_Roof:
          AddSets<ViviDaviFreeRoofCalculationDataClass>(*this, 4);
          CalculateFreeRoof(*this, showErrors);
          break;
        case bt_Free_Wall:
          AddSets<ViviDaviFreeWallCalculationDataClass>(*this, 1);
          CalculateFreeWall(*this, showErrors);
          break;
        case bt_Pole:
          AddSets<ViviDaviPoleCalculationDataClass>(*this, 4);
          pole = true;
          break;
      }
    } else {
      if (auto* model = GetParent<ViviDaviModelClass>()) model->MakeFailedMemberCurrent(this, false);
      RegisterInputError(icc_CalculationHalted, QString());
    }
    SetToRedraw();
    setCalculated(InputErrorCodes.IsEmpty());
    setCalculationStatus(InputErrorCodes.IsEmpty() ? cst_CalculationPass : cst_CalculationFailed);
    if (pole) {
      // Poles have no pressures yet: never shown as a pass.
      setCalculationStatus(cst_CalculationNotFullyChecked);
      setChecksNotMade({QStringLiteral("Pole wind pressures not calculated")});
    }
  } catch (...) {
    RegisterInputError(icc_CalculationHalted, QString());
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
  }
}
