#pragma once
// One cell format of a workbook as the cell format dialog edits it and the
// spreadsheet engine maps it to the office's cell properties. Codes follow
// the workbook file's own (sizes in twentieths of a point, colours as
// indexes into the workbook's palette, rotation 0 to 90 upwards, 91 to 180
// downwards).
#include <QString>

struct ZuviVeduvCellBorder {
  int style = 0;  // 0 none .. 13 slanted dash dot
  int colorIndex = 0;
  bool operator==(const ZuviVeduvCellBorder&) const = default;
};

enum ZuviVeduvFontStyleBit { fsb_Bold = 1, fsb_Italic = 2, fsb_StrikeOut = 4, fsb_Superscript = 8, fsb_Subscript = 16 };

struct ZuviVeduvCellFormatRecord {
  QString fontName = QStringLiteral("Arial");
  int fontSize20 = 200;
  int fontColorIndex = 1;
  int fontStyle = 0;  // ZuviVeduvFontStyleBit
  int underline = 0;  // 0 none, 1 single, 2 double, 3 single accounting, 4 double accounting

  ZuviVeduvCellBorder left, right, top, bottom, diagonal;
  int diagonalKind = 0;  // 0 none, 1 down, 2 up, 3 both

  int fillPattern = 1;  // 1 none, 2 solid, 0 automatic, others patterns
  int fillForegroundIndex = 0;
  int fillBackgroundIndex = 0;

  int hAlign = 0;  // 0 general .. 6 centre across selection
  int vAlign = 2;  // 0 top .. 4 distributed
  bool wrapText = false;
  bool shrinkToFit = false;
  int rotation = 0;  // 0..180 as stored, 255 vertical letters
  int indent = 0;
  bool locked = true;
  bool hidden = false;
  QString numberFormat = QStringLiteral("General");

  bool operator==(const ZuviVeduvCellFormatRecord&) const = default;
};
