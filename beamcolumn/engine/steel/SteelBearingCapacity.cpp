#include "SteelBearingCapacity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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

const SteelScrewRow* SteelScrewByDesignation(double value) {
  for (const SteelScrewRow& r : kSteelScrews)
    if (std::abs(r.designation - value) < 1e-6) return &r;
  return nullptr;
}

double SteelBoltCapacity4100(const SpanMaterialDataClass& m, const SteelFastenerGroup& g) {
  const double d = g.shankDiameter;
  const double core = std::numbers::pi * (0.8 * d) * (0.8 * d) / 4;
  double shear = 0.62 * 400 * core;
  const double web = 3.2 * 0.8 * d * m.Web_thk() * SteelWebYield(m);
  double plate = 3.2 * 0.8 * d * g.plateThickness * g.plateGrade;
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
  return thinner + (c.thicknessRatio - 1) / 1.5 * (thicker - thinner);
}

}  // namespace

SteelWebBearing CalculateSteelWebBearing(const SpanMaterialDataClass& m, double Rbl, bool atEnd) {
  SteelWebBearing b;
  const double D = m.basicData.Depth, tf = m.Flange_thk(), tw = m.Web_thk();
  const double fy = SteelFlangeYield(m), fyw = SteelWebYield(m);
  const double bl = std::trunc(std::max(0.0, Rbl));
  if (m.spanData.TypeOfSteel == RHS || m.spanData.TypeOfSteel == SHS) {
    const double ro = tw > 3 ? 2 * tw : 1.5 * tw;
    const double ks = 2 * ro / tw - 1;
    const double d5 = D - 2 * ro;
    double Le = 0, ap = 0;
    if (atEnd) {
      Le = 3.8 * d5;
      ap = std::sqrt(2 + ks * ks) - ks;
      b.Bbf = 2.5 * tw + bl + d5 / 2;
    } else {
      Le = 3.5 * d5;
      b.Bbf = 5 * tw + bl + d5;
      const double v = d5 / tw;
      const double apm = 1 / ks + 0.5 / v;
      ap = (0.5 / ks) * (1 + (1 - apm * apm) * (1 + ks / v - (1 - 0.25 * apm * apm / (v * v))));
    }
    const double Ns = 2 * b.Bbf * tw * fyw / 1000;
    b.Rby = std::isfinite(Ns * ap) ? Ns * ap : 0;
    b.Rbb = CalculateCompressionCapacity4100(Le, fy, tw, 0.5, Ns, 1).Nc;
  } else {
    b.Bbf = atEnd ? bl + 2.5 * tf : bl + 5 * tf;
    b.Bb = atEnd ? D / 2 + b.Bbf : b.Bbf + D;
    b.Rby = 1.25 * b.Bbf * tw * fyw / 1000;
    const double Ns = tw * b.Bb * fy / 1000;
    b.Rbb = CalculateCompressionCapacity4100(2.5 * D, fy, tw, 0.5, Ns, 1).Nc;
  }
  b.Rb = std::min(b.Rby, b.Rbb);
  return b;
}

double SteelWebBearingRatio(double P, int pieces, double phi, double Rb) {
  const double cap = std::max(1, pieces) * phi * Rb;
  if (cap <= 1e-9) return 999.0;
  return std::min(std::abs(P) / cap, 999.0);
}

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
    const double shear = row ? row->shear / 2.0 : std::numbers::pi * (0.8 * d) * (0.8 * d) / 4 * 450;
    c.charCap = std::min(SteelScrewBearing(m, g, d, c), shear);
  }
  c.connectCapacity = c.capacityFactor * c.charCap / 1000;
  return c;
}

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
  if (std::abs(Mnmm) > 1e-9 && sumR2 <= 1e-9) return std::numeric_limits<double>::infinity();
  double worst = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const double y = (i - (rows - 1) / 2.0) * g.rowSpacing, x = (j - (columns - 1) / 2.0) * g.columnSpacing;
      const double k = sumR2 > 1e-9 ? Mnmm / sumR2 : 0;
      const double along = F3 / n - k * y, across = F2 / n + k * x;
      worst = std::max(worst, std::hypot(along, across));
    }
  return worst;
}

double SteelFastenerBearingRatio(const SpanMaterialDataClass& m, const SteelFastenerGroup& g, double M, double F2,
                                 double F3) {
  if (g.kind == SteelFastenerKind::Other) return 0;
  const SteelFastenerCapacity c = CalculateSteelFastenerCapacity(m, g);
  const double force = SteelFastenerGroupForce(g, M, F2, F3);
  if (std::abs(c.connectCapacity) < 1e-6 || !std::isfinite(force)) return 999.0;
  return std::min(force / c.connectCapacity, 999.0);
}
