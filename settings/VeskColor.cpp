#include "VeskColor.h"

QColor TColorToQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToTColor(const QColor& color) {
  return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}
