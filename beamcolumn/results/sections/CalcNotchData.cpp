/*
 * Copies a notch's values to another object, except six that stay the target's own, and streams
 * the record.
 */
#include "CalcNotchData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CalcNotchDataClass, VeskObjectClass)

CalcNotchDataClass::CalcNotchDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void CalcNotchDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<CalcNotchDataClass*>(target);
  if (!t) return;
  // The result is built aside because own refers to the target's live record: assigning to that
  // first would overwrite the six values before they were read.
  CalcNotchDataSaveDataType copy = notchData;
  const CalcNotchDataSaveDataType& own = t->notchData;
  copy.Closing = own.Closing;
  copy.Slope = own.Slope;
  copy.G40fm = own.G40fm;
  copy.PR = own.PR;
  copy.DF = own.DF;
  copy.g45 = own.g45;
  t->notchData = copy;
}

VESK_RESULT_RECORD_IO(CalcNotchDataClass, VeskObjectClass, notchData)
