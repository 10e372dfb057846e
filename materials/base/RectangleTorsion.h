#pragma once
// The torsion constant of a solid rectangle, mm^4 from mm:
// J = d b^3 [1/3 - 0.21 (b/d)(1 - b^4 / (12 d^4))], b the smaller side
// (the usual fit to the series solution, as in Roark's Formulas for Stress
// and Strain). Unlike the thin-strip b^3 d/3 it holds for stocky bars:
// 50 x 50 gives 880e3, not 2083e3.
#include <algorithm>

inline double RectangleTorsionConstant(double side1, double side2) {
  const double b = std::min(side1, side2), d = std::max(side1, side2);
  if (!(b > 0) || !(d > 0)) return 0;
  const double r = b / d;
  return d * b * b * b * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12));
}
