#include "VeskCompEnvelopeCheckPoint.h"

#include <algorithm>

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(VeskCompEnvelopeCheckPointClass, VeskObjectClass)

VeskCompEnvelopeCheckPointClass::VeskCompEnvelopeCheckPointClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

void VeskCompEnvelopeCheckPointClass::setNumOfComb(int value) {
  if (value == envelopeData.NumOfComb) return;
  envelopeData.NumOfComb = std::max(envelopeData.NumOfComb, value);
  for (const auto& action : p_Actions)
    while (action->numberOfCombinationData() < envelopeData.NumOfComb) action->CreateAndAddCombinationData();
}

EnvelopeInternalActionsClass* VeskCompEnvelopeCheckPointClass::GetIntAct(ActionTypeSet type) const {
  for (const auto& action : p_Actions)
    if (action->actionType() == type) return action.get();
  return nullptr;
}

EnvelopeInternalActionsClass* VeskCompEnvelopeCheckPointClass::SetInternalAction(ActionTypeSet type) {
  if (EnvelopeInternalActionsClass* found = GetIntAct(type)) return found;
  auto* action = p_Actions.Add(std::make_unique<EnvelopeInternalActionsClass>(this));
  action->setActionType(type);
  for (int i = 0; i < envelopeData.NumOfComb; ++i) action->CreateAndAddCombinationData();
  return action;
}

bool VeskCompEnvelopeCheckPointClass::ShouldDrawPoint(ActionTypeSet type, int combination, bool maximum) const {
  const EnvelopeInternalActionsClass* action = GetIntAct(type);
  if (!action || combination < 1 || action->numberOfCombinationData() < combination) return false;
  if (envelopeData.IsEnvelop || envelopeData.IsSpecial) return true;
  const EnvelopeInternalActionsCombinationDataClass* item = action->GetCombinationData(combination);
  return maximum ? item->isEnvelopMax() : item->isEnvelopMin();
}

// Combinations the other point has beyond this one's are left out rather
// than read past this point's list.
void VeskCompEnvelopeCheckPointClass::UpdateResults(const VeskCompEnvelopeCheckPointClass& other) {
  for (ActionTypeSet type : {at_Moment, at_Deflect}) {
    const EnvelopeInternalActionsClass* theirs = other.GetIntAct(type);
    if (!theirs) continue;
    EnvelopeInternalActionsClass* own = SetInternalAction(type);
    const int n = std::min(theirs->numberOfCombinationData(), own->numberOfCombinationData());
    for (int i = 1; i <= n; ++i) {
      EnvelopeInternalActionsCombinationDataClass* a = own->GetCombinationData(i);
      const EnvelopeInternalActionsCombinationDataClass* b = theirs->GetCombinationData(i);
      a->setResultValueMin(std::min(a->resultValueMin(), b->resultValueMin()));
      a->setResultValueMax(std::max(a->resultValueMax(), b->resultValueMax()));
    }
  }
}

void VeskCompEnvelopeCheckPointClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Actions.Clear();
}

void VeskCompEnvelopeCheckPointClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_Actions);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompEnvelopeCheckPointClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::FileInto(child, p_Actions);
}

VESK_RESULT_RECORD_IO(VeskCompEnvelopeCheckPointClass, VeskObjectClass, envelopeData)
