// A PDF document's pages measured from their boxes and rendered within a
// pixel budget: a 333-byte file of one 14,400-point page asked for at 300
// dpi would render 60,000 pixels a side (3.6 thousand million pixels).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "VeskPDFDocument.h"

namespace {

void PdfGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  (void)app;
}

TEST(PDFDocument, AHugePageIsMeasuredFromItsBoxAndRenderedWithinTheBudget) {
  PdfGuiApplication();
  TVeskPDFDocument huge;
  ASSERT_TRUE(huge.LoadFromFile(QStringLiteral(ZURI_TEST_DATA_DIR "/pdf/page-14400pt.pdf")));
  EXPECT_EQ(huge.PageSize(0), QSizeF(14400, 14400));
  EXPECT_TRUE(huge.PageSize(1).isEmpty());
  // 300 dpi: 60,000 px a side; 64 MP is 8,000 px a side, so 300 x 8000 / 60000 = 40 dpi.
  EXPECT_NEAR(huge.RenderDpi(0, 300), 40.0, 1e-9);
  // A budget of 1 MP: 1,000 px a side, at 5 dpi.
  EXPECT_NEAR(huge.RenderDpi(0, 300, 1e6), 5.0, 1e-9);
  const QImage small = huge.RenderPage(0, 300, 1e6);
  EXPECT_NEAR(small.width(), 1000, 1);
  EXPECT_NEAR(small.height(), 1000, 1);
  // A part of the page at 300 dpi, clipped to the page's 60,000 px.
  EXPECT_EQ(huge.RenderPageArea(0, 300, QRect(59000, 100, 2000, 500)).size(), QSize(1000, 500));
  EXPECT_TRUE(huge.RenderPageArea(0, 300, QRect(61000, 0, 100, 100)).isNull());
  EXPECT_TRUE(huge.RenderPageArea(0, 300, QRect(0, 0, 9000, 9000)).isNull());  // 81 MP in one part
  EXPECT_EQ(huge.RenderDpi(0, 0), 0);
  EXPECT_EQ(huge.RenderDpi(0, std::nan("")), 0);
}

TEST(PDFDocument, AnOrdinaryPageRendersAtTheDpiAsked) {
  PdfGuiApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a3.pdf"));
  {
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A3));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("A3"));
  }
  TVeskPDFDocument a3;
  ASSERT_TRUE(a3.LoadFromFile(file));
  EXPECT_EQ(a3.PageSize(0), QSizeF(842, 1191));  // Qt's A3 in whole points
  EXPECT_EQ(a3.RenderDpi(0, 300), 300);  // 17.4 MP
  EXPECT_EQ(a3.RenderPage(0, 72).size(), QSize(842, 1191));
}

}  // namespace
