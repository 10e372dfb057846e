/*
 * Starts a reduction's record zeroed with its defaults and carries it, without the pointers,
 * through snapshots.
 */
#include "LoadReductionData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(LoadReductionDataClass, VeskObjectClass)

LoadReductionDataClass::LoadReductionDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(reductionData);
}

VESK_RESULT_RECORD_IO(LoadReductionDataClass, VeskObjectClass, reductionData)
