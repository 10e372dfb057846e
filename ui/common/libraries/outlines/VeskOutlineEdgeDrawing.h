#pragma once
// Drawing the edges of a user outline on its 2D view, one edge after the
// other, each starting where the last ended: by the mouse (snapping to a
// node within 80 mm, to the axes with Shift, to an angle step with Ctrl) or
// by typed offsets, or a distance and an angle. Every finished edge goes
// into the outline at once, so the editor's snapshot takes it back on
// Cancel. The class holds no widget: the dialog forwards the mouse, keys
// and the drawing boxes' values, and paints the band between the start and
// end pixels over the last full picture.
#include <cstdint>
#include <functional>

#include <QPoint>

class CommonOutlineClass;
class TVeskPaintBox;

// The drawing boxes the user types into.
enum class VeskDrawingBox : std::uint8_t { OffsetX, OffsetY, Distance, Angle };

class VeskOutlineEdgeDrawing {
 public:
  // Whole millimetres a drawn or typed point may reach on either axis: the
  // CAD reader's limit, well inside what the outline's integer sums hold.
  static constexpr std::int32_t kCoordinateLimit = 10000000;
  // A node this close on both axes (mm, a square) is snapped to.
  static constexpr std::int32_t kSnapTolerance = 80;
  // The range of "Rotation Angle (deg)": a step of 0 has no snapping.
  static constexpr int kMinimumRotationStep = 1;
  static constexpr int kMaximumRotationStep = 90;

  VeskOutlineEdgeDrawing(CommonOutlineClass* outline, TVeskPaintBox* view);

  void setOutline(CommonOutlineClass* outline) { p_Outline = outline; }
  CommonOutlineClass* outline() const { return p_Outline; }

  // ---- state ----
  bool drawing() const { return p_StartLine; }
  bool firstPointPending() const { return p_StartLine && p_FirstPoint; }
  // Node numbers are 1-based; -1 for none.
  int startNodeNumber() const { return p_StartNodeNumber; }
  int endNodeNumber() const { return p_EndNodeNumber; }
  int highlightedNodeNumber() const { return p_FirstPoint ? p_LastStartNodeNumber : p_LastEndNodeNumber; }
  QPoint startPointActual() const { return p_StartPointActual; }
  QPoint endPointActual() const { return p_EndPointActual; }
  QPoint startPixel() const { return p_StartPoint; }
  QPoint endPixel() const { return p_EndPoint; }
  bool zoomed() const { return p_Zoomed; }
  // The band is shown while drawing once the first point is given.
  bool bandShown() const { return p_StartLine && !p_FirstPoint; }

  // The boxes' values as the dialog shows them (0 when not drawing).
  struct Boxes {
    std::int32_t startX = 0, startY = 0, offsetX = 0, offsetY = 0, distance = 0, angle = 0;
  };
  const Boxes& boxes() const { return p_Boxes; }

  int rotationStep() const { return p_RotationStep; }
  // Whole degrees from 1 to 90; false, keeping the step, otherwise.
  bool setRotationStep(int degrees);

  // ---- starting and ending ----
  // "New edge": on an outline without edges at once from the origin, else
  // waiting for the first point.
  void Start();
  // "Start New Edge From Node" (1-based); false for no such node.
  bool StartFromNode(int node);
  // "Finish", the finish menu or Escape.
  void Finish();

  // ---- mouse (pixels of the view) ----
  void MouseMove(const QPoint& pixel, bool shift, bool ctrl);
  // The left button; true when an edge was added.
  bool LeftButton(const QPoint& pixel);

  // ---- typing ----
  // A drawing box took a value; the others follow. False, changing
  // nothing, when the end would lie beyond the coordinate limit.
  bool TypeInto(VeskDrawingBox box, std::int32_t value);
  // Enter in a drawing box (or the left button): the edge from the start
  // to the end goes into the outline; true when one was added. A
  // zero-length edge or an end beyond the coordinate limit adds nothing.
  bool AddDrawnEdge();

  // ---- the view ----
  // The view was zoomed, moved or fitted again: the pixels follow the
  // world points.
  void ViewChanged();
  // The start lying outside the outline's extent, or the extent not
  // fitting the view, fits the view to the outline again (at zoom 1).
  void KeepStartPointInView();

  // The world point of a pixel, rounded half to even.
  QPoint WorldOf(const QPoint& pixel) const;
  QPoint PixelOf(const QPoint& world) const;

  // The Ctrl snapping of a direction in whole degrees to the step.
  static int SnapAngle(int degrees, int step);

  // Told when the node under the mouse changes (the dialog moves the nodes
  // grid to it) and when the band or the outline must be repainted.
  std::function<void(int node)> onNodeHighlighted;
  std::function<void()> onChanged;

 private:
  void FillBoxes();
  void SetEnd(const QPoint& world);
  void Highlight(int node, int& last);
  int NodeNear(const QPoint& world) const;
  static bool WithinLimit(const QPoint& p);
  void Notify();

  CommonOutlineClass* p_Outline = nullptr;
  TVeskPaintBox* p_View = nullptr;
  bool p_StartLine = false;
  bool p_FirstPoint = false;
  bool p_Zoomed = false;
  QPoint p_StartPoint, p_EndPoint;              // pixels
  QPoint p_StartPointActual, p_EndPointActual;  // mm
  QPoint p_LastMouse{-1000000, -1000000};
  int p_StartNodeNumber = -1;
  int p_EndNodeNumber = -1;
  int p_LastStartNodeNumber = -1;
  int p_LastEndNodeNumber = -1;
  int p_RotationStep = 10;
  Boxes p_Boxes;
};
