#pragma once
// The entries of a set of reinforcement bars checked against the span they
// lie in, and the length of one bar. Lengths in mm along the member.
#include <QString>
#include <cstdint>
#include <span>

// What BarDistance measures: between bar centres or clear between bars.
enum BarPositionTypeSet : std::uint8_t { bpt_EqualCenters, bpt_EqualDistance };
std::span<const char* const> VeskEnumNames(BarPositionTypeSet);

struct ReinforcementBarSetEntries {
  std::int32_t BarCount = 3;
  std::int32_t BarDistance = 100;
  BarPositionTypeSet BarsPositionType = bpt_EqualCenters;
  std::int32_t StartOffset = 0;
  std::int32_t EndOffset = 0;
};

// 0 outside a concrete span; else its minimum clear spacing, plus the bar
// diameter when the distance is between centres and a bar size is chosen.
double ReinforcementMinimumDistance(bool inConcreteSpan, double minimumSpacing, BarPositionTypeSet type,
                                   bool sizeLinked, double barDiameter);
// Offsets lie between minus half the length and the length (at least 1000);
// length is the span's, else the member's, else 0.
double ReinforcementMinimumOffset(double length);
double ReinforcementMaximumOffset(double length);

// The first broken rule's message, empty when the entries are sound.
QString ReinforcementBarGeometryError(const ReinforcementBarSetEntries& entries, double minimumDistance,
                                      double minimumOffset, double maximumOffset);

// A bar's own length when set, else its group's length rounded plus the
// set's offsets (none without an owning set).
double ReinforcementBarLength(std::int32_t barUnitLength, double groupActualLength, bool hasBarSet,
                              std::int32_t startOffset, std::int32_t endOffset);
