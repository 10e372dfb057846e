/*
 * Turns a section's size, strength and density into engine figures for an assumed beam with fixed
 * reinforcement. The steel ratio Conc_q drives the capacity and lever-arm figures, while
 * ConcreteGamma sets the share of the compression zone that the stress block fills.
 */
#include "ConcreteDesignValues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanHandOverUnits.h"

// AS 3600-2001 Cl 8.1.2.2: gamma = 0.85 - 0.007 (f'c - 28), within 0.65 to
// 0.85.
double ConcreteGamma(double fc) {
  if (!(fc > 28)) return 0.85;
  // 40 MPa gives 0.85 - 0.084 = 0.766; 65 MPa would give 0.591 and is held at 0.65.
  return std::clamp(0.85 - 0.007 * (fc - 28), 0.65, 0.85);
}

ConcreteSectionDesignValues ConcreteDesignValues(double depth, double width, double fc, double density) {
  ConcreteSectionDesignValues v;
  const double gamma = ConcreteGamma(fc);
  v.Conc_Fyld = fc;
  // The floor at 0 keeps a negative strength from turning the square root into NaN.
  v.Conc_ymod = 0.043 * std::pow(density, 1.5) * std::sqrt(std::max(fc, 0.0));
  v.fyld = 410;
  v.Conc_d = depth - 50;
  v.Conc_Ast = 3 * std::numbers::pi * 16 * 16 / 4;
  const double gross = depth * width * fc;
  // A section of no area or strength carries nothing; no division by zero.
  v.Conc_q = gross != 0 ? v.Conc_Ast * v.fyld / gross : 0;
  v.Conc_k = 1.18 * v.Conc_q / gamma;
  v.Conc_ku = (1 - 0.6 * v.Conc_q) * 0.9 * fc * v.Conc_q;
  v.Conc_au = (1 - 0.6 * v.Conc_q) * 0.9 * v.fyld;
  v.Conc_a = gamma * v.Conc_k * v.Conc_d;
  v.Conc_ju = v.Conc_d != 0 ? 1 - v.Conc_a / (2 * v.Conc_d) : 0;
  v.conc_p = v.Conc_q * fc / v.fyld;
  v.Conc_Vu = 0.9 * 0.85 * std::sqrt(std::max(fc, 0.0));
  return v;
}

double ConcreteDesignSelfWeight(double massPerMember, int n) { return SelfWeightFromMass(massPerMember * n); }
