/*
 * Supplies the class registration and a constructor that passes the parent on.
 */
#include "VeskCompReactionData.h"

VESK_CLASS_IMPL(VeskCompReactionDataClass, VeskObjectClass)

VeskCompReactionDataClass::VeskCompReactionDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
