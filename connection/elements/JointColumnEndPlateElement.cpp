/*
 * Sizes and places the column's end plate from the joint's data, then draws it as a rectangle or
 * as a round plate with its holes. UpdateElementData fills both the sizes and TransPoint, and the
 * drawing step runs it first because the outline depends on them. Without a joint or member the
 * record stays unchanged and no outline is added.
 */
#include "JointColumnEndPlateElement.h"

#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "RafterEndPlateData.h"
#include "VeskMaths.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointColumnEndPlateElementClass, JointRafterEndPlateElementClass)

void JointColumnEndPlateElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return;
  const ColumnEndPlateDataClass& p = *j->columnEndPlateData();
  elementData.Length = p.thickness();
  elementData.TopExtension = p.topExtension();
  if (p.plateShape() == pst_Circle) {
    // The round plate's outline spans its diameter both ways.
    elementData.Depth = elementData.Width = p.diameter();
    // Returns before the haunch lift and the rafter plate's thickness, which apply to rectangular
    // plates only.
    elementData.TransPoint = MakePoint3D(-p.thickness(), p.diameter() / 2.0, 0);
    return;
  }
  elementData.Depth = p.depth();
  elementData.Width = p.width();
  // Except at a simple joint the rafter's end plate lies in between: thicknesses 20 and 16 give x
  // = -36.
  const double x = j->jointType() == jt_Simple ? -p.thickness() : -p.thickness() - j->rafterEndPlateThickness();
  const double y = j->needBolts() ? JointEndPlateTop(*j, p) : p.topExtension();
  const ColumnHaunchSteelDataClass& h = *j->columnHaunchSteelData();
  const double lift = j->needColumnHaunch() && !h.applyBottom() ? h.endDepth() : 0.0;
  elementData.TransPoint = MakePoint3D(x, y + lift, 0);
}

bool JointColumnEndPlateElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return true;
  UpdateElementData();
  const ColumnEndPlateDataClass& p = *j->columnEndPlateData();
  if (p.plateShape() != pst_Circle) {
    AddPlateOutline();
    return true;
  }
  // The holes on the pitch circle, or the bare circle without bolts.
  VeskFaceClass* f = CreateAndAddFace();
  // The first argument is the margin from the plate's edge to the pitch circle: diameters 500 and
  // 400 give 50.
  j->UpdateFacePointsForHoles(*f, (p.diameter() - j->boltTopData()->pitchCircleDiameter()) / 2.0, p.diameter());
  return true;
}
