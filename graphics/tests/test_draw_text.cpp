#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "RecordingPaintDevice.h"
#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskGraphicsRegistration.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"

namespace {

QGuiApplication* GuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

const QString Sup = QString(SuperscriptMark);
const QString Sub = QString(SubscriptMark);
const QString Alt = QString(AlternateFontMark);

QFont PixelFont(const QString& family, int pixels) {
  QFont f(family);
  f.setPixelSize(pixels);
  return f;
}

using TextRun = RecordingPaintEngine::Text;

// Report lines on a recording device of 96 pixels per inch in Liberation
// Sans of 20 pixels; the alternate font is DejaVu Serif.
struct ReportText : testing::Test {
  RecordingPaintDevice device{96};
  TVeskCanvas canvas;
  QPainter painter;
  VeskDrawTextClass item{nullptr};
  TVeskTextColumns columns;
  TVeskRect rect;

  void SetUp() override {
    ASSERT_TRUE(GuiApplication());
    ASSERT_TRUE(painter.begin(&device));
    canvas.setFont(PixelFont(QStringLiteral("Liberation Sans"), 20));
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    canvas.Attach(&painter);
    item.setFontName(QStringLiteral("DejaVu Serif"));
    rect.Create(50, 100, 1000, 100);
  }
  void TearDown() override {
    canvas.Detach();
    painter.end();
  }

  const std::vector<TextRun>& runs() const { return device.engine.texts; }
  // The width of a text in the test font at a pixel size, as the device measures it.
  int W(const QString& text, int pixels = 20, const QString& family = QStringLiteral("Liberation Sans")) const {
    return int(std::nearbyint(QFontMetricsF(PixelFont(family, pixels), &device).horizontalAdvance(text)));
  }
  int H(int pixels = 20) const {
    return int(std::nearbyint(QFontMetricsF(PixelFont(QStringLiteral("Liberation Sans"), pixels), &device).height()));
  }
  void Line(const QString& text, const QString& code = QString()) {
    item.SetData(text, code);
    DrawTextLine(canvas, columns, rect, item, nullptr);
  }
  // The recorded run whose text starts with the given text.
  const TextRun* Find(const QString& start) const {
    for (const TextRun& r : runs())
      if (r.text.startsWith(start)) return &r;
    return nullptr;
  }
};

TEST_F(ReportText, RaisedLoweredAndAlternateRunsOfOneLine) {
  const QString text = QStringLiteral("With N") + Sup + "*" + Sup + " / " + Alt + "f " + Alt + "N" + Sub + "c" + Sub +
                       " <= 0.15, check following";
  item.SetData(text, QString());
  DrawTextLineWithFonts(canvas, columns, rect, item);

  const TextRun* first = Find(QStringLiteral("With N"));
  const TextRun* star = Find(QStringLiteral("*"));
  const TextRun* slash = Find(QStringLiteral(" / "));
  const TextRun* phi = Find(QStringLiteral("f"));
  const TextRun* n = Find(QStringLiteral("N"));
  const TextRun* c = Find(QStringLiteral("c"));
  const TextRun* rest = Find(QStringLiteral(" <= 0.15"));
  ASSERT_TRUE(first && star && slash && phi && n && c && rest);

  EXPECT_EQ(first->baseline.x(), 50);
  EXPECT_EQ(device.TopOf(*first), 100);
  // The star one pixel after the N, in 80% of the size, at the same top.
  EXPECT_EQ(star->baseline.x(), 50 + W("With N") + 1);
  EXPECT_EQ(star->font.pixelSize(), 16);
  EXPECT_EQ(device.TopOf(*star), 100);
  EXPECT_EQ(slash->baseline.x(), star->baseline.x() + W("*", 16) + 1);
  EXPECT_EQ(slash->font.pixelSize(), 20);
  // The f in the alternate font right after the base run.
  EXPECT_EQ(phi->font.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(phi->baseline.x(), slash->baseline.x() + W(" / "));
  // Back in the base font one pixel further on.
  EXPECT_EQ(n->font.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(n->baseline.x(), phi->baseline.x() + W("f ", 20, QStringLiteral("DejaVu Serif")) + 1);
  // The c lowered by half the height of "H", in 80% of the size.
  EXPECT_EQ(c->font.pixelSize(), 16);
  EXPECT_EQ(device.TopOf(*c), 100 + H() / 2);
  EXPECT_EQ(c->baseline.x(), n->baseline.x() + W("N") + 1);
  EXPECT_EQ(rest->baseline.x(), c->baseline.x() + W("c", 16) + 1);
  // A subscript without a descender lowers the next line by a fifth of "H".
  EXPECT_EQ(rect.Top, 100 + H() + H() / 5);
  EXPECT_EQ(rect.Bottom, rect.Top);
  EXPECT_EQ(rect.Left, 50);
  // The canvas keeps its font, the item its text.
  EXPECT_EQ(canvas.font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(canvas.font().pixelSize(), 20);
  EXPECT_EQ(item.text(), text);
}

}  // namespace
