#include "VeskCompResultInfo.h"

VESK_CLASS_IMPL(VeskCompResultInfoClass, VeskObjectClass)

VeskCompResultInfoClass::VeskCompResultInfoClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
