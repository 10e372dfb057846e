#pragma once
// The haunch on the column side of a joint.
#include "HaunchSteelData.h"

class ColumnHaunchSteelDataClass : public HaunchSteelDataClass {
  VESK_CLASS(ColumnHaunchSteelDataClass)
 public:
  explicit ColumnHaunchSteelDataClass(VeskObjectClass* parent);
  // The haunch's two pieces and its welds, in the joint's frame.
  void BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  // A fresh pair of pieces (also after an undo restore).
  void DoAfterRestoreItUndoRedo();

 private:
  void CreatePieces();
};
