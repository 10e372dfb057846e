/*
 * Decides what the level grid accepts and how its values read, without touching a widget.
 * StoreLevelCell runs CheckLevelCell before it writes, so the grid can call the check alone to
 * mark a bad cell, or the store to take over an entry. The remaining functions add and copy levels
 * and tell when one may be deleted.
 */
#include "ViviDaviLevelRules.h"

#include "VeskNumberEntry.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"

namespace wind_levels {

namespace {

// A storey from 1 m to 20 m, a floor up to 2 m deep; the messages name the
// grid's column.
struct Range {
  double low;
  double high;
  const char* field;
};
// Lengths are in millimetres. Any column but lc_Height gets the floor range, so callers have to
// sort out the name column first.
Range RangeOf(int column) {
  return column == lc_Height ? Range{1000, 20000, "Height"} : Range{0, 2000, "Floor height"};
}

}  // namespace

QString CheckLevelCell(const ViviDaviBuildingDataClass& building, const ViviDaviBuildingLevelDataClass& level,
                       int column, const QString& text) {
  if (column == lc_Name) {
    const QString name = text.trimmed();
    if (name.isEmpty()) return QStringLiteral("No level name has been entered.");
    if (building.LevelDataNameAlreadyExists(name, &level))
      return QStringLiteral("The level name '") + name +
             QStringLiteral("' already exists.\nEnter a new level name before continuing.");
    return QString();
  }
  if (column == lc_Height || column == lc_FloorHeight) {
    const Range r = RangeOf(column);
    double value = 0;
    // Both ends are included: a height of 1000 passes and 999 does not. Unreadable text is refused
    // before value is compared.
    if (!ReadVeskNumber(text.trimmed(), value) || value < r.low || value > r.high)
      return VeskRangeMessage(QLatin1String(r.field), r.low, r.high);
  }
  return QString();
}

bool StoreLevelCell(ViviDaviBuildingDataClass& building, ViviDaviBuildingLevelDataClass& level, int column,
                    const QString& text, QString& message) {
  message = CheckLevelCell(building, level, column, text);
  if (!message.isEmpty()) return false;
  double value = 0;
  // The number is read a second time below, as the check hands back a message and no value.
  if (column == lc_Name) {
    level.setName(text.trimmed());
  } else if (ReadVeskNumber(text.trimmed(), value)) {
    if (column == lc_Height) level.setHeight(value);
    if (column == lc_FloorHeight) level.setFloorDepth(value);
  }
  return true;
}

QString LevelCellText(const ViviDaviBuildingLevelDataClass& level, int column) {
  switch (column) {
    case lc_Name:
      return level.name();
    case lc_Height:
      // Rounded to whole millimetres, so 2750.6 reads 2751.
      return QString::number(level.height(), 'f', 0);
    case lc_FloorHeight:
      return QString::number(level.floorDepth(), 'f', 0);
    default:
      return QString();
  }
}

ViviDaviBuildingLevelDataClass* AddLevel(ViviDaviBuildingDataClass& building) {
  return building.CreateAndAddLevelData();
}

ViviDaviBuildingLevelDataClass* CopyLevel(ViviDaviBuildingDataClass& building, ViviDaviBuildingLevelDataClass& source) {
  ViviDaviBuildingLevelDataClass* copy = building.CreateAndAddLevelData();
  source.PastePropertiesTo(copy, true);
  // The name is set after the paste, which would otherwise put the source's name over it.
  copy->setName(building.GetNextLevelDataName(source.name()));
  return copy;
}

bool CanDeleteLevel(const ViviDaviBuildingDataClass& building) { return building.numberOfLevelData() > 1; }

}  // namespace wind_levels
