#include "ManufacturedRestraintLengths.h"

#include <algorithm>
#include <cmath>

namespace {

double SpanLengthAt(const RestraintLengthInput& in, int index) {
  if (index < 1 || index > static_cast<int>(in.spanLengths.size())) return 0;
  return std::fabs(in.spanLengths[static_cast<std::size_t>(index - 1)]);
}

// A length about one axis: G13 times the buckling length, rounded to a whole
// millimetre (a half to even), capped by the column restraint distance.
double ColumnLength(double& g13, double length, double restraintDistance) {
  if (g13 <= 0) g13 = 1.0;
  return std::min(restraintDistance, std::nearbyint(g13 * length));
}

}  // namespace

double RestraintReferenceLength(const RestraintLengthInput& in) {
  return in.frameModel ? in.totalXLength : SpanLengthAt(in, in.spanIndex);
}

double RestraintSpacing(const RestraintLengthInput& in, double x) {
  double r = RestraintReferenceLength(in);
  if (in.reactionAtPoint && in.spanIndex == 1)
    r = in.spanLengths.size() <= 1 ? SpanLengthAt(in, 1) : std::max(SpanLengthAt(in, 1), SpanLengthAt(in, 2));
  if (x > 0 && x < 10) return std::trunc(r / (x + 1));
  return std::min(r, x);
}

RestraintLengthResult SetCheckPointRestraintLengths(const RestraintLengthInput& in) {
  RestraintLengthResult r;
  r.LBtop = RestraintSpacing(in, in.topAfter - in.topBefore);
  r.LBbot = RestraintSpacing(in, in.bottomAfter - in.bottomBefore);
  const int spans = static_cast<int>(in.spanLengths.size());
  double length;
  if (in.frameModel) {
    length = RestraintReferenceLength(in);
  } else if (in.spanIndex == 1) {
    length = SpanLengthAt(in, 1);
  } else if (in.spanIndex == spans) {
    length = std::max(SpanLengthAt(in, spans), SpanLengthAt(in, spans - 1));
  } else {
    // An interior span buckles over its own length, not over nothing.
    length = SpanLengthAt(in, in.spanIndex);
  }
  r.g13X = in.g13X;
  r.g13Y = in.g13Y;
  r.LX = ColumnLength(r.g13X, length, in.restraintDistanceColX);
  r.LY = ColumnLength(r.g13Y, length, in.restraintDistanceColY);
  return r;
}
