// A wall's footprint on plan and the points along it.
#include <algorithm>
#include <cmath>

#include "VeskBracingWallData.h"
#include "VeskNode.h"

namespace {

TPoint3D Offset(const TPoint3D& p, double nx, double nz, double t) {
  return TPoint3D{float(p.X + nx * t), p.Y, float(p.Z + nz * t)};
}

}  // namespace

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
  const double t2 = o;
  const double t3 = n < 1 ? o : o + g;
  const double t4 = o >= 1 && n >= 1 ? o + g + n : o < 1 ? n : o;
  const auto line = [&](double t) { return std::array<TPoint3D, 2>{Offset(i, nx, nz, t), Offset(j, nx, nz, t)}; };
  const auto l1 = line(0), l2 = line(t2), l3 = line(t3), l4 = line(t4);
  p_BaseOut = {l1[0], l1[1], l2[1], l2[0]};
  p_BaseIn = {l3[0], l3[1], l4[1], l4[0]};
  p_WallOut = p_BaseOut;
  p_WallIn = p_BaseIn;
}

TPoint3D VeskBracingWallDataClass::CalcMidCoordinate() const { return GetPoint3DOnWall(true, 0.5); }

TPoint3D VeskBracingWallDataClass::GetPoint3DOnWall(bool fromIPoint, double ratio) const {
  if (!hasBothNodes()) return {};
  const TPoint3D i = INode()->point(), j = JNode()->point();
  const double r = fromIPoint ? ratio : 1 - ratio;
  return TPoint3D{float(i.X + (double(j.X) - i.X) * r), float(i.Y + (double(j.Y) - i.Y) * r),
                  float(i.Z + (double(j.Z) - i.Z) * r)};
}

bool VeskBracingWallDataClass::IsPointOnWall(const TPoint3D& p, double tolerance) const {
  if (!hasBothNodes()) return false;
  const TPoint3D a = INode()->point(), b = JNode()->point();
  const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
  const double vx = double(p.X) - a.X, vy = double(p.Y) - a.Y, vz = double(p.Z) - a.Z;
  const double squared = ux * ux + uy * uy + uz * uz;
  const double t = squared > 1e-12 ? std::clamp((vx * ux + vy * uy + vz * uz) / squared, 0.0, 1.0) : 0.0;
  return std::hypot(vx - t * ux, vy - t * uy, vz - t * uz) < tolerance;
}
