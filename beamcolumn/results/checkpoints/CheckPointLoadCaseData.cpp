/*
 * Supplies the class macro and a constructor that hands the parent to the base.
 */
#include "CheckPointLoadCaseData.h"

VESK_CLASS_IMPL(CheckPointLoadCaseDataClass, VeskObjectClass)

CheckPointLoadCaseDataClass::CheckPointLoadCaseDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
