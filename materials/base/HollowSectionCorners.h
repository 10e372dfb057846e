#pragma once
// The rounded corners of rectangular and square hollow sections, shared by
// the steel and concrete shapes so both give the same outside face.
#include <algorithm>
#include <cmath>

// Outer corner radius: 2.5 times the wall, at most half the smaller side.
inline double HollowOuterCornerRadius(double depth, double width, double wall) {
  return std::max(0.0, std::min({depth / 2, width / 2, 2.5 * wall}));
}

// The outside face: the rectangle less what the four quarter rounds cut off
// (each corner 2r of straight sides replaced by a quarter circle pi r / 2).
inline double HollowOutsidePerimeter(double depth, double width, double wall) {
  return 2 * (depth + width) - (8 - 2 * M_PI) * HollowOuterCornerRadius(depth, width, wall);
}
