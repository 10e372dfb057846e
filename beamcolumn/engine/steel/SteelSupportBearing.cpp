/*
 * Checks a steel member where it bears on a support or carries a point load, and lists the support
 * checks that are not made. DesignSteelRigidPointBearing turns the reaction into an index and
 * chooses between limit state and working stress. In limit state, CheckSupportCrushing gathers the
 * forces, picks the upper or lower bearing by their direction, and sends it to the fastener check
 * or to the web and support check. Results go into the point's combination record, the reaction's
 * record and the axis's critical ratios. The section moment capacities must already be stored for
 * bearing to be combined with bending.
 */
#include "SteelSupportBearing.h"

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"
#include "SpanMaterialData.h"
#include "AxisMember.h"
#include "SteelActionCapacity.h"
#include "SteelBearingCapacity.h"
#include "SteelLimitStateDesign.h"
#include "SteelResultNotes.h"
#include "SteelRouteSupport.h"
#include "SteelWorkingStressDesign.h"
#include "SupportBearingStress.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompFastener.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"

namespace steel_support_bearing {

// The bearing in force: the upper one when the combination lifts the member.
const VeskCompMemberBearingClass* BearingInForce(const VeskCompMemberRigidDataClass& rigid,
                                                 VeskCompCalculationDataClass& data, int c, bool up) {
  // The direction is stored on the calculated rigid point as a side effect. The bearing is
  // returned whether or not that record exists, and callers test it for null.
  if (CalcMemberRigidDataClass* calc = data.FindMemberRigidDataAtDistance(rigid.distance()))
    if (CombCalcMemberRigidDataClass* cc = calc->GetCombData(c)) cc->setUpApplied(up);
  return up ? rigid.bearingUp() : rigid.bearingDown();
}

// Reactions count from 1 and are matched by pointer, not by value, so 0 is free to mean not found.
int ReactionIndex(const VeskCompCalculationDataClass& data, const CalcReactionClass* r) {
  for (int j = 1; j <= data.numberOfReactions(); ++j)
    if (data.GetReaction(j) == r) return j;
  return 0;
}

// Both screw types become one kind. Types without a rule here become Other, which the caller
// skips.
SteelFastenerGroup FastenerGroupOf(const VeskCompFastenerClass& f) {
  SteelFastenerGroup g;
  switch (f.fastenerType()) {
    case cft_Bolt: g.kind = SteelFastenerKind::Bolt; break;
    case cft_Screw:
    case cft_ScrewG: g.kind = SteelFastenerKind::Screw; break;
    default: g.kind = SteelFastenerKind::Other; break;
  }
  g.shankDiameter = f.shankDiameter();
  g.plateThickness = f.plateThickness();
  g.plateGrade = f.plateGrade();
  g.numberOfRow = f.numberOfRow();
  g.numberOfColumn = f.numberOfColumn();
  g.rowSpacing = f.rowSpacing();
  g.columnSpacing = f.columnSpacing();
  g.platesBothSides = f.platesBothSides();
  g.loadInTension = f.loadInTension();
  g.bearingFactor = f.bearingFactor();
  g.modFactor = f.modFactor();
  return g;
}

// M*/(phi Ms) of one member at the point: bearing with bending (AS/NZS 4600
// Cl 3.3.7) takes the section capacity, as the section's moment is meant.
double SectionMomentRatio(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int c,
                          const VeskCompCheckPointClass& point) {
  const CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  const CombinationSteelProperties4100Class* C = R ? R->steelData4100() : nullptr;
  // With no stored capacities or no material the ratio is 0, and the cold-formed check then leaves
  // out bearing with bending.
  if (!C || !point.spanMaterialData) return 0;
  const double Ms = axis == lat_YAxis ? C->steelData.Ms_y : C->steelData.Ms_x;
  const double M = GetCombinationAction(member, at_Moment, SteelAxisData(member, axis), point, c);
  // The moment is shared between the pieces before it is compared. With M = 20, two pieces, a
  // factor of 0.9 and Ms = 20, each piece carries 10 against 18.
  return SteelActionRatio(M / GetPiecesAtCheckPoint(member, point), point.spanMaterialData->spanData.PhiMoment * Ms);
}

// Web bearing under the force P (kN) over the bearing; the ratio.
double CheckWebBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, double P,
                       VeskCompCheckPointClass& point, const VeskCompMemberRigidDataClass& rigid,
                       const VeskCompMemberBearingClass& bearing, double momentRatio) {
  // The caller must have made sure that the point has material data, as CheckSupportCrushing does
  // on entry.
  const SpanMaterialDataClass& m = *point.spanMaterialData;
  CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  // A missing steel record is created here, provided the point has a record for the combination.
  CombinationSteelProperties4100Class* C = R ? (R->steelData4100() ? R->steelData4100() : R->CreateSteelData4100()) : nullptr;
  AddSteelBearingNotes(member, c, point, at_SupportBearing);
  WebStiffnerSaveDataType scratch;
  // The working is written straight into the stored stiffener record. Where there is none it goes
  // into a local scratch, so the ratio is still worked out but the details are dropped.
  WebStiffnerSaveDataType& w = C && C->webStiffner() ? C->webStiffner()->stiffnerData : scratch;
  if (C) point.webStiffner = C->webStiffner();
  if (R) R->combData.CheckPointLoadBuckling = true;
  const int pieces = GetPiecesAtCheckPoint(member, point);
  const double phi = m.spanData.PhiBear;
  w.PointLoad = P;
  // The bearing length is cut to whole millimetres, not rounded: 75.9 becomes 75. A circular
  // bearing uses its width.
  w.Rbl = std::trunc(bearing.bearingType() == bst_Circle ? bearing.width() : bearing.length());
  point.checkData.BearingType = bearing.bearingType();
  // An end bearing spreads only one way: the rigid point decides, not the
  // check point 0.001 mm beside it.
  const bool atEnd = std::abs(rigid.distance()) <= 1e-6 || std::abs(rigid.distance() - member.memberLength()) <= 1e-6;
  const SteelType kind = m.spanData.TypeOfSteel;
  double ratio = 0;
  if (ColdFormedSteelKind(kind)) {
    const SteelColdFormedBearing b = CalculateWebBearingCapacity4600(m, axis, w.Rbl, atEnd);
    w.Bbf = b.Lbw;
    w.Bb = b.Lb;
    w.Rb = b.Rb;
    // The capacity is that of all pieces together: Rb = 25 with two pieces and a factor of 0.75
    // gives 37.5 to set against P.
    const double bearingRatio = SteelActionRatio(P, b.Rb * pieces * phi);
    ratio = bearingRatio;
    // Bearing with bending of a single web, on the section's moment ratio.
    double combined = 0;
    // A top hat is left out of bearing with bending, as is a point without a moment ratio.
    // Elsewhere the worse of the two ratios governs.
    if (momentRatio > 0 && kind != TH) {
      combined = SteelColdFormedBearingBendingRatio(momentRatio, bearingRatio);
      ratio = std::max(ratio, combined);
    }
    // The working the bearing text prints.
    if (BearingResultClass* record = C && C->webStiffner() ? C->webStiffner()->bearingResult() : nullptr) {
      BearingResultSaveDataType& r = record->bearingData;
      r.c1 = b.c1, r.c2 = b.c2, r.c3 = b.c3, r.c4 = b.c4, r.c5 = b.c5, r.c6 = b.c6, r.c7 = b.c7;
      r.k = b.k, r.m = b.mt, r.Thta = b.Thta, r.Cthta = b.Cthta;
      r.Rbw = b.Rbw, r.Rbf = b.Rbf, r.Rb = b.Rb, r.fyw = b.fyw, r.fyf = b.fyf, r.t = b.t, r.ri = b.ri;
      r.Lb = b.Lb, r.Lbw = b.Lbw;
      r.Rb_oRb = bearingRatio;
      r.CBB = combined;
    }
  } else {
    const SteelWebBearing b = CalculateSteelWebBearing(m, w.Rbl, atEnd);
    w.Bbf = b.Bbf;
    w.Bb = b.Bb;
    w.Rby = b.Rby;
    w.Rbb = b.Rbb;
    w.Rb = b.Rb;
    w.k_f = 1.0;
    w.Alpha_b = 0.5;
    // Ns starts as the web's own value and is replaced below when a stiffener applies, while WebNs
    // keeps the web's.
    w.Ns = w.WebNs = b.Ns;
    w.WebD1 = b.d1;
    w.WebLe = b.Le;
    w.WebLamn = b.lamn;
    w.WebAlphaC = b.alphaC;
    ratio = SteelWebBearingRatio(P, pieces, phi, b.Rb);
    const VeskCompMemberWebStiffnerClass* st = rigid.webStiffner();
    // A stiffener counts only when it is both switched on and set.
    if (st && st->toApply() && st->isSet()) {
      w.IsApplied = true;
      w.Depth = st->width();
      w.Thickness = st->length();
      // I-sections take two stiffeners, the other kinds one.
      w.NumberOf = kind == UB || kind == UC ? 2 : 1;
      const SteelBearingStiffener s = CheckLoadBearingStiffener(m, w.Depth, w.Thickness, b.Rby, P, pieces, phi);
      w.Rsy = s.Rsy, w.Aef = s.Aef, w.Ns = s.Ns, w.Ie = s.Ie, w.Rj = s.Rj, w.Le = s.Le, w.Rsb = s.Rsb, w.Rs = s.Rs;
      // A stiffener can only improve the result. A web at 1.3 with a stiffened ratio of 0.8 gives
      // 0.8, but with a stiffened ratio of 1.5 the web's 1.3 stands.
      ratio = std::min(ratio, s.ratio);
    }
  }
  w.WebRatio = ratio;
  // allowableStress() serves here as the limit on the ratio, so a ratio exactly at the limit still
  // passes.
  w.HasFailed = ratio > member.allowableStress();
  return ratio;
}

void CheckSteelFastenerBearing(VeskCompCalculationDataClass& data, int c, VeskCompCheckPointClass& point,
                               const VeskCompMemberBearingClass& bearing, double moment, double transverse,
                               double axial) {
  const VeskCompFastenerClass* f = bearing.fastener();
  if (!f) return;
  const SteelFastenerGroup g = FastenerGroupOf(*f);
  // For other fastener types nothing is stored, so the point gets no fastener ratio, not a ratio
  // of 0.
  if (g.kind == SteelFastenerKind::Other) return;
  const double ratio = SteelFastenerBearingRatio(*point.spanMaterialData, g, moment, transverse, axial);
  SetSteelRatio(point, at_FastenerBearing, c, ratio);
  UpdateCombinationBearingRatio(data, c, at_FastenerBearing, ratio, point);
}

// The web over the bearing; at a reaction also the support under it.
void CheckSteelWebAndSupport(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, VeskCompCheckPointClass& point,
                             CalcReactionClass* react, int reaction, const VeskCompMemberRigidDataClass& rigid,
                             const VeskCompMemberBearingClass& bearing, double transverse) {
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  // The moment ratio is passed in for every kind, but only the cold-formed branch uses it.
  const double ratio =
      CheckWebBearing(member, axis, c, transverse, point, rigid, bearing, SectionMomentRatio(member, axis, c, point));
  // Without a reaction this is a point load, filed as web buckling. The point keeps its worst
  // ratio: with 0.7 stored, a new 0.5 leaves 0.7.
  if (reaction <= 0) {
    if (ratio > 0) {
      SetSteelRatio(point, at_WebBuckle, c, std::max(ratio, SteelRatioAt(point, at_WebBuckle, c)));
      UpdateCombinationBearingRatio(data, c, at_WebBuckle, ratio, point, transverse);
    }
    return;
  }
  // The reaction's record is filled only when the reaction has one for this combination. The web's
  // ratio goes into both fbear and f_F.
  if (CombCalcReactionDataClass* rc = react ? react->GetCombData(c) : nullptr) {
    ReactionBearingDataSaveDataType& b = rc->lateralBearing()->bearingData;
    b.CombReact = transverse;
    b.fbear = b.f_F = ratio;
    b.BearingLength = bearing.length();
    b.Failed = ratio > member.allowableStress();
  }
  // At a reaction the same web ratio is filed as support bearing instead of web buckling, and the
  // support's own stress is checked after it.
  UpdateCombinationBearingRatio(data, c, at_SupportBearing, ratio, point, transverse);
  if (react) CheckSupportBearingStress(member, axis, c, point, *react, bearing, transverse, false);
}

}  // namespace steel_support_bearing

// The forces come from one of two sources. At a reaction they are the support's axial force,
// lateral reaction and moment; elsewhere they are the original loads kept in the combination
// record. Without either they stay 0.
void CheckSupportCrushing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, VeskCompCheckPointClass& point,
                          int reaction, const VeskCompMemberRigidDataClass& rigid) {
  using namespace steel_support_bearing;
  if (!point.spanMaterialData) return;
  AddSteelBearingNotes(member, c, point, at_SupportCrushing);
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  point.checkData.IsReaction = reaction > 0;
  double axial = 0, transverse = 0, moment = 0;
  if (reaction > 0) {
    axial = GetSupportAxialForce(member, axis, c, reaction);
    transverse = GetCombinationLateralReaction(member, axis, c, reaction, true);
    moment = GetCombinationLateralMoment(member, axis, c, reaction, true);
  } else if (R) {
    axial = R->combData.AxialLoadOriginal;
    transverse = R->combData.PointLoadOriginal;
    moment = R->combData.MomentLoadOriginal;
  }
  // An index past the stored reactions gives no reaction record. The web is still checked, but the
  // support stress and the column's end bearing are not.
  CalcReactionClass* react = reaction > 0 && reaction <= data.numberOfReactions() ? data.GetReaction(reaction) : nullptr;
  // A transverse force of 12 picks the lower bearing and -3 the upper one. A force of exactly 0
  // also counts as lifting and picks the upper bearing.
  const VeskCompMemberBearingClass* bearing = BearingInForce(rigid, data, c, transverse <= 0);
  if (bearing && bearing->toApply()) {
    if (bearing->bearingType() == bst_Fastener)
      CheckSteelFastenerBearing(data, c, point, *bearing, moment, transverse, axial);
    else
      CheckSteelWebAndSupport(member, axis, c, point, react, reaction, rigid, *bearing, transverse);
  }
  // A column bears with its axial force on the axis's last support. The
  // bearing is picked by the axial force's direction without storing it:
  // the rigid point keeps the direction of its lateral reaction.
  if (!react || reaction != data.numberOfReactions()) return;
  // The sign is turned for the stress check: an axial force of 40 picks the upper bearing and is
  // passed on as -40. A fastener bearing has no contact stress to check and is skipped.
  const VeskCompMemberBearingClass* end = axial > 0 ? rigid.bearingUp() : rigid.bearingDown();
  if (end && end->toApply() && end->bearingType() != bst_Fastener)
    CheckSupportBearingStress(member, axis, c, point, *react, *end, -axial, true);
}

// Limit state ignores the bearing passed in and picks its own from the direction of the force.
// Only the working stress route uses the caller's choice.
void DesignSteelRigidPointBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c,
                                  const CalcReactionClass* reaction, VeskCompCheckPointClass& point,
                                  const VeskCompMemberRigidDataClass& rigid, const VeskCompMemberBearingClass* bearing) {
  using namespace steel_support_bearing;
  // A null reaction and one not found on the axis both give 0, which the checks treat as a plain
  // point load.
  const int index = reaction ? ReactionIndex(SteelAxisData(member, axis), reaction) : 0;
  if (member.useLS())
    CheckSupportCrushing(member, axis, c, point, index, rigid);
  else
    DesignSteelWorkingStressBearing(member, axis, c, point, index, bearing);
}

// An empty list means there is nothing to report for the axis. The plate's description and menu
// hint are added only when the member can have a base plate and has one.
QStringList SteelChecksLeftOut(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  QStringList left;
  // A column bears on its base plate: what is not checked names the plate
  // and where it is set.
  const VeskCompAxialMemberSupportClass* base = member.canApplyBasePlate() ? member.axialMemberSupport() : nullptr;
  const VeskCompAxialSupportMaterialDataClass* plate = base ? base->basePlateMaterialData() : nullptr;
  const QString setPlate = plate ? QStringLiteral(" (base plate: ") + plate->description() +
                                       QStringLiteral("; set it with \"Axial support material...\" in the Set menu)")
                                 : QString();
  // Limit state crushes a timber support under the member; a support of
  // another material, or any support in working stress, has no such check
  // here: say so rather than pass it.
  for (int i = 1; i <= AxisSupportCount(member, axis); ++i) {
    const VeskCompMemberSupportClass* s = AxisSupport(member, axis, i);
    const VeskCompSupportMaterialClass* sm = s ? s->materialData() : nullptr;
    // A support without a timber, steel or concrete grade has nothing to be crushed and does not
    // count as a check left out.
    if (!sm || !(sm->timberGrade() || sm->steelGrade() || sm->concreteGrade())) continue;
    if (member.useLS() && sm->materialType() == smt_Timber) continue;
    left.append(QStringLiteral("Support crushing checks not run") + setPlate);
    // One line speaks for the whole axis, so the search stops at the first support concerned.
    break;
  }
  // A timber plate is crushed across its grain under the column (AS 1720.1
  // Cl 3.2.6): a check the steel route does not make.
  if (plate && plate->materialType() == smt_Timber)
    left.append(QStringLiteral("Base plate ") + plate->description() +
                QStringLiteral(" not checked across its grain: set steel with \"Axial support material...\" in the "
                               "Set menu"));
  return left;
}
