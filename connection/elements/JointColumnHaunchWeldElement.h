#pragma once
// The welds of the column haunch's end: beside its web and along its
// flange; never a butt weld.
#include "JointWeldSection.h"

class JointColumnHaunchWeldElementClass : public JointElementClass {
  VESK_CLASS(JointColumnHaunchWeldElementClass)
 public:
  explicit JointColumnHaunchWeldElementClass(VeskObjectClass* parent, JointWeldPlace place = jwp_Web);
  JointWeldPlace place() const { return p_Place; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  JointWeldPlace p_Place;
  JointWeldShape p_Shape;
};
