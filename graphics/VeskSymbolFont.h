#pragma once
// Report texts name the "Symbol" font for Greek letters and a few signs:
// its runs hold plain ASCII ("d" for delta, "\" for therefore). No system
// here has that font's encoding, so such runs are turned into the Unicode
// characters they show and drawn in the line's own font. One table serves
// every module.
#include <QString>

// Whether a font name is the Symbol font (any letter case, blanks trimmed).
bool IsSymbolFontName(const QString& fontName);
// The text with each character of the Symbol font's ASCII range replaced by
// the Unicode character that font draws for it; other characters stay.
QString SymbolFontToUnicode(const QString& text);
