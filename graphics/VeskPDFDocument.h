#pragma once
// A PDF document read through the PDF module (VeskPdfEngine.h), loaded on
// the first file; pages render to images without a window.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class IVeskPdfFile;

class TVeskPDFDocument {
 public:
  TVeskPDFDocument();
  ~TVeskPDFDocument();
  TVeskPDFDocument(const TVeskPDFDocument&) = delete;
  TVeskPDFDocument& operator=(const TVeskPDFDocument&) = delete;

  // False for a missing, damaged or password-protected file, and when the
  // PDF module cannot be loaded.
  bool LoadFromFile(const QString& fileName);
  void Close();
  int pageCount() const;
  // What the reader refused of the file as it opened it (poppler's words);
  // empty for a sound file and without one.
  QStringList Complaints() const;
  // No render makes more pixels than this: a page too large for the dpi
  // asked is rendered at the dpi that fits (a page of 200 inches at 300 dpi
  // would take gigabytes). A2 at 300 dpi stays within.
  static constexpr double kMaxRenderPixels = 64e6;
  // The page at dpi, or at the lower dpi that keeps within maxPixels (at
  // most kMaxRenderPixels); a null image for a page outside
  // 0..pageCount - 1.
  QImage RenderPage(int pageIndex, double dpi = 72.0, double maxPixels = kMaxRenderPixels) const;
  // The dpi RenderPage renders the page at; 0 for a dpi that is no
  // positive number.
  double RenderDpi(int pageIndex, double dpi, double maxPixels = kMaxRenderPixels) const;
  // The part of the page at dpi that lies in area (pixels from the page's
  // top left at that dpi), clipped to the page; null for an area that
  // misses the page or holds more than kMaxRenderPixels.
  QImage RenderPageArea(int pageIndex, double dpi, const QRect& area) const;
  // The page's size in points as shown, from its box without rendering it;
  // empty for a page outside 0..pageCount - 1.
  QSizeF PageSize(int pageIndex) const;
  // The page's text in reading order, as a text export gives it; empty for
  // a page outside 0..pageCount - 1.
  QString PageText(int pageIndex) const;
  struct Hit {
    int Page = 0;
    QRectF Rect;  // in points
  };
  // Every place of text, ignoring case.
  QList<Hit> Search(const QString& text) const;
  QList<Hit> Search(const QString& text, bool caseSensitive, bool wholeWords) const;

 private:
  std::unique_ptr<IVeskPdfFile> p_Document;
};
