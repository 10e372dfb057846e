/*
 * Shapes the welds at the end of the rafter haunch and sets their length. UpdateElementData picks
 * a flat butt weld for a welded apex and a quarter disc elsewhere, and UpdateDrawingPoints hands
 * that shape to WeldOutline, so the data must be updated before the outline.
 */
#include "JointRafterHaunchWeldElement.h"

#include "RafterHaunchSteelData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointRafterHaunchWeldElementClass, JointElementClass)

JointRafterHaunchWeldElementClass::JointRafterHaunchWeldElementClass(VeskObjectClass* parent, JointWeldPlace place)
    : JointElementClass(parent), p_Place(place) {
  MarkAsWeld();
}

void JointRafterHaunchWeldElementClass::UpdateElementData() {
  elementData.TranslateX = false;
  // Cleared first, so that without a joint no earlier shape is drawn.
  p_Shape = JointWeldShape{};
  const ZoziRuvururJointClass* j = joint();
  if (!j) return;
  const RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
  const double ha = h->haunchData.HaunchAngle;
  const bool butt = j->connectionType() == ct_Welded && (j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual);
  const double fr = 1 - WeldDataClass::flatRatio();
  if (JointWeldIsWeb(p_Place)) {
    const double s = h->webWeldData()->size();
    p_Shape = butt ? FlatWeld(s, false, 0) : QuarterDiscWeld(s, 0);
  } else {
    const double s = h->flangeWeldData()->size();
    const bool top = JointWeldIsFlangeTop(p_Place);
    const double g = j->jointType() == jt_ApexEqual ? ha : ha / 2;
    // The slope shifts the two flange welds opposite ways: 6 mm at 5 degrees gives a tilt of 0.52,
    // taken off at the top and added at the bottom.
    const double tilt = TanDeg(g) * s;
    p_Shape = butt ? FlatWeld(s, true, top ? fr * s - tilt : fr * s + tilt) : QuarterDiscWeld(s, top ? ha : -ha);
  }
  // A haunch without length, or a place without a run, leaves Length as it was.
  if (h->haunchLength() <= 0) return;
  if (const auto run = HaunchWeldRun(p_Place, JointSectionOf(h), h->endDepth(), ha)) elementData.Length = *run;
}

bool JointRafterHaunchWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  return WeldOutline(p_Shape);
}
