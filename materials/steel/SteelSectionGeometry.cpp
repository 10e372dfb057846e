#include "SteelSectionGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <numbers>
#include <vector>

namespace steel_geometry {
namespace {

constexpr double kPi = std::numbers::pi;

// A section's values worked from its dimensions, made once a process for
// each set of them (keyed by their bits): the default steel library asks for
// every size more than once (its area as the data is read, its values as the
// size is filled, for each country's library), and each new database folder
// builds the library again. Each caller has a table of its own.
using DimensionBits = std::array<std::uint64_t, 5>;

DimensionBits BitsOf(std::initializer_list<double> dimensions) {
  DimensionBits bits{};
  std::size_t i = 0;
  for (double x : dimensions) bits.at(i++) = std::bit_cast<std::uint64_t>(x);
  return bits;
}

template <typename Values, typename Make>
Values Remembered(const DimensionBits& key, Make make) {
  static std::mutex mutex;
  static std::map<DimensionBits, Values> made;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = made.find(key); it != made.end()) return it->second;
  }
  const Values v = make();
  const std::lock_guard<std::mutex> lock(mutex);
  made.emplace(key, v);
  return v;
}

// A piece of a section: a rectangle, or the fillet (spandrel) between two
// perpendicular faces and an arc of radius r tangent to both. A fillet's
// corner is where the faces meet; (sx, sy) point from the corner into it.
// Removed pieces carry sign -1 and lie inside the pieces they are cut from.
struct GeometryPiece {
  bool fillet = false;
  double sign = 1;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // rectangle
  double cx = 0, cy = 0, sx = 1, sy = 1, r = 0;  // fillet
};

GeometryPiece Rectangle(double x0, double y0, double x1, double y1, double sign = 1) {
  GeometryPiece p;
  p.x0 = std::min(x0, x1);
  p.x1 = std::max(x0, x1);
  p.y0 = std::min(y0, y1);
  p.y1 = std::max(y0, y1);
  p.sign = sign;
  return p;
}

GeometryPiece Fillet(double cx, double cy, double sx, double sy, double r, double sign = 1) {
  GeometryPiece p;
  p.fillet = true;
  p.cx = cx;
  p.cy = cy;
  p.sx = sx;
  p.sy = sy;
  p.r = r;
  p.sign = sign;
  return p;
}

// The fillet in its own axes: 0 <= u <= r along one face, 0 <= v <= h(u)
// with h(u) = r - sqrt(r^2 - (r - u)^2). Symmetric in u and v, so the same
// integrals serve both directions.
struct FilletIntegrals {
  double r;
  double F(double w) const {  // integral of sqrt(r^2 - w^2) dw
    const double s = std::sqrt(std::max(0.0, r * r - w * w));
    return (w * s + r * r * std::asin(std::clamp(w / r, -1.0, 1.0))) / 2;
  }
  // Area of the part with u < U.
  double H0(double U) const { return r * U - (F(r) - F(r - U)); }
  // First moment (integral of u) of the part with u < U.
  double H1(double U) const {
    const double w = r - U;
    return r * U * U / 2 - (r * (F(r) - F(w)) - std::pow(std::max(0.0, r * r - w * w), 1.5) / 3);
  }
  double area() const { return (1 - kPi / 4) * r * r; }
  double firstMoment() const { return r * r * r * (5.0 / 6 - kPi / 4); }
  double secondMoment() const { return std::pow(r, 4) * (1 - 5 * kPi / 16); }
};

// Area, first and second moment of a piece along one axis, and the area and
// first moment of the part below a line of that axis.
struct AxisView {
  bool alongX;
  double lo(const GeometryPiece& p) const { return alongX ? p.x0 : p.y0; }
  double hi(const GeometryPiece& p) const { return alongX ? p.x1 : p.y1; }
  double other(const GeometryPiece& p) const { return alongX ? p.y1 - p.y0 : p.x1 - p.x0; }
  double corner(const GeometryPiece& p) const { return alongX ? p.cx : p.cy; }
  double dir(const GeometryPiece& p) const { return alongX ? p.sx : p.sy; }

  double area(const GeometryPiece& p) const {
    if (p.fillet) return FilletIntegrals{p.r}.area();
    return (hi(p) - lo(p)) * other(p);
  }
  double moment1(const GeometryPiece& p) const {
    if (p.fillet) {
      const FilletIntegrals f{p.r};
      return corner(p) * f.area() + dir(p) * f.firstMoment();
    }
    return other(p) * (hi(p) * hi(p) - lo(p) * lo(p)) / 2;
  }
  double moment2(const GeometryPiece& p) const {
    if (p.fillet) {
      const FilletIntegrals f{p.r};
      const double c = corner(p);
      return c * c * f.area() + 2 * c * dir(p) * f.firstMoment() + f.secondMoment();
    }
    return other(p) * (std::pow(hi(p), 3) - std::pow(lo(p), 3)) / 3;
  }
  // {area, first moment} of the part of the piece below a.
  std::pair<double, double> below(const GeometryPiece& p, double a) const {
    if (!p.fillet) {
      const double t = std::clamp(a, lo(p), hi(p));
      return {(t - lo(p)) * other(p), other(p) * (t * t - lo(p) * lo(p)) / 2};
    }
    const FilletIntegrals f{p.r};
    const double c = corner(p);
    double areaPart, uPart;  // area and integral of u of the part below a
    if (dir(p) > 0) {
      const double U = std::clamp(a - c, 0.0, p.r);
      areaPart = f.H0(U);
      uPart = f.H1(U);
    } else {
      const double U = std::clamp(c - a, 0.0, p.r);
      areaPart = f.area() - f.H0(U);
      uPart = f.firstMoment() - f.H1(U);
    }
    return {areaPart, c * areaPart + dir(p) * uPart};
  }
  double extentLo(const GeometryPiece& p) const {
    return p.fillet ? std::min(corner(p), corner(p) + dir(p) * p.r) : lo(p);
  }
  double extentHi(const GeometryPiece& p) const {
    return p.fillet ? std::max(corner(p), corner(p) + dir(p) * p.r) : hi(p);
  }
};

struct AxisResult {
  double area = 0, centroid = 0, I = 0, S = 0, extent0 = 0, extent1 = 0;
};

// Properties for bending about the line of constant coordinate of the view
// (the view along y gives the horizontal axis).
AxisResult AlongAxis(const std::vector<GeometryPiece>& pieces, bool alongX) {
  const AxisView view{alongX};
  AxisResult out;
  double m1 = 0, m2 = 0;
  out.extent0 = 1e300;
  out.extent1 = -1e300;
  for (const GeometryPiece& p : pieces) {
    out.area += p.sign * view.area(p);
    m1 += p.sign * view.moment1(p);
    m2 += p.sign * view.moment2(p);
    if (p.sign > 0) {
      out.extent0 = std::min(out.extent0, view.extentLo(p));
      out.extent1 = std::max(out.extent1, view.extentHi(p));
    }
  }
  out.centroid = m1 / out.area;
  out.I = m2 - out.area * out.centroid * out.centroid;

  // Plastic neutral axis: the line halving the area (area below rises with a).
  auto belowOf = [&](double a) {
    double area = 0, moment = 0;
    for (const GeometryPiece& p : pieces) {
      const auto [pa, pm] = view.below(p, a);
      area += p.sign * pa;
      moment += p.sign * pm;
    }
    return std::pair<double, double>{area, moment};
  };
  double lo = out.extent0, hi = out.extent1;
  for (int i = 0; i < 200 && hi - lo > 1e-13 * (out.extent1 - out.extent0); ++i) {
    const double mid = (lo + hi) / 2;
    (belowOf(mid).first < out.area / 2 ? lo : hi) = mid;
  }
  const double a = (lo + hi) / 2;
  const auto [areaBelow, momentBelow] = belowOf(a);
  // integral of |s - a| = (above part) + (below part)
  out.S = (m1 - a * out.area) - 2 * (momentBelow - a * areaBelow);
  return out;
}

SectionValues Combine(const std::vector<GeometryPiece>& pieces) {
  const AxisResult x = AlongAxis(pieces, true);   // across the width
  const AxisResult y = AlongAxis(pieces, false);  // up the depth
  SectionValues v;
  v.area = y.area;
  v.xc = x.centroid;
  v.yc = y.centroid;
  v.Ix = y.I;
  v.Iy = x.I;
  v.Zx = v.Ix / std::max(y.centroid - y.extent0, y.extent1 - y.centroid);
  v.Zy = v.Iy / std::max(x.centroid - x.extent0, x.extent1 - x.centroid);
  v.Sx = y.S;
  v.Sy = x.S;
  v.rx = std::sqrt(v.Ix / v.area);
  v.ry = std::sqrt(v.Iy / v.area);
  return v;
}

}  // namespace

namespace {

SectionValues ISectionOf(double D, double B, double tf, double tw, double r) {
  const double xl = (B - tw) / 2, xr = (B + tw) / 2;
  std::vector<GeometryPiece> pieces{Rectangle(0, 0, B, tf), Rectangle(0, D - tf, B, D), Rectangle(xl, tf, xr, D - tf)};
  if (r > 0) {
    pieces.push_back(Fillet(xl, tf, -1, 1, r));
    pieces.push_back(Fillet(xr, tf, 1, 1, r));
    pieces.push_back(Fillet(xl, D - tf, -1, -1, r));
    pieces.push_back(Fillet(xr, D - tf, 1, -1, r));
  }
  SectionValues v = Combine(pieces);
  // Flanges and web as rectangles, and the web-flange junctions with their
  // fillets (El Darwish and Johnston).
  const double D1 = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  v.J = 2.0 / 3 * (B - 0.63 * tf) * std::pow(tf, 3) + (D - 2 * tf) * std::pow(tw, 3) / 3 +
        2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D1, 4);
  v.Iw = v.Iy * (D - tf) * (D - tf) / 4;
  return v;
}

}  // namespace

SectionValues ISection(double D, double B, double tf, double tw, double r) {
  return Remembered<SectionValues>(BitsOf({D, B, tf, tw, r}), [&] { return ISectionOf(D, B, tf, tw, r); });
}

namespace {

SectionValues ChannelOf(double D, double B, double tf, double tw, double r) {
  std::vector<GeometryPiece> pieces{Rectangle(0, 0, B, tf), Rectangle(0, D - tf, B, D), Rectangle(0, tf, tw, D - tf)};
  if (r > 0) {
    pieces.push_back(Fillet(tw, tf, 1, 1, r));
    pieces.push_back(Fillet(tw, D - tf, 1, -1, r));
  }
  SectionValues v = Combine(pieces);
  // Torsion: the flanges (one free end each), the clear web and the two
  // corner junctions with their fillets.
  const double flange = B * std::pow(tf, 3) * (1.0 / 3 - 0.105 * (tf / B) * (1 - std::pow(tf / B, 4) / 192));
  const double alpha = (tw / tf) * (0.07 + 0.076 * r / tf);
  const double Dj = 2 * ((3 * r + tf + tw) - std::sqrt(2 * (2 * r + tf) * (2 * r + tw)));
  v.J = 2 * flange + (D - 2 * tf) * std::pow(tw, 3) / 3 + 2 * alpha * std::pow(Dj, 4);
  // Warping: the sectorial coordinate of the wall's mid-line (web mid-line
  // at x = 0, flange mid-lines h apart) over the real area, fillets counted
  // with the flanges. About a pole at distance e behind the web, a flange
  // point at x has w = (h/2)(e - x) and a web point at y has w = e y; e puts
  // the pole at the shear centre (the integral of w y vanishes).
  const double h = D - tf, x0 = -tw / 2, x1 = B - tw / 2, xf = tw / 2;
  const FilletIntegrals fi{r};
  const double filletArea = r > 0 ? fi.area() : 0, filletU = r > 0 ? fi.firstMoment() : 0,
               filletUU = r > 0 ? fi.secondMoment() : 0;
  // One flange with its fillet: area, and first and second moments in x.
  const double Af = tf * (x1 - x0) + filletArea;
  const double M1 = tf * (x1 * x1 - x0 * x0) / 2 + filletArea * xf + filletU;
  const double M2 = tf * (std::pow(x1, 3) - std::pow(x0, 3)) / 3 + filletArea * xf * xf + 2 * xf * filletU + filletUU;
  const double webI = tw * std::pow(D - 2 * tf, 3) / 12;
  const double flanges = h * h / 2;  // both flanges' (h/2)^2
  const double e = flanges * M1 / (flanges * Af + webI);
  v.Iw = flanges * (e * e * Af - 2 * e * M1 + M2) + e * e * webI;
  return v;
}

}  // namespace

SectionValues Channel(double D, double B, double tf, double tw, double r) {
  return Remembered<SectionValues>(BitsOf({D, B, tf, tw, r}), [&] { return ChannelOf(D, B, tf, tw, r); });
}

SectionValues CircularHollow(double D, double t) {
  SectionValues v;
  const double di = D - 2 * t;
  v.area = kPi / 4 * (D * D - di * di);
  v.xc = v.yc = D / 2;
  v.Ix = v.Iy = kPi / 64 * (std::pow(D, 4) - std::pow(di, 4));
  v.Zx = v.Zy = v.Ix / (D / 2);
  v.Sx = v.Sy = (std::pow(D, 3) - std::pow(di, 3)) / 6;
  v.rx = v.ry = std::sqrt(v.Ix / v.area);
  v.J = 2 * v.Ix;
  v.Iw = 0;
  return v;
}

namespace {

SectionValues RectangularHollowOf(double D, double B, double t, double ro) {
  std::vector<GeometryPiece> pieces{Rectangle(0, 0, B, D), Rectangle(t, t, B - t, D - t, -1)};
  if (ro > 0) {
    pieces.push_back(Fillet(0, 0, 1, 1, ro, -1));
    pieces.push_back(Fillet(B, 0, -1, 1, ro, -1));
    pieces.push_back(Fillet(0, D, 1, -1, ro, -1));
    pieces.push_back(Fillet(B, D, -1, -1, ro, -1));
  }
  const double ri = ro - t;
  if (ri > 0) {
    pieces.push_back(Fillet(t, t, 1, 1, ri));
    pieces.push_back(Fillet(B - t, t, -1, 1, ri));
    pieces.push_back(Fillet(t, D - t, 1, -1, ri));
    pieces.push_back(Fillet(B - t, D - t, -1, -1, ri));
  }
  SectionValues v = Combine(pieces);
  // Thin-walled closed section on the wall's mid-line, corners of radius
  // ro - t/2: J = t^3 p / 3 + 4 Ah^2 t / p.
  const double rm = std::max(0.0, ro - t / 2);
  const double p = 2 * ((B - t) + (D - t)) - 2 * rm * (4 - kPi);
  const double Ah = (B - t) * (D - t) - rm * rm * (4 - kPi);
  v.J = std::pow(t, 3) * p / 3 + 4 * Ah * Ah * t / p;
  v.Iw = 0;
  return v;
}

}  // namespace

SectionValues RectangularHollow(double D, double B, double t, double ro) {
  return Remembered<SectionValues>(BitsOf({D, B, t, ro}), [&] { return RectangularHollowOf(D, B, t, ro); });
}

namespace {

struct OutlinePoint {
  double x, y;
};

// The outline as a counter-clockwise polygon, each arc cut into short chords
// whose error lies far below the data's precision.
class OutlinePolygon {
 public:
  void Point(double x, double y) { p_Points.push_back({x, y}); }
  // From angle a0 to a1 (degrees) about (cx, cy).
  void Arc(double cx, double cy, double r, double a0, double a1) {
    if (r <= 0) {
      Point(cx, cy);
      return;
    }
    constexpr int kSteps = 720;
    for (int i = 0; i <= kSteps; ++i) {
      const double a = (a0 + (a1 - a0) * i / kSteps) * kPi / 180;
      Point(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  const std::vector<OutlinePoint>& points() const { return p_Points; }

 private:
  std::vector<OutlinePoint> p_Points;
};

// Area, first moment and second moment in v of a polygon given in (u, v).
struct PolygonMoments {
  double area = 0, mv = 0, mvv = 0;
};

PolygonMoments MomentsOf(const std::vector<OutlinePoint>& poly) {
  PolygonMoments m;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const OutlinePoint& a = poly[i];
    const OutlinePoint& b = poly[(i + 1) % n];
    const double c = a.x * b.y - b.x * a.y;
    m.area += c / 2;
    m.mv += (a.y + b.y) * c / 6;
    m.mvv += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
  }
  return m;
}

// The part of a polygon with v <= level (one half-plane clip: a concave
// outline may leave zero-width bridges, which add nothing to the integrals).
std::vector<OutlinePoint> Below(const std::vector<OutlinePoint>& poly, double level) {
  std::vector<OutlinePoint> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const OutlinePoint& a = poly[i];
    const OutlinePoint& b = poly[(i + 1) % n];
    const bool aIn = a.y <= level, bIn = b.y <= level;
    if (aIn) out.push_back(a);
    if (aIn != bIn) {
      const double t = (level - a.y) / (b.y - a.y);
      out.push_back({a.x + (b.x - a.x) * t, level});
    }
  }
  return out;
}

// The area of Below(poly, level) without making it: the same points in the
// same order, so the same sums to the last bit. The bisection of AboutAxis
// asks for it some forty times an axis, and a new polygon each time was most
// of the default steel library's build.
double AreaBelow(const std::vector<OutlinePoint>& poly, double level) {
  double area = 0;
  const size_t n = poly.size();
  bool any = false;
  OutlinePoint first{0, 0}, prev{0, 0};
  auto add = [&](const OutlinePoint& p) {
    if (any) {
      area += (prev.x * p.y - p.x * prev.y) / 2;
    } else {
      first = p;
      any = true;
    }
    prev = p;
  };
  for (size_t i = 0; i < n; ++i) {
    const OutlinePoint& a = poly[i];
    const OutlinePoint& b = poly[(i + 1) % n];
    const bool aIn = a.y <= level, bIn = b.y <= level;
    if (aIn) add(a);
    if (aIn != bIn) {
      const double t = (level - a.y) / (b.y - a.y);
      add({a.x + (b.x - a.x) * t, level});
    }
  }
  if (any) area += (prev.x * first.y - first.x * prev.y) / 2;
  return area;
}

struct RotatedAxis {
  double I = 0, Z = 0, S = 0, c = 0;
};

// Bending about the axis through the centroid at angle theta from x: v is
// the distance across it.
RotatedAxis AboutAxis(const std::vector<OutlinePoint>& outline, double xc, double yc, double theta) {
  const double cs = std::cos(theta), sn = std::sin(theta);
  std::vector<OutlinePoint> rotated;
  rotated.reserve(outline.size());
  double vmin = 1e300, vmax = -1e300;
  for (const OutlinePoint& p : outline) {
    const double dx = p.x - xc, dy = p.y - yc;
    const OutlinePoint q{dx * cs + dy * sn, -dx * sn + dy * cs};
    vmin = std::min(vmin, q.y);
    vmax = std::max(vmax, q.y);
    rotated.push_back(q);
  }
  const PolygonMoments whole = MomentsOf(rotated);
  RotatedAxis out;
  out.I = whole.mvv;  // about the centroid, where the first moment vanishes
  out.c = std::max(-vmin, vmax);
  out.Z = out.c > 0 ? out.I / out.c : 0;
  double lo = vmin, hi = vmax;
  for (int i = 0; i < 200 && hi - lo > 1e-12 * (vmax - vmin); ++i) {
    const double mid = (lo + hi) / 2;
    (AreaBelow(rotated, mid) < whole.area / 2 ? lo : hi) = mid;
  }
  const double a = (lo + hi) / 2;
  const PolygonMoments below = MomentsOf(Below(rotated, a));
  out.S = (whole.mv - a * whole.area) - 2 * (below.mv - a * below.area);
  return out;
}

AngleValues AngleOf(double D, double B, double t, double r1, double r2) {
  // A toe rounded by more than the thickness is round across it (a thin
  // 75x75x5EA lists 5 on 4.6).
  r2 = std::min(r2, t);
  std::vector<GeometryPiece> pieces{Rectangle(0, 0, B, t), Rectangle(0, t, t, D)};
  if (r1 > 0) pieces.push_back(Fillet(t, t, 1, 1, r1));
  if (r2 > 0) {
    pieces.push_back(Fillet(B, t, -1, -1, r2, -1));
    pieces.push_back(Fillet(t, D, -1, -1, r2, -1));
  }
  AngleValues v;
  static_cast<SectionValues&>(v) = Combine(pieces);

  OutlinePolygon o;
  o.Point(0, 0);
  o.Point(B, 0);
  o.Arc(B - r2, t - r2, r2, 0, 90);
  o.Arc(t + r1, t + r1, r1, 270, 180);
  o.Arc(t - r2, D - r2, r2, 0, 90);
  o.Point(0, D);
  // The product of inertia about the centroid, from the outline.
  double ixy = 0;
  const auto& pts = o.points();
  for (size_t i = 0; i < pts.size(); ++i) {
    const OutlinePoint a{pts[i].x - v.xc, pts[i].y - v.yc};
    const OutlinePoint b{pts[(i + 1) % pts.size()].x - v.xc, pts[(i + 1) % pts.size()].y - v.yc};
    const double c = a.x * b.y - b.x * a.y;
    ixy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * c / 24;
  }
  v.Ixy = ixy;
  // Principal directions: tan 2a = -2 Ixy / (Ix - Iy) for the axis of the
  // larger moment.
  const double theta = 0.5 * std::atan2(-2 * ixy, v.Ix - v.Iy);
  v.alpha = theta * 180 / kPi;
  const RotatedAxis major = AboutAxis(pts, v.xc, v.yc, theta);
  const RotatedAxis minor = AboutAxis(pts, v.xc, v.yc, theta + kPi / 2);
  v.Ip = major.I;
  v.Zp = major.Z;
  v.Sp = major.S;
  v.cp = major.c;
  v.rp = std::sqrt(v.Ip / v.area);
  v.In = minor.I;
  v.Zn = minor.Z;
  v.Sn = minor.S;
  v.cn = minor.c;
  v.rn = std::sqrt(v.In / v.area);

  // Torsion (Roark, Table 10.7, an L with a fillet): the leg B as a whole
  // rectangle, the leg D from the inner face, and the junction's inscribed
  // circle of diameter Dj.
  const double a = B, c = D - t;
  const double k1 = a * std::pow(t, 3) * (1.0 / 3 - 0.21 * (t / a) * (1 - std::pow(t / a, 4) / 12));
  const double k2 = c * std::pow(t, 3) * (1.0 / 3 - 0.105 * (t / c) * (1 - std::pow(t / c, 4) / 192));
  const double alphaJ = 0.07 + 0.076 * r1 / t;
  const double Dj = 2 * ((3 * r1 + 2 * t) - std::sqrt(2 * (2 * r1 + t) * (2 * r1 + t)));
  v.J = k1 + k2 + alphaJ * std::pow(Dj, 4);
  const double bm = B - t / 2, dm = D - t / 2;
  v.Iw = std::pow(t, 3) * (std::pow(bm, 3) + std::pow(dm, 3)) / 36;
  return v;
}

}  // namespace

AngleValues Angle(double D, double B, double t, double r1, double r2) {
  return Remembered<AngleValues>(BitsOf({D, B, t, r1, r2}), [&] { return AngleOf(D, B, t, r1, r2); });
}

}  // namespace steel_geometry
