#pragma once
// The column end plate in 3D: a rectangle like the rafter's, or the round
// base plate whose outline the holes routine draws whole.
#include "JointRafterEndPlateElement.h"

class JointColumnEndPlateElementClass : public JointRafterEndPlateElementClass {
  VESK_CLASS(JointColumnEndPlateElementClass)
 public:
  using JointRafterEndPlateElementClass::JointRafterEndPlateElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};
