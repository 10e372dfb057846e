/*
 * Adds an entered force to the base load's place and flags. Pasting runs the base step first and
 * then hands over the force.
 */
#include "DodeDizuAdditionalLoad.h"

#include "DodeDizuStore.h"
#include "DodeDizuSystemData.h"

VESK_CLASS_IMPL(DodeDizuAdditionalLoadClass, DodeDizuLoadClass)

TColor DodeDizuAdditionalLoadClass::GetDrawColor(const DodeDizuSystemDataSaveDataType& foot) const { return foot.AdditionalLoadColor; }

void DodeDizuAdditionalLoadClass::setForce(double value) { DODEDIZU_SET_REAL(additionalData.Force, value, true); }

void DodeDizuAdditionalLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  DodeDizuLoadClass::PastePropertiesTo(target, copyName);
  // Copies force(), not gravityForce(): with Force 50 and UseGravityForce off the latter gives 0,
  // and the copy would lose the 50.
  if (auto* load = dynamic_cast<DodeDizuAdditionalLoadClass*>(target)) load->setForce(force());
}

VESK_LEVEL_SNAPSHOT(DodeDizuAdditionalLoadClass, DodeDizuLoadClass, additionalData)
VESK_LEVEL_XML_FIELDS(DodeDizuAdditionalLoadClass, DodeDizuLoadClass, additionalData, DodeDizuAdditionalLoadSaveDataType)
