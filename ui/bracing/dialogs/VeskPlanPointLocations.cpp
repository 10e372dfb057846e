/*
 * Turns an entry in the new points dialog into ratios from the red end, and converts such lists to
 * text and back.
 */
#include "VeskPlanPointLocations.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace VeskPlanPointLocations {

QString Write(const std::vector<double>& ratios) {
  QStringList items;
  // Four decimals are kept, so a third comes back from Read as 0.3333.
  for (double r : ratios) items << QString::number(r + 0.0, 'f', 4);
  return items.join(u' ');
}

std::vector<double> Read(const QString& text) {
  std::vector<double> ratios;
  for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
    bool ok = false;
    // The C locale matches the "." that Write puts in, whatever the user's locale.
    const double r = QLocale::c().toDouble(item, &ok);
    if (ok && std::isfinite(r) && r >= 0 && r <= 1) ratios.push_back(r);
  }
  return ratios;
}

std::optional<std::vector<double>> Ratios(Offset offset, bool fromRed, double value, int count, int length) {
  if (offset == Offset::NumberOfPoints) {
    if (count < 1) return std::nullopt;
    std::vector<double> ratios;
    // Three points give a step of 0.25 and ratios 0.25, 0.5 and 0.75; the ends are left out.
    const double step = 1.0 / (count + 1);
    for (int i = 1; i <= count; ++i) ratios.push_back(step * i);
    return ratios;
  }
  // Nothing lies at a distance or ratio along an element of no length.
  if (length <= 0 || !std::isfinite(value)) return std::nullopt;
  const double r = offset == Offset::Distance ? value / length : value;
  if (r < 0 || r > 1) return std::nullopt;
  // 600 from the blue end of 2400 is 0.25, stored as 0.75 from red.
  return std::vector<double>{fromRed ? r : 1 - r};
}

}  // namespace VeskPlanPointLocations
