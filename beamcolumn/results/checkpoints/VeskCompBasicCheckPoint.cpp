/*
 * Manages what a check point knows about its actions: it sizes the combination and load case
 * lists, finds or creates an action by type, resets and copies results, and saves them. The two
 * list updates have to run before SetInternalAction, because a new action takes its sizes from the
 * point's counts at that moment. Later growth of the point's lists does not reach actions that
 * exist already.
 */
#include "VeskCompBasicCheckPoint.h"

#include <cmath>

#include "ResultRecordIO.h"
#include "VeskCompMemberInterfaces.h"

VESK_CLASS_IMPL(VeskCompBasicCheckPointClass, VeskObjectClass)

static_assert(sizeof(VeskCompBasicCheckPointSaveDataType) == 112);

VeskCompBasicCheckPointClass::VeskCompBasicCheckPointClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

std::unique_ptr<VeskCompBasicCheckPointClass> VeskCompBasicCheckPointClass::CreateBasicCheckPoint(
    VeskObjectClass* parent) {
  return std::make_unique<VeskCompBasicCheckPointClass>(parent);
}

// Appends count records to those present, so a second call adds more instead of setting the
// number. The material argument is not used.
void VeskCompBasicCheckPointClass::UpdateCombinationDataList(int count, const VeskCompMaterialDataClass*) {
  for (int i = 0; i < count; ++i) p_CombinationData.Add(std::make_unique<CheckPointCombinationDataClass>(this));
}

void VeskCompBasicCheckPointClass::UpdateLoadCaseDataList(int count) {
  for (int i = 0; i < count; ++i) p_LoadCaseData.Add(std::make_unique<CheckPointLoadCaseDataClass>(this));
}

// A linear search that returns the first match, or null when the point has no such action.
InternalActionsClass* VeskCompBasicCheckPointClass::GetIntAct(ActionTypeSet type) const {
  for (const auto& action : p_InternalActions)
    if (action->actionType() == type) return action.get();
  return nullptr;
}

InternalActionsClass* VeskCompBasicCheckPointClass::SetInternalAction(ActionTypeSet type) {
  // Keeps one action per type: an existing one is returned as it is, with its values and its old
  // sizes.
  if (InternalActionsClass* found = GetIntAct(type)) return found;
  auto* action = p_InternalActions.Add(std::make_unique<InternalActionsClass>(this));
  // Needed before anyone searches the list, since a new action starts as at_Axial.
  action->setActionType(type);
  const int combinations = numberOfCombinationData();
  for (int i = 0; i < combinations; ++i) action->CreateAndAddCombinationData();
  // With 15 combinations and 3 load cases this makes 3 load case records of 15 empty slots each;
  // the 45 share records wait until they are asked for.
  for (int i = 0; i < numberOfLoadCaseData(); ++i)
    action->CreateAndAddLoadCaseData1()->UpdateCombinationDataList(combinations);
  return action;
}

// Touches the actions' values only; the point's own combination and load case records keep theirs.
void VeskCompBasicCheckPointClass::ResetData() {
  for (const auto& action : p_InternalActions) action->ResetData();
}

// A target with fewer combination slots takes only those it has.
void VeskCompBasicCheckPointClass::PasteResultsTo(VeskCompBasicCheckPointClass* target) const {
  // Support crushing is the one action passed on. If this point has none, the target is left
  // untouched.
  const InternalActionsClass* crushing = GetIntAct(at_SupportCrushing);
  if (!crushing || !target) return;
  // Creates the action on the target when missing, with the target's own sizes.
  InternalActionsClass* theirs = target->SetInternalAction(at_SupportCrushing);
  // With 15 combinations here and 10 there, the first 10 ratios are copied and nothing is read
  // beyond either list.
  const int n = std::min(crushing->numberOfCombinationData(), theirs->numberOfCombinationData());
  for (int i = 1; i <= n; ++i)
    theirs->GetCombinationData(i)->setCheckRatio(crushing->GetCombinationData(i)->checkRatio());
}

bool VeskCompBasicCheckPointClass::isAtEnd() const {
  const auto* member = FindCompAncestor<IVeskCompMember>(this);
  // Without a member above it the point has no length to compare with, so it does not count as an
  // end.
  if (!member) return false;
  // The tolerance absorbs rounding: on a length of 6, a distance of 5.9999995 is an end and 5.99
  // is not. DistanceOrg is compared, not Distance or DistanceCal.
  return std::abs(pointData.DistanceOrg) < 1e-6 || std::abs(pointData.DistanceOrg - member->memberLength()) < 1e-6;
}

// Destroys the records in all three lists, so pointers taken from them earlier must not be used
// afterwards.
void VeskCompBasicCheckPointClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_InternalActions.Clear();
  p_CombinationData.Clear();
  p_LoadCaseData.Clear();
}

void VeskCompBasicCheckPointClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompBasicCheckPointClass*>(target);
  if (!t) return;
  // Fields are copied by name, so a new one that should follow a paste needs its own line here.
  // The target's actions and lists are not touched; results go through PasteResultsTo.
  VeskCompBasicCheckPointSaveDataType& d = t->pointData;
  d.Distance = pointData.Distance;
  d.DistanceOrg = pointData.DistanceOrg;
  d.DistanceCal = pointData.DistanceCal;
  d.SpanIndex = pointData.SpanIndex;
  d.ToDelete = pointData.ToDelete;
  d.IsSpecial = pointData.IsSpecial;
  d.IsEnvelop = pointData.IsEnvelop;
  d.Gbird = pointData.Gbird;
  d.G40 = pointData.G40;
  d.CSA = pointData.CSA;
  d.EndMoment = pointData.EndMoment;
}

// Load-case items are left out: the engine sizes them again.
void VeskCompBasicCheckPointClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_InternalActions);
  result_io::SaveItems(stream, p_CombinationData);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompBasicCheckPointClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The list of actions is tried first, and a child that neither list takes is destroyed on
  // return.
  result_io::FileInto(child, p_InternalActions) || result_io::FileInto(child, p_CombinationData);
}

VESK_RESULT_RECORD_IO(VeskCompBasicCheckPointClass, VeskObjectClass, pointData)
