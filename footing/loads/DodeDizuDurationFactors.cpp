/*
 * Stores and pastes one multiplier on top of what the base object keeps.
 */
#include "DodeDizuDurationFactors.h"

#include "DodeDizuStore.h"

VESK_CLASS_IMPL(DodeDizuDurationFactorsClass, VeskObjectClass)

void DodeDizuDurationFactorsClass::setMultiplier(double value) {
  DODEDIZU_SET_REAL(durationData.Multiplier, value, true);
}

void DodeDizuDurationFactorsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class still gets the base properties pasted above, and its own data is
  // left alone.
  if (auto* factor = dynamic_cast<DodeDizuDurationFactorsClass*>(target)) factor->setMultiplier(multiplier());
}

VESK_LEVEL_SNAPSHOT(DodeDizuDurationFactorsClass, VeskObjectClass, durationData)

VESK_LEVEL_XML_FIELDS(DodeDizuDurationFactorsClass, VeskObjectClass, durationData, DodeDizuDurationFactorsSaveDataType)
