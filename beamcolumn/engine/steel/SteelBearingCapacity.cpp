/*
 * Works out how much load a steel span can take where it bears on something, and how hard a bolt
 * or screw group is worked. Webs in bearing and stiffeners share one pattern: the lesser of a
 * yield capacity and a buckling capacity from the column curve of
 * CalculateCompressionCapacity4100. CheckLoadBearingStiffener adds to the bare web's Rby, so that
 * value has to be known first. Fasteners go from group to single-fastener capacity, then to the
 * worst fastener's force and its ratio. Stresses times mm^2 give N, divided by 1000 for kN. The
 * functions share only constant tables.
 */
#include "SteelBearingCapacity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "HollowSectionCorners.h"
#include "SpanMaterialData.h"
#include "SteelActionCapacity.h"
#include "SteelSectionCapacity.h"

namespace {

// Screws by designation (gauge.threads): shear capacity, N.
struct SteelScrewRow {
  double designation, shear, diameter;
};
constexpr SteelScrewRow kSteelScrews[] = {
    {10.16, 6800, 4.88}, {10.24, 6200, 4.88}, {12.11, 8400, 5.59}, {12.14, 8800, 5.59},
    {12.24, 9000, 5.59}, {14.10, 10900, 6.30}, {14.20, 11200, 6.30},
};

// Null means the value is no listed designation; callers then read it as a plain diameter in mm.
// The tolerance is far below the 0.01 step between designations.
const SteelScrewRow* SteelScrewByDesignation(double value) {
  for (const SteelScrewRow& r : kSteelScrews)
    if (std::abs(r.designation - value) < 1e-6) return &r;
  return nullptr;
}

// Core (minor diameter) areas of ISO metric coarse bolts, AS 1275, mm^2.
struct SteelBoltCoreRow {
  double diameter, Ac;
};
constexpr SteelBoltCoreRow kSteelBoltCores[] = {
    {12, 76.2}, {16, 144}, {20, 225}, {24, 324}, {30, 519}, {36, 759},
};

double SteelBoltCoreArea(double d) {
  for (const SteelBoltCoreRow& r : kSteelBoltCores)
    if (std::abs(r.diameter - d) < 1e-6) return r.Ac;
  return std::numbers::pi * (0.8 * d) * (0.8 * d) / 4;  // below every tabled core
}

double SteelBoltCapacity4100(const SpanMaterialDataClass& m, const SteelFastenerGroup& g) {
  const double d = g.shankDiameter;
  // Cl 9.3.2.1 with the threads in the shear plane: 0.62 fuf Ac, fuf 400 of
  // grade 4.6, the lower grade, as the fastener names none.
  double shear = 0.62 * 400 * SteelBoltCoreArea(d);
  const double web = 3.2 * 0.8 * d * m.Web_thk() * SteelWebYield(m);
  double plate = 3.2 * 0.8 * d * g.plateThickness * g.plateGrade;
  // A plate on each side gives two shear planes and two plates in bearing, while the one web
  // between them still takes the whole load, so web is not doubled.
  if (g.platesBothSides) {
    shear *= 2;
    plate *= 2;
  }
  return std::min({shear, web, plate});
}

double SteelScrewBearing(const SpanMaterialDataClass& m, const SteelFastenerGroup& g, double d,
                         SteelFastenerCapacity& c) {
  double t1 = m.Web_thk(), fu1 = SteelWebYield(m);
  double t2 = g.plateThickness, fu2 = g.plateGrade;
  // After the swap t1 is the thinner sheet, so the ratio t2/t1 below is at least 1. Pull-out must
  // keep the order, as it depends on the plate t2 itself.
  if (t2 < t1 && !g.loadInTension) {
    std::swap(t1, t2);
    std::swap(fu1, fu2);
  }
  c.thicknessRatio = SteelRatioOrZero(t2, t1);
  c.diaRatio = SteelRatioOrZero(d, t1);
  if (g.loadInTension) return t2 < 0.9 ? 0 : 0.85 * t2 * d * fu2;  // pull-out
  const double thinner =
      std::min({4.2 * std::sqrt(t2 * t2 * t2 * d) * fu2, g.bearingFactor * t1 * d * fu1, g.bearingFactor * t2 * d * fu2});
  const double thicker = std::min(2.7 * t1 * d * fu1, 2.7 * t2 * d * fu2);
  if (c.thicknessRatio <= 1) return thinner;
  if (c.thicknessRatio >= 2.5) return thicker;
  // Linear between the two forms: a ratio of 1.75 is (1.75 - 1) / 1.5 = 0.5, halfway from thinner
  // to thicker.
  return thinner + (c.thicknessRatio - 1) / 1.5 * (thicker - thinner);
}

}  // namespace

double SteelWebClearDepth(const SpanMaterialDataClass& m) {
  const double D = m.basicData.Depth;
  switch (m.spanData.TypeOfSteel) {
    case UB:
    case UC:
    case CH:
    case TFB: return std::max(0.0, D - 2 * m.Flange_thk());
    default: return D;
  }
}

SteelWebBearing CalculateSteelWebBearing(const SpanMaterialDataClass& m, double Rbl, bool atEnd) {
  SteelWebBearing b;
  const double D = m.basicData.Depth, tf = m.Flange_thk(), tw = m.Web_thk();
  const double fyw = SteelWebYield(m);
  // The bearing length counts in whole millimetres, rounded down: 49.8 becomes 49, a negative one
  // 0.
  const double bl = std::trunc(std::max(0.0, Rbl));
  if (m.spanData.TypeOfSteel == RHS || m.spanData.TypeOfSteel == SHS) {
    // The section's own outside corner radius (Cl 5.13.3 ks = 2 ro/t - 1).
    const double ro = m.spanData.Ro > 0 ? m.spanData.Ro : HollowOuterCornerRadius(D, m.basicData.Width, tw);
    const double ks = 2 * ro / tw - 1;
    const double d5 = D - 2 * ro;
    // Fig 5.13.1.1: 1:2.5 through the flange (bbf), then 1:1 down the flat
    // of each web to its mid-depth (bb). Cl 5.13.4 takes the two webs as a
    // column of area An = 2 bb t.
    double Le = 0, ap = 0;
    if (atEnd) {
      Le = 3.8 * d5;
      ap = std::sqrt(2 + ks * ks) - ks;
      b.Bbf = 2.5 * tw + bl;
      b.Bb = b.Bbf + d5 / 2;
    } else {
      Le = 3.5 * d5;
      b.Bbf = 5 * tw + bl;
      b.Bb = b.Bbf + d5;
      const double v = d5 / tw;
      const double apm = 1 / ks + 0.5 / v;
      ap = (0.5 / ks) * (1 + (1 - apm * apm) * (1 + ks / v - (1 - 0.25 * apm * apm / (v * v))));
    }
    b.d1 = d5;
    b.Le = Le;
    b.Ns = 2 * b.Bb * tw * fyw / 1000;
    // A wall thickness of 0 makes ks and ap non-finite; the yield capacity is then 0 instead of a
    // NaN that would spread into Rb.
    b.Rby = std::isfinite(b.Ns * ap) ? b.Ns * ap : 0;
  } else {
    b.d1 = SteelWebClearDepth(m);
    // At an end the load spreads to one side only, elsewhere to both. With bl 50, tf 10 and d1
    // 180, Bbf is 75 and Bb 165 at an end, against 100 and 280 inside the span.
    b.Bbf = atEnd ? bl + 2.5 * tf : bl + 5 * tf;
    b.Bb = atEnd ? b.Bbf + b.d1 / 2 : b.Bbf + b.d1;
    b.Rby = 1.25 * b.Bbf * tw * fyw / 1000;
    b.Le = 2.5 * b.d1;
    b.Ns = tw * b.Bb * fyw / 1000;
  }
  // The web's own yield stress throughout: it is the web that buckles.
  const SteelCompressionCapacity column = CalculateCompressionCapacity4100(b.Le, fyw, tw, 0.5, b.Ns, 1);
  b.Rbb = column.Nc;
  b.lamn = column.lamn;
  b.alphaC = column.alphaC;
  b.Rb = std::min(b.Rby, b.Rbb);
  return b;
}

// Capacity is tested before the load, so no capacity gives 999 even for P = 0, unlike
// SteelActionRatio. Rb is of one piece: P 120 on two pieces with phi 0.9 and Rb 100 gives 120 /
// 180 = 0.67.
double SteelWebBearingRatio(double P, int pieces, double phi, double Rb) {
  const double cap = std::max(1, pieces) * phi * Rb;
  if (!std::isfinite(P) || !std::isfinite(cap) || cap <= 1e-9) return 999.0;
  return std::min(std::abs(P) / cap, 999.0);
}

SteelColdFormedBearing CalculateWebBearingCapacity4600(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                       double Rbl, bool atEnd) {
  SteelColdFormedBearing b;
  const SteelType kind = m.spanData.TypeOfSteel;
  const double D = m.basicData.Depth, B = m.basicData.Width, tf = m.Flange_thk(), tw = m.Web_thk();
  b.t = tw;
  b.mt = tw / 1.905;
  double dv = D, d7 = 0, tb = tf;
  // Number of webs sharing the load; the capacity of one is multiplied by it at the end.
  int count = kind == TH ? 2 : 1;
  if (axis != lat_YAxis) {
    b.Thta = kind == TH ? 80 : 90;
    d7 = tf - 2 * m.spanData.Ro;
    b.fyw = SteelWebYield(m);
    b.fyf = SteelFlangeYield(m);
  } else {
    dv = B - 2 * tw;
    b.fyw = b.fyf = SteelFlangeYield(m);
    count = 4;
    tb = tw;
  }
  b.k = b.fyw / 228;
  // Must come before the divisions by t that follow.
  if (tw <= 0) return b;
  b.Lb = std::max(0.0, std::trunc(Rbl));
  b.Lbw = b.Lb + (atEnd ? 2.5 : 5) * tb;
  const double t = tw, rt = b.ri / t;
  b.c1 = 1.22 - 0.22 * b.k;
  b.c2 = std::min(1.0, 1.06 - 0.03 * rt);
  b.c3 = 1.33 - 0.33 * b.k;
  b.c4 = std::max(0.5, std::min(1.0, 1.15 - 0.075 * rt));
  b.c5 = std::max(0.6, 1.49 - 0.53 * b.k);
  b.c6 = 0.88 + 0.12 * b.mt;
  // Both branches meet at d7/t = 150, where 1 + 150 / 750 = 1.2.
  b.c7 = d7 / t > 150 ? 1.2 : 1 + (d7 / t) / 750;
  // An upright web (90 degrees) gives 1; the 80 degrees of TH gives 0.7 + 0.3 x 0.79 = 0.937.
  b.Cthta = 0.7 + 0.3 * (b.Thta / 90) * (b.Thta / 90);
  const double f = kind == LSB ? 1.28 : 1.0;
  // The bearing term takes the bearing's own length: the form was fitted on
  // it, not on a spread through the flange.
  const double N = b.Lb;
  if (atEnd) {
    b.Rbw = f * 10 * t * t * b.fyw * b.c3 * b.c4 * b.Cthta * (1 - 0.00183 * dv / t) * (1 + 0.01 * N / t);
    if (kind == LSB) b.Rbf = (1 + 0.126 * std::sqrt(b.Lb / t)) * f * 10 * t * t * b.fyf * b.c7;
  } else {
    b.Rbw = f * 16.3 * t * t * b.fyw * b.c1 * b.c2 * b.Cthta * (1 - 0.00138 * dv / t) * (1 + 0.007 * N / t);
    if (kind == LSB) b.Rbf = (1 + 0.217 * std::sqrt(b.Lb / t)) * f * 15 * t * t * b.fyf * b.c5 * b.c6;
  }
  // A web too slender for the form carries nothing rather than a negative load.
  b.Rbw = std::max(0.0, b.Rbw);
  // Rbf is worked out for LSB alone; 0 means there is no flange term, not a flange without
  // strength.
  const double one = b.Rbf != 0 ? std::min(b.Rbw, b.Rbf) : b.Rbw;
  b.Rb = count * one / 1000;
  return b;
}

// Interaction ratio, passing up to 1. Ratios of 0.6 and 0.7 give (0.6 + 0.749) / 1.42 = 0.95. A
// full moment without bearing gives just 0.70, so this does not replace the separate checks.
double SteelColdFormedBearingBendingRatio(double momentRatio, double bearingRatio) {
  return (std::abs(momentRatio) + 1.07 * std::abs(bearingRatio)) / 1.42;
}

SteelBearingStiffener CheckLoadBearingStiffener(const SpanMaterialDataClass& m, double depth, double thickness,
                                                double Rby, double P, int pieces, double phi) {
  SteelBearingStiffener s;
  const SteelType kind = m.spanData.TypeOfSteel;
  const double fy = SteelFlangeYield(m), tw = m.Web_thk();
  const int sides = kind == UB || kind == UC ? 2 : 1;
  // One web's stiffeners: the check divides the load among the pieces.
  const double As = sides * depth * thickness;
  s.Rsy = As * fy / 1000 + Rby;
  // Leaves before the division by the root of fy / 250.
  if (fy <= 0) {
    s.ratio = 999.0;
    return s;
  }
  s.Aef = tw * 17.5 * tw / std::sqrt(fy / 250) + As;
  s.Ns = s.Aef * fy / 1000;
  // The stiffeners' plate across the web, thickness by (tw + sides x depth).
  const double across = tw + sides * depth;
  s.Ie = thickness * across * across * across / 12;
  // Radius of gyration of stiffeners and web strip together. For a UB with tw 6, fy 250 and 50 x
  // 10 plates: Aef = 630 + 1000, across = 106, Ie = 992513, so Rj = 24.7 mm.
  s.Rj = std::sqrt(SteelRatioOrZero(s.Ie, s.Aef));
  s.Le = m.basicData.Depth - 2 * m.Flange_thk();
  // The test on Rj is needed because the column function returns the full Ns for a length of 0 or
  // less, whatever the radius.
  s.Rsb = s.Rj > 0 ? CalculateCompressionCapacity4100(s.Le, fy, s.Rj, 0.5, s.Ns, 1).Nc : 0;
  s.Rs = std::min(s.Rsb, s.Rsy);
  s.ratio = SteelWebBearingRatio(P, pieces, phi, s.Rs);
  return s;
}

// The same field holds a designation or a diameter: 14.10 gives 6.30 mm, an unlisted 6 stays 6 mm.
double SteelScrewDiameter(double shankDiameter) {
  const SteelScrewRow* row = SteelScrewByDesignation(shankDiameter);
  return row ? row->diameter : shankDiameter;
}

SteelFastenerCapacity CalculateSteelFastenerCapacity(const SpanMaterialDataClass& m, const SteelFastenerGroup& g) {
  SteelFastenerCapacity c;
  const double tw = m.Web_thk();
  if (g.kind == SteelFastenerKind::Bolt) {
    if (ColdFormedSteelKind(m.spanData.TypeOfSteel)) {
      c.capacityFactor = 0.6;
      // AS/NZS 4600 Cl 5.3 covers sheets of 0.42 to 4.76 mm only.
      if (tw >= 0.42 && tw <= 4.76) {
        c.diaRatio = SteelRatioOrZero(g.shankDiameter, tw);
        c.charCap = g.modFactor * g.bearingFactor * g.shankDiameter * tw * SteelFlangeYield(m);
      }
    } else {
      c.capacityFactor = 0.8;
      c.charCap = SteelBoltCapacity4100(m, g);
    }
  } else if (g.kind == SteelFastenerKind::Screw) {
    c.capacityFactor = 0.5;
    const double d = SteelScrewDiameter(g.shankDiameter);
    const SteelScrewRow* row = SteelScrewByDesignation(g.shankDiameter);
    // Half the tabled shear, so a 12.14 screw is limited to 4400 N and, with the factor 0.5, to
    // 2.2 kN. An unlisted screw takes 450 MPa on a core of 0.8 d.
    const double shear = row ? row->shear / 2.0 : std::numbers::pi * (0.8 * d) * (0.8 * d) / 4 * 450;
    c.charCap = std::min(SteelScrewBearing(m, g, d, c), shear);
  }
  c.connectCapacity = c.capacityFactor * c.charCap / 1000;
  return c;
}

// Elastic group analysis: each fastener takes an equal share of F2 and F3 plus a moment force
// proportional to its distance from the centroid. Returns the largest resultant in kN; row and
// column counts below 1 count as 1.
double SteelFastenerGroupForce(const SteelFastenerGroup& g, double M, double F2, double F3) {
  const int rows = std::max(1, g.numberOfRow), columns = std::max(1, g.numberOfColumn);
  const int n = rows * columns;
  const double Mnmm = M * 1000;  // kNm to kN mm
  // Fastener positions about the group's centroid: rows across the depth,
  // columns along the member.
  double sumR2 = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const double y = (i - (rows - 1) / 2.0) * g.rowSpacing, x = (j - (columns - 1) / 2.0) * g.columnSpacing;
      sumR2 += x * x + y * y;
    }
  // A moment on fasteners that all sit at the centroid, such as a single one, has no lever arm.
  // The infinity becomes a ratio of 999 in SteelFastenerBearingRatio.
  if (std::abs(Mnmm) > 1e-9 && sumR2 <= 1e-9) return std::numeric_limits<double>::infinity();
  double worst = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const double y = (i - (rows - 1) / 2.0) * g.rowSpacing, x = (j - (columns - 1) / 2.0) * g.columnSpacing;
      const double k = sumR2 > 1e-9 ? Mnmm / sumR2 : 0;
      // The opposite signs set the moment force at right angles to the radius. For 2 x 2 fasteners
      // at 100 mm, M 2 and F2 8: sumR2 = 20000, k = 0.1, so the worst has across 2 + 5 = 7 and
      // along 5, together 8.6 kN.
      const double along = F3 / n - k * y, across = F2 / n + k * x;
      worst = std::max(worst, std::hypot(along, across));
    }
  return worst;
}

double SteelFastenerBearingRatio(const SpanMaterialDataClass& m, const SteelFastenerGroup& g, double M, double F2,
                                 double F3) {
  // No check is made for this kind, so the 0 does not mean spare capacity.
  if (g.kind == SteelFastenerKind::Other) return 0;
  const SteelFastenerCapacity c = CalculateSteelFastenerCapacity(m, g);
  const double force = SteelFastenerGroupForce(g, M, F2, F3);
  if (std::abs(c.connectCapacity) < 1e-6 || !std::isfinite(force)) return 999.0;
  return std::min(force / c.connectCapacity, 999.0);
}
