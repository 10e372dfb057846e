/*
 * Implements one record and its streaming in the base; both subclasses inherit the constructor, so
 * their records start zeroed too.
 */
#include "WorkStress.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(WorkStressClass, VeskObjectClass)
VESK_CLASS_IMPL(BasicWorkStressClass, WorkStressClass)
VESK_CLASS_IMPL(CapacityFactorsClass, WorkStressClass)

WorkStressClass::WorkStressClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(workStressData);
}

VESK_RESULT_RECORD_IO(WorkStressClass, VeskObjectClass, workStressData)
