// Kept text advances answer what the font metrics answer, for every font and
// resolution they are asked for.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "GeometryTestSupport.h"
#include "VeskTextAdvance.h"

namespace {

QImage ImageAtDpi(int dpi) {
  QImage image(1, 1, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  return image;
}

}  // namespace

TEST(TextAdvance, KeptAdvancesEqualTheFontMetricsOfEachFontAndResolution) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  // More fonts and resolutions than are kept at once, differing in one
  // property each, asked in turn so every answer comes from the right one.
  QFont bold(QStringLiteral("Liberation Sans"), 10);
  bold.setBold(true);
  QFont pixels(QStringLiteral("Liberation Sans"));
  pixels.setPixelSize(20);
  const std::vector<QFont> fonts = {QFont(QStringLiteral("Liberation Sans"), 10),
                                    QFont(QStringLiteral("Liberation Sans"), 8), bold, pixels,
                                    QFont(QStringLiteral("DejaVu Serif"), 10)};
  std::vector<QImage> devices;
  for (int dpi : {96, 300, 600}) devices.push_back(ImageAtDpi(dpi));
  QStringList texts = {QStringLiteral("= 1.25 kNm   φM3 = 4.00 kNm   f'"), QStringLiteral("x12"),
                       QStringLiteral("c "), QStringLiteral("WWWiii")};
  // Single characters: their advances fall on half pixels often enough to
  // show how whole pixels are rounded.
  for (char16_t c = u' '; c <= u'~'; ++c) texts << QString(QChar(c));
  for (int round = 0; round < 2; ++round) {
    for (const QString& text : texts) {
      for (const QImage& device : devices) {
        for (const QFont& font : fonts) {
          SCOPED_TRACE(QStringLiteral("%1 at %2 dpi: \"%3\"")
                           .arg(font.toString())
                           .arg(device.logicalDpiY())
                           .arg(text)
                           .toStdString());
          EXPECT_EQ(TextAdvance(font, &device, text), QFontMetricsF(font, &device).horizontalAdvance(text));
          EXPECT_EQ(TextAdvancePixels(font, &device, text), QFontMetrics(font, &device).horizontalAdvance(text));
        }
      }
    }
  }
  EXPECT_EQ(TextAdvance(fonts[0], nullptr, QStringLiteral("M")),
            QFontMetricsF(fonts[0], nullptr).horizontalAdvance(QStringLiteral("M")));
  EXPECT_EQ(TextAdvancePixels(fonts[0], &devices[0], QString()), 0);
}

// The fonts a thread keeps are let go from whichever thread asks, as the
// application's last routine does before its font engines go.
TEST(TextAdvance, EveryThreadsKeptFontsAreLetGo) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  const QFont font(QStringLiteral("Liberation Sans"), 10);
  std::mutex lock;
  std::condition_variable changed;
  int step = 0;  // 1: the worker has measured; 2: the fonts were let go
  std::size_t keptBefore = 0, keptAfter = 0;
  std::thread worker([&] {
    TextAdvance(font, nullptr, QStringLiteral("kNm"));
    std::unique_lock held(lock);
    keptBefore = KeptTextFonts();
    step = 1;
    changed.notify_all();
    changed.wait(held, [&] { return step == 2; });
    keptAfter = KeptTextFonts();
  });
  {
    std::unique_lock held(lock);
    changed.wait(held, [&] { return step == 1; });
  }
  ForgetKeptTextFonts();
  {
    std::lock_guard held(lock);
    step = 2;
  }
  changed.notify_all();
  worker.join();
  EXPECT_EQ(keptBefore, 1u);
  EXPECT_EQ(keptAfter, 0u) << "the worker's fonts went with the main thread's";
  // Measuring again after that answers as before.
  EXPECT_EQ(TextAdvance(font, nullptr, QStringLiteral("kNm")),
            QFontMetricsF(font, nullptr).horizontalAdvance(QStringLiteral("kNm")));
}
