#include "SteelColdFormedSection.h"

#include <algorithm>
#include <cmath>

#include "SpanMaterialData.h"

namespace steel_cold_formed_section {

using Kind = ColdFormedElementKind;

struct Node {
  double x, y;
};

// The elements along a chain of nodes; ends at a bend lose t/2 + ri of
// their centre line to it, a free end nothing.
void AddChain(ColdFormedSection& s, const std::vector<Node>& nodes, const std::vector<Kind>& kinds, double ri) {
  const std::size_t n = kinds.size();
  for (std::size_t i = 0; i < n; ++i) {
    ColdFormedElement e;
    e.x1 = nodes[i].x, e.y1 = nodes[i].y, e.x2 = nodes[i + 1].x, e.y2 = nodes[i + 1].y;
    e.kind = kinds[i];
    const int bends = (i > 0 ? 1 : 0) + (i + 1 < n ? 1 : 0);
    e.flat = std::hypot(e.x2 - e.x1, e.y2 - e.y1) - bends * (s.t / 2 + ri);
    s.elements.push_back(e);
  }
  // A lip belongs to the flange it meets.
  for (std::size_t i = 0; i < n; ++i) {
    if (s.elements[i].kind != Kind::EdgeStiffened) continue;
    if (i > 0 && s.elements[i - 1].kind == Kind::Lip) s.elements[i].lip = int(i - 1);
    if (i + 1 < n && s.elements[i + 1].kind == Kind::Lip) s.elements[i].lip = int(i + 1);
  }
}

// Integral over the line of the product of two quantities that vary
// linearly along each element (Simpson's rule is exact for it).
template <class F>
double LineIntegral(const ColdFormedSection& s, const std::vector<double>& omega, F f) {
  double total = 0;
  for (std::size_t i = 0; i < s.elements.size(); ++i) {
    const ColdFormedElement& e = s.elements[i];
    const double l = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
    const double xm = (e.x1 + e.x2) / 2, ym = (e.y1 + e.y2) / 2, wm = (omega[i] + omega[i + 1]) / 2;
    total += s.t * l * (f(e.x1, e.y1, omega[i]) + 4 * f(xm, ym, wm) + f(e.x2, e.y2, omega[i + 1])) / 6;
  }
  return total;
}

// Sectorial coordinates about a pole, from 0 at the start of the line.
std::vector<double> Sectorial(const ColdFormedSection& s, double px, double py) {
  std::vector<double> w{0};
  for (const ColdFormedElement& e : s.elements)
    w.push_back(w.back() + (e.x1 - px) * (e.y2 - py) - (e.x2 - px) * (e.y1 - py));
  return w;
}

// be/b of a flat at stress f for the buckling coefficient k.
double EffectiveWidthFactor(double flat, double t, double k, double f, double E) {
  if (flat <= 0 || t <= 0 || k <= 0 || f <= 0) return 1;
  const double lambda = 1.052 / std::sqrt(k) * (flat / t) * std::sqrt(f / E);
  return lambda <= 0.673 ? 1.0 : std::min(1.0, (1 - 0.22 / lambda) / lambda);
}

}  // namespace steel_cold_formed_section

ColdFormedSection ColdFormedSectionOf(const SpanMaterialDataClass& m) {
  using namespace steel_cold_formed_section;
  ColdFormedSection s;
  s.kind = m.spanData.TypeOfSteel;
  const double D = m.basicData.Depth, B = m.basicData.Width, d = m.spanData.ColdFormedD;
  const double ri = s.ri = std::max(0.0, m.spanData.Rw);
  s.t = s.kind == TH ? m.Web_thk() : m.Flange_thk();
  const double t = s.t;
  if (!(t > 0) || !(D > 2 * t) || !(B > 2 * t)) return s;
  const double h = (D - t) / 2;
  if (s.kind == CPR || s.kind == ZPR) {
    // The web on x = 0, the top flange towards +x; a Z's bottom flange
    // towards -x. A lip of d, when deeper than t, turns in at each flange end.
    const double side = s.kind == ZPR ? -1 : 1;
    const bool lipped = d > t;
    const double b = lipped ? B - t : B - t / 2, c = d - t / 2;
    if (lipped) {
      AddChain(s, {{b, h - c}, {b, h}, {0, h}, {0, -h}, {side * b, -h}, {side * b, -h + c}},
               {Kind::Lip, Kind::EdgeStiffened, Kind::Stiffened, Kind::EdgeStiffened, Kind::Lip}, ri);
    } else {
      AddChain(s, {{b, h}, {0, h}, {0, -h}, {side * b, -h}},
               {Kind::Unstiffened, Kind::Stiffened, Kind::Unstiffened}, ri);
    }
    s.valid = true;
  } else if (s.kind == TH) {
    // Bottom flanges of sp1 on the plate's line y = 0 with lips of 0.05D up
    // at their outer edges, webs up to a top of width d at height D.
    const double s1 = m.spanData.sp1, lip = 0.05 * D + t / 2;
    if (!(s1 > t) || !(d > 2 * t) || !(B > 2 * s1 + d)) return s;
    const double left = t / 2, right = B - t / 2;
    AddChain(s,
             {{left, lip}, {left, 0}, {s1 + t / 2, 0}, {B / 2 - d / 2 + t / 2, D}, {B / 2 + d / 2 - t / 2, D},
              {B - s1 - t / 2, 0}, {right, 0}, {right, lip}},
             {Kind::Lip, Kind::EdgeStiffened, Kind::Stiffened, Kind::Stiffened, Kind::Stiffened, Kind::EdgeStiffened,
              Kind::Lip},
             ri);
    s.valid = true;
  }
  for (const ColdFormedElement& e : s.elements)
    if (!(e.flat > 0)) s.valid = false;
  return s;
}

ThinWalledProperties ThinWalledSectionProperties(const ColdFormedSection& s) {
  using namespace steel_cold_formed_section;
  ThinWalledProperties p;
  if (!s.valid || s.elements.empty()) return p;
  const std::vector<double> none(s.elements.size() + 1, 0.0);
  p.A = LineIntegral(s, none, [](double, double, double) { return 1.0; });
  if (!(p.A > 0)) return p;
  const double xc = LineIntegral(s, none, [](double x, double, double) { return x; }) / p.A;
  const double yc = LineIntegral(s, none, [](double, double y, double) { return y; }) / p.A;
  p.Ix = LineIntegral(s, none, [&](double, double y, double) { return (y - yc) * (y - yc); });
  p.Iy = LineIntegral(s, none, [&](double x, double, double) { return (x - xc) * (x - xc); });
  p.Ixy = LineIntegral(s, none, [&](double x, double y, double) { return (x - xc) * (y - yc); });
  // Shear centre from the sectorial products about the centroid.
  const std::vector<double> wc = Sectorial(s, xc, yc);
  const double Iwx = LineIntegral(s, wc, [&](double x, double, double w) { return w * (x - xc); });
  const double Iwy = LineIntegral(s, wc, [&](double, double y, double w) { return w * (y - yc); });
  const double det = p.Ix * p.Iy - p.Ixy * p.Ixy;
  if (det > 0) {
    p.x0 = (p.Iy * Iwy - p.Ixy * Iwx) / det;
    p.y0 = -(p.Ix * Iwx - p.Ixy * Iwy) / det;
  }
  // Iw of the coordinates about the shear centre, taken from their mean.
  std::vector<double> ws = Sectorial(s, xc + p.x0, yc + p.y0);
  const double mean = LineIntegral(s, ws, [](double, double, double w) { return w; }) / p.A;
  for (double& w : ws) w -= mean;
  p.Iw = LineIntegral(s, ws, [](double, double, double w) { return w * w; });
  for (const ColdFormedElement& e : s.elements) p.J += std::hypot(e.x2 - e.x1, e.y2 - e.y1) * s.t * s.t * s.t / 3;
  return p;
}

double ColdFormedEffectiveArea(const ColdFormedSection& s, double f, double E) {
  using namespace steel_cold_formed_section;
  const ThinWalledProperties p = ThinWalledSectionProperties(s);
  if (!(p.A > 0) || !(f > 0) || !(E > 0)) return p.A;
  const double t = s.t;
  double lost = 0;
  for (const ColdFormedElement& e : s.elements) {
    if (e.kind == Kind::Stiffened) lost += t * e.flat * (1 - EffectiveWidthFactor(e.flat, t, 4, f, E));
    if (e.kind == Kind::Unstiffened) lost += t * e.flat * (1 - EffectiveWidthFactor(e.flat, t, 0.43, f, E));
    if (e.kind != Kind::EdgeStiffened) continue;
    // Cl 2.4.2: the flange of flat width b and its simple lip of flat depth
    // d (overall depth Dl) as the stiffener's adequacy Is/Ia allows.
    const double b = e.flat, bt = b / t;
    const ColdFormedElement* lip = e.lip >= 0 ? &s.elements[std::size_t(e.lip)] : nullptr;
    const double d = lip ? lip->flat : 0;
    const double ds1 = d * EffectiveWidthFactor(d, t, 0.43, f, E);  // ds' of the lip alone
    const double S = 1.28 * std::sqrt(E / f);
    double k = 4, RI = 1;
    if (bt > 0.328 * S) {
      const double cap = t * t * t * t * (115 * bt / S + 5);
      const double Ia = bt < S ? std::min(399 * t * t * t * t * std::pow(bt / S - 0.328, 3), cap) : cap;
      const double n = bt < S ? std::max(0.582 - bt / (4 * S), 1.0 / 3) : 1.0 / 3;
      const double Is = d * d * d * t / 12;
      RI = Ia > 0 ? std::min(Is / Ia, 1.0) : 1.0;
      // The lip's overall depth over the flat flange, within the clause's 0.8.
      const double Db = std::min(lip ? (lip->flat + t + s.ri) / b : 0.0, 0.8);
      k = std::min(4.0, (Db <= 0.25 ? 3.57 : 4.82 - 5 * Db) * std::pow(RI, n) + 0.43);
    }
    lost += t * b * (1 - EffectiveWidthFactor(b, t, k, f, E));
    if (lip) lost += t * (d - ds1 * RI);
  }
  return std::max(0.0, p.A - lost);
}
