/*
 * Registers the class and generates the stream methods for steelData; the record's values are set
 * from outside.
 */
#include "CheckPointSteelProperties4100.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CheckPointSteelProperties4100Class, VeskObjectClass)

CheckPointSteelProperties4100Class::CheckPointSteelProperties4100Class(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(CheckPointSteelProperties4100Class, VeskObjectClass, steelData)
