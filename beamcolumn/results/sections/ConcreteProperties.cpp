/*
 * Registers the class and generates the stream methods for concreteData, a record type shared with
 * steel.
 */
#include "ConcreteProperties.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(ConcretePropertiesClass, VeskObjectClass)

ConcretePropertiesClass::ConcretePropertiesClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(ConcretePropertiesClass, VeskObjectClass, concreteData)
