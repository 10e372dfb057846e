#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <poppler-qt6.h>

#include "ReportTestSupport.h"
#include "ServiceabilityTexts.h"

// The Symbol runs of a deflection check reach a PDF as the letters they
// stand for, so a reader (and a search) finds them.
TEST(ReportPdfText, DeflectionCheckHoldsThereforeDeltaAndCapitalDelta) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("blocks.pdf"));
  {
    QPdfWriter writer(file);
    writer.setResolution(300);
    QPainter painter(&writer);
    TVeskCanvas canvas;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    canvas.setFont(font);
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    canvas.Attach(&painter);
    VeskSystemDataClass settings(nullptr);
    settings.systemData.PrintToPrinter = true;
    TReportCursor rc(canvas);
    rc.rect.Create(100, 100, 100, 100);
    DeflectionCheckData d;
    d.checked = true;
    d.deflection = 12;
    d.designSpan = d.spanLength = 4800;
    d.allowableRatio = 250;
    d.deflectionLimit = 19.2;
    d.deflectionRatio = 0.625;
    DrawDeflectionCheck(rc, settings, d);
    canvas.Detach();
  }
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->numPages(), 1);
  const QString text = doc->page(0)->text(QRectF());
  EXPECT_TRUE(text.contains(QStringLiteral("\u2234"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\u03B4"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\u0394"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Limit ratio = 400 > 250"))) << text.toStdString();
}
