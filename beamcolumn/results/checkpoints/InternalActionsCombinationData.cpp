/*
 * Clears and saves the factored result of one combination.
 */
#include "InternalActionsCombinationData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(InternalActionsCombinationDataClass, VeskObjectClass)

InternalActionsCombinationDataClass::InternalActionsCombinationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

void InternalActionsCombinationDataClass::ResetData() {
  InternalActionsCombinationDataSaveDataType& d = combData;
  // The chain sets all five to 0. A new calculated field has to be added here, or its old value
  // outlives a reset.
  d.CheckRatio = d.Deflection = d.DeflectionRatio = d.PreCamberDef = d.ResultValue = 0;
}

VESK_RESULT_RECORD_IO(InternalActionsCombinationDataClass, VeskObjectClass, combData)
