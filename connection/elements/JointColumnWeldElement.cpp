/*
 * Builds the weld between a column end and its plate from the first simple or apex joint at that
 * end. The joint type sets the slope of the cut, which tilts the flange welds and enters the run
 * length. Without such a joint the shape stays empty and Length is not touched.
 */
#include "JointColumnWeldElement.h"

#include "ColumnSteelData.h"
#include "VeskFace.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointColumnWeldElementClass, JointElementClass)

JointColumnWeldElementClass::JointColumnWeldElementClass(VeskObjectClass* parent, JointWeldPlace place, bool top)
    : JointElementClass(parent), p_Place(place), p_Top(top) {
  MarkAsWeld();
}

void JointColumnWeldElementClass::UpdateElementData() {
  elementData.TranslateX = false;
  p_Shape = JointWeldShape{};
  const ZoziRuvururMemberClass* m = member();
  if (!m) return;
  const PositionTypeSet end = p_Top ? pt_Top : pt_Bottom;
  const ZoziRuvururJointClass* j = nullptr;
  // The test of j in the loop condition stops at the first match, so list order decides between
  // several joints at one end.
  for (int i = 1; i <= m->numberOfConnectJoints() && !j; ++i) {
    const ZoziRuvururJointClass* k = m->GetConnectJoint(i);
    const JointTypeSet t = k->jointType();
    if (k->positionType() == end && (t == jt_Simple || t == jt_ApexSquare || t == jt_ApexEqual)) j = k;
  }
  if (!j) return;
  const ColumnSteelDataClass* c = m->columnSteelData();
  // Stays 0 for jt_ApexSquare. A simple joint cropped 10 degrees from the right gives -10: the top
  // flange weld then gets -10 and the other flange welds +10. Web welds are not tilted.
  double angle = 0;
  if (j->jointType() == jt_ApexEqual) {
    angle = j->rafterAngle() / 2;
  } else if (j->jointType() == jt_Simple) {
    angle = p_Top ? c->topCropAngle() : c->bottomCropAngle();
    if (!(p_Top ? c->topCropFromLeft() : c->bottomCropFromLeft())) angle = -angle;
  }
  if (JointWeldIsWeb(p_Place))
    p_Shape = QuarterDiscWeld(c->webWeldData()->size(), 0);
  else
    p_Shape = QuarterDiscWeld(c->flangeWeldData()->size(), JointWeldIsFlangeTop(p_Place) ? angle : -angle);
  if (const auto run = MemberWeldRun(p_Place, JointSectionOf(m->columnSteelDataToApply()), angle))
    elementData.Length = *run;
}

bool JointColumnWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  return WeldOutline(p_Shape);
}
