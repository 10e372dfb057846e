#pragma once
// The least and greatest value of one action at an envelope point over the
// design cases of a calculation, per load combination, and whether the
// point is drawn on each line.
#include "VeskCompResultTypes.h"
#include "VeskObject.h"

struct EnvelopeInternalActionsCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double ResultValueMin = 0, ResultValueMax = 0;
  bool IsEnvelopMin = false, IsEnvelopMax = false;
};
struct EnvelopeInternalActionsSaveDataType {
  std::int32_t recordSize = 0;
  ActionTypeSet ActionType = at_Axial;
};

class EnvelopeInternalActionsCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(EnvelopeInternalActionsCombinationDataClass)
 public:
  explicit EnvelopeInternalActionsCombinationDataClass(VeskObjectClass* parent);

  double resultValueMin() const { return envelopeData.ResultValueMin; }
  void setResultValueMin(double value) { envelopeData.ResultValueMin = value; }
  double resultValueMax() const { return envelopeData.ResultValueMax; }
  void setResultValueMax(double value) { envelopeData.ResultValueMax = value; }
  bool isEnvelopMin() const { return envelopeData.IsEnvelopMin; }
  void setIsEnvelopMin(bool value) { envelopeData.IsEnvelopMin = value; }
  bool isEnvelopMax() const { return envelopeData.IsEnvelopMax; }
  void setIsEnvelopMax(bool value) { envelopeData.IsEnvelopMax = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  EnvelopeInternalActionsCombinationDataSaveDataType envelopeData;
};

class EnvelopeInternalActionsCombinationDataListClass
    : public VeskOwningList<EnvelopeInternalActionsCombinationDataClass> {};

class EnvelopeInternalActionsClass : public VeskObjectClass {
  VESK_CLASS(EnvelopeInternalActionsClass)
 public:
  explicit EnvelopeInternalActionsClass(VeskObjectClass* parent);

  ActionTypeSet actionType() const { return actionsData.ActionType; }
  void setActionType(ActionTypeSet value) { actionsData.ActionType = value; }
  EnvelopeInternalActionsCombinationDataClass* CreateAndAddCombinationData();
  EnvelopeInternalActionsCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  EnvelopeInternalActionsSaveDataType actionsData;

 private:
  EnvelopeInternalActionsCombinationDataListClass p_CombinationData;
};

class EnvelopeInternalActionsListClass : public VeskOwningList<EnvelopeInternalActionsClass> {};
