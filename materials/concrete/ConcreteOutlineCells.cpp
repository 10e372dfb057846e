/*
 * Fills a built-up section with the rectangular cells that approximate an outline less its holes.
 * Points are rounded to whole units once, then each cell centre is tested against the holes and
 * the outline. A cell counts whole or not at all, so accuracy at sloping or curved edges depends
 * on the cell size.
 */
#include "ConcreteOutlineCells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VeskBuilUpSection.h"
#include "VeskFace.h"
#include "VeskMaths.h"

namespace {

// The face's points rounded as the face's own inside test rounds them, made
// once so that the cell loop allocates nothing.
QList<TPoint> OutlineCellsPolygon(const VeskFaceClass& face) {
  QList<TPoint> polygon;
  polygon.reserve(face.numberOfFacePoints());
  for (const auto& p : face.points()) polygon.append(TPoint{std::int32_t(std::nearbyint(p->X())), std::int32_t(std::nearbyint(p->Y()))});
  return polygon;
}

}  // namespace

int AddOutlineCells(const VeskFaceClass& outline, const TVeskRectF& bounds, double ymod,
                    VeskBuilUpSectionClass& section, std::span<const VeskFaceClass* const> holes) {
  // The bounds may be given either way round, so they are put in order first.
  const double left = std::min(bounds.Left, bounds.Right), right = std::max(bounds.Left, bounds.Right);
  const double bottom = std::min(bounds.Top, bounds.Bottom), top = std::max(bounds.Top, bounds.Bottom);
  // The floor keeps cell sizes whole: a width of 400 gives 2 and 200 columns, 1400 also gives 2
  // but 700 columns, and 1800 gives 3 and 600 columns.
  const double cw = std::max(2.0, std::floor((right - left) / 500));
  const double ch = std::max(2.0, std::floor((top - bottom) / 500));
  const double x0 = std::round(left), y0 = std::round(bottom);
  const QList<TPoint> polygon = OutlineCellsPolygon(outline);
  std::vector<QList<TPoint>> holePolygons;
  holePolygons.reserve(holes.size());
  for (const VeskFaceClass* hole : holes) holePolygons.push_back(OutlineCellsPolygon(*hole));
  int added = 0;
  TPoint test;
  for (int j = 0;; ++j) {
    test.Y = std::int32_t(std::lround(y0 + j * ch + ch / 2));
    for (int i = 0;; ++i) {
      test.X = std::int32_t(std::lround(x0 + i * cw + cw / 2));
      const bool inHole = std::any_of(holePolygons.begin(), holePolygons.end(),
                                      [&](const QList<TPoint>& h) { return PointInPolygon(test, h); });
      if (!inHole && PointInPolygon(test, polygon)) {
        VeskBuilUpElementClass* cell = section.CreateAndAddBuilUpElement();
        // The cell is placed by its lower corner, not by the centre that was tested.
        cell->setX(x0 + i * cw);
        cell->setY(y0 + j * ch);
        cell->setDepth(ch);
        cell->setWidth(cw);
        cell->setYmod(ymod);
        ++added;
      }
      // Looks ahead to the next centre: for 0 to 400 in steps of 2, the column centred on 399 is
      // the last, as 401 is past the edge. The row loop instead stops after testing a row at or
      // beyond the top.
      if (std::lround(x0 + (i + 1) * cw + cw / 2) >= right) break;
    }
    if (test.Y >= top) break;
  }
  return added;
}
