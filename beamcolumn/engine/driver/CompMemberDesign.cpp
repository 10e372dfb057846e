/*
 * Checks a solved member against its materials, one axis at a time and X before Y. For each axis
 * the timber span data and point load actions are prepared first, then each span is checked
 * combination by combination at its check points, with the material and product kind choosing the
 * routine. Bearings, biaxial bending and floor dynamics follow, since they concern more than a
 * single point. Results are left on the check points, span records and the axis's calculation
 * data, and checks that have no routine are noted there. The current axis must match the axis
 * being designed, because the deflection limits are looked up through it.
 */
#include "CompMemberDesign.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "AxisCombinationActions.h"
#include "ConcreteCheckPoint.h"
#include "ConcreteDesign.h"
#include "DesignCheckDispatch.h"
#include "FloorDynamicsDesign.h"
#include "MemberRestraintSegments.h"
#include "ManufacturedDesign.h"
#include "MemberSpanTimberData.h"
#include "SteelBiaxialDesign.h"
#include "SteelLimitStateDesign.h"
#include "SteelSupportBearing.h"
#include "SteelWorkingStressDesign.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskInputCheck.h"
#include "VeskTimberBearing.h"
#include "VeskTimberCheckPoint.h"

namespace comp_member_design {

bool DesignHalted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

VeskCompCalculationDataClass& DesignAxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  // Any axis other than X selects the Y data. The pointer is dereferenced untested, so both sets
  // of calculation data must exist.
  return *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
}

void MarkNotChecked(VeskCompCalculationDataClass& data, const QString& what) {
  data.MarkNotChecked(what);
}

}  // namespace comp_member_design

using namespace comp_member_design;

// Diameter of a tapered round member, growing linearly from the smaller dimension to the larger
// one over the member length. For 200 by 300 and a length of 6000, a distance of 3000 gives 200 +
// 50 = 250. Only the increase is rounded, so a fractional smaller dimension stays fractional. The
// result stays between the two dimensions as long as the distance lies within the length.
double RoundTimberDiameter(double width, double depth, double memberLength, double distance) {
  const double a = std::min(width, depth), b = std::max(width, depth);
  // Written as a negated comparison so that a NaN length is caught along with zero and negative
  // ones, which keeps the division below valid.
  if (!(memberLength > 1e-6)) return a;
  return a + std::nearbyint((b - a) / memberLength * std::abs(distance));
}

void DesignCompMember(VeskCompMemberClass& member, const VeskSystemDataClass* settings, bool& runX, bool& runY,
                      VeskProgressClass* progress, const SpanDeflectionLimitsFor& limits) {
  // The flags are references and come back false for an axis whose pass ended with a halt
  // registered.
  if (runX) runX = DesignCompMemberAxis(member, settings, lat_XAxis, progress, limits);
  // A halt on X does not keep Y from its pass.
  if (runY) runY = DesignCompMemberAxis(member, settings, lat_YAxis, progress, limits);
}

bool DesignCompMemberAxis(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis,
                          VeskProgressClass*, const SpanDeflectionLimitsFor& limits) {
  // The limits callable may read the member's current axis, so this must precede any call to it.
  member.setCurrentAxis(axis);
  VeskCompCalculationDataClass& data = DesignAxisData(member, axis);
  // Emptied at the start of each pass, so that notes and stiffnesses from an earlier case do not
  // mix with this one.
  data.notFullyChecked.clear();
  data.concreteStiffness.clear();
  // The analysis stands still from here: each combination's moment line once.
  const SegmentMomentLineScope segmentLines;
  // These scope objects live until the function returns, so they cover the span loop as well as
  // the bearing, biaxial and dynamics checks after it.
  const CombinationFactorScope factors;
  const CaseFactorScope caseFactors;
  const int spans = member.numberOfMemberSpans();

  for (int i = 1; i <= spans; ++i) {
    const SpanMaterialDataClass* r = SpanMaterialRecord(data, i);
    if (!r || r->basicData.MaterialType != smt_Timber) continue;
    // The RoundTimber test sits in the loop condition, so other timber skips the points
    // altogether. Only points belonging to span i are touched.
    for (int k = 1; r->basicData.RoundTimber && k <= data.numberOfCheckPoints(); ++k) {
      VeskCompCheckPointClass* p = data.GetCheckPoint(k);
      if (p->spanIndex() != i) continue;
      const double d =
          RoundTimberDiameter(r->basicData.Width, r->basicData.Depth, member.memberLength(), p->distance());
      // Section modulus of a solid circle, so a taper gives each point its own value. A diameter
      // of 200 gives about 785398.
      p->checkData.RoundZxx = M_PI * d * d * d / 32;
    }
    if (!IsManufacturedTimberKind(r->spanData.TypeOfTimber)) UpdateTimberSpanFactors(member, data, axis, i);
  }
  // Needs only the solved actions and covers the whole axis at once, so it runs a single time
  // ahead of the span loop.
  UpdatePointLoadActions(member, axis);
  for (int i = 1; i <= spans; ++i) DesignSpanCombinations(member, settings, axis, i, limits);
  // Manufactured deflections include the shear deflections, which need the
  // hole checks of the span loop first.
  if (!DesignHalted() && HasManufacturedSpan(data)) {
    if (axis == lat_XAxis) CalcManufacturedShearDeflections(member, axis);
    DesignManufacturedDeflections(member, settings, axis, limits);
  }

  // The checks after the span loop that only the steel and timber routes
  // have: bearings under rigid points, biaxial bending, floor dynamics.
  bool otherMaterial = false, steel = false;
  for (int i = 1; i <= spans; ++i)
    if (const SpanMaterialDataClass* r = SpanMaterialRecord(data, i)) {
      // A span without a material record sets neither flag. A member mixing concrete with another
      // material takes the first branch below, and its concrete spans are passed over there.
      steel = steel || r->basicData.MaterialType == smt_Steel;
      otherMaterial = otherMaterial || r->basicData.MaterialType != smt_Concrete;
    }
  if (steel)
    for (const QString& left : SteelChecksLeftOut(member, axis)) MarkNotChecked(data, left);
  if (otherMaterial) {
    DesignRigidPointBearings(member, settings, axis);
    // Biaxial checks wait for the Y pass, because DesignCompMember has by then finished X if it
    // was to run. Without check points on Y there is nothing to combine.
    if (axis == lat_YAxis && member.calculationDataY()->numberOfCheckPoints() > 0)
      for (int j = 1; j <= spans && !DesignHalted(); ++j) {
        const SpanMaterialDataClass* r = SpanMaterialRecord(data, j);
        const bool timber = r && r->basicData.MaterialType == smt_Timber;
        // The limit-state argument is fixed because only the timber product matters here; steel is
        // split by useLS in the branches that follow. Timber of another kind ends in the last
        // branch and is noted as not checked.
        if (timber && SelectDesignCheckRoute(smt_Timber, r->spanData.TypeOfTimber, true) == DesignCheckRoute::SawnTimber)
          DesignTimberBiaxialBending(member, j);
        else if (r && r->basicData.MaterialType == smt_Steel && member.useLS())
          CheckSteelBiaxialBending(member, j);
        else if (r && r->basicData.MaterialType == smt_Steel)
          DesignSteelWorkingStressBiAxial(member, j);
        else if (!r || r->basicData.MaterialType != smt_Concrete)
          MarkNotChecked(data, QStringLiteral("Biaxial bending checks not run"));
      }
    const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
    const VeskCompMaterialDataClass* material = member.materialData();
    // Dynamics is a check of the member as a whole, so it is run only when one material applies to
    // all spans. Cross-laminated timber has its own routine, and a member material of concrete
    // gets none.
    if (!DesignHalted() && member.applyMaterialToAllSpans() && nf && nf->checkDynamics() && material) {
      const MemberSpanTimberDataClass* timber = material->timberData();
      if (material->spanMaterialType() == smt_Timber && timber && timber->timberMCL())
        DesignCrossLamTimberDynamics(member, axis);
      else if (material->spanMaterialType() != smt_Concrete)
        DesignDynamics(member, data);
    }
  } else {
    CheckConcreteSpanEnd();
    if (axis == lat_YAxis) CheckConcreteBiaxialBending();
  }
  // Tells the caller whether the axis was completed; a halt from any step above, or one already
  // registered on entry, gives false.
  return !DesignHalted();
}

void DesignSpanCombinations(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis,
                            int span, const SpanDeflectionLimitsFor& limits) {
  VeskCompCalculationDataClass& data = DesignAxisData(member, axis);
  VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  const int n = lc.indexOfLastSetLoadCombination();
  const VeskCompMemberSpanClass* memberSpan = member.GetMemberSpan(span);
  const bool cantilever = memberSpan && memberSpan->isCantilever();
  const double length = memberSpan ? memberSpan->spanLength() : 0;
  const VariablesArray values = member.designVariables();
  // I-beam holes are prepared once for the span, before the first combination is checked, as they
  // do not depend on the combination number.
  if (const SpanMaterialDataClass* r = SpanMaterialRecord(data, span);
      r && r->basicData.MaterialType == smt_Timber &&
      (r->spanData.TypeOfTimber == MIB || r->spanData.TypeOfTimber == MIBCST))
    PrepareIBeamHoles(member, data, span);
  // Shared by all combinations and points of this span and dropped with it, so the next span
  // starts with an empty cache.
  ConcreteCapacityCache capacities;
  for (int c = 1; c <= n; ++c) {
    // Combination numbers may have gaps, and one not applied to this axis is skipped.
    if (!lc.GetLoadCombination(c) || !lc.GetLoadCombination(c)->appliedAxis()) continue;
    // Where the negative-moment K12 was last found, carried along the points.
    VeskCompCheckPointClass* k12Reference = data.numberOfCheckPoints() > 0 ? data.GetCheckPoint(1) : nullptr;
    // An empty limits callable is allowed and gives default limits.
    const SpanDeflectionLimits lim = limits ? limits(c, span) : SpanDeflectionLimits{};
    // A cantilever is held to its own maximum with a ratio limit of 1.0. With CantMax 10, Maximum
    // 20 and Ratio 300, a cantilever gets 10 and 1.0, any other span 20 and 300.
    const double deflectionLimit = cantilever ? lim.CantMax : lim.Maximum;
    const double ratioLimit = cantilever ? 1.0 : lim.Ratio;
    for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
      VeskCompCheckPointClass* p = data.GetCheckPoint(k);
      if (p->spanIndex() != span) continue;
      SpanMaterialDataClass* r = p->spanMaterialData;
      if (!r) continue;
      // Stored under the combination number before the dispatch, so a routine that reads it from
      // the record finds the value for this combination.
      r->SetKsysS(c, lc.GetSFreal(c, member.desStr1(), r, values, length));
      const DesignCheckRoute route =
          SelectDesignCheckRoute(r->basicData.MaterialType, r->spanData.TypeOfTimber, member.useLS());
      const DesignCheckEntry& entry = DesignCheckTable(route);
      // The route's table entry names what its routine leaves out, and this is passed on for each
      // point checked.
      MarkNotChecked(data, QString::fromLatin1(entry.notChecked));
      if (route == DesignCheckRoute::Concrete)
        DesignConcreteCheckPoint(member, axis, data, settings, c, *p, lim.hasLimits, deflectionLimit, ratioLimit,
                                 &capacities);
      else if (route == DesignCheckRoute::SteelLimitState)
        DesignSteelLimitStateCheckPoint(member, axis, settings, c, *p, lim.hasLimits, deflectionLimit, ratioLimit);
      else if (route == DesignCheckRoute::SteelWorkingStress)
        DesignSteelWorkingStress(member, axis, settings, c, *p, lim.hasLimits, deflectionLimit, ratioLimit);
      else if (route == DesignCheckRoute::IBeam)
        DesignIBeamAtPoint(member, axis, settings, k12Reference, *p, c);
      else if (route == DesignCheckRoute::WebbedBeam)
        DesignWebbedBeamAtPoint(member, axis, settings, k12Reference, *p, c);
      else if (route == DesignCheckRoute::CrossLamTimber)
        DesignCrossLamTimberAtPoint(member, axis, settings, k12Reference, *p, c);
      else if (route == DesignCheckRoute::SawnTimber)
        DesignTimberCheckPoint(member, axis, settings, c, *p, lim.hasLimits, deflectionLimit, ratioLimit);
      if (DesignHalted()) break;
    }
  }
  // Comes after the combination loop, so the values are stored from finished checks, and only for
  // the two joist routes.
  if (const SpanMaterialDataClass* r = SpanMaterialRecord(data, span); r && !DesignHalted()) {
    const DesignCheckRoute route =
        SelectDesignCheckRoute(r->basicData.MaterialType, r->spanData.TypeOfTimber, member.useLS());
    if (route == DesignCheckRoute::IBeam || route == DesignCheckRoute::WebbedBeam)
      StoreIJoistReinforcementValues(member, axis, span);
  }
}

// Checks the bearing at each rigid point on the material either side of it. The check points next
// to the rigid point supply the span data, since the spans left and right may differ in material.
void DesignRigidPointBearings(VeskCompMemberClass& member, const VeskSystemDataClass*, LoadAxisTypeSet axis) {
  VeskCompCalculationDataClass& data = DesignAxisData(member, axis);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  // The nearest check points either side of each rigid point, found once:
  // they are the same for every combination.
  std::vector<std::pair<VeskCompCheckPointClass*, VeskCompCheckPointClass*>> sides(
      size_t(std::max(member.numberOfMemberRigidData(), 0)));
  for (int i = 1; i <= member.numberOfMemberRigidData(); ++i) {
    const VeskCompMemberRigidDataClass* rigid = member.GetMemberRigidData(i);
    if (!rigid) continue;
    const double d = rigid->distance();
    auto& [before, after] = sides[size_t(i - 1)];
    for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
      VeskCompCheckPointClass* q = data.GetCheckPoint(k);
      // The comparisons are strict, so a check point exactly at the rigid point belongs to neither
      // side. With points at 2990, 3000 and 3010 and a rigid point at 3000, the pair is 2990 and
      // 3010. At a member end one side stays null.
      if (q->distance() < d && (!before || q->distance() > before->distance())) before = q;
      if (q->distance() > d && (!after || q->distance() < after->distance())) after = q;
    }
  }
  for (int c = 1; c <= lc.indexOfLastSetLoadCombination(); ++c) {
    if (!lc.GetLoadCombination(c) || !lc.GetLoadCombination(c)->appliedAxis()) continue;
    for (int i = 1; i <= member.numberOfMemberRigidData(); ++i) {
      const VeskCompMemberRigidDataClass* rigid = member.GetMemberRigidData(i);
      const VeskCompMemberBearingClass* up = rigid ? rigid->bearingUp() : nullptr;
      const VeskCompMemberBearingClass* down = rigid ? rigid->bearingDown() : nullptr;
      // Also skips a missing rigid point, for which up and down are both null, so the dereference
      // below is valid.
      if (!(up && up->toApply()) && !(down && down->toApply())) continue;
      const double d = rigid->distance();
      const CalcMemberRigidDataClass* calc = data.FindMemberRigidDataAtDistance(d);
      const CombCalcMemberRigidDataClass* cc = calc ? calc->GetCombData(c) : nullptr;
      // The upper bearing is used only when the combination's record says it applies. In all other
      // cases, including no record at all, the lower one is taken, which may be null.
      const VeskCompMemberBearingClass* bearing = cc && cc->upApplied() ? up : down;
      const MemberRigidDataTypeSet type = rigid->rigidDataType();
      const bool supported = type == mrd_Support || type == mrd_Spring || type == mrd_Xroller;
      // Rigid points of other types pass a null reaction on to the bearing routines.
      CalcReactionClass* reaction = supported ? data.FindReactionAtDistance(d) : nullptr;
      for (bool left : {true, false}) {
        // A bearing aligned left is checked only with the point to the right, and one aligned
        // right only with the point to the left. Any other alignment, or no bearing, checks both
        // sides.
        if (bearing && bearing->HAlignement() == (left ? ha_Left : ha_Right)) continue;
        VeskCompCheckPointClass* p = left ? sides[size_t(i - 1)].first : sides[size_t(i - 1)].second;
        const SpanMaterialDataClass* r = p ? p->spanMaterialData : nullptr;
        if (!r) continue;
        const DesignCheckRoute route = SelectDesignCheckRoute(r->basicData.MaterialType, r->spanData.TypeOfTimber, true);
        // The order matters: sawn timber goes by its route, steel by its material whatever route
        // came back, and the rest by route again. Concrete falls through without a note.
        if (route == DesignCheckRoute::SawnTimber)
          DesignTimberBearing(member, axis, c, reaction, *p, *rigid);
        else if (r->basicData.MaterialType == smt_Steel)
          DesignSteelRigidPointBearing(member, axis, c, reaction, *p, *rigid, bearing);
        else if (route == DesignCheckRoute::IBeam)
          DesignIBeamBearing(member, axis, c, reaction, *p);
        else if (route == DesignCheckRoute::WebbedBeam)
          DesignWebbedBeamBearing(member, axis, c, reaction, *p);
        else if (route == DesignCheckRoute::CrossLamTimber)
          DesignCrossLamTimberBearing(member, axis, c, reaction, *p, *rigid);
        else if (route != DesignCheckRoute::Concrete)
          MarkNotChecked(data, QStringLiteral("Bearing checks not run"));
      }
    }
  }
}

// Works out the action brought in at each loaded point as the jump in the internal actions across
// it, and stores it per combination on the point and its neighbours.
void UpdatePointLoadActions(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  VeskCompCalculationDataClass& data = DesignAxisData(member, axis);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  // The loaded points and their neighbours, found once: no combination moves them.
  struct LoadedPoint {
    VeskCompCheckPointClass* p;
    VeskCompBasicCheckPointClass* left;
    VeskCompBasicCheckPointClass* right;
  };
  std::vector<LoadedPoint> loaded;
  for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
    VeskCompCheckPointClass* p = data.GetCheckPoint(k);
    if (p->pointData.HasLoad)
      loaded.push_back({p, data.CheckPointOnDistanceInd(false, p->distance() - 0.001),
                        data.CheckPointOnDistanceInd(false, p->distance() + 0.001)});
  }
  const bool frame = member.memberType() == mt_CompFrameAltGeo;
  for (int c = 1; c <= lc.indexOfLastSetLoadCombination(); ++c) {
    if (!lc.GetLoadCombination(c) || !lc.GetLoadCombination(c)->appliedAxis()) continue;
    // One set of case factors serves all loaded points of the combination. It is read with
    // desStr1, whereas the deflection limits use desStr2.
    const std::vector<double> f = CombinationCaseFactors(lc, c, member.desStr1());
    for (const auto& [p, left, right] : loaded) {
      const auto at = [&](const VeskCompBasicCheckPointClass* q, ActionTypeSet t) {
        // A missing neighbour counts as zero, so at a member end the jump is the action on the one
        // side that exists.
        return q ? ConcreteCombinationAction(*q, t, f) : 0.0;
      };
      const double jumpAxial = at(left, at_Axial) - at(right, at_Axial);
      // A shear of 12 on the left and -8 on the right gives an applied point load of 20.
      const double jumpShear = at(left, at_Shear) - at(right, at_Shear);
      const double jumpMoment = at(left, at_Moment) - at(right, at_Moment);
      const double totalAxial = at(p, at_Axial), totalShear = at(p, at_Shear), totalMoment = at(p, at_Moment);
      // Two loaded points may share a neighbour; it then keeps the values of the one later in the
      // list.
      for (VeskCompBasicCheckPointClass* q : {static_cast<VeskCompBasicCheckPointClass*>(p), left, right}) {
        auto* point = dynamic_cast<VeskCompCheckPointClass*>(q);
        // The cast gives null for a missing neighbour and for a point of the basic class, and both
        // are passed over.
        if (!point) continue;
        // Set before the combination data is looked up, so a point without data for this
        // combination is still marked.
        point->pointData.CheckBearing = true;
        CheckPointCombinationDataClass* pc = point->GetCombinationData(c);
        if (!pc) continue;
        CheckPointCombinationDataSaveDataType& d = pc->combData;
        d.AxialLoadApplied = jumpAxial;
        d.PointLoadApplied = jumpShear;
        d.MomentLoadApplied = jumpMoment;
        // For this frame type the original values are the jumps again; other members store the
        // full actions at the loaded point, also on its neighbours.
        d.AxialLoadOriginal = frame ? jumpAxial : totalAxial;
        d.PointLoadOriginal = frame ? jumpShear : totalShear;
        d.MomentLoadOriginal = frame ? jumpMoment : totalMoment;
      }
    }
  }
}
