// The model in the 3D view, its extents for fitting views, the size of its
// coordinate system, and the items a window dragged on a plan selects.
#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"

#include "BracingItemViews.h"
#include "MemberQuietModify.h"
#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftSpan.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskOpenGLInterface.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

// Draws the plan model in 3D, works out the extents a view is fitted to, sizes the coordinate
// system, and selects what a window dragged on a plane covers. Drawing refreshes the wall outlines
// first when the model is not calculated, then goes through the item lists as the show flags
// allow. Item volumes are in metres, while node points and axis lengths are in millimetres, so the
// selected volume and the axis sizing convert by 1000. Axis lengths include the diameter that
// drawing sets from the view's dot size.
void VeskBracingModelClass::BuildOpenGL(IVeskOpenGL& gl, VeskSystemDataClass* settings) {
  const member_core::QuietModify quiet(this);
  if (!calculated()) UpdateWallOutlines();
  if (!bracingModelData.ValidToDraw) return;
  const VeskBracingSystemDataSaveDataType& flags = BracingSettingsOf(settings);
  const TVeskDrawSettings drawSettings = VeskDrawSettingsFrom(settings);
  gl.PushMatrix();
  for (const auto& node : p_Nodes) node->BuildOpenGL(gl, settings);
  if (flags.ShowDraftSpan3D)
    for (const auto& span : p_DraftSpans)
      if (flags.ShowWallDraftSpan3D || !dynamic_cast<VeskDraftWallSpanClass*>(span.get()))
        span->BuildOpenGL(gl, settings);
  if (flags.ShowConstructionLine3D)
    for (const auto& line : p_ConstructionSpans) line->BuildOpenGL(gl, settings);
  if (flags.ShowPipe3D) {
    for (const auto& blocking : p_Blockings) blocking->BuildOpenGL(gl, settings);
    for (const auto& pipe : p_Pipes) pipe->BuildOpenGL(gl, drawSettings);
  }
  if (flags.ShowFlooring3D)
    for (const auto& flooring : p_Floorings)
      if (flooring->visible()) flooring->BuildOpenGL(gl, drawSettings);
  gl.PopMatrix();
  for (const auto& wall : p_Walls) {
    gl.PushMatrix();
    wall->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  const double size = gl.GetDotSize() * 2000;
  // A value that is not finite becomes 0, since casting it to an integer is undefined; others are
  // rounded and held between 0 and 1000000. A dot size of 0.01 gives 20.
  p_CoordinateSystem->setDiameter(std::isfinite(size) ? std::int32_t(std::clamp(std::nearbyint(size), 0.0, 1e6)) : 0);
  if (settings && settings->systemData.ShowCoordinateSystem) p_CoordinateSystem->BuildOpenGL(gl, drawSettings);
  VeskDrawingPlaneClass* plane = currentDrawingPlane();
  if (flags.ShowDrawingPlane3D && plane) plane->BuildOpenGL(gl, drawSettings);
}

void VeskBracingModelClass::ResetOpenGL() {
  VeskCommonModelClass::ResetOpenGL();
  for (const auto& span : p_DraftSpans) span->ResetOpenGL();
  for (const auto& line : p_ConstructionSpans) line->ResetOpenGL();
  for (const auto& node : p_Nodes) node->ResetOpenGL();
  for (const auto& plane : p_DrawingPlanes) plane->ResetOpenGL();
  for (const auto& floor : p_Floors) floor->ResetOpenGL();
  for (const auto& wall : p_Walls) wall->ResetOpenGL();
  p_CoordinateSystem->ResetOpenGL();
}

TVeskVolumeF VeskBracingModelClass::boundingVolume() const {
  TVeskVolumeF v;
  v.Left = -1;
  v.Bottom = -1;
  v.Back = -1;
  v.Right = 1;
  v.Top = 1;
  v.Front = 1;
  for (const auto& wall : p_Walls) v.Union(wall->boundingVolume());
  for (const auto& span : p_DraftSpans) v.Union(span->boundingVolume());
  for (const auto& line : p_ConstructionSpans) v.Union(line->boundingVolume());
  return v;
}

// Takes the first kind that has a selection, in the order walls, nodes, draft spans, construction
// lines, and leaves out the later kinds: with a wall and a node selected, only the wall counts.
// With nothing selected the initial volume comes back.
TVeskVolumeF VeskBracingModelClass::GetBoundingVolumeForSelected(IVeskOpenGL&, VeskSystemDataClass*) {
  TVeskVolumeF v = InitBoundingVolume();
  auto joinSelected = [&v](const auto& list) {
    bool any = false;
    for (const auto& item : list)
      if (item->selected()) {
        v.Union(item->boundingVolume());
        any = true;
      }
    return any;
  };
  if (joinSelected(p_Walls)) return v;
  QList<TPoint3D> points;
  for (const auto& node : p_Nodes) {
    const TPoint3D p = node->point();
    // Node points are in millimetres and item volumes in metres, so 2500 goes in as 2.5.
    if (node->selected()) points.append(TPoint3D{p.X / 1000, p.Y / 1000, p.Z / 1000});
  }
  // A single node is a volume of no size.
  if (!points.isEmpty()) return TVeskVolumeF::Union(points);
  if (joinSelected(p_DraftSpans)) return v;
  joinSelected(p_ConstructionSpans);
  return v;
}

// Only top and bottom are stretched at the end: walls lying between 2000 and 5000 give a height
// from 0 to 5000, while left and right stay at the walls.
TVeskRectF VeskBracingModelClass::boundingRect() const {
  TVeskRectF r = InitBoundingRect();
  if (p_Walls.count() == 0) {
    r.Left = 0;
    r.Top = 1000;
    r.Right = 1000;
    r.Bottom = 0;
  }
  for (const auto& wall : p_Walls) r.Union(wall->boundingRect());
  r.Top = std::max(r.Top, 1000.0f);
  r.Bottom = std::min(r.Bottom, 0.0f);
  return r;
}

void VeskBracingModelClass::RefreshCoordinateSystemData() { RefreshCoordinateSystemData(boundingVolume()); }

// Gives each axis the model's positive extent, but at least a tenth of the largest one, so a flat
// model still shows three axes. Extents of 20, 1 and 1 give 20000, 2000 and 2000 mm, plus the
// diameter.
void VeskBracingModelClass::RefreshCoordinateSystemData(const TVeskVolumeF& v) {
  const double m = std::max({v.Right, v.Top, v.Front});
  const member_core::QuietModify quiet(this);
  const std::int32_t d = p_CoordinateSystem->diameter();
  auto axis = [&](double extent) {
    const double mm = std::nearbyint(std::max(extent, 0.1 * m) * 1000);
    return std::int32_t(std::isfinite(mm) ? std::clamp(mm, -1e9, 1e9) : 0) + d;
  };
  p_CoordinateSystem->setLengthX(axis(v.Right));
  p_CoordinateSystem->setLengthY(axis(v.Top));
  p_CoordinateSystem->setLengthZ(axis(v.Front));
}

// Only adds to the selection: whatever the window misses keeps its state. An item must lie on the
// plane within 2 mm before its plane coordinates are compared with the window.
void VeskBracingModelClass::ZoomSelectOnPlane(TVeskPaintBox& pb, VeskCoordinateSystemClass& plane,
                                              ZoomSelectTypeSet kind) {
  const TVeskRectF r = pb.selectedRect();
  VeskFaceClass window(nullptr);
  // The first corner is added again as a fifth point, so the edge loop can pair each point with
  // the next and cover all four sides.
  for (const TPoint3D& p : {TPoint3D{r.Left, r.Top, 0}, TPoint3D{r.Right, r.Top, 0}, TPoint3D{r.Right, r.Bottom, 0},
                            TPoint3D{r.Left, r.Bottom, 0}, TPoint3D{r.Left, r.Top, 0}})
    window.CreateAndAddFacePoint(p);
  auto inside = [&](const TPointF& p) {
    return window.PointIsInside(TPoint{RoundToInt32(p.X), RoundToInt32(p.Y)});
  };
  // The segment crosses an edge of the window.
  auto crosses = [&](const TPointF& a, const TPointF& b) {
    const VeskLineClass segment(nullptr, MakePoint3D(a.X, a.Y, 0), MakePoint3D(b.X, b.Y, 0));
    for (int k = 1; k < window.numberOfFacePoints(); ++k) {
      const VeskLineClass edge(nullptr, window.GetFacePoint(k)->point(), window.GetFacePoint(k + 1)->point());
      TPoint3D at;
      if (segment.LineSegmentIntersectionWithLineSegment(edge, at, 1.0)) return true;
    }
    return false;
  };
  // In (0), InCross (1) or Cross (2) of a pair of end points on the plane.
  auto passes = [&](int mode, VeskNodeClass* i, VeskNodeClass* j) {
    if (!i || !j) return false;
    const TPointF a = plane.GlobalToLocal(i->point()), b = plane.GlobalToLocal(j->point());
    // Mode 1 wants an end inside, so a span passing right through the window is left to mode 2,
    // which in turn leaves out one lying well inside.
    switch (mode) {
      case 0: return inside(a) && inside(b);
      case 1: return inside(a) || inside(b);
      default: return crosses(a, b);
    }
  };
  constexpr double Tolerance = 2.0;
  if (kind == zst_Nodes) {
    for (const auto& node : p_Nodes)
      if (plane.OnPlane(node->point(), Tolerance) && inside(plane.GlobalToLocal(node->point())))
        node->setSelected(true);
    return;
  }
  // The mode is the offset from the first value of a kind, so the three values of each kind must
  // stay consecutive and in this order.
  if (kind >= zst_WallsIn && kind <= zst_WallsCross) {
    for (const auto& wall : p_Walls)
      if (wall->IsWallOnPlane(&plane, Tolerance) && passes(kind - zst_WallsIn, wall->INode(), wall->JNode()))
        wall->setSelected(true);
  } else if (kind >= zst_SpansIn && kind <= zst_SpansCross) {
    for (const auto& span : p_DraftSpans)
      if (span->IsSpanOnPlane(&plane, Tolerance) && passes(kind - zst_SpansIn, span->INode(), span->JNode()))
        span->setSelected(true);
  } else if (kind >= zst_ConstSpansIn && kind <= zst_ConstSpansCross) {
    for (const auto& line : p_ConstructionSpans)
      if (line->IsSpanOnPlane(&plane, Tolerance) &&
          passes(kind - zst_ConstSpansIn, line->INode(), line->JNode()))
        line->setSelected(true);
  }
}
