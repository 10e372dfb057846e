/*
 * Checks the bearing of a timber member at its supports and under its point loads for one load
 * combination, and the crushing of a timber support beneath it. DesignTimberBearing gathers the
 * forces, picks the bearing by their direction and then either hands over to the fastener group
 * check or compares stresses on the contact area. The factor slots of the span's material are
 * shared state: the checks write k7 or the fastener factors there, so their order relative to the
 * factor product matters. Results go to the reaction's records, the point's actions and the
 * combination's governing ratio. CheckTimberSupportMaterial is also the entry for the steel route,
 * which adds its own input through a hook.
 */
#include "VeskTimberBearing.h"

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"
#include "AxisMember.h"
#include "CalcMemberRigidData.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "ReactionBearingData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskInputCheck.h"
#include "VeskTimberFactorProduct.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberMemberCapacity.h"  // TimberCheckRatio
#include "VeskCompFastener.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskTimberBoltGroup.h"
#include "VeskTimberCheckPoint.h"  // TimberJointK1
#include "VeskTimberFastenerGroup.h"
#include "VeskCompSupportMaterial.h"
#include "VeskTimberSupportBearing.h"

namespace timber_bearing {

// The zero defaults are the result for a bearing without area: stress, capacity and ratio stay 0
// and only k7 is filled in.
struct TimberBearingStress {
  double product = 0, k7 = 0, area = 0, stress = 0, capacity = 0, ratio = 0;
};

// Force (kN) on a bearing of length x width (mm), k7 by k7Length, against
// the product of st_CompPerp times phi f (MPa).
TimberBearingStress TimberBearingStressCheck(const VeskCompMemberClass& m, const VeskCompLoadCaseCollectionClass& lc,
                                             SpanMaterialDataClass& r, int c,
                                             double force, double k7Length, double length, double width,
                                             double phi, double f, bool endGrain) {
  TimberBearingStress out;
  out.k7 = endGrain ? 1.0 : TimberBearingFactorK7(m.materialCodeType(), k7Length);
  // The slot is written before the product is formed because TimberKFactorProduct receives the
  // span material and not k7 itself. It happens ahead of the area test, so a bearing without area
  // still leaves its k7 in the slot.
  r.SetK(c, 7, out.k7);
  out.area = length * width;
  if (std::fabs(out.area) <= 1e-6) return out;
  const VeskCompLoadCombinationDataClass* comb = lc.GetLoadCombination(c);
  TimberProductContext ctx;
  ctx.applySystemFactor = comb && comb->GetApplySysFactor(st_CompPerp);
  // A bearing takes k1 of joints; the span's slot keeps the beam's, which
  // the member's checks and pages read.
  ctx.k1 = TimberJointK1(m, lc, c);
  out.product = TimberKFactorProduct(r, st_CompPerp, m.useLS(), c, ctx);
  // The factor 1000 turns kN into N, so N over mm2 gives MPa: 30 kN on 100 x 90 mm is 30000 / 9000
  // = 3.33 MPa. The sign is dropped here, so uplift and downward forces are compared with the same
  // capacity.
  out.stress = std::fabs(force * 1000 / out.area);
  // A capacity factor of zero or less counts as 1. With product 0.8, phi 0.9 and f 10 MPa the
  // capacity is 7.2 MPa; with phi 0 it is 8 MPa.
  out.capacity = out.product * (phi > 0 ? phi : 1.0) * f;
  out.ratio = TimberCheckRatio(out.stress, out.capacity);
  return out;
}

// Several values go into two fields each, such as the stress into fbear and BearingStress, and the
// pairs must stay equal. The force keeps its sign although the stress is absolute. A ratio of
// exactly 1 still passes, as Failed needs more than 1.
void StoreBearingRecord(ReactionBearingDataSaveDataType& b, const TimberBearingStress& s, double force,
                        double length, double width) {
  b.CombReact = force;
  b.BearingLength = length;
  b.BearingWidth = width;
  b.BearingArea = s.area;
  b.fbear = b.BearingStress = s.stress;
  b.Fp = b.AllowableBearingStress = s.capacity;
  b.f_F = s.ratio;
  b.Ktot = b.Kprod = s.product;
  b.K7 = s.k7;
  b.Failed = s.ratio > 1;
}

// This overwrites the point's ratio, unlike the support-crushing ratio in
// CheckTimberSupportMaterial, which is only replaced by a higher one. Combinations count from 1,
// and a number outside the action's range is ignored.
void SetBearingRatio(VeskCompCheckPointClass& p, ActionTypeSet type, int c, double ratio) {
  InternalActionsClass* a = p.SetInternalAction(type);
  if (c >= 1 && c <= a->numberOfCombinationData()) a->GetCombinationData(c)->setCheckRatio(ratio);
}

// The support's own timber under the force (kN): its record, the
// point's support-crushing ratio and the combination's critical values,
// which only rise.
void CheckTimberSupportCrushing(VeskCompMemberClass& m, VeskCompCalculationDataClass& data, int c,
                                VeskCompCheckPointClass& point, CalcReactionClass& reaction,
                                const VeskCompMemberBearingClass& bearing, double force, bool axial) {
  // The test is for whether a check ran, not for the ratio's value, so a ratio of 0 is still
  // passed on. The lateral and axial directions update the combination under separate action
  // types, while the point keeps one support-crushing ratio for both.
  if (const auto ratio = CheckTimberSupportMaterial(m, data, c, point, reaction, bearing, force, axial))
    UpdateCombinationBearingRatio(data, c, axial ? at_AxialSupportCrushing : at_SupportCrushing, *ratio, point, force);
}

// The end distance of the group from the member's end (mm) and whether the
// beam runs on past an interior support.
struct TimberGroupEnd {
  double e0 = 0;
  bool continues = false;
};
// Interior supports and member ends are measured differently. With three reactions, only reaction
// 2 takes the interior branch; reactions 1 and 3, and point loads, take the distance to the nearer
// member end.
TimberGroupEnd TimberFastenerEndDistance(const VeskCompMemberClass& m, const VeskCompCheckPointClass& point,
                                         const CalcReactionClass* reaction, int reactionIndex, int reactions) {
  TimberGroupEnd out;
  const double x = reaction ? reaction->distance() : point.distanceOrg();
  const int span = point.spanIndex();
  const VeskCompMemberSpanClass* s = m.GetMemberSpan(span);
  if (reaction && reactions > 2 && reactionIndex >= 2 && reactionIndex <= reactions - 1 && s) {
    if (span == 1) {
      out.e0 = s->spanLength();
      out.continues = m.continuousBeam();
    } else {
      const VeskCompMemberSpanClass* before = m.GetMemberSpan(span - 1);
      out.continues = (before && before->isCantilever()) || s->isCantilever();
      // Past the first span the shorter neighbouring span counts, and only when one of the two is
      // a cantilever; otherwise the distance is 0. Spans of 1200 and 3000 mm with a cantilever
      // give 1200.
      out.e0 = out.continues && before ? std::min(before->spanLength(), s->spanLength()) : 0;
    }
    return out;
  }
  // The nearer end of the member: a group near the far end is as close to
  // the end grain as one near the start.
  out.e0 = std::max(std::min(x, m.memberLength() - x), 0.0);
  return out;
}

// A bearing through a fastener group: the group's capacity by its kind,
// its ratio into the records of a support or of a point load.
void CheckTimberFastenerGroup(VeskCompMemberClass& m, VeskCompCalculationDataClass& data, int c,
                              CalcReactionClass* reaction, int reactionIndex, VeskCompCheckPointClass& point,
                              VeskCompFastenerClass& fastener, double axial, double lateral) {
  // The span material and the combination's data are dereferenced without a test here.
  // DesignTimberBearing returns early when either is absent, and a new caller must do the same.
  SpanMaterialDataClass& r = *point.spanMaterialData;
  CheckPointCombinationDataClass& pc = *point.GetCombinationData(c);
  const CompFastenerTypeSet type = fastener.fastenerType();
  const bool bolt = type == cft_Bolt || type == cft_CoachScrew;
  // Coach screws share the bolts' factor product, and a type that is not a bolt, screw or nail
  // plate is treated as a nail. The same grouping selects the check further down, so a new
  // fastener type has to be added in both places.
  const StressTypeSet kind = bolt                                         ? st_BoltJnt
                             : type == cft_Screw || type == cft_ScrewG    ? st_ScrewJnt
                             : type == cft_NailPlate                      ? st_NailPlate
                                                                          : st_NailJnt;
  // The group multiplies in its own fastener factors once.
  for (int k : {13, 14, 16, 17}) r.SetK(c, k, 1.0);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  TimberProductContext ctx;
  ctx.k1Joint = TimberJointK1(m, lc, c);
  const VeskCompLoadCombinationDataClass* comb = lc.GetLoadCombination(c);
  ctx.applySystemFactor = comb && comb->GetApplySysFactor(kind);
  const double product = TimberKFactorProduct(r, kind, m.useLS(), c, ctx);
  // The factor product can leave the calculation halted. Returning here keeps the fastener's data
  // and the reaction's and point's results as they were, although slots 13, 14, 16 and 17 are
  // already reset to 1.
  if (InputErrorCodes.Contains(icc_CalculationHalted)) return;

  const TimberGroupEnd end = TimberFastenerEndDistance(m, point, reaction, reactionIndex, data.numberOfReactions());
  // The results are written into the fastener itself, with no index for the combination, so a
  // later combination overwrites them.
  auto& f = fastener.fastenerData;
  f.EndDist = static_cast<std::int32_t>(std::lround(end.e0));
  const CompFastenerPlateTypeSet plate = fastener.plateType();
  const JointGroupTypeSet spanGroup = r.spanData.JointGroup;
  // Plate types from cfpt_J1 on stand for a joint group, found by their offset: the type two after
  // cfpt_J1 becomes group value 2. This relies on both enumerations running in the same order.
  // Nail plates keep the group of the span's timber.
  const JointGroupTypeSet group =
      plate >= cfpt_J1 && type != cft_NailPlate ? JointGroupTypeSet(plate - cfpt_J1) : spanGroup;
  const auto& b = r.basicData;
  const VeskCompMemberSupportClass* support = reaction ? m.FindMemberSupportOnDistance(reaction->distance()) : nullptr;

  double capacity = 0, ratio = 0;
  if (bolt) {
    TimberBoltGroupInput in;
    in.coachScrew = type == cft_CoachScrew;
    in.group = group;
    // Withdrawal stays with the member's own timber group even when the plate type has replaced
    // the group used above.
    in.withdrawalGroup = spanGroup;
    in.diameter = fastener.shankDiameter();
    in.shankLength = fastener.shankLength();
    in.rows = fastener.numberOfRow();
    in.columns = fastener.numberOfColumn();
    in.rowSpacing = fastener.rowSpacing();
    in.columnSpacing = fastener.columnSpacing();
    in.endOffset = fastener.endOffset();
    in.edgeOffset = fastener.edgeOffset();
    in.platesBothSides = fastener.platesBothSides();
    in.loadInTension = fastener.loadInTension();
    // The pieces side by side count together: two pieces of 45 mm give 90 mm. A piece count of 0
    // is taken as one.
    in.thickness = std::max(b.NumberOf, 1) * b.Width;
    in.effectiveWidth = r.spanData.EffectiveWidth;
    in.effectiveDepth = r.spanData.EffectiveDepth;
    in.moisture = static_cast<int>(r.spanData.Moisture);
    in.structuralApplication = b.StructuralApplication;
    in.supportPresent = support != nullptr;
    in.supportNumber = reactionIndex;
    if (support && support->materialData()) in.supportMaterial = support->materialData()->materialType();
    in.noAxialLoad = !m.hasAxialLoad();
    in.lateral = lateral;
    in.axial = axial;
    in.jointK1 = ctx.k1Joint;
    in.factorProduct = product;
    // The check gets the distance cut down to whole millimetres, while the record's EndDist is
    // rounded: 199.6 mm is checked as 199 and recorded as 200.
    in.endDistance = std::trunc(end.e0);
    in.continuesBeam = end.continues;
    const TimberBoltGroupResult g = CheckTimberBoltGroup(in);
    // An unusable result leaves before any capacity or ratio is stored, so the reaction's record,
    // the point's ratio and the combination's governing values are left alone.
    if (!g.usable) return;
    capacity = g.capacity;
    ratio = g.ratio;
    f.CharCap = g.charCap;
    f.ThicknessRatio = g.thicknessRatio;
    f.CapacityFactor = g.phi;
    f.RedFactPlSpace = g.redFactPlSpace;
    f.RedFactPpSpace = g.redFactPpSpace;
    f.RedFactEndDist = g.redFactEndDist;
    f.RedFactEdgeDist = g.redFactEdgeDist;
    f.TotalReduction = g.totalReduction;
    f.J14 = g.j14;
    f.H33 = g.h33;
    f.JointSlip = g.jointSlip;
    f.ErrorMessage.Assign(g.errorMessage.left(255));
    // The product was taken with these slots at 1, and the group's own factors are stored only
    // afterwards. The reset at the top of the function keeps a repeated check from multiplying
    // them in twice.
    r.SetK(c, 16, g.k16);
    r.SetK(c, 17, g.k17);
  } else {
    TimberFastenerGroupInput in;
    in.group = group;
    in.shank = fastener.shankDiameter();
    in.gaugedScrew = type == cft_ScrewG;
    in.shankLength = fastener.shankLength();
    in.rows = fastener.numberOfRow();
    in.columns = fastener.numberOfColumn();
    in.platesBothSides = fastener.platesBothSides();
    in.endGrain = fastener.endGrain();
    in.loadInTension = fastener.loadInTension();
    in.metalSidePlate = plate == cfpt_MetalSide;
    in.plywoodPlate = plate == cfpt_Plywood;
    in.plateThickness = fastener.plateThickness();
    in.plateGrade = fastener.plateGrade();
    in.plateGauge = fastener.plateGauge();
    in.effectiveWidth = r.spanData.EffectiveWidth;
    in.moisture = static_cast<int>(r.spanData.Moisture);
    in.structuralApplication = b.StructuralApplication;
    in.lateral = lateral;
    in.axial = axial;
    in.jointK1 = ctx.k1Joint;
    in.notColumn = !m.isColumn();
    // The pitch of a column is turned to its complement, so a column at 90 degrees gives 0, as a
    // level beam does.
    in.platePitch = m.isColumn() ? 90 - m.pitch() : m.pitch();
    in.factorProduct = product;
    const TimberFastenerGroupResult g = type == cft_NailPlate                       ? CheckTimberNailPlateGroup(in)
                                        : type == cft_Screw || type == cft_ScrewG ? CheckTimberScrewGroup(in)
                                                                                  : CheckTimberNailGroup(in);
    if (!g.usable) return;
    capacity = g.capacity;
    ratio = g.ratio;
    f.CharCap = g.charCap;
    f.CapacityFactor = g.phi;
    f.TotalReduction = g.totalReduction;
    f.RedFactThickness = g.redFactThickness;
    f.MinPlateWidth = g.minPlateWidth;
    f.NailPlateAngle = g.angle;
    f.ApplyMinLoad = g.applyMinLoad;
    f.J14 = g.j14;
    f.H33 = g.h33;
    f.JointSlip = g.jointSlip;
    for (auto [k, v] : {std::pair{13, g.k13}, {14, g.k14}, {16, g.k16}, {17, g.k17}}) r.SetK(c, k, v);
  }

  // The two forces act at right angles, so 3 kN lateral and 4 kN axial record a resultant of 5 kN.
  const double resultant = std::hypot(lateral, axial);
  if (reaction) {
    CombCalcReactionDataClass* rc = c >= 1 && c <= reaction->numberOfCombData() ? reaction->GetCombData(c) : nullptr;
    if (rc && rc->lateralBearing()) {
      auto& rb = rc->lateralBearing()->bearingData;
      rb.fbear = resultant;
      rb.Fp = type == cft_NailPlate ? capacity * ratio : resultant;
      // The group's ratio is not kept in the reaction's record; it goes to the point's
      // at_FastenerBearing action below.
      rb.f_F = 0;
      rb.Ktot = product;
    }
    // The limit is the member's own allowable ratio and not the fixed 1 that StoreBearingRecord
    // uses.
    f.Failed = ratio > m.allowableStress();
    SetBearingRatio(point, at_FastenerBearing, c, ratio);
  } else {
    // For a fastener these fields hold the lateral force and the group's capacity, whereas the
    // plain bearing under a point load stores stresses in MPa in them.
    pc.combData.AppliedBearingStress = lateral;
    pc.combData.AllowableBearingStress = capacity;
    SetBearingRatio(point, at_PointLoadBearing, c, ratio);
  }
  UpdateCombinationBearingRatio(data, c, at_FastenerBearing, ratio, point);
}

}  // namespace timber_bearing

// Returns no value when no check ran: no support material at the reaction, no record for the
// combination, a support that is not timber, or timber without span material or grade. Callers
// must keep that apart from a ratio of 0. The support's own material supplies the factors, and the
// member's section enters only through its effective depth and width.
std::optional<double> CheckTimberSupportMaterial(VeskCompMemberClass& m, VeskCompCalculationDataClass& data, int c,
                                                 VeskCompCheckPointClass& point, CalcReactionClass& reaction,
                                                 const VeskCompMemberBearingClass& bearing, double force, bool axial,
                                                 const TimberSupportInputHook& prepare) {
  VeskCompMemberSupportClass* support = m.FindMemberSupportOnDistance(reaction.distance());
  const VeskCompSupportMaterialClass* material = support ? support->materialData() : nullptr;
  CombCalcReactionDataClass* rc = c >= 1 && c <= reaction.numberOfCombData() ? reaction.GetCombData(c) : nullptr;
  ReactionBearingDataClass* record = !rc ? nullptr
                                     : axial ? static_cast<ReactionBearingDataClass*>(rc->axialBearing())
                                             : static_cast<ReactionBearingDataClass*>(rc->supportChrushing());
  if (!material || !record) return std::nullopt;
  if (material->materialType() != smt_Timber) {
    // Clearing the ratio keeps a value from an earlier timber support from staying in the record
    // after the material was changed.
    record->bearingData.f_F = 0;
    return std::nullopt;
  }
  SpanMaterialDataClass* s = support->spanMaterialData();
  if (!s || !material->timberGrade()) {
    // A timber support without its grade has no strength to check against.
    data.MarkNotChecked(QStringLiteral("Support crushing not checked"));
    return std::nullopt;
  }
  const auto& sd = s->spanData;
  TimberSupportBearingInput in;
  in.limitState = m.useLS();
  in.code = m.materialCodeType();
  in.combination = c;
  in.grade = material->timberGrade();
  in.orientation = material->orientationType();
  in.structuralApplication = material->structuralApplication();
  // The support takes the beam's k1, unlike the member's own bearing, which takes the k1 of
  // joints.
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
  // The hook runs after the common input, so it can replace those fields or add to them, as
  // BasePlateOf does with the base plate. The reaction fields assigned below would overwrite
  // anything it put there.
  if (prepare) prepare(m, point, in);
  in.reactionApplied = reaction.isApplied();
  in.reaction = force;
  in.showString = reaction.showString();
  // Notes are requested only for the one result, position and combination that the member's info
  // settings select, which spares the other checks the text.
  in.writeNotes = m.compData.InfoResultType == at_SupportCrushing &&
                  std::fabs(m.compData.InfoDistance - point.distanceOrg()) < 1e-6 && m.compData.InfoLoadCombination == c;
  // The grade values start from the reaction's data and are stored back after the check, so what
  // it leaves in them carries over to the next combination at this reaction.
  TimberSupportGradeValues grade{reaction.reactionData.GradeFp, reaction.reactionData.GradeChiFp};
  const QStringList notes = CheckTimberSupportBearing(in, *s, grade, record->bearingData);
  reaction.reactionData.GradeFp = grade.gradeFp;
  reaction.reactionData.GradeChiFp = grade.gradeChiFp;
  if (CheckPointCombinationDataClass* pc = c >= 1 && c <= point.numberOfCombinationData() ? point.GetCombinationData(c) : nullptr)
    for (const QString& line : notes) pc->CreateAndAddResultInfo(at_SupportCrushing, line);
  const double ratio = record->bearingData.f_F;
  InternalActionsClass* crushing = point.SetInternalAction(at_SupportCrushing);
  if (c >= 1 && c <= crushing->numberOfCombinationData()) {
    InternalActionsCombinationDataClass* a = crushing->GetCombinationData(c);
    // Lateral and axial crushing share this action, so the higher ratio has to survive: 0.6
    // lateral followed by 0.4 axial leaves 0.6 and its location. The function still returns 0.4
    // for the second call. On a tie the first location stays.
    if (a->checkRatio() < ratio) {
      a->setCheckRatio(ratio);
      a->combData.CheckLocn = point.distance();
    }
  }
  return ratio;
}

// The bearing's width is first built from its laminations and then limited to the timber above it.
// A single 90 mm element under two 35 mm pieces bears on min(90, 70) = 70 mm. Without a piece
// count or width there is no such limit. A negative width becomes 0, which
// TimberBearingStressCheck treats as no area.
double TimberBearingWidth(double elementWidth, int laminations, bool laminated, double spacing,
                          double effectiveWidth, int pieces, double width) {
  double w = laminations <= 1 || laminated || spacing != 0
                 ? elementWidth * std::max(laminations, 1)
                 : std::min(elementWidth, effectiveWidth - (laminations - 1) * spacing);
  // A support wider than the member bears only on the timber there.
  if (pieces * width > 1e-6) w = std::min(w, std::max(pieces, 1) * width);
  return std::max(w, 0.0);
}

// One call covers one combination at one point, either a reaction or, with a null reaction, a
// point load. The forces decide the direction first, since the bearing to check depends on it.
void DesignTimberBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, CalcReactionClass* reaction,
                         VeskCompCheckPointClass& point, const VeskCompMemberRigidDataClass& rigid) {
  using namespace timber_bearing;
  SpanMaterialDataClass* r = point.spanMaterialData;
  CheckPointCombinationDataClass* pc =
      c >= 1 && c <= point.numberOfCombinationData() ? point.GetCombinationData(c) : nullptr;
  if (!r || !pc) return;
  VeskCompCalculationDataClass& data = *AxisCalculationData(member, axis);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  point.checkData.IsReaction = reaction != nullptr;

  // Reactions count from 1, and 0 marks a point load.
  int reactionIndex = 0;
  for (int i = 1; i <= data.numberOfReactions(); ++i)
    if (data.GetReaction(i) == reaction) reactionIndex = i;
  double lateral = 0, axial = 0;
  if (reaction) {
    axial = GetSupportAxialForce(member, axis, c, reactionIndex);
    lateral = GetCombinationLateralReaction(member, axis, c, reactionIndex, true);
  } else {
    lateral = pc->combData.PointLoadOriginal;
    axial = pc->combData.AxialLoadOriginal;
  }
  pc->combData.AxialLoadApplied = axial;
  // A negative lateral force selects the upward bearing, and so does a positive axial force on a
  // column whatever its lateral force: a column with 3 kN lateral and 10 kN axial bears upward.
  // The direction is stored before the exits below, so it is known even where no bearing applies.
  const bool up = lateral < 0 || (member.isColumn() && axial > 0);
  CalcMemberRigidDataClass* calc = data.FindMemberRigidDataAtDistance(rigid.distance());
  if (CombCalcMemberRigidDataClass* cc = calc ? calc->GetCombData(c) : nullptr) cc->setUpApplied(up);
  const VeskCompMemberBearingClass* bearing = up ? rigid.bearingUp() : rigid.bearingDown();

  if (!bearing || !bearing->toApply()) return;
  // A bearing through fasteners ends here: neither contact stress, support crushing nor end grain
  // is checked for it. The group check takes axial before lateral, both plain doubles, so swapping
  // them would go unnoticed when compiling.
  if (bearing->bearingType() == bst_Fastener) {
    if (VeskCompFastenerClass* group = bearing->fastener())
      CheckTimberFastenerGroup(member, data, c, reaction, reactionIndex, point, *group, axial, lateral);
    return;
  }

  const WorkStressSaveDataType* f = data.GetBasicWS(point.spanIndex()) ? &data.GetBasicWS(point.spanIndex())->workStressData : nullptr;
  const WorkStressSaveDataType* phi =
      data.GetCapacityFactors(point.spanIndex()) ? &data.GetCapacityFactors(point.spanIndex())->workStressData : nullptr;
  // Basic strengths and capacity factors are needed only for contact stresses, which is why this
  // exit comes after the fastener branch.
  if (!f || !phi) return;
  const auto& b = r->basicData;
  if (!reaction) {
    if (std::fabs(lateral) <= 0.001) return;
    pc->combData.AppliedPointLoad = lateral;
    pc->combData.CheckPointLoadBuckling = true;
    // The contact cannot be wider than the member's pieces together. A 200 mm bearing on two 45 mm
    // pieces gives 90 mm, and k7 is then taken for 90 mm; above 150 mm it is taken for 150.
    const double w = std::min(bearing->width(), std::max(b.NumberOf, 1) * b.Width);
    const TimberBearingStress s =
        TimberBearingStressCheck(member, lc, *r, c, lateral, std::min(w, 150.0), bearing->length(), w, phi->F_p, f->F_p, false);
    pc->combData.AppliedBearingStress = s.stress;
    pc->combData.AllowableBearingStress = s.capacity;
    pc->SetLoadRatio(at_PointLoadBearing, s.ratio);
    point.checkData.K7 = s.k7;
    SetBearingRatio(point, at_PointLoadBearing, c, s.ratio);
    UpdateCombinationBearingRatio(data, c, at_PointLoadBearing, s.ratio, point, lateral);
    return;
  }

  CombCalcReactionDataClass* rc = c >= 1 && c <= reaction->numberOfCombData() ? reaction->GetCombData(c) : nullptr;
  const double width = TimberBearingWidth(bearing->width(), b.NumberOfLams, r->spanData.LamType != lt_None, b.Spacing,
                                          r->spanData.EffectiveWidth, b.NumberOf, b.Width);
  // At the member's first and last reaction the bearing is at an end: k7 1.
  const bool endReaction = reactionIndex == 1 || reactionIndex == data.numberOfReactions();
  // A 65 mm bearing uses 150 at reaction 1 or 3 of three, but 65 at reaction 2. The contact area
  // keeps the real 65 mm in both cases.
  const double k7Length = endReaction ? 150.0 : bearing->length();
  if (std::fabs(lateral) > 0.001) {
    const TimberBearingStress s =
        TimberBearingStressCheck(member, lc, *r, c, lateral, k7Length, bearing->length(), width, phi->F_p, f->F_p, false);
    if (rc && rc->lateralBearing()) StoreBearingRecord(rc->lateralBearing()->bearingData, s, lateral, bearing->length(), width);
    point.checkData.K7 = s.k7;
    SetBearingRatio(point, at_SupportBearing, c, s.ratio);
    UpdateCombinationBearingRatio(data, c, at_SupportBearing, s.ratio, point, lateral);
  }
  CheckTimberSupportCrushing(member, data, c, point, *reaction, *bearing, lateral,
                             false);
  // A column bearing on its last support crushes it under the axial force.
  if (member.hasAxialLoad() && reactionIndex == data.numberOfReactions()) {
    // The axial force's own sign picks the bearing here, because the direction above may come from
    // the lateral force. A column with -2 kN lateral and -50 kN axial uses the upward bearing
    // laterally but the downward one here, and the sign change passes the 50 kN as positive.
    const VeskCompMemberBearingClass* axialBearing = axial > 0 ? rigid.bearingUp() : rigid.bearingDown();
    if (axialBearing && axialBearing->toApply() && axialBearing->bearingType() != bst_Fastener)
      CheckTimberSupportCrushing(member, data, c, point, *reaction, *axialBearing,
                                 -axial, true);
  }
  // End grain under the axial force at the supports after the first: the
  // whole section bears on it, about either axis, so the axis's depth times
  // the area's width over it; on f'l where the grade gives it (AS 1720.1
  // Cl 3.2.6, bearing parallel to the grain), else on the lower f'c.
  if (member.hasAxialLoad() && reactionIndex > 1 && std::fabs(axial) > 0.001) {
    const double length = r->spanData.EffectiveDepth;
    const double area = std::max(b.NumberOf, 1) * b.CSA;
    // Depth times this width gives back the full section area. Two pieces of 4050 mm2 with a depth
    // of 90 mm give 8100 / 90 = 90 mm, hence 8100 mm2 again. A zero depth gives zero width and so
    // no stress check.
    const double across = length > 1e-6 ? area / length : 0.0;
    const double strength = f->F_l > 0 ? f->F_l : f->F_c;
    // The end-grain flag fixes k7 at 1, so k7Length has no effect in this call. It also sets the
    // span's slot 7 to 1, while point.checkData.K7 keeps the value of the lateral bearing.
    const TimberBearingStress s =
        TimberBearingStressCheck(member, lc, *r, c, axial, k7Length, length, across, phi->F_c, strength, true);
    if (rc && rc->axialBearing()) StoreBearingRecord(rc->axialBearing()->bearingData, s, axial, length, across);
    UpdateCombinationBearingRatio(data, c, at_SupportBearing, s.ratio, point, axial);
  }
}
