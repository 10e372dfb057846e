#pragma once
// A PDF page for report-text tests: a canvas on the page, a measuring canvas
// of the same resolution that never reaches it, and the page's text read
// back with poppler once drawing is done.
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>
#include <poppler-qt6.h>

#include "VeskPaintBox.h"

class ReportPdfTestPage {
 public:
  explicit ReportPdfTestPage(int pointSize = 8, int resolution = 300);
  ~ReportPdfTestPage();
  ReportPdfTestPage(const ReportPdfTestPage&) = delete;
  ReportPdfTestPage& operator=(const ReportPdfTestPage&) = delete;

  bool valid() const { return p_Valid; }
  TVeskCanvas& page() { return p_Page; }
  TVeskCanvas& measure() { return p_Measure; }
  // Ends drawing and reads the first page back; empty when it has no page.
  QString Finish();
  // The first page as an image (after Finish); saved to $ZURI_REPORT_PNG
  // when that names a file, for a look.
  QImage Render(double dpi = 100);

 private:
  QTemporaryDir p_Dir;
  QString p_File;
  std::unique_ptr<QPdfWriter> p_Writer;
  std::unique_ptr<QPainter> p_Painter;
  QImage p_ScratchImage;
  std::unique_ptr<QPainter> p_ScratchPainter;
  TVeskCanvas p_Page, p_Measure;
  std::unique_ptr<Poppler::Document> p_Doc;
  bool p_Valid = false, p_Finished = false;
};
