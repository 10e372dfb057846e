#pragma once
// The welds of the rafter's end to its end plate or, in a welded apex, to
// the other rafter: beside the web and along the flanges.
#include "JointWeldSection.h"

class JointRafterWeldElementClass : public JointElementClass {
  VESK_CLASS(JointRafterWeldElementClass)
 public:
  explicit JointRafterWeldElementClass(VeskObjectClass* parent, JointWeldPlace place = jwp_WebR);
  JointWeldPlace place() const { return p_Place; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  JointWeldPlace p_Place;
  JointWeldShape p_Shape;
};
