/*
 * Keeps one storey's height and floor depth, with its paste, snapshot and XML forms. The building
 * sums both values over its levels, so an edit here changes the total height without the building
 * storing anything.
 */
#include "ViviDaviBuildingLevelData.h"

#include "VeskXMLWriter.h"
#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviBuildingLevelDataClass, VeskObjectClass)

ViviDaviBuildingLevelDataClass::ViviDaviBuildingLevelDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(levelData, [](auto& r) { ViviDaviBuildingLevelDataSaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviBuildingLevelDataClass::setHeight(double value) { VIVIDAVI_SET_REAL(levelData.Height, value); }

void ViviDaviBuildingLevelDataClass::setFloorDepth(double value) { VIVIDAVI_SET_REAL(levelData.FloorDepth, value); }

void ViviDaviBuildingLevelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviBuildingLevelDataClass*>(target);
  if (!t) return;
  // The racking load is not pasted, and the field table keeps it out of the XML as well.
  t->setHeight(height());
  t->setFloorDepth(floorDepth());
}

VIVIDAVI_SNAPSHOT(ViviDaviBuildingLevelDataClass, VeskObjectClass, levelData)

void ViviDaviBuildingLevelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  // The colour belongs to the base and is not in the field table, so it is added separately, and
  // only when it differs from the default.
  VeskObjectClass::SaveXMLAttributes(attributes);
  ViviDaviBuildingLevelDataSaveDataTypeFields().SaveAttributes(&levelData, attributes);
  // The base reads "Color" back.
  if (color() != GetDefaultColor()) attributes.AddInteger(QStringLiteral("Color"), color());
}

void ViviDaviBuildingLevelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The table is asked first; a name it does not know, such as "Color", falls through to the base.
  if (!ViviDaviBuildingLevelDataSaveDataTypeFields().RestoreAttribute(&levelData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
