/*
 * Supplies the constructor and the save and restore of one combination's hole stresses.
 */
#include "HoleStresses.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(HoleStressesClass, VeskObjectClass)

HoleStressesClass::HoleStressesClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VESK_RESULT_RECORD_IO(HoleStressesClass, VeskObjectClass, stressData)
