/*
 * Checks slash markup in label text at three levels: how it splits into tokens, how the tokens
 * become placed runs and lines, and how a label paints the result. The layout tests go through one
 * fixture that fixes the font and paint device, then read each run's text, font, baseline and
 * line. Positions are compared with other runs or layouts, or with the rectangle, so few of them
 * rest on the metrics of the font. The last test renders whole widgets and compares their images.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "VeskLabel.h"
#include "WidgetTestApp.h"

namespace {

class SymbolTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    font = QFont(QStringLiteral("DejaVu Sans"));
    // At 20 pixels each scaled size and shift comes out whole: a fifth is 4, 9/10 is 18, 4/5 is 16
    // and 11/10 is 22. Another size would bring rounding into the expectations below.
    font.setPixelSize(20);
  }
  VeskSymbolLayout Layout(const QString& text, int flags = 0, QRect rect = QRect(0, 0, 400, 200)) {
    return LayoutSymbolText(font, &image, text, rect, flags);
  }
  // Only the drawn text of each run. Commands leave no run of their own, so this list is shorter
  // than the token list for the same string.
  static QStringList Texts(const VeskSymbolLayout& l) {
    QStringList out;
    for (const VeskSymbolRun& r : l.runs) out << r.text;
    return out;
  }
  QFont font;
  QImage image{10, 10, QImage::Format_ARGB32};
};

}  // namespace

// Word wrap changes only where plain text is cut: blanks stay at the end of the word before them.
// A slash with nothing after it still counts as a command, with an empty name.
TEST_F(SymbolTextTest, Tokens) {
  const struct {
    const char* text;
    bool wordWrap;
    QStringList tokens;  // commands marked with a leading '!'
  } cases[] = {
      {"kg//m/p3/n", false, {"kg", "!/", "m", "!p", "3", "!n"}},
      {"a b  c", false, {"a b  c"}},
      {"a b  c", true, {"a ", "b  ", "c"}},
      {"x\r\ny", false, {"x", "!\r\n", "y"}},
      {"x\rby", false, {"x", "!b", "y"}},  // a CR before another character acts like "/"
      {"end/", false, {"end", "!"}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QStringList tokens;
    // Positions count from 1, and the call moves this one past the token it returns. It has to
    // live outside the loop, which ends when the call returns false, for empty text on the first
    // call.
    int position = 1;
    QString token;
    bool isCommand = false;
    while (NextSymbolToken(QString::fromUtf8(c.text), c.wordWrap, position, token, isCommand))
      tokens << (isCommand ? QStringLiteral("!") : QString()) + token;
    EXPECT_EQ(tokens, c.tokens);
  }
}

TEST_F(SymbolTextTest, RaisedLoweredGreekAndFonts) {
  const VeskSymbolLayout unit = Layout(QStringLiteral("kg//m/p3/n"));
  // The doubled slash is drawn as one slash in a run of its own, while "/p" and "/n" show only in
  // the font and baseline of the runs after them.
  ASSERT_EQ(Texts(unit), (QStringList{"kg", "/", "m", "3"}));
  const int base = unit.runs[0].baseline.y();
  EXPECT_EQ(unit.runs[1].baseline.y(), base);
  EXPECT_EQ(unit.runs[3].baseline.y(), base - 20 / 5);  // raised a fifth
  EXPECT_EQ(unit.runs[3].font.pixelSize(), 18);          // 9/10
  EXPECT_EQ(unit.runs[2].font.pixelSize(), 20);
  // Runs on a line join without a gap, even where the size changes: each starts where the one
  // before it ends.
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(unit.runs[i].baseline.x(), unit.runs[i - 1].baseline.x() + unit.runs[i - 1].width);

  const VeskSymbolLayout sub = Layout(QStringLiteral("Z/bmin/n after"));
  ASSERT_EQ(Texts(sub), (QStringList{"Z", "min", " after"}));
  EXPECT_EQ(sub.runs[1].baseline.y(), sub.runs[0].baseline.y() + 4);
  EXPECT_EQ(sub.runs[1].font.pixelSize(), 18);
  EXPECT_EQ(sub.runs[2].baseline.y(), sub.runs[0].baseline.y());
  EXPECT_EQ(sub.runs[2].font.pixelSize(), 20);

  const VeskSymbolLayout greek = Layout(QStringLiteral("/ga/tb"));
  ASSERT_EQ(Texts(greek), (QStringList{QStringLiteral("α"), "b"}));
  // In the label's own face, which has the letter: a Symbol-encoded face
  // is missing on a fresh system and its stand-in drew it blank.
  EXPECT_EQ(greek.runs[0].font.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(QFontMetrics(greek.runs[0].font).inFont(QChar(u'α')));
  EXPECT_EQ(greek.runs[0].font.pixelSize(), 22);
  EXPECT_EQ(greek.runs[1].font.family(), QStringLiteral("DejaVu Sans"));

  // Sizes come from the starting size; shifts add up until "/n".
  const VeskSymbolLayout twice = Layout(QStringLiteral("a/b/bb/sc/d/id/ce/qf/tg"));
  // Two "/b" lower the text by 4 + 4 = 8, yet the size is 18, not 9/10 of 18. In the same way "/s"
  // gives 16 from the starting 20, not 4/5 of 18.
  ASSERT_EQ(Texts(twice), (QStringList{"a", "b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(twice.runs[1].font.pixelSize(), 18);
  EXPECT_EQ(twice.runs[1].baseline.y(), twice.runs[0].baseline.y() + 8);
  EXPECT_EQ(twice.runs[2].font.pixelSize(), 16);  // 4/5
  EXPECT_TRUE(twice.runs[3].font.bold() && twice.runs[3].font.italic());
  EXPECT_EQ(twice.runs[4].font.family(), QStringLiteral("Trebuchet MS"));
  EXPECT_EQ(twice.runs[5].font, twice.runs[4].font);  // "/q" does nothing
  EXPECT_EQ(twice.runs[6].font.pixelSize(), 20);      // "/t": the starting font ...
  EXPECT_FALSE(twice.runs[6].font.bold());
  EXPECT_EQ(twice.runs[6].baseline.y(), twice.runs[1].baseline.y());  // ... on the same baseline
}

TEST_F(SymbolTextTest, LinesAlignmentWrappingAndMeasuring) {
  const QRect rect(0, 0, 300, 200);
  const VeskSymbolLayout left = Layout(QStringLiteral("ab\r\nabcd"), 0, rect);
  ASSERT_EQ(left.lines.size(), 2);
  EXPECT_EQ(left.runs[1].line, 1);
  EXPECT_EQ(left.runs[1].baseline.y(), left.runs[0].baseline.y() + left.lines[0].height);
  EXPECT_EQ(left.size, QSize(left.runs[1].width, left.lines[0].height + left.lines[1].height));

  const VeskSymbolLayout right = Layout(QStringLiteral("ab\r\nabcd"), dt_Right | dt_Bottom, rect);
  // Each line is aligned by its own width, so the shorter first line starts further right than the
  // second.
  EXPECT_EQ(right.runs[0].baseline.x(), 300 - left.lines[0].width - 1);
  EXPECT_EQ(right.runs[1].baseline.x(), 300 - left.lines[1].width - 1);
  // Bottom alignment moves the block as a whole by the height left over, which keeps the distance
  // between the lines.
  const int slack = 200 - left.size.height();
  EXPECT_EQ(right.runs[0].baseline.y(), left.runs[0].baseline.y() + slack);
  const VeskSymbolLayout centred = Layout(QStringLiteral("ab"), dt_Center | dt_VCenter, rect);
  EXPECT_EQ(centred.runs[0].baseline.x(), (300 - centred.lines[0].width) / 2);
  EXPECT_EQ(centred.runs[0].baseline.y(), centred.lines[0].baseOffset);
  // The base offset of a line already includes the vertical shift of the block, here half the free
  // height, so it equals the baseline in a rectangle that starts at 0.
  EXPECT_EQ(centred.lines[0].baseOffset, Layout(QStringLiteral("ab")).lines[0].baseOffset + (200 - centred.size.height()) / 2);

  const QString words = QStringLiteral("alpha beta gamma");
  // Measured with the blank after "beta", so exactly two words fit and "gamma" goes to the second
  // line.
  const int wordWidth = Layout(QStringLiteral("alpha beta ")).size.width();
  EXPECT_EQ(Layout(words, dt_WordBreak, QRect(0, 0, wordWidth, 200)).lines.size(), 2);
  EXPECT_EQ(Layout(words, dt_WordBreak, QRect(0, 0, 5, 200)).lines.size(), 3);  // one word a line
  EXPECT_EQ(Layout(words, 0, QRect(0, 0, 5, 200)).lines.size(), 1);

  QPainter painter(&image);
  painter.setFont(font);
  // The rectangle is both input and output: its top left corner stays at (10, 20) and its empty
  // size is replaced by the measured one, plus one pixel each way.
  QRect measured(10, 20, 0, 0);
  DrawSymbolText(painter, QStringLiteral("ab\r\nabcd"), measured, nullptr, dt_CalcRect);
  EXPECT_EQ(measured, QRect(10, 20, left.size.width() + 1, left.size.height() + 1));
}

TEST_F(SymbolTextTest, LabelPaintsLikeAPlainLabelUnlessMixedSymbolsIsSet) {
  auto render = [](QWidget& w) {
    w.resize(160, 40);
    QImage img(w.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill two equal widgets could compare as
    // different.
    img.fill(Qt::white);
    w.render(&img);
    return img;
  };
  QLabel plain(QStringLiteral("mm/p2/n"));
  TVeskLabel label(QStringLiteral("mm/p2/n"));
  EXPECT_FALSE(label.mixedSymbols());
  EXPECT_FALSE(label.grayIfDisabled());
  // With the property off the slashes are drawn as ordinary characters, just as QLabel draws them.
  EXPECT_EQ(render(label), render(plain));

  label.setMixedSymbols(true);
  const QImage mixed = render(label);
  EXPECT_NE(mixed, render(plain));
  label.setEnabled(false);
  const QImage disabled = render(label);
  label.setGrayIfDisabled(true);
  EXPECT_NE(render(label), disabled);  // engraved

  // Auto-size fits the measured markup; a right-aligned label keeps its right edge.
  TVeskLabel sized;
  sized.setFont(font);
  sized.setMixedSymbols(true);
  sized.setAlignment(Qt::AlignRight);
  sized.setGeometry(100, 10, 200, 30);
  sized.setText(QStringLiteral("Z/bmin/n"));
  const VeskSymbolLayout l = LayoutSymbolText(font, &sized, QStringLiteral("Z/bmin/n"), QRect(), 0);
  EXPECT_EQ(sized.size(), l.size + QSize(1, 1));
  // QRect::right() is left + width - 1, so the starting geometry ends at 100 + 200 - 1 = 299. The
  // left edge moves when the label shrinks to its text.
  EXPECT_EQ(sized.geometry().right(), 299);
}
