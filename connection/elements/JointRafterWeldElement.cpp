/*
 * Shapes the welds at the rafter's end and sets their length. UpdateElementData chooses between
 * butt and fillet shapes and asks MemberWeldRun for the run, then UpdateDrawingPoints draws the
 * stored shape, so the two go in that order.
 */
#include "JointRafterWeldElement.h"

#include "RafterSteelData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointRafterWeldElementClass, JointElementClass)

JointRafterWeldElementClass::JointRafterWeldElementClass(VeskObjectClass* parent, JointWeldPlace place)
    : JointElementClass(parent), p_Place(place) {
  MarkAsWeld();
}

void JointRafterWeldElementClass::UpdateElementData() {
  elementData.TranslateX = false;
  p_Shape = JointWeldShape{};
  const ZoziRuvururJointClass* j = joint();
  if (!j) return;
  const RafterSteelDataClass* r = j->rafterSteelData();
  const double alpha = r->rafterAngle();
  // An equal apex shares the angle between its two rafters; this half angle turns the fillets and
  // sets the run.
  const double a = j->jointType() == jt_ApexEqual ? alpha / 2 : alpha;
  // A welded apex butts the two rafters: a butt weld with its reinforcement.
  const bool butt = j->connectionType() == ct_Welded && (j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual);
  const double fr = 1 - WeldDataClass::flatRatio();
  if (JointWeldIsWeb(p_Place)) {
    const double s = r->webWeldData()->size();
    p_Shape = butt ? FlatWeld(s, false, 0) : QuarterDiscWeld(s, 0);
  } else {
    const double s = r->flangeWeldData()->size();
    const bool top = JointWeldIsFlangeTop(p_Place);
    // The butt weld's tilt takes half the angle in both kinds of apex: alpha 10 and size 6 give
    // tan(5) x 6 = 0.52.
    const double tilt = TanDeg(alpha / 2) * s;
    p_Shape = butt ? FlatWeld(s, true, top ? fr * s - tilt : fr * s + tilt) : QuarterDiscWeld(s, top ? a : -a);
  }
  // The weld sizes come from the rafter's own data, the section from the one in force. A place
  // without a run keeps the Length it had.
  if (const auto run = MemberWeldRun(p_Place, JointSectionOf(j->rafterSteelDataToApply()), a)) elementData.Length = *run;
}

bool JointRafterWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  return WeldOutline(p_Shape);
}
