/*
 * Binds steelData to stream saving and restoring through the shared record macro; nothing is
 * calculated here.
 */
#include "SteelProperties.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(SteelPropertiesClass, VeskObjectClass)

SteelPropertiesClass::SteelPropertiesClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(SteelPropertiesClass, VeskObjectClass, steelData)
