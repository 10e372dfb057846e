#pragma once
// The end plates of a joint in 3D: the plate with its bolt holes, placed by
// its record at the element's TransPoint (the plate's top, its face on the
// column at X = 0).
#include "JointElement.h"

class EndPlateDataClass;

// Where the top of an end plate lies above the joint's origin (mm): its top
// bolt line's edge distance above the top bolts, or its top extension when
// the top bolts have no outer row.
double JointEndPlateTop(const ZoziRuvururJointClass& joint, const EndPlateDataClass& plate);
// The rafter haunch's depth where a haunch below the rafter lifts the plate.
double JointRafterHaunchLift(const ZoziRuvururJointClass& joint);
// The same rise for the pieces on the column of a flange or web joint: the
// depth of an applied haunch that is not at the rafter's bottom.
double JointColumnFaceHaunchRise(const ZoziRuvururJointClass& joint);
// The rise of the rafter's slope over the rafter end plate's thickness.
double JointRafterEndPlateLift(const ZoziRuvururJointClass& joint);

class JointRafterEndPlateElementClass : public JointElementClass {
  VESK_CLASS(JointRafterEndPlateElementClass)
 public:
  using JointElementClass::JointElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
  // The rectangle with the joint's bolt holes down its right edge.
  void AddPlateOutline();
};
