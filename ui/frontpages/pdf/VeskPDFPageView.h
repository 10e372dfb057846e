#pragma once
// One page of a PDF document on screen, zoomed and with the regions of
// search hits or a chosen page highlighted; the editor frame, its search
// panel and the page viewer share it. The document is the owner's. A page
// is sized from its box; a page too large to render whole at the zoom is
// rendered only where it is shown, so any page shows in bounded memory.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QScrollArea>

class QPainter;
class TVeskPDFDocument;

// Prints a document's pages through the print dialog, each stretched to its
// page; a printer that cannot start is told, naming fileName.
void PrintPDFDocument(QWidget* owner, const TVeskPDFDocument& document, const QString& fileName);

class TVeskPDFPageView : public QScrollArea {
  Q_OBJECT
 public:
  explicit TVeskPDFPageView(QWidget* parent = nullptr);

  // None, or a document the owner keeps while it is shown.
  void setDocument(const TVeskPDFDocument* document);
  const TVeskPDFDocument* document() const { return p_Document; }
  bool isLoaded() const;
  int pageCount() const;
  // 1-based; 0 when no document is loaded.
  int currentPage() const { return p_Page; }
  // Goes to a page within 1..pageCount (clamped) and shows it.
  void GoToPage(int page);
  // Shows the page again after the document changed.
  void Reload();

  double zoom() const { return p_Zoom; }
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void FitWidth();
  void FitPage();

  struct Highlight {
    int page = 0;  // 1-based
    QRectF rect;   // points, from the page's top left
    QColor color;
  };
  void SetHighlights(const QList<Highlight>& highlights);
  const QList<Highlight>& highlights() const { return p_Highlights; }
  // The page's size in points (empty without a document).
  QSizeF pageSizePoints(int page) const;
  // Pages of more pixels than this at the zoom render only where shown.
  static constexpr double kWholePagePixels = 16e6;
  // The page's part rendered last: its place in the zoomed page (pixels).
  QRect renderedArea() const { return p_CacheArea; }
  // Paints the zoomed page's rect (pixels from its top left).
  void PaintPage(QPainter& painter, const QRect& rect);

 signals:
  // The page shown changed, whoever changed it.
  void pageChanged(int page);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Render();
  double Dpi() const { return 96.0 * p_Zoom; }
  // The zoomed page's part that the viewport shows.
  QRect ShownArea() const;

  const TVeskPDFDocument* p_Document = nullptr;
  QWidget* p_Picture = nullptr;
  QImage p_Cache;
  QRect p_CacheArea;
  int p_Page = 0;
  double p_Zoom = 1.0;
  QList<Highlight> p_Highlights;
  QPoint p_PanStart;
};
