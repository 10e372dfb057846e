#pragma once
// The factored value of an action at a check point for one load
// combination, with the result of its check.
#include "VeskCompResultTypes.h"  // FiniteCheckRatio
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct InternalActionsCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double CheckRatio = 0, CheckLocn = 0, SF1 = 0, SF2 = 0;
  double Deflection = 0, DeflectionRatio = 0;
  double PreCamberDef = 0;  // deflection taken off by pre-camber
  double ResultValue = 0;
};

class InternalActionsCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(InternalActionsCombinationDataClass)
  VESK_POOLED_RECORD
 public:
  explicit InternalActionsCombinationDataClass(VeskObjectClass* parent);

  double checkRatio() const { return FiniteCheckRatio(combData.CheckRatio); }
  void setCheckRatio(double value) { combData.CheckRatio = value; }
  double checkLocn() const { return combData.CheckLocn; }
  double deflection() const { return combData.Deflection; }
  double resultValue() const { return combData.ResultValue; }
  void setResultValue(double value) { combData.ResultValue = value; }
  // Clears the values of a calculation; the check's location and stress
  // factors stay.
  void ResetData();

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  InternalActionsCombinationDataSaveDataType combData;
};

class InternalActionsCombinationDataListClass : public VeskOwningList<InternalActionsCombinationDataClass> {};
