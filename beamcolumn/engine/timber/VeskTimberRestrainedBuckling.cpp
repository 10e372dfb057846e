#include "VeskTimberRestrainedBuckling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "VeskInputCheck.h"
#include "VeskTextUtils.h"
#include "VeskTimberFactorRules.h"

namespace {

constexpr double kNoBuckling = 1e20;

}  // namespace

// A critical moment or depth of 0 leaves S1 undefined: the member halts,
// with a reason the engineer can act on (AS 1720.1 Appendix E needs E, G
// and the depth of the section).
void TimberCriticalMomentHalt(double mcrKNm, double designDepth) {
  RegisterInputError(icc_CalculationHalted,
                     QStringLiteral("Its lateral buckling cannot be worked out: the critical moment is ") +
                         FormatFloatDecimals(2, 2, mcrKNm, 0) + QStringLiteral(" kNm for a section ") +
                         FormatFloatDecimals(0, 0, designDepth, 0) +
                         QStringLiteral(" mm deep. Check the timber grade's E and G (each must be above 0) and "
                                        "the section's depth."));
}

TimberLoadHeight TimberLoadHeightOffsets(LoadHeightTypeSet type, double designDepth, bool topInCompression) {
  TimberLoadHeight h;
  const double half = designDepth / 2;
  // The held edge is always an edge, whatever the load height; a load on the
  // compression face lowers the critical moment, on the tension face raises it.
  h.Yo = half;
  if (type == lht_Top) h.Yh = topInCompression ? half : -half;
  if (type == lht_Bottom) h.Yh = topInCompression ? -half : half;
  return h;
}

TimberRestraintCoefficients TimberContinuousRestraintCoefficients(bool cantilever, int spans, bool supportTorsion) {
  if (cantilever) return {6.4, 2.0};
  if (spans <= 1) return supportTorsion ? TimberRestraintCoefficients{6.1, 1.8} : TimberRestraintCoefficients{3.6, 1.4};
  return supportTorsion ? TimberRestraintCoefficients{6.7, 2.6} : TimberRestraintCoefficients{4.2, 1.7};
}

TimberContinuousRestraintResult TimberContinuousRestraintSlenderness(const TimberBucklingSection& s,
                                                                     const TimberLoadHeight& h, double spacing,
                                                                     double spanLength, double lamFactor) {
  TimberContinuousRestraintResult r;
  r.Lao = std::max(0.0, std::min(spacing, spanLength));
  r.Lay = r.Lao * (std::fabs(lamFactor) > 1e-12 ? lamFactor : 1.0);
  r.MLocCrit = kNoBuckling;
  if (r.Lao <= 1e-6) return r;
  if (s.d <= 1e-6 || s.eIyy <= 0 || s.gJ <= 0 || s.eIxx <= 0) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("Its lateral buckling under continuous restraint cannot be worked out: the "
                                      "section's depth or the timber grade's E or G is 0."));
    r.halted = true;
    r.MLocCrit = 0;
    return r;
  }
  // A load on the held tension edge turns about that edge and does not
  // steady the beam: it takes no credit below the centroid.
  const double denominator = 2 * std::fabs(h.Yo) + std::max(h.Yh, 0.0);
  const double a = std::numbers::pi / r.Lay;
  const double mcr = (a * a * s.eIyy * (h.Yo * h.Yo + s.d * s.d / 4) + s.gJ) / (denominator * 1e6);
  if (!(mcr > 0) || mcr >= 1e19) return r;
  r.MLocCrit = mcr;
  r.S1E66 = TimberSlendernessFromCriticalMoment(s.eIxx, s.d, mcr * 1e6);
  return r;
}

double TimberSegmentSlendernessLimit(double designDepth, double breadth, double lay, double h) {
  if (lay <= 0 || h <= 0 || breadth <= 1e-6 || designDepth <= 0) return 0.0;
  return std::sqrt(4.8 * designDepth * lay / (breadth * breadth * h));
}

double TimberLoadedSegmentCriticalMoment(const TimberBucklingSection& s, const TimberLoadHeight& h,
                                         const TimberRestraintCoefficients& c, double lay) {
  if (lay <= 1e-6 || s.eIyy <= 0 || s.gJ <= 0) return 0;
  // A load high enough to make the bracket negative leaves no critical
  // moment: 0, never a large one.
  const double bracket = 1 - c.H3 * (h.Yh / lay) * std::sqrt(s.eIyy / s.gJ);
  const double mloc = c.H2 * std::sqrt(s.eIyy * s.gJ) / lay * std::max(bracket, 0.0) / 1e6;
  return std::isfinite(mloc) ? mloc : 0;
}

TimberRestrainedSpanResult TimberRestrainedSpanSlenderness(const TimberBucklingSection& s, const TimberLoadHeight& h,
                                                           const TimberRestraintCoefficients& c, double lay,
                                                           bool limitedSection, double h1Left, double h1Right) {
  TimberRestrainedSpanResult r;
  if (lay <= 1e-6) {
    r.MLoc = kNoBuckling;
    return r;
  }
  // No critical moment halts below rather than reading as no buckling.
  const double mloc = TimberLoadedSegmentCriticalMoment(s, h, c, lay);
  r.MLoc = mloc;
  r.S1C9Fail = false;
  const double cc = 2.4 * c.H3 * h.Yh / lay;
  if (cc < 1 && s.b > 1e-6 && c.H2 > 0 && s.d > 0)
    r.S1C9 = std::sqrt(4.8 * s.d * lay / (s.b * s.b * (1 - cc) * c.H2));
  if (std::fabs(mloc) < 1e-6 || std::fabs(s.d) < 1e-6) {
    TimberCriticalMomentHalt(mloc, s.d);
    r.halted = true;
  } else {
    r.S1E61 = TimberSlendernessFromCriticalMoment(s.eIxx, s.d, mloc * 1e6);
  }
  if (limitedSection) {
    double hh = std::min(h1Left, h1Right);
    if (hh <= 0) hh = std::max(h1Left, h1Right);
    if (hh <= 0) hh = c.H2 * (1 - cc);
    r.S1E63 = TimberSegmentSlendernessLimit(s.d, s.b, lay, hh);
  }
  return r;
}
