/*
 * Computes the elastic and plastic properties of a section made of rectangles and circular hollow
 * elements. RecalculateProperties makes one pass per axis: it finds the centroid weighted by
 * modular ratio, reduces the elements to one-dimensional strips for the plastic axis and modulus,
 * and sums the second moments. The plastic routines need strips only, so PlasticAxisOf and
 * PlasticModulusAbout also serve callers that bring their own. Changing an element does not update
 * the results; RecalculateProperties has to be called afterwards. The remaining code draws, saves
 * and restores the elements and the stored results.
 */
#include "VeskBuilUpSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"

VESK_CLASS_IMPL(VeskBuilUpElementClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskBuilUpSectionClass, VeskSelectableObjectClass)

// ---------------------------------------------------------------------------
// Element

VeskBuilUpElementClass::VeskBuilUpElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

double VeskBuilUpElementClass::effWebThick() const {
  const double t = elementData.WebThick;
  const double fyD = elementData.GradeValues * elementData.Depth;
  if (fyD <= 0) return t;
  return std::min(t, 23000.0 * t * t / fyD);
}

TVeskRectF VeskBuilUpElementClass::boundingRect() const {
  TVeskRectF r = VeskSelectableObjectClass::boundingRect();
  const auto& e = elementData;
  r.Left = std::min(r.Left, float(e.X));
  r.Right = std::max(r.Right, float(e.X + e.Width));
  r.Bottom = std::min(r.Bottom, float(e.Y));
  r.Top = std::max(r.Top, float(e.Y + e.Depth));
  return r;
}

void VeskBuilUpElementClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                    VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  const auto& e = elementData;
  pb.DMoveTo(e.X, e.Y);
  pb.DLineTo(e.X, e.Y + e.Depth);
  pb.DLineTo(e.X + e.Width, e.Y + e.Depth);
  pb.DLineTo(e.X + e.Width, e.Y);
  pb.DLineTo(e.X, e.Y);
}

void VeskBuilUpElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, elementData);
}

void VeskBuilUpElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, elementData, "VeskBuilUpElementClass");
}

// ---------------------------------------------------------------------------
// Plastic axis

PlasticStrip PlasticStrip::Band(double from, double to, double width) {
  // Stored low edge first, so a part entered upside down still has an area.
  PlasticStrip s;
  // Band(10, 4, 5) gives v = 4, e = 6 and w = 5.
  s.v = std::min(from, to);
  s.e = std::abs(to - from);
  s.w = std::abs(width);
  return s;
}

PlasticStrip PlasticStrip::Lump(double area, double at) {
  PlasticStrip s;
  s.v = at;
  s.lump = std::abs(area);
  return s;
}

namespace {

using Strip = PlasticStrip;

// Projects the elements onto one axis. With vertical set, positions run along x and the strip's
// width is the element's depth; otherwise they run along y and it is the element's width. The
// modulus is not read, so the plastic values weigh all elements by plain area.
std::vector<Strip> Strips(const VeskBuilUpElementListClass& elements, bool vertical) {
  std::vector<Strip> s;
  for (const auto& el : elements) {
    const auto& d = el->elementData;
    Strip st = vertical ? Strip::Band(d.X, d.X + d.Width, d.Depth) : Strip::Band(d.Y, d.Y + d.Depth, d.Width);
    if (d.ShapeType != est_Rectangle) {
      // Plastic action takes the whole wall: the real steel, not the
      // effective wall of the elastic values.
      st.ring = true;
      // The ring is placed about the centre of the bounding rectangle with Depth as its diameter.
      // A wall thicker than the radius gives r = 0, a full disc.
      st.R = d.Depth / 2;
      st.r = std::max(0.0, d.Depth / 2 - d.WebThick);
      st.v = (vertical ? d.X + d.Width / 2 : d.Y + d.Depth / 2) - st.R;
      st.e = d.Depth;
    }
    s.push_back(st);
  }
  return s;
}

// Area of a disc of radius R lying beyond a line at distance d from its
// centre, and the first moment of that part about the line.
struct DiscPart {
  double area, moment;
};
// The two early returns cover a line that misses the disc and keep d / R inside the range of acos.
// A whole disc has its moment as area times centre distance, -d. For a cut disc, 2/3 h^3 is the
// moment of the part about the centre, and d * area moves it to the line. With R = 10 and d = 0
// the area is 157.1 and the moment 666.7.
DiscPart DiscBeyond(double R, double d) {
  if (!(R > 0) || d >= R) return {0, 0};
  if (d <= -R) return {std::numbers::pi * R * R, -d * std::numbers::pi * R * R};
  const double h = std::sqrt(R * R - d * d);
  const double area = R * R * std::acos(d / R) - d * h;
  return {area, 2.0 / 3.0 * h * h * h - d * area};
}

// The part of a ring above (or below) the axis a: area and first moment
// about the axis, both positive.
DiscPart RingPart(const Strip& s, double a, bool above) {
  // A ring is the outer disc less the inner one. The part below comes from the same function with
  // the sign of the distance turned, since a disc is symmetric.
  const double c = s.v + s.R;
  const double d = above ? a - c : c - a;
  const DiscPart outer = DiscBeyond(s.R, d), inner = DiscBeyond(s.r, d);
  return {outer.area - inner.area, outer.moment - inner.moment};
}

// Area above the axis minus the area below: continuous and never
// increasing in a; piecewise linear while no ring is cut.
double Imbalance(const std::vector<Strip>& strips, double a) {
  double above = 0, below = 0;
  for (const Strip& s : strips) {
    if (s.ring) {
      above += RingPart(s, a, true).area;
      below += RingPart(s, a, false).area;
      continue;
    }
    if (s.lump > 0) {
      // A lump on the axis counts half on each side.
      const double share = s.v > a ? 1 : s.v < a ? 0 : 0.5;
      above += s.lump * share;
      below += s.lump * (1 - share);
      continue;
    }
    // A strip from 0 to 100 of width 10 with the axis at 30 gives 700 above and 300 below. The
    // extent is kept at zero or more because std::clamp needs its lower limit not to exceed the
    // upper one.
    const double e = std::max(0.0, s.e), top = s.v + e;
    above += s.w * std::clamp(top - a, 0.0, e);
    below += s.w * std::clamp(a - s.v, 0.0, e);
  }
  return above - below;
}

double StripArea(const Strip& s) {
  if (s.ring) return std::numbers::pi * (s.R * s.R - s.r * s.r);
  return s.lump + std::abs(s.w * s.e);
}

// Finds the position with equal area on both sides. The sorted strip edges enclose all the area,
// so the search runs from the first to the last of them.
double PlasticAxis(const std::vector<Strip>& strips) {
  double total = 0;
  std::vector<double> breaks;
  bool rings = false;
  for (const Strip& s : strips) {
    total += StripArea(s);
    // Rings and lumps make the imbalance curved or make it jump.
    rings = rings || s.ring || s.lump > 0;
    breaks.push_back(s.v);
    breaks.push_back(s.v + s.e);
  }
  if (!(total > 0))
    throw EBuilUpSectionError(
        QStringLiteral("The built-up section has no area: its plastic neutral axis cannot be found."));
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  // Relative to the total area, so the test for balance does not depend on the size of the
  // section.
  const double tolerance = 1e-12 * total;
  if (rings) {
    // Halve the interval instead.
    double lo = breaks.front(), hi = breaks.back();
    // The axis stays between lo, where more area lies above, and hi. About 40 halvings reach the
    // relative width of 1e-12; the limit of 200 ends the loop when rounding at large coordinates
    // keeps the interval wider.
    for (int i = 0; i < 200 && hi - lo > 1e-12 * (breaks.back() - breaks.front()); ++i) {
      const double mid = (lo + hi) / 2;
      (Imbalance(strips, mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }
  // The imbalance is linear between neighbouring element edges: find the
  // first edge where it is no longer positive and solve on the segment before.
  double previous = breaks.front();
  double fPrevious = Imbalance(strips, previous);
  for (std::size_t k = 1; k < breaks.size(); ++k) {
    const double b = breaks[k];
    const double f = Imbalance(strips, b);
    if (std::abs(f) <= tolerance) {
      // A gap between parts balances over a range: take its middle.
      double last = b;
      // Two equal plates from 0 to 10 and from 30 to 40 balance at both 10 and 30, which gives 20.
      for (std::size_t m = k + 1; m < breaks.size() && std::abs(Imbalance(strips, breaks[m])) <= tolerance; ++m)
        last = breaks[m];
      return (b + last) / 2;
    }
    // fPrevious is positive and f negative here, so the divisor cannot be zero. Example: a web 10
    // wide from 0 to 100 under a flange 100 wide from 100 to 120 has imbalances of 1000 at 100 and
    // -3000 at 120. The axis is 100 + 1000 * 20 / 4000 = 105, with 1500 on each side.
    if (f < 0) return previous + fPrevious * (b - previous) / (fPrevious - f);
    previous = b;
    fPrevious = f;
  }
  throw EBuilUpSectionError(
      QStringLiteral("The plastic neutral axis of the built-up section could not be found."));
}

// First moment of the areas above and below the axis about it.
double PlasticModulus(const std::vector<Strip>& strips, double a) {
  double s = 0;
  for (const Strip& st : strips) {
    if (st.ring) {
      s += RingPart(st, a, true).moment + RingPart(st, a, false).moment;
      continue;
    }
    s += st.lump * std::abs(st.v - a);
    if (!(st.e > 0)) continue;
    const double top = st.v + st.e;
    // A strip wholly on one side counts as area times the distance of its centre; a cut strip adds
    // width * height^2 / 2 on each side. For the web and flange above with the axis at 105 this
    // gives 55000 + 11250 + 1250 = 67500.
    if (top > a) s += (st.v > a) ? st.w * st.e * (st.v + st.e / 2 - a) : st.w * (top - a) * (top - a) / 2;
    if (st.v < a) s += (top < a) ? st.w * st.e * (a - st.v - st.e / 2) : st.w * (a - st.v) * (a - st.v) / 2;
  }
  return s;
}

}  // namespace

double FindPlasticAxis(const VeskBuilUpElementListClass& elements, bool vertical) {
  return PlasticAxis(Strips(elements, vertical));
}

double PlasticAxisOf(const std::vector<PlasticStrip>& strips) { return PlasticAxis(strips); }

double PlasticModulusAbout(const std::vector<PlasticStrip>& strips, double axis) {
  return PlasticModulus(strips, axis);
}

// ---------------------------------------------------------------------------
// Section

VeskBuilUpSectionClass::VeskBuilUpSectionClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

VeskBuilUpElementClass* VeskBuilUpSectionClass::CreateAndAddBuilUpElement() {
  return p_Elements.Add(std::make_unique<VeskBuilUpElementClass>(this));
}

// Works on a copy of the record and stores it only at the end, so an exception on the way leaves
// the earlier results untouched. The section's own modulus is the reference for all modular ratios
// and must be positive.
void VeskBuilUpSectionClass::RecalculateProperties() {
  const double refModulus = sectionData.ymod;
  if (!(refModulus > 0))
    throw EBuilUpSectionError(
        QStringLiteral("The built-up section has no modulus of elasticity: its properties cannot be calculated."));

  double left = 0, right = 0, bottom = 0, top = 0;
  bool first = true;
  for (const auto& el : p_Elements) {
    const auto& d = el->elementData;
    // The first element sets all four bounds; otherwise the starting zeros would pull the origin
    // into a section that lies away from it.
    if (first || d.X < left) left = d.X;
    if (first || d.X + d.Width > right) right = d.X + d.Width;
    if (first || d.Y < bottom) bottom = d.Y;
    if (first || d.Y + d.Depth > top) top = d.Y + d.Depth;
    first = false;
  }

  VeskBuilUpSectionSaveDataType r = sectionData;
  double J = 0;
  // Pass 1 measures along y and yields Cy, Sxx and Ixx; pass 2 measures along x and yields Cx, Syy
  // and Iyy.
  for (int pass = 1; pass <= 2; ++pass) {
    const bool vertical = pass == 2;
    const std::vector<Strip> strips = Strips(p_Elements, vertical);

    // Elastic centroid, every area weighted by its modular ratio; a ring
    // counts with the same area as in the second moment below.
    double nA = 0, nAv = 0;
    for (const auto& el : p_Elements) {
      const auto& d = el->elementData;
      const double n = d.ymod / refModulus;
      const double v = vertical ? d.X : d.Y, e = vertical ? d.Width : d.Depth;
      double area = el->area();
      if (d.ShapeType != est_Rectangle) {
        const double D = d.Depth, te = el->effWebThick();
        area = (D * D - (D - 2 * te) * (D - 2 * te)) * std::numbers::pi / 4;
      }
      nA += area * n;
      nAv += area * n * (v + e / 2);
    }
    // A section without elements, or with zero modulus in all of them, stops here, before the
    // division and before the plastic axis is sought.
    if (!(std::abs(nA) > 0))
      throw EBuilUpSectionError(
          QStringLiteral("The built-up section has no stiff area: its centroid cannot be found."));
    const double c = nAv / nA;

    const double axis = PlasticAxis(strips);
    const double S = PlasticModulus(strips, axis);

    // Second moment about the elastic centroid, transformed by modular ratio.
    double I = 0;
    // Reset in each pass, as both passes add up the same areas; without this the area would count
    // twice. CSA is not weighted by modular ratio.
    r.CSA = 0;
    for (const auto& el : p_Elements) {
      const auto& d = el->elementData;
      const double n = d.ymod / refModulus;
      const double v = vertical ? d.X : d.Y, e = vertical ? d.Width : d.Depth;
      double Ie, Ze, Ae;
      if (d.ShapeType == est_Rectangle) {
        const double across = vertical ? d.Width : d.Depth, along = vertical ? d.Depth : d.Width;
        Ie = across * across * across * along / 12;
        Ze = across * across * along / 6;
        Ae = d.Width * d.Depth;
      } else {
        const double D = d.Depth, te = el->effWebThick(), t = d.WebThick;
        Ie = (std::pow(D, 4) - std::pow(D - 2 * te, 4)) * std::numbers::pi / 64;
        Ze = D != 0 ? (std::pow(D, 4) - std::pow(D - 2 * t, 4)) * std::numbers::pi / (32 * D) : 0;
        Ae = (D * D - (D - 2 * te) * (D - 2 * te)) * std::numbers::pi / 4;
      }
      // An element with a zero dimension or no wall adds neither area nor stiffness.
      if (Ie == 0 || Ze == 0 || Ae == 0) continue;
      r.CSA += Ae;
      // Both shapes are symmetric: the element's centroid is its centre.
      const double dist = v + e / 2 - c;
      // Parallel axis theorem: the element's own second moment plus its area times the squared
      // distance from the section centroid.
      I += (dist * dist * Ae + Ie) * n;
    }

    if (vertical) {
      r.Cx = c;
      r.Syy = S;
      // Stored in 10^6 mm^4. A rectangle 100 wide and 200 deep has Ixx = 66.67, from which follow
      // Zxx = 66.67 / 100 * 1000 = 666.7 and, after the division below, Sxx = 1000, both in 10^3
      // mm^3.
      r.Iyy = I / 1e6;
    } else {
      r.Cy = c;
      r.Sxx = S;
      r.Ixx = I / 1e6;
    }
  }
  for (const auto& el : p_Elements) {
    const double a = el->elementData.Depth, b = el->elementData.Width;
    // The shorter side is the thickness whichever way the element stands. A plate of 10 by 100
    // gives 1000 * 100 * 0.312 = 31200, stored as 31.2. The check on bb avoids a division by zero.
    const double t = std::min(a, b), bb = std::max(a, b);
    if (bb > 0) J += t * t * t * bb * (0.333 - 0.21 * (t / bb) * (1 - std::pow(t, 4) / (12 * std::pow(bb, 4))));
  }
  r.Jxy = J / 1000;

  // From here the centroid is measured from the lower left corner of the section. This has to
  // follow the passes, which work in the elements' own coordinates, and precede the edge distances
  // below.
  r.Cx -= left;
  r.Cy -= bottom;
  // The record is packed: its fields are read by value.
  const double cy = r.Cy, cx = r.Cx;
  // The farther edge governs the elastic modulus. A centroid at 90 in a section 120 high gives
  // max(30, 90) = 90.
  const double yFar = std::max(top - bottom - cy, cy);
  const double xFar = std::max(right - left - cx, cx);
  r.Zxx = yFar > 0 ? r.Ixx / yFar * 1000 : 0;
  r.Zyy = xFar > 0 ? r.Iyy / xFar * 1000 : 0;
  r.Sxx /= 1000;
  r.Syy /= 1000;
  r.Rxx = r.CSA > 0 ? std::sqrt(r.Ixx / r.CSA) * 1000 : 0;
  r.Ryy = r.CSA > 0 ? std::sqrt(r.Iyy / r.CSA) * 1000 : 0;
  sectionData = r;
}

TVeskRectF VeskBuilUpSectionClass::boundingRect() const {
  TVeskRectF r = VeskSelectableObjectClass::boundingRect();
  for (const auto& el : p_Elements) {
    const TVeskRectF e = el->boundingRect();
    r.Left = std::min(r.Left, e.Left);
    r.Right = std::max(r.Right, e.Right);
    r.Bottom = std::min(r.Bottom, e.Bottom);
    r.Top = std::max(r.Top, e.Top);
  }
  return r;
}

void VeskBuilUpSectionClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                    VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  for (const auto& el : p_Elements) el->DrawTo(pb, settings, selectedObject, cadData);
}

// Destroys the elements, so pointers returned by CreateAndAddBuilUpElement end here; the results
// in sectionData stay.
void VeskBuilUpSectionClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Elements.Clear();
}

void VeskBuilUpSectionClass::ClearLists() {
  VeskSelectableObjectClass::ClearLists();
  p_Elements.Clear();
}

// Elements are written ahead of the base class objects.
void VeskBuilUpSectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& el : p_Elements) el->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBuilUpSectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, sectionData);
}

// Brings back the stored results as saved, without a recalculation.
void VeskBuilUpSectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, sectionData, "VeskBuilUpSectionClass");
}

// Only a child of the element class is released and cast; a null or other child passes to the base
// class.
void VeskBuilUpSectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskBuilUpElementClass::StaticClassInfo()))
    p_Elements.Add(std::unique_ptr<VeskBuilUpElementClass>(static_cast<VeskBuilUpElementClass*>(child.release())));
  else
    VeskSelectableObjectClass::RestoreObject(std::move(child));
}
