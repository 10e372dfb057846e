#include "DeckingMechanics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWidth = 1000;             // b, mm: the tables are per metre
constexpr double kSteelModulus = 200000;    // Es, MPa
constexpr double kPhiBending = 0.8;         // AS 3600 Table 2.3
constexpr double kKuLimit = 0.4;            // AS 3600 Cl 8.1.3

// AS 3600 Cl 6.1.2 with the maker's density.
double ConcreteModulus(double fc) { return std::pow(kDeckingConcreteDensity, 1.5) * 0.043 * std::sqrt(fc); }

// AS 3600 Cl 8.1.2.2.
double StressBlockGamma(double fc) { return std::clamp(0.85 - 0.007 * (fc - 28), 0.65, 0.85); }

}  // namespace

double DeckingSetTray(int set) { return set == 0 ? 0.75 : kDeckingOtherTrayThickness; }

DeckingSection DeckingSectionOf(double D, double t, double fc) {
  DeckingSection s;
  if (!(D > 0) || !(t > 0) || !(fc > 0)) return s;
  const double as = kDeckingSheetAreaPerMm * t;
  const double d = D - kDeckingSheetCentroid;
  const double sheetOwn = kDeckingSheetInertia * t;
  s.n = kSteelModulus / ConcreteModulus(fc);

  // Gross: the concrete, less the rib voids, and the sheet at (n - 1) As.
  const double concrete = kWidth * D, steel = (s.n - 1) * as;
  const double area = concrete - kDeckingRibVoidArea + steel;
  s.centroid = (concrete * D / 2 - kDeckingRibVoidArea * kDeckingRibVoidCentroid + steel * kDeckingSheetCentroid) / area;
  const double ig = kWidth * D * D * D / 12 + concrete * std::pow(D / 2 - s.centroid, 2) -
                    kDeckingRibVoidArea * std::pow(kDeckingRibVoidCentroid - s.centroid, 2) +
                    steel * std::pow(kDeckingSheetCentroid - s.centroid, 2) + s.n * sheetOwn;
  s.Ig = ig / 1e6;
  // AS 3600 Cl 8.5.3.1: f'ct.f = 0.6 sqrt(f'c) at the soffit.
  s.Mcr = 0.6 * std::sqrt(fc) * ig / s.centroid / 1e6;

  // Cracked: b kd^2 / 2 = n As (d - kd).
  const double nas = s.n * as;
  s.kd = (-nas + std::sqrt(nas * nas + 2 * kWidth * nas * d)) / kWidth;
  s.Icr = (kWidth * std::pow(s.kd, 3) / 3 + nas * std::pow(d - s.kd, 2) + s.n * sheetOwn) / 1e6;
  s.lb = d - s.kd / 3 - kDeckingShearArmOffset;

  // Rectangular stress block: the sheet yields; past ku = 0.4 the
  // compression is held to the block at 0.4 d.
  const double gamma = StressBlockGamma(fc);
  const double tension = kDeckingSheetYield * as;
  double block = tension / (0.85 * fc * kWidth);
  s.ku = block / (gamma * d);
  double force = tension;
  if (s.ku > kKuLimit) {
    block = gamma * kKuLimit * d;
    force = 0.85 * fc * kWidth * block;
  }
  s.phiMuo = kPhiBending * force * (d - block / 2) / 1e6;
  return s;
}

double DeckingMechanicsValue(DeckingTableKind kind, double thickness, double tray, double fc) {
  switch (kind) {
    case dtk_PositiveMoment: return DeckingSectionOf(thickness, tray, fc).phiMuo;
    case dtk_LongitudinalShear: return DeckingSectionOf(thickness, tray, fc).lb;
    case dtk_CrackingMoment: return DeckingSectionOf(thickness, tray, fc).Mcr;
    case dtk_CrackedInertia: return DeckingSectionOf(thickness, tray, fc).Icr;
    case dtk_GrossInertia: return DeckingSectionOf(thickness, tray, kDeckingGrossInertiaFc).Ig;
  }
  return 0;
}
