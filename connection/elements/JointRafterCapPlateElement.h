#pragma once
// The rafter cap plate in 3D: its outline with the corner cuts of welded
// sides and the holes of bolted ones, on the rafter's slope.
#include "JointElement.h"

class JointRafterCapPlateElementClass : public JointElementClass {
  VESK_CLASS(JointRafterCapPlateElementClass)
 public:
  using JointElementClass::JointElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
};
