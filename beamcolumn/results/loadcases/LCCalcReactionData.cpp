/*
 * Zeroes the record at construction and leaves its stream methods to the shared record macro.
 */
#include "LCCalcReactionData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(LCCalcReactionDataClass, VeskObjectClass)

LCCalcReactionDataClass::LCCalcReactionDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(lcData);
}

VESK_RESULT_RECORD_IO(LCCalcReactionDataClass, VeskObjectClass, lcData)
