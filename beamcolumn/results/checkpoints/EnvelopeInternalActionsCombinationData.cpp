/*
 * Supplies the constructor and the save and restore of one envelope record; the accessors are
 * inline in the header.
 */
#include "EnvelopeInternalActionsCombinationData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(EnvelopeInternalActionsCombinationDataClass, VeskObjectClass)

EnvelopeInternalActionsCombinationDataClass::EnvelopeInternalActionsCombinationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(EnvelopeInternalActionsCombinationDataClass, VeskObjectClass, envelopeData)
