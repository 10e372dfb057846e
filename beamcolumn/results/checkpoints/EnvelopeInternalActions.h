/*
 * Pairs an action type, held in a plain record, with an owned list of per-combination extremes. A
 * caller creates the object, sets its type, then appends one combination record per load
 * combination and fills it through the returned pointer. Nothing here sizes the list or works out
 * extremes.
 */
#pragma once
// One action at an envelope point: its extremes over the design cases of a
// calculation, per load combination.
#include "EnvelopeInternalActionsCombinationData.h"
#include "VeskCompResultTypes.h"
#include "VeskResultRecordPool.h"

struct EnvelopeInternalActionsSaveDataType {
  std::int32_t recordSize = 0;
  // A new object reads as at_Axial until setActionType is called.
  ActionTypeSet ActionType = at_Axial;
};

class EnvelopeInternalActionsClass : public VeskObjectClass {
  VESK_CLASS(EnvelopeInternalActionsClass)
  VESK_POOLED_RECORD
 public:
  explicit EnvelopeInternalActionsClass(VeskObjectClass* parent);

  ActionTypeSet actionType() const { return actionsData.ActionType; }
  void setActionType(ActionTypeSet value) { actionsData.ActionType = value; }
  EnvelopeInternalActionsCombinationDataClass* CreateAndAddCombinationData();
  // i counts from 1 to numberOfCombinationData().
  EnvelopeInternalActionsCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  EnvelopeInternalActionsSaveDataType actionsData;

 private:
  // Owns the records: pointers handed out above end with CreateLists or with this object.
  EnvelopeInternalActionsCombinationDataListClass p_CombinationData;
};

class EnvelopeInternalActionsListClass : public VeskOwningList<EnvelopeInternalActionsClass> {};
