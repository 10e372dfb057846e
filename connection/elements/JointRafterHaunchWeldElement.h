#pragma once
// The welds of the rafter haunch's end: beside its web and along its flange.
#include "JointWeldSection.h"

class JointRafterHaunchWeldElementClass : public JointElementClass {
  VESK_CLASS(JointRafterHaunchWeldElementClass)
 public:
  explicit JointRafterHaunchWeldElementClass(VeskObjectClass* parent, JointWeldPlace place = jwp_Web);
  JointWeldPlace place() const { return p_Place; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  JointWeldPlace p_Place;
  JointWeldShape p_Shape;
};
