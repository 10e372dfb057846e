#include "ParallelLayout.h"

#include <algorithm>
#include <cmath>

#include "VeskMaths.h"

namespace {

// The line clipped to two parallel edges: its two ends, moved by steps
// across them. The first coordinate of an end runs along the edges' normal.
struct SteppedLine {
  double a1, b1, a2, b2;  // (across, along) of each end
  void Move(double by) {
    b1 += by;
    b2 += by;
  }
};

// One family of lines between the edges across = lo and across = hi,
// stepping along; `along` grows upwards (or rightwards).
void LayFamily(double lo, double hi, double low, double high, double originAcross, double originAlong,
               double slope, bool twoPasses, bool firstDown, const ParallelLayoutType& layout,
               const std::function<void(double, double, double, double)>& lay) {
  const double d = layout.Spacing;
  const double rise = std::fabs((hi - lo) * slope);
  // Twice the steps from the origin across the region and the line's own
  // rise: a guard against a line that never leaves, not a limit on a layout.
  const double steps =
      4.0 + 2.0 * (std::fabs(high - low) + rise + std::fabs(originAlong - low) + std::fabs(originAlong - high)) / d;
  const long limit = long(std::min(1.0e5, steps));
  for (int pass = 0; pass < (twoPasses ? 2 : 1); ++pass) {
    const bool down = pass == 0 ? firstDown : false;
    int c = pass == 0 ? 0 : 1;
    bool endAdded = false;
    SteppedLine l{lo, originAlong + (lo - originAcross) * slope, hi, originAlong + (hi - originAcross) * slope};
    if (pass == 1) l.Move(d);
    auto goingOn = [&] {
      return down ? (l.b1 > low || l.b2 > low) : !(l.b1 >= high && l.b2 >= high);
    };
    bool on = goingOn();
    for (long step = 0; on && step < limit; ++step) {
      ++c;
      lay(l.a1, l.b1, l.a2, l.b2);
      l.Move(down ? -d : d);
      on = goingOn();
      if (!on && !endAdded && layout.AddEndItem) {
        endAdded = true;
        // The gap between the last line laid and the far edge, at the end
        // of the line nearer to it.
        const double v = down ? std::min(std::fabs(low - (l.b1 + d)), std::fabs(low - (l.b2 + d)))
                              : std::min(high - (l.b1 - d), high - (l.b2 - d));
        if (v >= layout.MinimumOffset) {
          l.Move(down ? d - v : v - d);
          on = true;
        }
      }
      if (!layout.FillIn) on = on && c < layout.NumberOf;
    }
  }
}

}  // namespace

ParallelLayoutType ParallelLayoutOf(const VeskBracingSpanGroupClass& group) {
  ParallelLayoutType l;
  l.Origin = TPointF{float(group.originPoint().X), float(group.originPoint().Y)};
  l.Spacing = group.spacing();
  l.Angle = group.angle();
  l.Direction = group.direction();
  l.FillIn = group.fillIn();
  l.NumberOf = group.numberOf();
  l.AddEndItem = group.addEndItem();
  l.MinimumOffset = group.minimumOffset();
  return l;
}

void LayParallelLines(const TVeskRectF& r, const ParallelLayoutType& layout,
                      const std::function<void(const TPointF&, const TPointF&)>& lay) {
  if (!(layout.Spacing >= 1) || !std::isfinite(layout.Spacing) || !std::isfinite(layout.Angle)) return;
  // Exact at multiples of 90 degrees: columns at 90 stand upright.
  const double c = CosDeg(layout.Angle), s = SinDeg(layout.Angle);
  constexpr double parallel = 1e-9;
  // Rows run from the left edge to the right one and step in Y; columns
  // run from the top edge down to the bottom one and step in X: the rows
  // with the axes exchanged (stepping "down" is then leftwards).
  const bool rows = layout.Direction == dt_BottomTop || layout.Direction == dt_TopBottom ||
                    layout.Direction == dt_TopAndBottom;
  if (std::fabs(rows ? c : s) < parallel) return;
  LayFamily(rows ? r.Left : r.Top, rows ? r.Right : r.Bottom, rows ? r.Bottom : r.Left, rows ? r.Top : r.Right,
            rows ? layout.Origin.X : layout.Origin.Y, rows ? layout.Origin.Y : layout.Origin.X, rows ? s / c : c / s,
            layout.Direction == (rows ? dt_TopAndBottom : dt_RightAndLeft),
            layout.Direction != (rows ? dt_BottomTop : dt_LeftRight), layout,
            [&](double a1, double b1, double a2, double b2) {
              if (rows)
                lay(TPointF{float(a1), float(b1)}, TPointF{float(a2), float(b2)});
              else
                lay(TPointF{float(b1), float(a1)}, TPointF{float(b2), float(a2)});
            });
}
