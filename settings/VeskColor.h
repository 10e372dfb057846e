#pragma once
// TColor values (0x00BBGGRR, as the files keep them) meet Qt's colours here
// and nowhere else.
#include <QColor>
#include <QPalette>

#include "VeskObject.h"  // TColor

QColor TColorToQColor(TColor color);
TColor QColorToTColor(const QColor& color);

// A stored colour as it shows: a system colour of older settings (high byte
// set) is the palette's hint background (index 24) or its button face.
QColor StoredTColorToQColor(TColor color, const QPalette& palette);
