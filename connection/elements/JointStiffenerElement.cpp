/*
 * Places the plates that stiffen the column opposite the rafter: one at the top, one at the bottom
 * and a diagonal between them. The top and bottom plates take their slope from the rafter, the
 * column's crop or the horizontal, and are shortened where they meet a doubler plate. The diagonal
 * works out both of them afresh to find the corners of the panel, then searches for the place
 * where its own thickness fits. Widths are set before sideOffset() is called, as it reads them,
 * and outlines are drawn after UpdateElementData.
 */
#include "JointStiffenerElement.h"

#include "JointRafterEndPlateElement.h"
#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(JointStiffenerElementClass, JointElementClass)
VESK_CLASS_IMPL(JointTBStiffenerElementClass, JointStiffenerElementClass)
VESK_CLASS_IMPL(JointTopStiffenerElementClass, JointTBStiffenerElementClass)
VESK_CLASS_IMPL(JointBottomStiffenerElementClass, JointTBStiffenerElementClass)
VESK_CLASS_IMPL(JointDiagonalStiffenerElementClass, JointStiffenerElementClass)

namespace {

// Where a doubler plate lies along the column: its upper and lower ends.
struct Span {
  // While this is false the two ends are plain zeros and must not be compared; the clash tests
  // check it first.
  bool defined = false;
  double upper = 0, lower = 0;
};

// The plate at the top or bottom bolts, measured from the end plate's top
// E (top) or from its foot E - depth (bottom); none where it does not apply.
Span DoublerSpan(const ZoziRuvururJointClass& j, bool top) {
  Span s;
  const DoublerPlateDataClass* d = top ? static_cast<const DoublerPlateDataClass*>(j.doublerPlateTopData())
                                       : static_cast<const DoublerPlateDataClass*>(j.doublerPlateBottomData());
  const BoltDataClass* b = top ? static_cast<const BoltDataClass*>(j.boltTopData())
                               : static_cast<const BoltDataClass*>(j.boltBottomData());
  const BoltCountTypeSet n = b->boltCountType();
  // A doubler plate is placed by its bolts, so without bolts there it has no span even when it is
  // applied.
  if (!d->toApply() || n == bct_None) return s;
  const auto& e = j.rafterEndPlateData()->plateData;
  const double e1 = top ? e.TopEndEdgeDistance : e.BottomEndEdgeDistance;
  const double e2 = top ? e.TopEndEdgeDistance2 : e.BottomEndEdgeDistance2;
  const double L = d->plateLength();
  // One plate is centred on the outer bolt line, or on the second line when the bolts are all
  // inside. With four or five bolts the span is centred between both lines and is twice the plate
  // length: edges 40 and 140 with L 80 give m 90 and half 80, so below E = 100 it runs from 90 to
  // -70.
  double m = e1, half = L / 2;
  if (n == bct_TwoInside) m = e2;
  if (n == bct_Four || n == bct_Five) {
    m = (e1 + e2) / 2;
    half = L;
  }
  const double E = e.TopExtension;
  s.defined = true;
  if (top) {
    s.upper = E - (m - half);
    s.lower = E - (m + half);
  } else {
    // Distances at the foot are measured upwards. With E 100, a depth of 500, an edge of 40 and L
    // 80 the foot is at -400 and the plate runs from -320 to -400.
    const double foot = E - e.Depth;
    s.upper = foot + (m + half);
    s.lower = foot + (m - half);
  }
  return s;
}

double DoublerThickness(const ZoziRuvururJointClass& j, bool top) {
  // A single plate serves both places, so the thicker of the two records counts for either.
  if (j.useSingleDoublerPlate())
    return std::max(j.doublerPlateTopData()->thickness(), j.doublerPlateBottomData()->thickness());
  return top ? j.doublerPlateTopData()->thickness() : j.doublerPlateBottomData()->thickness();
}

// For these counts at the top bolts the top stiffener's clash test starts from height 0 instead of
// the end plate's top.
bool Centre(BoltCountTypeSet n) { return n == bct_One || n == bct_Three || n == bct_Five; }

}  // namespace

TColor JointStiffenerElementClass::PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings&,
                                              const VeskFaceClass*) const {
  return settings ? settings->connectData.StiffenerColor : JointElementFallbackColor;
}

// Moves the plate sideways from the column's middle until it touches the steel it is welded to.
// Width must be set before, and there must be a member.
double JointStiffenerElementClass::sideOffset() const {
  const ZoziRuvururJointClass* j = joint();
  const JointSection c = JointSectionOf(member()->columnSteelDataToApply());
  const double W = elementData.Width;
  // The channel's web is off centre and the position decides its side. W 90, B 75 and tw 6 give
  // 7.5 + 6 = 13.5 at the bottom position and -13.5 otherwise.
  if (c.channel()) return j->positionType() == pt_Bottom ? (W - c.B) / 2 + c.tw : (c.B - W) / 2 - c.tw;
  // Half the plate plus half the web: 80 wide beside an 8 mm web gives 44, so the edge lies on the
  // web's face.
  if (c.iBeam()) return (W + c.tw) / 2;
  // On a rectangular section the plate sits outside the section, against the face that the joint
  // type turns sideways.
  if (c.rectang()) return j->jointType() == jt_Flange ? (c.B + W) / 2 : (W + c.D) / 2;
  return 0;
}

bool JointStiffenerElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return true;
  UpdateElementData();
  // A plain rectangle will do unless the cap plate's column bolts pass through the plate as well.
  if (!underCapPlate() || !j->needCapPlateColBolt()) {
    AddRectangleOutline();
    return true;
  }
  const double w = elementData.Width, d = elementData.Depth;
  const double tf = JointSectionOf(member()->columnSteelDataToApply()).tf;
  const double alpha = j->rafterSteelData()->rafterAngle();
  const double pt = j->stiffenerData()->plateThickness();
  VeskFaceClass* f = CreateAndAddFace();
  AddPoint(*f, 0, 0);
  AddPoint(*f, w, 0);
  // Like the rafter flange, the plate takes its holes on the right edge, between the upper and
  // lower corners. The margin (w - cap plate width) / 2 lines the holes up with the cap plate.
  j->UpdateFacePointsForCapPlateHoles(*f, true, false, TPoint3Dd{w, tf / JointSafeCos(alpha) + d + TanDeg(alpha) * pt, 0},
                                      TPoint3Dd{(w - j->rafterCapPlateData()->width()) / 2.0, 0, 0});
  AddPoint(*f, w, -d);
  AddPoint(*f, 0, -d);
  AddPoint(*f, 0, 0);
  return true;
}

void JointTBStiffenerElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  // INodeOffset is zero or negative, so the minus sign moves the plane into the plate. At -10
  // degrees and 10 mm thick the plane lies 1.76 from the start; the end plane is moved in likewise
  // for a positive slope.
  SetCuttingPlane(plane, elementData.ICuttingAngle, MakePoint3D(-elementData.INodeOffset, boundingRect().Top, 0));
}

void JointTBStiffenerElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  SetCuttingPlane(plane, elementData.JCuttingAngle,
                  MakePoint3D(elementData.Length - elementData.JNodeOffset, boundingRect().Top, 0));
}

void JointTBStiffenerElementClass::SetAcross(double l, double theta) {
  const double pt = joint()->stiffenerData()->plateThickness();
  // Expects l as the level distance to bridge and theta as the slope. All sizes the cutting planes
  // and sideOffset() read are set here.
  elementData.Depth = pt;
  elementData.Width = joint()->stiffenerData()->plateDepth();
  elementData.RotationAngle = theta;
  // A sloping plate is cut to the column faces, which stand upright.
  elementData.INodeCutting = theta < 0;
  elementData.JNodeCutting = theta > 0;
  elementData.ICuttingAngle = elementData.JCuttingAngle = -theta;
  // The level distance becomes a length along the slope: 280 at 10 degrees gives 284.3. One end is
  // cut for a slope either way, and a level plate is not cut at all.
  elementData.Length = l / JointSafeCos(theta);
  elementData.INodeOffset = theta < 0 ? TanDeg(theta) * pt : 0;
  elementData.JNodeOffset = theta > 0 ? TanDeg(theta) * pt : 0;
}

bool JointTopStiffenerElementClass::underCapPlate() const {
  const ZoziRuvururJointClass* j = joint();
  return j && j->needCapPlateOnTop();
}

void JointTopStiffenerElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const ZoziRuvururMemberClass* m = member();
  if (!j || !m) return;
  const JointSection c = JointSectionOf(m->columnSteelDataToApply());
  const StiffenerDataClass& st = *j->stiffenerData();
  const double pt = st.plateThickness();
  const double alpha = j->rafterSteelData()->rafterAngle();
  const double gamma = m->columnSteelData()->topCropAngle();
  const bool onTop = j->needCapPlateOnTop();
  // A plate under the cap plate has to follow the rafter's slope, so the wish for a horizontal one
  // is dropped there.
  const bool keep = st.keepTopHorizontal() && !onTop;
  const double J = c.rectang() ? (j->jointType() == jt_Flange ? c.D : c.B) : c.D - c.tf;
  const double w = c.rectang() ? 0 : c.tf;
  const double tEP = j->rafterEndPlateThickness();
  const double lift = JointRafterEndPlateLift(*j);
  double tE = 0, l = 0, theta = 0;
  if (j->needEndPlate()) {
    const auto& e = j->rafterEndPlateData()->plateData;
    const double E = e.TopExtension;
    // Both end plates stand between the rafter and the column, so they push the column's pieces
    // further from the origin.
    tE = tEP + (j->needColumnEndPlate() ? j->columnEndPlateThickness() : 0);
    const double V = DoublerThickness(*j, true);
    const BoltCountTypeSet top = j->boltTopData()->boltCountType();
    const double u = Centre(top) ? 0 : TanDeg(gamma) * c.tf;
    const double s = Centre(top) ? e.TopEndEdgeDistance + j->boltTopData()->offSet() - E : TanDeg(gamma) * (c.D - c.tf);
    // Even a plate kept horizontal takes the crop angle when that is positive and -s stays below
    // E; a negative crop angle gives 0. Otherwise the rafter's slope is used under a cap plate,
    // with outer top bolts, or where -s rises above the rafter's line, and the crop angle in what
    // remains.
    if (keep)
      theta = -s >= E ? 0 : (gamma > 0 ? gamma : 0);
    else
      theta = (onTop || (top != bct_None && top != bct_TwoInside) || -s > E - TanDeg(alpha) * (tE + J)) ? alpha : gamma;
    // The heights d, at the column's face, and a, further in by the doubler's thickness, serve the
    // clash test alone; TransPoint does not use them. With E 100, alpha 10 and tE 20, d is 96.47.
    double d = keep ? E : E - TanDeg(alpha) * tE;
    double a = d;
    if (Centre(top)) {
      a = d = 0;
    } else {
      a = d - TanDeg(theta) * V;
      // Where the plate would rise above the cropped column top, both heights are brought down to
      // the crop line.
      if (-u < a) {
        a = -TanDeg(gamma) * (V + w);
        d = -u;
      }
    }
    // Shortened by the plate it clashes with (both are one plate when single).
    double cut = 0;
    if (j->needDoublerPlate()) {
      const double under = d - pt / JointSafeCos(theta);
      const Span topPlate = DoublerSpan(*j, true), bottomPlate = DoublerSpan(*j, false);
      const BoltCountTypeSet bottom = j->boltBottomData()->boltCountType();
      if (!j->useSingleDoublerPlate() && top == bct_TwoOutside) {
        if (topPlate.defined && a < topPlate.lower) cut = V;
      } else if (!j->useSingleDoublerPlate() && top == bct_None && (bottom == bct_TwoInside || bottom == bct_Four)) {
        // Without top bolts there is no top span, so the bottom plate is tested, and its own
        // thickness is what shortens the stiffener.
        if (bottomPlate.defined && under < bottomPlate.upper) cut = DoublerThickness(*j, false);
      } else if (topPlate.defined && under < topPlate.upper) {
        cut = V;
      }
    }
    // For J 290, w 10 and an 8 mm doubler plate that clashes, 272 is left.
    l = J - w - cut;
  } else {
    // With no end plate the stiffener fills the clear depth between the flanges and no doubler
    // plate is considered.
    l = c.D - 2 * c.tf;
    theta = !keep ? alpha : (-TanDeg(gamma) * (c.D - c.tf) >= 0 ? 0 : (gamma > 0 ? gamma : 0));
  }
  if (onTop) {
    // Across the column's full width under the cap plate, never cut.
    elementData.Length = pt;
    elementData.Width = c.B + (c.rectang() ? 2 * st.plateDepth() : 0);
    // Here the plate is turned a quarter, so Length is its thickness and Depth runs across the
    // column. A clear 280 at 10 degrees and 10 mm thick gives 284.32 - 1.76 = 282.55.
    elementData.Depth = l / JointSafeCos(theta) - TanDeg(theta) * pt;
    elementData.INodeCutting = elementData.JNodeCutting = false;
    elementData.INodeOffset = elementData.JNodeOffset = 0;
    elementData.RotationAngle = theta + 90;
    // Starts at the far flange's inner face, moved by the slope over the thickness because the
    // turned plate's corner lies that much aside. D 300, tf 10, tE 20 and the 1.76 above give
    // -308.24.
    const double x = TanDeg(theta) * pt + c.tf - c.D - tE;
    elementData.TransPoint = MakePoint3D(x, TanDeg(theta) * x - pt / JointSafeCos(theta) + lift, 0);
    return;
  }
  // Has to come before sideOffset() below, which reads the Width set here.
  SetAcross(l, theta);
  const double x = -J - tE;
  // The plate's upper line passes through the origin before the haunch rise: x -310 at 10 degrees
  // gives y -54.66.
  const double y = TanDeg(theta) * x + JointColumnFaceHaunchRise(*j);
  elementData.TransPoint = MakePoint3D(x, y, sideOffset());
}

void JointBottomStiffenerElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const ZoziRuvururMemberClass* m = member();
  if (!j || !m) return;
  const JointSection c = JointSectionOf(m->columnSteelDataToApply());
  const StiffenerDataClass& st = *j->stiffenerData();
  const double pt = st.plateThickness();
  const double alpha = j->rafterSteelData()->rafterAngle();
  const RafterHaunchSteelDataClass& h = *j->rafterHaunchSteelData();
  // The haunch depth lowers the plate to the haunch's flange; JointColumnFaceHaunchRise gives it
  // back where the whole joint is lifted by it.
  const double H = h.useHaunch() ? h.endDepth() : 0;
  const double theta = st.keepBottomHorizontal() ? 0 : alpha;
  const double hf = c.rectang() ? 0 : c.tf;
  const double l = c.rectang() ? (j->jointType() == jt_Flange ? c.D : c.B) : c.D - c.tf;
  // The thickness measured upright, 10.15 for 10 mm at 10 degrees. It leads from the plate's
  // underside to its upper face.
  const double P = pt / JointSafeCos(theta);
  const double Dr = JointSectionOf(j->rafterSteelDataToApply()).D;
  const double tEP = j->rafterEndPlateThickness();
  const double lift = JointRafterEndPlateLift(*j);
  double tE = 0, clear = 0;
  if (j->needEndPlate()) {
    const auto& e = j->rafterEndPlateData()->plateData;
    const double E = e.TopExtension;
    tE = tEP + (j->needColumnEndPlate() ? j->columnEndPlateThickness() : 0);
    const BoltCountTypeSet top = j->boltTopData()->boltCountType();
    const BoltCountTypeSet bottom = j->boltBottomData()->boltCountType();
    // The same rule as JointEndPlateTop, so the bottom plate is measured from the place the end
    // plate really has.
    const double e0 = top != bct_None && top != bct_TwoInside ? e.TopEndEdgeDistance + j->boltTopData()->offSet() : E;
    // The height of the plate's underside at the near flange's inner face, measured as the doubler
    // spans are. With E equal to e0, a 300 mm rafter at 10 degrees, no haunch, hf 10 and tE 20 it
    // is -304.63 - 5.29 = -309.92.
    const double k = E - e0 - Dr / JointSafeCos(alpha) - H - TanDeg(theta) * (hf + tE);
    const double Vb = DoublerThickness(*j, false);
    // Shortened by the plate it clashes with (both are one plate when single).
    double cut = 0;
    if (j->needDoublerPlate()) {
      const Span topPlate = DoublerSpan(*j, true), bottomPlate = DoublerSpan(*j, false);
      // The same underside further in, behind a doubler plate of thickness Vb.
      const double lowerLine = k - TanDeg(theta) * Vb;
      if (!j->useSingleDoublerPlate() && bottom == bct_TwoOutside) {
        if (bottomPlate.defined && k < bottomPlate.upper) cut = Vb;
      } else if (!j->useSingleDoublerPlate() && bottom == bct_None &&
                 (top == bct_TwoInside || top == bct_Four || top == bct_Five)) {
        // With no bottom bolts the top doubler plate is the one that can be met, so the
        // stiffener's upper face is compared with that plate's lower end.
        if (topPlate.defined && lowerLine + P > topPlate.lower) cut = DoublerThickness(*j, true);
      } else if (bottomPlate.defined && lowerLine > bottomPlate.lower) {
        cut = Vb;
      }
    }
    // The cut shortens the near end alone: the start at the far flange, x below, does not depend
    // on it.
    clear = l - hf - cut;
  } else {
    clear = c.D - 2 * c.tf;
  }
  SetAcross(clear, theta);
  const double x = -l - tE;
  // Puts the plate's underside in line with the rafter's bottom, or the haunch's. With D 300, a 10
  // mm plate, 10 degrees, x -310 and a lift of 3.53, and no haunch, y is 10.15 - 304.63 - 54.66 +
  // 3.53 = -345.6.
  const double y = P - Dr / JointSafeCos(alpha) + TanDeg(theta) * x - H + lift + JointColumnFaceHaunchRise(*j);
  elementData.TransPoint = MakePoint3D(x, y, sideOffset());
}

bool JointDiagonalStiffenerElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint() || !member()) return true;
  UpdateElementData();
  // The search may find no place for the plate; then there is no outline.
  if (p_Found) AddRectangleOutline();
  return true;
}

JointDiagonalStiffenerElementClass::Corners JointDiagonalStiffenerElementClass::PanelCorners() const {
  Corners c;
  ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return c;
  // Two local stiffeners are worked out for their places alone, with no faces, so the corners
  // follow the same rules as the plates that are drawn.
  JointTopStiffenerElementClass top(j->stiffenerData());
  JointBottomStiffenerElementClass bottom(j->stiffenerData());
  top.UpdateElementData();
  bottom.UpdateElementData();
  const double pt = j->stiffenerData()->plateThickness();
  c.o = bottom.rotationAngle();
  // The far flange's inner face, where both stiffeners start.
  c.x1 = bottom.transPoint().X;
  if (j->needCapPlateOnTop()) {
    // Under a cap plate the top stiffener is turned a quarter: it lies at
    // its slope with its lower face through its own place.
    c.m = top.rotationAngle() - 90;
    // The turned plate's TransPoint is not at the flange, so its height is carried along the slope
    // from there to x1.
    c.y1 = top.transPoint().Y + TanDeg(c.m) * (c.x1 - top.transPoint().X);
  } else {
    c.m = top.rotationAngle();
    // The panel starts under the top stiffener, one upright thickness below its TransPoint.
    c.y1 = top.transPoint().Y - pt / JointSafeCos(c.m);
  }
  const double o = c.o;
  // The bottom stiffener ends at the near flange, or short of it by the
  // doubler plate it clashes with: the lower corner moves in with it.
  c.x2 = bottom.transPoint().X + bottom.length() * CosDeg(o);
  c.y2 = bottom.transPoint().Y + TanDeg(o) * (c.x2 - bottom.transPoint().X);
  // No panel without room between the flanges (no column section, or a
  // doubler plate as deep as the web).
  c.ok = std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2) && c.x2 - c.x1 >= 1;
  return c;
}

void JointDiagonalStiffenerElementClass::UpdateElementData() {
  // Reset first, so that each early return below leaves the diagonal undrawn; Length goes to zero
  // for the same reason.
  p_Found = false;
  ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return;
  const StiffenerDataClass& st = *j->stiffenerData();
  const double pt = st.plateThickness();
  elementData.Depth = pt;
  elementData.Width = st.plateDepth();
  elementData.INodeCutting = elementData.JNodeCutting = false;
  elementData.INodeOffset = elementData.JNodeOffset = 0;
  elementData.Length = 0;
  const Corners corners = PanelCorners();
  if (!corners.ok) return;
  const double m = corners.m, o = corners.o;
  const double x1 = corners.x1, y1 = corners.y1, x2 = corners.x2, y2 = corners.y2;
  const double dx = x2 - x1, dy = y2 - y1;
  const double diagonal = std::hypot(dx, dy);
  // A diagonal that is nearly upright has no usable slope, and dy / dx would run away.
  if (!std::isfinite(diagonal) || diagonal < 1 || std::fabs(dx) < 1e-6) return;
  const double tanPhi = dy / dx;
  // L parallel to the diagonal, moved k mm along X from a corner (x0, y0):
  // it meets the stiffener face (slope tan a) and the flange face x = x0.
  struct Ends {
    bool ok = false;
    double mx = 0, my = 0, ox = 0, oy = 0, gap = 0;
  };
  // Solves y0 + tanPhi (x - x0 - k) = y0 + tan(a) (x - x0) for the stiffener face and sets x = x0
  // for the flange. With tanPhi -1, a level stiffener and k 1, mx is x0 + 1, oy is y0 + 1 and the
  // gap is 1.41.
  auto at = [&](double x0, double y0, double a, double k) {
    Ends e;
    const double denom = tanPhi - TanDeg(a);
    // A diagonal parallel to the stiffener does not meet it, so the result stays not ok.
    if (std::fabs(denom) < 1e-9) return e;
    e.mx = x0 + k * tanPhi / denom;
    e.my = y0 + TanDeg(a) * (e.mx - x0);
    e.ox = x0;
    e.oy = y0 - tanPhi * k;
    e.gap = std::hypot(e.mx - e.ox, e.my - e.oy);
    e.ok = std::isfinite(e.gap);
    return e;
  };
  // The search never runs beyond the panel's diagonal.
  const int limit = std::max(1, int(diagonal));
  // Moves the line a step at a time until the gap is at least the plate's thickness, and leaves
  // that last try in the caller's Ends. In the case above a 10 mm plate passes at k 8, gap 11.31,
  // as 7 gives 9.90.
  auto search = [&](double x0, double y0, double a, double step, Ends& last) {
    for (int i = 1; i <= limit; ++i) {
      last = at(x0, y0, a, step * i);
      if (!last.ok) return false;
      if (last.gap >= pt) return true;
    }
    return false;
  };
  Ends upper, lower;
  // The two corners are searched in opposite directions along X. If either fails, the plate keeps
  // a zero length and stays undrawn.
  if (!search(x1, y1, m, 1, upper) || !search(x2, y2, o, -1, lower)) return;
  // The plate runs from the upper line's point on the stiffener to the lower line's point on the
  // flange, which gives both its length and its angle.
  const double ux = upper.mx, uy = upper.my, lx = lower.ox, ly = lower.oy;
  const double length = std::hypot(lx - ux, ly - uy);
  if (!std::isfinite(length) || length <= 0) return;
  p_Found = true;
  elementData.Length = length;
  const double rho = -AngleOfVector(lx - ux, uy - ly);
  elementData.RotationAngle = rho;
  // Both gaps are at least pt after the search, so s - pt is not negative; it is 1.31 for the gap
  // of 11.31.
  const double s = std::min(upper.gap, lower.gap);
  const double x = x1;
  // The height starts from the top stiffener's slope at x1 and is then lowered for the gap and the
  // thickness. The end plate's lift and the haunch rise are added here because tan(m) x does not
  // hold them.
  const double y = TanDeg(m) * x - CosDeg(rho) * (s - pt) - CosDeg(rho) * pt - CosDeg(m) * pt -
                   TanDeg(m) * SinDeg(rho) * pt + JointRafterEndPlateLift(*j) + JointColumnFaceHaunchRise(*j);
  elementData.TransPoint = MakePoint3D(x, y, sideOffset());
}
