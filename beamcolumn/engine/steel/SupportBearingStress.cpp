#include "SupportBearingStress.h"

#include "AxisCombinationActions.h"
#include "AxisMember.h"
#include "SteelMaterialSize.h"
#include "VeskBasePlateSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "VeskTimberBearing.h"
#include "VeskTimberSupportBearing.h"

namespace support_bearing_stress {

// A steel column stands on its base plate when the plate is of steel and
// has a size. The plate keeps a steel choice whatever its type: a timber
// plate's is not the plate (and is not saved, so a reopened job lost it),
// and the column then bears with its own section.
void BasePlateOf(const VeskCompMemberClass& m, const VeskCompCheckPointClass& point, TimberSupportBearingInput& in) {
  in.steelMember = point.spanMaterialData && point.spanMaterialData->basicData.MaterialType == smt_Steel;
  if (!in.steelMember) return;
  const VeskCompAxialMemberSupportClass* axial = m.axialMemberSupport();
  const VeskCompAxialSupportMaterialDataClass* plate = axial ? axial->basePlateMaterialData() : nullptr;
  if (!plate || plate->materialType() != smt_Steel) return;
  const SteelMaterialSizeClass* size = plate->steel() ? plate->steel()->materialSize() : nullptr;
  if (!size) return;
  in.basePlateSized = true;
  in.basePlateLength = plate->length();
  in.basePlateDepth = size->depth();
  in.basePlateWidth = size->width();
}

}  // namespace support_bearing_stress

double CheckSupportBearingStress(VeskCompMemberClass& m, LoadAxisTypeSet axis, int c, VeskCompCheckPointClass& point,
                                 CalcReactionClass& reaction, const VeskCompMemberBearingClass& bearing, double force,
                                 bool axial) {
  VeskCompCalculationDataClass& data = *AxisCalculationData(m, axis);
  const auto ratio = CheckTimberSupportMaterial(m, data, c, point, reaction, bearing, force, axial,
                                                &support_bearing_stress::BasePlateOf);
  if (!ratio) return 0;
  // Both directions record as the support's crushing.
  UpdateCombinationBearingRatio(data, c, at_SupportCrushing, *ratio, point, force);
  return *ratio;
}
