/*
 * Checks that text marked for the Symbol font is turned into Unicode characters and drawn in the
 * line's own font. The first test covers the character mapping and the font name match; the second
 * records what the painter is given for a mixed line.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "GeometryTestSupport.h"
#include "RecordingPaintDevice.h"
#include "VeskDrawText.h"
#include "VeskPaintBox.h"
#include "VeskSymbolFont.h"

TEST(SymbolFont, LettersAndSignsOfTheReportTextsBecomeUnicode) {
  const struct {
    const char* in;
    const char16_t* out;
  } cases[] = {
      {"d", u"\u03B4"}, {"D", u"\u0394"}, {"\\", u"\u2234"}, {"y", u"\u03C8"},
      {"F", u"\u03A6"}, {"g", u"\u03B3"}, {"S", u"\u03A3"},  {"f", u"\u03C6"},
      {"a = 2", u"\u03B1 = 2"},  // digits, blanks and "=" keep their form
  };
  for (const auto& c : cases)
    EXPECT_EQ(SymbolFontToUnicode(QString::fromLatin1(c.in)), QString::fromUtf16(c.out)) << c.in;
  // A character outside the mapping passes through unchanged.
  EXPECT_EQ(SymbolFontToUnicode(QStringLiteral("\u00E9")), QStringLiteral("\u00E9"));
  // Case and surrounding blanks are ignored, but the whole name has to match.
  EXPECT_TRUE(IsSymbolFontName(QStringLiteral(" symbol ")));
  EXPECT_FALSE(IsSymbolFontName(QStringLiteral("Symbols")));
}

TEST(SymbolFont, SymbolRunsAreDrawnAsUnicodeInTheLineFont) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  RecordingPaintDevice device(96);
  QPainter painter(&device);
  TVeskCanvas canvas;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(20);
  canvas.setFont(font);
  canvas.setBrush(TVeskBrush{clWhite, bsClear});
  canvas.Attach(&painter);
  TVeskTextColumns columns;
  TVeskRect rect;
  rect.Create(10, 10, 10, 10);
  VeskDrawTextClass item(nullptr);
  const QString alt(AlternateFontMark);
  // Each mark switches between the line font and Symbol, so the backslash, d and D are converted
  // while Ratio and the slash stay as typed. The marks themselves are not drawn.
  item.SetData(alt + "\\" + alt + " Ratio " + alt + "d" + alt + "/" + alt + "D" + alt, QString(),
               QStringLiteral("Symbol"));
  DrawTextLineWithFonts(canvas, columns, rect, item);
  canvas.Detach();
  painter.end();
  QString drawn;
  for (const auto& run : device.engine.texts) {
    drawn += run.text;
    EXPECT_EQ(run.font.family(), QStringLiteral("Liberation Sans")) << run.text.toStdString();
  }
  EXPECT_EQ(drawn, QStringLiteral("\u2234 Ratio \u03B4/\u0394"));
  EXPECT_EQ(MeasureDrawTextWidth(canvas, item) > 0, true);
}
