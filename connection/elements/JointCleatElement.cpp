#include "JointCleatElement.h"

#include "CleatSteelData.h"
#include "ZoziRuvururJoint.h"

VESK_CLASS_IMPL(JointCleatElementClass, JointElementClass)

TColor JointCleatElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                          const VeskFaceClass*) const {
  const ZoziRuvururJointClass* j = joint();
  return j ? SectionColor(j->cleatSteelData(), draw) : JointElementFallbackColor;
}
