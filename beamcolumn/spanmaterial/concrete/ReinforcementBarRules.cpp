/*
 * Holds the limits for a set of reinforcement bars, the check of entered values against them and
 * the length of a bar, as plain functions without shared state.
 */
#include "ReinforcementBarRules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

std::span<const char* const> VeskEnumNames(BarPositionTypeSet) {
  static const char* const names[] = {"bpt_EqualCenters", "bpt_EqualDistance"};
  return names;
}

// Centres lie one diameter further apart than the clear gap: with a spacing of 40 and a bar of 20
// the minimum is 60 for bpt_EqualCenters and 40 otherwise.
double ReinforcementMinimumDistance(bool inConcreteSpan, double minimumSpacing, BarPositionTypeSet type,
                                    bool sizeLinked, double barDiameter) {
  if (!inConcreteSpan) return 0;
  return minimumSpacing + (type == bpt_EqualCenters && sizeLinked ? barDiameter : 0);
}

double ReinforcementMinimumOffset(double length) { return -length / 2; }

// A length of 6000 allows offsets from -3000 to 6000; a length of 600 allows -300 to 1000.
double ReinforcementMaximumOffset(double length) { return std::max(length, 1000.0); }

namespace reinforcement_bar_rules {
QString ShortFloat(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
}  // namespace reinforcement_bar_rules

// Returns the first broken rule only, or an empty string when all hold.
QString ReinforcementBarGeometryError(const ReinforcementBarSetEntries& e, double minimumDistance,
                                      double minimumOffset, double maximumOffset) {
  using reinforcement_bar_rules::ShortFloat;
  if (e.BarCount < 1) return QStringLiteral("The value for Bar count must be greater than ") + ShortFloat(1) + ".";
  if (e.BarDistance < minimumDistance)
    return QStringLiteral("The value for Bar Distance must be greater than ") + ShortFloat(minimumDistance) + ".";
  const QString range = ShortFloat(minimumOffset) + " and " + ShortFloat(maximumOffset) + ".";
  if (e.StartOffset < minimumOffset || e.StartOffset > maximumOffset)
    return QStringLiteral("The value for Bar Start Offset must be between ") + range;
  if (e.EndOffset < minimumOffset || e.EndOffset > maximumOffset)
    return QStringLiteral("The value for End Start Offset must be between ") + range;
  // Each offset may pass alone while both together shorten the bar too much: at a minimum of
  // -3000, -1600 and -1500 fail, -1500 twice passes.
  if (e.StartOffset < 0 && e.EndOffset < 0 &&
      std::abs(double(e.StartOffset) + e.EndOffset) > std::abs(minimumOffset))
    return QStringLiteral("Both, Start offset and End offset are negative (bars are shorter).") +
           "The total sum of these two values must be less then " + ShortFloat(std::abs(minimumOffset)) + ".";
  return QString();
}

double ReinforcementBarLength(std::int32_t barUnitLength, double groupActualLength, bool hasBarSet,
                              std::int32_t startOffset, std::int32_t endOffset) {
  // A positive unit length overrides group and offsets. Otherwise 6000 with offsets -100 and 50
  // gives 5950.
  if (barUnitLength > 0) return barUnitLength;
  double length = std::nearbyint(groupActualLength);
  if (hasBarSet) length += double(startOffset) + endOffset;
  return length;
}
