/*
 * Prints to a PDF in a temporary directory and reads it back through poppler. The constructor
 * gives both canvases the same font and resolution. Finish closes the file and loads it; Render
 * draws from that loaded document, so before Finish it returns a null image.
 */
#include "ReportPdfTestPage.h"

#include <QFont>

ReportPdfTestPage::ReportPdfTestPage(int pointSize, int resolution) : p_ScratchImage(10, 10, QImage::Format_RGB32) {
  // Leaves p_Valid false and the painters null, which Finish checks for.
  if (!p_Dir.isValid()) return;
  p_File = p_Dir.filePath(QStringLiteral("report.pdf"));
  p_Writer = std::make_unique<QPdfWriter>(p_File);
  p_Writer->setResolution(resolution);
  p_Painter = std::make_unique<QPainter>(p_Writer.get());
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(pointSize);
  p_Page.setFont(font);
  p_Page.setBrush(TVeskBrush{clWhite, bsClear});
  p_Page.Attach(p_Painter.get());
  // Measuring happens at the page's resolution, so widths agree.
  const int dotsPerMetre = resolution * 10000 / 254;
  // At 300 dpi this is 3000000 / 254 = 11811, fraction dropped.
  p_ScratchImage.setDotsPerMeterX(dotsPerMetre);
  p_ScratchImage.setDotsPerMeterY(dotsPerMetre);
  p_ScratchPainter = std::make_unique<QPainter>(&p_ScratchImage);
  p_Measure.setFont(font);
  p_Measure.setBrush(TVeskBrush{clWhite, bsClear});
  p_Measure.Attach(p_ScratchPainter.get());
  p_Valid = p_Painter->isActive();
}

ReportPdfTestPage::~ReportPdfTestPage() {
  if (!p_Finished) Finish();
}

QString ReportPdfTestPage::Finish() {
  if (!p_Finished) {
    p_Finished = true;
    p_Measure.Detach();
    p_Page.Detach();
    if (p_ScratchPainter) p_ScratchPainter->end();
    if (p_Painter) p_Painter->end();
    // Painters go before the writer they draw on, and the writer before the load, so poppler reads
    // a completed file.
    p_ScratchPainter.reset();
    p_Painter.reset();
    p_Writer.reset();
    if (p_Valid) p_Doc = Poppler::Document::load(p_File);
  }
  // A repeated call skips the teardown and reads the same document again.
  if (!p_Doc || p_Doc->numPages() < 1) return {};
  return p_Doc->page(0)->text(QRectF());
}

QImage ReportPdfTestPage::Render(double dpi) {
  if (!p_Doc || p_Doc->numPages() < 1) return {};
  const QImage image = p_Doc->page(0)->renderToImage(dpi, dpi);
  const QString out = qEnvironmentVariable("ZURI_REPORT_PNG");
  if (!out.isEmpty() && !image.isNull()) image.save(out);
  return image;
}
