#pragma once
// Colours are held as 0x00BBGGRR values and drawn opaque.
#include <QColor>

#include "VeskObject.h"

// 0xAARRGGBB with alpha 255.
quint32 ColorToARGB(TColor color);
inline QColor ColorToQColor(TColor color) { return QColor::fromRgba(ColorToARGB(color)); }
