// The bolt holes of a joint cut into the face outlines of its plates, its
// cleat, its rafter and its cap plate. A hole is reached from the outline
// by a slit of dummy points, so one outline carries all its holes.
#include <cmath>
#include <vector>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "VeskBolt.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "ZoziRuvururJoint.h"

namespace {

// A bolt not yet chosen counts as diameter 0, so callers can take a radius without testing for
// null first.
double DiameterOf(const BoltDataClass* b) { return b->bolt() ? b->bolt()->diameter() : 0; }

// The outer row is the one nearer the plate's end. Of the counts, only none and two inside lack
// it, and with bct_Four or bct_Five both this and InnerRow hold, so two rows are cut.
bool OuterRow(BoltCountTypeSet t) { return t != bct_None && t != bct_TwoInside; }
bool InnerRow(BoltCountTypeSet t) { return t == bct_TwoInside || t == bct_Four || t == bct_Five; }
// The two side holes of an outer row, and the middle one.
bool SideHoles(BoltCountTypeSet t) { return t == bct_TwoOutside || t == bct_Three || t == bct_Four || t == bct_Five; }
bool MiddleHole(BoltCountTypeSet t) { return t == bct_One || t == bct_Three || t == bct_Five; }

// A dummy point marks outline that is only a slit to a hole; a point with dummy false puts the
// outline back on a real edge.
void AddPoint(VeskFaceClass& face, double x, double y, bool dummy) {
  face.CreateAndAddFacePoint(MakePoint3D(x, y, 0))->setDummy(dummy);
}

}  // namespace

// Cuts one straight row of holes at height v. The slit runs level with the tops of the holes, at v
// + r, so each hole is entered at its 90 degree point and walked clockwise through a full turn to
// -270. The holes are visited in the order of us, and the path starts and ends at the same point
// on the edge.
void ZoziRuvururJointClass::CutHoleRow(VeskFaceClass& face, double edge, double v, double diameter,
                                       const std::vector<double>& us) {
  // Without this an empty row would still leave two coincident points on the edge.
  if (us.empty()) return;
  const double r = diameter / 2;
  AddPoint(face, edge, v + r, true);
  for (double u : us) CutHoleIntoFaceOutline(face, u, v + r, u, v, 90, -270, r);
  AddPoint(face, edge, v + r, false);
}

// Adds the holes for the face on the column side of the joint. Three layouts exclude each other: a
// circular base or cap plate, a cleat, and a rectangular end plate. The circle branch supplies the
// whole outline itself, while the other two only add slits along the edge at x = w, working from
// top to bottom so that the outline never doubles back.
void ZoziRuvururJointClass::UpdateFacePointsForHoles(VeskFaceClass& face, double offset, double w) {
  const BoltDataClass* top = p_BoltTop.get();
  const BoltDataClass* bottom = p_BoltBottom.get();

  if (jointData.JointType == jt_Simple && p_ColumnEndPlate->plateShape() == pst_Circle) {
    // The plate is the circle of diameter w; the bolts on their pitch circle,
    // the first at the top and the next ones clockwise.
    const double cx = w / 2, cy = -w / 2, outline = w / 2;
    const int n = top->numberOf();
    // The plain circle is needed here because the loop below draws the outline arc by arc, one per
    // bolt, and with no bolts it would leave the plate without an outline.
    if (!needBolts() || n <= 0) {
      AddArcPointsToFace(face, false, false, cx, cy, 90, -270, outline, false, 10);
      return;
    }
    // For a circle, offset is the distance from the rim in to the bolt centres: w = 300 and offset
    // = 40 give a pitch radius of 110.
    const double pitch = w / 2 - offset, r = DiameterOf(top) / 2;
    for (int i = 0; i < n; ++i) {
      // With four bolts the angles are 90, 0, -90 and -180. Each pass cuts its hole and then
      // follows the rim to the next angle, so the arcs together close the circle.
      const double at = 90 - 360.0 * i / n, next = 90 - 360.0 * (i + 1) / n;
      CutHoleIntoFaceOutline(face, cx + outline * CosDeg(at), cy + outline * SinDeg(at), cx + pitch * CosDeg(at),
                             cy + pitch * SinDeg(at), at, at - 360, r);
      AddArcPointsToFace(face, false, false, cx, cy, at, next, outline, false, 10);
    }
    return;
  }

  if (needCleat()) {
    const CleatSteelDataClass* cleat = p_Cleat.get();
    if (cleat->weldToColumn() || (!cleat->applyLeftSide() && !cleat->applyRightSide())) return;
    const bool atBottom = jointData.PositionType == pt_Bottom;
    // The first group lies right of the centre line and the second left of it. At the base the
    // cleat's sides swap halves.
    const bool firstGroup = atBottom ? cleat->applyRightSide() : cleat->applyLeftSide();
    const bool secondGroup = atBottom ? cleat->applyLeftSide() : cleat->applyRightSide();
    const int columns = top->numberOfColumn();
    double v = -offset - cleat->topOffset() - top->topOffSet();
    for (int row = 0; row < top->numberOfRow(); ++row, v -= top->boltSpacing()) {
      std::vector<double> us;
      // The columns run from the right edge leftwards. With w = 200, side offset 30, gauge 40 and
      // two columns, the first group gives 170 and 130, the second 70 and 30.
      if (firstGroup)
        for (int k = 0; k < columns; ++k) us.push_back(w / 2 + top->sideOffSet() + (columns - 1 - k) * top->gauge());
      if (secondGroup)
        for (int k = 0; k < columns; ++k) us.push_back(w / 2 - top->sideOffSet() - k * top->gauge());
      CutHoleRow(face, w, v, DiameterOf(top), us);
    }
    return;
  }

  const EndPlateDataClass* plate = jointData.JointType == jt_Simple
                                       ? static_cast<const EndPlateDataClass*>(p_ColumnEndPlate.get())
                                       : static_cast<const EndPlateDataClass*>(p_RafterEndPlate.get());
  const auto& pd = plate->plateData;
  // v0 is the top end of the plate and vb below is its bottom end, a plate depth lower. Edge
  // distances count inwards from these: extension 50, offset 0 and depth 400 give 50 and -350, so
  // an edge distance of 40 puts rows at 10 and -310.
  const double v0 = -offset + plate->topExtension();
  if (top->bolt()) {
    const BoltCountTypeSet t = top->boltCountType();
    const double g = top->gauge();
    if (OuterRow(t)) {
      std::vector<double> us;
      if (SideHoles(t)) us.push_back((w - g) / 2);
      if (MiddleHole(t)) us.push_back(w / 2);
      if (SideHoles(t)) us.push_back((w + g) / 2);
      CutHoleRow(face, w, v0 - pd.TopEndEdgeDistance, DiameterOf(top), us);
    }
    if (InnerRow(t)) CutHoleRow(face, w, v0 - pd.TopEndEdgeDistance2, DiameterOf(top), {(w - g) / 2, (w + g) / 2});
  }
  if (bottom->bolt()) {
    const BoltCountTypeSet t = bottom->boltCountType();
    const double g = bottom->gauge();
    const double vb = v0 - plate->depth();
    // The inner row comes before the outer one here, the reverse of the top bolts, to keep the
    // rows in descending order.
    if (InnerRow(t))
      CutHoleRow(face, w, vb + pd.BottomEndEdgeDistance2, DiameterOf(bottom), {(w - g) / 2, (w + g) / 2});
    if (OuterRow(t)) {
      std::vector<double> us;
      if (SideHoles(t)) us.push_back((w + g) / 2);
      if (MiddleHole(t)) us.push_back(w / 2);
      if (SideHoles(t)) us.push_back((w - g) / 2);
      CutHoleRow(face, w, vb + pd.BottomEndEdgeDistance, DiameterOf(bottom), us);
    }
  }
}

// Cuts the cleat's holes into the rafter's face, using the bottom bolts where the cleat's column
// side uses the top ones. Each bolt column gets one slit from the edge at x = w, and its holes lie
// on a line tilted by the rafter angle.
void ZoziRuvururJointClass::UpdateFacePointsForRafterHoles(VeskFaceClass& face, double offset, double w) {
  if (!needCleat() || p_Cleat->weldToRafter()) return;
  const BoltDataClass* b = p_BoltBottom.get();
  const double alpha = p_Rafter->rafterAngle();
  const double c = CosDeg(alpha), s = SinDeg(alpha);
  // A rafter along the column has no slope to lay its holes on.
  if (std::fabs(c) < 1e-9) return;
  const double setBack = p_Rafter->rafterSetBack();
  const ConnectionSectionSizes own = ConnectionSizesOf(p_Rafter.get());
  const double tf = own.kind == IT ? 0 : own.flangeThickness;
  const double d = DiameterOf(b);
  // oj measures across the rafter and wi along it. The flange and set back terms refer the first
  // row to the sloping section; a section of kind IT takes no flange off.
  const double r0 = b->topOffSet() + p_Cleat->topOffset() - tf / c - TanDeg(alpha) * setBack;
  for (int i = 0; i < b->numberOfColumn(); ++i) {
    const double wi = b->sideOffSet() - setBack + i * b->gauge();
    // The line through a bolt column meets the edge wi / c below offset, for instance 115.5 for wi
    // = 100 at 30 degrees. Lifting it by d / c keeps the slit a full diameter from the hole
    // centres, clear of their rims.
    const double startY = offset - wi / c + d / c;
    AddPoint(face, w, startY, true);
    double firstX = 0, firstY = 0;
    for (int j = 0; j < b->numberOfRow(); ++j) {
      const double oj = r0 + j * b->boltSpacing();
      const double x = w - oj * c - wi * s, y = offset + oj * s - wi * c;
      if (j == 0) {
        firstX = x;
        firstY = y + d / c;
      }
      CutHoleIntoFaceOutline(face, x, y + d / c, x, y, 90, -270, d / 2);
    }
    // The path returns through the first hole's point before leaving for the edge. With no rows
    // that point would still be (0, 0), hence the test.
    if (b->numberOfRow() > 0) AddPoint(face, firstX, firstY, true);
    AddPoint(face, w, startY, false);
  }
}

void ZoziRuvururJointClass::UpdateFacePointsForCapPlateHoles(VeskFaceClass& face, bool columnHoles,
                                                             bool rafterHoles, const TPoint3Dd& q,
                                                             const TPoint3Dd& p) {
  // Each bolt column is one slit from the edge at q.x; its rows step down
  // along the first coordinate.
  auto cutColumns = [&](const BoltDataClass* bolts, double y0) {
    // Heights fall from column to column, and a bolt set without rows cuts nothing because
    // CutHoleRow ignores an empty list.
    for (int k = 0; k < bolts->numberOfColumn(); ++k) {
      std::vector<double> xs;
      for (int j = 0; j < bolts->numberOfRow(); ++j)
        xs.push_back(q.X - p.X - bolts->topOffSet() - j * bolts->boltSpacing());
      CutHoleRow(face, q.X, y0 - k * bolts->gauge(), DiameterOf(bolts), xs);
    }
  };
  const BoltDataClass* column = p_CapPlate->columnData()->boltData();
  const BoltDataClass* rafter = p_CapPlate->rafterData()->boltData();
  // The column's holes lie above -q.Y, farthest first, and the rafter's below it. With q.Y = 0,
  // p.Y = 10, side offset 40, gauge 60 and two columns on each side, the heights are 100, 40, -50
  // and -110.
  if (columnHoles)
    cutColumns(column, -q.Y + column->sideOffSet() + (column->numberOfColumn() - 1) * column->gauge());
  if (rafterHoles) cutColumns(rafter, -q.Y - p.Y - rafter->sideOffSet());
}
