#pragma once
// The cell format dialog's rules without a window: its lists' texts and
// codes, the font effects, the border sides and diagonals, the alignment
// fields' enabling and ranges, and the palette's colour rule.
#include <QColor>
#include <QList>
#include <QString>

#include "VeskNumberEntry.h"
#include "ZuviVeduvCellFormatRecord.h"

struct ZuviVeduvFormatCode {
  QString text;
  int code = 0;
};

namespace cell_format {

const QList<ZuviVeduvFormatCode>& HorizontalAlignments();
const QList<ZuviVeduvFormatCode>& VerticalAlignments();
const QStringList& UnderlineKinds();  // the list index is the kind
const QList<ZuviVeduvFormatCode>& BorderStyles();
const QList<ZuviVeduvFormatCode>& FillPatterns();
const QStringList& FontSizes();   // whole points
const QStringList& FontStyles();  // "Regular", "Italic", "Bold", "Bold Italic"
// The entry of a code in a list, or -1.
int IndexOfCode(const QList<ZuviVeduvFormatCode>& list, int code);

// "Normal font": Arial, 10 points, no style bits, no underline, colour 1.
void SetNormalFont(ZuviVeduvCellFormatRecord& record);
// The entry of "Font style:" that the bold and italic bits give.
int FontStyleIndex(int style);
// Bold and italic follow the entry; the other bits stay.
void SetFontStyleIndex(ZuviVeduvCellFormatRecord& record, int index);
// Strikethrough, superscript or subscript ticked or not; the last two
// exclude each other.
void SetEffect(ZuviVeduvCellFormatRecord& record, ZuviVeduvFontStyleBit bit, bool checked);

// A click on the rising (bottom left to top right) or falling diagonal of
// the border preview: the diagonal kind it gives.
int RisingDiagonalClick(int kind);
int FallingDiagonalClick(int kind);
// The diagonal buttons pressed down or released.
int DiagonalUpButton(int kind, bool down);
int DiagonalDownButton(int kind, bool down);
// A side button: the side takes the style when down, 0 when up, and the
// colour in both cases.
void SetSide(ZuviVeduvCellBorder& side, bool down, int style, int colorIndex);
// A click on a side of the preview turns it off when it is drawn, else
// gives it the style and colour.
void ClickSide(ZuviVeduvCellBorder& side, int style, int colorIndex);
void PresetNone(ZuviVeduvCellFormatRecord& record);
void PresetOutline(ZuviVeduvCellFormatRecord& record, int style, int colorIndex);
// The first drawn border of left, right, top, bottom, diagonal: the border
// page starts with its style and colour; none gives style 0 and colour 0.
ZuviVeduvCellBorder FirstDrawnBorder(const ZuviVeduvCellFormatRecord& record);

bool ShrinkToFitEnabled(const ZuviVeduvCellFormatRecord& record);
bool IndentEnabled(const ZuviVeduvCellFormatRecord& record);

// "Rotation:" shows -90 to 90; the record holds 0 to 90 upwards and 91 to
// 180 for -1 to -90 downwards. 255 (letters one above another) shows 0.
int RotationShown(int stored);
int RotationStored(int shown);
TVeskNumberRule RotationRule();
TVeskNumberRule IndentRule();

// The workbook palette: entry 0 unused, 1 to 56 the file format's default
// colours.
const QList<QColor>& DefaultPalette();
// A stored index as shown: its palette colour when above 0 and below the
// palette count, else black.
QColor ShownColor(const QList<QColor>& palette, int index);
// The index (1 to count - 1) of the palette colour nearest to a colour.
int NearestColorIndex(const QList<QColor>& palette, const QColor& color);

}  // namespace cell_format
