/*
 * Packs and unpacks colours with red in the lowest byte: 0x0000FF is pure red.
 */
#include "VeskColor.h"

QColor TColorToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToTColor(const QColor& color) {
  return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QColor StoredTColorToQColor(TColor color, const QPalette& palette) {
  constexpr std::uint32_t kInfoBackground = 24;
  // Unsigned, so the shift below brings in zeros even for a negative TColor.
  const auto bits = std::uint32_t(color);
  if ((bits >> 24) == 0) return TColorToQColor(color);
  return (bits & 0xFFu) == kInfoBackground ? palette.color(QPalette::ToolTipBase) : palette.color(QPalette::Button);
}
