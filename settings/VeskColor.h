#pragma once
// TColor values (0x00BBGGRR, as the files keep them) meet Qt's colours here
// and nowhere else.
#include <QColor>

#include "VeskObject.h"  // TColor

QColor TColorToQColor(TColor color);
TColor QColorToTColor(const QColor& color);
