#include <gtest/gtest.h>

#include "ReportPdfTestPage.h"
#include "ReportTestSupport.h"
#include "ServiceabilityTexts.h"

// The Symbol runs of a deflection check reach a PDF as the letters they
// stand for, so a reader (and a search) finds them.
TEST(ReportPdfText, DeflectionCheckHoldsThereforeDeltaAndCapitalDelta) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  ReportPdfTestPage pdf(10);
  ASSERT_TRUE(pdf.valid());
  {
    TVeskCanvas& canvas = pdf.page();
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
  }
  const QString text = pdf.Finish();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("\u2234"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\u03B4"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\u0394"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Limit ratio = 400 > 250"))) << text.toStdString();
}
