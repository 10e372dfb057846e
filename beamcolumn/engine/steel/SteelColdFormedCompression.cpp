#include "SteelColdFormedCompression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanMaterialData.h"
#include "SteelColdFormedMoment.h"
#include "SteelColdFormedSection.h"
#include "SteelMemberCapacity.h"  // kSteelShearModulus
#include "SteelSectionCapacity.h"

namespace steel_cold_formed_compression {

// A length that does not buckle takes a stress no yield reaches.
constexpr double kNoBuckling = 1e9;

double Flexural(double E, double Le, double r) {
  if (!(Le > 0) || !(r > 0)) return kNoBuckling;
  const double s = Le / r;
  return std::numbers::pi * std::numbers::pi * E / (s * s);
}

// Cl 3.4.3: (1/2 beta)((s + z) - sqrt((s + z)^2 - 4 beta s z)), the flexural
// stress s about the axis of symmetry coupled with the torsional z.
double FlexuralTorsional(double s, double z, double beta) {
  if (!(beta > 1e-9)) return std::min(s, z);
  const double disc = std::max(0.0, (s + z) * (s + z) - 4 * beta * s * z);
  return ((s + z) - std::sqrt(disc)) / (2 * beta);
}

// The record's gross area in the proportion the flats of the section's
// centre line keep at fn.
ColdFormedCompressionMode Mode(const ColdFormedSection& section, double A, double modelA, double foc, double fy,
                               double E) {
  ColdFormedCompressionMode m;
  m.foc = std::min(foc, kNoBuckling);
  m.lambdaC = std::sqrt(fy / m.foc);
  // Cl 3.4.1: fn = 0.658^(lambda_c^2) fy up to 1.5, 0.877/lambda_c^2 fy beyond.
  m.fn = m.lambdaC <= 1.5 ? std::pow(0.658, m.lambdaC * m.lambdaC) * fy : 0.877 / (m.lambdaC * m.lambdaC) * fy;
  m.Ae = modelA > 0 ? A * ColdFormedEffectiveArea(section, m.fn, E) / modelA : 0;
  m.Nc = m.Ae * m.fn / 1000;
  return m;
}

// The record's value where it has one, else the centre line's.
double RecordOr(double record, double model) { return record > 0 && std::isfinite(record) ? record : model; }

}  // namespace steel_cold_formed_compression

ColdFormedCompressionCapacity CalculateColdFormedCompression(const SpanMaterialDataClass& m, double Lex,
                                                             double Ley, double Lez) {
  using namespace steel_cold_formed_compression;
  ColdFormedCompressionCapacity r;
  r.Lex = Lex, r.Ley = Ley, r.Lez = Lez;
  const ColdFormedSection s = ColdFormedSectionOf(m);
  const ThinWalledProperties p = ThinWalledSectionProperties(s);
  const double E = m.basicData.YMod, fy = SteelWebYield(m);
  if (!s.valid || !(p.A > 0) || !(E > 0) || !(fy > 0)) {
    r.notMade = QStringLiteral("Flexural-torsional and distortional buckling in compression not checked "
                               "(the section's dimensions are not known)");
    return r;
  }
  // The gross properties are the record's (the library's, bends and all);
  // the centre line gives the shear centre, a Z's product of inertia and the
  // flats that lose width.
  r.A = RecordOr(m.spanData.CSA, p.A);
  r.rx = RecordOr(m.spanData.Rxx, std::sqrt(p.Ix / p.A));
  r.ry = RecordOr(m.spanData.ryy, std::sqrt(p.Iy / p.A));
  const double J = RecordOr(m.spanData.Jxy, p.J), Iw = RecordOr(m.spanData.Iw, p.Iw);
  r.x0 = p.x0;
  r.y0 = p.y0;
  r.r01 = std::sqrt(r.rx * r.rx + r.ry * r.ry + p.x0 * p.x0 + p.y0 * p.y0);
  r.fox = Flexural(E, Lex, r.rx);
  r.foy = Flexural(E, Ley, r.ry);
  // foz = (G J + pi^2 E Iw/lez^2)/(A r01^2).
  r.foz = Lez > 0 ? (kSteelShearModulus * J + std::numbers::pi * std::numbers::pi * E * Iw / (Lez * Lez)) /
                        (r.A * r.r01 * r.r01)
                  : kNoBuckling;
  double fx = r.fox, fyMode = r.foy;
  if (std::abs(p.Ixy) > 1e-6 * std::sqrt(p.Ix * p.Iy)) {
    // Cl 3.4.4, a Z: the shear centre at the centroid, so torsion stands
    // alone; flexure about the principal axes, whose lengths the member
    // gives only about x and y: the longer serves both.
    const double rx2 = r.rx * r.rx, ry2 = r.ry * r.ry, rxy2 = p.Ixy / p.A;
    const double mean = (rx2 + ry2) / 2, half = std::hypot((rx2 - ry2) / 2, rxy2);
    const double L = std::max(Lex, Ley);
    fx = std::min(Flexural(E, L, std::sqrt(mean + half)), r.foz);
    fyMode = Flexural(E, L, std::sqrt(std::max(0.0, mean - half)));
  } else if (std::abs(p.x0) >= std::abs(p.y0)) {
    // Cl 3.4.3, symmetric about x (a C): torsion couples with flexure about x.
    r.beta = 1 - (p.x0 / r.r01) * (p.x0 / r.r01);
    fx = FlexuralTorsional(r.fox, r.foz, r.beta);
  } else {
    // Cl 3.4.3, symmetric about y (a top hat).
    r.beta = 1 - (p.y0 / r.r01) * (p.y0 / r.r01);
    fyMode = FlexuralTorsional(r.foy, r.foz, r.beta);
  }
  r.x = Mode(s, r.A, p.A, fx, fy, E);
  r.y = Mode(s, r.A, p.A, fyMode, fy, E);
  r.Nc = std::min(r.x.Nc, r.y.Nc);

  // Cl 3.4.6 for the lipped flanges of a C or Z.
  const double lip = m.spanData.ColdFormedD;
  if ((s.kind == CPR || s.kind == ZPR) && lip > s.t) {
    const double t = s.t;
    r.fod = CompressionDistortionalBucklingStress(m.basicData.Width - t, lip - t / 2, t, m.basicData.Depth - t, E);
    if (r.fod > 0) {
      r.lambdaD = std::sqrt(fy / r.fod);
      const double l = r.lambdaD;
      if (l <= 1.414)
        r.Ncd = r.A * fy * (1 - l * l / 4) / 1000;
      else if (l <= 3.6)
        r.Ncd = r.A * fy * (0.055 * (l - 3.6) * (l - 3.6) + 0.237) / 1000;
    }
    if (r.Ncd > 0)
      r.Nc = std::min(r.Nc, r.Ncd);
    else
      r.notMade = QStringLiteral("Distortional buckling in compression not checked (beyond AS/NZS 4600 Cl 3.4.6)");
  } else if (s.kind == TH) {
    r.notMade = QStringLiteral("Distortional buckling of a top hat in compression not checked");
  }
  r.made = true;
  return r;
}
