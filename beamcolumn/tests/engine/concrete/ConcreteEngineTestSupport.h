#pragma once
// A rectangular concrete section with a row of bars, for the concrete
// checks: section millimetres with y upwards from the bottom face.
#include <cmath>
#include <vector>

#include "ConcreteSectionAnalysis.h"

namespace concrete_engine_test {

inline std::vector<ConcreteSectionPolygon> Rectangle(double b, double h) {
  return {ConcreteSectionPolygon{{{0, 0}, {b, 0}, {b, h}, {0, h}}, false}};
}

// n bars of diameter db spread across the width at height y, N grade
// (fsy 500 MPa, Es 200 000 MPa: AS/NZS 4671, AS 3600-2001 6.2.2).
inline std::vector<ConcreteSectionBar> BarRow(int n, double db, double b, double y) {
  std::vector<ConcreteSectionBar> bars;
  for (int i = 0; i < n; ++i) {
    const double x = n > 1 ? 50 + (b - 100) * i / (n - 1) : b / 2;
    bars.push_back({{x, y}, M_PI * db * db / 4, 200000, 500});
  }
  return bars;
}

}  // namespace concrete_engine_test
