// The footing's section drawing as "Print current ▸ To PDF" prints it from
// the footing window: its dimension figures as high as the page's text
// beside it, as the other printed drawings' dimensions are.
#include <poppler-qt6.h>

#include <QFileInfo>

#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "FootWindowTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskPrinters.h"

namespace {

using namespace foot_window_test;

class FootPrintedDrawingTest : public FootWindowFixture {};

// F1: 45 kN on Sand at 600 mm, a 1000 mm square 600 mm deep (set by hand,
// no sizing): the section shows the figures 1000 and 600 twice each.
TEST_F(FootPrintedDrawingTest, TheDimensionFiguresAreAsHighAsThePageText) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  f1->setAutoSelect(false);
  f1->setMinBredth(1000);
  DodeDizuAdditionalLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
  load->setForce(45);
  load->setUseGravityForce(true);
  TFrameDodeDizuInputEditor& e = Editor();
  e.CalculateMember();
  ASSERT_TRUE(f1->calculated());
  Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  const QString pdf = root.path() + QStringLiteral("/F1.pdf");
  const PdfFileDialogReplacement dialog(pdf);
  ASSERT_TRUE(e.PrintCalculationSummary(false));
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
  ASSERT_TRUE(document && document->numPages() >= 1);
  std::unique_ptr<Poppler::Page> page = document->page(0);
  if (const QString shots = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !shots.isEmpty())
    page->renderToImage(100, 100).save(shots + QStringLiteral("/foot_printed_drawing.png"));
  const double middle = page->pageSizeF().width() / 2;
  double body = 0;
  QList<QRectF> figures;
  for (const std::unique_ptr<Poppler::TextBox>& box : page->textList()) {
    const QRectF r = box->boundingBox();
    if (box->text() == QStringLiteral("Mark") && body == 0) body = r.height();
    if (r.left() > middle && (box->text() == QStringLiteral("1000") || box->text() == QStringLiteral("600")))
      figures.append(r);
  }
  ASSERT_GT(body, 0);
  ASSERT_GE(figures.size(), 2) << "the section's dimension figures";
  for (const QRectF& r : figures)
    EXPECT_GE(r.height(), 0.6 * body) << "at " << r.left() << ", " << r.top() << ": " << r.height() << " pt, body "
                                      << body << " pt";
}

}  // namespace
