/*
 * Keeps the site values of one direction in a plain record that the setters change and that the
 * snapshot and XML routines save and restore. The terrain class derives from it, so pasting goes
 * through the virtual orientation setter. Turning a category into text is a free function that
 * touches no object.
 */
#include "ViviDaviDirectionData.h"

#include <cmath>

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviDirectionDataClass, VeskObjectClass)

ViviDaviDirectionDataClass::ViviDaviDirectionDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(directionData, [](auto& r) { ViviDaviDirectionDataSaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviDirectionDataClass::setCategory(double value) { VIVIDAVI_SET_REAL(directionData.Category, value); }

void ViviDaviDirectionDataClass::setTopographic(double value) { VIVIDAVI_SET_REAL(directionData.Topographic, value); }

void ViviDaviDirectionDataClass::setShielding(double value) { VIVIDAVI_SET_REAL(directionData.Shielding, value); }

void ViviDaviDirectionDataClass::setWallOrientation(WallOrientationTypeSet value) {
  ViviDaviSetValue(*this, directionData.WallOrientation, value);
}

void ViviDaviDirectionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviDirectionDataClass*>(target);
  if (!t) return;
  t->setCategory(category());
  t->setTopographic(topographic());
  t->setShielding(shielding());
  // The virtual call lets a terrain target refuse Any and keep its own orientation.
  t->setWallOrientation(wallOrientation());
}

VIVIDAVI_SNAPSHOT(ViviDaviDirectionDataClass, VeskObjectClass, directionData)
VIVIDAVI_XML_FIELDS(ViviDaviDirectionDataClass, VeskObjectClass, directionData, ViviDaviDirectionDataSaveDataType)

QString TerrainCategoryText(double category) {
  // The infinities are turned away here as well as NaN.
  if (!std::isfinite(category)) return QStringLiteral("not checked");
  // After rounding to two decimals, 'g' drops trailing zeros: 2.504 becomes 250.4, then 250, then
  // "2.5".
  return QString::number(std::round(category * 100) / 100, 'g', 6);
}
