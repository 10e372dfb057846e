/*
 * Draws a zoomable picture of world coordinates onto a widget, an off-screen bitmap or a printer
 * page, and turns mouse input back into world coordinates. A canvas wrapper keeps its own pen,
 * brush, font and pen position and pushes them into whichever QPainter is current. The paint box
 * picks one of three such canvases, so the same OnPaint handler serves screen, buffer and print.
 * Rescale derives the scale and shift that the D-drawing methods and the mouse code share, and the
 * world, margin and zoom setters end in it. Click shapes are kept in numbered lists and tested in
 * canvas pixels.
 */
#include "VeskPaintBox.h"

#include <QColor>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>

#include "VeskMaths.h"
#include "VeskTextAdvance.h"

// ---------------------------------------------------------------------------
// Colours and pens

QString PenStyleName(TPenStyle style) {
  switch (style) {
    case psSolid: return QStringLiteral("psSolid");
    case psDash: return QStringLiteral("psDash");
    case psDot: return QStringLiteral("psDot");
    case psDashDot: return QStringLiteral("psDashDot");
    case psDashDotDot: return QStringLiteral("psDashDotDot");
    case psClear: return QStringLiteral("psClear");
    case psInsideFrame: return QStringLiteral("psInsideFrame");
    case psUserStyle: return QStringLiteral("psUserStyle");
    case psAlternate: return QStringLiteral("psAlternate");
  }
  return QStringLiteral("psSolid");
}

namespace {

// Rounds to the nearest integer with halves to even, saturating at the
// 64-bit range; NaN gives 0.
double Round64(double v) {
  if (!(v == v)) return 0;
  // The largest double below 2^63, so a clamped result still fits a signed 64-bit integer.
  constexpr double limit = 9.2233720368547748e18;
  if (v >= limit) return limit;
  if (v <= -limit) return -limit;
  // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(v);
}

// A pixel coordinate: rounded, then limited to -2147483647 .. 2147483647.
std::int32_t ToPixel(double v) {
  const double r = Round64(v);
  // The limits are tested on the double because converting an out-of-range double to an integer is
  // undefined behaviour. Leaving out -2147483648 keeps the range symmetric, so a result can be
  // negated without overflow.
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483647.0) return -2147483647;
  return std::int32_t(r);
}

// Styles without a Qt counterpart fall back: psAlternate is drawn dotted, psInsideFrame and
// psUserStyle as solid lines.
Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psAlternate: return Qt::DotLine;
    case psSolid:
    case psInsideFrame:
    case psUserStyle: break;
  }
  return Qt::SolidLine;
}

// Accepts the corners in either order. Qt outlines a rectangle one pixel beyond its width with a
// thin pen, hence the extra -1: x from 0 to 10 gives width 9, and the outline covers pixels 0 to
// 9.
QRect NormalRect(int x1, int y1, int x2, int y2) {
  // The right and bottom edges lie just inside (x2, y2).
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int t = std::min(y1, y2), b = std::max(y1, y2);
  return QRect(l, t, r - l - 1, b - t - 1);
}

QPolygon ToQPolygon(const TPointArray& points) {
  QPolygon polygon;
  polygon.reserve(points.size());
  for (const TPoint& p : points) polygon.append(QPoint(p.X, p.Y));
  return polygon;
}

}  // namespace

// Hatched brushes draw their lines in the brush colour over what is there.
Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
  switch (style) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    case bsSolid: break;
  }
  return Qt::SolidPattern;
}

// ---------------------------------------------------------------------------
// TVeskCanvas

TVeskCanvas::TVeskCanvas() = default;

// Ends only a painter the canvas opened itself; an attached one belongs to the caller.
TVeskCanvas::~TVeskCanvas() { Release(); }

// Borrows a painter, which takes precedence over the device until Detach. Any painter of our own
// is ended first, and the stored pen, brush and font are applied at once, since the borrowed
// painter arrives with settings of its own.
void TVeskCanvas::Attach(QPainter* painter) {
  Release();
  p_Painter = painter;
  if (p_Painter) Apply();
}

// Just forgets the borrowed painter without ending it or undoing its settings. The stored pen,
// brush and font survive for the next Attach.
void TVeskCanvas::Detach() { p_Painter = nullptr; }

// Opens nothing yet: the painter is created at the first drawing call. The device is not owned and
// must stay alive until Release or another SetDevice.
void TVeskCanvas::SetDevice(QPaintDevice* device) {
  Release();
  p_Device = device;
}

// Qt requires a painter to end before its device is destroyed or replaced, so this has to run
// before an image in use is reassigned. The device stays set, so later drawing opens a new
// painter, which starts without the old clip.
void TVeskCanvas::Release() {
  if (!p_OwnPainter) return;
  if (p_OwnPainter->isActive()) p_OwnPainter->end();
  p_OwnPainter.reset();
}

// Returns the borrowed painter if there is one, otherwise opens one on the device on demand. The
// result is null when there is no device or begin fails; callers test for that, and a failed begin
// is tried again at the next call.
QPainter* TVeskCanvas::painter() {
  if (p_Painter) return p_Painter;
  if (!p_OwnPainter && p_Device) {
    auto own = std::make_unique<QPainter>();
    if (!own->begin(p_Device)) return nullptr;
    // Must be stored before Apply, which looks the painter up in this member.
    p_OwnPainter = std::move(own);
    Apply();
  }
  return p_OwnPainter.get();
}

QPaintDevice* TVeskCanvas::device() const { return p_Painter ? p_Painter->device() : p_Device; }

void TVeskCanvas::setPen(const TVeskPen& pen) {
  p_Pen = pen;
  ApplyPen();
}

void TVeskCanvas::setBrush(const TVeskBrush& brush) {
  p_Brush = brush;
  ApplyBrush();
}

void TVeskCanvas::setFont(const QFont& font) {
  p_Font = font;
  // Setters use an existing painter but do not open one. If none is active, the stored value
  // reaches the next painter through Apply.
  QPainter* p = p_Painter ? p_Painter : p_OwnPainter.get();
  if (p) p->setFont(p_Font);
}

void TVeskCanvas::Apply() {
  QPainter* p = p_Painter ? p_Painter : p_OwnPainter.get();
  if (!p) return;
  // Without antialiasing, lines and text keep hard edges on whole pixels.
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::TextAntialiasing, false);
  p->setFont(p_Font);
  ApplyPen();
  ApplyBrush();
}

// Rebuilds the complete Qt pen from the stored one, so it also serves to undo a temporary pen
// change, as TextOut does. Any mode other than pmNot is drawn as ordinary source-over.
void TVeskCanvas::ApplyPen() {
  QPainter* p = p_Painter ? p_Painter : p_OwnPainter.get();
  if (!p) return;
  QPen pen(ToQtPenStyle(p_Pen.Style));
  pen.setColor(TColorToQColor(p_Pen.Color));
  // Negative widths become 0, which Qt draws as a cosmetic line one pixel wide whatever the
  // transformation.
  pen.setWidth(std::max(0, p_Pen.Width));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p->setPen(pen);
  // Only raster devices invert; others keep drawing over.
  if (p->paintEngine() && p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    p->setCompositionMode(p_Pen.Mode == pmNot ? QPainter::RasterOp_NotDestination
                                              : QPainter::CompositionMode_SourceOver);
}

void TVeskCanvas::ApplyBrush() {
  QPainter* p = p_Painter ? p_Painter : p_OwnPainter.get();
  if (!p) return;
  p->setBrush(QBrush(TColorToQColor(p_Brush.Color), ToQtBrushStyle(p_Brush.Style)));
}

// An explicit positive resolution wins, then the device's own, then 96. Print uses the explicit
// value to express millimetres in picture units.
int TVeskCanvas::pixelsPerInch() const {
  if (p_PixelsPerInch > 0) return p_PixelsPerInch;
  const QPaintDevice* d = device();
  return d ? d->logicalDpiY() : 96;
}

// Gives the height as a negative pixel count. A font set by points has no positive pixelSize and
// is converted: 8 points at 96 dpi is 10.67, so the result is -11.
int TVeskCanvas::fontHeight() const {
  if (p_Font.pixelSize() > 0) return -p_Font.pixelSize();
  return -int(std::lround(p_Font.pointSizeF() * pixelsPerInch() / 72.0));
}

void TVeskCanvas::MoveTo(int x, int y) { p_PenPos = TPoint{x, y}; }

// The pen position is kept here rather than in the painter, and it advances even if there is
// nothing to draw on, so a chain of calls stays consistent.
void TVeskCanvas::LineTo(int x, int y) {
  if (QPainter* p = painter()) p->drawLine(p_PenPos.X, p_PenPos.Y, x, y);
  p_PenPos = TPoint{x, y};
}

void TVeskCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (QPainter* p = painter()) p->drawRect(NormalRect(x1, y1, x2, y2));
}

void TVeskCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (QPainter* p = painter()) p->drawEllipse(NormalRect(x1, y1, x2, y2));
}

// With odd-even filling, areas that a self-crossing outline encloses twice stay unfilled.
void TVeskCanvas::Polygon(const TPointArray& points) {
  if (QPainter* p = painter()) p->drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void TVeskCanvas::Polyline(const TPointArray& points) {
  if (QPainter* p = painter()) p->drawPolyline(ToQPolygon(points));
}

// Takes (x, y) as the top left corner of the text and leaves the pen position at its right end, on
// the same y, so consecutive calls continue the line. The background is painted first unless the
// brush is clear.
void TVeskCanvas::TextOut(int x, int y, const QString& text) {
  const int w = TextAdvancePixels(p_Font, device(), text);
  if (QPainter* p = painter()) {
    const QFontMetrics metrics(p_Font, device());
    if (p_Brush.Style != bsClear)
      p->fillRect(QRect(x, y, w, metrics.height()), QBrush(TColorToQColor(p_Brush.Color), ToQtBrushStyle(p_Brush.Style)));
    p->setPen(TColorToQColor(p_FontColor));
    // Qt positions text by its baseline, so the ascent is added to the top edge.
    p->drawText(x, y + metrics.ascent(), text);
    // Puts the drawing pen back, since the text colour was set through the painter's pen.
    ApplyPen();
  }
  p_PenPos = TPoint{x + w, y};
}

int TVeskCanvas::TextWidth(const QString& text) const {
  return TextAdvancePixels(p_Font, device(), text);
}

int TVeskCanvas::TextHeight(const QString&) const { return QFontMetrics(p_Font, device()).height(); }

void TVeskCanvas::SetClipRect(const TRect& rect) {
  // Right and Bottom are exclusive: Left 10 and Right 30 clip to 20 pixels, 10 to 29. The new
  // rectangle replaces the earlier clip instead of intersecting it.
  if (QPainter* p = painter())
    p->setClipRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), Qt::ReplaceClip);
}

void TVeskCanvas::ClearClip() {
  if (QPainter* p = painter()) p->setClipping(false);
}

// ---------------------------------------------------------------------------
// Click shapes

ClickPolyClass::ClickPolyClass(const TPointArray& points) : pts(points) {}

ClickPolyClass::ClickPolyClass(const TPointArray& points, std::int32_t IDd) : pts(points) { ID = IDd; }

bool ClickPolyClass::Clicked(int xx, int yy) const { return PointInPolygon(TPoint{xx, yy}, pts); }

ClickListClass::ClickListClass() : ObjectListClass(true) {
  // GetClick downcasts with static_cast and so depends on the items really being ClickClass
  // objects, which is what this predicate tests.
  SetItemClass([](const TObject* item) { return dynamic_cast<const ClickClass*>(item) != nullptr; });
}

ClickClass* ClickListClass::GetClick(int i) const { return static_cast<ClickClass*>(Get(i)); }

// Searches from the highest index down, so where shapes overlap the one with the higher index
// wins: if shapes 1 and 3 both contain the point, the result is 3. Indexes start at 1, which
// leaves 0 free to mean no hit.
int ClickListClass::clicked(int x, int y) const {
  for (int i = count(); i >= 1; --i)
    if (GetClick(i)->Clicked(x, y)) return i;
  return 0;
}

std::int32_t ClickListClass::clickedID(int index) const { return GetClick(index)->ID; }

// ---------------------------------------------------------------------------
// TVeskPaintBox: construction

TVeskPaintBox::TVeskPaintBox() : p_Font(QStringLiteral("Arial"), 8) {
  p_ClickLists.SetItemClass([](const TObject* item) { return dynamic_cast<const ClickListClass*>(item) != nullptr; });
  p_BaseCanvas.setFont(p_Font);
  Rescale();
  // Recording the initial size as the old size gives the first Resize a base for its growth ratio.
  p_OldWidth = p_Width;
  p_OldHeight = p_Height;
}

TVeskPaintBox::~TVeskPaintBox() {
  // The canvas's painter works on p_Bitmap, so it is ended here while the image certainly still
  // exists, whatever the order in which members are destroyed.
  p_BitmapCanvas.Release();
  p_BaseCanvas.Detach();
  p_PrinterCanvas.Detach();
}

void TVeskPaintBox::Invalidate() {
  if (p_Host) p_Host->Invalidate();
}

// ---------------------------------------------------------------------------
// Canvases

TVeskCanvas& TVeskPaintBox::canvas() {
  // Printing is tested first, so even a double-buffered box draws its shapes straight onto the
  // page instead of into the bitmap.
  if (p_Printing) return p_PrinterCanvas;
  if (p_DoubleBuffer) return p_BitmapCanvas;
  return p_BaseCanvas;
}

// Switching changes which canvas canvas() returns, so pen, brush, font and font colour are carried
// over to the new one. Without that, a handler's settings would be lost halfway. The picture
// itself is not carried over: a new buffer starts filled with the background colour.
void TVeskPaintBox::setDoubleBuffer(bool value) {
  if (value == p_DoubleBuffer) return;
  p_DoubleBuffer = value;
  if (value) {
    p_BitmapCanvas.Release();
    // A QImage with a zero dimension is null and cannot be painted on, hence at least one pixel
    // each way.
    p_Bitmap = QImage(std::max(1, p_Width), std::max(1, p_Height), QImage::Format_RGB32);
    p_Bitmap.fill(TColorToQColor(p_Color));
    p_BitmapCanvas.SetDevice(&p_Bitmap);
    p_BitmapCanvas.setPen(p_BaseCanvas.pen());
    p_BitmapCanvas.setBrush(p_BaseCanvas.brush());
    p_BitmapCanvas.setFont(p_BaseCanvas.font());
    p_BitmapCanvas.setFontColor(p_BaseCanvas.fontColor());
  } else {
    p_BaseCanvas.setPen(p_BitmapCanvas.pen());
    p_BaseCanvas.setBrush(p_BitmapCanvas.brush());
    p_BaseCanvas.setFont(p_BitmapCanvas.font());
    p_BaseCanvas.setFontColor(p_BitmapCanvas.fontColor());
    p_BitmapCanvas.Release();
  }
}

void TVeskPaintBox::setFont(const QFont& font) {
  // Kept apart from the canvas font because Paint sets this font again before every OnPaint call.
  p_Font = font;
  canvas().setFont(font);
}

void TVeskPaintBox::setDPenWidth(double value) {
  p_DPenWidth = value;
  TVeskPen pen = canvas().pen();
  // Converts millimetres to pixels, with at least one: at 96 dpi 0.5 mm is 1.89 and gives 2, while
  // 0.1 mm rounds to 0 and is raised to 1.
  const double pixels = Round64(value * canvas().pixelsPerInch() / 25.4);
  pen.Width = pixels < 1 ? 1 : int(std::min(pixels, 2147483647.0));
  canvas().setPen(pen);
}

void TVeskPaintBox::setDPenStyle(TPenStyle style) {
  // Qt keeps the dashes of wide pens, scaled with their width.
  TVeskPen pen = canvas().pen();
  pen.Style = style;
  canvas().setPen(pen);
}

// ---------------------------------------------------------------------------
// Size, paint and print

void TVeskPaintBox::SetBoundsFromRect(const TRect& rect) {
  SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

void TVeskPaintBox::SetBounds(int left, int top, int width, int height) {
  p_Left = left;
  p_Top = top;
  // A pure move keeps the bitmap and the mapping untouched.
  if (width != p_Width || height != p_Height) Resize(width, height);
}

void TVeskPaintBox::Resize(int newWidth, int newHeight) {
  p_Width = newWidth;
  p_Height = newHeight;
  if (p_DoubleBuffer) {
    // The painter has to end before the image it draws on is replaced.
    p_BitmapCanvas.Release();
    p_Bitmap = QImage(std::max(1, p_Width), std::max(1, p_Height), QImage::Format_RGB32);
    p_Bitmap.fill(TColorToQColor(p_Color));
    p_BitmapCanvas.SetDevice(&p_Bitmap);
  }
  // With a common scale for both axes, the visible world grows or shrinks with the box around its
  // centre, so the scale stays put. Going from 200 to 300 pixels with 0 to 10 visible gives fx
  // 1.5, centre 5 and half width 7.5, so -2.5 to 12.5 is requested: 20 pixels per unit before and
  // after.
  if (p_ScaleToSize && !p_IndependentAxes) {
    const TVeskRectF& a = p_ActualWorld;
    const double cx = (double(a.Left) + a.Right) / 2;
    const double cy = (double(a.Top) + a.Bottom) / 2;
    // A zero old size gives a zero extent on that axis.
    const double fx = p_OldWidth != 0 ? double(newWidth) / p_OldWidth : 0;
    const double fy = p_OldHeight != 0 ? double(newHeight) / p_OldHeight : 0;
    const double hw = (double(a.Right) - a.Left) * fx / 2;
    const double hh = (double(a.Top) - a.Bottom) * fy / 2;
    setWorldRect(TVeskRectF{float(cx - hw), float(cy + hh), float(cx + hw), float(cy - hh)});
  } else {
    p_WorldRect = p_ActualWorld;
    Rescale();
  }
  // Updated last, because the ratios above need the previous size.
  p_OldWidth = newWidth;
  p_OldHeight = newHeight;
}

void TVeskPaintBox::Paint(QPainter& painter) {
  if (p_Width != p_OldWidth || p_Height != p_OldHeight) {
    if (p_ScaleToSize) Rescale();
    if (p_DoubleBuffer && (p_Bitmap.width() != p_Width || p_Bitmap.height() != p_Height)) {
      p_BitmapCanvas.Release();
      p_Bitmap = QImage(std::max(1, p_Width), std::max(1, p_Height), QImage::Format_RGB32);
      p_Bitmap.fill(TColorToQColor(p_Color));
      p_BitmapCanvas.SetDevice(&p_Bitmap);
    }
  }
  p_BaseCanvas.Attach(&painter);
  // Detaches on every way out, including an exception from the handler; otherwise the canvas would
  // keep a pointer to a painter that lives only as long as the caller keeps it.
  struct Guard {
    TVeskCanvas& base;
    ~Guard() { base.Detach(); }
  } guard{p_BaseCanvas};

  // With double buffering this is the bitmap canvas, and Paint does not copy the bitmap itself:
  // the picture reaches the painter through UpdateScreen.
  TVeskCanvas& c = canvas();
  c.setFont(p_Font);
  c.setBrush(TVeskBrush{p_Color, bsSolid});
  // The caller's clip is remembered because the border branch replaces it.
  const bool hadClip = painter.hasClipping();
  const QRegion oldClip = painter.clipRegion();
  const bool clip = p_BorderStyle == bsSingle;
  if (clip) {
    p_BaseCanvas.setPen(TVeskPen{clBlack, 1, psSolid, pmCopy});
    p_BaseCanvas.setBrush(TVeskBrush{p_Color, bsSolid});
    // Outlined with a one-pixel pen, a rectangle of p_Width - 1 by p_Height - 1 covers exactly the
    // full box. The clip set next then keeps the handler's drawing off that frame.
    painter.drawRect(QRect(0, 0, p_Width - 1, p_Height - 1));
    painter.setClipRect(QRect(1, 1, p_Width - 2, p_Height - 2), Qt::ReplaceClip);
  }
  try {
    if (OnPaint) OnPaint(this);
  } catch (...) {
    // The clip is restored here as well, so the caller gets its painter back in order before the
    // exception travels on.
    if (clip) hadClip ? painter.setClipRegion(oldClip) : painter.setClipping(false);
    throw;
  }
  if (clip) hadClip ? painter.setClipRegion(oldClip) : painter.setClipping(false);
  // Drawn last and after the clip is restored, so the band lies over the finished picture.
  if (p_Dragging == _Dragging) DrawRubberBand(p_BaseCanvas);
}

void TVeskPaintBox::Print(QPainter& printerPainter, const QRect& rect) {
  if (p_Width < 1 || p_Height < 1) return;  // no picture to scale
  // Taken before p_Printing is set, so this is still the screen or bitmap canvas, whose font and
  // font colour are carried to the page.
  const TVeskCanvas& used = canvas();
  QFont font = used.font();
  // The text keeps its height in the picture, so the page shows it scaled
  // with everything else.
  font.setPixelSize(std::max(1, std::abs(used.fontHeight())));
  const TColor fontColor = used.fontColor();

  // Records where the rectangle falls on the device under the caller's transformation, before that
  // is reset below.
  const QTransform toDevice = printerPainter.deviceTransform();
  const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect();
  printerPainter.save();
  p_Printing = true;
  // Restores the painter and leaves print mode even if OnPaint throws; a p_Printing left set would
  // send later screen drawing to the printer canvas.
  struct Guard {
    TVeskPaintBox& box;
    QPainter& painter;
    ~Guard() {
      box.p_PrinterCanvas.Detach();
      box.p_Printing = false;
      painter.restore();
    }
  } guard{*this, printerPainter};

  printerPainter.setViewTransformEnabled(false);
  printerPainter.resetTransform();
  // What stays below a reset (a widget grab's offset, a high-density
  // device's pixel ratio) still applies, so the rectangle is placed in the
  // units left after the reset; counting it twice drew the picture off its
  // place or twice its size.
  bool invertible = false;
  const QTransform belowReset = printerPainter.deviceTransform().inverted(&invertible);
  const QRect placed =
      invertible ? (toDevice * belowReset).mapRect(QRectF(rect)).toAlignedRect() : device;
  printerPainter.setClipRect(placed.adjusted(-1, -1, 1, 1), Qt::ReplaceClip);
  QTransform toPage;
  toPage.translate(placed.left(), placed.top());
  // The page is drawn in the box's own pixel units, so the world mapping needs no change for
  // printing: a 400 by 300 box placed on 2000 by 1500 units is simply scaled by 5.
  toPage.scale(double(placed.width()) / p_Width, double(placed.height()) / p_Height);
  printerPainter.setWorldTransform(toPage);

  p_PrinterCanvas.setFont(font);
  p_PrinterCanvas.setFontColor(fontColor);
  // Millimetre pens stay millimetres on the page: the resolution of the
  // picture's units, not of the device.
  const int deviceDpi = printerPainter.device() ? printerPainter.device()->logicalDpiY() : 96;
  // Example: at 600 dpi, a box 300 high printed 1500 device pixels high gives 600 * 300 / 1500 =
  // 120. A 25.4 mm pen is then 120 picture units wide, which the scale of 5 turns into 600 device
  // pixels, one inch.
  p_PrinterCanvas.setPixelsPerInch(
      std::max(1, int(std::lround(double(deviceDpi) * p_Height / std::max(1, device.height())))));
  // Attached last, so the font set above is applied to the painter in one go.
  p_PrinterCanvas.Attach(&printerPainter);
  if (OnPaint) OnPaint(this);
}

// ---------------------------------------------------------------------------
// Drawing in world coordinates

void TVeskPaintBox::WidenActualRect(double x, double y) {
  // Tracks the extent of what is drawn by moves, lines and text. World y grows upwards, so Top
  // takes the maximum and Bottom the minimum. Text counts with its anchor point only, and the
  // rectangle, ellipse, polygon and polyline methods that go straight to the canvas do not count.
  p_ActualRect.Left = std::min(p_ActualRect.Left, float(x));
  p_ActualRect.Right = std::max(p_ActualRect.Right, float(x));
  p_ActualRect.Top = std::max(p_ActualRect.Top, float(y));
  p_ActualRect.Bottom = std::min(p_ActualRect.Bottom, float(y));
}

void TVeskPaintBox::DMoveTo(double x, double y) {
  WidenActualRect(x, y);
  const TPoint p = WorldToCanvas(x, y);
  canvas().MoveTo(p.X, p.Y);
}

void TVeskPaintBox::DLineTo(double x, double y) {
  WidenActualRect(x, y);
  const TPoint p = WorldToCanvas(x, y);
  canvas().LineTo(p.X, p.Y);
}

void TVeskPaintBox::DTextOut(double x, double y, const QString& text) {
  WidenActualRect(x, y);
  const TPoint p = WorldToCanvas(x, y);
  canvas().TextOut(p.X, p.Y, text);
}

void TVeskPaintBox::DDrawLine(double x1, double y1, double x2, double y2) {
  DMoveTo(x1, y1);
  DLineTo(x2, y2);
}

void TVeskPaintBox::DRectangle(double x1, double y1, double x2, double y2) {
  const TPoint a = WorldToCanvas(x1, y1);
  const TPoint b = WorldToCanvas(x2, y2);
  canvas().Rectangle(a.X, a.Y, b.X, b.Y);
}

// Traces only the outline, with lines, so unlike DRectangle it leaves the interior unfilled,
// widens the actual rectangle and ends with the pen at (x1, y1).
void TVeskPaintBox::DRectangleS(double x1, double y1, double x2, double y2) {
  DMoveTo(x1, y1);
  DLineTo(x2, y1);
  DLineTo(x2, y2);
  DLineTo(x1, y2);
  DLineTo(x1, y1);
}

void TVeskPaintBox::DEllipse(double x1, double y1, double x2, double y2) {
  const TPoint a = WorldToCanvas(x1, y1);
  const TPoint b = WorldToCanvas(x2, y2);
  canvas().Ellipse(a.X, a.Y, b.X, b.Y);
}

void TVeskPaintBox::DPolygon(const QList<TPointF>& points) {
  TPointArray pixels;
  pixels.reserve(points.size());
  // Each point is rounded on its own, so a corner shared by neighbouring polygons lands on the
  // same pixel.
  for (const TPointF& p : points) pixels.append(WorldToCanvas(p.X, p.Y));
  canvas().Polygon(pixels);
}

void TVeskPaintBox::DPolyline(const QList<TPointF>& points) {
  TPointArray pixels;
  pixels.reserve(points.size());
  for (const TPointF& p : points) pixels.append(WorldToCanvas(p.X, p.Y));
  canvas().Polyline(pixels);
}

// The pixel width does not follow the zoom, so the world width does: the same text spans fewer
// units after zooming in.
double TVeskPaintBox::DTextWidth(const QString& text) { return CanvasToWorldDistanceX(canvas().TextWidth(text)); }

// ---------------------------------------------------------------------------
// Mapping

TPoint TVeskPaintBox::WorldToCanvas(double x, double y) const {
  // The scale comes first, then the shift in pixels. At 20 pixels per unit and shift 100, x = 2.5
  // lands on pixel 150. Rescale makes the y scale negative for an upright world, since pixels
  // count downwards.
  return TPoint{ToPixel(x * p_XScale + p_HShift), ToPixel(y * p_YScale + p_VShift)};
}

std::int32_t TVeskPaintBox::WorldToCanvasX(double x) const { return ToPixel(x * p_XScale + p_HShift); }

// Inverts the mapping without rounding. Going to pixels and back can therefore differ from the
// start by up to half a pixel's worth of world units.
QPointF TVeskPaintBox::CanvasToWorld(double x, double y) const {
  return QPointF((x - p_HShift) / p_XScale, (y - p_VShift) / p_YScale);
}

double TVeskPaintBox::CanvasToWorldDistanceX(double x) const { return x / p_XScale; }

// Keeps the sign of the scale: with the usual negative y scale, a positive pixel height comes back
// as a negative distance.
double TVeskPaintBox::CanvasToWorldDistanceY(double y) const { return y / p_YScale; }

bool TVeskPaintBox::IsValidWorld(const TVeskRectF& rect) const {
  const float w = std::fabs(rect.Right - rect.Left);
  const float h = std::fabs(rect.Top - rect.Bottom);
  const bool wideEnough = w >= p_MinWidth;
  const bool highEnough = h >= p_MinHeight;
  // With independent axes both sides must reach their minimum, since each sets its own scale. With
  // a common scale one side is enough: if both minimums are 1, a rectangle 5 wide and 0 high
  // passes this test, because the width can set the scale.
  if (p_IndependentAxes ? !(wideEnough && highEnough) : !(wideEnough || highEnough)) return false;
  if (w > p_MaxWidth || h > p_MaxHeight) return false;
  // A limit of 0 switches this test off.
  if (p_ZoomLimit != 0 && (w < p_ZoomLimit || h < p_ZoomLimit)) return false;
  return true;
}

TVeskRectF TVeskPaintBox::EffectiveMargins() const { return p_ApplyMargine ? p_UserMargine : p_MargineRect; }

void TVeskPaintBox::Rescale() {
  // An invalid world leaves the previous mapping in force; the same holds below for an area less
  // than one pixel wide or high.
  if (!IsValidWorld(p_WorldRect)) return;
  const TVeskRectF m = EffectiveMargins();
  const float L = p_WorldRect.Left, T = p_WorldRect.Top, R = p_WorldRect.Right, B = p_WorldRect.Bottom;
  // The spans to be fitted, widened by the margins on both sides.
  const float b = (R + m.Right) - (L - m.Left);
  const float c = (T + m.Top) - (B - m.Bottom);
  const float e = L + b / 2;
  const float d = B + c / 2;

  int w, h;
  // The picture fills either the whole box, less one pixel of frame on each side, or the fixed
  // p_ScaleRect.
  if (p_ScaleToSize) {
    w = p_Width;
    h = p_Height;
    if (p_BorderStyle == bsSingle) {
      w -= 2;
      h -= 2;
    }
  } else {
    w = p_ScaleRect.Right - p_ScaleRect.Left;
    h = p_ScaleRect.Bottom - p_ScaleRect.Top;
  }
  if (w < 1 || h < 1) return;

  // A span of practically zero gets a huge scale instead of a division by zero. Since the smaller
  // scale wins below, the other axis then decides. The y scale is negated because world y points
  // up.
  const float sx = std::fabs(b) <= 1e-30f ? 1e30f : float(w) / b;
  const float sy = std::fabs(c) <= 1e-30f ? -1e30f : -float(h) / c;
  const double ox = p_ScaleToSize ? 0 : p_ScaleRect.Left;
  const double oy = p_ScaleToSize ? 0 : p_ScaleRect.Top;

  if (p_IndependentAxes) {
    p_XScale = sx;
    p_YScale = sy;
    p_HShift = ox - Round64(L * p_XScale);
    p_VShift = oy - Round64(T * p_YScale);
    p_ActualWorld = p_WorldRect;
  } else if (std::fabs(sy) > std::fabs(sx)) {
    // The width decides.
    p_XScale = sx;
    // The smaller of the two scales serves both axes, which keeps proportions and lets the whole
    // world fit; the sign of the y scale is kept.
    p_YScale = (sy < 0 ? -1.0 : 1.0) * std::fabs(sx);
    if (p_ScaleToSize) {
      TVeskRectF& a = p_ActualWorld;
      a.Left = L - m.Left;
      a.Right = R + m.Right;
      // World units per pixel, made positive by negating the downward y scale.
      const float u = float(-1 / p_YScale);
      // The alignment decides where the spare height goes. Without margins, a 200 by 400 box and a
      // world of 0 to 10 both ways have 20 pixels per unit and show 20 units of height: top
      // alignment shows 10 down to -10, centre 15 to -5, bottom 20 to 0.
      switch (p_VAlignement) {
        case va_Top:
          a.Top = T - m.Top;
          a.Bottom = T - h * u + m.Bottom;
          break;
        case va_Center:
          a.Top = (h / 2.0f) * u + d + m.Top;
          a.Bottom = d - (h / 2.0f) * u - m.Bottom;
          break;
        case va_Bottom:
          a.Top = h * u + B + m.Top;
          a.Bottom = B - m.Bottom;
          break;
      }
      p_HShift = -Round64(a.Left * p_XScale);
      // Chosen so that the visible bottom maps to pixel h, the lower edge of the area.
      p_VShift = h - Round64(p_YScale * a.Bottom);
    } else {
      // In a fixed scale rectangle the world's top left corner goes to the rectangle's corner;
      // alignment plays no part and p_ActualWorld is left alone.
      p_HShift = ox - Round64(L * p_XScale);
      p_VShift = oy - Round64(T * p_YScale);
    }
  } else {
    // The height decides (ties included).
    p_YScale = sy;
    // Example without margins: a 400 by 200 box and a world of 0 to 10 both ways give sx 40 and sy
    // -20, so both axes use 20. Centred, u is 0.05, the visible width runs from -5 to 15 and the
    // shift is 100, which puts x = 0 on pixel 100 and x = 10 on pixel 300.
    p_XScale = (sx < 0 ? -1.0 : 1.0) * std::fabs(sy);
    if (p_ScaleToSize) {
      TVeskRectF& a = p_ActualWorld;
      a.Top = T + m.Top;
      a.Bottom = B - m.Bottom;
      const float u = float(1 / p_XScale);
      switch (p_HAlignement) {
        case ha_Left:
          a.Left = L - m.Left;
          a.Right = L + w * u + m.Right;
          break;
        case ha_Center:
          a.Left = e - (w / 2.0f) * u - m.Left;
          a.Right = e + (w / 2.0f) * u + m.Right;
          break;
        case ha_Right:
          a.Left = R - w * u + m.Left;
          a.Right = R - m.Right;
          break;
      }
      p_HShift = -Round64(a.Left * p_XScale);
      p_VShift = h - Round64(p_YScale * a.Bottom);
    } else {
      p_HShift = ox - Round64(L * p_XScale);
      p_VShift = oy - Round64(T * p_YScale);
    }
  }

  // Zooms the finished mapping about the centre of the area, then pans by the zoom shift. With w
  // 200, scale 2 and no shift, pixel 100 stays where it is and pixel 150 moves to 200.
  const double z = p_Zoom.scale;
  p_XScale *= z;
  p_YScale *= z;
  p_HShift = Round64(z * p_HShift - z * w / 2.0 + p_Zoom.shiftX + w / 2.0);
  p_VShift = Round64(z * p_VShift - z * h / 2.0 + p_Zoom.shiftY + h / 2.0);
  // Steps past the frame, whose pixels were taken off w and h above when fitting the box.
  if (p_BorderStyle == bsSingle) {
    p_HShift += 1;
    p_VShift += 1;
  }
}

double TVeskPaintBox::LineHeightWorld() {
  // A line is taken as 1.25 times the text height: 13 pixels give 16.25, rounded to 16, which is
  // 0.8 units at 20 pixels per unit. The minus sign cancels the negative y scale.
  const double pixels = Round64(1.25 * canvas().TextHeight(QStringLiteral("H")));
  return -CanvasToWorldDistanceY(pixels);
}

void TVeskPaintBox::SetMargineRect(const TVeskRectF& rect) {
  if (rect == p_MargineRect) return;
  p_MargineRect = rect;
  Rescale();
}

// Margins are given in text lines, but a line's world height depends on the scale, which depends
// on the margins, so the value is found by iteration. For a height-limited world 10 high on 200
// pixels, 16-pixel lines and one line above and below, the margins go 0.8, 0.928, 0.948, and the
// next change is below 0.01. Ten rounds are the cap.
void TVeskPaintBox::UpdateMargins() {
  if (p_ApplyMargine) return;
  // Starting from no margins makes the result independent of the previous ones. SetMargineRect
  // rescales on a change, so each measurement sees the scale of the margins just set.
  SetMargineRect(TVeskRectF{});
  double lineHeight = LineHeightWorld();
  double previous = 0;
  for (int round = 0; std::fabs(lineHeight - previous) > 0.01 && round < 10; ++round) {
    SetMargineRect(TVeskRectF{float(p_MargineSize.Left * lineHeight), float(p_MargineSize.Top * lineHeight),
                              float(p_MargineSize.Right * lineHeight), float(p_MargineSize.Bottom * lineHeight)});
    previous = lineHeight;
    lineHeight = LineHeightWorld();
  }
}

void TVeskPaintBox::setWorldRect(const TVeskRectF& rect) {
  // A practically equal rectangle is ignored, and so is an invalid one just below, without any
  // notice to the caller; the old world then stays.
  if (VeskSameSingle(rect.Left, p_WorldRect.Left) && VeskSameSingle(rect.Top, p_WorldRect.Top) &&
      VeskSameSingle(rect.Right, p_WorldRect.Right) && VeskSameSingle(rect.Bottom, p_WorldRect.Bottom))
    return;
  if (!IsValidWorld(rect)) return;
  p_WorldRect = rect;
  // Without margins the scale must be right before the line height is measured.
  if (EffectiveMargins() == TVeskRectF{}) Rescale();
  UpdateMargins();
  // UpdateMargins may return without rescaling, for example when user margins apply, so the new
  // world is mapped here in any case.
  Rescale();
}

void TVeskPaintBox::setZoom(const TZoomInfo& zoom) {
  p_Zoom = zoom;
  Rescale();
}

void TVeskPaintBox::setScaleToSize(bool value) {
  p_ScaleToSize = value;
  Rescale();
}

void TVeskPaintBox::setIndependentAxes(bool value) {
  if (value == p_IndependentAxes) return;
  p_IndependentAxes = value;
  Rescale();
}

void TVeskPaintBox::setVAlignement(VAlignementTypeSet value) {
  if (value == p_VAlignement) return;
  p_VAlignement = value;
  Rescale();
}

void TVeskPaintBox::setHAlignement(HAlignementTypeSet value) {
  if (value == p_HAlignement) return;
  p_HAlignement = value;
  Rescale();
}

void TVeskPaintBox::setUserMargine(const TVeskRectF& margins) {
  if (margins == p_UserMargine) return;
  p_UserMargine = margins;
  p_MargineRect = margins;
  Rescale();
}

void TVeskPaintBox::setMargineSize(const TRect& size) {
  if (size == p_MargineSize) return;
  p_MargineSize = size;
  UpdateMargins();
  Rescale();
}

void TVeskPaintBox::setBorderStyle(TBorderStyle value) { p_BorderStyle = value; }

// ---------------------------------------------------------------------------
// Clear, border, screen

void TVeskPaintBox::Clear(bool all) {
  TVeskCanvas& c = canvas();
  if (all) {
    c.setPen(TVeskPen{clBlack, 1, psSolid, pmCopy});
    c.setBrush(TVeskBrush{p_Color, bsSolid});
    // Filled directly through the painter, so neither pen nor brush affects the wipe. The pen and
    // brush set around it stay in force afterwards, whereas the other branch restores its pen.
    if (QPainter* p = c.painter()) p->fillRect(QRect(0, 0, p_Width, p_Height), TColorToQColor(p_Color));
    if (p_BorderStyle == bsSingle) {
      c.setBrush(TVeskBrush{p_Color, bsClear});
      c.Rectangle(0, 0, p_Width, p_Height);
      c.setBrush(TVeskBrush{p_Color, bsSolid});
    }
  } else {
    const TVeskPen saved = c.pen();
    c.setPen(TVeskPen{clBlack, saved.Width, psSolid, saved.Mode});
    c.Rectangle(0, 0, p_Width, p_Height);
    c.setPen(saved);
  }
  // The shapes belong to the picture being erased. The lists themselves stay, so list numbers
  // remain valid; slots that were never filled are null.
  for (int i = 1; i <= p_ClickLists.count(); ++i)
    if (auto* list = static_cast<ClickListClass*>(p_ClickLists.Get(i))) list->Clear();
  p_ActualRect = TVeskRectF{};
}

void TVeskPaintBox::DrawBorder() {
  TVeskCanvas& c = canvas();
  const TVeskPen pen = c.pen();
  const TVeskBrush brush = c.brush();
  c.setPen(TVeskPen{clBlack, p_BorderWidth, psSolid, pmCopy});
  // The clear brush keeps the frame from covering the picture inside it.
  c.setBrush(TVeskBrush{brush.Color, bsClear});
  c.Rectangle(0, 0, p_Width, p_Height);
  c.setBrush(brush);
  c.setPen(pen);
}

void TVeskPaintBox::UpdateScreen() {
  if (!p_DoubleBuffer || p_Printing) return;
  p_BitmapCanvas.Release();  // the picture is complete
  // During Paint the base canvas has the widget's painter and the bitmap can be copied at once;
  // with no painter at hand, a repaint is requested instead.
  if (QPainter* p = p_BaseCanvas.painter()) {
    p->save();
    // Source mode copies the pixels as they are, whatever drawing mode the pen has set; save and
    // restore keep that mode for later drawing.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(0, 0, p_Bitmap);
    p->restore();
  } else {
    Invalidate();  // the widget copies it in its next paint
  }
}

// ---------------------------------------------------------------------------
// Zoom and pan

void TVeskPaintBox::ZoomByFactor(double factor, void*) {
  // The factor multiplies the visible size, so values above 1 zoom out. The bookkeeping adds 1 -
  // factor: from 1, a factor of 0.8 gives 1.2 and shrinks a world of 0 to 10 to 1 to 9. If the sum
  // would reach 0.3 or 3.0, the world stays as it is.
  const float newScale = float(1 - factor + p_ZoomScale);
  if (newScale > 0.3f && newScale < 3.0f) {
    p_ZoomScale = newScale;
    p_ActualWorld = p_WorldRect;
    const TVeskRectF& r = p_WorldRect;
    const double cx = (double(r.Left) + r.Right) / 2;
    const double cy = (double(r.Top) + r.Bottom) / 2;
    const double hw = (double(r.Right) - r.Left) * factor / 2;
    const double hh = (double(r.Top) - r.Bottom) * factor / 2;
    setWorldRect(TVeskRectF{float(cx - hw), float(cy + hh), float(cx + hw), float(cy - hh)});
  }
  Invalidate();
}

// p_ZoomFactor is a percentage: 25 gives 0.8 here and 1.25 when zooming out, so one step each way
// restores the visible size.
void TVeskPaintBox::ZoomInByFactor(void* sender) { ZoomByFactor(1 / (p_ZoomFactor / 100 + 1), sender); }

void TVeskPaintBox::ZoomOutByFactor(void* sender) { ZoomByFactor(p_ZoomFactor / 100 + 1, sender); }

void TVeskPaintBox::MoveByFactor(double lr, double tb, void*) {
  p_ActualWorld = p_WorldRect;
  const TVeskRectF& r = p_WorldRect;
  // Both arguments are percentages of the visible size. The window moves against their sign, so
  // the picture follows it horizontally: lr = 10 turns 0 to 10 into -1 to 9, and the content moves
  // right.
  const double dx = -lr * 0.01 * (double(r.Right) - r.Left);
  const double dy = -tb * 0.01 * (double(r.Top) - r.Bottom);
  setWorldRect(TVeskRectF{float(r.Left + dx), float(r.Top + dy), float(r.Right + dx), float(r.Bottom + dy)});
  Invalidate();
}

void TVeskPaintBox::SetZoomTimer(bool enabled) {
  p_ZoomTimerEnabled = enabled;
  if (p_Host) p_Host->SetZoomTimerEnabled(enabled);
}

void TVeskPaintBox::StartDynamicZoomIn() {
  // The action is set before the timer starts, so the first tick finds it. There is one slot for
  // zooming and moving, so starting another motion replaces the running one. The lambda holds a
  // bare pointer to this box.
  calledOnTimer = [this] { ZoomInByFactor(this); };
  SetZoomTimer(true);
}

void TVeskPaintBox::StartDynamicZoomOut() {
  calledOnTimer = [this] { ZoomOutByFactor(this); };
  SetZoomTimer(true);
}

void TVeskPaintBox::StartDynamicMoveLeft() {
  calledOnTimer = [this] { MoveLeftByFactor(this); };
  SetZoomTimer(true);
}

void TVeskPaintBox::StartDynamicMoveRight() {
  calledOnTimer = [this] { MoveRightByFactor(this); };
  SetZoomTimer(true);
}

void TVeskPaintBox::StartDynamicMoveTop() {
  calledOnTimer = [this] { MoveTopByFactor(this); };
  SetZoomTimer(true);
}

void TVeskPaintBox::StartDynamicMoveBottom() {
  calledOnTimer = [this] { MoveBottomByFactor(this); };
  SetZoomTimer(true);
}

void TVeskPaintBox::StopDynamicZoom() {
  SetZoomTimer(false);
  calledOnTimer = nullptr;
}

void TVeskPaintBox::StopDynamicMove() {
  SetZoomTimer(false);
  calledOnTimer = nullptr;
}

void TVeskPaintBox::OnTimedZoom() {
  // Runs one step per tick. With the action cleared, a late tick does nothing here, though
  // OnDynamicZoom is still raised.
  if (calledOnTimer) calledOnTimer();
  if (OnDynamicZoom) OnDynamicZoom(this);
}

// ---------------------------------------------------------------------------
// Click lists

void TVeskPaintBox::ClickListAdd(int listIndex, std::unique_ptr<ClickClass> click) {
  // List numbers start at 1. Growing to a higher number leaves null slots between, which other
  // methods test for; the list object for a slot is created at its first shape.
  if (listIndex > p_ClickLists.count()) p_ClickLists.setCount(listIndex);
  if (!p_ClickLists.Get(listIndex)) {
    auto list = std::make_unique<ClickListClass>();
    p_ClickLists.Put(listIndex, list.get());
    // Ownership is given up only after Put has returned, so an exception from it does not leak the
    // list. The shape is handed over the same way below.
    list.release();
  }
  static_cast<ClickListClass*>(p_ClickLists.Get(listIndex))->Add(click.get());
  click.release();
}

void TVeskPaintBox::ClickListClear() { p_ClickLists.Clear(); }

ClickListClass* TVeskPaintBox::GetClickList(int listIndex) const {
  if (listIndex < 1 || listIndex > p_ClickLists.count()) return nullptr;
  return static_cast<ClickListClass*>(p_ClickLists.Get(listIndex));
}

std::int32_t TVeskPaintBox::ClickedID(int listIndex, int clickThing) const {
  auto* list = static_cast<ClickListClass*>(p_ClickLists.Get(listIndex));
  // Unlike GetClickList, which returns null for a bad number, an empty slot raises an error here.
  if (!list) throw EListError(QStringLiteral("List index out of range error"));
  return list->clickedID(clickThing);
}

// ---------------------------------------------------------------------------
// Mouse and input state

void TVeskPaintBox::setState(InputStateType value) {
  // Compared before the assignment, so OnStateChanged fires on real changes only, while the cursor
  // is sent to the host every time.
  const bool changed = value != p_InputState;
  p_InputState = value;
  if (value == _searchMode) {
    p_Cursor = crDefault;
    if (p_Dragging != _NotDragging) {
      const bool wasDragging = p_Dragging == _Dragging;
      p_Dragging = _NotDragging;
      // MouseMove switched buffering off when the drag began, so a drag cancelled here must put it
      // back. A press that never became a drag has changed nothing yet.
      if (wasDragging) setDoubleBuffer(p_OldBufferState);
      Invalidate();
    }
  } else {
    p_Cursor = crZoomWindow;
  }
  if (p_Host) p_Host->SetCursor(p_Cursor);
  if (changed && OnStateChanged) OnStateChanged(this);
}

void TVeskPaintBox::ClickTest(TMouseButton button, TShiftState shift, int x, int y) {
  if (shift & ssDouble) return;
  // Lists with higher numbers take precedence, and the search stops at the first hit, so one click
  // raises a single OnClicked, or OnNothingClicked if no shape was hit.
  for (int i = p_ClickLists.count(); i >= 1; --i) {
    auto* list = static_cast<ClickListClass*>(p_ClickLists.Get(i));
    if (!list) continue;
    if (const int hit = list->clicked(x, y); hit > 0) {
      if (OnClicked) OnClicked(this, button, shift, i, hit, x, y);
      return;
    }
  }
  if (OnNothingClicked) OnNothingClicked(this, button, shift);
}

void TVeskPaintBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Set by DblClick: swallows the next press or release, whichever comes first, and clears itself.
  if (p_IgnoreMouse) {
    p_IgnoreMouse = false;
    return;
  }
  if (p_InputState == _searchMode) {
    ClickTest(button, shift, x, y);
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    return;
  }
  // The right button leaves the window mode without selecting anything.
  if (button == mbRight) {
    setState(_searchMode);
    return;
  }
  // The press only prepares a drag; MouseMove turns it into one when the pointer has moved far
  // enough.
  p_Dragging = _StartDragging;
  p_DragP1 = p_DragP2 = TPoint{x, y};
}

void TVeskPaintBox::MouseMove(TShiftState shift, int x, int y) {
  if (p_IgnoreMouse) return;
  if (!zoomingWindow()) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
    return;
  }
  if (p_Dragging == _StartDragging) {
    // Ignores small jitters: 3 pixels on both axes is still a click, 4 on either axis starts the
    // band.
    if (std::abs(x - p_DragP1.X) <= 3 && std::abs(y - p_DragP1.Y) <= 3) return;
    // Remembered before buffering is turned off, for MouseUp or setState to restore.
    p_OldBufferState = p_DoubleBuffer;
    setDoubleBuffer(false);  // the band goes straight onto the control
    p_Dragging = _Dragging;
  } else if (p_Dragging != _Dragging) {
    return;
  }
  p_DragP2 = TPoint{x, y};
  Invalidate();
}

void TVeskPaintBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (p_IgnoreMouse) {
    p_IgnoreMouse = false;
    return;
  }
  if (p_InputState == _searchMode) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
    return;
  }
  if (p_Dragging == _Dragging) {
    // Cleared first, so the setState call below finds no drag left to cancel and does not restore
    // the buffer a second time.
    p_Dragging = _NotDragging;
    setDoubleBuffer(p_OldBufferState);
    // Sorting the pixels lets the band be drawn in any direction. The smaller pixel y is the
    // larger world y, so the first corner gives Left and Top, the second Right and Bottom. The
    // corners come from the last move, not from the release position.
    const QPointF a = CanvasToWorld(std::min(p_DragP1.X, p_DragP2.X), std::min(p_DragP1.Y, p_DragP2.Y));
    const QPointF b = CanvasToWorld(std::max(p_DragP1.X, p_DragP2.X), std::max(p_DragP1.Y, p_DragP2.Y));
    const TVeskRectF r{float(a.x()), float(a.y()), float(b.x()), float(b.y())};
    if (p_InputState == _zoomWindowMode) {
      setWorldRect(r);
      setState(_searchMode);
    } else {
      p_SelectedRect = r;
    }
    if (OnWindowZoomed) OnWindowZoomed(this, button, shift, x, y);
    Invalidate();
  }
  // Also reached by a press that stayed within the threshold, which thus ends without zooming or
  // selecting.
  p_Dragging = _NotDragging;
}

void TVeskPaintBox::DblClick() {
  if (OnDblClick) OnDblClick(this);
  // Set after the handler has run, so the release that follows a double click is not taken as a
  // new action.
  p_IgnoreMouse = true;
}

void TVeskPaintBox::DrawRubberBand(TVeskCanvas& onCanvas) {
  const TVeskPen pen = onCanvas.pen();
  const TVeskBrush brush = onCanvas.brush();
  // pmNot inverts what lies beneath on devices that support it, so the band shows on any picture
  // colour; width 0 gives the thinnest line. Drawing it twice in the same place would cancel it
  // out.
  onCanvas.setPen(TVeskPen{pen.Color, 0, psSolid, pmNot});
  onCanvas.setBrush(TVeskBrush{brush.Color, bsClear});
  onCanvas.Rectangle(p_DragP1.X, p_DragP1.Y, p_DragP2.X, p_DragP2.Y);
  onCanvas.setBrush(brush);
  onCanvas.setPen(pen);
}
