/*
 * Turns a joint's haunch records into two kinds of 3D piece, a wedge built from a section and a
 * flat web face. FrameOf gathers the angles, depths and offsets that both need, and the base
 * classes work from that frame alone, with columnSide() choosing the member. UpdateDrawingPoints
 * adds the faces and refreshes elementData. The cutting planes read their angles and length from
 * elementData, so they hold only after such an update.
 */
#include "JointHaunchElement.h"

#include <algorithm>
#include <cmath>

#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointHaunchElementClass, JointElementClass)
VESK_CLASS_IMPL(JointHaunchWebElementClass, JointElementClass)
VESK_CLASS_IMPL(JointRafterHaunchElementClass, JointHaunchElementClass)
VESK_CLASS_IMPL(JointColumnHaunchElementClass, JointHaunchElementClass)
VESK_CLASS_IMPL(JointRafterHaunchWebElementClass, JointHaunchWebElementClass)
VESK_CLASS_IMPL(JointColumnHaunchWebElementClass, JointHaunchWebElementClass)

namespace {

JointHaunchFrame FrameOf(const ZoziRuvururJointClass* j, bool column) {
  JointHaunchFrame f;
  const ZoziRuvururMemberClass* m = j ? j->owningMember() : nullptr;
  // A rafter haunch needs just the joint; a column haunch also needs the member, whose section and
  // length it reads. The frame returned here has ok false, and the callers then leave their data
  // as it was.
  if (!j || (column && !m)) return f;
  const double alpha = j->rafterSteelData()->rafterAngle();
  const double tEP = j->rafterEndPlateData()->thickness(), tCEP = j->columnEndPlateData()->thickness();
  f.ok = true;
  if (column) {
    f.haunch = j->columnHaunchSteelData();
    // At an equal apex both sides take half the rafter angle; otherwise the column side has 0 and
    // the rafter side all of it. An angle of 20 gives 10 and 10, or 0 and 20.
    f.beta = j->jointType() == jt_ApexEqual ? alpha / 2 : 0;
    f.D = JointSectionOf(m->columnSteelDataToApply()).D;
    const double Lc = m->columnSteelData()->columnLength();
    f.endPlumb = CosDeg(f.beta) * Lc;
    f.end = f.endPlumb + (f.haunch->applyBottom() ? f.D * TanDeg(f.beta) : 0);
    if (j->needColumnEndPlate()) {
      // The haunch starts behind both end plates, and y follows the slope over that shift: plates
      // of 20 and 15 at a beta of 10 give x -35 and y about 6.2. Without a column end plate both
      // stay 0.
      f.x = -(tEP + tCEP);
      f.y = TanDeg(f.beta) * (tEP + tCEP);
    }
  } else {
    f.haunch = j->rafterHaunchSteelData();
    f.beta = j->jointType() == jt_ApexEqual ? alpha / 2 : alpha;
    f.D = JointSectionOf(j->rafterSteelDataToApply()).D;
    f.endPlumb = f.end = CosDeg(f.beta) * j->rafterSteelData()->rafterLength();
    f.y = j->needRafterEndPlate() ? TanDeg(alpha) * tEP : 0;
  }
  f.own = JointSectionOf(f.haunch);
  return f;
}

}  // namespace

// ---- the wedge ----

JointHaunchFrame JointHaunchElementClass::frame() const { return FrameOf(joint(), columnSide()); }

void JointHaunchElementClass::UpdateElementData() {
  const JointHaunchFrame f = frame();
  if (!f.ok) return;
  const HaunchSteelDataClass* h = f.haunch;
  const double ha = h->haunchData.HaunchAngle;
  elementData.INodeCutting = true;
  elementData.JNodeCutting = true;
  elementData.Length = h->haunchData.ActualLength;
  elementData.RotationAngle = ha;
  elementData.ICuttingAngle = elementData.JCuttingAngle = h->applyBottom() ? -ha : ha;
  // A bottom haunch hangs below the member, so the member's plumb depth is added to its own end
  // depth. Dividing by the cosine makes the depth plumb: a 300 deep section at 10 degrees measures
  // 304.6.
  const double y = h->applyBottom() ? -h->endDepth() - f.D / JointSafeCos(f.beta) : h->endDepth();
  elementData.TransPoint = MakePoint3D(f.x, y + f.y, 0);
}

bool JointHaunchElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const JointHaunchFrame f = frame();
  SteelMaterialSizeClass* size = f.ok ? f.haunch->materialSize() : nullptr;
  if (!size) return true;
  size->UpdateFaceListForHaunch(faceList());
  // The faces come from the section size, but the cuts and the placement come from elementData, so
  // it is refreshed with them.
  UpdateElementData();
  return true;
}

void JointHaunchElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  SetCuttingPlane(plane, elementData.ICuttingAngle, MakePoint3D(0, 0, 0));
}

void JointHaunchElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  // A haunch longer than the member stops at the member's end.
  const JointHaunchFrame f = frame();
  // Length runs along the wedge and f.end along the member, so f.end is divided by the cosine of
  // the haunch angle before the two are compared. With an end at 1000 and an angle of 10, a wedge
  // 1200 long is cut at 1015.4.
  const double x = std::min(elementData.Length, f.end / JointSafeCos(elementData.RotationAngle));
  SetCuttingPlane(plane, elementData.JCuttingAngle, MakePoint3D(x, 0, 0));
}

TColor JointRafterHaunchElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                                 const VeskFaceClass*) const {
  const ZoziRuvururJointClass* j = joint();
  return j ? SectionColor(j->rafterHaunchSteelData(), draw) : JointElementFallbackColor;
}

// ---- the web ----

JointHaunchFrame JointHaunchWebElementClass::frame() const { return FrameOf(joint(), columnSide()); }

void JointHaunchWebElementClass::UpdateElementData() {
  const JointHaunchFrame f = frame();
  if (!f.ok || f.haunch->haunchLength() < 1) return;
  const HaunchSteelDataClass* h = f.haunch;
  const double ra = h->haunchData.HaunchAngle;
  elementData.RotationAngle = ra;
  elementData.Width = std::min<double>(h->haunchLength(), f.end);
  elementData.Length = f.own.tw;
  // The wedge already draws the flange and root, so their plumb thickness is taken off the web: an
  // end depth of 300, r 12, tf 10 and an angle of 10 leave 277.7.
  const double y0 = h->endDepth() - (f.own.r + f.own.tf) / JointSafeCos(ra);
  double y = h->applyBottom() ? (f.own.r + f.own.tf) / JointSafeCos(ra) - h->endDepth() - f.D / JointSafeCos(f.beta) : y0;
  double x = 0, z = 0;
  // The web is shifted by half its thickness in z, with a sign that flips both for a bottom haunch
  // and for the column side. A tw of 8 gives 4 for a bottom column haunch and -4 for a bottom
  // rafter haunch.
  if (columnSide()) {
    x = -elementData.Width / 2 + f.x;
    y += f.y;
    z = h->applyBottom() ? elementData.Length / 2 : -elementData.Length / 2;
  } else {
    x = elementData.Width / 2;
    y += f.y;
    z = h->applyBottom() ? -elementData.Length / 2 : elementData.Length / 2;
  }
  elementData.TransPoint = MakePoint3D(x, y, z);
}

bool JointHaunchWebElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  const JointHaunchFrame f = frame();
  if (!f.ok || f.haunch->haunchLength() <= 0) return true;
  UpdateElementData();
  const HaunchSteelDataClass* h = f.haunch;
  const double g = h->applyBottom() ? 1 : -1, ra = elementData.RotationAngle, w = elementData.Width;
  const double y0 = h->endDepth() - (f.own.r + f.own.tf) / JointSafeCos(ra);
  // The cosine is the same for either sign of g, so y1 differs from y0 just by the member's slope
  // over the width. With beta 0 the two are equal.
  const double y1 = h->endDepth() - (f.own.r + f.own.tf) / JointSafeCos(g * ra) + TanDeg(f.beta) * g * w;
  VeskFaceClass* face = CreateAndAddFace();
  AddPoint(*face, 0, 0);
  AddPoint(*face, 0, y0);
  AddPoint(*face, w, y1);
  const double cut = TanDeg(g * ra) * w;
  // A haunch cut off at the member's end still has some depth there and needs a fourth corner. For
  // a bottom haunch at 10 degrees with w 1000, cut is 176.3; with y1 at 250 the web ends in an
  // edge from 250 to 176.3.
  if (f.endPlumb < h->haunchLength() && cut < y1) AddPoint(*face, w, cut);
  AddPoint(*face, 0, 0);
  return true;
}

TColor JointRafterHaunchWebElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                                    const VeskFaceClass*) const {
  const ZoziRuvururJointClass* j = joint();
  return j ? SectionColor(j->rafterHaunchSteelData(), draw) : JointElementFallbackColor;
}

TColor JointColumnHaunchWebElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                                    const VeskFaceClass*) const {
  const ZoziRuvururJointClass* j = joint();
  return j ? SectionColor(j->columnHaunchSteelData(), draw) : JointElementFallbackColor;
}
