/*
 * Holds the default colours, built once on first use, and maps any colour to the closest entry of
 * whichever palette the caller passes. Entry 0 only fills its slot, so the search starts at 1 and
 * never answers 0.
 */
#include "ZuviVeduvWorkbookPalette.h"

#include <limits>

const QList<QColor>& DefaultWorkbookPalette() {
  static const QList<QColor> palette = [] {
    static const unsigned rgb[] = {
        0x000000, 0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000,
        0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC,
        0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080,
        0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF,
        0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366,
        0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    QList<QColor> colours;
    for (unsigned c : rgb) colours << QColor::fromRgb(c);
    return colours;
  }();
  return palette;
}

int NearestWorkbookColorIndex(const QList<QColor>& palette, const QColor& color) {
  int best = 1;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (int i = 1; i < palette.size(); ++i) {
    const long long dr = palette[i].red() - color.red(), dg = palette[i].green() - color.green(),
                    db = palette[i].blue() - color.blue();
    const long long distance = dr * dr + dg * dg + db * db;
    // Strictly less, so of equal entries the lowest index wins: pure blue stands at 5 and at 32 of
    // the default palette and gives 5. Alpha plays no part.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}
