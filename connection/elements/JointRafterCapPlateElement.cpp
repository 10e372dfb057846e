/*
 * Sizes the cap plate from its record, lays it on the rafter's slope and traces its outline. The
 * outline has y 0 at the column end and -Depth at the rafter end, and each end takes its corner
 * cuts from its own record. UpdateElementData runs first because the outline reads Width and Depth
 * from elementData.
 */
#include "JointRafterCapPlateElement.h"

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(JointRafterCapPlateElementClass, JointElementClass)

TColor JointRafterCapPlateElementClass::PieceColor(const ZoziRuvururSystemDataClass* settings,
                                                   const TVeskDrawSettings&, const VeskFaceClass*) const {
  return settings ? settings->connectData.CapPlateColor : JointElementFallbackColor;
}

void JointRafterCapPlateElementClass::UpdateElementData() {
  const ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return;
  const RafterCapPlateDataClass& cap = *j->rafterCapPlateData();
  elementData.Depth = cap.totalLength();
  elementData.Width = cap.width();
  elementData.Length = cap.thickness();
  const double alpha = j->rafterSteelData()->rafterAngle();
  elementData.RotationAngle = alpha;
  // Without a rafter end plate there is no plate thickness to step over.
  const double tEP = j->needRafterEndPlate() ? j->rafterEndPlateThickness() : 0;
  // The plate starts behind the origin by its column part and the end plate, measured along the
  // slope. A column part of 150, an end plate of 20 and an angle of 10 give back -170, and so x
  // -167.4 and y -26.0.
  const double back = -cap.columnData()->plateLength() - tEP;
  elementData.TransPoint = MakePoint3D(CosDeg(alpha) * back, SinDeg(alpha) * back + TanDeg(alpha) * tEP, 0);
}

bool JointRafterCapPlateElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  ZoziRuvururJointClass* j = joint();
  if (!j || !member()) return true;
  UpdateElementData();
  const RafterCapPlateDataClass& cap = *j->rafterCapPlateData();
  const CapPlateDataClass& col = *cap.columnData();
  const CapPlateDataClass& raf = *cap.rafterData();
  const double W = elementData.Width, D = elementData.Depth;
  const double lc = col.cutLength(), dc = col.cutDepth(), lr = raf.cutLength(), dr = raf.cutDepth();
  VeskFaceClass* f = CreateAndAddFace();
  // Cut length runs along the slope and cut depth across the width: W 200, lc 30 and dc 20 cut the
  // corner from (180, 0) to (200, -30).
  if (col.applyCut()) {
    AddPoint(*f, dc, 0);
    AddPoint(*f, W - dc, 0);
    AddPoint(*f, W, -lc);
  } else {
    AddPoint(*f, 0, 0);
    AddPoint(*f, W, 0);
  }
  const TPoint3Dd q{W, double(col.plateLength()), 0}, p{0, 0, 0};
  // Both sets of holes are added while the outline is on the right edge, between the column
  // corners and the rafter corners.
  if (j->needCapPlateColBolt()) j->UpdateFacePointsForCapPlateHoles(*f, true, false, q, p);
  if (j->needCapPlateRafBolt()) j->UpdateFacePointsForCapPlateHoles(*f, false, true, q, p);
  if (raf.applyCut()) {
    AddPoint(*f, W, lr - D);
    AddPoint(*f, W - dr, -D);
    AddPoint(*f, dr, -D);
    AddPoint(*f, 0, lr - D);
  } else {
    AddPoint(*f, W, -D);
    AddPoint(*f, 0, -D);
  }
  // The outline has to close on its first point, which is (dc, 0) with a column cut and (0, 0)
  // without.
  if (col.applyCut()) {
    AddPoint(*f, 0, -lc);
    AddPoint(*f, dc, 0);
  } else {
    AddPoint(*f, 0, 0);
  }
  return true;
}
