#pragma once
// The ring weld round a circular end plate or a tubular column: a quarter
// disc of the weld's size swept round the Y axis at the circle's radius.
#include "JointWeldSection.h"

class JointCircleWeldElementClass : public JointElementClass {
  VESK_CLASS(JointCircleWeldElementClass)
 public:
  // Round a circular end plate (the parent), else round the column.
  explicit JointCircleWeldElementClass(VeskObjectClass* parent, bool endPlate = false);
  bool endPlateWeld() const { return p_EndPlate; }
  bool UpdateFacePoints() override;
  void UpdateElementData() override;


 private:
  bool p_EndPlate;
};
