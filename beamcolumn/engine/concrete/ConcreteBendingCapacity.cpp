#include "ConcreteBendingCapacity.h"

#include <algorithm>
#include <cmath>

#include "MemberSpanConcreteData.h"

namespace concrete_bending_capacity {

struct BlockForces {
  double concrete = 0;       // N, compression
  double concreteDepth = 0;  // mm, centroid of the block from the compressive fibre
  double blockArea = 0;      // mm²
  double bars = 0;           // N, tension positive
  double barMoment = 0;      // N·mm about the compressive fibre
  double tension = 0;        // N, of the bars in tension
  double compression = 0;    // N, of the bars in compression (positive)
};

// The forces for a neutral-axis depth dn below the compressive fibre yc
// (above it for hogging).
BlockForces Forces(ConcreteSectionAnalysis& analysis, const std::vector<ConcreteSectionBar>& bars, double fc,
                   double gamma, bool sagging, double yc, double dn) {
  BlockForces f;
  const double a = gamma * dn;
  const double side = sagging ? -1.0 : 1.0;  // from the compressive fibre into the section
  // A horizontal line: its left side is above it.
  const ConcreteAxisLine line{{0, yc + side * a}, 0};
  analysis.SplitFacesByLine(line);
  const bool blockLeft = sagging;
  const double area = analysis.GetAreaOnSide(blockLeft);
  f.blockArea = std::max(area, 0.0);
  f.concrete = kConcreteStressBlockAlpha2 * fc * f.blockArea;
  f.concreteDepth = area > 1e-9 ? std::abs(yc - analysis.GetCentroidOnSide(blockLeft).y) : 0;
  for (const auto& b : bars) {
    const double depth = std::abs(yc - b.at.y);
    const double strain = kConcreteUltimateStrain * (depth - dn) / dn;
    double stress = b.ymod > 0 ? b.ymod * strain : (strain >= 0 ? b.fsy : -b.fsy);
    stress = std::clamp(stress, -b.fsy, b.fsy);
    // A compression bar inside the block displaces concrete already counted.
    if (stress < 0 && depth < a) stress += kConcreteStressBlockAlpha2 * fc;
    f.bars += stress * b.area;
    f.barMoment += stress * b.area * depth;
    (stress >= 0 ? f.tension : f.compression) += std::fabs(stress) * b.area;
  }
  return f;
}

}  // namespace concrete_bending_capacity

ConcreteBendingCapacity CalculateConcreteBendingCapacity(const std::vector<ConcreteSectionPolygon>& section,
                                                         const std::vector<ConcreteSectionBar>& bars, double fc,
                                                         double gamma, bool positiveMoment) {
  using namespace concrete_bending_capacity;
  ConcreteBendingCapacity c;
  c.gamma = gamma;
  double yTop = 0, yBottom = 0;
  bool first = true;
  for (const auto& poly : section)
    for (const auto& p : poly.points) {
      yTop = first ? p.y : std::max(yTop, p.y);
      yBottom = first ? p.y : std::min(yBottom, p.y);
      first = false;
    }
  const double depth = yTop - yBottom;
  if (!(depth > 0) || !(fc > 0) || !(gamma > 0)) return c;
  const double yc = positiveMoment ? yTop : yBottom;

  ConcreteSectionAnalysis analysis(section, bars, fc, gamma);
  // Bisection on dn: compression grows and bar tension falls as dn grows.
  double lo = 1e-6 * depth, hi = depth / gamma;
  for (int i = 0; i < 200 && hi - lo > 1e-9 * depth; ++i) {
    const double mid = 0.5 * (lo + hi);
    const BlockForces f = Forces(analysis, bars, fc, gamma, positiveMoment, yc, mid);
    (f.concrete > f.bars ? hi : lo) = mid;
  }
  c.dn = 0.5 * (lo + hi);
  c.gammaDn = gamma * c.dn;
  const BlockForces f = Forces(analysis, bars, fc, gamma, positiveMoment, yc, c.dn);
  // Moment of the internal forces about the compressive fibre.
  c.Mu = std::max(0.0, f.barMoment - f.concrete * f.concreteDepth) / 1e6;

  // Bars near the compressed face are no tension reinforcement, whatever
  // the balance makes of them.
  bool tensionFace = false;
  double areaDepth = 0;
  for (const auto& b : bars) {
    const double d = std::abs(yc - b.at.y);
    if (b.area > 0 && d > depth / 2) tensionFace = true;
    if (d > c.dn) {
      c.Ast += b.area;
      areaDepth += b.area * d;
    }
  }
  c.hasTensionBars = tensionFace && c.Ast > 1e-9;
  c.d = c.hasTensionBars ? areaDepth / c.Ast : 0;
  c.ku = c.d > 1e-9 ? c.dn / c.d : 0;
  c.ductile = c.hasTensionBars && c.ku <= kConcreteMaxKu;
  c.phiMu = c.phi * c.Mu;
  if (!c.hasTensionBars) c.Mu = c.phiMu = 0;
  c.fc = fc;
  c.b = c.gammaDn > 1e-9 ? f.blockArea / c.gammaDn : 0;
  c.T = f.tension / 1000;
  c.Cc = f.concrete / 1000;
  c.Cs = f.compression / 1000;
  double compressedDepth = 0;
  for (const auto& b : bars) {
    const double d = std::abs(yc - b.at.y);
    if (d > c.dn) {
      c.fsy = std::max(c.fsy, b.fsy);
    } else {
      c.Asc += b.area;
      compressedDepth += b.area * d;
    }
  }
  c.dsc = c.Asc > 1e-9 ? compressedDepth / c.Asc : 0;
  return c;
}

ConcreteBendingCapacity CalculateSpanBendingCapacity(const MemberSpanConcreteDataClass& span, double position,
                                                     bool positiveMoment) {
  return CalculateConcreteBendingCapacity(span.SectionPolygons(), span.SectionBars(position), span.fyldweb(),
                                          span.gamma(), positiveMoment);
}

double ConcreteBendingRatio(double designMoment, const ConcreteBendingCapacity& capacity) {
  if (!capacity.hasTensionBars || !capacity.ductile || !(capacity.phiMu > 1e-9)) return kConcreteNoCapacityRatio;
  return std::abs(designMoment) / capacity.phiMu;
}

QString ConcreteNotDuctileMessage(const ConcreteBendingCapacity& capacity) {
  return QStringLiteral("The section is not ductile: ku = %1 exceeds %2. Add compression bars or use a deeper "
                        "section.")
      .arg(capacity.ku, 0, 'f', 3)
      .arg(kConcreteMaxKu);
}

QString ConcreteNoTensionBarsMessage() { return QStringLiteral("No bars on the tension face: no bending capacity."); }
