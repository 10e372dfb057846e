/*
 * Turns mouse moves, clicks and typed values into a chain of outline edges. A session begins with
 * Start or StartFromNode, and each edge added makes its end the start of the next one until Finish
 * is called. The start and end are held twice, as world points that go into the outline and as
 * pixels for the view; the world points lead, and the pixels are worked out again when the view
 * changes. Node numbers count from 1, and -1 means that a point is not tied to a node.
 */
#include "VeskOutlineEdgeDrawing.h"

#include <cmath>
#include <cstdlib>

#include "CommonOutline.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"

namespace {

// Rounded half to even, as the world points of the mouse are.
std::int32_t RoundEven(double v) { return std::int32_t(std::nearbyint(v)); }

}  // namespace

VeskOutlineEdgeDrawing::VeskOutlineEdgeDrawing(CommonOutlineClass* outline, TVeskPaintBox* view)
    : p_Outline(outline), p_View(view) {}

// A step outside the range is refused and the former one stays in force.
bool VeskOutlineEdgeDrawing::setRotationStep(int degrees) {
  if (degrees < kMinimumRotationStep || degrees > kMaximumRotationStep) return false;
  p_RotationStep = degrees;
  return true;
}

// Without a view, pixels and world points are taken as the same, so the drawing logic also runs
// with no paint box.
QPoint VeskOutlineEdgeDrawing::WorldOf(const QPoint& pixel) const {
  if (!p_View) return pixel;
  const QPointF w = p_View->CanvasToWorld(pixel.x(), pixel.y());
  return QPoint(RoundEven(w.x()), RoundEven(w.y()));
}

QPoint VeskOutlineEdgeDrawing::PixelOf(const QPoint& world) const {
  if (!p_View) return world;
  const TPoint p = p_View->WorldToCanvas(world.x(), world.y());
  return QPoint(p.X, p.Y);
}

bool VeskOutlineEdgeDrawing::WithinLimit(const QPoint& p) {
  return std::abs(p.x()) <= kCoordinateLimit && std::abs(p.y()) <= kCoordinateLimit;
}

// Whole steps plus one more if the remainder exceeds half a step. With a step of 45, half is 22.5,
// rounded to 22: 112 leaves 22 and gives 90, while 113 leaves 23 and gives 135. 350 comes to 8
// steps or 360, which the final remainder turns into 0.
int VeskOutlineEdgeDrawing::SnapAngle(int degrees, int step) {
  if (step < kMinimumRotationStep) return degrees;  // no step, no snapping
  const int h = degrees / step + (degrees % step > RoundEven(step / 2.0) ? 1 : 0);
  return (h * step) % 360;
}

void VeskOutlineEdgeDrawing::Notify() {
  if (onChanged) onChanged();
}

int VeskOutlineEdgeDrawing::NodeNear(const QPoint& world) const {
  return p_Outline ? p_Outline->FindPoint(world, kSnapTolerance) : -1;
}

// Acts only when the node differs from the last one, so moving about over one node does not repeat
// the callback. Leaving a node clears the selection but calls nothing. The caller passes its own
// memory, one for the start node and one for the end node.
void VeskOutlineEdgeDrawing::Highlight(int node, int& last) {
  if (node == last) return;
  if (p_Outline) p_Outline->SetSelectedState(false);
  if (node > 0 && p_Outline) p_Outline->GetNode(node)->setSelected(true);
  last = node;
  if (node > 0 && onNodeHighlighted) onNodeHighlighted(node);
}

void VeskOutlineEdgeDrawing::FillBoxes() {
  if (!p_StartLine) {
    p_Boxes = Boxes{};
    return;
  }
  const std::int32_t dx = p_EndPointActual.x() - p_StartPointActual.x();
  const std::int32_t dy = p_EndPointActual.y() - p_StartPointActual.y();
  p_Boxes.startX = p_StartPointActual.x();
  p_Boxes.startY = p_StartPointActual.y();
  p_Boxes.offsetX = dx;
  p_Boxes.offsetY = dy;
  // Offsets of 3000 and 4000 give 1000 * hypot(3, 4) = 5000.
  p_Boxes.distance = RoundEven(1000 * std::hypot(dx / 1000.0, dy / 1000.0));
  // The vertical part goes first, as with atan2.
  p_Boxes.angle = RoundEven(AngleOfVector(dy, dx));
}

void VeskOutlineEdgeDrawing::SetEnd(const QPoint& world) {
  p_EndPointActual = world;
  p_EndPoint = PixelOf(world);
}

// Does nothing while a line is already being drawn or when the outline is not of the user type.
// Normally the first click sets the start point.
void VeskOutlineEdgeDrawing::Start() {
  if (p_StartLine || !p_Outline || p_Outline->outlineType() != olt_User) return;
  p_StartLine = true;
  p_FirstPoint = true;
  p_StartNodeNumber = p_EndNodeNumber = -1;
  p_LastStartNodeNumber = p_LastEndNodeNumber = -1;
  // An outline without edges starts at the origin with no first click. The lookup with tolerance 0
  // picks up a node that already lies exactly there.
  if (p_Outline->numberOfEdges() == 0) {
    p_FirstPoint = false;
    p_StartPointActual = QPoint(0, 0);
    p_StartPoint = PixelOf(p_StartPointActual);
    SetEnd(p_StartPointActual);
    p_StartNodeNumber = p_Outline->FindPoint(p_StartPointActual, 0);
  }
  FillBoxes();
  Notify();
}

// Starts at a known node, so the first click is skipped. Unlike Start it also takes over a line in
// progress, whose edges so far remain in the outline.
bool VeskOutlineEdgeDrawing::StartFromNode(int node) {
  if (!p_Outline || node < 1 || node > p_Outline->numberOfNodes()) return false;
  p_StartLine = true;
  p_FirstPoint = false;
  p_StartNodeNumber = node;
  p_EndNodeNumber = -1;
  p_LastStartNodeNumber = p_LastEndNodeNumber = -1;
  p_StartPointActual = p_Outline->GetNode(node)->P();
  p_StartPoint = PixelOf(p_StartPointActual);
  SetEnd(p_StartPointActual);
  FillBoxes();
  Notify();
  return true;
}

void VeskOutlineEdgeDrawing::Finish() {
  p_StartLine = false;
  p_FirstPoint = false;
  p_StartNodeNumber = p_EndNodeNumber = -1;
  p_LastStartNodeNumber = p_LastEndNodeNumber = -1;
  // With the drawing flag already cleared, this resets the boxes.
  FillBoxes();
  Notify();
}

// Moves the free end of the line. Ctrl snaps its angle to the rotation step, Shift holds it
// horizontal or vertical, and Ctrl wins if both are down. Before the first point is set, the move
// just highlights the node that a click would take.
void VeskOutlineEdgeDrawing::MouseMove(const QPoint& pixel, bool shift, bool ctrl) {
  if (!p_StartLine || !p_Outline) return;
  if (p_FirstPoint) {
    Highlight(NodeNear(WorldOf(pixel)), p_LastStartNodeNumber);
    return;
  }
  // A repeated event at the same pixel must not overwrite an end point that was typed in; after a
  // view change the same pixel means another world point, so it goes through.
  if (pixel == p_LastMouse && !p_Zoomed) return;
  p_LastMouse = pixel;
  if (p_Zoomed) p_StartPoint = PixelOf(p_StartPointActual);
  const QPoint mouse = WorldOf(pixel);
  if (ctrl) {
    // Pixel rows grow downwards, so the vertical difference is reversed to make angles grow
    // anticlockwise.
    const int dxp = pixel.x() - p_StartPoint.x(), dyp = p_StartPoint.y() - pixel.y();
    const int d = RoundEven(AngleOfVector(dyp, dxp));
    const double length = RoundEven(std::hypot(double(dxp), double(dyp)));
    const int snapped = SnapAngle(d, p_RotationStep);
    // With the start at pixel (100, 100), the mouse at (200, 90) and a step of 45, the angle is 6
    // and the length 100. The angle snaps to 0 and the end falls on (200, 100).
    const QPoint endPixel(RoundEven(p_StartPoint.x() + length * CosDeg(snapped)),
                          RoundEven(p_StartPoint.y() - length * SinDeg(snapped)));
    QPoint end = WorldOf(endPixel);
    // Going through whole pixels can shift a coordinate slightly; along the axes it is copied from
    // the start so that the edge is exactly level or upright.
    if (snapped == 0 || snapped == 180) end.setY(p_StartPointActual.y());
    if (snapped == 90 || snapped == 270) end.setX(p_StartPointActual.x());
    p_EndPointActual = end;
    p_EndPoint = endPixel;
  } else if (shift) {
    // Equal distances give the vertical.
    const bool horizontal = std::abs(pixel.x() - p_StartPoint.x()) > std::abs(pixel.y() - p_StartPoint.y());
    if (horizontal) {
      p_EndPointActual = QPoint(mouse.x(), p_StartPointActual.y());
      p_EndPoint = QPoint(pixel.x(), p_StartPoint.y());
    } else {
      p_EndPointActual = QPoint(p_StartPointActual.x(), mouse.y());
      p_EndPoint = QPoint(p_StartPoint.x(), pixel.y());
    }
  } else {
    p_EndPointActual = mouse;
    p_EndPoint = pixel;
    int node = NodeNear(mouse);
    // The start node is left out, since an edge cannot end where it began. Other nodes are
    // highlighted here, but the end moves onto one only when the edge is added.
    if (node == p_StartNodeNumber) node = -1;
    Highlight(node, p_LastEndNodeNumber);
  }
  p_Zoomed = false;
  FillBoxes();
  Notify();
}

// Returns true only when the click added an edge. The first click merely fixes the start, on a
// nearby node if there is one and otherwise at the mouse.
bool VeskOutlineEdgeDrawing::LeftButton(const QPoint& pixel) {
  if (!p_StartLine || !p_Outline) return false;
  if (p_FirstPoint) {
    p_FirstPoint = false;
    // The node under the mouse, as the highlight shows it.
    const int current = NodeNear(WorldOf(pixel));
    if (current > 0 && current <= p_Outline->numberOfNodes()) {
      p_StartNodeNumber = current;
      p_StartPointActual = p_Outline->GetNode(current)->P();
    } else {
      p_StartNodeNumber = -1;
      p_StartPointActual = WorldOf(pixel);
    }
    p_StartPoint = PixelOf(p_StartPointActual);
    SetEnd(WorldOf(pixel));
    // Remembered so that a move event at the click position is ignored.
    p_LastMouse = pixel;
    FillBoxes();
    Notify();
    return false;
  }
  p_Outline->SetSelectedState(false);
  const int node = NodeNear(WorldOf(pixel));
  // The node is sought at the mouse itself, so a node there takes precedence over an end held by
  // Ctrl or Shift. The start node does not count, and the end point drawn last is used instead.
  p_EndNodeNumber = node != p_StartNodeNumber ? node : -1;
  return AddDrawnEdge();
}

// Works on a copy of the boxes and refuses a result beyond the coordinate limit before anything is
// stored. The typed box keeps its value and the others follow from it.
bool VeskOutlineEdgeDrawing::TypeInto(VeskDrawingBox box, std::int32_t value) {
  if (!p_StartLine || p_FirstPoint) return false;
  std::int32_t dx = p_Boxes.offsetX, dy = p_Boxes.offsetY;
  Boxes next = p_Boxes;
  switch (box) {
    case VeskDrawingBox::OffsetX: next.offsetX = dx = value; break;
    case VeskDrawingBox::OffsetY: next.offsetY = dy = value; break;
    case VeskDrawingBox::Distance: next.distance = value; break;
    case VeskDrawingBox::Angle: next.angle = value; break;
  }
  if (box == VeskDrawingBox::Distance || box == VeskDrawingBox::Angle) {
    // Distance 1000 at angle 30 gives offsets 866 and 500. They are tested as doubles, before the
    // conversion to 32 bits could overflow.
    const double x = std::round(next.distance * CosDeg(next.angle));
    const double y = std::round(next.distance * SinDeg(next.angle));
    if (std::fabs(x) > kCoordinateLimit || std::fabs(y) > kCoordinateLimit) return false;
    dx = std::int32_t(x);
    dy = std::int32_t(y);
    next.offsetX = dx;
    next.offsetY = dy;
  } else {
    next.distance = RoundEven(std::hypot(double(dx), double(dy)));
    next.angle = RoundEven(AngleOfVector(dy, dx));
  }
  // Summed in 64 bits, because a typed offset can be large enough to overflow 32.
  const std::int64_t ex = std::int64_t(p_StartPointActual.x()) + dx;
  const std::int64_t ey = std::int64_t(p_StartPointActual.y()) + dy;
  if (std::llabs(ex) > kCoordinateLimit || std::llabs(ey) > kCoordinateLimit) return false;
  SetEnd(QPoint(int(ex), int(ey)));
  // The typed end replaces a node picked earlier; AddDrawnEdge would otherwise prefer that node's
  // position.
  p_EndNodeNumber = -1;
  next.startX = p_StartPointActual.x();
  next.startY = p_StartPointActual.y();
  p_Boxes = next;
  Notify();
  return true;
}

bool VeskOutlineEdgeDrawing::AddDrawnEdge() {
  if (!p_StartLine || p_FirstPoint || !p_Outline) return false;
  const auto nodePoint = [this](int node, const QPoint& otherwise) {
    return node > 0 && node <= p_Outline->numberOfNodes() ? p_Outline->GetNode(node)->P() : otherwise;
  };
  // The position of a tied node goes before the stored point, so the edge meets the node exactly
  // although the mouse was merely near it.
  const QPoint start = nodePoint(p_StartNodeNumber, p_StartPointActual);
  const QPoint end = nodePoint(p_EndNodeNumber, p_EndPointActual);
  // An edge onto its own start would tie a node to itself.
  if (start == end || !WithinLimit(start) || !WithinLimit(end)) return false;
  p_Outline->CreateAndAddEdge(start, end, true);
  // Finds the node at the exact end point, and the next edge of the chain starts from it.
  p_StartNodeNumber = p_Outline->FindPoint(end, 0);
  p_StartPointActual = end;
  p_EndNodeNumber = -1;
  p_LastEndNodeNumber = -1;
  p_Outline->SetSelectedState(false);
  // Must come before the pixel conversion below, since it may change the view.
  KeepStartPointInView();
  p_StartPoint = PixelOf(p_StartPointActual);
  SetEnd(p_StartPointActual);
  FillBoxes();
  Notify();
  return true;
}

void VeskOutlineEdgeDrawing::ViewChanged() {
  p_Zoomed = true;
  p_StartPoint = PixelOf(p_StartPointActual);
  p_EndPoint = PixelOf(p_EndPointActual);
}

// Brings the outline back into view when it has outgrown the shown area or the start lies outside
// its bounds. An outline reaching to 2500 in a view that ends at 2000 is such a case.
void VeskOutlineEdgeDrawing::KeepStartPointInView() {
  if (!p_View || !p_Outline) return;
  TVeskRectF extent = p_Outline->boundingRect();
  extent.NormalizeRect();
  TVeskRectF shown = p_View->actualWorld();
  shown.NormalizeRect();
  const QPoint s = p_StartPointActual;
  const bool outside = s.x() < extent.Left || s.x() > extent.Right || s.y() < extent.Bottom || s.y() > extent.Top;
  const bool fits =
      extent.Left >= shown.Left && extent.Right <= shown.Right && extent.Bottom >= shown.Bottom && extent.Top <= shown.Top;
  if (!outside && fits) return;
  // At any zoom scale other than 1 the view is left as it is.
  if (std::fabs(p_View->zoomScale() - 1) > 1e-6) return;
  p_Outline->SetPaintBox(*p_View);
  ViewChanged();
}
