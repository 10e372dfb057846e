#pragma once
// Look-ups in the installed fonts. Both need a QGuiApplication; without one
// there is no font list to check.
#include <QString>

class QFont;

// Name when the installed fonts hold it (ignoring the case of A to Z), else
// "Arial"; Name unchanged without a QGuiApplication.
QString ValidFontName(const QString& Name);
// True when a font family of Font's family name is installed and is a scalable
// outline font (TrueType or OpenType); false for bitmap fonts, unknown families
// and without a QGuiApplication.
bool IsTrueTypeFont(const QFont& Font);
