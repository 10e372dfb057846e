#include "SupportBearingStress.h"

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"
#include "AxisMember.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "ReactionBearingData.h"
#include "SteelMaterialSize.h"
#include "VeskBasePlateSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberSupportBearing.h"

namespace support_bearing_stress {

// A steel column stands on its base plate when the plate has a size.
void BasePlateOf(const VeskCompMemberClass& m, const VeskCompCheckPointClass& point, TimberSupportBearingInput& in) {
  in.steelMember = point.spanMaterialData && point.spanMaterialData->basicData.MaterialType == smt_Steel;
  if (!in.steelMember) return;
  const VeskCompAxialMemberSupportClass* axial = m.axialMemberSupport();
  const VeskCompAxialSupportMaterialDataClass* plate = axial ? axial->basePlateMaterialData() : nullptr;
  const SteelMaterialSizeClass* size = plate && plate->steel() ? plate->steel()->materialSize() : nullptr;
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
  VeskCompMemberSupportClass* support = m.FindMemberSupportOnDistance(reaction.distance());
  const VeskCompSupportMaterialClass* material = support ? support->materialData() : nullptr;
  CombCalcReactionDataClass* rc = c >= 1 && c <= reaction.numberOfCombData() ? reaction.GetCombData(c) : nullptr;
  ReactionBearingDataClass* record = !rc ? nullptr
                                     : axial ? static_cast<ReactionBearingDataClass*>(rc->axialBearing())
                                             : static_cast<ReactionBearingDataClass*>(rc->supportChrushing());
  if (!material || !record) return 0;
  if (material->materialType() != smt_Timber) {
    record->bearingData.f_F = 0;
    return 0;
  }
  SpanMaterialDataClass* s = support->spanMaterialData();
  if (!s || !material->timberGrade()) {
    // A timber support without its grade has no strength to check against.
    const QString what = QStringLiteral("Support crushing not checked");
    if (!data.notFullyChecked.contains(what)) data.notFullyChecked.append(what);
    return 0;
  }
  const auto& sd = s->spanData;
  TimberSupportBearingInput in;
  in.limitState = m.useLS();
  in.code = m.materialCodeType();
  in.combination = c;
  in.grade = material->timberGrade();
  in.orientation = material->orientationType();
  in.structuralApplication = material->structuralApplication();
  in.k1 = data.LCCollection()->GetK1Beam(c, m.desStr1());
  TimberMoistureInput k4in;
  k4in.code = in.code;
  k4in.limitState = in.limitState;
  k4in.glulamOrLVL = sd.IsGLUELAM || sd.IsLVL;
  k4in.moisture = static_cast<int>(sd.Moisture);
  k4in.emc = sd.EMC;
  k4in.remainsGreen = sd.TimberRemainsGreen;
  k4in.leastDimension = std::min(s->designDepth(), s->basicData.Width);
  in.k4 = TimberFactorK4(k4in).k4;
  in.k5 = TimberFactorK5(in.code, in.limitState, k4in.moisture, sd.EMC);
  in.k6 = TimberFactorK6(in.code, sd.ApplyTemperatureKFactor);
  in.k2 = s->GetK(c, 2);
  in.atEnd = std::fabs(reaction.distance()) < 1e-6 || std::fabs(reaction.distance() - m.memberLength()) < 1e-6;
  in.shape = bearing.bearingType();
  in.length = bearing.length();
  in.width = bearing.width();
  in.axial = axial;
  if (const SpanMaterialDataClass* r = point.spanMaterialData) {
    in.effectiveDepth = r->spanData.EffectiveDepth;
    in.effectiveWidth = r->spanData.EffectiveWidth;
  }
  support_bearing_stress::BasePlateOf(m, point, in);
  in.reactionApplied = reaction.isApplied();
  in.reaction = force;
  in.showString = reaction.showString();
  in.writeNotes = m.compData.InfoResultType == at_SupportCrushing &&
                  std::fabs(m.compData.InfoDistance - point.distanceOrg()) < 1e-6 && m.compData.InfoLoadCombination == c;
  TimberSupportGradeValues grade{reaction.reactionData.GradeFp, reaction.reactionData.GradeChiFp};
  const QStringList notes = CheckTimberSupportBearing(in, *s, grade, record->bearingData);
  reaction.reactionData.GradeFp = grade.gradeFp;
  reaction.reactionData.GradeChiFp = grade.gradeChiFp;
  if (CheckPointCombinationDataClass* pc = c >= 1 && c <= point.numberOfCombinationData() ? point.GetCombinationData(c) : nullptr)
    for (const QString& line : notes) pc->CreateAndAddResultInfo(at_SupportCrushing, line);
  // Both directions record as the support's crushing.
  const double ratio = record->bearingData.f_F;
  InternalActionsClass* crushing = point.SetInternalAction(at_SupportCrushing);
  if (c >= 1 && c <= crushing->numberOfCombinationData()) {
    InternalActionsCombinationDataClass* a = crushing->GetCombinationData(c);
    if (a->checkRatio() < ratio) {
      a->setCheckRatio(ratio);
      a->combData.CheckLocn = point.distance();
    }
  }
  UpdateCombinationBearingRatio(data, c, at_SupportCrushing, ratio);
  return ratio;
}
