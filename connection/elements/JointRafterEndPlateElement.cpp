/*
 * Works out how high an end plate stands in the joint and draws it as a rectangle with its bolt
 * holes. The free functions each give one part of a height, zero where it does not apply, and
 * callers add them up; the stiffeners use the last two for their own places. For the plate,
 * UpdateElementData sets size and TransPoint first, and AddPlateOutline then draws from them.
 */
#include "JointRafterEndPlateElement.h"

#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(JointRafterEndPlateElementClass, JointElementClass)

double JointEndPlateTop(const ZoziRuvururJointClass& j, const EndPlateDataClass& plate) {
  // The plate is passed in, so the rule serves whichever end plate the caller holds. With an
  // offset of 50 and an edge distance of 35 the top lies at 85.
  const BoltCountTypeSet top = j.boltTopData()->boltCountType();
  if (top != bct_None && top != bct_TwoInside) return j.boltTopData()->offSet() + plate.plateData.TopEndEdgeDistance;
  return plate.topExtension();
}

double JointRafterHaunchLift(const ZoziRuvururJointClass& j) {
  const RafterHaunchSteelDataClass& h = *j.rafterHaunchSteelData();
  return j.needRafterHaunch() && !h.applyBottom() ? h.endDepth() : 0.0;
}

double JointColumnFaceHaunchRise(const ZoziRuvururJointClass& j) {
  const RafterHaunchSteelDataClass& h = *j.rafterHaunchSteelData();
  // Apex joints get no rise here. The test is applyHaunch(), not the needRafterHaunch() that
  // JointRafterHaunchLift asks.
  const bool face = j.jointType() == jt_Flange || j.jointType() == jt_Web;
  return face && h.applyHaunch() && !h.applyBottom() ? h.endDepth() : 0.0;
}

double JointRafterEndPlateLift(const ZoziRuvururJointClass& j) {
  return j.needRafterEndPlate() ? TanDeg(j.rafterSteelData()->rafterAngle()) * j.rafterEndPlateThickness() : 0.0;
}

TColor JointRafterEndPlateElementClass::PieceColor(const ZoziRuvururSystemDataClass* settings,
                                                   const TVeskDrawSettings&, const VeskFaceClass*) const {
  return settings ? settings->connectData.EndPlateColor : JointElementFallbackColor;
}

void JointRafterEndPlateElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  const ZoziRuvururMemberClass* m = member();
  if (!j || !m) return;
  const RafterEndPlateDataClass& p = *j->rafterEndPlateData();
  elementData.Depth = p.depth();
  elementData.Width = p.width();
  elementData.Length = p.thickness();
  elementData.TopExtension = p.topExtension();
  // Without bolts the plate is centred on the rafter it is welded to: the
  // column's depth lies across the plate, and centring on it left a deep
  // rafter's flange off a plate on a shallow column.
  const double y = j->needBolts() ? JointEndPlateTop(*j, p)
                                  : (p.depth() - JointSectionOf(j->rafterSteelDataToApply()).D) / 2;
  // The plate fills X from -thickness to 0. Without bolts a 400 mm plate on a 300 mm rafter has
  // its top 50 above the origin, before the haunch lift.
  elementData.TransPoint = MakePoint3D(-p.thickness(), y + JointRafterHaunchLift(*j), 0);
}

void JointRafterEndPlateElementClass::AddPlateOutline() {
  // Expects a joint and an up-to-date elementData, which UpdateDrawingPoints sees to. The top edge
  // is at 0 and the plate hangs down to -d.
  ZoziRuvururJointClass* j = joint();
  VeskFaceClass* f = CreateAndAddFace();
  const double w = elementData.Width, d = elementData.Depth;
  AddPoint(*f, 0, 0);
  AddPoint(*f, w, 0);
  // The holes belong to the right edge, so they must be added between its two corners.
  if (j->needBolts()) j->UpdateFacePointsForHoles(*f, elementData.TopExtension, w);
  AddPoint(*f, w, -d);
  AddPoint(*f, 0, -d);
  AddPoint(*f, 0, 0);
}

bool JointRafterEndPlateElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  if (!joint() || !member()) return true;
  UpdateElementData();
  AddPlateOutline();
  return true;
}
