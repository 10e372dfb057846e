/*
 * Sizes, places and outlines the steel pieces of a sloping rafter around the joint's origin. A
 * piece's UpdateDrawingPoints runs the base class first, then UpdateElementData, which works out
 * size, angle and TransPoint from the rafter's data, and for the plates, web and crop pieces the
 * outline is then drawn from those values. The single piece takes its faces from the section's
 * material size instead. The cutting plane methods read the angles and length left in elementData,
 * so they need an update to have run before them.
 */
#include "JointRafterElement.h"

#include <cmath>

#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointRafterElementClass, JointElementClass)
VESK_CLASS_IMPL(JointRafterTopElementClass, JointRafterElementClass)
VESK_CLASS_IMPL(JointRafterBottomElementClass, JointRafterElementClass)
VESK_CLASS_IMPL(JointRafterWebElementClass, JointRafterElementClass)
VESK_CLASS_IMPL(JointRafterTopCutElementClass, JointRafterElementClass)
VESK_CLASS_IMPL(JointRafterBottomCutElementClass, JointRafterElementClass)
VESK_CLASS_IMPL(JointRafterSingleElementClass, JointRafterElementClass)

// ---- base ----

TColor JointRafterElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                           const VeskFaceClass*) const {
  const ZoziRuvururJointClass* j = joint();
  return j ? SectionColor(j->rafterSteelDataToApply(), draw) : JointElementFallbackColor;
}

RafterSteelDataClass* JointRafterElementClass::rafter() const {
  const ZoziRuvururJointClass* j = joint();
  return j ? j->rafterSteelData() : nullptr;
}

// Section sizes come from rafterSteelDataToApply(), while the angle, length and offsets come from
// rafterSteelData(). Keep each value on its own source. Without a joint a default section is
// returned.
JointSection JointRafterElementClass::section() const {
  const ZoziRuvururJointClass* j = joint();
  return j ? JointSectionOf(j->rafterSteelDataToApply()) : JointSection{};
}

double JointRafterElementClass::alpha() const {
  const RafterSteelDataClass* r = rafter();
  return r ? r->rafterAngle() : 0;
}

// The plates, web and crop pieces add this to their Y, so they move up together when an end plate
// stands before the rafter. A 20 mm plate at 10 degrees gives 0.17633 x 20 = 3.53 mm; a negative
// angle gives a drop.
double JointRafterElementClass::lift() const {
  const ZoziRuvururJointClass* j = joint();
  return j && j->needRafterEndPlate() ? TanDeg(alpha()) * j->rafterEndPlateData()->thickness() : 0;
}

// ---- flange plates ----

void JointRafterElementClass::FlangePlateOutline(bool capPlateHoles) {
  // The joint is used here without a test and Width and Depth are read as they stand, so callers
  // first check joint() and run UpdateElementData. The outline runs from -a down to a - d: with tf
  // 10, 10 degrees and a depth of 3000, a is 1.76 and the plate is 2996.47 long.
  ZoziRuvururJointClass* j = joint();
  // The plate's ends follow the plumb cut: tf tan(alpha) either way.
  const double a = std::fabs(section().tf * TanDeg(alpha()));
  const double w = elementData.Width, d = elementData.Depth;
  VeskFaceClass* f = CreateAndAddFace();
  AddPoint(*f, 0, -a);
  AddPoint(*f, w, -a);
  // The hole points go in while the outline is on the right edge, between its upper and lower
  // corners, as the points of a face are joined in the order they are added. The second reference
  // point holds the side margin between flange and cap plate: 150 against 130 wide gives 10, and a
  // wider cap plate gives a negative margin.
  if (capPlateHoles) {
    const double tEP = j->needRafterEndPlate() ? j->rafterEndPlateData()->thickness() : 0;
    j->UpdateFacePointsForCapPlateHoles(*f, false, true, TPoint3Dd{w, -a - CosDeg(alpha()) * tEP, 0},
                                        TPoint3Dd{(w - j->rafterCapPlateData()->width()) / 2.0, a, 0});
  }
  AddPoint(*f, w, a - d);
  AddPoint(*f, 0, a - d);
  AddPoint(*f, 0, -a);
}

namespace {
// The sloped flange plate: its ends follow the rafter's plumb cut.
void FlangePlateData(JointElementSaveDataType& e, const JointSection& s, double alpha, double length) {
  // Width lies across the flange, Length is its thickness and Depth runs along the rafter. The
  // extra 90 degrees turns that depth onto the slope.
  e.Width = s.B;
  e.Length = s.tf;
  e.TopExtension = 0;
  e.Depth = length;
  e.RotationAngle = alpha + 90;
}
}  // namespace

void JointRafterTopElementClass::UpdateElementData() {
  const RafterSteelDataClass* r = rafter();
  if (!r) return;
  const JointSection s = section();
  const double a = alpha();
  FlangePlateData(elementData, s, a, r->rafterLength());
  // One flange thickness square to the slope, down from the origin: with tf 10 at 10 degrees and
  // no end plate this is X 1.74, Y -9.85.
  elementData.TransPoint = MakePoint3D(s.tf * SinDeg(a), -s.tf * CosDeg(a) + lift(), 0);
}

bool JointRafterTopElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  ZoziRuvururJointClass* j = joint();
  if (!j) return true;
  UpdateElementData();
  FlangePlateOutline(j->needCapPlateRafBolt());
  return true;
}

void JointRafterBottomElementClass::UpdateElementData() {
  const RafterSteelDataClass* r = rafter();
  if (!r) return;
  const JointSection s = section();
  const double a = alpha();
  FlangePlateData(elementData, s, a, r->rafterLength());
  // The bottom plate lies D - tf from the top one square to the slope, which is (D - tf) /
  // cos(alpha) measured upright. With D 300, tf 10 and 10 degrees that is 294.47 mm further down,
  // at the same X.
  elementData.TransPoint =
      MakePoint3D(s.tf * SinDeg(a), -s.tf * CosDeg(a) - (s.D - s.tf) / JointSafeCos(a) + lift(), 0);
}

bool JointRafterBottomElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint()) return true;
  UpdateElementData();
  FlangePlateOutline(false);
  return true;
}

// ---- web ----

void JointRafterWebElementClass::UpdateElementData() {
  const RafterSteelDataClass* r = rafter();
  if (!r) return;
  const JointSection s = section();
  const double a = alpha();
  // An inverted T has one flange, so its web is one flange thickness deeper: D 300 and tf 10 give
  // 290 against 280 for a section with two flanges.
  elementData.Width = s.invertT() ? s.D - s.tf : s.D - 2 * s.tf;
  elementData.Length = s.tw;
  elementData.Depth = r->rafterLength();
  elementData.RotationAngle = a + 90;
  // The upright drop to the middle of the web. With the sizes above at 10 degrees it is 300 / (2 x
  // 0.9848) = 152.3 with two flanges, and 147.2 for an inverted T, whose web starts at the very
  // top.
  const double y = (s.invertT() ? -(s.D - s.tf) : -s.D) / (2 * JointSafeCos(a));
  elementData.TransPoint = MakePoint3D(0, y + lift(), -s.tw / 2);
}

bool JointRafterWebElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  ZoziRuvururJointClass* j = joint();
  if (!j) return true;
  UpdateElementData();
  const RafterSteelDataClass* r = rafter();
  const double w = elementData.Width, d = elementData.Depth;
  VeskFaceClass* f = CreateAndAddFace();
  // The offsets move each corner on its own, so both ends may slope. A positive top offset raises
  // its corner and a positive bottom offset lowers its corner; both lengthen the web.
  AddPoint(*f, 0, r->leftTopOffset());
  AddPoint(*f, w, r->rightTopOffset());
  if (j->needCleat()) j->UpdateFacePointsForRafterHoles(*f, r->rightTopOffset(), w);
  AddPoint(*f, w, -d - r->rightBottomOffset());
  AddPoint(*f, 0, -d - r->leftBottomOffset());
  AddPoint(*f, 0, r->leftTopOffset());
  return true;
}

// ---- crop pieces ----

void JointRafterTopCutElementClass::UpdateElementData() {
  if (!rafter()) return;
  const JointSection s = section();
  const double a = alpha();
  elementData.INodeCutting = true;
  elementData.JNodeCutting = false;
  elementData.Depth = s.tf;
  elementData.Width = s.B;
  // A fifth longer than the run of the sloped end, tf tan(alpha): with tf 10 at 10 degrees 2.12
  // instead of 1.76. At a zero angle the piece has no length.
  elementData.Length = 1.2 * std::fabs(s.tf * TanDeg(a));
  elementData.JCuttingAngle = 0;
  // The piece is turned by a and cut at -a, so the cut face ends up upright.
  elementData.ICuttingAngle = -a;
  elementData.RotationAngle = a;
  elementData.TransPoint = MakePoint3D(0, lift(), 0);
}

bool JointRafterTopCutElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint()) return true;
  UpdateElementData();
  AddRectangleOutline();
  return true;
}

void JointRafterTopCutElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  SetCuttingPlane(plane, elementData.ICuttingAngle, MakePoint3D(0, 0, 0));
}

void JointRafterBottomCutElementClass::UpdateElementData() {
  const RafterSteelDataClass* r = rafter();
  if (!r) return;
  const JointSection s = section();
  const double a = alpha();
  const double o = std::fabs(s.tf * TanDeg(a));
  elementData.INodeCutting = false;
  elementData.JNodeCutting = true;
  elementData.Depth = s.tf;
  elementData.Width = s.B;
  elementData.Length = o;
  elementData.ICuttingAngle = 0;
  elementData.JCuttingAngle = -a;
  elementData.RotationAngle = a;
  // Starts the piece o short of the rafter's length, so that it ends exactly there. For a length
  // of 3000 and o of 1.76 the run is 2998.24, which at 10 degrees puts it at X 2952.7, Y 520.6
  // plus the lift.
  const double run = r->rafterLength() - o;
  elementData.TransPoint = MakePoint3D(CosDeg(a) * run, SinDeg(a) * run + lift(), 0);
}

bool JointRafterBottomCutElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint()) return true;
  UpdateElementData();
  AddRectangleOutline();
  return true;
}

void JointRafterBottomCutElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  // The plane is given in the piece's own coordinates, hence Length and not the place in the
  // joint.
  SetCuttingPlane(plane, elementData.JCuttingAngle, MakePoint3D(elementData.Length, 0, 0));
}

// ---- single piece ----

void JointRafterSingleElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const RafterSteelDataClass* r = rafter();
  if (!j || !r) return;
  const JointSection s = section();
  // In an equal apex the piece is turned and cut at half the rafter angle, so 20 degrees gives 10.
  const double b = j->jointType() == jt_ApexEqual ? alpha() / 2 : alpha();
  const double setBack = j->needCleat() ? r->rafterSetBack() : 0;
  elementData.INodeCutting = true;
  elementData.JNodeCutting = true;
  elementData.Length = r->rafterLength();
  elementData.ICuttingAngle = -b;
  elementData.JCuttingAngle = -b;
  elementData.RotationAngle = b;
  // The piece is placed by the underside of the section at its start. A set back moves it along
  // the slope: D 300, 10 degrees and a set back of 10 give -304.63 + 1.76 = -302.87. The end
  // plate's rise is added just when there is a cap plate too.
  double y = -s.D / JointSafeCos(b) + TanDeg(b) * setBack;
  if (j->needCapPlate() && j->needRafterEndPlate()) y += TanDeg(alpha()) * j->rafterEndPlateData()->thickness();
  elementData.TransPoint = MakePoint3D(setBack, y, 0);
}

bool JointRafterSingleElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const ZoziRuvururJointClass* j = joint();
  SteelMaterialSizeClass* size = j && j->rafterSteelDataToApply() ? j->rafterSteelDataToApply()->materialSize() : nullptr;
  // Without a material size there are no faces to take, and elementData keeps its earlier values.
  if (!size) return true;
  if (rafter()->drawSingleElement())
    size->UpdateFaceList(faceList());
  else
    size->UpdateFaceListForRoots(faceList());
  UpdateElementData();
  return true;
}

void JointRafterSingleElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  SetCuttingPlane(plane, elementData.ICuttingAngle, MakePoint3D(0, 0, 0));
}

void JointRafterSingleElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  SetCuttingPlane(plane, elementData.JCuttingAngle, MakePoint3D(elementData.Length, 0, 0));
}
