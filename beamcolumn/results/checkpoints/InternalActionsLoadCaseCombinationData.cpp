#include "InternalActionsLoadCaseCombinationData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(InternalActionsLoadCaseCombinationDataClass, VeskObjectClass)

InternalActionsLoadCaseCombinationDataClass::InternalActionsLoadCaseCombinationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(InternalActionsLoadCaseCombinationDataClass, VeskObjectClass, lcCombData)
