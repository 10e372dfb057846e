#pragma once
// The welds of an end plate: along its sides (the plate's depth) and across
// its ends (its width). A side weld flush with the column's face is a butt
// weld.
#include "JointWeldSection.h"

class EndPlateDataClass;

class JointEndPlateWeldElementClass : public JointElementClass {
  VESK_CLASS(JointEndPlateWeldElementClass)
 public:
  explicit JointEndPlateWeldElementClass(VeskObjectClass* parent, bool side = true);
  bool sideWeld() const { return p_Side; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  bool p_Side;
  JointWeldShape p_Shape;
};
