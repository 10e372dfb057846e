/*
 * Holds the roof-edge record of one wall. The constructor fills it with defaults, each setter
 * changes one field, and pasting goes through those setters. The snapshot and XML macros at the
 * end serve the same wallData record.
 */
#include "ViviDaviWallData.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviWallDataClass, VeskObjectClass)

ViviDaviWallDataClass::ViviDaviWallDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(wallData, [](auto& r) { ViviDaviWallDataSaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviWallDataClass::setPitch(double value) { VIVIDAVI_SET_REAL(wallData.Pitch, value); }
void ViviDaviWallDataClass::setCantilever(double value) { VIVIDAVI_SET_REAL(wallData.Cantilever, value); }
void ViviDaviWallDataClass::setOverhang(double value) { VIVIDAVI_SET_REAL(wallData.Overhang, value); }
void ViviDaviWallDataClass::setSetBack(double value) { VIVIDAVI_SET_REAL(wallData.SetBack, value); }
void ViviDaviWallDataClass::setPermeable(bool value) { ViviDaviSetValue(*this, wallData.Permeable, value); }

void ViviDaviWallDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviWallDataClass*>(target);
  // A target of another class gets just the base properties pasted above.
  if (!t) return;
  // Goes field by field through the target's setters instead of copying the record whole, so a
  // paste takes the same path as an edit.
  t->setPitch(pitch());
  t->setCantilever(cantilever());
  t->setOverhang(overhang());
  t->setSetBack(setBack());
  t->setPermeable(permeable());
}

VIVIDAVI_SNAPSHOT(ViviDaviWallDataClass, VeskObjectClass, wallData)
VIVIDAVI_XML_FIELDS(ViviDaviWallDataClass, VeskObjectClass, wallData, ViviDaviWallDataSaveDataType)
