#include "SpanMaterialData.h"

VESK_CLASS_IMPL(BasicSpanMaterialDataClass, VeskObjectClass)
VESK_CLASS_IMPL(SpanMaterialDataClass, BasicSpanMaterialDataClass)
