/*
 * Zeroes the point's record on construction and gives it stream input and output by macro.
 */
#include "ContraFlexurePoint.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(ContraFlexurePointClass, VeskObjectClass)

ContraFlexurePointClass::ContraFlexurePointClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(pointData);
}

VESK_RESULT_RECORD_IO(ContraFlexurePointClass, VeskObjectClass, pointData)
