/*
 * Builds three parts of a member's 3D picture: the joined outlines of its holes, the copies of a
 * section set across it, and the blocking of a webbed beam. PlaceHoleOutlines measures the zone
 * the holes take up, turns the holes into closed rings and has these joined into one face. The two
 * OpenGL builders draw the caller's element repeatedly, each copy between its own push and pop, so
 * offsets never add up. Lengths are in mm until they are scaled by 0.001 for the OpenGL calls.
 */
#include "MemberSectionPieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "TimberWebbedBeamCode.h"
#include "VeskCompMemberHole.h"
#include "VeskFace.h"
#include "VeskOpenGLInterface.h"

namespace {

using Outline = std::vector<TPoint3D>;

TPoint3D DrawAt(double x, double y) { return TPoint3D{float(x), float(y), 0}; }

// The hole's outline around (x, y), closed by repeating its first point.
Outline DrawHoleOutline(const VeskCompMemberHoleClass& hole, double x, double y) {
  Outline points;
  const double w = hole.width(), d = hole.depth();
  // Steps of 10 degrees with both ends included, so a sweep should be a multiple of 10. From -270
  // to 90 gives 37 points, the last falling on the first, which closes the ring.
  auto arc = [&](double cx, double cy, double rx, double ry, int from, int to) {
    for (int a = from; a <= to; a += 10) {
      const double t = a * std::numbers::pi / 180;
      points.push_back(DrawAt(cx + rx * std::cos(t), cy + ry * std::sin(t)));
    }
  };
  switch (hole.shapeType()) {
    case est_Circle:
      arc(x, y, w / 2, w / 2, -270, 90);
      break;
    case est_Oval:
      arc(x, y, w / 2, d / 2, -270, 90);
      break;
    // A strip gets no outline and is skipped when the rings are joined, yet its width still counts
    // in the zone PlaceHoleOutlines measures.
    case est_Strip:
      break;
    default: {
      const double l = x - w / 2, r = x + w / 2, b = y - d / 2, t = y + d / 2;
      // Held to half the shorter side, since larger corner arcs would overlap: a 200 x 100 hole
      // with a radius of 80 gets 50.
      const double c = hole.roundCorner() ? std::clamp(hole.cornerRadius(), 0.0, std::min(w, d) / 2) : 0;
      if (c > 0) {
        arc(r - c, t - c, c, c, 0, 90);
        arc(l + c, t - c, c, c, 90, 180);
        arc(l + c, b + c, c, c, 180, 270);
        arc(r - c, b + c, c, c, 270, 360);
      } else {
        points = {DrawAt(r, t), DrawAt(l, t), DrawAt(l, b), DrawAt(r, b)};
      }
      points.push_back(points.front());
      break;
    }
  }
  return points;
}

// The outlines joined into one, each time the first with the one nearest
// to it (the first found on a tie), on their closest points.
void CutDrawHoles(VeskFaceClass& holeFace, const std::vector<Outline>& outlines) {
  // Cleared before the early return, so holes without outlines leave an empty face and not the
  // previous points.
  holeFace.ClearPoints();
  std::vector<std::unique_ptr<VeskFaceClass>> faces;
  for (const Outline& o : outlines) {
    if (o.empty()) continue;
    faces.push_back(std::make_unique<VeskFaceClass>(nullptr));
    for (const TPoint3D& p : o) faces.back()->CreateAndAddFacePoint(p);
  }
  if (faces.empty()) return;
  // Each pass joins one face into the first and removes it. Distances are measured afresh because
  // the first face has grown: from a hole at 0, one at 200 is joined before one at 500.
  while (faces.size() > 1) {
    std::size_t nearest = 1;
    double best = std::numeric_limits<double>::max();
    for (std::size_t k = 1; k < faces.size(); ++k)
      if (const double d = faces[0]->FindClosestDistance(*faces[k]); d < best) {
        best = d;
        nearest = k;
      }
    faces[0]->MergeOnClosestPoints(*faces[nearest]);
    faces.erase(faces.begin() + std::ptrdiff_t(nearest));
  }
  faces[0]->PastePropertiesTo(&holeFace, false);
}

}  // namespace

namespace member_pieces {

void PlaceHoleOutlines(const std::vector<const VeskCompMemberHoleClass*>& holes, double start, double length,
                       double lowered, std::int32_t& leftOffset, std::int32_t& rightOffset, VeskFaceClass& holeFace) {
  double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
  for (const VeskCompMemberHoleClass* h : holes) {
    left = std::min(left, h->actualPositionX() - h->width() / 2);
    right = std::max(right, h->actualPositionX() + h->width() / 2);
  }
  // No holes make a zone of no width at the start: left offset 0, right offset the whole length.
  if (holes.empty()) left = right = start;
  // With start 1000, length 3000 and 100 mm wide holes at 1500 and 2000, the zone runs from 1450
  // to 2050, giving offsets of 450 and 1950.
  leftOffset = std::int32_t(std::nearbyint(left - start));
  rightOffset = std::int32_t(std::nearbyint(length - (right - start)));
  // The outlines sit on the centre part, which starts 10 mm before the zone.
  std::vector<Outline> outlines;
  // Subtracting the rounded offset keeps the holes in line with the solid piece on the left: in
  // the example above, the hole at 1500 is drawn at 1500 - 450 + 10 - 1000 = 60.
  for (const VeskCompMemberHoleClass* h : holes)
    outlines.push_back(DrawHoleOutline(*h, h->actualPositionX() - leftOffset + 10 - start, h->actualPositionY() - lowered));
  CutDrawHoles(holeFace, outlines);
}

double PieceOffset(const PieceLayout& layout, int k) {
  // k counts from 0 and the centres spread evenly about the axis: three pieces at pitch 50 stand
  // at -50, 0 and 50, so 40 mm thick ones start at -70, -20 and 30.
  const double centre = (k - (layout.count - 1) / 2.0) * layout.pitch;
  if (!layout.channel) return centre - layout.thickness / 2;
  // Two channels with width, thickness and pitch all 80 start at -80 and 0, so their backs meet on
  // the axis.
  return k == 0 ? layout.sectionWidth / 2 + centre - layout.thickness : centre - layout.sectionWidth / 2;
}

void BuildPiecesOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, VeskSelectableObjectClass& element,
                       const PieceLayout& layout) {
  for (int k = 0; k < std::max(1, layout.count); ++k) {
    const double across = PieceOffset(layout, k) * 0.001;
    gl.PushMatrix();
    if (layout.horizontal) gl.Translate(across, 0, 0);
    else gl.Translate(0, across, 0);
    element.BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

void BuildBlockingOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                         TimberWebbedBeamBlockingElementClass& blocking, const TimberWebbedBeamCodeClass& code,
                         const QString& positions, double across) {
  const TimberWebbedBeamBlockingClass* b = code.blocking();
  // After its quarter turn the blocking's depth runs along the member and
  // its width across it.
  const double along = b ? b->actualDepth() : 0, bw = b ? b->actualWidth() : 0;
  // Top of the bottom flange, measured from mid-depth: a 300 mm beam with a 45 mm flange gives
  // -105.
  const double height = -(code.depth() / 2 - (code.bottomFlange() ? code.bottomFlange()->actualDepth() : 0));
  QList<double> at;
  // Items that are not finite numbers are dropped. The rest keep the order of the text, which
  // decides the first and last block below, so the text should run in ascending order.
  for (const QString& item : positions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool ok = false;
    const double v = item.toDouble(&ok);
    if (ok && std::isfinite(v)) at << v;
  }
  const double web = code.web() ? code.web()->minSize() : 0;
  // On a centre web the blocks touch its faces: a 10 mm web and 40 mm blocking give centres at 25
  // and -25.
  const QList<double> sides =
      code.webType() == wbwt_Center ? QList<double>{(web + bw) / 2, -(web + bw) / 2} : QList<double>{0};
  // With 90 mm along the member, positions 0, 600 and 1200 give centres at 45, 600 and 1155. A
  // lone position is treated as the first.
  for (int k = 0; k < at.size(); ++k) {
    // The first starts and the last ends at its position.
    const double v = at[k] + (k == 0 ? along / 2 : k + 1 == at.size() ? -along / 2 : 0);
    for (double z : sides) {
      gl.PushMatrix();
      // Moved before it is turned, so that the distances follow the member's own axes and not the
      // turned ones.
      gl.Translate(v * 0.001, height * 0.001, (across + z) * 0.001);
      gl.Rotate(90, 0, 0, 1);
      blocking.BuildOpenGL(gl, settings);
      gl.PopMatrix();
    }
  }
}

}  // namespace member_pieces
