/*
 * Holds a free-standing wall's solidity and ground gap on top of the data of its base class, which
 * supplies length and height. Both values live in the record freeWallData, which the setters, the
 * change test, the copy and the snapshot and XML macros share.
 */
#include "ViviDaviFreeWallData.h"

#include "ViviDaviStore.h"
#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviFreeWallDataClass, ViviDaviCommonDataClass)

ViviDaviFreeWallDataClass::ViviDaviFreeWallDataClass(VeskObjectClass* parent) : ViviDaviCommonDataClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(freeWallData, [](auto& r) { ViviDaviFreeWallDataSaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviFreeWallDataClass::setSolidity(double value) { VIVIDAVI_SET_REAL(freeWallData.Solidity, value); }

void ViviDaviFreeWallDataClass::setHeightAboveGround(double value) {
  VIVIDAVI_SET_REAL(freeWallData.HeightAboveGround, value);
}

bool ViviDaviFreeWallDataClass::Validate(bool showError) const {
  const QString message = ViviDaviFirstRangeMessage({
      {length(), "The value for Free Wall Length must be between ", 1000, 0, 100000},
      {height(), "The value for Free Wall Height must be between ", 200, 2, 10000},
      {solidity(), "The value for Free Wall Solidity must be between ", 0, 2, 1},
      {heightAboveGround(), "The value for Free Wall Height Above Ground must be between ", 0, 2, 100000},
  });
  // The right side runs only when there is a message, so a valid wall shows and records nothing
  // here.
  return message.isEmpty() || ViviDaviValidationFailed(message, showError);
}

bool ViviDaviFreeWallDataClass::hasChanged() const {
  // The 1 and 0 repeat the defaults of the header's field list and must change with them, or a new
  // wall would count as changed.
  return ViviDaviCommonDataClass::hasChanged() || ViviDaviDiffers(solidity(), 1) ||
         ViviDaviDiffers(heightAboveGround(), 0);
}

void ViviDaviFreeWallDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ViviDaviCommonDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviFreeWallDataClass*>(target);
  // A target of another class has its common properties by now and takes nothing more.
  if (!t) return;
  t->setSolidity(solidity());
  t->setHeightAboveGround(heightAboveGround());
}

VIVIDAVI_SNAPSHOT(ViviDaviFreeWallDataClass, ViviDaviCommonDataClass, freeWallData)
VIVIDAVI_XML_FIELDS(ViviDaviFreeWallDataClass, ViviDaviCommonDataClass, freeWallData, ViviDaviFreeWallDataSaveDataType)
