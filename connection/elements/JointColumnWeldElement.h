#pragma once
// The welds of the column's end to the plate of a base or cap joint: beside
// the web and along the flanges, at the column's top (T) or bottom (B).
#include "JointWeldSection.h"

class JointColumnWeldElementClass : public JointElementClass {
  VESK_CLASS(JointColumnWeldElementClass)
 public:
  explicit JointColumnWeldElementClass(VeskObjectClass* parent, JointWeldPlace place = jwp_WebR, bool top = true);
  JointWeldPlace place() const { return p_Place; }
  bool topEnd() const { return p_Top; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  JointWeldPlace p_Place;
  bool p_Top;
  JointWeldShape p_Shape;
};
