#pragma once
// The checks of the terrain data editor apart from its widgets: the one
// terrain category and multipliers for every direction and the same values
// per direction in its grid take the same ranges and messages, since a
// value outside the standard's tables gives a wrong pressure.
#include <QString>

class ViviDaviDirectionDataClass;
class ViviDaviTerrainDataClass;

namespace wind_terrain {

enum TerrainValue { tv_Category = 1, tv_Topographic = 2, tv_Shielding = 3 };

// The message for a typed value; empty when value holds a number the
// value accepts.
QString CheckTerrainValue(TerrainValue kind, const QString& text, double& value);
// Checks the text and stores it in the direction entry (or the single value
// of the terrain data, which is one); a refusal changes nothing.
bool StoreTerrainValue(ViviDaviDirectionDataClass& entry, TerrainValue kind, const QString& text, QString& message);
double TerrainValueOf(const ViviDaviDirectionDataClass& entry, TerrainValue kind);

// Whether the grid column of the value is edited per direction (its single
// flag clear).
bool PerDirection(const ViviDaviTerrainDataClass& terrain, TerrainValue kind);
// The orientation of wall A matters unless every value is single.
bool OrientationUsed(const ViviDaviTerrainDataClass& terrain);
// The direction rows the grid shows: the eight compass directions, "Any"
// is not edited there.
int ShownDirections(const ViviDaviTerrainDataClass& terrain);
QString DirectionName(int orientation);

}  // namespace wind_terrain
