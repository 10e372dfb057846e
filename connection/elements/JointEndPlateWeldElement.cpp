/*
 * Works out the shape and length of one end plate weld from the plate, the joint type and the
 * column section in force. UpdateElementData must run before the outline is built, because it sets
 * p_Shape.
 */
#include "JointEndPlateWeldElement.h"

#include <cmath>

#include "EndPlateData.h"
#include "RafterEndPlateData.h"
#include "VeskFace.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

VESK_CLASS_IMPL(JointEndPlateWeldElementClass, JointElementClass)

JointEndPlateWeldElementClass::JointEndPlateWeldElementClass(VeskObjectClass* parent, bool side)
    : JointElementClass(parent), p_Side(side) {
  MarkAsWeld();
}

void JointEndPlateWeldElementClass::UpdateElementData() {
  elementData.TranslateX = false;
  // Cleared first, so that the return below leaves an empty shape and not the one of the last
  // update.
  p_Shape = JointWeldShape{};
  const EndPlateDataClass* plate = GetParent<EndPlateDataClass>();
  const ZoziRuvururJointClass* j = joint();
  const ZoziRuvururMemberClass* m = j ? j->owningMember() : nullptr;
  if (!plate || !j || !m) return;
  const JointSection c = JointSectionOf(m->columnSteelDataToApply());
  const JointTypeSet type = j->jointType();
  const bool matching = type == jt_Flange || (type == jt_Web && c.rectang()) ||
                        (type == jt_Web && c.channel() && j->positionType() == pt_Top);
  const bool rafterPlate = plate->IsA(RafterEndPlateDataClass::StaticClassInfo()) && matching;
  const double across = type == jt_Flange ? c.B : c.D;
  const double s = plate->weldData()->size();
  const bool flush = p_Side && rafterPlate && std::fabs(plate->width() - across) <= 1e-6;
  p_Shape = flush ? FlatWeld(s, true, (1 - WeldDataClass::flatRatio()) * s) : QuarterDiscWeld(s, 0);
  // An end weld on a rafter plate stops at the column: a plate 200 wide on a section 180 across
  // gives 180. In joint types outside the matching ones the full plate width counts.
  if (p_Side)
    elementData.Length = plate->depth();
  else
    elementData.Length = rafterPlate && plate->width() > across ? across : plate->width();
}

bool JointEndPlateWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  return WeldOutline(p_Shape);
}
