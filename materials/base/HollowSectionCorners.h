#pragma once
// The rounded corners of rectangular and square hollow sections, shared by
// the steel and concrete shapes so both give the same outside face.
#include <algorithm>
#include <cmath>

// Outer corner radius as the published cold-formed tubes have it: 2 times a
// wall up to 3 mm, 2.5 times a thicker one, at most half the smaller side.
inline double HollowOuterCornerRadius(double depth, double width, double wall) {
  const double factor = wall <= 3 ? 2.0 : 2.5;
  return std::max(0.0, std::min({depth / 2, width / 2, factor * wall}));
}

// Inner corner radius: the outer one less the wall, within the bore.
inline double HollowInnerCornerRadius(double depth, double width, double wall) {
  return std::max(0.0, std::min({(depth - 2 * wall) / 2, (width - 2 * wall) / 2,
                                 HollowOuterCornerRadius(depth, width, wall) - wall}));
}

// The outside face: the rectangle less what the four quarter rounds cut off
// (each corner 2r of straight sides replaced by a quarter circle pi r / 2).
inline double HollowOutsidePerimeter(double depth, double width, double wall) {
  return 2 * (depth + width) - (8 - 2 * M_PI) * HollowOuterCornerRadius(depth, width, wall);
}
