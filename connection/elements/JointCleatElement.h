#pragma once
// The cleat of a joint in 3D: the base of its pieces and welds, drawn in
// the cleat section's colour.
#include "JointElement.h"

class JointCleatElementClass : public JointElementClass {
  VESK_CLASS(JointCleatElementClass)
 public:
  using JointElementClass::JointElementClass;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
};
