/*
 * Gives each weld of the column haunch a quarter-disc section and a run length, then hands the
 * section to WeldOutline. UpdateElementData runs before the outline is made, so the shape passed
 * on belongs to the joint's present haunch.
 */
#include "JointColumnHaunchWeldElement.h"

#include "ColumnHaunchSteelData.h"
#include "VeskFace.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointColumnHaunchWeldElementClass, JointElementClass)

JointColumnHaunchWeldElementClass::JointColumnHaunchWeldElementClass(VeskObjectClass* parent, JointWeldPlace place)
    : JointElementClass(parent), p_Place(place) {
  MarkAsWeld();
}

void JointColumnHaunchWeldElementClass::UpdateElementData() {
  // The section keeps its own x position instead of being centred across its width.
  elementData.TranslateX = false;
  // Cleared first, so that no shape of an earlier joint survives when the joint is missing.
  p_Shape = JointWeldShape{};
  const ZoziRuvururJointClass* j = joint();
  if (!j) return;
  const ColumnHaunchSteelDataClass* h = j->columnHaunchSteelData();
  const double ha = h->haunchData.HaunchAngle;
  if (JointWeldIsWeb(p_Place))
    p_Shape = QuarterDiscWeld(h->webWeldData()->size(), 0);
  else
    p_Shape = QuarterDiscWeld(h->flangeWeldData()->size(), JointWeldIsFlangeTop(p_Place) ? ha : -ha);
  // Length is written only for a haunch that has a length and a place that has a run.
  if (h->haunchLength() <= 0) return;
  if (const auto run = HaunchWeldRun(p_Place, JointSectionOf(h), h->endDepth(), ha)) elementData.Length = *run;
}

bool JointColumnHaunchWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  return WeldOutline(p_Shape);
}
