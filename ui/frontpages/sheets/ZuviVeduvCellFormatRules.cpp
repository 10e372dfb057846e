/*
 * Holds the rules behind a cell format dialog, without any widgets: the choices it offers with
 * their stored codes, and the changes that a click makes to a format record. The lists translate
 * between a position on screen and a code, by IndexOfCode or by position alone. The setters change
 * only the fields they deal with, and the remaining functions derive what is enabled or shown from
 * the record.
 */
#include "ZuviVeduvCellFormatRules.h"

#include <limits>

#include "ZuviVeduvWorkbookPalette.h"

namespace cell_format {

// Built at the first call and kept, so the reference stays valid. ShrinkToFitEnabled and
// IndentEnabled compare with these codes as plain numbers and must change along with them.
const QList<ZuviVeduvFormatCode>& HorizontalAlignments() {
  static const QList<ZuviVeduvFormatCode> list = {
      {QStringLiteral("General"), 0},        {QStringLiteral("Left (Indent)"), 1},
      {QStringLiteral("Center"), 2},         {QStringLiteral("Right (Indent)"), 3},
      {QStringLiteral("Fill"), 4},           {QStringLiteral("Justify"), 5},
      {QStringLiteral("Center across selection"), 6}};
  return list;
}

// Codes 3 and 4, Justify and Distributed, are the ones ShrinkToFitEnabled tests for.
const QList<ZuviVeduvFormatCode>& VerticalAlignments() {
  static const QList<ZuviVeduvFormatCode> list = {{QStringLiteral("Top"), 0},
                                                  {QStringLiteral("Center"), 1},
                                                  {QStringLiteral("Bottom"), 2},
                                                  {QStringLiteral("Justify"), 3},
                                                  {QStringLiteral("Distributed"), 4}};
  return list;
}

const QStringList& UnderlineKinds() {
  static const QStringList list = {QStringLiteral("None"), QStringLiteral("Single"), QStringLiteral("Double"),
                                   QStringLiteral("Single Accounting"), QStringLiteral("Double Accounting")};
  return list;
}

const QList<ZuviVeduvFormatCode>& BorderStyles() {
  static const QList<ZuviVeduvFormatCode> list = {
      {QStringLiteral("None"), 0},          {QStringLiteral("Thin"), 1},
      {QStringLiteral("Medium"), 2},        {QStringLiteral("Dashed"), 3},
      {QStringLiteral("Dotted"), 4},        {QStringLiteral("Thick"), 5},
      {QStringLiteral("Double"), 6},        {QStringLiteral("Hair"), 7},
      {QStringLiteral("Medium dashed"), 8}, {QStringLiteral("Dash dot"), 9},
      {QStringLiteral("Medium dash dot"), 10}, {QStringLiteral("Dash dot dot"), 11},
      {QStringLiteral("Medium dash dot dot"), 12}, {QStringLiteral("Slanted dash dot"), 13}};
  return list;
}

// Listed in display order, which differs from the codes: Solid has code 2 but stands at position
// 18. Use IndexOfCode to find a position and the entry's code to store a choice.
const QList<ZuviVeduvFormatCode>& FillPatterns() {
  static const QList<ZuviVeduvFormatCode> list = {
      {QStringLiteral("None"), 1},
      {QStringLiteral("75% Gray"), 4},
      {QStringLiteral("50% Gray"), 3},
      {QStringLiteral("25% Gray"), 5},
      {QStringLiteral("12.5% Gray"), 18},
      {QStringLiteral("6.25% Gray"), 19},
      {QStringLiteral("Horizontal Stripe"), 6},
      {QStringLiteral("Vertical Stripe"), 7},
      {QStringLiteral("Reverse Diagonal Stripe"), 8},
      {QStringLiteral("Diagonal Stripe"), 9},
      {QStringLiteral("Diagonal Crosshatch"), 10},
      {QStringLiteral("Thick Diagonal Crosshatch"), 11},
      {QStringLiteral("Thin Horizontal Stripe"), 12},
      {QStringLiteral("Thin Vertical Stripe"), 13},
      {QStringLiteral("Thin Reverse Diagonal Stripe"), 14},
      {QStringLiteral("Thin Diagonal Stripe"), 15},
      {QStringLiteral("Thin Horizontal Crosshatch"), 16},
      {QStringLiteral("Thin Diagonal Crosshatch"), 17},
      {QStringLiteral("Solid"), 2},
      {QStringLiteral("Automatic"), 0}};
  return list;
}

const QStringList& FontSizes() {
  static const QStringList list = {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                   QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                                   QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
                                   QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
  return list;
}

// The order is the index used by FontStyleIndex and SetFontStyleIndex: 0 regular, 1 italic, 2
// bold, 3 both. Moving an entry breaks both.
const QStringList& FontStyles() {
  static const QStringList list = {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                                   QStringLiteral("Bold Italic")};
  return list;
}

// Returns a position in the list, or -1 for a code that is not in it, so callers must test before
// indexing.
int IndexOfCode(const QList<ZuviVeduvFormatCode>& list, int code) {
  for (int i = 0; i < list.size(); ++i)
    if (list[i].code == code) return i;
  return -1;
}

// Resets the font fields only. Setting fontStyle to 0 drops effects such as superscript along with
// bold and italic.
void SetNormalFont(ZuviVeduvCellFormatRecord& record) {
  record.fontName = QStringLiteral("Arial");
  record.fontSize20 = 200;
  record.fontStyle = 0;
  record.underline = 0;
  record.fontColorIndex = 1;
}

// Looks at the bold and italic bits alone: bold with superscript still gives 2.
int FontStyleIndex(int style) {
  const bool bold = style & fsb_Bold, italic = style & fsb_Italic;
  return bold && italic ? 3 : italic ? 1 : bold ? 2 : 0;
}

// An index outside 0 to 3, such as -1 for no selection, leaves the record as it is. Both bits are
// cleared before the new ones are set, so going from 3 to 1 drops bold; the other effect bits
// remain.
void SetFontStyleIndex(ZuviVeduvCellFormatRecord& record, int index) {
  if (index < 0 || index > 3) return;
  record.fontStyle &= ~(fsb_Bold | fsb_Italic);
  if (index == 1 || index == 3) record.fontStyle |= fsb_Italic;
  if (index == 2 || index == 3) record.fontStyle |= fsb_Bold;
}

// Superscript and subscript exclude each other: switching one on clears the other. Switching a bit
// off touches nothing else.
void SetEffect(ZuviVeduvCellFormatRecord& record, ZuviVeduvFontStyleBit bit, bool checked) {
  if (!checked) {
    record.fontStyle &= ~bit;
    return;
  }
  record.fontStyle |= bit;
  if (bit == fsb_Superscript) record.fontStyle &= ~fsb_Subscript;
  if (bit == fsb_Subscript) record.fontStyle &= ~fsb_Superscript;
}

// The kind is a pair of bits, 2 for the rising and 1 for the falling line. A click flips bit 2: 0
// becomes 2, and 3 becomes 1. A kind out of range counts as 0.
int RisingDiagonalClick(int kind) {
  static const int next[] = {2, 3, 0, 1};
  return kind >= 0 && kind <= 3 ? next[kind] : 2;
}

// The counterpart for bit 1: 2 becomes 3, and 3 becomes 2.
int FallingDiagonalClick(int kind) {
  static const int next[] = {1, 0, 3, 2};
  return kind >= 0 && kind <= 3 ? next[kind] : 1;
}

// For a button that reports its new state, with kind as it was before. Pressing it on 1 gives 3,
// and releasing it on 3 gives 1, so the other line is kept.
int DiagonalUpButton(int kind, bool down) { return down ? (kind == 1 ? 3 : 2) : (kind == 3 ? 1 : 0); }

int DiagonalDownButton(int kind, bool down) { return down ? (kind == 2 ? 3 : 1) : (kind == 3 ? 2 : 0); }

// The colour is stored even when the side is switched off, unlike in ClickSide.
void SetSide(ZuviVeduvCellBorder& side, bool down, int style, int colorIndex) {
  side.style = down ? style : 0;
  side.colorIndex = colorIndex;
}

// A drawn side is removed whatever style is passed, and keeps its colour; only an empty side takes
// the new style and colour.
void ClickSide(ZuviVeduvCellBorder& side, int style, int colorIndex) {
  if (side.style != 0) {
    side.style = 0;
    return;
  }
  side.style = style;
  side.colorIndex = colorIndex;
}

// Colours stay in the record; only styles and the diagonal kind are reset.
void PresetNone(ZuviVeduvCellFormatRecord& record) {
  for (ZuviVeduvCellBorder* side : {&record.left, &record.right, &record.top, &record.bottom, &record.diagonal})
    side->style = 0;
  record.diagonalKind = 0;
}

// The diagonal gets style and colour too, but kind 0 selects neither of its directions.
void PresetOutline(ZuviVeduvCellFormatRecord& record, int style, int colorIndex) {
  for (ZuviVeduvCellBorder* side : {&record.left, &record.right, &record.top, &record.bottom, &record.diagonal})
    *side = {style, colorIndex};
  record.diagonalKind = 0;
}

// Returns a copy of the first side with a style, in the order left, right, top, bottom, diagonal,
// or a default border when none has one.
ZuviVeduvCellBorder FirstDrawnBorder(const ZuviVeduvCellFormatRecord& record) {
  for (const ZuviVeduvCellBorder* side : {&record.left, &record.right, &record.top, &record.bottom, &record.diagonal})
    if (side->style != 0) return *side;
  return {};
}

// Off for horizontal Fill and Justify, for vertical Justify and Distributed, and whenever text
// wraps.
bool ShrinkToFitEnabled(const ZuviVeduvCellFormatRecord& record) {
  return record.hAlign != 4 && record.hAlign != 5 && record.vAlign != 3 && record.vAlign != 4 && !record.wrapText;
}

bool IndentEnabled(const ZuviVeduvCellFormatRecord& record) { return record.hAlign == 1 || record.hAlign == 3; }

// Stored values 91 to 180 stand for downward angles: 135 is shown as -45. Anything outside 0 to
// 180 is shown as 0.
int RotationShown(int stored) {
  if (stored > 90 && stored <= 180) return -(stored - 90);
  if (stored < 0 || stored > 180) return 0;
  return stored;
}

// The inverse for -90 to 90: -45 gives 90 + 45 = 135. The range is not checked here; RotationRule
// describes it.
int RotationStored(int shown) { return shown < 0 ? 90 - shown : shown; }

TVeskNumberRule RotationRule() { return TVeskNumberRule::Between(QStringLiteral("Rotation"), -90, 90, true); }

TVeskNumberRule IndentRule() { return TVeskNumberRule::Between(QStringLiteral("Indent"), 0, 250, true); }

const QList<QColor>& DefaultPalette() { return DefaultWorkbookPalette(); }

// Index 0 and indexes past the end give black, so the palette's first entry is not returned.
QColor ShownColor(const QList<QColor>& palette, int index) {
  return index > 0 && index < palette.size() ? palette[index] : QColor(Qt::black);
}

int NearestColorIndex(const QList<QColor>& palette, const QColor& color) {
  return NearestWorkbookColorIndex(palette, color);
}

}  // namespace cell_format
