/*
 * The record macro supplies SaveIt and RestoreIt for concreteData, so a new value belongs in that
 * struct.
 */
#include "ConcreteProperties3600.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(ConcreteProperties3600Class, VeskObjectClass)

ConcreteProperties3600Class::ConcreteProperties3600Class(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(ConcreteProperties3600Class, VeskObjectClass, concreteData)
