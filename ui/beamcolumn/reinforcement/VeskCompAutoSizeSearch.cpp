#include "VeskCompAutoSizeSearch.h"

#include <array>

#include "VeskCompAutoSelect.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskEditorsCommand.h"
#include "VeskModel.h"

VeskCompAutoSizeSearch::VeskCompAutoSizeSearch(VeskCompModelClass* model, VeskCompMemberClass* member,
                                               const VeskCompAutoSelectClass* setup, VeskSystemDataClass* settings,
                                               QObject* owner)
    : p_Model(model), p_Member(member), p_Setup(setup), p_Settings(settings), p_Owner(owner) {}

bool VeskCompAutoSizeSearch::Try() {
  ++p_Visited;
  // A candidate that is not a preferred library value is never calculated.
  bool passed = false;
  if (p_Member->ValidateAutoMaterialProperty()) {
    p_Member->SetAutoMaterialProperty();
    ++p_Calculations;
    p_Model->CalculateMember(p_Owner, p_Member, true, true, p_Settings, nullptr);
    passed = p_Member->calculationStatus() == cst_CalculationPass;
  }
  if (onStep) onStep();
  return passed;
}

VeskCompAutoSizeSearch::Outcome VeskCompAutoSizeSearch::Run() {
  p_Cancel = false;
  p_Visited = p_Calculations = 0;
  // Without a model nothing is calculated: the member's old status must
  // never count as a pass for a size it was not checked with.
  if (!p_Model || !p_Member || !p_Setup || !p_Member->ValidateMaterial(false)) return aso_NotSearched;
  // The applied steps in list order; steps not applied keep the member's
  // current value as their candidate.
  std::array<AutoSelectItemTypeSet, kMaxLevels> applied{};
  int count = 0;
  for (int i = 1; i <= p_Setup->numberOfAutoSelectItems() && i <= kMaxLevels; ++i) {
    const VeskCompAutoSelectItemClass* item = p_Setup->GetAutoSelectItem(i);
    if (item->apply()) {
      if (!p_Member->ResetMaterialProperty(*p_Setup, item->selectType())) return aso_NotSearched;
      applied[count++] = item->selectType();
    } else {
      p_Member->AutoResetMaterialProperty(item->selectType());
    }
  }
  if (count == 0) return aso_NotSearched;
  if (onStep) onStep();
  if (Try()) return aso_Passed;
  if (p_Cancel) return aso_Cancelled;
  // The odometer: the first applied step that has a next value advances
  // and every applied step below it starts again at its first value.
  for (;;) {
    int level = 0;
    while (level < count && !p_Member->SetNextMaterialProperty(*p_Setup, applied[level])) ++level;
    if (level == count) return aso_NonePassed;
    for (int below = 0; below < level; ++below) p_Member->ResetMaterialProperty(*p_Setup, applied[below]);
    if (Try()) return aso_Passed;
    if (p_Cancel) return aso_Cancelled;
  }
}

// ---- the member kept ----

VeskCompMemberKeep::VeskCompMemberKeep(IVeskJobModel* jobModel) : p_JobModel(jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  if (!job) return;
  p_Snapshot = std::make_unique<VeskEditorsCommand>(job, urest_VeskMember);
  // The trials leave state the mark's bytes do not show: always read back.
  p_Snapshot->p_KeepUnchangedMark = false;
  p_Snapshot->SetUndoValue(job);
  if (!p_Snapshot->hasSnapshot()) p_Snapshot.reset();
}

VeskCompMemberKeep::~VeskCompMemberKeep() = default;

bool VeskCompMemberKeep::isTaken() const { return p_Snapshot != nullptr; }

void VeskCompMemberKeep::PutBack() {
  if (p_Snapshot) p_Snapshot->Reverse(p_JobModel);
}

QString CompNoSizePassedMessage() {
  return QStringLiteral("No size passed the design checks; the member keeps its section.");
}
