/*
 * Draws a frame over its parent and turns mouse drags into changes of its own geometry. A press
 * looks for a handle under the pointer; later motion moves the edges that handle governs, or the
 * whole frame if there was none, and the release ends the drag. Painting recomputes the handle
 * centres from the current size, and the next press tests against them. Hit tests use widget
 * coordinates, while the drag is measured in screen coordinates, which stay steady as the widget
 * moves under the pointer.
 */
#include "VeskSelectionBevel.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

std::unique_ptr<CCEditFormHandleClass> CCEditFormHandleClass::CreateHandle(THandleType AHandleType) {
  auto handle = std::make_unique<CCEditFormHandleClass>();
  handle->setHandleType(AHandleType);
  return handle;
}

void CCEditFormHandleClass::Draw(QPainter& Canvas, const QColor& buttonFace) const {
  Canvas.setBrush(buttonFace);
  const int hw = p_Width / 2;
  const int hh = p_Height / 2;
  // From (x - hw, y - hh) to (x + hw, y + hh), right and bottom edges inside.
  Canvas.drawRect(p_WorldPos.x() - hw, p_WorldPos.y() - hh, 2 * hw - 1, 2 * hh - 1);
}

bool CCEditFormHandleClass::PointOverHandle(const QPoint& point) const {
  const int hw = p_Width / 2;
  const int hh = p_Height / 2;
  // With the centre at 10 this accepts 7 to 13; the outline's first pixel, 6, does not count.
  return p_WorldPos.x() - hw < point.x() && point.x() < p_WorldPos.x() + hw && p_WorldPos.y() - hh < point.y() &&
         point.y() < p_WorldPos.y() + hh;
}

CCEditFormHandleClass* CCEditFormHandleListClass::GetItem(int i) const {
  return i >= 1 && i <= Count() ? p_Items[std::size_t(i - 1)].get() : nullptr;
}

// Replacing a handle frees the old one, so pointers GetItem gave for it become invalid. For an
// index outside 1..Count + 1 the list stays as it is and Value is freed on return.
void CCEditFormHandleListClass::SetItem(int i, std::unique_ptr<CCEditFormHandleClass> Value) {
  if (i >= 1 && i <= Count())
    p_Items[std::size_t(i - 1)] = std::move(Value);
  else if (i == Count() + 1)
    p_Items.push_back(std::move(Value));
}

// ---------------------------------------------------------------------------

TVeskSelectionBevel::TVeskSelectionBevel(QWidget* parent)
    : QWidget(parent), p_HandleList(std::make_unique<CCEditFormHandleListClass>()) {
  // List order decides which handle wins where handles overlap.
  for (THandleType type : {ht_ResizeTL, ht_ResizeTop, ht_ResizeTR, ht_ResizeLeft, ht_ResizeRight, ht_ResizeBL,
                           ht_ResizeBottom, ht_ResizeBR})
    p_HandleList->Add(CCEditFormHandleClass::CreateHandle(type));
}

TVeskSelectionBevel::~TVeskSelectionBevel() = default;

void TVeskSelectionBevel::UpdateHandles() {
  const int W = width();
  const int H = height();
  for (int i = 1; i <= p_HandleList->Count(); ++i) {
    CCEditFormHandleClass* h = p_HandleList->GetItem(i);
    const int hw = h->width() / 2;
    const int hh = h->height() / 2;
    QPoint p;
    switch (h->handleType()) {
      case ht_ResizeTL: p = {hw + 1, hh}; break;
      case ht_ResizeTR: p = {W - hw - 1, hh + 1}; break;
      case ht_ResizeBL: p = {hw, H - hh - 1}; break;
      // In a 100 x 60 bevel the 8-pixel handle is centred at (95, 55) and covers columns 91 to 98,
      // inside the last column, 99.
      case ht_ResizeBR: p = {W - hw - 1, H - hh - 1}; break;
      case ht_ResizeTop: p = {W / 2, hh}; break;
      case ht_ResizeRight: p = {W - hw - 1, H / 2}; break;
      case ht_ResizeBottom: p = {W / 2, H - hh - 1}; break;
      case ht_ResizeLeft: p = {hw, H / 2}; break;
      // A handle of this kind would keep its position; the constructor creates none.
      case ht_Move: continue;
    }
    h->setWorldPos(p);
  }
}

void TVeskSelectionBevel::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(this, event);
  MouseDown(event->position().toPoint(), event->globalPosition().toPoint());
  event->accept();
}

void TVeskSelectionBevel::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(this, event);
  MouseMove(event->globalPosition().toPoint());
  event->accept();
}

void TVeskSelectionBevel::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) OnMouseUp(this, event);
  MouseUp();
  event->accept();
}

void TVeskSelectionBevel::MouseDown(const QPoint& at, const QPoint& screen) {
  if (!isEnabled()) return;
  unsetCursor();
  p_CurrentHandle = nullptr;
  p_MouseDown = true;
  p_LastPoint = screen;
  // In a 10 x 10 bevel the top-left and top handles are both centred on (5, 4); the search stops
  // at the top-left one, which was added first.
  for (int i = 1; i <= p_HandleList->Count() && !p_CurrentHandle; ++i)
    if (p_HandleList->GetItem(i)->PointOverHandle(at)) p_CurrentHandle = p_HandleList->GetItem(i);
  Qt::CursorShape shape = Qt::SizeAllCursor;
  if (p_CurrentHandle) {
    switch (p_CurrentHandle->handleType()) {
      case ht_ResizeTL:
      case ht_ResizeBR: shape = Qt::SizeFDiagCursor; break;
      case ht_ResizeTR:
      case ht_ResizeBL: shape = Qt::SizeBDiagCursor; break;
      case ht_ResizeTop:
      case ht_ResizeBottom: shape = Qt::SizeVerCursor; break;
      default: shape = Qt::SizeHorCursor; break;
    }
  }
  setCursor(shape);
}

void TVeskSelectionBevel::MouseMove(const QPoint& screen) {
  if (!p_MouseDown) return;
  p_CurrentPoint = screen;
  // Measured from the last applied point, which stays put while the motion is too small: 2 pixels
  // to the right do nothing, and a third then moves the frame by all 3.
  const QPoint d = p_CurrentPoint - p_LastPoint;
  // Small motions add up until they pass 2 pixels.
  if (std::hypot(double(d.x()), double(d.y())) <= 2.0) return;
  const int oldLeft = x();
  const int oldTop = y();
  const int oldWidth = width();
  const int oldHeight = height();
  int left = oldLeft;
  int top = oldTop;
  int w = oldWidth;
  int h = oldHeight;
  if (!p_CurrentHandle) {
    left += d.x();
    top += d.y();
  } else {
    const THandleType t = p_CurrentHandle->handleType();
    // Left-hand handles keep the right edge in place: with left 100, width 50 and a motion of 10,
    // left becomes 110 and the width 40. The top handles do the same with the bottom edge.
    if (t == ht_ResizeTL || t == ht_ResizeBL || t == ht_ResizeLeft) {
      left = oldLeft + d.x();
      w = oldLeft + oldWidth - left;
    }
    if (t == ht_ResizeTL || t == ht_ResizeTR || t == ht_ResizeTop) {
      top = oldTop + d.y();
      h = oldTop + oldHeight - top;
    }
    // For right-hand handles left is still oldLeft, so the width changes by exactly d.x().
    if (t == ht_ResizeTR || t == ht_ResizeBR || t == ht_ResizeRight) w = oldLeft + oldWidth + d.x() - left;
    if (t == ht_ResizeBL || t == ht_ResizeBR || t == ht_ResizeBottom) h = oldTop + oldHeight + d.y() - top;
  }
  // No minimum size; a widget cannot be smaller than empty.
  setGeometry(left, top, std::max(0, w), std::max(0, h));
  p_LastPoint = p_CurrentPoint;
}

void TVeskSelectionBevel::MouseUp() {
  // p_CurrentHandle is kept after the release, so currentHandle() still gives the handle of the
  // last drag until the next press.
  if (!p_MouseDown) return;
  p_MouseDown = false;
  unsetCursor();
}

void TVeskSelectionBevel::paintEvent(QPaintEvent*) {
  // Has to precede the drawing, as a resize changes the centres.
  UpdateHandles();
  QPainter painter(this);
  const int W = width();
  const int H = height();
  // Lowered: shadow outside, highlight inside.
  const QColor c1 = palette().color(QPalette::Dark);
  const QColor c2 = palette().color(QPalette::Light);
  auto frame = [&painter](const QColor& colour, int l, int t, int r, int b) {
    painter.setPen(QPen(colour, 1));
    const QPoint first[] = {{l, b}, {l, t}, {r, t}};
    const QPoint second[] = {{r, t}, {r, b}, {l, b}};
    painter.drawPolyline(first, 3);
    painter.drawPolyline(second, 3);
  };
  // The dark frame is drawn second and lies one pixel up and to the left. At width 100 it runs
  // from 4 to 95, through the centres of the left and right handles, and the light one from 5 to
  // 96.
  frame(c2, 5, 5, W - 4, H - 4);
  frame(c1, 4, 4, W - 5, H - 5);
  // Draw sets only the brush, so this pen gives the handles their outline. They are painted last
  // to cover the frame lines beneath them.
  painter.setPen(QPen(Qt::black, 1));
  const QColor face = palette().color(QPalette::Button);
  for (int i = 1; i <= p_HandleList->Count(); ++i) p_HandleList->GetItem(i)->Draw(painter, face);
}
