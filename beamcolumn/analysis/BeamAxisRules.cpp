/*
 * Holds number rules of the beam check as free functions without state: deflection limits and
 * checks, roof live load, and the load ratio and deflection of a load combination. Unusable input,
 * such as a zero limit or a deflection that is not finite, gives a default or a check marked as
 * not made.
 */
#include "BeamAxisRules.h"

#include <algorithm>
#include <cmath>

bool CombinationDeflectionLimits(double spanLength, double deflectionSpanLimit,
                                 const std::optional<DeflectionLimitValues>& own,
                                 const std::optional<DeflectionLimitValues>& first, bool strengthDesign,
                                 DeflectionLimitValues& out) {
  // CantileverMaximum is written just when own is given; otherwise it keeps the caller's value.
  out.Maximum = 0;
  out.Ratio = 0;
  // Longer spans get a larger own limit: 12000 against 9000 scales 15 to 20. The maximum added
  // from first is not scaled.
  const double scale = deflectionSpanLimit > 0 && spanLength > deflectionSpanLimit ? spanLength / deflectionSpanLimit : 1.0;
  const bool found = own.has_value();
  if (found) {
    out.Maximum = scale * own->Maximum;
    out.Ratio = own->Ratio;
    out.CantileverMaximum = own->CantileverMaximum;
    if (first) {
      out.Maximum += first->Maximum;
      // Cube rule of the two ratios; a ratio of 0 sets no limit of its own.
      auto cube = [](double r) { return r > 0 ? std::pow(1 / r, 3) : 0.0; };
      // Two ratios of 300 combine to about 238, a looser limit than either.
      const double sum = cube(own->Ratio) + cube(first->Ratio);
      out.Ratio = sum > 0 ? 1 / std::cbrt(sum) : 0.0;
      out.CantileverMaximum += first->CantileverMaximum;
    }
  }
  if ((out.Maximum == 0 || out.Ratio == 0) && !strengthDesign) {
    out.Maximum = 10;
    out.Ratio = 300;
  }
  return found;
}

double DeflectionCheckRatio(double deflection, double limit, double span, double ratio) {
  const auto set = [](double v) { return std::isfinite(v) && v > 1e-6; };
  double governing = set(limit) ? limit : 0.0;
  // The smaller limit governs: with limit 10, span 2400 and ratio 300 it is 8, so a deflection of
  // -6 gives 0.75.
  if (set(ratio) && set(span)) governing = governing > 0 ? std::min(governing, span / ratio) : span / ratio;
  if (!(governing > 0) || !std::isfinite(deflection)) return 0.0;
  return std::fabs(deflection) / governing;
}

SpanDeflectionCheck CheckSpanDeflection(double deflection, double limit, double span, double ratio) {
  SpanDeflectionCheck r;
  if (!std::isfinite(deflection)) {
    r.made = false;
    return r;
  }
  if (std::fabs(deflection) <= 0.01) return r;
  if (std::isfinite(span)) r.spanRatio = std::fabs(span / deflection);
  r.checkRatio = DeflectionCheckRatio(deflection, limit, span, ratio);
  return r;
}

double RoofLiveLoad(double a, double b) {
  if (!(b > 0)) return 0.25;
  // With b above 100 and a positive, both are taken as lengths; otherwise b is the area itself.
  // 6000 by 1200 gives 7.2 and a load of 0.37.
  const double area = b > 100 && a > 0 ? a * b / 1e6 : b;
  // Distributed live load on a non-trafficable roof, AS/NZS 1170.1 Table 3.2.
  return std::max(0.25, 0.12 + 1.8 / area);
}

double CombinationLoadRatio(double total, double longTerm, bool atReaction) {
  const double t = std::fabs(total) <= 1e-6 ? 0.0 : total;
  double r = atReaction ? 0.0 : 1.0;
  // AS 1720.1 Appendix E2: r is the temporary share of the total, whichever
  // part is the larger (1.5Q over 1.2G + 1.5Q, not 1): a smaller r raises
  // rho and lowers k12.
  if (std::fabs(t) > 1e-6) r = (t - longTerm) / t;
  // Total 10 with 9 long term gives 0.1, lifted to 0.25; a long-term part of opposite sign gives
  // more than 1, cut to 1.
  return std::max(0.25, std::min(1.0, r));
}

double CombinationDeflection(const std::vector<LoadCaseDeflectionTerm>& cases) {
  // Each case brings its own creep factor: 4 * 1.2 * 2 + 3 * 1.5 * 1 = 14.1.
  double sum = 0;
  for (const LoadCaseDeflectionTerm& c : cases)
    if (c.Applied && std::fabs(c.Factor) > 1e-6) sum += c.Deflection * c.Factor * c.CreepFactor;
  return sum;
}
