/*
 * Fills an outline with a grid of equal rectangular cells: each cell whose centre lies inside
 * becomes a built-up element of the given ymod in the section, and the number added is returned.
 */
#include "ConcreteOutlineCells.h"

#include <algorithm>
#include <cmath>

#include "VeskBuilUpSection.h"
#include "VeskFace.h"

int AddOutlineCells(const VeskFaceClass& outline, const TVeskRectF& bounds, double ymod,
                    VeskBuilUpSectionClass& section) {
  const double left = std::min(bounds.Left, bounds.Right), right = std::max(bounds.Left, bounds.Right);
  const double bottom = std::min(bounds.Top, bounds.Bottom), top = std::max(bounds.Top, bounds.Bottom);
  // Cells grow with the outline but are never under 2 units: a width of 1800 gives floor(3.6) = 3,
  // so 600 columns.
  const double cw = std::max(2.0, std::floor((right - left) / 500));
  const double ch = std::max(2.0, std::floor((top - bottom) / 500));
  const double x0 = std::round(left), y0 = std::round(bottom);
  int added = 0;
  TPoint test;
  for (int j = 0;; ++j) {
    test.Y = std::int32_t(std::lround(y0 + j * ch + ch / 2));
    for (int i = 0;; ++i) {
      test.X = std::int32_t(std::lround(x0 + i * cw + cw / 2));
      if (outline.PointIsInside(test)) {
        VeskBuilUpElementClass* cell = section.CreateAndAddBuilUpElement();
        cell->setX(x0 + i * cw);
        cell->setY(y0 + j * ch);
        cell->setDepth(ch);
        cell->setWidth(cw);
        cell->setYmod(ymod);
        ++added;
      }
      if (std::lround(x0 + (i + 1) * cw + cw / 2) >= right) break;
    }
    if (test.Y >= top) break;
  }
  return added;
}
