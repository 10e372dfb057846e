#pragma once
#include <cmath>
// What one load case adds to one load combination of an action at a check
// point: its value times the combination's factor, and the text of that.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

class VeskRoundingClass;

struct InternalActionsLoadCaseCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double ShearDef = 0;  // shear deflection added to the applied value
  double ResultValue = 0;
  str100 ResultString{};
};

class InternalActionsLoadCaseCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(InternalActionsLoadCaseCombinationDataClass)
  VESK_POOLED_RECORD
 public:
  explicit InternalActionsLoadCaseCombinationDataClass(VeskObjectClass* parent);

  double shearDef() const { return lcCombData.ShearDef; }
  void setShearDef(double value) { lcCombData.ShearDef = value; }
  double resultValue() const { return lcCombData.ResultValue; }
  void setResultValue(double value) { lcCombData.ResultValue = value; }
  QString resultString() const;
  void setResultString(const QString& value);
  // A share that is not a number is no value: 0 and "not checked", never
  // "nan" on a page. False for such a share.
  bool keepFiniteResult() {
    if (std::isfinite(lcCombData.ResultValue)) return true;
    lcCombData.ResultValue = 0;
    setResultString(QStringLiteral("not checked"));
    return false;
  }
  // The text "value x factor" (the value by the rule when given, the factor
  // with 2 decimals), written out only when it is read: a calculation gives
  // one for every share, the reports read a few.
  void setResultText(double value, double factor, const VeskRoundingClass* round);
  // The value and its text stay.
  void ResetData() { lcCombData.ShearDef = 0; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  InternalActionsLoadCaseCombinationDataSaveDataType lcCombData;

 private:
  // Writes a pending text into the record.
  void StoreText() const;
  struct PendingText {
    double value = 0, factor = 0, roundUpTo = 0;
    std::int32_t decimals = 0, largeDecimals = 0;
    bool rounded = false;
  };
  mutable PendingText p_Text;
  mutable bool p_TextPending = false;
};

class InternalActionsLoadCaseCombinationDataListClass
    : public VeskOwningList<InternalActionsLoadCaseCombinationDataClass> {};
