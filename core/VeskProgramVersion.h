#pragma once
// The program's one version: the suite's title, the about box, the update
// check and every printed page give the same version, build and release.
#include <QString>

inline constexpr int kVeskVersionHundredths = 320;  // 3.20
inline constexpr int kVeskBuildNumber = 5250;
inline constexpr char kVeskReleaseDate[] = "22/2/18";

// " (V3.2 Build 5250 22/2/18)", after the window caption.
inline QString VeskVersionCaption() {
  return QStringLiteral(" (V") + QString::number(kVeskVersionHundredths / 100.0, 'g', 4) + QStringLiteral(" Build ") +
         QString::number(kVeskBuildNumber) + u' ' + QLatin1String(kVeskReleaseDate) + u')';
}
// "Ver . 3.20.5250, 22/2/18", the line under a page's reference: the
// release, not the day this copy was compiled, so a reprint reads the same.
inline QString VeskPageVersionLine() {
  return QStringLiteral("Ver . ") + QString::number(kVeskVersionHundredths / 100.0, 'f', 2) + u'.' +
         QString::number(kVeskBuildNumber) + QStringLiteral(", ") + QLatin1String(kVeskReleaseDate);
}
