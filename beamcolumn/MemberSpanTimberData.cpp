/*
 * Supplies the out-of-line part of the class's VESK_CLASS declaration, naming
 * MemberSpanCommonTimberDataClass as base.
 */
#include "MemberSpanTimberData.h"

VESK_CLASS_IMPL(MemberSpanTimberDataClass, MemberSpanCommonTimberDataClass)
