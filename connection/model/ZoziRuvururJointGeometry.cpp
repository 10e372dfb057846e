// The joint's derived geometry: plate depths and edge distances, haunch
// slopes, its place on the column and its reach along it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskBolt.h"
#include "VeskDrawRoutines.h"
#include "VeskMaths.h"
#include "SteelMaterialSize.h"
#include "VeskPaintBox.h"
#include "RafterCapPlateData.h"
#include "ZoziRuvururJoint.h"

#include "ConnectJointDrawing.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

// Rounds up to a multiple of step, or to a whole number when step is not positive. The 1e-9 slack
// stops floating-point noise from costing a whole step: with step 5, 41.2 becomes 45, but
// 40.0000000001 stays 40.
std::int32_t JointRoundUp(double x, std::int32_t step) {
  constexpr double limit = double(std::numeric_limits<std::int32_t>::max());
  // NaN fails the comparison with zero and so comes out as the largest value, like positive
  // infinity.
  if (!std::isfinite(x)) return x < 0 ? -std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::max();
  double r = step > 0 ? double(step) * std::ceil(x / double(step) - 1e-9) : std::ceil(x - 1e-9);
  // The clamp must come before the cast, since converting a double outside the range of int32 is
  // undefined.
  r = std::clamp(r, -limit, limit);
  return std::int32_t(r);
}

namespace {

bool HasOuterRow(const BoltDataClass* b) {
  return b->boltCountType() != bct_None && b->boltCountType() != bct_TwoInside;
}

double BoltDiameter(const BoltDataClass* b) { return b->bolt() ? b->bolt()->diameter() : 0; }

// The projection of a depth through a plate at the angle; a plate at right
// angles to the member has no finite depth, so the member's own stands.
double Projected(double length, double angle) {
  // A depth of 300 cut at 60 degrees measures 600 along the plate.
  const double c = CosDeg(angle);
  return std::fabs(c) > 1e-6 ? length / c : length;
}

// How far the outer bolt rows stand beyond the section's flanges. It stays 0 at an end without an
// outer row, and the callers add it to the plate depth.
struct EndRows {
  double outerTop = 0;     // o_t
  double outerBottom = 0;  // o_b
};

// The end and side edge distances of one end plate from the flange of the
// section it closes.
EndRows SetEndDistances(EndPlateDataClass* plate, const BoltDataClass* top, const BoltDataClass* bottom, bool bolts,
                        double tf, double theta, double fe, std::int32_t step, bool wholeWidthWithoutBolts) {
  auto& d = plate->plateData;
  EndRows rows;
  if (bolts) {
    // Works out one end of the plate, called once for the top and once for the bottom. It writes
    // through references into the plate's own data, and e1 and outer must be set before e2, which
    // builds on both.
    auto end = [&](const BoltDataClass* b, std::int32_t extension, std::int32_t& e1, std::int32_t& e2,
                   std::int32_t& side, double& outer) {
      if (HasOuterRow(b)) {
        // The extension is added after rounding, so only the bolt's share is brought to a multiple
        // of step.
        e1 = JointRoundUp(BoltDiameter(b) * fe, step) + extension;
        outer = b->offSet();
      } else {
        e1 = extension;
        outer = 0;
      }
      // The inner row lies as far inside the flange as the outer row lies outside it. Bolt 20,
      // factor 2, offset 50, flange 12, no extension and step 5 give e1 = 40 and e2 = 12 + 40 + 50
      // + 50 = 152, rounded to 155. Without an outer row e1 is 0 and e2 is 62, rounded to 65.
      e2 = JointRoundUp(Projected(tf, theta) + e1 + outer + b->offSet(), step);
      side = JointRoundUp((d.Width - b->gauge()) / 2.0, step);
    };
    end(top, d.TopExtension, d.TopEndEdgeDistance, d.TopEndEdgeDistance2, d.TopSideEdgeDistance, rows.outerTop);
    end(bottom, d.BottomExtension, d.BottomEndEdgeDistance, d.BottomEndEdgeDistance2, d.BottomSideEdgeDistance,
        rows.outerBottom);
  } else {
    // With no bolts the end distance is just the extension, and the second distance reaches the
    // inner face of the flange.
    d.TopEndEdgeDistance = d.TopExtension;
    d.TopEndEdgeDistance2 = JointRoundUp(Projected(tf, theta) + d.TopEndEdgeDistance, step);
    d.BottomEndEdgeDistance = d.BottomExtension;
    d.BottomEndEdgeDistance2 = JointRoundUp(Projected(tf, theta) + d.BottomEndEdgeDistance, step);
    const double side = wholeWidthWithoutBolts ? d.Width : d.Width / 2.0;
    d.TopSideEdgeDistance = JointRoundUp(side, step);
    d.BottomSideEdgeDistance = JointRoundUp(side, step);
  }
  return rows;
}

// Derives the haunch's sloping length and angle from its length, its end depth and the slope theta
// of the member. An unneeded haunch is zeroed so that no slope from an earlier state remains.
void SetHaunchSlope(HaunchSteelDataClass* haunch, bool needed, double theta) {
  auto& h = haunch->haunchData;
  if (!needed || !haunch->useHaunch()) {
    h.HaunchAngle = 0;
    h.ActualLength = 0;
    return;
  }
  const double tfh = haunch->materialSize() && haunch->isSet() ? haunch->materialSize()->flange_thk() : 0;
  const double run = TanDeg(theta) * h.HaunchLength;
  // r is the side of the triangle across the haunch length; a haunch on top has the end depth's
  // sign reversed. With theta 0, length 300, end depth 210 and flange 10, r is 200 below or -200
  // on top, and the sloping length is 360.6 either way.
  const double r = h.ApplyBottom ? run + h.EndDepth - tfh : run - h.EndDepth + tfh;
  h.ActualLength = std::sqrt(r * r + double(h.HaunchLength) * h.HaunchLength);
  h.HaunchAngle = SignedAngleOfVector(r, h.HaunchLength);
}

}  // namespace

// Recomputes edge distances, plate depths, haunch slopes and the doubler plate choice, in that
// order, because each depth needs its edge distances and the doubler choice reads the finished
// rafter plate. A circular plate on a simple joint has none of these, and the early return leaves
// the stored values as they are. Null settings mean rounding to 1 and an edge distance factor of
// 2.
void ZoziRuvururJointClass::CalculateGeometry(const ZoziRuvururSystemDataClass* settings) {
  const JointTypeSet jt = jointData.JointType;
  if (jt == jt_Simple && p_ColumnEndPlate->plateShape() == pst_Circle) return;
  const std::int32_t step = settings ? settings->connectData.RoundingAccuracy : 1;
  const double fe = settings ? settings->connectData.EndEdgeDistanceFactor : 2.0;
  const ZoziRuvururMemberClass* member = owningMember();
  const ColumnSteelDataClass* column = member ? member->columnSteelData() : nullptr;

  // theta is the angle at which the plate cuts the section: the column's crop angle for a simple
  // joint, half the rafter angle where an apex shares the slope equally, and the full rafter angle
  // otherwise. A simple joint without an owning column keeps 0.
  double theta = 0;
  if (jt == jt_Simple) {
    if (column)
      theta = jointData.PositionType == pt_Bottom ? column->actualBottomCropAngle() : column->actualTopCropAngle();
  } else if (jt == jt_ApexEqual) {
    theta = p_Rafter->rafterAngle() / 2;
  } else {
    theta = p_Rafter->rafterAngle();
  }
  const double beta = jt == jt_ApexEqual ? p_Rafter->rafterAngle() / 2 : 0;

  if (needColumnEndPlate()) {
    const ConnectionSectionSizes c = columnSection();
    const EndRows o = SetEndDistances(p_ColumnEndPlate.get(), p_BoltTop.get(), p_BoltBottom.get(), needBolts(),
                                      c.flangeThickness, theta, fe, step, false);
    auto& d = p_ColumnEndPlate->plateData;
    const double h = jt != jt_Simple && p_ColumnHaunch->useHaunch() ? p_ColumnHaunch->endDepth() : 0;
    // The plate spans the projected section plus, at each end, the outer row's offset and its edge
    // distance. A section of 300 at angle 0 with 40 and 50 at both ends and no haunch gives 480.
    d.Depth = JointRoundUp(Projected(c.depth, theta) + d.TopEndEdgeDistance + o.outerTop + d.BottomEndEdgeDistance +
                               o.outerBottom + h,
                           step);
    // A joint with a rafter works its rafter plate out below.
    if (jt == jt_Simple) p_RafterEndPlate->plateData.Depth = 0;
  }
  if (jt != jt_Simple) {
    const ConnectionSectionSizes r = rafterSection();
    // The same bolts serve both plates, but the rafter plate measures from its own section's
    // flange, so its distances can differ from the column plate's.
    const EndRows o = SetEndDistances(p_RafterEndPlate.get(), p_BoltTop.get(), p_BoltBottom.get(), needBolts(),
                                      r.flangeThickness, theta, fe, step, true);
    auto& d = p_RafterEndPlate->plateData;
    const double h = p_RafterHaunch->useHaunch() ? p_RafterHaunch->endDepth() : 0;
    d.Depth = JointRoundUp(Projected(r.depth, theta) + d.TopEndEdgeDistance + o.outerTop + d.BottomEndEdgeDistance +
                               o.outerBottom + h,
                           step);
    SetHaunchSlope(p_RafterHaunch.get(), needRafterHaunch(), theta);
  }
  SetHaunchSlope(p_ColumnHaunch.get(), needColumnHaunch(), beta);

  // Cleared first, so that a choice made for earlier bolts or plates does not survive when the
  // conditions below fail.
  jointData.UseSingleDoublerPlate = false;
  if (p_DoublerTop->toApply() && p_DoublerBottom->toApply() && p_BoltTop->boltCountType() != bct_None &&
      p_BoltBottom->boltCountType() != bct_None) {
    const auto& e = p_RafterEndPlate->plateData;
    // How far a doubler plate reaches from its end of the end plate, depending on which bolt rows
    // it serves. The halves are integer divisions and drop any remainder.
    auto reach = [](BoltCountTypeSet t, std::int32_t e1, std::int32_t e2, std::int32_t length) {
      if (t == bct_Four || t == bct_Five) return (e1 + e2) / 2 + length;
      if (t == bct_TwoInside) return e2 + length / 2;
      return e1 + length / 2;
    };
    const std::int32_t et = reach(p_BoltTop->boltCountType(), e.TopEndEdgeDistance, e.TopEndEdgeDistance2,
                                  p_DoublerTop->plateLength());
    const std::int32_t eb = reach(p_BoltBottom->boltCountType(), e.BottomEndEdgeDistance, e.BottomEndEdgeDistance2,
                                  p_DoublerBottom->plateLength());
    // One plate replaces two when their reaches overlap. With two inside bolts at each end, e2 =
    // 65 and plates 200 long, each reach is 165; a depth of 300 is less than 330, so a single
    // plate is used. Reaches that just meet keep two plates.
    jointData.UseSingleDoublerPlate = e.Depth < et + eb;
  }
}

// Refreshes the derived values but keeps the stored depths of both end plates, which
// CalculateGeometry overwrites. The doubler choice is made inside that call, before the restore,
// and so rests on the calculated depth.
void ZoziRuvururJointClass::DeriveGeometry(const ZoziRuvururSystemDataClass* settings) {
  const std::int32_t rafter = p_RafterEndPlate->plateData.Depth;
  const std::int32_t column = p_ColumnEndPlate->plateData.Depth;
  CalculateGeometry(settings);
  p_RafterEndPlate->plateData.Depth = rafter;
  p_ColumnEndPlate->plateData.Depth = column;
}

// Gives the joint's position relative to the column, with y = 0 at the column's top and -length at
// its base. The bottom position generally mirrors the signs of the top one. Without an owning
// column the length counts as 0.
TPoint3D ZoziRuvururJointClass::transPoint() const {
  const ZoziRuvururMemberClass* member = owningMember();
  const ColumnSteelDataClass* column = member ? member->columnSteelData() : nullptr;
  const ConnectionSectionSizes c = columnSection();
  const double dc = c.depth;
  const double length = column ? column->columnLength() : 0;
  const bool bottom = jointData.PositionType == pt_Bottom;
  const bool circle = p_ColumnEndPlate->plateShape() == pst_Circle;
  // t takes both end plates together, for the apex joints. s counts each plate by its own
  // condition, for rafters that meet the column's flange or web.
  const double t = needEndPlate() ? p_RafterEndPlate->thickness() + p_ColumnEndPlate->thickness() : 0;
  const double s = (needEndPlate() ? p_RafterEndPlate->thickness() : 0) +
                   (needColumnEndPlate() ? p_ColumnEndPlate->thickness() : 0);
  const double alpha = p_Rafter->rafterAngle();
  double x = 0, y = 0, z = 0;
  switch (jointData.JointType) {
    case jt_Simple:
      // A cleat leaves the joint at the origin.
      if (jointData.ConnectionType == ct_Cleat) break;
      if (jointData.ConnectionType == ct_EndPlate) {
        x = circle ? 0 : (bottom ? -dc / 2 : dc / 2);
        y = bottom ? -(column ? column->leftBottomSide() : 0) - length : (column ? column->rightTopSide() : 0);
      } else {
        // Welded: the base mirrors the end-plate base, the cap its own side.
        x = bottom ? dc / 2 : -dc / 2;
        y = bottom ? -(column ? column->leftBottomSide() : 0) - length : (column ? column->leftTopSide() : 0);
      }
      break;
    case jt_ApexSquare:
      x = bottom ? dc / 2 : -dc / 2;
      y = bottom ? -t - length : t;
      break;
    case jt_ApexEqual:
      // The plates stand at half the rafter angle, so their thickness splits into a sideways and
      // an upward part. With dc = 300, alpha = 20 and t = 40, the top position gets x = -156.9 and
      // y = 39.4.
      x = bottom ? dc / 2 + t * SinDeg(alpha / 2) : -dc / 2 - t * SinDeg(alpha / 2);
      y = bottom ? -length - t * CosDeg(alpha / 2) : t * CosDeg(alpha / 2);
      break;
    case jt_Flange:
      x = bottom ? dc / 2 + s : -(dc / 2 + s);
      y = -p_Rafter->rafterDistance();
      break;
    case jt_Web: {
      y = -p_Rafter->rafterDistance();
      double w;
      // w is the distance from the column's centre to the web-side face plus the plates: half the
      // width for a hollow section, half the depth for a round one, half the web thickness
      // otherwise. A channel's web lies at one side, so its two faces differ: width 90, web 8 and
      // s = 40 give z = 85 at the top position and -3 at the bottom one.
      if (c.isRectangularHollow())
        w = s + c.width / 2;
      else if (c.kind == CHS || c.kind == RB)
        w = s + dc / 2;
      else if (c.kind == CH)
        w = bottom ? s - c.width / 2 + c.webThickness : s + c.width / 2;
      else
        w = s + c.webThickness / 2;
      z = bottom ? -w : w;
      break;
    }
  }
  return TPoint3D{float(x), float(y), float(z)};
}

// Distance from the column's top down to the plate's upper end, growing downwards, opposite to y
// in transPoint. A rafter at 500 with bolt offset 50 and edge distance 40 gives 410.
double ZoziRuvururJointClass::topEnd() const {
  const double distance = p_Rafter->rafterDistance();
  if (HasOuterRow(p_BoltTop.get()))
    return distance - p_BoltTop->offSet() - p_RafterEndPlate->plateData.TopEndEdgeDistance;
  return distance - p_RafterEndPlate->topExtension();
}

double ZoziRuvururJointClass::bottomEnd() const { return topEnd() + p_RafterEndPlate->depth(); }

// The first bolt row, counted from the column's top. Continuing the example in topEnd, 410 + 40
// gives 450, which is the rafter distance less the bolt offset; without an outer row the inner row
// is the first one.
double ZoziRuvururJointClass::topBoltsBelowColumnTop() const {
  const auto& d = p_RafterEndPlate->plateData;
  return topEnd() + (HasOuterRow(p_BoltTop.get()) ? d.TopEndEdgeDistance : d.TopEndEdgeDistance2);
}

// Only joints of the same kind, both flange or both web, and on the same side of the column can
// collide. The test is symmetric for distinct rafter distances, since the one nearer the column's
// top is taken as upper whichever object is asked.
bool ZoziRuvururJointClass::OverlappingWithJoint(const ZoziRuvururJointClass* other) const {
  if (!other || other == this) return false;
  const JointTypeSet a = jointData.JointType, b = other->jointData.JointType;
  if (!((a == jt_Flange && b == jt_Flange) || (a == jt_Web && b == jt_Web))) return false;
  if (jointData.PositionType != other->jointData.PositionType) return false;
  const bool thisUpper = p_Rafter->rafterDistance() <= other->p_Rafter->rafterDistance();
  const ZoziRuvururJointClass* upper = thisUpper ? this : other;
  const ZoziRuvururJointClass* lower = thisUpper ? other : this;
  // Plates that just touch do not overlap: an upper plate ending at 890 clears a lower one
  // starting at 890.
  return upper->bottomEnd() > lower->topEnd();
}

TVeskVolumeF ZoziRuvururJointClass::GetboundingVolume() const {
  TVeskVolumeF v = InitBoundingVolume();
  // Height of the plate's upper end above the rafter's reference point, by the same outer row rule
  // as topEnd. A haunch on top of the rafter raises it further.
  double y0 = HasOuterRow(p_BoltTop.get())
                  ? p_BoltTop->offSet() + p_RafterEndPlate->plateData.TopEndEdgeDistance
                  : p_RafterEndPlate->topExtension();
  if ((jointData.JointType == jt_Flange || jointData.JointType == jt_Web) && p_RafterHaunch->applyHaunch() &&
      !p_RafterHaunch->applyBottom())
    y0 += p_RafterHaunch->endDepth();
  // The offsets are scaled by 0.001 to match the units of the volumes, and the plate is shifted
  // back by its own thickness.
  const TPoint3D offset{float(-p_RafterEndPlate->thickness() * 0.001), float(y0 * 0.001), 0.0f};
  v.Union(OffsetVolumeF(p_RafterEndPlate->boundingVolume(), offset));
  v.Union(p_Rafter->boundingVolumeB());
  return v;
}

// The world rectangle the connection drawing needs, with room around the joint for its views and
// notes. It stays at its default while the column section, or the rafter section of a joint that
// has one, is not set.
TVeskRectF ZoziRuvururJointClass::GetboundingRect() const {
  TVeskRectF r;
  const JointTypeSet jt = jointData.JointType;
  const ConnectionSectionSizes c = columnSection();
  const ConnectionSectionSizes raf = rafterSection();
  if (!c.isSet || (jt != jt_Simple && !raf.isSet)) return r;
  const double dc = c.depth;
  const double other = jt == jt_Simple ? dc : raf.depth;
  // This plate supplies the extension and depth used for the height. A square apex takes the
  // deeper of its two plates so that neither is cut off.
  const EndPlateDataClass* plate = p_RafterEndPlate.get();
  if (jt == jt_Simple)
    plate = p_ColumnEndPlate.get();
  else if (jt == jt_ApexSquare && p_ColumnEndPlate->depth() > p_RafterEndPlate->depth())
    plate = p_ColumnEndPlate.get();
  // The widths follow from the section depths. With dc = 300 and a rafter of 400, an apex spans
  // -1400 to 1400, while a flange or web joint needs only -300 on the left, its rafter running to
  // the right.
  double left = 0, right = 0;
  if (jt == jt_Simple) {
    left = -2 * (dc + other);
    right = dc;
  } else if (jt == jt_ApexSquare || jt == jt_ApexEqual) {
    left = -2 * (dc + other);
    right = 2 * (dc + other);
  } else {
    left = -dc;
    right = 2 * (dc + other);
  }
  double top = plate->topExtension();
  double bottom;
  if (jt == jt_Simple && p_ColumnEndPlate->plateShape() == pst_Circle)
    bottom = -2.5 * plate->diameter();
  else if (jointData.ConnectionType != ct_EndPlate)
    bottom = -2.5 * std::max(dc, other);
  else
    bottom = -2.5 * std::max(dc, double(plate->depth()));
  // An apex joint's end view notes stand under the elevation's member table:
  // room for its rows at the largest text height the views take (100).
  if ((jt == jt_ApexSquare || jt == jt_ApexEqual) && owningMember())
    bottom -= (ConnectMemberTable(*owningMember(), *this).size() + 1) * 0.8 * 100;
  if (needCapPlate()) {
    // A sloping cap plate rises on the rafter side for a positive angle and on the column side for
    // a negative one. The tangent is negative in the second case, so subtracting it also raises
    // the top: 10 degrees over a plate length of 300 adds 52.9.
    const double a = p_Rafter->rafterAngle();
    if (a > 0) top += TanDeg(a) * p_CapPlate->rafterData()->plateLength();
    if (a < 0) top -= TanDeg(a) * p_CapPlate->columnData()->plateLength();
    top += 2.0 * p_CapPlate->width();
  }
  r.Left = float(left);
  r.Top = float(top);
  r.Right = float(right);
  r.Bottom = float(bottom);
  return r;
}

// Leaves 2 inches at the sides and bottom and 4 at the top whatever the resolution; at 96 pixels
// per inch that is 192 and 384 pixels.
void SetConnectPaintBox(TVeskPaintBox& pb, const TVeskRectF& world, double pixelsPerInch) {
  pb.setWorldRect(world);
  const auto side = std::int32_t(std::lround(2 * pixelsPerInch));
  const auto top = std::int32_t(std::lround(4 * pixelsPerInch));
  TRect margins;
  margins.Left = side;
  margins.Top = top;
  margins.Right = side;
  margins.Bottom = side;
  pb.setMargineSize(margins);
}

// The rectangle is worked out afresh on each call, so the geometry should be up to date before the
// paint box is set.
void ZoziRuvururJointClass::SetPaintBox(TVeskPaintBox& pb, double pixelsPerInch) const {
  SetConnectPaintBox(pb, GetboundingRect(), pixelsPerInch);
}

// The base class draws first and the connection is drawn after it, both into the same paint box
// and CAD data.
void ZoziRuvururJointClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                   VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  DrawConnectJoint(pb, settings, owningMember(), this, cadData);
}
