/*
 * Zeroes the factors record on construction and saves and restores it through the shared macro.
 */
#include "CriticalFactors.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CriticalFactorsClass, VeskObjectClass)

CriticalFactorsClass::CriticalFactorsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(factorsData);
}

VESK_RESULT_RECORD_IO(CriticalFactorsClass, VeskObjectClass, factorsData)
