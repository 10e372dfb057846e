#pragma once
// What one load case adds to one load combination of an action at a check
// point: its value times the combination's factor, and the text of that.
#include "VeskObject.h"

struct InternalActionsLoadCaseCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double ShearDef = 0;  // shear deflection added to the applied value
  double ResultValue = 0;
  str100 ResultString{};
};

class InternalActionsLoadCaseCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(InternalActionsLoadCaseCombinationDataClass)
 public:
  explicit InternalActionsLoadCaseCombinationDataClass(VeskObjectClass* parent);

  double shearDef() const { return lcCombData.ShearDef; }
  void setShearDef(double value) { lcCombData.ShearDef = value; }
  double resultValue() const { return lcCombData.ResultValue; }
  void setResultValue(double value) { lcCombData.ResultValue = value; }
  QString resultString() const { return lcCombData.ResultString.ToString(); }
  void setResultString(const QString& value) { VeskStoreText(lcCombData.ResultString, value); }
  // The value and its text stay.
  void ResetData() { lcCombData.ShearDef = 0; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  InternalActionsLoadCaseCombinationDataSaveDataType lcCombData;
};

class InternalActionsLoadCaseCombinationDataListClass
    : public VeskOwningList<InternalActionsLoadCaseCombinationDataClass> {};
