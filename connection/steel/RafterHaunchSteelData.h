#pragma once
// The haunch on the rafter side of a joint.
#include "HaunchSteelData.h"

class RafterHaunchSteelDataClass : public HaunchSteelDataClass {
  VESK_CLASS(RafterHaunchSteelDataClass)
 public:
  explicit RafterHaunchSteelDataClass(VeskObjectClass* parent);
  // The haunch's two pieces and its welds, in the joint's frame.
  void BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  // A fresh pair of pieces (also after an undo restore).
  void DoAfterRestoreItUndoRedo();

 private:
  void CreatePieces();
};
