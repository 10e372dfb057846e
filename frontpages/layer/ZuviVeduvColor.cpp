/*
 * Swaps red and blue, so pure red 0x000000FF becomes 0xFFFF0000.
 */
#include "ZuviVeduvColor.h"

quint32 ColorToARGB(TColor color) {
  const quint32 c = quint32(color);
  const quint32 r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}
