#pragma once
// Text advances kept for reuse. Report lines measure and draw the same short
// runs (marks, units, subscripts, padding) again and again, and shaping a run
// costs more than drawing it; so each advance is shaped once per font,
// resolution and text and kept until the installed fonts change.
#include <QString>

#include <cstddef>

class QFont;
class QPaintDevice;

// The advance QFontMetricsF(font, device).horizontalAdvance(text) gives.
double TextAdvance(const QFont& font, const QPaintDevice* device, const QString& text);
// The advance QFontMetrics(font, device).horizontalAdvance(text) gives: the
// same shaping rounded to whole pixels, halves up.
int TextAdvancePixels(const QFont& font, const QPaintDevice* device, const QString& text);
// Whether the face fontconfig draws for the font is an outline font; "Arial"
// is drawn with a metric-compatible substitute where it is not installed.
// False without a QGuiApplication.
bool DrawnAsOutlineFont(const QFont& font);
// Lets go the kept fonts of every thread; runs before the application's
// font engines go, and whenever a caller needs the fonts released.
void ForgetKeptTextFonts();
// How many fonts the calling thread keeps.
std::size_t KeptTextFonts();
