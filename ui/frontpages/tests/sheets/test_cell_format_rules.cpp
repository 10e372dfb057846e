// The cell format dialog's rules without a window: the lists' codes, the
// font effects, the diagonal maps, the alignment enabling and the rotation
// as the record stores it.
#include <gtest/gtest.h>

#include "ZuviVeduvCellFormatRules.h"

namespace {

using namespace cell_format;

// Every font field starts away from its normal value, so one that the reset missed would show. The
// alignment of 3 must survive.
TEST(CellFormatRules, NormalFontResetsTheFontOnly) {
  ZuviVeduvCellFormatRecord r;
  r.fontName = QStringLiteral("Courier New");
  r.fontSize20 = 480;
  r.fontStyle = fsb_Bold | fsb_Italic | fsb_StrikeOut | fsb_Subscript;
  r.underline = 4;
  r.fontColorIndex = 10;
  r.hAlign = 3;
  SetNormalFont(r);
  EXPECT_EQ(r.fontName, QStringLiteral("Arial"));
  EXPECT_EQ(r.fontSize20, 200);  // 10 points x 20
  EXPECT_EQ(r.fontStyle, 0);
  EXPECT_EQ(r.underline, 0);
  EXPECT_EQ(r.fontColorIndex, 1);
  EXPECT_EQ(r.hAlign, 3);
}

// Superscript is bit 8 and subscript bit 16. Setting one clears the other, so the style goes from
// 16 to 8 and back to 16.
TEST(CellFormatRules, SuperscriptAndSubscriptExcludeEachOther) {
  ZuviVeduvCellFormatRecord r;
  r.fontStyle = fsb_Subscript;
  SetEffect(r, fsb_Superscript, true);
  EXPECT_EQ(r.fontStyle, 8);
  SetEffect(r, fsb_Subscript, true);
  EXPECT_EQ(r.fontStyle, 16);
  // Unticking clears only its own bit.
  r.fontStyle = fsb_Bold | fsb_Subscript | fsb_StrikeOut;
  SetEffect(r, fsb_Subscript, false);
  EXPECT_EQ(r.fontStyle, fsb_Bold | fsb_StrikeOut);
  SetEffect(r, fsb_StrikeOut, false);
  EXPECT_EQ(r.fontStyle, fsb_Bold);
}

// The list position stands for the bold and italic pair alone. Both bits are set beforehand, so
// entry 0 has to clear them, while superscript must pass through untouched. FontStyleIndex is the
// way back and ignores the superscript bit.
TEST(CellFormatRules, FontStyleEntriesSetOnlyBoldAndItalic) {
  struct Case {
    int index, style;
  } cases[] = {{0, 0}, {1, fsb_Italic}, {2, fsb_Bold}, {3, fsb_Bold | fsb_Italic}};
  for (const Case& c : cases) {
    ZuviVeduvCellFormatRecord r;
    r.fontStyle = fsb_Bold | fsb_Italic | fsb_Superscript;
    SetFontStyleIndex(r, c.index);
    EXPECT_EQ(r.fontStyle, c.style | fsb_Superscript) << c.index;
    EXPECT_EQ(FontStyleIndex(r.fontStyle), c.index);
  }
}

TEST(CellFormatRules, DiagonalsMapTheirKinds) {
  // The kind works as two bits, 1 for the falling line and 2 for the rising one. A click flips its
  // own bit: rising turns 1 into 3 and 3 into 1, falling turns 2 into 3 and 3 into 2.
  const int rising[] = {2, 3, 0, 1}, falling[] = {1, 0, 3, 2};
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_EQ(RisingDiagonalClick(kind), rising[kind]) << kind;
    EXPECT_EQ(FallingDiagonalClick(kind), falling[kind]) << kind;
  }
  // Buttons: up down 1->3 else 2; up released 3->1 else 0; down likewise.
  EXPECT_EQ(DiagonalUpButton(1, true), 3);
  EXPECT_EQ(DiagonalUpButton(0, true), 2);
  EXPECT_EQ(DiagonalUpButton(3, false), 1);
  EXPECT_EQ(DiagonalUpButton(2, false), 0);
  EXPECT_EQ(DiagonalDownButton(2, true), 3);
  EXPECT_EQ(DiagonalDownButton(0, true), 1);
  EXPECT_EQ(DiagonalDownButton(3, false), 2);
  EXPECT_EQ(DiagonalDownButton(1, false), 0);
}

TEST(CellFormatRules, SidesAndPresets) {
  ZuviVeduvCellBorder side;
  ClickSide(side, 0, 5);  // style list on "None": the side stays off
  EXPECT_EQ(side.style, 0);
  ClickSide(side, 5, 3);
  EXPECT_EQ(side, (ZuviVeduvCellBorder{5, 3}));
  // A click on a drawn side switches it off, even when another style and colour are chosen. It
  // does not restyle the side.
  ClickSide(side, 2, 4);
  EXPECT_EQ(side.style, 0);
  // Switching a side off sets style 0 but still takes the given colour, here 9.
  SetSide(side, false, 6, 9);
  EXPECT_EQ(side, (ZuviVeduvCellBorder{0, 9}));

  ZuviVeduvCellFormatRecord r;
  PresetOutline(r, 2, 3);
  r.diagonalKind = 3;
  EXPECT_EQ(r.bottom, (ZuviVeduvCellBorder{2, 3}));
  PresetNone(r);
  EXPECT_EQ(r.diagonalKind, 0);
  EXPECT_EQ(r.left, (ZuviVeduvCellBorder{0, 3}));  // colours stay
  r.bottom = {7, 4};
  r.diagonal = {1, 2};
  // PresetNone left the other sides undrawn, so the bottom and the diagonal are the candidates,
  // and the bottom comes first.
  EXPECT_EQ(FirstDrawnBorder(r), (ZuviVeduvCellBorder{7, 4}));
}

// Positions in the list need not equal the codes that the record stores, so each lookup goes
// through IndexOfCode. An unknown code such as 20 gives -1, which must not be used as a position.
TEST(CellFormatRules, FillPatternCodes) {
  const auto& list = FillPatterns();
  ASSERT_EQ(list.size(), 20);
  EXPECT_EQ(list.at(IndexOfCode(list, 1)).text, QStringLiteral("None"));
  EXPECT_EQ(list.at(IndexOfCode(list, 2)).text, QStringLiteral("Solid"));
  EXPECT_EQ(list.at(IndexOfCode(list, 0)).text, QStringLiteral("Automatic"));
  EXPECT_EQ(list.at(IndexOfCode(list, 19)).text, QStringLiteral("6.25% Gray"));
  EXPECT_EQ(IndexOfCode(list, 20), -1);
  EXPECT_EQ(BorderStyles().at(13).text, QStringLiteral("Slanted dash dot"));
}

// In these cases shrink to fit needs unwrapped text, a horizontal code other than 4 or 5 and a
// vertical code other than 3 or 4. Indent depends on the horizontal code alone and is on for 1 and
// 3.
TEST(CellFormatRules, ShrinkToFitAndIndentEnabling) {
  struct Case {
    int h, v;
    bool wrap, shrink, indent;
  } cases[] = {
      {0, 2, false, true, false},  {1, 2, false, true, true},   {3, 0, false, true, true},
      {4, 2, false, false, false},  // "Fill"
      {4, 2, true, false, false},  {5, 2, false, false, false}, {2, 3, false, false, false},
      {2, 4, false, false, false}, {2, 1, true, false, false},
  };
  for (const Case& c : cases) {
    ZuviVeduvCellFormatRecord r;
    r.hAlign = c.h;
    r.vAlign = c.v;
    r.wrapText = c.wrap;
    EXPECT_EQ(ShrinkToFitEnabled(r), c.shrink) << c.h << " " << c.v << " " << c.wrap;
    EXPECT_EQ(IndentEnabled(r), c.indent) << c.h;
  }
}

TEST(CellFormatRules, RotationKeepsItsRecordRange) {
  // -a is stored 90 + a: -45 -> 135, -90 -> 180; 0..90 as typed.
  struct Case {
    int shown, stored;
  } cases[] = {{-45, 135}, {-1, 91}, {-90, 180}, {0, 0}, {45, 45}, {90, 90}};
  // Both directions are checked on each pair, so a value survives being shown and stored again.
  for (const Case& c : cases) {
    EXPECT_EQ(RotationStored(c.shown), c.stored) << c.shown;
    EXPECT_EQ(RotationShown(c.stored), c.shown) << c.stored;
  }
  // 255 lies outside the stored angles 0 to 180 and is shown as 0.
  EXPECT_EQ(RotationShown(255), 0);
  double value = 0;
  // Besides the first values past each end, the rule refuses fractions and the words "nan" and
  // "inf", which number parsing can accept.
  for (const char* refused : {"91", "-91", "nan", "", "inf", "12.5"})
    EXPECT_FALSE(RotationRule().Read(QString::fromLatin1(refused), value)) << refused;
  for (const char* refused : {"251", "-1", "nan", ""})
    EXPECT_FALSE(IndentRule().Read(QString::fromLatin1(refused), value)) << refused;
  EXPECT_TRUE(IndentRule().Read(QStringLiteral("250"), value));
  EXPECT_EQ(RotationRule().message, QStringLiteral("The value for Rotation must be between -90 and 90."));
}

TEST(CellFormatRules, PaletteColourRule) {
  const auto& palette = DefaultPalette();
  ASSERT_EQ(palette.size(), 57);
  EXPECT_EQ(ShownColor(palette, 3), QColor(Qt::red));
  EXPECT_EQ(ShownColor(palette, 0), QColor(Qt::black));
  // The 57 entries have indexes 0 to 56, so 57 is the first past the end. It and the negative
  // index fall back to black instead of reading outside the list.
  EXPECT_EQ(ShownColor(palette, 57), QColor(Qt::black));
  EXPECT_EQ(ShownColor(palette, -2), QColor(Qt::black));
  // No exact match is needed: (250, 5, 5) lies closest to the red at 3. Black gives 1, although
  // index 0 is shown as black too.
  EXPECT_EQ(NearestColorIndex(palette, QColor(250, 5, 5)), 3);
  EXPECT_EQ(NearestColorIndex(palette, QColor(Qt::black)), 1);
}

}  // namespace
