#pragma once
// The positions of new points along an element as ratios of its length
// from its red (first) end, and their text: four decimals, "." and single
// blanks ("0.2500 0.5000 0.7500"), written and read in one place so that
// every caller reads what the new points dialog wrote.
#include <QString>

#include <optional>
#include <vector>

namespace VeskPlanPointLocations {

QString Write(const std::vector<double>& ratios);
// Items that do not read as finite numbers in 0..1 are passed over.
std::vector<double> Read(const QString& text);

enum class Offset { Distance, Ratio, NumberOfPoints };
// The ratios the entry gives on an element length mm long: a distance or
// ratio measured from the red or the blue end, or count points dividing
// the element into count + 1 equal parts. None when the entry is outside
// the element, not finite, or the element has no length for a distance or
// ratio to lie on.
std::optional<std::vector<double>> Ratios(Offset offset, bool fromRed, double value, int count, int length);

}  // namespace VeskPlanPointLocations
