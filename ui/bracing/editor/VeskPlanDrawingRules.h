#pragma once
// Drawing an element point by point, without a window: the start (plane
// origin, a point, a span or line, the pointer), the rubber band with its
// angle steps (Ctrl) and axis lock (Shift), where an end click lands
// (a point, else the crossing, the perpendicular foot or a point defined on
// the item found within 80 mm), and the element made between start and end
// as one whole-plan command, the next starting where it ended. All in
// millimetres on the current plane.
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

#include "VeskBracingConstants.h"
#include "VeskDrawingPlane.h"
#include "VeskObjectLink.h"
#include "VeskPlanEditorState.h"

class VeskBracingModelClass;
class VeskObjectClass;
class VeskSystemDataClass;

class VeskPlanDrawingRules {
 public:
  struct Hooks {
    // One whole-plan command around the edit; true when recorded.
    std::function<bool(const std::function<bool(VeskBracingModelClass&)>&)> record;
    // An error box with the message.
    std::function<void(const QString&)> error;
    // The "Define new point" dialog on the item of the kind: true with the
    // end (plane mm) on OK.
    std::function<bool(DraftElementTypeSet kind, VeskObjectClass* item, QPointF& end)> definePoint;
  };

  explicit VeskPlanDrawingRules(VeskPlanEditorState& state) : p_State(state) {}

  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  Hooks& hooks() { return p_Hooks; }

  // ---- the band ----
  // The end with Ctrl: the pointer's direction (whole degrees) to the
  // nearest multiple of step, its distance kept; exact on the axes. A step
  // that is not a finite number above 0 snaps nothing.
  static QPointF AngleStepEnd(const QPointF& start, const QPointF& pointer, double step);
  // The end with Shift: horizontal when the pointer is further along X than
  // along Y, else vertical.
  static QPointF AxisLockEnd(const QPointF& start, const QPointF& pointer);
  // The pointer moved while drawing: the band's end (Ctrl wins over Shift).
  void Move(const QPointF& pointer, bool ctrl, bool shift, double rotationStep);

  // ---- the drawing ----
  // kind and continuous as the creation action chose them. A wall on a
  // plane without walls starts at the plane origin at once; a leader line
  // at the current handle of the current notes, and not at all without
  // one, having nothing to lead from.
  void StartDrawing(DraftElementTypeSet kind, bool continuous);
  // Starts at a given plane point (an item's middle, a defined point).
  void StartAt(DraftElementTypeSet kind, bool continuous, const QPointF& start);
  // Starts at the model's point number (1-based).
  void StartAtPoint(DraftElementTypeSet kind, bool continuous, int point);
  void Finish();
  // A left click while drawing: the first point, or an end that makes the
  // element. True when an element was asked for (made or refused).
  bool Click(const QPointF& pointer);
  // The element between start and end, recorded; false when refused or
  // nothing was made. The next element starts at its end in any case but
  // a refused wall; a leader line ends the drawing.
  bool CreateDrawnElement();

  // Starts at the middle of the current item the kind starts from: wall,
  // construction line, framing span, or (any other kind) draft line, from
  // which framing spans are drawn. That item stops being current and the
  // selection is cleared; false without it.
  bool StartFromMiddle(DraftElementTypeSet kind, bool continuous);
  // Starts at the current point, which stops being current.
  void StartFromCurrentPoint(DraftElementTypeSet kind, bool continuous);

  // ---- hover while drawing ----
  // What the pointer is over: a point, else a framing span, construction
  // line, draft line or wall (as they are shown), each within 80 mm. Before
  // the first point it is kept on the start side, after it on the end side,
  // where the start point and the item picked at the start are passed
  // over. changed: another item than the last of its side.
  struct Hovered {
    PlanItemKind kind = pik_Point;
    VeskObjectClass* item = nullptr;
    int number = -1;
    bool changed = false;
  };
  Hovered Hover(const QPointF& pointer);
  // The number of the item of the kind hovered at the end; -1 for none.
  int hoveredAtEnd(DraftElementTypeSet kind) const;

  // ---- one-step edits, one whole-plan command each ----
  // A construction line or framing span between the two selected points,
  // made current; false and nothing recorded without exactly two.
  bool CreateBetweenSelectedPoints(DraftElementTypeSet kind);
  // Framing spans, construction lines and walls shorter than the settings'
  // minimum item length; nothing recorded when none is.
  bool ClearZeroLengthItems();
  // A plane of the type with its origin at the current point, made the
  // plan's current plane; nothing without a current point.
  bool AddPlaneAtCurrentPoint(DrawingPlaneTypeSet type);
  // A framing span along the line where the two planes meet; false and
  // nothing recorded for parallel planes.
  bool CreateSpanAtIntersection(VeskDrawingPlaneClass* a, VeskDrawingPlaneClass* b);
  // Every selected span aligned: 0 left (top), 1 centre, 2 right (bottom),
  // anything else centre. One command even with no span selected.
  bool AlignSelectedSpans(bool horizontal, int value);

  // The end typed into the offset boxes.
  void setEnd(const QPointF& end) { p_EndPointActual = end; }
  bool drawing() const { return p_StartLine; }
  bool firstPoint() const { return p_FirstPoint; }
  QPointF start() const { return p_StartPointActual; }
  QPointF end() const { return p_EndPointActual; }
  int startPointNumber() const { return p_StartPointNumber; }
  // The notes whose leader line is drawn; -1 for none.
  int startNotesNumber() const { return p_StartNotesNumber; }
  bool snapNormal() const { return p_SnapNormal; }
  bool snapPoint() const { return p_SnapPoint; }
  void setSnapNormal(bool on) { p_SnapNormal = on; }
  void setSnapPoint(bool on) { p_SnapPoint = on; }
  DraftElementTypeSet kind() const { return p_Kind; }

 private:
  struct LineItem {
    VeskObjectClass* item = nullptr;
    DraftElementTypeSet kind = det_None;
    int number = -1;
    TPoint3D a{}, b{};
  };
  // The first point within 80 mm of at; -1 for none.
  int PointAt(const TPoint3D& at) const;
  // The first framing span, construction line, draft line (walls shown as
  // lines) or wall (walls shown in detail) within 80 mm, in that order;
  // passOver leaves items out.
  LineItem LineItemAt(const TPoint3D& at, const std::function<bool(DraftElementTypeSet, int)>& passOver) const;
  QPointF Local(const TPoint3D& p) const;
  TPoint3D Global(const QPointF& p) const;
  // Where an end click lands; false when the click is cancelled.
  bool EndAt(const QPointF& pointer, QPointF& end);
  void Begin(DraftElementTypeSet kind, bool continuous);

  VeskPlanEditorState& p_State;
  Hooks p_Hooks;
  VeskBracingModelClass* p_Model = nullptr;
  // Held weakly: an undo replaces the planes.
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  const VeskSystemDataClass* p_Settings = nullptr;

  DraftElementTypeSet p_Kind = det_None;
  bool p_Continuous = false;
  bool p_StartLine = false;
  bool p_FirstPoint = false;
  bool p_SnapNormal = false;
  bool p_SnapPoint = false;
  // Last hovered of each kind (point, framing span, construction line,
  // draft line, wall), start and end sides.
  std::array<int, 5> p_LastStart{-1, -1, -1, -1, -1};
  std::array<int, 5> p_LastEnd{-1, -1, -1, -1, -1};
  int p_StartPointNumber = -1;
  int p_EndPointNumber = -1;
  int p_StartNotesNumber = -1;
  QPointF p_StartPointActual;
  QPointF p_EndPointActual;
};
