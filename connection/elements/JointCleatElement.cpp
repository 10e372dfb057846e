/*
 * Lays out a joint's cleat as a root piece and two flat legs. legs() sorts the section's sides by
 * size, each leg's UpdateElementData picks width, thickness and position by joint type, and
 * AddLegOutline draws the rectangle from those sizes, so they must be updated first. In an angle
 * one leg keeps its full side and the other gives up the leg thickness, so that the shared corner
 * is not built twice; jt_Simple swaps which leg that is.
 */
#include "JointCleatElement.h"

#include <algorithm>

#include "CleatSteelData.h"
#include "ColumnSteelData.h"
#include "SteelMaterialSize.h"
#include "VeskFace.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointCleatElementClass, JointElementClass)
VESK_CLASS_IMPL(JointCleatSingleElementClass, JointCleatElementClass)
VESK_CLASS_IMPL(JointCleatRafterElementClass, JointCleatElementClass)
VESK_CLASS_IMPL(JointCleatColumnElementClass, JointCleatElementClass)

TColor JointCleatElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                          const VeskFaceClass*) const {
  const ZoziRuvururJointClass* j = joint();
  return j ? SectionColor(j->cleatSteelData(), draw) : JointElementFallbackColor;
}

// Without a joint, ok stays false and callers must not use the zero sizes.
JointCleatElementClass::Legs JointCleatElementClass::legs() const {
  Legs l;
  const ZoziRuvururJointClass* j = joint();
  if (!j) return l;
  const JointSection s = JointSectionOf(j->cleatSteelData());
  l.ok = true;
  l.larger = std::max(s.D, s.B);
  l.smaller = std::min(s.D, s.B);
  l.tc = s.tf;
  return l;
}

// Callers must have checked joint() and stored the sizes, since neither is tested here.
void JointCleatElementClass::AddLegOutline(bool rafterLeg) {
  VeskFaceClass* f = CreateAndAddFace();
  const double w = elementData.Width, d = elementData.Depth;
  AddPoint(*f, 0, 0);
  AddPoint(*f, w, 0);
  // The holes of a bolted leg enter from its right edge.
  joint()->cleatSteelData()->UpdateFacePointsForHoles(*f, rafterLeg);
  AddPoint(*f, w, -d);
  AddPoint(*f, 0, -d);
  AddPoint(*f, 0, 0);
}

// ---- root ----

void JointCleatSingleElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  if (j) elementData.Length = j->cleatSteelData()->cleatLength();
}

bool JointCleatSingleElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const ZoziRuvururJointClass* j = joint();
  SteelMaterialSizeClass* size = j ? j->cleatSteelData()->materialSize() : nullptr;
  // Without a material size no root outlines are added, and the length stays as it was.
  if (!size) return true;
  size->UpdateFaceListForRoots(faceList());
  UpdateElementData();
  return true;
}

// ---- legs ----

namespace {
// The column's own depth and the web thickness of the column in force.
void ColumnSizes(const ZoziRuvururJointClass* j, double& ownD, double& tw) {
  // Without an owning member both sizes are zero, and the offsets built from them vanish.
  const ZoziRuvururMemberClass* m = j->owningMember();
  ownD = m ? JointSectionOf(m->columnSteelData()).D : 0;
  tw = m ? JointSectionOf(m->columnSteelDataToApply()).tw : 0;
}
}  // namespace

void JointCleatRafterElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const Legs l = legs();
  if (!j || !l.ok) return;
  const CleatSteelDataClass* c = j->cleatSteelData();
  const double side = c->longSideOnRafter() ? l.larger : l.smaller;
  elementData.Depth = c->cleatLength();
  if (j->jointType() != jt_Simple) {
    // An angle of 150 x 90 x 10 with the long side on the rafter gives Width 150 and Length 10.
    // When it is not used as an angle, the larger side is the width and the smaller the thickness.
    elementData.Width = c->cleatAsAngle() ? side : l.larger;
    elementData.Length = c->cleatAsAngle() ? l.tc : l.smaller;
    elementData.RotationAngle = 90;
    const double twRafter = JointSectionOf(j->rafterSteelDataToApply()).tw;
    // For that angle and a rafter web of 8, z is 4 + 10 = 14.
    elementData.TransPoint = MakePoint3D(elementData.Width / 2, -c->topOffset(), twRafter / 2 + elementData.Length);
  } else {
    double ownD = 0, tw = 0;
    ColumnSizes(j, ownD, tw);
    // The corner belongs to the column leg here, so the same angle gives 150 - 10 = 140.
    elementData.Width = side - l.tc;
    elementData.Length = l.tc;
    elementData.TopExtension = 0;
    elementData.TransPoint = MakePoint3D(-l.tc, ownD / 2, tw / 2 + elementData.Width / 2 + l.tc);
  }
}

bool JointCleatRafterElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint() || !legs().ok) return true;
  UpdateElementData();
  AddLegOutline(true);
  return true;
}

void JointCleatColumnElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const Legs l = legs();
  if (!j || !l.ok) return;
  const CleatSteelDataClass* c = j->cleatSteelData();
  elementData.Depth = c->cleatLength();
  if (j->jointType() != jt_Simple) {
    // The other side, less the corner that the rafter leg occupies: 90 - 10 = 80.
    elementData.Width = (c->longSideOnRafter() ? l.smaller : l.larger) - l.tc;
    elementData.Length = l.tc;
    elementData.TopExtension = 0;
    const double twRafter = JointSectionOf(j->rafterSteelDataToApply()).tw;
    // z = 40 + 10 + 4 = 54, half this leg's width beyond the rafter leg's 14.
    elementData.TransPoint = MakePoint3D(0, -c->topOffset(), elementData.Width / 2 + l.tc + twRafter / 2);
  } else {
    double ownD = 0, tw = 0;
    ColumnSizes(j, ownD, tw);
    // The full side, 90 for the same angle, because the rafter leg stops short of the corner.
    elementData.Width = c->cleatAsAngle() ? (c->longSideOnRafter() ? l.smaller : l.larger) : l.larger;
    elementData.Length = c->cleatAsAngle() ? l.tc : l.smaller;
    elementData.RotationAngle = -90;
    elementData.TransPoint = MakePoint3D(-c->columnLength() / 2, ownD / 2, tw / 2);
  }
}

bool JointCleatColumnElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint() || !legs().ok) return true;
  UpdateElementData();
  AddLegOutline(false);
  return true;
}
