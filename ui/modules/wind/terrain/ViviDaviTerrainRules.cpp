/*
 * Keeps the terrain rules apart from the editor window: checking a typed category or multiplier,
 * storing it in a direction entry, and telling which values vary by direction. StoreTerrainValue
 * goes through CheckTerrainValue, so whatever it stores has passed the same ranges. An empty
 * message stands for a valid value.
 */
#include "ViviDaviTerrainRules.h"

#include <algorithm>
#include <cmath>

#include "VeskNumberEntry.h"
#include "ViviDaviTerrainData.h"

namespace wind_terrain {

// value is set once the text reads as a number, before the range test: "5" as a category leaves 5
// in value and returns a range message. Use value only when the returned text is empty.
QString CheckTerrainValue(TerrainValue kind, const QString& text, double& value) {
  static const char* const fields[] = {"Terrain category", "Topographic multiplier", "Shielding multiplier"};
  // The kinds count from 1 and the names from 0. The clamp keeps an unexpected kind within the
  // three names.
  const QString field = QLatin1String(fields[std::clamp(int(kind) - 1, 0, 2)]);
  if (!ReadVeskNumber(text.trimmed(), value))
    return QStringLiteral("The value '") + text.trimmed() + QStringLiteral("' for ") + field +
           QStringLiteral(" is not a valid real number.");
  switch (kind) {
    case tv_Category:
      // AS/NZS 1170.2 Cl 4.2.1: categories 1 to 4, between them by
      // interpolation.
      if (value < 1 || value > 4) return VeskRangeMessage(field, 1, 4);
      break;
    case tv_Topographic:
      if (value < 1 || value > 2) return VeskRangeMessage(field, 1, 2);
      break;
    case tv_Shielding:
      // Ms from 0.7 (Table 4.3); 0.699999 lets a rounded 0.7 pass.
      if (value < 0.699999 || value > 1) return VeskRangeMessage(field, 0.7, 1);
      break;
  }
  return QString();
}

bool StoreTerrainValue(ViviDaviDirectionDataClass& entry, TerrainValue kind, const QString& text, QString& message) {
  double value = 0;
  message = CheckTerrainValue(kind, text, value);
  // A refused text leaves the entry untouched, with the reason in message.
  if (!message.isEmpty()) return false;
  if (kind == tv_Category) entry.setCategory(value);
  if (kind == tv_Topographic) entry.setTopographic(value);
  if (kind == tv_Shielding) entry.setShielding(value);
  return true;
}

double TerrainValueOf(const ViviDaviDirectionDataClass& entry, TerrainValue kind) {
  return kind == tv_Category ? entry.category() : kind == tv_Topographic ? entry.topographic() : entry.shielding();
}

bool PerDirection(const ViviDaviTerrainDataClass& terrain, TerrainValue kind) {
  switch (kind) {
    case tv_Category:
      return !terrain.useSingleTC();
    case tv_Topographic:
      return !terrain.useSingleTM();
    case tv_Shielding:
      return !terrain.useSingleSM();
  }
  return false;
}

bool OrientationUsed(const ViviDaviTerrainDataClass& terrain) {
  // One value per direction is enough to need the wall's direction; it is unused only when all
  // three are single.
  return !(terrain.useSingleTC() && terrain.useSingleTM() && terrain.useSingleSM());
}

// Nine entries give 8 rows, four give 4.
int ShownDirections(const ViviDaviTerrainDataClass& terrain) { return std::min(terrain.numberOfDirectionData(), 8); }

QString DirectionName(int orientation) {
  static const char* const names[] = {"North", "North East", "East",       "South East", "South",
                                      "South West", "West", "North West", "Any"};
  // A value outside 0 to 8 gives an empty name instead of reading past the table.
  return orientation >= 0 && orientation <= 8 ? QString::fromLatin1(names[orientation]) : QString();
}

}  // namespace wind_terrain
