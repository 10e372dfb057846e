#pragma once
// The welds of the rafter cap plate: along the plate's sides, across its end
// and along its corner cuts, on the rafter side and on the column side.
#include <optional>

#include "JointWeldSection.h"

enum JointCapPlateWeldPlace : std::uint8_t {
  jcw_RafterSide,
  jcw_RafterCut,
  jcw_RafterTop,
  jcw_ColumnSide,
  jcw_ColumnCut,
  jcw_ColumnTop,
};

// What the runs are computed from (millimetres, degrees).
struct JointCapPlateWeldInput {
  double W = 0;                   // cap plate width
  double sectionB = 0;            // B of the rafter or column section
  double p = 0, lc = 0, dc = 0;   // that side's plate length, cut length and depth
  bool cut = false;               // the side is cut at its corners
  double s = 0;                   // that side's weld size
  double botRafterOff = 0, topColumnOff = 0, botColumnOff = 0;
  // Column side only.
  double D = 0, tf = 0, alpha = 0, tEP = 0, td = 0;
  bool rectang = false;
  double stiffenerDepth = 0;
};
// The run of one weld; none when the weld is not there.
std::optional<double> CapPlateWeldRun(JointCapPlateWeldPlace place, const JointCapPlateWeldInput& in);

class JointRafterCapPlateWeldElementClass : public JointElementClass {
  VESK_CLASS(JointRafterCapPlateWeldElementClass)
 public:
  explicit JointRafterCapPlateWeldElementClass(VeskObjectClass* parent, JointCapPlateWeldPlace place = jcw_RafterSide);
  JointCapPlateWeldPlace place() const { return p_Place; }
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;


 private:
  JointCapPlateWeldPlace p_Place;
  double p_Size = 0;
};
