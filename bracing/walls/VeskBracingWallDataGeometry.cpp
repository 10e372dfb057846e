// A wall's footprint on plan and the points along it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskWallPoint.h"
#include "VeskDrawingPlane.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskNode.h"

namespace {

// Moves a point on plan only and keeps its height. The sum is made in double and narrowed to float
// once, at the end.
TPoint3D Offset(const TPoint3D& p, double nx, double nz, double t) {
  return TPoint3D{float(p.X + nx * t), p.Y, float(p.Z + nz * t)};
}

// How far a cut corner lies in from the base corner `end` along the base
// edge towards `other`, on plan (mm); 0 when it is not inside the edge. The
// corners of a trimmed outline are float points: a cut corner within
// kOnEdge of the edge's line lies on it.
double ShortenedBy(const TPoint3D& end, const TPoint3D& other, const TPoint3D& cut) {
  constexpr double kOnEdge = 0.5;
  const double ex = double(other.X) - end.X, ez = double(other.Z) - end.Z;
  const double length = std::hypot(ex, ez);
  // Written as a negated comparison so that a NaN length is turned away along with an edge of no
  // length, before the divisions below.
  if (!(length > 1e-6)) return 0;
  const double cx = double(cut.X) - end.X, cz = double(cut.Z) - end.Z;
  // The dot product gives the distance along the edge and the cross product the distance off its
  // line. For an edge from (0, 0) to (4000, 0), a cut corner at (90, 0.2) gives along 90 and off
  // 0.2, so 90 is returned; at (90, 3) it is off the line and the result is 0.
  const double along = (cx * ex + cz * ez) / length;
  const double off = std::fabs(cx * ez - cz * ex) / length;
  if (!std::isfinite(along) || along <= 0 || along > length + kOnEdge || off > kOnEdge) return 0;
  // A corner up to kOnEdge past the far end was let through above; it counts as the whole edge and
  // no more.
  return std::min(along, length);
}

// The clamp comes before the rounding, since converting a value beyond the 32-bit range would give
// no usable number.
std::int32_t WholeMm(double v) { return std::int32_t(std::lround(std::clamp(v, -2e9, 2e9))); }

}  // namespace

// Takes the larger cut of the two leaves, so that from this position on both leaves have material.
// Cuts of 90 and 120 at the J end give a start of 120; an untrimmed wall gives 0.
std::int32_t VeskBracingWallDataClass::startX() const {
  // P2 is the J-end corner of a leaf's near face, P1 its I-end corner.
  return WholeMm(std::max(ShortenedBy(p_BaseOut[1], p_BaseOut[0], p_WallOut[1]),
                          ShortenedBy(p_BaseIn[1], p_BaseIn[0], p_WallIn[1])));
}

std::int32_t VeskBracingWallDataClass::endX() const {
  return WholeMm(double(wallLength()) - std::max(ShortenedBy(p_BaseOut[0], p_BaseOut[1], p_WallOut[0]),
                                                 ShortenedBy(p_BaseIn[0], p_BaseIn[1], p_WallIn[0])));
}

// Rebuilds the base outlines from the nodes and thicknesses, and copies them over the wall
// outlines. Any trimming held in p_WallOut and p_WallIn is lost, so trimming has to follow this
// call. Without both nodes everything stays as it was.
void VeskBracingWallDataClass::SetBaseRectangle() {
  if (!hasBothNodes()) return;
  const TPoint3D i = INode()->point(), j = JNode()->point();
  // Plan direction (x = X, y = -Z) from I to J; a wall of no length runs
  // east for the purpose.
  const double dx = double(j.X) - i.X, dy = -(double(j.Z) - i.Z);
  const double length = std::hypot(dx, dy);
  const double ux = length < 1e-6 ? 1.0 : dx / length, uy = length < 1e-6 ? 0.0 : dy / length;
  // Turned -90 degrees on plan: (uy, -ux); back in X, Z: (uy, ux).
  const double nx = uy, nz = ux;
  const double o = outThickness(), g = gapThickness(), n = inThickness();
  // Distances of the leaf lines from the node line, which is itself the first one. Thicknesses of
  // 90 and 70 with a gap of 40 give 0, 90, 130 and 200. With an outer leaf of 90 alone they are 0,
  // 90, 90 and 90, so the inner rectangle has no depth.
  const double t2 = o;
  const double t3 = n < 1 ? o : o + g;
  const double t4 = o >= 1 && n >= 1 ? o + g + n : o < 1 ? n : o;
  const auto line = [&](double t) { return std::array<TPoint3D, 2>{Offset(i, nx, nz, t), Offset(j, nx, nz, t)}; };
  const auto l1 = line(0), l2 = line(t2), l3 = line(t3), l4 = line(t4);
  // Corner order is near I, near J, far J, far I. ShortenedBy's callers, FaceCorners and
  // FaceOrigin index the rectangles by it, so a change here has to be made in all of them.
  p_BaseOut = {l1[0], l1[1], l2[1], l2[0]};
  p_BaseIn = {l3[0], l3[1], l4[1], l4[0]};
  p_WallOut = p_BaseOut;
  p_WallIn = p_BaseIn;
  const std::array<std::array<TPoint3D, 2>, 4> lines{l1, l2, l3, l4};
  // The four lines are created on the first call and only moved afterwards, so the objects stay
  // the same from one rebuild to the next.
  for (std::size_t k = 0; k < 4; ++k) {
    if (!p_LeafLines[k]) p_LeafLines[k] = std::make_unique<VeskDraftLineClass>(this);
    VeskDraftLineClass& leaf = *p_LeafLines[k];
    leaf.setP1(lines[k][0]);
    leaf.setP2(lines[k][1]);
    leaf.pc1 = lines[k][0];
    leaf.pc2 = lines[k][1];
  }
}

// The number is read after the add, so the first line is number 1.
VeskDraftLineClass* VeskBracingWallDataClass::CreateAndAddDraftLine() {
  VeskDraftLineClass* line = p_DraftLines.Add(std::make_unique<VeskDraftLineClass>(this));
  line->setNumber(p_DraftLines.count());
  return line;
}

namespace {
TPoint3D Raised(const TPoint3D& p, double h) { return {p.X, float(p.Y + h), p.Z}; }
}  // namespace

// Replaces the whole set of draft lines on each call. A null plane or a missing node therefore
// leaves the wall with none, not with the earlier ones.
void VeskBracingWallDataClass::SetDraftLines(VeskDrawingPlaneClass* plane,
                                             const VeskBracingSystemDataClass* settings) {
  p_DraftLines.Clear();
  if (!plane || !hasBothNodes()) return;
  auto add = [this](const TPoint3D& a, const TPoint3D& b) {
    VeskDraftLineClass* line = CreateAndAddDraftLine();
    line->setP1(a);
    line->setP2(b);
    line->pc1 = a;
    line->pc2 = b;
  };
  // Missing settings count as a display type that shows the outline.
  const bool outline = !settings || settings->bracingData.ShowWallAsType == swat_WallDetails ||
                       settings->bracingData.ShowWallAsType == swat_WallLines;
  // The plain outline needs a floor plane with both nodes within 2 of it. Any other case, such as
  // a floor plane cutting the wall higher up, goes on to the section below.
  if (plane->planType() == dpt_FloorPlane && IsWallOnPlane(plane, 2) && outline) {
    const std::array<std::pair<double, const WallRectangle*>, 2> leaves{
        {{double(outThickness()), &p_DraftOut}, {double(inThickness()), &p_DraftIn}}};
    for (const auto& [thickness, r] : leaves) {
      if (thickness <= 1e-6) continue;
      const WallRectangle& p = *r;
      add(p[0], p[1]);
      add(p[1], p[2]);
      add(p[3], p[2]);
      add(p[0], p[3]);
    }
    return;
  }
  // The section: each leaf's body between its edges, cut by the plane.
  const WallPlaneTypeSet kept = wallData.WallPlaneType;
  const double length = wallLength();
  const auto whole = [](double v) { return std::int32_t(std::clamp(std::nearbyint(v), -2e9, 2e9)); };
  struct Leaf {
    double thickness;
    const WallRectangle& wall;
    const WallRectangle& base;
    WallPlaneTypeSet face;
  };
  for (const Leaf& leaf : {Leaf{double(outThickness()), p_WallOut, p_BaseOut, wpt_FrontOut},
                           Leaf{double(inThickness()), p_WallIn, p_BaseIn, wpt_BackOut}}) {
    if (leaf.thickness <= 1e-6) continue;
    wallData.WallPlaneType = leaf.face;
    const WallRectangle& w = leaf.wall;
    const WallRectangle& b = leaf.base;
    // Where the cut ends stand along the wall.
    const std::int32_t a = whole(length - Distance3D(b[1], w[0]));
    const std::int32_t e = whole(length - Distance3D(b[0], w[1]));
    const double h1 = BottomHeightOnDistance(whole(length - a)), h2 = BottomHeightOnDistance(e);
    const double t1 = TopHeightOnDistance(whole(length - a)), t2 = TopHeightOnDistance(e);
    const VeskBracingWallEdgeClass* top = topWallEdge();
    const VeskBracingWallEdgeClass* bottom = bottomWallEdge();
    // Builds one face as a closed loop: up at c1, along the top to c2, down, and back along the
    // bottom. That is why the top points are taken first to last and the bottom ones last to
    // first. The end corners come from the trimmed outline, while break points are placed along
    // the untrimmed edge.
    const auto face = [&](const TPoint3D& c1, const TPoint3D& c2, const TPoint3D& from, const TPoint3D& to) {
      const double run = Distance3D(from, to);
      const auto breakPoint = [&](const VeskWallPointClass* p, std::vector<TPoint3D>& points) {
        if (run <= 1e-9) return;
        const double f = p->X() / run;
        const TPoint3D along{float(from.X + (double(to.X) - from.X) * f), float(from.Y + (double(to.Y) - from.Y) * f),
                             float(from.Z + (double(to.Z) - from.Z) * f)};
        points.push_back(Raised(along, p->Y()));
      };
      std::vector<TPoint3D> points{Raised(c1, h1), Raised(c1, t1)};
      for (int k = 1; k <= top->numberOfPoints(); ++k) breakPoint(top->GetPoint(k), points);
      points.push_back(Raised(c2, t2));
      points.push_back(Raised(c2, h2));
      for (int k = bottom->numberOfPoints(); k >= 1; --k) breakPoint(bottom->GetPoint(k), points);
      points.push_back(Raised(c1, h1));
      return points;
    };
    const std::vector<TPoint3D> front = face(w[0], w[1], b[1], b[0]);
    const std::vector<TPoint3D> back = face(w[3], w[2], b[2], b[3]);
    VeskFaceClass cut(nullptr);
    // Keeps a crossing in the plane's own two coordinates, which is what the sorting below works
    // on. An edge that misses the plane adds nothing.
    const auto meet = [&](const TPoint3D& p, const TPoint3D& q) {
      TPoint3D x;
      if (!plane->IntersectWithLineSegment(VeskLineClass(nullptr, p, q), x)) return;
      const TPointF local = plane->GlobalToLocal(x);
      cut.CreateAndAddFacePoint(TPoint3D{local.X, local.Y, 0});
    };
    for (std::size_t k = 0; k + 1 < front.size(); ++k) meet(front[k], front[k + 1]);
    for (std::size_t k = 0; k + 1 < back.size(); ++k) meet(back[k], back[k + 1]);
    // The edges through the leaf's thickness. Both faces were built by the same steps, so equal
    // indexes are opposite corners; the last point repeats the first and is left out.
    for (std::size_t k = 0; k + 1 < front.size() && k < back.size(); ++k) meet(front[k], back[k]);
    // The crossings arrive in the order the edges were tried, not round the section, so they have
    // to be sorted before neighbours are joined.
    cut.SortPointsXY1();
    const int n = cut.numberOfFacePoints();
    if (n > 3)
      for (int k = 1; k <= n; ++k) {
        // k % n + 1 joins the last corner to the first: with n = 4, k = 4 leads to 1.
        const TPoint3D p = cut.GetFacePoint(k)->point(), q = cut.GetFacePoint(k % n + 1)->point();
        add(plane->LocalToGlobal(TPointF{p.X, p.Y}), plane->LocalToGlobal(TPointF{q.X, q.Y}));
      }
  }
  wallData.WallPlaneType = kept;
}

TPoint3D VeskBracingWallDataClass::CalcMidCoordinate() const { return GetPoint3DOnWall(true, 0.5); }

// The ratio is counted from the chosen end: 0.25 with fromIPoint false becomes 0.75 from I. It is
// not limited, so values outside 0 to 1 give points on the line beyond the nodes. A missing node
// gives a default point.
TPoint3D VeskBracingWallDataClass::GetPoint3DOnWall(bool fromIPoint, double ratio) const {
  if (!hasBothNodes()) return {};
  const TPoint3D i = INode()->point(), j = JNode()->point();
  const double r = fromIPoint ? ratio : 1 - ratio;
  return TPoint3D{float(i.X + (double(j.X) - i.X) * r), float(i.Y + (double(j.Y) - i.Y) * r),
                  float(i.Z + (double(j.Z) - i.Z) * r)};
}

// Measures to the line between the nodes, not to the wall's body. The comparison is strict, so a
// tolerance of 0 matches no point.
bool VeskBracingWallDataClass::IsPointOnWall(const TPoint3D& p, double tolerance) const {
  if (!hasBothNodes()) return false;
  const TPoint3D a = INode()->point(), b = JNode()->point();
  const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
  const double vx = double(p.X) - a.X, vy = double(p.Y) - a.Y, vz = double(p.Z) - a.Z;
  const double squared = ux * ux + uy * uy + uz * uz;
  const double t = squared > 1e-12 ? std::clamp((vx * ux + vy * uy + vz * uz) / squared, 0.0, 1.0) : 0.0;
  return std::hypot(vx - t * ux, vy - t * uy, vz - t * uz) < tolerance;
}

// Both nodes have to lie within the tolerance, so a wall that merely crosses the plane does not
// count; nor does one of no length.
bool VeskBracingWallDataClass::IsWallOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plane && actualWallLength() > 1e-6 && plane->OnPlane(INode()->point(), tolerance) &&
         plane->OnPlane(JNode()->point(), tolerance);
}

// The nodes are first brought into the plane's axes, so the angle is relative to those and not to
// plan. A missing node also gives 0.
double VeskBracingWallDataClass::GetWallAngleOnPlane(VeskCoordinateSystemClass& plane) const {
  if (!hasBothNodes()) return 0;
  const TPointF i = plane.GlobalToLocal(INode()->point()), j = plane.GlobalToLocal(JNode()->point());
  return AngleOfVector(double(j.Y) - i.Y, double(j.X) - i.X);
}

namespace {

// The face's corners at the I and the J end.
std::array<TPoint3D, 2> FaceCorners(const VeskBracingWallDataClass& wall, WallPlaneTypeSet face) {
  const auto& out = wall.baseRectangleOut();
  const auto& in = wall.baseRectangleIn();
  switch (face) {
    case wpt_FrontOut: return {out[0], out[1]};
    case wpt_FrontIn: return {out[3], out[2]};
    case wpt_BackIn: return {in[0], in[1]};
    case wpt_BackOut: return {in[3], in[2]};
  }
  return {out[0], out[1]};
}

}  // namespace

// The distance is on plan from the face's J corner and ignores height. It carries no sign, so a
// node beyond the J end reads the same as one equally far inside.
std::int32_t VeskBracingWallDataClass::GetDraftNodeDistance(const VeskNodeClass& node, WallPlaneTypeSet face) const {
  const TPoint3D corner = FaceCorners(*this, face)[1], p = node.point();
  const double d = std::hypot(double(p.X) - corner.X, double(p.Z) - corner.Z);
  return std::int32_t(std::min(std::nearbyint(d), double(INT32_MAX)));
}

// Both heights are found before the edge is touched, so a false result leaves the wall as it was.
bool VeskBracingWallDataClass::SetTopWallHeightToPlane(WallPlaneTypeSet face) {
  const auto* model = dynamic_cast<const VeskBracingModelClass*>(parent());
  VeskDrawingPlaneClass* plane = model ? model->currentDrawingPlane() : nullptr;
  if (!plane) return false;
  std::array<std::int32_t, 2> heights{};
  const std::array<TPoint3D, 2> corners = FaceCorners(*this, face);
  for (std::size_t k = 0; k < 2; ++k) {
    const TPoint3D c = corners[k];
    const VeskLineClass up(nullptr, c, TPoint3D{c.X, c.Y + 200, c.Z});
    TPoint3D meet;
    if (!plane->IntersectWithLine(up, meet)) return false;
    const double y = std::nearbyint(meet.Y);
    // The plane must meet the vertical above the corner. With the corner at 3000 and the plane at
    // 5400 the height is 2400; a plane at or below the corner fails the whole call.
    if (!std::isfinite(y) || y <= c.Y) return false;
    heights[k] = std::int32_t(std::min(std::nearbyint(double(meet.Y) - c.Y), double(INT32_MAX)));
  }
  // Heights are held per leaf, so a call for either face of a leaf changes the same object.
  VeskBracingWallHeightClass* h = face == wpt_BackIn || face == wpt_BackOut
                                      ? static_cast<VeskBracingWallHeightClass*>(p_InHeight.get())
                                      : static_cast<VeskBracingWallHeightClass*>(p_OutHeight.get());
  // The points go first, always number 1, until none is left. The top then runs straight between
  // the two heights set below.
  VeskBracingWallEdgeClass* top = h->topEdge();
  while (top->numberOfPoints() > 0) top->RemovePoint(top->GetPoint(1));
  top->setStartHeight(heights[0]);
  top->setEndHeight(heights[1]);
  return true;
}

namespace {

// The J-end corner of a face: where its plane has its origin.
TPoint3D FaceOrigin(const VeskBracingWallDataClass& wall, WallPlaneTypeSet face) {
  // The same corners that FaceCorners gives as its second element; the two switches have to stay
  // in step.
  switch (face) {
    case wpt_FrontOut: return wall.baseRectangleOut()[1];
    case wpt_FrontIn: return wall.baseRectangleOut()[2];
    case wpt_BackIn: return wall.baseRectangleIn()[1];
    case wpt_BackOut: return wall.baseRectangleIn()[2];
  }
  return wall.baseRectangleOut()[1];
}

}  // namespace

// Reuses one plane object for all faces, so each call moves the plane that earlier users of
// p_DrawingPlane may still be reading.
void VeskBracingWallDataClass::UpdateDrawingPlane(WallPlaneTypeSet face) {
  if (!p_DrawingPlane) p_DrawingPlane = std::make_unique<VeskDrawingPlaneClass>(nullptr);
  VeskDrawingPlaneClass& plane = *p_DrawingPlane;
  plane.setPlanType(dpt_UserDefined);
  plane.setOrigin(FaceOrigin(*this, face));
  double b = hasBothNodes() ? DirectionAngles3D(JNode()->point(), INode()->point()).Y - 90 : -90;
  // Brings the angle back within 180 either way without changing the direction: -200 becomes 160.
  if (std::fabs(b) > 180) b = -(b > 0 ? 1 : -1) * (360 - std::fabs(b));
  plane.planeNormal()->setNormalType(_vtSpherical);
  plane.planeNormal()->setNormalSpherical(SphericalType{0, b, 1});
  plane.FixUp();
}

namespace {

// The test takes whole numbers, so the point is rounded first and may change sides within half a
// unit of an edge. sortByAngle is for outlines whose points are not gathered in order round the
// shape.
bool InsidePolygon(const std::vector<TPointF>& outline, const TPointF& p, bool sortByAngle) {
  VeskFaceClass face(nullptr);
  for (const TPointF& q : outline) face.CreateAndAddFacePoint(TPoint3D{q.X, q.Y, 0});
  if (sortByAngle) face.SortPointsXY1();
  return face.PointIsInside(TPoint{std::int32_t(std::lround(p.X)), std::int32_t(std::lround(p.Y))});
}

}  // namespace

// A point counts when it falls in either leaf's trimmed outline; one in the gap between the leaves
// lies in neither and gives false. Height above the plane plays no part, since only local
// coordinates are compared.
bool VeskBracingWallDataClass::IsPointOnWallArea(VeskCoordinateSystemClass& plane, const TPoint3D& point) const {
  const TPointF p = plane.GlobalToLocal(point);
  for (const WallRectangle* r : {&p_WallOut, &p_WallIn}) {
    if ((*r)[0] == (*r)[3]) continue;  // a leaf of no thickness
    std::vector<TPointF> outline;
    // The first corner is repeated to close the outline.
    for (int k : {0, 1, 2, 3, 0}) outline.push_back(plane.GlobalToLocal((*r)[k]));
    if (InsidePolygon(outline, p, false)) return true;
  }
  return false;
}

// Switches both the wall's current face and the shared drawing plane to the given face, builds the
// elevation outline there and tests the node in it. Both changes touch the wall itself, which is
// why the method is not const.
bool VeskBracingWallDataClass::IsDraftNodeInsideWall(const VeskNodeClass& node, WallPlaneTypeSet face) {
  if (!hasBothNodes()) return false;
  const WallPlaneTypeSet kept = wallData.WallPlaneType;
  wallData.WallPlaneType = face;
  UpdateDrawingPlane(face);
  VeskDrawingPlaneClass& plane = *p_DrawingPlane;
  const TPointF i = plane.GlobalToLocal(INode()->point()), j = plane.GlobalToLocal(JNode()->point());
  const auto at = [](double x) { return std::int32_t(std::clamp(std::nearbyint(x), -2e9, 2e9)); };
  std::vector<TPointF> outline;
  outline.push_back(i);
  outline.push_back(TPointF{i.X, float(TopHeightOnDistance(at(i.X)))});
  // Has to be read after WallPlaneType was set above, since the call names no face.
  const VeskBracingWallEdgeClass* top = topWallEdge();
  for (int k = 1; k <= top->numberOfPoints(); ++k)
    outline.push_back(TPointF{float(j.X + top->GetPoint(k)->X()), float(j.Y + top->GetPoint(k)->Y())});
  outline.push_back(TPointF{j.X, float(TopHeightOnDistance(at(j.X)))});
  outline.push_back(j);
  outline.push_back(TPointF{j.X, float(BottomHeightOnDistance(at(j.X)))});
  const VeskBracingWallEdgeClass* bottom = bottomWallEdge();
  for (int k = bottom->numberOfPoints(); k >= 1; --k)
    outline.push_back(TPointF{float(j.X + bottom->GetPoint(k)->X()), float(j.Y + bottom->GetPoint(k)->Y())});
  outline.push_back(TPointF{i.X, float(BottomHeightOnDistance(at(i.X)))});
  outline.push_back(i);
  const bool inside = InsidePolygon(outline, plane.GlobalToLocal(node.point()), true);
  // The face is restored before the plane is rebuilt for it. The plane ends up on the wall's own
  // face, wherever it stood before the call.
  wallData.WallPlaneType = kept;
  UpdateDrawingPlane(kept);
  return inside;
}
