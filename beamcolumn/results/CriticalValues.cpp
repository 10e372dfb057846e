/*
 * Zeroes the critical-value record on construction; its stream input and output also serve
 * SingleCriticalValuesClass, which adds no fields.
 */
#include "CriticalValues.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CriticalValuesClass, VeskObjectClass)
VESK_CLASS_IMPL(SingleCriticalValuesClass, CriticalValuesClass)

CriticalValuesClass::CriticalValuesClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(criticalData);
}

VESK_RESULT_RECORD_IO(CriticalValuesClass, VeskObjectClass, criticalData)
