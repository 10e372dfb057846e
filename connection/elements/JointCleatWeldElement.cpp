/*
 * Works out how long each cleat weld runs and draws it as a quarter disc along that length.
 * UpdateElementData zeroes Length, gathers the joint's dimensions and asks CleatWeldRun, which
 * returns no value where the weld does not exist. A missing joint or an absent run therefore
 * leaves zero, and UpdateDrawingPoints adds no shape.
 */
#include "JointCleatWeldElement.h"

#include <algorithm>

#include "CleatSteelData.h"
#include "RafterSteelData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointCleatWeldElementClass, JointCleatElementClass)

std::optional<double> CleatWeldRun(JointCleatWeldPlace place, const JointCleatWeldInput& in) {
  // How far the inclination shifts the cleat's end: 200 long at 10 degrees gives 34.7. The sign
  // follows the angle.
  const double d = SinDeg(in.cleatAngle) * in.cleatLength;
  if (!in.simple) {
    switch (place) {
      case jlw_ColumnHor: return in.columnLength;
      case jlw_RafterHor:
        // For an angle only the larger deduction counts: 150 with a flange of 10 and a set back of
        // 12 leaves 138.
        return in.angle ? in.rafterLength - std::max(in.cleatFlange, in.rafterSetBack) : in.rafterLength - in.rafterSetBack;
      default: return in.cleatLength;
    }
  }
  switch (place) {
    case jlw_ColumnHor:
    case jlw_RafterHor: return in.cleatLength;
    // A column length of 150 and a set back of 10 give 65. The cap takes effect only when the set
    // back is below minus half the column length.
    case jlw_ColumnVer: return std::min(in.columnLength, in.columnLength / 2 - in.actualSetBack);
    case jlw_ColumnVerR: {
      // Gone once the inclined cleat reaches half the column less the set back.
      const double b = in.columnLength / 2 - in.actualSetBack;
      // With the same column and d = 34.7, 65 - 34.7 leaves 30.3.
      if (b > d) return std::min(in.columnLength, b - d);
      return std::nullopt;
    }
    case jlw_RafterVer: return in.angle ? in.rafterLength - in.cleatFlange : in.rafterLength;
    case jlw_RafterVerR: {
      const double b = in.rafterLength + d;
      // A negative cleat angle makes d negative, so it can use up the whole run.
      if (b > 0) return std::min(in.columnLength, b);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

JointCleatWeldElementClass::JointCleatWeldElementClass(VeskObjectClass* parent, JointCleatWeldPlace place)
    : JointCleatElementClass(parent), p_Place(place) {
  MarkAsWeld();
}

void JointCleatWeldElementClass::UpdateElementData() {
  elementData.Length = 0;
  const ZoziRuvururJointClass* j = joint();
  if (!j) return;
  const CleatSteelDataClass* c = j->cleatSteelData();
  JointCleatWeldInput in;
  in.simple = j->jointType() == jt_Simple;
  if (in.simple) elementData.TranslateX = false;
  in.angle = c->cleatAsAngle();
  in.cleatLength = c->cleatLength();
  in.cleatAngle = c->cleatAngle();
  in.columnLength = c->columnLength();
  in.rafterLength = c->rafterLength();
  in.cleatFlange = c->cleatFlange();
  in.actualSetBack = c->actualSetBack();
  in.rafterSetBack = j->rafterSteelData()->rafterSetBack();
  const bool column = p_Place == jlw_ColumnVer || p_Place == jlw_ColumnVerR || p_Place == jlw_ColumnHor;
  p_Size = column ? c->flangeWeldData()->size() : c->webWeldData()->size();
  if (const auto run = CleatWeldRun(p_Place, in)) elementData.Length = *run;
}

bool JointCleatWeldElementClass::UpdateDrawingPoints() {
  JointElementClass::UpdateDrawingPoints();
  UpdateElementData();
  // The test also drops negative runs, such as a rafter length of 10 less a set back of 12, which
  // CleatWeldRun returns as they are for jlw_RafterHor.
  if (elementData.Length > 0) AddWeldShape(*CreateAndAddFace(), QuarterDiscWeld(p_Size, 0));
  return true;
}
