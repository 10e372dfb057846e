#pragma once
// The welds of a cleat to the column and to the rafter: vertical, returned
// vertical and horizontal.
#include <optional>

#include "JointCleatElement.h"
#include "JointWeldSection.h"

enum JointCleatWeldPlace : std::uint8_t {
  jlw_ColumnVer,
  jlw_ColumnVerR,
  jlw_ColumnHor,
  jlw_RafterVer,
  jlw_RafterVerR,
  jlw_RafterHor,
};

struct JointCleatWeldInput {
  bool simple = false;  // the joint is a simple one
  bool angle = false;   // the cleat is an angle (else a plate)
  double cleatLength = 0, cleatAngle = 0, columnLength = 0, rafterLength = 0, cleatFlange = 0,
         actualSetBack = 0, rafterSetBack = 0;
};
std::optional<double> CleatWeldRun(JointCleatWeldPlace place, const JointCleatWeldInput& in);

class JointCleatWeldElementClass : public JointCleatElementClass {
  VESK_CLASS(JointCleatWeldElementClass)
 public:
  explicit JointCleatWeldElementClass(VeskObjectClass* parent, JointCleatWeldPlace place = jlw_ColumnVer);
  JointCleatWeldPlace place() const { return p_Place; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  JointCleatWeldPlace p_Place;
  double p_Size = 0;
};
