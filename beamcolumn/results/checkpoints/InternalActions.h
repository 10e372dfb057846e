/*
 * Ties an action type to its results per combination and its unfactored values per load case. The
 * share of a load case in a combination is reached in two steps, through GetLoadCaseData and then
 * that record's own GetCombinationData. Both lists start empty and are filled by the CreateAndAdd
 * methods, whose returned pointers stay owned by the lists.
 */
#pragma once
// The values of one kind of action at a check point: per load combination
// and per calculation load case.
#include "InternalActionsCombinationData.h"
#include "InternalActionsLoadCaseData.h"
#include "VeskCompResultTypes.h"
#include "VeskResultRecordPool.h"

struct InternalActionsSaveDataType {
  std::int32_t recordSize = 0;
  // The type is the key a check point searches by. Set it right after creation, or the new action
  // is found as at_Axial.
  ActionTypeSet ActionType = at_Axial;
};

class InternalActionsClass : public VeskObjectClass {
  VESK_CLASS(InternalActionsClass)
  VESK_POOLED_RECORD
 public:
  explicit InternalActionsClass(VeskObjectClass* parent);

  ActionTypeSet actionType() const { return actionsData.ActionType; }
  void setActionType(ActionTypeSet value) { actionsData.ActionType = value; }
  InternalActionsCombinationDataClass* CreateAndAddCombinationData();
  InternalActionsLoadCaseDataClass* CreateAndAddLoadCaseData1();
  // Numbered from 1, as are the combination slots inside a load case record.
  InternalActionsCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }
  InternalActionsLoadCaseDataClass* GetLoadCaseData(int i) const { return p_LoadCaseData.GetItem(i); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }
  int numberOfLoadCaseData() const { return p_LoadCaseData.count(); }
  void ResetData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  InternalActionsSaveDataType actionsData;

 private:
  InternalActionsCombinationDataListClass p_CombinationData;
  InternalActionsLoadCaseDataListClass p_LoadCaseData;
};

class InternalActionsListClass : public VeskOwningList<InternalActionsClass> {};
