/*
 * Works out the stiffness of a cracked concrete member with free functions that keep no state
 * between calls. CrackedRectangularSection supplies Ig, Icr, p, Ast and Asc; the other functions
 * turn such values into a capped effective second moment, a span average and a long-term
 * multiplier. Input they cannot use gets a fallback value, not an error.
 */
#include "ConcreteEffectiveInertia.h"

#include <algorithm>
#include <cmath>

double ConcreteFlexuralTensileStrength(double fc) { return fc > 0 ? 0.6 * std::sqrt(fc) : 0; }

double EffectiveSecondMoment(double ig, double icr, double mcr, double ms, double iefMax) {
  const double cap = std::min(ig, iefMax);
  // Negated comparisons, so that a NaN moment also takes the cap. Past this line ms is above 0,
  // which the division needs.
  if (!(ms > mcr) || !(mcr >= 0)) return cap;
  const double r = mcr / ms;
  return std::min(cap, icr + (ig - icr) * r * r * r);
}

double EffectiveSecondMomentCap(double ig, double p) { return p >= 0.005 ? ig : 0.6 * ig; }

double SpanEffectiveSecondMoment(double midspan, double supportA, double supportB) {
  if (supportA > 0 && supportB > 0) return midspan / 2 + (supportA + supportB) / 4;
  const double support = supportA > 0 ? supportA : supportB;
  return support > 0 ? (midspan + support) / 2 : midspan;
}

double LongTermDeflectionMultiplier(double asc, double ast) {
  if (!(ast > 0)) return 2;
  return std::max(0.8, 2 - 1.2 * std::max(asc, 0.0) / ast);
}

ConcreteCrackedSection CrackedRectangularSection(double b, double D, double Ec, const ConcreteServiceBar* bars,
                                                 int count) {
  ConcreteCrackedSection s;
  if (!(b > 0) || !(D > 0) || !(Ec > 0)) return s;
  s.Ig = b * D * D * D / 12;
  s.Z = b * D * D / 6;
  double moment = 0;
  for (int i = 0; i < count; ++i) {
    const ConcreteServiceBar& bar = bars[i];
    if (!(bar.area > 0)) continue;
    if (bar.depth > D / 2) {
      s.Ast += bar.area;
      moment += bar.area * bar.depth;
    } else {
      s.Asc += bar.area;
    }
  }
  if (!(s.Ast > 0)) return s;
  s.d = moment / s.Ast;
  s.p = s.Ast / (b * s.d);
  // The first moment of the transformed section about a neutral axis x
  // below the compressed face rises with x: halve to the root within D.
  const auto firstMoment = [&](double x) {
    double f = b * x * x / 2;
    for (int i = 0; i < count; ++i) {
      const ConcreteServiceBar& bar = bars[i];
      if (!(bar.area > 0)) continue;
      const double n = bar.modulus / Ec;
      // At x equal to a bar's depth its term is 0, so the switch from n to n - 1 makes no jump
      // that could upset the halving.
      f += (bar.depth < x ? n - 1 : n) * bar.area * (x - bar.depth);
    }
    return f;
  };
  double lo = 0, hi = D;
  // No root within D: valid stays false, though Ig, Z, the bar areas, d and p are already filled.
  if (firstMoment(hi) < 0) return s;
  for (int k = 0; k < 200 && hi - lo > 1e-9 * D; ++k) {
    const double mid = (lo + hi) / 2;
    (firstMoment(mid) < 0 ? lo : hi) = mid;
  }
  s.dn = (lo + hi) / 2;
  double icr = b * s.dn * s.dn * s.dn / 3;
  for (int i = 0; i < count; ++i) {
    const ConcreteServiceBar& bar = bars[i];
    if (!(bar.area > 0)) continue;
    const double n = bar.modulus / Ec;
    const double y = bar.depth - s.dn;
    icr += (bar.depth < s.dn ? n - 1 : n) * bar.area * y * y;
  }
  s.Icr = icr;
  s.valid = std::isfinite(s.Icr) && s.Icr > 0;
  return s;
}
