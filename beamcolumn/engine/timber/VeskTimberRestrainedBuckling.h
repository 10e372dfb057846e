#pragma once
// Lateral buckling of a timber beam whose edge is held along its length:
// the load and restraint heights, the critical moment of the continuously
// restrained case (S1E66) and of a segment reaching past its span (S1C9,
// S1E63), on plain numbers. Moments come back in kNm; S values are the
// beam slenderness S1 of AS 1720.1 Cl 3.2.3.
#include "VeskCompLoadTypes.h"  // LoadHeightTypeSet

// Yo: distance of the held tension edge from the centroid; Yh: height of
// the load above the centroid towards the compression edge (negative on the
// tension side), both mm.
struct TimberLoadHeight {
  double Yo = 0, Yh = 0;
};
TimberLoadHeight TimberLoadHeightOffsets(LoadHeightTypeSet type, double designDepth, bool topInCompression);

// Records code 66 with the critical moment (kNm) and the depth (mm) in words.
void TimberCriticalMomentHalt(double mcrKNm, double designDepth);

// (H2, H3) of a span held along its tension edge.
struct TimberRestraintCoefficients {
  double H2 = 0, H3 = 0;
};
TimberRestraintCoefficients TimberContinuousRestraintCoefficients(bool cantilever, int spans, bool supportTorsion);

// Stiffness of the section: EIxx, EIyy, GJ (Nmm2), design depth d and
// breadth b (mm).
struct TimberBucklingSection {
  double eIxx = 0, eIyy = 0, gJ = 0, d = 0, b = 0;
};

// Tension edge held continuously, compression edge held against twist at
// `spacing` (cut to the span): MLocCrit (kNm) and S1E66. MLocCrit 1e20
// and S1 0 mean no buckling; `halted` when a stiffness or depth is missing.
struct TimberContinuousRestraintResult {
  double Lao = 0, Lay = 0, MLocCrit = 0, S1E66 = 0;
  bool halted = false;
};
TimberContinuousRestraintResult TimberContinuousRestraintSlenderness(const TimberBucklingSection& s,
                                                                     const TimberLoadHeight& h, double spacing,
                                                                     double spanLength, double lamFactor);

// The critical moment (kNm) of a segment loaded between its restraints,
// over the length Lay: (H2 sqrt(EIyy GJ) / Lay)(1 - H3 (Yh / Lay)
// sqrt(EIyy / GJ)) (AS 1720.1 Appendix E, the load's height in Yh); 0 when
// a stiffness is missing or the load stands so high that none is left.
double TimberLoadedSegmentCriticalMoment(const TimberBucklingSection& s, const TimberLoadHeight& h,
                                         const TimberRestraintCoefficients& c, double lay);

// A segment reaching past its span: MLoc with the coefficients (H2, H3)
// over the length Lay, S1 from it (S1E61), S1C9 (-999 when not formed) and,
// for glued-laminated, LVL and SST timber, S1E63 from the smaller non-zero
// end-moment factor h1 of the segment sides (0 when none).
struct TimberRestrainedSpanResult {
  double MLoc = 0, S1E61 = 0, S1C9 = -999, S1E63 = 0;
  bool S1C9Fail = true, halted = false;
};
TimberRestrainedSpanResult TimberRestrainedSpanSlenderness(const TimberBucklingSection& s, const TimberLoadHeight& h,
                                                           const TimberRestraintCoefficients& c, double lay,
                                                           bool limitedSection, double h1Left, double h1Right);

// S1E63 alone: sqrt(4.8 d Lay / (b^2 H)); 0 when Lay or H is not positive.
double TimberSegmentSlendernessLimit(double designDepth, double breadth, double lay, double h);
