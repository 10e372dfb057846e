/*
 * Guards a document object supplied by the PDF module: it finds the module's entry function, owns
 * the object that function returns, and checks page numbers, sizes and pixel counts before passing
 * calls on. Without an open document the queries give empty results. RenderPage lowers the dpi to
 * fit a pixel budget, while RenderPageArea refuses what is too large.
 */
#include "VeskPDFDocument.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "VeskModuleEntry.h"
#include "VeskPdfEngine.h"

namespace {
// The module's entry, looked for once.
VeskOpenPdfFileFunction PdfModuleEntry() {
#ifdef ZURI_PDF_MODULE_PATH
  const QString built = QStringLiteral(ZURI_PDF_MODULE_PATH);
#else
  const QString built;
#endif
  // A failed lookup is kept as well, so it is not tried again while the program runs. The cast
  // checks nothing: the named entry must have exactly this signature.
  static const auto entry = reinterpret_cast<VeskOpenPdfFileFunction>(
      VeskModuleEntry(QLatin1String(kVeskPdfModuleName), built, kVeskOpenPdfFileEntry));
  return entry;
}
}  // namespace

// Defined here because destroying the unique_ptr needs the complete IVeskPdfFile, which the header
// only declares.
TVeskPDFDocument::TVeskPDFDocument() = default;
TVeskPDFDocument::~TVeskPDFDocument() = default;

bool TVeskPDFDocument::LoadFromFile(const QString& fileName) {
  // The old document goes first, so a failed load leaves none open.
  p_Document.reset();
  if (const VeskOpenPdfFileFunction open = PdfModuleEntry()) p_Document.reset(open(fileName));
  return p_Document != nullptr;
}

void TVeskPDFDocument::Close() { p_Document.reset(); }

int TVeskPDFDocument::pageCount() const { return p_Document ? p_Document->pageCount() : 0; }

QStringList TVeskPDFDocument::Complaints() const { return p_Document ? p_Document->Complaints() : QStringList(); }

QSizeF TVeskPDFDocument::PageSize(int pageIndex) const {
  if (!p_Document || pageIndex < 0 || pageIndex >= pageCount()) return {};
  const QSizeF size = p_Document->PageSize(pageIndex);
  return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0
             ? size
             : QSizeF();
}

double TVeskPDFDocument::RenderDpi(int pageIndex, double dpi, double maxPixels) const {
  // Written as a negation so that NaN is rejected too.
  if (!(dpi > 0) || !std::isfinite(dpi)) return 0;
  const QSizeF points = PageSize(pageIndex);
  if (points.isEmpty()) return dpi;  // no box to measure: poppler's own
  const double budget = std::isfinite(maxPixels) && maxPixels >= 1 ? std::min(maxPixels, kMaxRenderPixels) : 1.0;
  // A page of 14400 by 14400 points at 300 dpi would be 60000 pixels square, 3.6e9 in all. Pixels
  // grow with the square of the dpi, so the factor is sqrt(64e6 / 3.6e9), giving 40 dpi and 8000
  // by 8000.
  const double pixels = points.width() * points.height() * (dpi / 72.0) * (dpi / 72.0);
  return pixels <= budget ? dpi : dpi * std::sqrt(budget / pixels);
}

QImage TVeskPDFDocument::RenderPage(int pageIndex, double dpi, double maxPixels) const {
  if (!p_Document || pageIndex < 0 || pageIndex >= pageCount()) return {};
  const double fitted = RenderDpi(pageIndex, dpi, maxPixels);
  return fitted > 0 ? p_Document->RenderPage(pageIndex, fitted) : QImage();
}

QImage TVeskPDFDocument::RenderPageArea(int pageIndex, double dpi, const QRect& area) const {
  const QSizeF points = PageSize(pageIndex);
  // A non-empty size also proves that a document is open and the page exists.
  if (points.isEmpty() || !(dpi > 0) || !std::isfinite(dpi)) return {};
  const double scale = dpi / 72.0;
  // Whole pixels, a rounding's dust not making one more.
  const QRect page(0, 0, int(std::ceil(points.width() * scale - 1e-6)), int(std::ceil(points.height() * scale - 1e-6)));
  const QRect part = area & page;
  // Multiplied as doubles, since the product of two large sides could overflow an int.
  if (part.isEmpty() || double(part.width()) * part.height() > kMaxRenderPixels) return {};
  return p_Document->RenderPageArea(pageIndex, dpi, part);
}

QString TVeskPDFDocument::PageText(int pageIndex) const {
  if (!p_Document || pageIndex < 0 || pageIndex >= pageCount()) return {};
  return p_Document->PageText(pageIndex);
}

QList<TVeskPDFDocument::Hit> TVeskPDFDocument::Search(const QString& text) const { return Search(text, false, false); }

QList<TVeskPDFDocument::Hit> TVeskPDFDocument::Search(const QString& text, bool caseSensitive, bool wholeWords) const {
  QList<Hit> hits;
  if (!p_Document || text.isEmpty()) return hits;
  for (const IVeskPdfFile::Hit& h : p_Document->Search(text, caseSensitive, wholeWords)) hits.append({h.Page, h.Rect});
  return hits;
}
