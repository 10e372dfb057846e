#pragma once
// The rules of the building level grid apart from its widgets: what a cell
// accepts, the names of added and copied levels, and when a level may go.
#include <QString>

class ViviDaviBuildingDataClass;
class ViviDaviBuildingLevelDataClass;

namespace wind_levels {

// The columns of the level grid (column 0 numbers the rows, 4 the colour).
enum LevelColumn { lc_Name = 1, lc_Height = 2, lc_FloorHeight = 3 };

// The message for the text of a cell of the level; empty when it may be
// stored.
QString CheckLevelCell(const ViviDaviBuildingDataClass& building, const ViviDaviBuildingLevelDataClass& level,
                       int column, const QString& text);
// Checks the text and stores it; a refusal leaves the level as it was.
bool StoreLevelCell(ViviDaviBuildingDataClass& building, ViviDaviBuildingLevelDataClass& level, int column,
                    const QString& text, QString& message);
QString LevelCellText(const ViviDaviBuildingLevelDataClass& level, int column);

// "Level n", the first n no level has.
ViviDaviBuildingLevelDataClass* AddLevel(ViviDaviBuildingDataClass& building);
// Every property of the source, named after it with the first free number.
ViviDaviBuildingLevelDataClass* CopyLevel(ViviDaviBuildingDataClass& building, ViviDaviBuildingLevelDataClass& source);
// A building keeps at least one level.
bool CanDeleteLevel(const ViviDaviBuildingDataClass& building);

}  // namespace wind_levels
