#pragma once
// The linear interpolation every wind table uses: y at x on the line
// through (x0, y0) and (x1, y1); y0 when the two x coincide.
inline double WindLinear(double x0, double y0, double x1, double y1, double x) {
  return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// The tangent of a roof pitch in degrees; a vertical one (90 or 270
// degrees) counts as flat.
double WindSlopeTan(double pitch);
