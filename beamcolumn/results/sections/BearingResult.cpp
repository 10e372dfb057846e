/*
 * Registers the class and generates the stream methods for its one record, bearingData.
 */
#include "BearingResult.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(BearingResultClass, VeskObjectClass)

BearingResultClass::BearingResultClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(BearingResultClass, VeskObjectClass, bearingData)
