#pragma once
// A wall's own frame on a plan: origin at node I, x along the wall towards
// node J, y turned +90 degrees from it; the leaves lie at negative y.
#include <cmath>

#include "VeskGeometryTypes.h"

namespace bracing_drawing {

class WallPlanFrame {
 public:
  WallPlanFrame(const TPointF& i, const TPointF& j) : o(i) {
    const double dx = double(j.X) - i.X, dy = double(j.Y) - i.Y, len = std::hypot(dx, dy);
    if (len > 1e-9) {
      ux = dx / len;
      uy = dy / len;
    }
  }
  // The point x along the wall and y across it.
  TPointF At(double x, double y) const {
    return TPointF{float(o.X + x * ux - y * uy), float(o.Y + x * uy + y * ux)};
  }

 private:
  TPointF o;
  double ux = 1, uy = 0;
};

}  // namespace bracing_drawing
