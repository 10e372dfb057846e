#include "ParallelLayout.h"

#include <algorithm>
#include <cmath>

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
  // Enough steps to cross any region twice; a guard, never reached.
  const long limit = long(std::min(1.0e6, 4.0 + 2.0 * (std::fabs(high - low) + std::fabs(originAlong) +
                                                        std::fabs(high) + std::fabs(low)) / d));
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
  const double radians = layout.Angle * M_PI / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  constexpr double parallel = 1e-9;
  switch (layout.Direction) {
    case dt_BottomTop:
    case dt_TopBottom:
    case dt_TopAndBottom: {
      // Lines across from the left edge to the right one, stepping in Y.
      if (std::fabs(c) < parallel) return;
      LayFamily(r.Left, r.Right, r.Bottom, r.Top, layout.Origin.X, layout.Origin.Y, s / c,
                layout.Direction == dt_TopAndBottom, layout.Direction != dt_BottomTop, layout,
                [&](double x1, double y1, double x2, double y2) {
                  lay(TPointF{float(x1), float(y1)}, TPointF{float(x2), float(y2)});
                });
      break;
    }
    case dt_LeftRight:
    case dt_RightLeft:
    case dt_RightAndLeft: {
      // Lines from the top edge down to the bottom one, stepping in X; the
      // family above with the axes exchanged (stepping "down" is leftwards).
      if (std::fabs(s) < parallel) return;
      LayFamily(r.Top, r.Bottom, r.Left, r.Right, layout.Origin.Y, layout.Origin.X, c / s,
                layout.Direction == dt_RightAndLeft, layout.Direction != dt_LeftRight, layout,
                [&](double y1, double x1, double y2, double x2) {
                  lay(TPointF{float(x1), float(y1)}, TPointF{float(x2), float(y2)});
                });
      break;
    }
  }
}
