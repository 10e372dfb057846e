/*
 * Registers the class and generates the stream methods for axialData.
 */
#include "AxialResult.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(AxialResultClass, VeskObjectClass)

AxialResultClass::AxialResultClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(AxialResultClass, VeskObjectClass, axialData)
