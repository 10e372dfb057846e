/*
 * Works out the deflection, shear deflection, bearing and dynamics results of manufactured timber
 * spans and writes them into the member's axis records. DesignManufacturedDeflections walks
 * combinations and check points and hands them to DesignManufacturedPointDeflection, which reads
 * the shear shares that CalcManufacturedShearDeflections must have stored beforehand. I-joist and
 * webbed-beam bearing share DesignBearing, while a cross-laminated panel first sets its face
 * stress and factors and then takes the sawn-timber bearing check. The steps pass results to one
 * another through these records, so their order matters. Where a needed value is missing, several
 * steps mark the axis as not checked.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "AxisCombinationActions.h"
#include "BeamAxisRules.h"
#include "CalcMemberRigidData.h"
#include "HoleData.h"
#include "DesignCheckDispatch.h"  // IsManufacturedTimberKind
#include "ManufacturedBeamChecks.h"
#include "ManufacturedDesign.h"
#include "ManufacturedDesignSupport.h"
#include "ManufacturedServiceability.h"
#include "TimberCrossLamCode.h"
#include "TimberCrossLamResults.h"
#include "TimberGrade.h"
#include "MemberSpanTimberData.h"
#include "TimberWebbedBeamResults.h"
#include "TimberZorIredCode.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompSupport.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTimberBearing.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberSpanStresses.h"
#include "WorkStress.h"

namespace manufactured_member_design {

using namespace manufactured_design;

// The moment capacity of one piece that the cantilever deflection factor
// divides by: a ZadUvova code's worked-out value, else the code's.
double CantileverMomentCapacity(const VeskCompMemberClass& member, const TimberDataClass* t,
                                const VeskCompCheckPointClass& point, int c) {
  // A span without timber leaves zorIred null, and so does a code of another type, so both go on
  // to the tabulated value below.
  const auto* zorIred = t ? dynamic_cast<const TimberZorIredCodeClass*>(t->materialCode()) : nullptr;
  if (t && t->timberMTB() && zorIred && zorIred->applyCalculated()) {
    // A calculated code does not fall back to the tabulated moment. When the point has no
    // worked-out results for the combination, the capacity returned is 0.
    const CheckPointCombinationDataClass* pc = Combination(point, c);
    return pc && pc->zorIredResults ? pc->zorIredResults->momentMax() : 0;
  }
  const ManufacturedPropertiesRecord* props = CodeProperties(member, t);
  return props ? props->MomentMax : 0;
}

QString DeflectionText(const VeskSystemDataClass* settings, double value) {
  // Without settings or a distance rounding the text still comes out, with two decimals.
  const VeskRoundingClass* round = settings ? settings->distanceRound() : nullptr;
  return round ? round->GetString(value) : QString::number(value, 'f', 2);
}

// The calculation reaction record at a distance and its number.
int ReactionNumberAt(const VeskCompCalculationDataClass& data, double distance) {
  // Reactions count from 1, so 0 is free to mean that none stands here. The first one within 1e-6
  // of the distance wins.
  for (int i = 1; i <= data.numberOfReactions(); ++i)
    if (std::fabs(data.GetReaction(i)->distance() - distance) < 1e-6) return i;
  return 0;
}

bool IsWebbedBeam(const SpanMaterialDataClass& r) { return r.spanData.TypeOfTimber == PWB; }

// The bearing check of one support reaction of an I-joist or webbed-beam
// span for a combination, written into the reaction's records.
void DesignBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, int reaction,
                   VeskCompCheckPointClass& point) {
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  CalcReactionClass* calc = data.GetReaction(reaction);
  CombCalcReactionDataClass* rc = calc ? calc->GetCombData(c) : nullptr;
  // Nothing has been written yet at this point, so a missing reaction, combination record or span
  // material leaves the old bearing results as they were.
  if (!rc || !point.spanMaterialData) return;
  const SpanMaterialDataClass& r = *point.spanMaterialData;
  const MemberSpanTimberDataClass* t = SpanTimber(member, point.spanIndex());
  const auto* code = t ? dynamic_cast<const CommonManufacturedCodeClass*>(t->materialCode()) : nullptr;
  const TimberMaterialClass* material = t ? t->material() : nullptr;
  const int spans = member.numberOfMemberSpans();
  const std::vector<double> lengths = SpanLengths(member);
  const double h = SectionDepth(r);
  const int n = r.basicData.NumberOf;

  ManufacturedBearingInput in;
  const double K1 = data.LCCollection()->GetK1Beam(c, member.desStr1());
  // K is the plain load-duration factor unless the material asks for its own, in which case ManK1
  // turns K1 into the product's value for the design method. MakeContext follows the same rule, so
  // the shear and bearing checks of one combination work with the same factor.
  in.K = material && material->useK1() && t ? t->ManK1(member.useLS(), K1) : K1;
  in.R = GetCombinationLateralReaction(member, axis, c, reaction, true);
  const bool leftCantilever = member.isCantileverLeft(member.usesXLists());
  if ((reaction == 2 && leftCantilever && r.spanData.ReinForceCant) ||
      (reaction == spans && member.isCantileverRight()))
    in.s = StiffenedFlangeFactor(code ? code->flangeWidth() : 0, r.spanData.noofPly, r.spanData.thickply);
  in.chiShear = t ? t->ManChiShear(r.basicData.StructuralApplication) : 0;
  in.manShearMax = t ? t->ManShearMax(n) : 0;
  in.manEndReactMax = t ? t->ManEndReactMax(n) : 0;
  in.manInterReactMaxNoStiff = t ? t->ManInterReactMaxNoStiff(n) : 0;
  in.manInterReactMaxStiff = t ? t->ManInterReactMaxStiff(n) : 0;
  if (material) {
    in.endBearLengthMin = material->endBearLengthMin();
    in.endBearLengthMax = material->endBearLengthMax();
    in.interBearLengthMin = material->interBearLengthMin();
  }
  // Worked out afresh for this combination because it depends on K1. The nail and ply values kept
  // in the span record belong to the span's critical combination and would be wrong for the
  // others.
  in.reinforcementWebStiffness = PointReinforcementWebStiffness(member, axis, point, c);
  // Reactions run from 1 to spans + 1, so with three spans 1 and 4 are ends. An inner reaction
  // also counts as an end when the outer span beside it is shorter than the section depth: with h
  // = 300 and a first span of 250, reaction 2 is treated as an end support, but with a first span
  // of 400 it is not.
  in.endSupport = reaction == 1 || reaction == spans + 1 ||
                  (reaction == 2 && !lengths.empty() && lengths.front() < h) ||
                  (reaction == spans && !lengths.empty() && lengths.back() < h);
  in.webbedBeam = IsWebbedBeam(r);
  LateralReactionBearingDataClass* bearing = rc->lateralBearing();
  // The present length goes in as an input because the check may keep it. The same field receives
  // the outcome below, so it has to be read before the check runs.
  in.currentBearingLength = bearing ? bearing->bearingData.BearingLength : 0;
  // Gathering the inputs can halt the calculation. Stopping here keeps a half-prepared check out
  // of the reaction's records.
  if (Halted()) return;
  const ManufacturedBearingResult out = DesignManufacturedBearing(in);
  rc->setWebStiffner(out.webStiffener);
  rc->setFailed(out.failed);
  if (bearing) {
    bearing->bearingData.BearingLength = out.bearingLength;
    bearing->bearingData.CombReact = in.R;
    bearing->bearingData.Failed = out.failed;
  }
  // The reaction's own results are already stored by now. What is skipped is the combination's
  // maxima, either for want of a ratio or because the combination has no record on this axis.
  if (!out.hasRatio || c > data.numberOfCombinationData()) return;
  CalculationCombinationDataClass* comb = data.GetCombinationData(c);
  // The combination keeps its largest bearing ratio over all reactions, so an equal or smaller one
  // changes nothing further.
  if (out.ratio <= comb->bearingRatio()) return;
  comb->setBearingRatio(out.ratio);
  SingleCriticalValuesClass* max = comb->maxCriticalValues();
  // The overall maximum moves on its own test. If bearing stands at 0.6, this reaction gives 0.8
  // and the overall ratio is 0.9, the bearing ratio rises to 0.8 but the governing ratio and
  // action type stay with the other check. The combination number, ratio and action type have to
  // change together.
  if (max && out.ratio > max->criticalData.CheckRatio) {
    max->criticalData.CombNumber = c;
    max->criticalData.CheckRatio = out.ratio;
    comb->setActionType(at_JntShear);
  }
}

// A bearing the member asks for where no support reaction stands (a point
// load's): the message once per axis pass, and the axis is marked so that
// the member is never a plain pass on a bearing that was not checked.
void BearingWithoutReaction(VeskCompMemberClass& member, LoadAxisTypeSet axis, const char* message) {
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  // The axis's list of unchecked items doubles as the memory of whether the message has been
  // shown. The test and the mark must therefore use the same constant.
  if (data.notFullyChecked.contains(QString::fromLatin1(kManufacturedBearingNotChecked))) return;
  MarkAxisNotChecked(data, kManufacturedBearingNotChecked);
  ShowErrorMessage(QString::fromLatin1(message));
}

// Whether the span ends at a support that holds it.
bool SpanEndsHeld(const VeskCompMemberClass& member, double end) {
  for (int i = 1; i <= member.numberOfMemberSupports(); ++i) {
    const VeskCompMemberSupportClass* s = member.GetMemberSupport(i);
    // The first support within 1e-3 of the end decides, and a support of type mst_Free does not
    // hold it. An end with no support at all falls through to false, so such a span is joined with
    // the next one when shear deflections are grouped.
    if (s && std::fabs(s->distance() - end) < 1e-3) return s->actualSupportType() != mst_Free;
  }
  return false;
}

}  // namespace manufactured_member_design

// Works out one point's deflection for combination c and its ratios against the limits P and Q. It
// gathers the load-case shares, lets DesignManufacturedDeflection combine them, passes the total
// through the axis's deflection query, and then stores the shares, the deflection and the maxima.
// Combination 1 has to be done before the others, since they read its stored values.
void DesignManufacturedPointDeflection(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                       const VeskSystemDataClass* settings, double P, double Q, int c,
                                       VeskCompCheckPointClass& point) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  if (Halted() || !point.spanMaterialData) return;
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  if (!data.CheckDeflectionAtPoint(&point)) return;
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  InternalActionsClass* def = point.SetInternalAction(at_Deflect);
  // A combination beyond the action's records is left out, since there would be nowhere to store
  // its result.
  InternalActionsCombinationDataClass* dc = c <= def->numberOfCombinationData() ? def->GetCombinationData(c) : nullptr;
  if (!dc) return;
  const SpanMaterialDataClass& r = *point.spanMaterialData;
  const MemberSpanTimberDataClass* t = SpanTimber(member, point.spanIndex());
  const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());

  ManufacturedDeflectionInput in;
  // ModifyDef is renewed for an I-joist alone; other products use whatever the point already
  // holds. The factor reads MNail from the span record, so for a reinforced cantilever
  // StoreIJoistReinforcementValues has to run before this.
  if (t && t->timberIBeam()) {
    const bool onCantilever = r.spanData.ReinForceCant && span && span->isCantilever();
    point.checkData.ModifyDef = GetIBeamCantileverDeflectionFactor(onCantilever, r.spanData.MNail, r.basicData.NumberOf,
                                                                   CantileverMomentCapacity(member, t, point, c));
  }
  in.modifyDef = point.checkData.ModifyDef;
  const VeskCompLoadCombinationFactorsClass* heading =
      member.headings().GetLoadCombinationFactors(c);
  // Live-load deflection is found by taking combination 1 away, so it makes no sense for
  // combination 1 itself or for a heading that carries dead load alone. Both keep their full
  // deflection.
  in.liveOnly = member.compData.LiveLoadDeflectionOnly && c >= 2 && !(heading && heading->deadLoadOnly());
  in.ksysD = r.GetKsysD(c);
  in.P = P;
  in.Q = Q;
  in.span = span ? span->spanLength() : 0;
  // A frame member whose local deflection is not asked for is measured against its design length
  // in the frame instead of the length of the single span.
  if (member.memberType() == mt_CompFrameAltGeo && !member.compData.CheckLocalDeflection)
    in.span = member.DesignLengthOnDistance(axis != lat_XAxis, point.distance());
  const InternalActionsCombinationDataClass* first =
      def->numberOfCombinationData() >= 1 ? def->GetCombinationData(1) : nullptr;
  // Deflections are stored with the sign turned: a deflection of 4 is kept as -4 and comes back
  // here as 4. An action without any combination record gives 0.
  in.combination1Total = first ? -first->combData.ResultValue : 0;
  const int cases = lc.numberOfLoadCases();
  // Holds this combination's share of each load case in the same order as in.cases, so that the
  // write-back loop below can pair them by index. An entry stays null where the load case or the
  // combination has no record.
  std::vector<InternalActionsLoadCaseCombinationDataClass*> shares(static_cast<std::size_t>(cases), nullptr);
  for (int i = 1; i <= cases; ++i) {
    const InternalActionsLoadCaseDataClass* lcd = i <= def->numberOfLoadCaseData() ? def->GetLoadCaseData(i) : nullptr;
    ManufacturedDeflectionCase k;
    if (lcd) {
      k.applied = lcd->applied();
      shares[static_cast<std::size_t>(i - 1)] =
          c <= lcd->numberOfCombinationData() ? lcd->GetCombinationData(c) : nullptr;
      // The shear part is read from the record and not worked out here.
      // CalcManufacturedShearDeflections stores it for each load case and combination.
      if (const auto* s = shares[static_cast<std::size_t>(i - 1)]) k.shearDef = s->shearDef();
      if (const auto* s1 = lcd->numberOfCombinationData() >= 1 ? lcd->GetCombinationData(1) : nullptr)
        k.combination1Value = s1->resultValue();
    }
    k.factor = lc.GetCF(c, i, member.desStr2());
    k.creep = GetLoadCaseCreepFactor(member, lc, point, c, i);
    in.cases.push_back(k);
  }
  ManufacturedDeflectionResult out = DesignManufacturedDeflection(in);
  // Both limits must be set before ratios against them are worked out here. With either at zero,
  // the result of DesignManufacturedDeflection is used as it stands.
  if (std::fabs(P) > 1e-6 && std::fabs(Q) > 1e-6) {
    // The combination's value goes through the axis's deflection query,
    // which adds a frame member's share of its frame's movement.
    dc->combData.ResultValue = -out.total;
    int index = 0;
    // The query wants the point's number, so the point is looked up by its address. A point not
    // found in the axis's list keeps its own total without the frame's share.
    for (int i = 1; i <= data.numberOfCheckPoints() && !index; ++i)
      if (data.GetCheckPoint(i) == &point) index = i;
    double result = index ? GetCombinationCheckPointDeflection(member, axis, index, c) : -out.total;
    // The stored sign is negative here, so adding combination 1 takes it away. With a total of 10
    // and a combination 1 total of 4, result goes from -10 to -6, and 6 is what the ratios are
    // worked out from.
    if (in.liveOnly) result += in.combination1Total;
    SetManufacturedDeflectionRatios(out, -result, in);
  }
  // A factor of 0 means none was set and 1 changes nothing, so the text below divides by it in
  // neither case.
  const bool modify = std::fabs(in.modifyDef) > 1e-6 && in.modifyDef != 1;
  for (std::size_t i = 0; i < in.cases.size(); ++i) {
    InternalActionsLoadCaseCombinationDataClass* share = shares[i];
    const ManufacturedDeflectionCase& k = in.cases[i];
    // A load case that takes no part in the combination keeps its record untouched.
    if (!share || k.factor == 0) continue;
    share->setResultValue(out.caseValues[i]);
    // Writes the sum as the report shows it. With a shear part of 0.2, an applied part of 3, a
    // factor of 1 and creep of 2, the text is "3.20 x 1.00 x 2.0" when no rounding is set. The
    // factor ModifyDef divides the applied part and not the shear part.
    QString text = DeflectionText(settings, k.shearDef + (modify ? k.applied / in.modifyDef : k.applied)) +
                   QStringLiteral(" x ") + QString::number(k.factor, 'f', 2) + QStringLiteral(" x ") +
                   QString::number(k.creep, 'f', 1);
    if (r.basicData.RoundTimber) text += QStringLiteral(" x ") + QString::number(r.spanData.J9, 'f', 2);
    share->setResultString(text);
    share->keepFiniteResult();
  }
  if (!out.made) data.MarkNotChecked(QString::fromLatin1(kDeflectionNotWorkedOut));
  // Replaces the total written before the query with the final deflection. This is the value that
  // later combinations read back as combination 1.
  dc->combData.ResultValue = -out.deflection;
  dc->combData.Deflection = out.deflection;
  dc->combData.DeflectionRatio = out.deflectionRatio;
  dc->combData.CheckRatio = out.checkRatio;
  if (c <= data.numberOfCombinationData())
    if (SingleCriticalValuesClass* max = data.GetCombinationData(c)->maxCriticalValues()) {
      CriticalValuesSaveDataType& v = max->criticalData;
      // Deflection ratios are compared by size because they may be negative. This maximum and the
      // check ratio's below are kept apart, so within one combination they can come from two
      // different points, and each carries its own companion value along.
      if (std::fabs(out.deflectionRatio) > std::fabs(v.MaxDeflectionRatio)) {
        v.MaxDeflection = out.deflection;
        v.MaxDeflectionRatio = out.deflectionRatio;
      }
      if (v.MaxCheckRatio < out.checkRatio) {
        v.MaxSpanDeflectionRatio = out.spanRatio;
        v.MaxCheckRatio = out.checkRatio;
      }
    }
  // Starts at zero for the action types this step does not fill. The axial force, shear and moment
  // are fetched again so that the critical values are updated with the full set of actions at the
  // point.
  double values[kActionTypeCount] = {};
  values[at_Axial] = GetCombinationAction(member, at_Axial, data, point, c);
  values[at_Shear] = GetCombinationAction(member, at_Shear, data, point, c);
  values[at_Moment] = GetCombinationAction(member, at_Moment, data, point, c);
  values[at_Deflect] = out.deflection;
  UpdateCheckPointCriticalValues(member, data, point, c, values);
}

bool HasManufacturedSpan(const VeskCompCalculationDataClass& data) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  for (int i = 1; i <= data.numberOfCommonSpanData(); ++i)
    if (const SpanMaterialDataClass* r = data.GetSpanMaterialData(i);
        r && r->basicData.MaterialType == smt_Timber && IsManufacturedTimberKind(r->spanData.TypeOfTimber))
      return true;
  return false;
}

// Checks the deflection of each manufactured timber point for each applied combination. The
// combinations form the outer loop and rise from 1, so combination 1 is stored at all points
// before a live-load-only result subtracts it.
void DesignManufacturedDeflections(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                   LoadAxisTypeSet axis, const SpanDeflectionLimitsFor& limits) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  for (int c = 1; c <= lc.indexOfLastSetLoadCombination(); ++c) {
    if (!lc.GetLoadCombination(c) || !lc.GetLoadCombination(c)->appliedAxis()) continue;
    for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
      VeskCompCheckPointClass* p = data.GetCheckPoint(k);
      const SpanMaterialDataClass* r = p->spanMaterialData;
      if (!r || r->basicData.MaterialType != smt_Timber || !IsManufacturedTimberKind(r->spanData.TypeOfTimber))
        continue;
      const SpanDeflectionLimits lim = limits ? limits(c, p->spanIndex()) : SpanDeflectionLimits{};
      // A span for which the caller gives no limits is skipped, and its deflection records stay as
      // they were.
      if (!lim.hasLimits) continue;
      const VeskCompMemberSpanClass* span = member.GetMemberSpan(p->spanIndex());
      const bool cantilever = span && span->isCantilever();
      // A cantilever is held to its own maximum, with 1.0 in place of the span ratio.
      DesignManufacturedPointDeflection(member, axis, settings, cantilever ? lim.CantMax : lim.Maximum,
                                        cantilever ? 1.0 : lim.Ratio, c, *p);
      if (Halted()) return;
    }
  }
}

// Gives the shear stiffness GA that the shear deflections are worked out from, for the
// combination's results where the product has them. Missing results or an unlisted timber type
// give 0.
double ManufacturedShearStiffness(const VeskCompMemberClass& member, const VeskCompCheckPointClass& point, int c) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  const SpanMaterialDataClass* r = point.spanMaterialData;
  if (!r) return 0;
  const CheckPointCombinationDataClass* pc = Combination(point, c);
  double GA = 0;
  switch (r->spanData.TypeOfTimber) {
    case MCL:
      GA = pc && pc->crossLamResults ? pc->crossLamResults->resultsData.GA_x : 0;
      break;
    case PWB:
      // The stored value is for one piece and is scaled by a million: two pieces with a GAW of 1.5
      // give 3,000,000. A web hole with an area ratio of 0.6 then brings it down to 1,800,000.
      GA = pc && pc->webbedBeamResults ? r->basicData.NumberOf * pc->webbedBeamResults->resultsData.GAW * 1e6 : 0;
      break;
    case MIB:
    case MIBCST: {
      const MemberSpanTimberDataClass* t = SpanTimber(member, point.spanIndex());
      const auto* code = t ? dynamic_cast<const CommonManufacturedCodeClass*>(t->materialCode()) : nullptr;
      GA = code ? r->basicData.NumberOf * code->GAW() * 1e6 : 0;
      break;
    }
    default:
      return 0;
  }
  // A web hole leaves the web area over the hole's width, so it carries
  // shear with that share of the solid web's stiffness, never more.
  if (const HoleDataClass* hole = point.pointData.HasHole ? point.holeData() : nullptr)
    GA *= std::clamp(hole->holeData.ReducedAreaRatio, 0.0, 1.0);
  return GA;
}

// Stores the shear part of the deflection for each point, load case and combination. Spans are
// collected into a group until one ends at a support that holds it, and each group is worked out
// as one piece.
void CalcManufacturedShearDeflections(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  const std::vector<double> lengths = SpanLengths(member);
  const int spans = static_cast<int>(lengths.size());
  const int combinations = lc.indexOfLastSetLoadCombination();
  std::vector<int> group;
  double end = 0;  // of the span, from the member's start
  for (int i = 1; i <= spans; ++i) {
    group.push_back(i);
    end += std::fabs(lengths[static_cast<std::size_t>(i - 1)]);
    // With spans of 4000, 2000 and 3000, a holding support at 4000 and none at 6000, the groups
    // are {1} and {2, 3}. The last span closes its group whatever stands at its end.
    if (i < spans && !SpanEndsHeld(member, end)) continue;
    ShearDeflectionGroup kind = ShearDeflectionGroup::Spans;
    const VeskCompMemberSpanClass* firstSpan = member.GetMemberSpan(1);
    const VeskCompMemberSpanClass* lastSpan = member.GetMemberSpan(spans);
    // The left cantilever is tested first, so a group that reaches from the first span to the last
    // is taken as a left cantilever when both tests would hold.
    if (group.front() == 1 && firstSpan && firstSpan->isCantilever() && firstSpan->isCantileverLeft())
      kind = ShearDeflectionGroup::LeftCantilever;
    else if (group.back() == spans && lastSpan && lastSpan->isCantilever())
      kind = ShearDeflectionGroup::RightCantilever;
    std::vector<VeskCompCheckPointClass*> points;
    for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
      VeskCompCheckPointClass* p = data.GetCheckPoint(k);
      if (std::find(group.begin(), group.end(), p->spanIndex()) != group.end()) points.push_back(p);
    }
    // Shear comes from the load case while the stiffness can depend on the combination's results,
    // so each pair needs its own run.
    for (int s = 1; s <= combinations; ++s)
      for (int c = 1; c <= lc.numberOfLoadCases(); ++c) {
        std::vector<ShearDeflectionPoint> values;
        for (VeskCompCheckPointClass* p : points) {
          ShearDeflectionPoint v;
          v.distance = p->distance();
          const InternalActionsClass* shear = p->GetIntAct(at_Shear);
          const InternalActionsLoadCaseDataClass* sc =
              shear && c <= shear->numberOfLoadCaseData() ? shear->GetLoadCaseData(c) : nullptr;
          v.shear = sc ? sc->applied() : 0;
          // Tells a point without a shear record from one whose shear is really zero, since both
          // give v.shear = 0.
          v.hasShear = shear != nullptr;
          v.checked = data.CheckDeflectionAtPoint(p);
          v.GA = ManufacturedShearStiffness(member, *p, s);
          values.push_back(v);
        }
        // The result is read back by index, so it must hold one value for each point in the order
        // of points.
        const std::vector<double> def = ManufacturedShearDeflections(values, 0, kind);
        for (std::size_t k = 0; k < points.size(); ++k) {
          InternalActionsClass* d = points[k]->SetInternalAction(at_Deflect);
          InternalActionsLoadCaseDataClass* dl = c <= d->numberOfLoadCaseData() ? d->GetLoadCaseData(c) : nullptr;
          InternalActionsLoadCaseCombinationDataClass* share =
              dl && s <= dl->numberOfCombinationData() ? dl->GetCombinationData(s) : nullptr;
          if (share) share->setShearDef(def[k]);
        }
      }
    group.clear();
  }
}

void DesignIBeamBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, CalcReactionClass* reaction,
                        VeskCompCheckPointClass& point) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  if (!reaction) {
    BearingWithoutReaction(member, axis, kIBeamReactionRequired);
    return;
  }
  const VeskCompCalculationDataClass& data = AxisData(member, axis);
  // The check works by reaction number, so the reaction handed in is found again by its distance.
  // Without a match nothing is checked or written.
  const int number = ReactionNumberAt(data, reaction->distance());
  if (number > 0) DesignBearing(member, axis, c, number, point);
}

void DesignWebbedBeamBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, CalcReactionClass* reaction,
                             VeskCompCheckPointClass& point) {
  using namespace manufactured_member_design;
  // Tested here and not left to the shared check, so that the message names the webbed beam.
  if (!reaction) {
    BearingWithoutReaction(member, axis, kWebbedBeamReactionRequired);
    return;
  }
  // The same check; the webbed beam keeps its bearing length where the
  // linear rule has nothing to divide by.
  DesignIBeamBearing(member, axis, c, reaction, point);
}

namespace manufactured_member_design {

// f'p and phi of the panel's face layer that bears less, for the
// structural application; under working stress the permissible bearing
// stress of the grade's working-stress set, and phi 0 (the bearing check
// reads it as 1: permissible stresses carry no capacity factor). False
// without a layered panel whose faces have grades.
bool CrossLamFaceBearing(const MemberSpanTimberDataClass* t, int application, bool limitState, double& fp,
                         double& phi) {
  const auto* panel = t ? dynamic_cast<const TimberCrossLamCodeClass*>(t->materialCode()) : nullptr;
  if (!panel || panel->numberOfLayers() < 1) return false;
  bool found = false;
  // For a one-layer panel both entries are the same layer, and the second turn changes nothing
  // because the comparison below is strict.
  for (int i : {1, panel->numberOfLayers()}) {
    const TimberGradeClass* g = panel->GetLayer(i)->materialGrade();
    const GradePropertiesClass* f = g ? (limitState ? g->limitStateSW() : g->workingStress()) : nullptr;
    const GradePropertiesClass* c = g && limitState ? TimberCapacityFactorSet(*g, application) : nullptr;
    // One face without the needed properties fails the whole panel. By then fp and phi may already
    // hold the other face's values, so a caller must not use them after false.
    if (!f || (limitState && !c)) return false;
    const double factor = c ? c->Fp() : 0.0;
    const auto bearing = [](double phiOf, double f) { return (phiOf > 0 ? phiOf : 1.0) * f; };
    // The faces are compared by phi times stress, not by stress alone. A face with 0.8 and 10
    // gives 8, one with 0.7 and 11 gives 7.7, so the second is taken although its stress is
    // higher.
    if (!found || bearing(factor, f->Fp()) < bearing(phi, fp)) {
      fp = f->Fp();
      phi = factor;
      found = true;
    }
  }
  return found && fp > 0;
}

}  // namespace manufactured_member_design

void DesignCrossLamTimberBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, CalcReactionClass* reaction,
                                 VeskCompCheckPointClass& point, const VeskCompMemberRigidDataClass& rigid) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  SpanMaterialDataClass* r = point.spanMaterialData;
  BasicWorkStressClass* stresses = data.GetBasicWS(point.spanIndex());
  CapacityFactorsClass* factors = data.GetCapacityFactors(point.spanIndex());
  const int application = r ? std::clamp(r->basicData.StructuralApplication, 1, 3) : 1;
  double fp = 0, phi = 0;
  const bool limitState = member.useLS();
  if (!r || !stresses || !factors ||
      !CrossLamFaceBearing(SpanTimber(member, point.spanIndex()), application, limitState, fp, phi)) {
    MarkAxisNotChecked(data, kCrossLamBearingNotChecked);
    return;
  }
  // Writes the face's values into the span's own records, from which the sawn-timber check takes
  // them. This and the factors below must be in place before DesignTimberBearing is called.
  stresses->workStressData.F_p = fp;
  factors->workStressData.F_p = phi;
  // k4 and k6 as for sawn timber (AS 1720.1:2010 Cl 2.4.2, 2.4.3), k5
  // under working stress as well; the bearing check sets k1 and k7 itself.
  const MaterialCodeTypeSet code = member.materialCodeType();
  TimberMoistureInput k4in;
  k4in.code = code;
  k4in.limitState = limitState;
  k4in.moisture = static_cast<int>(r->spanData.Moisture);
  k4in.emc = r->spanData.EMC;
  k4in.remainsGreen = r->spanData.TimberRemainsGreen;
  k4in.leastDimension = std::min(r->designDepth(), r->basicData.Width);
  r->SetK(c, 4, TimberFactorK4(k4in).k4);
  r->SetK(c, 6, TimberFactorK6(code, r->spanData.ApplyTemperatureKFactor));
  if (!limitState) r->SetK(c, 5, TimberFactorK5(code, false, k4in.moisture, k4in.emc));
  DesignTimberBearing(member, axis, c, reaction, point, rigid);
}

// Carries the panel's static and frequency ratios into the critical values of combinations from 2
// upwards. The results are read from the first check point and stand for the whole member.
void DesignCrossLamTimberDynamics(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace manufactured_design;
  using namespace manufactured_member_design;
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
  if (!nf || data.numberOfCheckPoints() == 0) return;
  const VeskCompCheckPointClass* first = data.GetCheckPoint(1);
  const int last = data.LCCollection()->indexOfLastSetLoadCombination();
  for (int i = 1; i <= member.numberOfMemberSpans(); ++i)
    for (int a = 2; a <= last && a <= data.numberOfCombinationData(); ++a) {
      if (Halted()) return;
      const CheckPointCombinationDataClass* pc = Combination(*first, a);
      const TimberCrossLamResultsClass* R = pc ? pc->crossLamResults : nullptr;
      if (!R) {
        MarkAxisNotChecked(data, kCrossLamResultsMissing);
        continue;
      }
      CalculationCombinationDataClass* comb = data.GetCombinationData(a);
      // A larger static ratio is stored with its place, and it goes on to the combination's
      // overall maximum and action type if it beats those as well.
      if (CriticalValuesClass* cv = comb->GetCriticalValues(at_StaticDeflection);
          cv && nf->checkStaticPointLoad() && R->resultsData.Static_f_F > cv->criticalData.CheckRatio) {
        cv->criticalData.CheckRatio = R->resultsData.Static_f_F;
        cv->criticalData.LocIndex = i;
        SingleCriticalValuesClass* max = comb->maxCriticalValues();
        if (max && max->criticalData.CheckRatio < cv->criticalData.CheckRatio) {
          max->criticalData.CheckRatio = cv->criticalData.CheckRatio;
          comb->setActionType(at_StaticDeflection);
        }
      }
      // The frequency ratio is kept in its own record together with the natural frequency it
      // belongs to. It does not enter the combination's overall maximum here.
      if (CriticalValuesClass* cv = comb->GetCriticalValues(at_Dynamic);
          cv && nf->checkNaturalFrequency() && R->resultsData.Dynamic_f_F > cv->criticalData.CheckRatio) {
        cv->criticalData.CheckRatio = R->resultsData.Dynamic_f_F;
        cv->criticalData.DesignValue = R->resultsData.NaturalFreq;
        cv->criticalData.LocIndex = i;
      }
    }
}
