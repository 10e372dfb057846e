// The joint seen from the side: the column or the column-side member left
// of the joint face, the rafter right of it, the plates, doublers,
// stiffeners and bolt lines between them, and the member labels below.
#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectJointView.h"
#include "ConnectJointViewParts.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskBolt.h"
#include "VeskLine.h"
#include "VeskSelectableObject.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {
constexpr double kElevationRad = 3.14159265358979323846 / 180;

// The doubler plates beside the near flange: each its own rectangle, or one
// of the thicker plate over both with a single doubler.
void DrawDoublers(ConnectJointView& v, const ZoziRuvururJointClass& joint, const EndPlateDataClass& ep, double face,
                  double M) {
  // Of the arguments, face is the x the doublers lie against, growing to its left by their
  // thickness, and M is the y of the end plate's top edge; the bolt levels are measured down from
  // M for the top group and up from the plate's lower edge for the bottom group.
  const DoublerPlateDataClass& dt = *joint.doublerPlateTopData();
  const DoublerPlateDataClass& db = *joint.doublerPlateBottomData();
  const BoltDataClass& top = *joint.boltTopData();
  const BoltDataClass& bottom = *joint.boltBottomData();
  struct Span {
    bool on = false;
    double hi = 0, lo = 0;
  };
  // Gives the heights one doubler covers, centred on the bolts it backs. A group with no bolts, a
  // doubler not applied or one without length comes back with on false, and nothing is drawn for
  // it.
  auto span = [&](const BoltDataClass& bolts, const DoublerPlateDataClass& d, bool isTop) {
    Span s;
    if (bolts.boltCountType() == bct_None || !d.toApply() || d.plateLength() <= 0) return s;
    const int L = d.plateLength();
    const int e1 = isTop ? ep.plateData.TopEndEdgeDistance : ep.plateData.BottomEndEdgeDistance;
    const int e2 = isTop ? ep.plateData.TopEndEdgeDistance2 : ep.plateData.BottomEndEdgeDistance2;
    // Whole-number halves, the remainder dropped.
    double mid, half = L / 2;
    // With two rows (four or five bolts) the plate is centred midway between them and reaches a
    // full plate length either way: L = 150 gives a rectangle 300 high. Otherwise it covers L in
    // all. The integer division shows on odd values: L = 125 gives half = 62 and a height of 124,
    // and edges of 50 and 145 give mid = 97.
    if (bolts.boltCountType() == bct_Four || bolts.boltCountType() == bct_Five) {
      mid = (e1 + e2) / 2;
      half = L;
    } else {
      // A pair inside the flange sits at the second edge distance; the remaining counts are
      // centred on the first.
      mid = bolts.boltCountType() == bct_TwoInside ? e2 : e1;
    }
    // With M = 0, a plate 400 deep and mid = 60, the top doubler centres on -60 and the bottom one
    // on -340.
    const double level = isTop ? M - mid : M - ep.depth() + mid;
    s.on = true;
    s.hi = level + half;
    s.lo = level - half;
    return s;
  };
  const Span t = span(top, dt, true), b = span(bottom, db, false);
  // One plate over both groups needs both spans; when only one is on, the single-plate setting has
  // no effect and that doubler is drawn on its own below.
  if (joint.useSingleDoublerPlate() && t.on && b.on) {
    const double th = std::max(dt.thickness(), db.thickness());
    v.PlateRect(QStringLiteral("doubler"), face - th, t.hi, face, b.lo);
    return;
  }
  if (t.on) v.PlateRect(QStringLiteral("doubler top"), face - dt.thickness(), t.hi, face, t.lo);
  if (b.on) v.PlateRect(QStringLiteral("doubler bottom"), face - db.thickness(), b.hi, face, b.lo);
}

// A haunch flange from the plate at x0 along the member (dir +1 to the
// right, -1 to the left): it starts the end depth beyond the member flange
// line and runs at the haunch angle until it meets that line, or to the
// member's drawn end when it meets it further out. Returns the run drawn.
double DrawHaunchFlange(ConnectJointView& v, double x0, int dir, double yFlange, double memberSlope, bool below,
                        double endDepth, double angle, double flangeThk, double length) {
  // Both slopes are the rise per millimetre away from the plate, whichever way dir points, so one
  // formula serves the left and the right side. fp is the flange thickness measured vertically: 10
  // mm at 60 degrees takes up 20 mm.
  const double sh = std::tan(angle * kElevationRad);
  const double fp = flangeThk / ConnectSafeCos(angle);
  double first = length;
  for (int face = 0; face < 2; ++face) {
    // Pass 0 draws the outer face of the haunch flange, pass 1 the inner face, moved by fp towards
    // the member.
    const double start = (below ? yFlange - endDepth : yFlange + endDepth) + (face == 0 ? 0 : below ? fp : -fp);
    double run = length;
    // Where the haunch line meets the member's flange line: start + sh * t = yFlange + memberSlope
    // * t. For a level member, an end depth of 200 below it and an angle of 30 degrees, t = -200 /
    // -0.577, about 346. Parallel lines, a meeting point behind the plate or one beyond length
    // leave the run at length, so with length = 300 the flange stops at 300.
    const double denominator = memberSlope - sh;
    if (std::fabs(denominator) > 1e-9) {
      const double t = (start - yFlange) / denominator;
      if (t > 0 && t < length) run = t;
    }
    v.Line(x0, start, x0 + dir * run, start + sh * run);
    // The outer face's run is the one returned, and the callers record it as the haunch's length.
    if (face == 0) first = run;
  }
  v.Line(x0, yFlange, x0, below ? yFlange - endDepth : yFlange + endDepth);
  return first;
}

// One part of the cap plate in plan, from the joint line x = c outwards
// (dir -1 for the column part, +1 for the rafter part), base level y.
void DrawCapPlatePart(ConnectJointView& v, const CapPlateDataClass& part, double c, int dir, double y, double width) {
  const double TH = v.TH;
  const double L = part.plateLength();
  if (L <= 0 || width <= 0) return;
  const double xOut = c + dir * L;
  const double top = y + width;
  // The outline, its outer end narrowed by the cut over its length.
  const TVeskPen before = v.pb.canvas().pen();
  v.SetPen(before.Color, 2, before.Style);
  // The narrowing is drawn only when it leaves something of the plate: shorter than the part and,
  // taken off both edges, less than its width. A width of 200 with a cut depth of 40 ends 120
  // wide; a depth of 100 would leave nothing, so the plain rectangle is drawn.
  const bool cut = part.applyCut() && part.cutLength() < L && 2 * part.cutDepth() < width;
  const double xc = cut ? xOut - dir * part.cutLength() : xOut;
  const double dc = cut ? part.cutDepth() : 0;
  v.Line(c, top, xc, top);
  v.Line(c, y, xc, y);
  if (cut) {
    v.Line(xc, top, xc, top - dc);
    v.Line(xc, y, xc, y + dc);
    v.Line(xc, top - dc, xOut, top - dc);
    v.Line(xc, y + dc, xOut, y + dc);
  }
  v.Line(xOut, top - dc, xOut, y + dc);
  v.Line(c, top, c, y);
  // The heavier pen is for the outline alone; the dimensions and holes that follow use the
  // caller's pen again.
  v.pb.canvas().setPen(before);
  v.RecordPlate(dir < 0 ? QStringLiteral("cap plate column") : QStringLiteral("cap plate rafter"), L, width,
                QPointF(std::min(c, xOut), y));

  const bool left = dir < 0;
  const double xEdge = xOut;
  // Vertical dimensions stand off the part's outer end, left for the column part and right for the
  // rafter part, so the two parts' dimensions do not run across the joint line. Level TH holds the
  // detail dimensions and 2 * TH the overall width outside them.
  auto vertical = [&](double y1, double y2, double level) {
    v.VerticalDimension({xEdge, y1}, {xEdge, y2}, left, QString(), level, level);
  };
  if (part.weldTo()) {
    if (cut) {
      vertical(top - dc, y + dc, TH);
      vertical(top, y, 2 * TH);
      // The ends are sorted by x because on the column part the outer end lies to the left of the
      // cut's start.
      const QPointF a(std::min(xc, xOut), top), b(std::max(xc, xOut), top);
      v.HorizontalDimension(a, b, true, QString(), TH, TH);
    } else {
      vertical(top, y, TH);
    }
  } else {
    const BoltDataClass& bolts = *part.boltData();
    const VeskBoltClass* bolt = bolts.bolt();
    // Negative counts are taken as none, which also keeps the loops and the spacing dimensions
    // below from running.
    const int rows = std::max(0, bolts.numberOfRow()), cols = std::max(0, bolts.boltData.NumberOfColumn);
    if (bolt) {
      // Columns are counted outwards from the joint line and rows downwards from the top edge.
      // With c = 0, a side offset of 50 and a gauge of 70, the column part's holes stand at x =
      // -50 and -120, the rafter part's at 50 and 120.
      for (int i = 0; i < rows; ++i)
        for (int k = 0; k < cols; ++k)
          v.Hole(c + dir * (bolts.boltData.SideOffSet + k * bolts.gauge()),
                 top - bolts.boltData.TopOffSet - i * bolts.boltData.BoltSpacing, bolt->diameter());
      v.SetPen(kConnectRed, before.Width, psDot);
      for (int i = 0; i < rows; ++i) {
        const double yr = top - bolts.boltData.TopOffSet - i * bolts.boltData.BoltSpacing;
        v.Line(c, yr, xOut, yr);
      }
      for (int k = 0; k < cols; ++k) {
        const double xk = c + dir * (bolts.boltData.SideOffSet + k * bolts.gauge());
        v.Line(xk, top + TH / 2, xk, y - TH / 2);
      }
      v.pb.canvas().setPen(before);
      vertical(top, top - bolts.boltData.TopOffSet, TH);
      // Only the first spacing is dimensioned, as the rows are evenly spaced; the gauge below is
      // treated the same way.
      if (rows > 1)
        vertical(top - bolts.boltData.TopOffSet, top - bolts.boltData.TopOffSet - bolts.boltData.BoltSpacing, TH);
      const double x1 = c + dir * bolts.boltData.SideOffSet;
      v.HorizontalDimension({std::min(c, x1), top}, {std::max(c, x1), top}, true, QString(), TH, TH);
      if (cols > 1) {
        const double x2 = x1 + dir * bolts.gauge();
        v.HorizontalDimension({std::min(x1, x2), top}, {std::max(x1, x2), top}, true, QString(), TH, TH);
      }
    }
    vertical(top, y, 2 * TH);
  }
  v.HorizontalDimension({std::min(c, xOut), y}, {std::max(c, xOut), y}, false, QString(), TH, TH);
}

}  // namespace

// Works in world millimetres with y upwards: c is the joint face and d the joint's reference
// level. M (plate top), v0 (drop from there to the member's top flange) and face (where the
// rafter's plate starts) are settled first and every part is placed from them, so a change to one
// moves plates, members, welds and bolts together. The parts that change the pen or brush put it
// back before the next begins.
void DrawJointElevation(TVeskPaintBox& pb, ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const TVeskDrawSettings& settings, QPointF origin, double notesDepth, VeskCADDataClass* cad,
                        ConnectDrawRecord* record, ConnectNoteSheet& sheet) {
  ConnectJointView v(pb, cad, record, QStringLiteral("elevation"), settings.PixelsPerInch);
  // Notes are only gathered here. DrawConnectJoint draws them once all views are done, after
  // moving them below the lowest plate.
  v.sheet = &sheet;
  const double TH = v.TH;
  const double c = origin.x(), d = origin.y();
  const ConnectionSectionSizes col = member->columnSection();
  const ConnectionSectionSizes raf = joint->rafterSection();
  const ColumnSteelDataClass& colData = *member->columnSteelData();
  const RafterSteelDataClass& rafData = *joint->rafterSteelData();
  const EndPlateDataClass& Ec = *joint->columnEndPlateData();
  const EndPlateDataClass& Er = *joint->rafterEndPlateData();
  const JointTypeSet type = joint->jointType();
  const bool flangeOrWeb = type == jt_Flange || type == jt_Web;
  const double Dc = col.depth, Dr = raf.depth;

  double M = d, A = 0;
  // A simple joint has its plate on the column side; the other joint types take the member's
  // position from the rafter's plate.
  const EndPlateDataClass* vPlate = type == jt_Simple ? &Ec : &Er;
  if (type == jt_Simple) {
    M = d + Ec.topExtension();
    A = 2.0 * (Ec.plateShape() == pst_Circle ? Ec.diameter() : Ec.depth());
  } else if (!flangeOrWeb) {
    // The plate reaching higher sets M, the same choice ConnectJointLayout makes for its T and N;
    // the two must agree or the end views no longer line up with the elevation.
    const EndPlateDataClass& E = Er.topExtension() < Ec.topExtension() ? Ec : Er;
    M = d + E.topExtension();
    A = 2.0 * E.depth();
  }
  ConnectColumnStretch stretch;
  if (flangeOrWeb) {
    stretch = ConnectColumnStretchOf(*member, *joint);
    A = stretch.A;
    M = d - stretch.plateTopBelow;
  }
  // Members of an equal apex share the angle between them, so the rafter slopes by half of it: 20
  // degrees is drawn as 10 on this side. Without a rafter the slope is zero.
  const double R = joint->needRafter() ? (type == jt_ApexEqual ? rafData.rafterAngle() / 2 : rafData.rafterAngle()) : 0;
  const double cosR = ConnectSafeCos(R), tanR = std::tan(R * kElevationRad);
  // The column side's cut angle, as its end view sees it.
  const double u = ConnectColumnCutAngle(*member, *joint);
  const double v0 = ConnectPlateExtension(*joint, *vPlate, Dc / ConnectSafeCos(u));
  // The face is vertical, so a sloping rafter shows a longer cut than its depth: 400 mm at 10
  // degrees gives about 406 mm. The flange thickness grows alike; a CHS has its wall in
  // webThickness.
  const double rDepth = Dr / cosR;
  const double rTf = (raf.kind == CHS ? raf.webThickness : raf.flangeThickness) / cosR;
  const double rafterLength = std::max(Dr, Dc / 2);

  // The column of a flange or web joint, a strip left of the face; a
  // cropped end slopes across it from its high side.
  if (flangeOrWeb && col.isSet) {
    // A flange joint shows the column across its depth, a web joint across its width.
    const double B = type == jt_Flange ? Dc : col.width;
    const bool atTop = joint->positionType() == pt_Top;
    struct End {
      double left, right;
    };
    // Gives the heights of an end's left and right corners. sign is -1 at the top and 1 at the
    // bottom, so a crop only ever shortens the strip. A zero angle, or a drop that is not finite,
    // gives a level end.
    auto cropped = [&](double y, double angle, bool fromLeft, double sign) {
      const double drop = std::fabs(std::sin(angle * kElevationRad)) * B;
      if (angle == 0 || !std::isfinite(drop)) return End{y, y};
      return fromLeft ? End{y, y + sign * drop} : End{y + sign * drop, y};
    };
    const double topAngle = colData.columnData.TopCropAngle, bottomAngle = colData.columnData.BottomCropAngle;
    // topHigh and bottomHigh say whether the left corner is the uncropped one. The flips add up: a
    // negative top angle at a column-top joint turns the flag twice and leaves it as entered. A
    // zero angle needs no care, since cropped ignores the flag then.
    bool topHigh = colData.columnData.TopCropFromLeft;
    if (topAngle < 0) topHigh = !topHigh;
    if (atTop) topHigh = !topHigh;
    bool bottomHigh = colData.columnData.BottomCropFromLeft;
    if ((bottomAngle < 0 && atTop) || (bottomAngle > 0 && !atTop)) bottomHigh = !bottomHigh;
    const End top = stretch.topShown ? cropped(d - v0, topAngle, topHigh, -1) : End{d, d};
    const End bottom = stretch.bottomShown ? cropped(d - A, bottomAngle, bottomHigh, 1) : End{d - A, d - A};
    v.Line(c - B, top.left, c - B, bottom.left);
    v.Line(c, top.right, c, bottom.right);
    if (!col.isRectangularHollow()) {
      const bool web = type == jt_Web && col.kind != CHS;
      // On a web joint the inner lines are the two faces of the web in mid-strip: a width of 200
      // and a web of 10 put them at c - 95 and c - 105. Otherwise they are the inner faces of the
      // two flanges.
      const double i1 = web ? c - (B - col.webThickness) / 2 : c - B + col.flangeThickness;
      const double i2 = web ? c - (B + col.webThickness) / 2 : c - col.flangeThickness;
      // Interpolates along the sloping end, so that the inner lines stop on it instead of running
      // past or short of it.
      auto at = [&](const End& e, double x) { return e.left + (e.right - e.left) * (x - (c - B)) / B; };
      const bool invertT =
          type == jt_Flange && member->columnSteelDataToApply() && member->columnSteelDataToApply()->isInvertT();
      if (!invertT) v.Line(i1, at(top, i1), i1, at(bottom, i1));
      v.Line(i2, at(top, i2), i2, at(bottom, i2));
    }
    if (stretch.topShown)
      v.Line(c - B, top.left, c, top.right);
    else
      v.BreakSymbol(c - B / 2, d, B);
    if (stretch.bottomShown)
      v.Line(c - B, bottom.left, c, bottom.right);
    else
      v.BreakSymbol(c - B / 2, d - A, B);
  }

  // The member on the column side of simple and apex joints.
  const HaunchSteelDataClass& ch = *joint->columnHaunchSteelData();
  const HaunchSteelDataClass& rh = *joint->rafterHaunchSteelData();
  if (!flangeOrWeb && col.isSet) {
    const double cu = ConnectSafeCos(u), su = std::tan(u * kElevationRad);
    const double x0 = c - Ec.thickness();
    // A haunch above the member takes up its end depth between the plate's top and the member,
    // which therefore starts that much lower. The rafter, its web weld and the cap plate's plan
    // below apply the same drop and must change with it.
    const bool haunchOnTop = joint->needColumnHaunch() && ch.useHaunch() && !ch.applyBottom();
    const double yTop = M - v0 - (haunchOnTop ? ch.endDepth() : 0);
    // Vertical sizes on the plumb cut at the plate; rise is what the member gains over its drawn
    // length Dc, going left.
    const double t = Dc / cu, tf = (col.kind == CHS ? col.webThickness : col.flangeThickness) / cu;
    const double rise = su * Dc;
    v.Line(x0, yTop, x0 - Dc, yTop + rise);
    v.Line(x0, yTop - t, x0 - Dc, yTop - t + rise);
    v.Line(x0, yTop - tf, x0 - Dc, yTop - tf + rise);
    v.Line(x0, yTop - t + tf, x0 - Dc, yTop - t + tf + rise);
    if (type == jt_Simple)
      v.Line(x0, yTop, x0, yTop - t);
    else
      v.Line(x0, yTop - t, x0, yTop - t + tf);
    const ConnectionSectionSizes hs = ConnectionSizesOf(&ch);
    if (type != jt_Simple && joint->needColumnHaunch() && ch.useHaunch() && hs.isSet) {
      const bool below = ch.applyBottom();
      const double run = DrawHaunchFlange(v, x0, -1, below ? yTop - t : yTop, su, below, ch.endDepth(),
                                          ch.haunchData.HaunchAngle, hs.flangeThickness, Dc);
      v.RecordPlate(QStringLiteral("column haunch"), run, double(ch.endDepth()), {});
    }
  }

  // The end plates.
  if (joint->needColumnEndPlate() && Ec.thickness() > 0) {
    const double depth = type == jt_Simple && Ec.plateShape() == pst_Circle ? Ec.diameter() : Ec.depth();
    double top = M;
    // M belongs to the higher plate. With extensions of 80 on the rafter's plate and 50 on the
    // column's, M is d + 80 and the column's plate starts at d + 50.
    if (!flangeOrWeb && type != jt_Simple && Er.topExtension() >= Ec.topExtension())
      top = M - Er.topExtension() + Ec.topExtension();
    // Between the column and the rafter plate on a flange or web joint.
    const double x1 = flangeOrWeb ? c : c - Ec.thickness();
    if (depth > 0) v.PlateRect(QStringLiteral("column end plate"), x1, top, x1 + Ec.thickness(), top - depth);
  }
  // The rafter plate's face: past a hollow column's own end plate, or on
  // the column web of a web joint.
  double face = c;
  if (flangeOrWeb && col.isRectangularHollow() && joint->needColumnEndPlate()) face = c + Ec.thickness();
  // The near face of the column's web: c - 95 for a width of 200 and a web of 10, the same line as
  // i1 in the column strip above.
  if (type == jt_Web && col.isSet && !col.isRectangularHollow()) face = c - col.width / 2 + col.webThickness / 2;
  if (joint->needRafterEndPlate() && Er.thickness() > 0 && Er.depth() > 0) {
    v.PlateRect(QStringLiteral("rafter end plate"), face, M, face + Er.thickness(), M - Er.depth());
  }

  // The cleat: its leg along the rafter and its leg on the column face.
  if (joint->needCleat()) {
    const CleatSteelDataClass& cleat = *joint->cleatSteelData();
    const double top = M - cleat.topOffset(), L = cleat.cleatLength();
    // On a simple joint the connected member lies left of the face, so the cleat's legs run that
    // way. Both legs start at the face, and the min and max keep the left edge first for either
    // direction.
    const int dir = type == jt_Simple ? -1 : 1;
    if (L > 0 && cleat.rafterLength() > 0)
      v.PlateRect(QStringLiteral("cleat rafter leg"), std::min(face, face + dir * cleat.rafterLength()), top,
                  std::max(face, face + dir * cleat.rafterLength()), top - L);
    if (L > 0 && cleat.cleatFlange() > 0)
      v.PlateRect(QStringLiteral("cleat column leg"), std::min(face, face + dir * cleat.cleatFlange()), top,
                  std::max(face, face + dir * cleat.cleatFlange()), top - L);
  }

  // The rafter.
  if (joint->needRafter() && raf.isSet) {
    // The gap between the face and the rafter's end: the end plate's thickness, or the set back
    // when a cleat leaves the rafter clear of the column, or nothing.
    const double start = joint->needRafterEndPlate() ? Er.thickness()
                         : joint->needCleat()        ? rafData.rafterSetBack()
                                                     : 0;
    const double x0 = face + start;
    const double yTop = M - v0 - (joint->needRafterHaunch() && rh.useHaunch() && !rh.applyBottom() ? rh.endDepth() : 0);
    const double rise = tanR * rafterLength;
    v.Line(x0, yTop, x0 + rafterLength, yTop + rise);
    v.Line(x0, yTop - rDepth, x0 + rafterLength, yTop - rDepth + rise);
    if (!joint->rafterSteelDataToApply() || !joint->rafterSteelDataToApply()->isInvertT())
      v.Line(x0, yTop - rTf, x0 + rafterLength, yTop - rTf + rise);
    v.Line(x0, yTop - rDepth + rTf, x0 + rafterLength, yTop - rDepth + rTf + rise);
    v.Line(x0, yTop, x0, yTop - rTf);
    v.Line(x0, yTop - rDepth, x0, yTop - rDepth + rTf);
    const ConnectionSectionSizes hs = ConnectionSizesOf(&rh);
    if (joint->needRafterHaunch() && rh.useHaunch() && hs.isSet) {
      const bool below = rh.applyBottom();
      const double run = DrawHaunchFlange(v, x0, 1, below ? yTop - rDepth : yTop, tanR, below, rh.endDepth(),
                                          rh.haunchData.HaunchAngle, hs.flangeThickness, rafterLength);
      v.RecordPlate(QStringLiteral("rafter haunch"), run, double(rh.endDepth()), {});
    }
  }

  // Weld bands, hatched on the screen only, where each weld joins.
  {
    const TVeskBrush saved = pb.canvas().brush();
    pb.canvas().setBrush(TVeskBrush{clBlack, bsDiagCross});
    // Takes its corners in any order, as the column's band runs leftwards, and drops a band with
    // no width or no height. It draws straight on the paint box and not through v, which also
    // holds the CAD data and the record.
    auto band = [&](double x1, double y1, double x2, double y2) {
      if (std::fabs(x2 - x1) > 0 && std::fabs(y2 - y1) > 0)
        pb.DRectangle(std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2));
    };
    const double rafterTop =
        M - v0 - (joint->needRafterHaunch() && rh.useHaunch() && !rh.applyBottom() ? rh.endDepth() : 0);
    const double rafterStart = face + (joint->needRafterEndPlate() ? Er.thickness() : 0);
    const WeldDataClass& web = *rafData.webWeldData();
    if (joint->needWeldedRafter() && joint->needRafter() && raf.isSet && web.toApply() && web.size() > 0)
      band(rafterStart, rafterTop - rTf, rafterStart + web.size(), rafterTop - rDepth + rTf);
    const WeldDataClass& colWeb = *colData.webWeldData();
    if (joint->needWeldedColumn() && joint->toApplyColWebWeld() && !flangeOrWeb && col.isSet && colWeb.size() > 0) {
      const double x0 = c - Ec.thickness();
      const double yTop = M - v0;
      band(x0, yTop - col.flangeThickness, x0 - colWeb.size(), yTop - Dc + col.flangeThickness);
    }
    if (joint->needCleatWeld() && joint->cleatSteelData()->weldToRafter()) {
      const CleatSteelDataClass& cleat = *joint->cleatSteelData();
      // Three strips follow the edges of the cleat's rafter leg: along its top, along its bottom
      // and down its far end. The side at the face has none.
      const double s = cleat.webWeldData()->size(), top = M - cleat.topOffset(), L = cleat.cleatLength();
      const double x2 = face + cleat.rafterLength();
      if (s > 0 && L > 0) {
        band(face, top, x2, top - s);
        band(face, top - L + s, x2, top - L);
        band(x2 - s, top, x2, top - L);
      }
    }
    pb.canvas().setBrush(saved);
  }

  // Doubler plates against the inner face of the near flange.
  if (joint->needDoublerPlate() && flangeOrWeb) {
    const SteelDataClass* columnSteel = member->columnSteelDataToApply();
    const bool iLike = columnSteel && (columnSteel->isIBeam() || columnSteel->isInvertT());
    const double k = type == jt_Flange ? col.flangeThickness : iLike ? (col.width + col.webThickness) / 2 : 0;
    DrawDoublers(v, *joint, Er, c - k, M);
  }

  // Stiffeners across the column at the rafter flanges; the diagonal one
  // between them.
  if (joint->needStiffener() && flangeOrWeb && col.isSet && Dc > 2 * col.flangeThickness) {
    const StiffenerDataClass& s = *joint->stiffenerData();
    // The inner faces of the two flanges. The test above keeps L positive, which the diagonal's
    // division by its own length relies on; Dc = 300 with flanges of 12 gives L = 276.
    const double near = c - col.flangeThickness, far = c - (Dc - col.flangeThickness);
    const double L = near - far;
    const double yTop = M - v0, yBottom = M - v0 - rDepth;
    // The top stiffener follows the rafter's top flange unless it is kept
    // level, or the column's top crop where that lies lower.
    const double crop = colData.topCropAngle();
    // Height of the rafter's top flange line carried on into the column; it passes through M - v0
    // at the joint face.
    auto flangeAt = [&](double x) { return M - v0 + tanR * (x - c); };
    const BoltCountTypeSet tc = joint->boltTopData()->boltCountType();
    const bool oddTop = tc == bct_One || tc == bct_Three || tc == bct_Five;
    const bool outerRow = oddTop || tc == bct_TwoOutside || tc == bct_Four;
    double aTop;
    if (s.keepTopHorizontal() && !joint->needCapPlateOnTop()) {
      // With an odd bolt count, e is how far the first bolt row lies below d: an edge distance of
      // 40, no offset and an extension of 60 give -20, a row 20 above it. The level stiffener
      // takes the crop angle only when d - e is below the flange line at the near flange.
      const double e =
          oddTop ? Er.plateData.TopEndEdgeDistance + joint->boltTopData()->offSet() - Er.topExtension() : 0;
      aTop = crop > 0 && d - e < flangeAt(near) ? crop : 0;
    } else if (joint->needCapPlateOnTop() || (joint->needTopBolts() && outerRow)) {
      aTop = R;
    } else {
      // With neither a cap plate nor an outer bolt row to follow, the column's top decides: where
      // it is above the flange line even at the far flange there is room for the rafter's slope,
      // else the crop governs.
      aTop = d > flangeAt(far) ? R : crop;
    }
    const double aBottom = s.keepBottomHorizontal() ? 0 : R;
    const double t = s.plateThickness();
    if (t > 0) {
      // A cap plate on top brings the top stiffener with it, even when that one is not switched
      // on.
      if (s.applyTopWeb() || joint->needCapPlateOnTop()) {
        v.SlopedPlate({near, yTop}, aTop, L, t / ConnectSafeCos(aTop));
        v.RecordPlate(QStringLiteral("stiffener top"), L, t, {});
      }
      if (s.applyBottomWeb()) {
        v.SlopedPlate({near, yBottom + t}, aBottom, L, t / ConnectSafeCos(aBottom));
        v.RecordPlate(QStringLiteral("stiffener bottom"), L, t, {});
      }
      if (s.applyDiagonalWeb()) {
        // The diagonal runs from under the top stiffener at the near flange to above the bottom
        // one at the far flange. The bottom stiffener falls going left, so at 10 degrees over L =
        // 276 that end lies about 49 mm lower.
        const QPointF p1(near, yTop - t), p2(far, yBottom + t - std::tan(aBottom * kElevationRad) * L);
        const auto e1 = DiagonalStiffenerOffset(p1, p2, aTop, t, 1);
        const auto e2 = DiagonalStiffenerOffset(p1, p2, aTop, t, -1);
        if (e1 && e2) {
          // The smaller of the two offsets is used, so the strip, centred on the line p1 to p2,
          // keeps within what both sides allow. If either side has no solution nothing is drawn
          // and the record lists the part as skipped.
          const double width = std::min(*e1, *e2);
          const QPointF u = (p2 - p1) / std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
          const QPointF n(-u.y() * width / 2, u.x() * width / 2);
          v.ScreenLine(p1.x() + n.x(), p1.y() + n.y(), p2.x() + n.x(), p2.y() + n.y());
          v.ScreenLine(p1.x() - n.x(), p1.y() - n.y(), p2.x() - n.x(), p2.y() - n.y());
          v.RecordPlate(QStringLiteral("stiffener diagonal"), width, t, {});
        } else if (record) {
          record->skipped << QStringLiteral("stiffener diagonal");
        }
      }
    }
  }

  // The cap plate: on the column top and the rafter, and in plan above.
  if (joint->needCapPlate()) {
    const RafterCapPlateDataClass& cap = *joint->rafterCapPlateData();
    // The full rafter angle, not R, which is halved for an equal apex and zero without a rafter.
    const double a = rafData.rafterAngle();
    const double rafterPart = cap.rafterData()->plateLength();
    const double t = cap.thickness();
    if (t > 0 && cap.totalLength() > 0) {
      const double ca = std::cos(a * kElevationRad), sa = std::sin(a * kElevationRad);
      // Placed by its rafter end and carried back over the total length. Lengths are along the
      // slope: at 10 degrees a rafter part of 200 ends about 197 to the right and 35 up.
      v.SlopedPlate({c + ca * rafterPart, d + sa * rafterPart + t}, a, cap.totalLength() * ca, t);
      // A bolted part: a line per bolt column, square to the slope, through
      // the cap plate and what it sits on (the column's top stiffener, the
      // rafter's flange), half a text height beyond. The plate's underside
      // is the sloped outline's: through (c, d + t (1 - 1 / cos a)).
      const TVeskPen before = pb.canvas().pen();
      const double y0 = d + (ca > 1e-9 ? t * (1 - 1 / ca) : 0);
      auto boltLines = [&](const CapPlateDataClass& part, int dir, double below, const char* name) {
        const BoltDataClass& bolts = *part.boltData();
        if (part.weldTo() || !bolts.bolt()) return;
        v.SetPen(kConnectRed, before.Width, psDot);
        for (int k = 0; k < std::max(0, bolts.boltData.NumberOfColumn); ++k) {
          // Signed distance along the slope from the joint line, negative on the column part, so a
          // single direction (ca, sa) places both parts' bolts. A side offset of 50 and a gauge of
          // 70 give -50 and -120 there.
          const double along = dir * (bolts.boltData.SideOffSet + k * bolts.gauge());
          const QPointF on(c + along * ca, y0 + along * sa), n(-sa, ca);
          const QPointF p1 = on + n * (t + TH / 2), p2 = on - n * (below + TH / 2);
          v.Line(p1.x(), p1.y(), p2.x(), p2.y());
          if (v.record) v.record->centreLines.push_back({v.view, QLatin1String(name), p1, p2});
        }
        pb.canvas().setPen(before);
      };
      boltLines(*cap.columnData(), -1, std::max(0.0, double(joint->stiffenerData()->plateThickness())),
                "cap plate column bolts");
      boltLines(*cap.rafterData(), 1, std::max(0.0, raf.flangeThickness), "cap plate rafter bolts");
    }
    const double rafterTopOffset =
        v0 + (joint->needRafterHaunch() && rh.useHaunch() && !rh.applyBottom() ? rh.endDepth() : 0);
    // Raises the plan clear of the elevation: four text heights for its dimensions, plus the
    // height the sloping rafter gains over its drawn length or the cap part, whichever is longer.
    // For a falling rafter tanR is negative, so subtracting it still raises the plan. A level one
    // with TH = 30 gives a lift of 120.
    double lift = 5 * 0.8 * TH;
    if (a > 1e-6)
      lift += -rafterTopOffset + tanR * std::max(rafterLength, double(cap.rafterData()->plateLength()));
    else if (a < -1e-6)
      lift += -rafterTopOffset - tanR * std::max(rafterLength, double(cap.columnData()->plateLength()));
    const double yp = d + std::round(lift);
    // Both parts share the base level and the width, so their outlines meet along x = c.
    DrawCapPlatePart(v, *cap.columnData(), c, -1, yp, cap.width());
    DrawCapPlatePart(v, *cap.rafterData(), c, 1, yp, cap.width());
  }

  // Bolt centre lines through what the bolts clamp.
  if (joint->needBolts() && joint->connectionType() == ct_EndPlate) {
    const TVeskPen before = pb.canvas().pen();
    v.SetPen(kConnectRed, before.Width, psDot);
    double left = c, right = c;
    const EndPlateDataClass& ep = type == jt_Simple ? Ec : Er;
    // The lines span what is clamped: from the back of the column's flange or web, with any
    // doubler behind it, to the outer face of the rafter's plate. Half a text height is added at
    // each end when they are drawn.
    if (flangeOrWeb) {
      const double k = type == jt_Flange ? col.flangeThickness : col.webThickness;
      left = (type == jt_Web ? face : c) - k - joint->doublerPlateThickness(true);
      right = face + Er.thickness();
    } else if (type == jt_Simple) {
      left = c - Ec.thickness();
    } else {
      left = c - Ec.thickness();
      right = c + Er.thickness();
    }
    const bool circle = type == jt_Simple && Ec.plateShape() == pst_Circle;
    const BoltDataClass& top = *joint->boltTopData();
    const int n = top.numberOf();
    // A circular plate: one line per bolt of the pitch circle.
    for (int i = 0; circle && n > 0 && i < n; ++i) {
      const double y =
          M - (Ec.diameter() / 2.0 - std::cos(i * 360.0 / n * kElevationRad) * top.pitchCircleDiameter() / 2);
      v.Line(left - TH / 2, y, right + TH / 2, y);
    }
    for (int side = 0; !circle && side < 2; ++side) {
      const BoltDataClass& bolts =
          side == 0 ? static_cast<const BoltDataClass&>(*joint->boltTopData()) : *joint->boltBottomData();
      // Row depths are measured down from the plate's top for the bottom group too, hence M -
      // r.depth on both sides.
      for (const ConnectBoltRow& r : ConnectBoltRows(ep, bolts, side == 0))
        v.Line(left - TH / 2, M - r.depth, right + TH / 2, M - r.depth);
    }
    v.RestorePen();
  }

  // The member labels, two columns under the elevation.
  QStringList names, sizes;
  for (const auto& [name, size] : ConnectMemberTable(*member, *joint)) {
    names << name;
    sizes << size;
  }
  double W = 0;
  for (const QString& n : names) W = std::max(W, pb.DTextWidth(n));
  // A width that cannot be measured counts as zero; the names then start at c instead of at a
  // position that is not a number. Normally the widest name ends at c, where the sizes begin.
  if (!std::isfinite(W)) W = 0;
  for (int k = 0; k < names.size(); ++k) {
    v.Note(c - W, -notesDepth, k, names[k]);
    v.Note(c, -notesDepth, k, sizes[k]);
  }
}

// ConnectJointLayout counts these rows to set how far down an apex joint's end view notes start,
// so a row added here moves them too. Four rows, an apex with both haunches, put them (4 + 1) *
// 0.8 = 4 text heights below N.
QList<QPair<QString, QString>> ConnectMemberTable(const ZoziRuvururMemberClass& member,
                                                  const ZoziRuvururJointClass& joint) {
  const JointTypeSet type = joint.jointType();
  const QString column = member.columnSteelData()->description(), rafter = joint.rafterSteelData()->description();
  QList<QPair<QString, QString>> rows{{column + QStringLiteral(" "), QStringLiteral(" : ") + member.GetColumnSizeString()}};
  if (type != jt_Simple) rows.append({rafter + QStringLiteral(" "), QStringLiteral(" : ") + joint.GetRafterSizeString()});
  const bool apex = type == jt_ApexSquare || type == jt_ApexEqual;
  if (apex && joint.needColumnHaunch() && joint.columnHaunchSteelData()->useHaunch())
    rows.append({column + QStringLiteral(" Haunch"), QStringLiteral(" : ") + joint.GetColumnHaunchSizeString()});
  if (type != jt_Simple && joint.needRafterHaunch() && joint.rafterHaunchSteelData()->useHaunch())
    rows.append({rafter + QStringLiteral(" haunch"), QStringLiteral(" : ") + joint.GetRafterHaunchSizeString()});
  return rows;
}
