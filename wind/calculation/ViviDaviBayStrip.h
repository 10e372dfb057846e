#pragma once
// The tributary strip of a bay: half the way to each neighbour, the whole
// way to an end. Positions of the selection in mm; the strip in metres.
// Zones along the bay line (side walls, crosswind roofs) are measured from
// the far end when the wind comes from it, so the bay's positions are
// mirrored about the building's extent there.
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviSelectRec.h"

class ViviDaviBayClass;
class ViviDaviMemberClass;

// The bay's neighbours and distances, and the roof type at D.
void WindBayCompleteSelection(const ViviDaviMemberClass& m, ViviDaviSelectRec& s, const ViviDaviBayClass& bay);

struct ViviDaviBayStrip {
  double d = 0, p = 0, n = 0;  // the bay, the one before and after (mm)
  double s0 = 0, s1 = 0, w = 0;  // start, end and width of the strip (m)
};

inline ViviDaviBayStrip BayStripOf(const ViviDaviSelectRec& s, double widthMm, double lengthMm) {
  ViviDaviBayStrip b{double(s.BayDistance), double(s.BeforeDistance), double(s.AfterDistance)};
  const bool along = s.LocationType == blt_SideWall || s.LocationType == blt_CrossRoof;
  const double mirror = !along                                   ? 0
                        : (s.DrawSideView && s.WallType == wt_C)   ? widthMm
                        : (!s.DrawSideView && s.WallType == wt_B)  ? lengthMm
                                                                   : 0;
  if (mirror > 0) b = {mirror - s.BayDistance, mirror - s.AfterDistance, mirror - s.BeforeDistance};
  const double e = (b.d - b.p) / (s.HasBayBefore ? 2 : 1), f = (b.n - b.d) / (s.HasBayAfter ? 2 : 1);
  b.s0 = (b.d - e) / 1000;
  b.s1 = (b.d + f) / 1000;
  b.w = (e + f) / 1000;
  return b;
}

// The pressure a bay view uses: the second coefficient's when asked and
// the record has one.
inline double BayPressure(const ViviDaviCalculationRecordClass& r, const ViviDaviSelectRec& s) {
  const int k = s.IncludeAlternatives && r.GetCoefficient(2) != 0 ? 2 : 1;
  return r.GetPressure(s.ForceType, k);
}
