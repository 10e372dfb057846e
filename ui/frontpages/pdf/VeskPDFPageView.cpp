/*
 * Shows one page of a borrowed document in a scroll area and paints it from a cached image. A
 * change of document, page, zoom or highlights goes through Render, which sizes the canvas from
 * the page box and caches the whole page if it is small enough. The canvas calls back PaintPage,
 * which fills the cache for larger pages as parts come into view. Pages are 1-based here and
 * turned 0-based where the document is asked to render. When the document's content changes the
 * owner calls Reload, since the cache would otherwise keep the old picture.
 */
#include "VeskPDFPageView.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>

#include "VeskMessages.h"
#include "VeskPDFDocument.h"

namespace {
constexpr double kMinZoom = 0.1, kMaxZoom = 8.0;

// The zoomed page, painted by its view from the part rendered.
class PageCanvas : public QWidget {
 public:
  PageCanvas(TVeskPDFPageView* view) : QWidget(view), p_View(view) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    p_View->PaintPage(painter, event->rect());
  }

 private:
  TVeskPDFPageView* p_View;
};
}  // namespace

TVeskPDFPageView::TVeskPDFPageView(QWidget* parent) : QScrollArea(parent) {
  p_Picture = new PageCanvas(this);
  p_Picture->resize(0, 0);
  setWidget(p_Picture);
  // The picture keeps its size; the area scrolls over it.
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setBackgroundRole(QPalette::Dark);
}

// Highlights refer to the earlier document's pages, so they go before the first render. No
// pageChanged is emitted here: a caller that shows the number reads currentPage() afterwards.
void TVeskPDFPageView::setDocument(const TVeskPDFDocument* document) {
  p_Document = document;
  p_Highlights.clear();
  p_Page = isLoaded() ? 1 : 0;
  Render();
}

bool TVeskPDFPageView::isLoaded() const { return p_Document && p_Document->pageCount() > 0; }

int TVeskPDFPageView::pageCount() const { return p_Document ? p_Document->pageCount() : 0; }

// In a document of 5 pages, 9 lands on 5 and 0 on 1. It renders even when the number stays the
// same, which Reload relies on, and emits last so that receivers find the new page in place.
void TVeskPDFPageView::GoToPage(int page) {
  const int before = p_Page;
  p_Page = isLoaded() ? qBound(1, page, pageCount()) : 0;
  Render();
  if (p_Page != before && p_Page > 0) emit pageChanged(p_Page);
}

void TVeskPDFPageView::Reload() { GoToPage(p_Page); }

void TVeskPDFPageView::ZoomIn() {
  p_Zoom = qMin(kMaxZoom, p_Zoom * 1.25);
  Render();
}

void TVeskPDFPageView::ZoomOut() {
  p_Zoom = qMax(kMinZoom, p_Zoom / 1.25);
  Render();
}

void TVeskPDFPageView::ActualSize() {
  p_Zoom = 1.0;
  Render();
}

QSizeF TVeskPDFPageView::pageSizePoints(int page) const {
  if (!isLoaded() || page < 1 || page > pageCount()) return {};
  return p_Document->PageSize(page - 1);
}

void TVeskPDFPageView::FitWidth() {
  const QSizeF size = pageSizePoints(p_Page);
  if (size.width() <= 0) return;
  const double widthPx = size.width() * 96.0 / 72.0;
  p_Zoom = qBound(kMinZoom, (viewport()->width() - 4) / widthPx, kMaxZoom);
  Render();
}

// The tighter side decides. An A4 page is about 793 by 1123 pixels at zoom 1, so a viewport of 800
// by 600 gives ratios 1.00 and 0.53, and the zoom becomes 0.53.
void TVeskPDFPageView::FitPage() {
  const QSizeF size = pageSizePoints(p_Page);
  if (size.width() <= 0 || size.height() <= 0) return;
  const double scale = 96.0 / 72.0;
  p_Zoom = qBound(kMinZoom,
                  qMin((viewport()->width() - 4) / (size.width() * scale),
                       (viewport()->height() - 4) / (size.height() * scale)),
                  kMaxZoom);
  Render();
}

void TVeskPDFPageView::SetHighlights(const QList<Highlight>& highlights) {
  p_Highlights = highlights;
  Render();
}

void TVeskPDFPageView::Render() {
  p_Cache = QImage();
  p_CacheArea = QRect();
  const QSizeF points = pageSizePoints(p_Page);
  if (points.isEmpty()) {
    p_Picture->resize(0, 0);
    p_Picture->update();
    return;
  }
  // Points are 1/72 inch. At zoom 4 an A4 page takes 3174 by 4491 pixels, about 14 million, and is
  // cached whole; at zoom 5 it takes about 22 million and is left to PaintPage.
  const double scale = Dpi() / 72.0;
  const QSize size(int(std::ceil(points.width() * scale)), int(std::ceil(points.height() * scale)));
  p_Picture->resize(size);
  // A page of ordinary size renders whole once, so scrolling is smooth.
  if (double(size.width()) * size.height() <= kWholePagePixels) {
    p_Cache = p_Document->RenderPage(p_Page - 1, Dpi());
    // Poppler's rounding may leave the picture a pixel short of the page.
    if (!p_Cache.isNull()) p_CacheArea = p_Picture->rect();
  }
  p_Picture->update();
}

// Scrolling moves the canvas to a negative position, so its negation is the viewport's corner in
// page pixels: at (0, -300) the shown part starts at y 300.
QRect TVeskPDFPageView::ShownArea() const {
  return QRect(-p_Picture->pos(), viewport()->size()) & p_Picture->rect();
}

void TVeskPDFPageView::PaintPage(QPainter& painter, const QRect& rect) {
  if (!isLoaded() || p_Page < 1) return;
  if (!p_CacheArea.contains(rect)) {
    // What is shown and half a view around it, so a scroll seldom renders.
    const QSize margin = viewport()->size() / 2;
    // Uniting with rect covers a request that reaches beyond the shown part; the last cut keeps
    // the area within the page.
    const QRect area = (ShownArea().adjusted(-margin.width(), -margin.height(), margin.width(), margin.height()) |
                        rect) &
                       p_Picture->rect();
    p_Cache = p_Document->RenderPageArea(p_Page - 1, Dpi(), area);
    // The area takes the image's real size, and stays empty after a failed render so that the next
    // paint tries again.
    p_CacheArea = p_Cache.isNull() ? QRect() : QRect(area.topLeft(), p_Cache.size());
  }
  if (p_Cache.isNull()) return;
  painter.drawImage(p_CacheArea.topLeft(), p_Cache);
  const double scale = Dpi() / 72.0;
  // Highlights are drawn at each paint and are never part of the cache. Their points are scaled to
  // pixels: at zoom 2, x 72 falls on pixel 192.
  for (const Highlight& h : p_Highlights) {
    if (h.page != p_Page) continue;
    QColor fill = h.color;
    fill.setAlpha(110);
    painter.fillRect(QRectF(h.rect.x() * scale, h.rect.y() * scale, h.rect.width() * scale, h.rect.height() * scale),
                     fill);
  }
}

// The page pans with the mouse.
void TVeskPDFPageView::mousePressEvent(QMouseEvent* event) {
  p_PanStart = event->position().toPoint();
  QScrollArea::mousePressEvent(event);
}

// The start point advances with each event, so each delta is one step; dragging down 10 pixels
// lowers the scroll value by 10 and the page follows the pointer.
void TVeskPDFPageView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    const QPoint delta = event->position().toPoint() - p_PanStart;
    p_PanStart = event->position().toPoint();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
  }
  QScrollArea::mouseMoveEvent(event);
}

void PrintPDFDocument(QWidget* owner, const TVeskPDFDocument& document, const QString& fileName) {
  const int count = document.pageCount();
  if (count < 1) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFileInfo(fileName).fileName());
  QPrintDialog dialog(&printer, owner);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowErrorMessage(QStringLiteral("The printer could not be started for %1.").arg(fileName));
    return;
  }
  // A printer page of 0 means no range was chosen. A range of 3 to 9 in a document of 5 pages
  // prints 3 to 5.
  const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
  const int to = printer.toPage() > 0 ? qMin(printer.toPage(), count) : count;
  for (int p = from; p <= to; ++p) {
    if (p > from) printer.newPage();
    // The cap bounds the image's memory: a 1200 dpi printer gets a 300 dpi picture, enlarged
    // below. A page that fails to render leaves its sheet blank, because the sheet has already
    // been started.
    const QImage image = document.RenderPage(p - 1, qMin(300, printer.resolution()));
    if (image.isNull()) continue;
    const QRect area = painter.viewport();
    QSize size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.topLeft(), size), image);
  }
  painter.end();
}
