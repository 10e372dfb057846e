/*
 * Checks one concrete check point under one load combination and records what governs.
 * DesignConcreteCheckPoint works in a fixed order: bending, squash load, point-load marks,
 * deflection, and last the critical values, which read the ratios the earlier steps wrote.
 * Strength uses the factors of the member's first design text, deflection those of the second. Two
 * stores save repeated work: the caller's capacity cache, and the stiffness records kept on the
 * axis's data. A halted calculation stops the sequence before the critical values are touched.
 */
#include "ConcreteDesign.h"

#include <algorithm>
#include <cmath>

#include "BeamAxisRules.h"
#include "ConcreteCheckPoint.h"
#include "ConcreteBendingCapacity.h"
#include "ConcreteDeflectionStiffness.h"
#include "ConcreteSquashLoad.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"

namespace concrete_design {

// The governing values of the combination's four actions.
void UpdateCriticalValues(VeskCompCalculationDataClass& data, int c, const VeskCompCheckPointClass& point,
                          const std::vector<double>& factors, double allowable) {
  if (c < 1 || c > data.numberOfCombinationData()) return;
  CalculationCombinationDataClass* comb = data.GetCombinationData(c);
  // Where the result views find the point again: its span and distance.
  const int span = point.spanIndex();
  // A special point is located by its original distance, the others by their present one.
  const double location = point.pointData.IsSpecial ? point.distanceOrg() : point.distance();
  for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
    CriticalValuesClass* critical = comb->GetCriticalValues(type);
    const InternalActionsClass* a = point.GetIntAct(type);
    if (!critical || !a || c > a->numberOfCombinationData()) continue;
    const double ratio = a->GetCombinationData(c)->checkRatio();
    // The deflection is read back from its record, since the check has already worked it out; the
    // other actions are summed again from the load cases with the strength factors.
    const double value = type == at_Deflect ? a->GetCombinationData(c)->combData.Deflection
                                            : ConcreteCombinationAction(point, type, factors);
    CriticalValuesSaveDataType& v = critical->criticalData;
    // Ratios compare by size, so -0.9 replaces 0.8. While both ratios are 0 the larger action
    // wins, so an action with no ratio still reports where it peaks.
    const bool larger = std::abs(ratio) > std::abs(v.CheckRatio) ||
                        (ratio == 0 && v.CheckRatio == 0 && std::abs(value) > std::abs(v.DesignValue));
    if (larger) {
      v.CombNumber = c;
      v.CheckRatio = ratio;
      v.DesignValue = value;
      v.Location = location;
      v.LocIndex = span;
    }
    // The combination's governing check, which a stud group's search for its
    // critical case reads; a deflection governs only when it fails.
    SingleCriticalValuesClass* max = comb->maxCriticalValues();
    // With an allowable of 1.0, a deflection ratio of 0.95 does not displace a bending ratio of
    // 0.7, but 1.2 does. The comparison here is signed, unlike the one above.
    if (max && ratio > max->criticalData.CheckRatio && (type != at_Deflect || ratio > allowable)) {
      CriticalValuesSaveDataType& m = max->criticalData;
      m.CombNumber = c;
      m.CheckRatio = ratio;
      m.DesignValue = value;
      m.Location = location;
      m.LocIndex = span;
      comb->setActionType(type);
    }
  }
}

}  // namespace concrete_design

// Gathers everything the deflection check needs except the cracked stiffness, which
// TakeConcreteStiffness adds afterwards.
ConcreteDeflectionInputs ConcreteMemberDeflectionInputs(const VeskCompMemberClass& member,
                                                        const VeskCompLoadCaseCollectionClass& lc, int c,
                                                        const VeskCompMemberSpanClass* span,
                                                        const VeskSystemDataClass* settings) {
  ConcreteDeflectionInputs in;
  in.factors = CombinationCaseFactors(lc, c, member.desStr2());
  in.deadFactors = CombinationCaseFactors(lc, 1, member.desStr2());
  const VeskCompLoadCombinationFactorsClass* heading =
      member.headings().GetLoadCombinationFactors(c);
  // Combination 1 is never live only; a later one without a heading counts as live only, because
  // nothing marks it as dead load.
  in.liveOnly = c >= 2 && !(heading && heading->deadLoadOnly());
  in.liveLoadDeflectionOnly = member.compData.LiveLoadDeflectionOnly;
  in.length = span ? span->spanLength() : 0;
  in.distanceRound = settings ? settings->distanceRound() : nullptr;
  return in;
}

void TakeConcreteStiffness(const VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCalculationDataClass& data,
                           int c, ConcreteDeflectionInputs& in) {
  // Indexed by combination number, so slot 0 is only padding.
  auto& kept = data.concreteStiffness;
  // Combination 1 is needed as well, for the live-load rule. When c is 1 the second turn finds the
  // record already worked.
  for (int k : {c, 1}) {
    if (k < 1) continue;
    if (int(kept.size()) <= k) kept.resize(size_t(k) + 1);
    if (!kept[size_t(k)].worked) {
      kept[size_t(k)] = WorkConcreteServiceStiffness(member, axis, data, k);
      // Set after the assignment, which replaces the whole record. A failed result is marked too,
      // so it is not tried again at the next check point.
      kept[size_t(k)].worked = true;
    }
  }
  in.stiffnessRequired = true;
  // Asked for only once both records stand, because the resize above can move what is kept.
  in.stiffness = data.ConcreteStiffnessOf(c);
  in.deadStiffness = data.ConcreteStiffnessOf(1);
}

void CheckConcreteStresses() {}

bool CheckConcreteSquashLoad(VeskCompCheckPointClass& point, int c, double compression,
                             const MemberSpanConcreteDataClass& concrete) {
  // Takes compression as positive; tension, zero and NaN leave here without touching the point.
  if (!(compression > 0)) return false;
  const ConcreteSquashLoad squash =
      CalculateConcreteSquashLoad(concrete.SectionPolygons(), concrete.SectionBars(point.distance()), concrete.fyldweb());
  const double ratio = ConcreteSquashRatio(compression, squash);
  // Below the bound the axial check stays one not made.
  if (!(ratio > 1)) return false;
  // The ratio has to be on the axial record before the critical values are updated, or the failure
  // would not be seen there.
  if (auto* comb = point.SetInternalAction(at_Axial)->GetCombinationData(c)) comb->setCheckRatio(ratio);
  if (CheckPointCombinationDataClass* data = point.GetCombinationData(c))
    for (const QString& line : ConcreteSquashLoadLines(compression, squash)) data->CreateAndAddResultInfo(at_Axial, line);
  return true;
}
void CheckConcreteSpanEnd() {}
void CheckConcreteBiaxialBending() {}

const ConcreteBendingCapacity& ConcreteCapacityCache::At(const MemberSpanConcreteDataClass& concrete,
                                                         const VeskCompCheckPointClass& point, bool positiveMoment) {
  // The key is the point's address, so the cache must not outlive the points or be used after
  // their bars change.
  const auto key = std::make_pair(&point, positiveMoment);
  if (const auto found = p_Found.find(key); found != p_Found.end()) return found->second;
  std::vector<ConcreteSectionBar> bars = concrete.SectionBars(point.distance());
  const auto same = [&](const ConcreteSectionBar& a, const ConcreteSectionBar& b) {
    return a.at.x == b.at.x && a.at.y == b.at.y && a.area == b.area && a.ymod == b.ymod && a.fsy == b.fsy;
  };
  // Another point may share the analysis when its concrete data is the same object, the sign
  // agrees and the bars match one by one, in order and without tolerance. The polygons and
  // strength need no comparing, as they come from that same object.
  for (const Section& s : p_Sections)
    if (s.concrete == &concrete && s.positiveMoment == positiveMoment &&
        std::equal(s.bars.begin(), s.bars.end(), bars.begin(), bars.end(), same))
      return p_Found.emplace(key, s.capacity).first->second;
  const ConcreteBendingCapacity capacity = CalculateConcreteBendingCapacity(
      concrete.SectionPolygons(), bars, concrete.fyldweb(), concrete.gamma(), positiveMoment);
  p_Sections.push_back({&concrete, positiveMoment, std::move(bars), capacity});
  // The reference handed out is to the map's entry, which stays put as the map grows; an element
  // of p_Sections could move on the next push_back.
  return p_Found.emplace(key, capacity).first->second;
}

// Expects data to have its load case collection, which is dereferenced at once.
void DesignConcreteCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCalculationDataClass& data,
                              const VeskSystemDataClass* settings, int c, VeskCompCheckPointClass& point,
                              bool checkDeflection, double deflectionLimit, double ratioLimit,
                              ConcreteCapacityCache* capacities) {
  using namespace concrete_design;
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  const std::vector<double> strength = CombinationCaseFactors(lc, c, member.desStr1());
  for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) point.SetInternalAction(type);
  // Shear matters by size only; the moment keeps its sign, which chooses the compressed face.
  const double designShear = std::abs(ConcreteCombinationAction(point, at_Shear, strength));
  const double designMoment = ConcreteCombinationAction(point, at_Moment, strength);

  // Bending from the span's section and bars at the point; sagging puts the
  // top in compression.
  const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  const MemberSpanConcreteDataClass* concrete = material ? material->concreteData() : nullptr;
  // Stays as constructed when the span has no concrete data, and still goes through the bending
  // check so that the point gets a result.
  ConcreteBendingCapacity capacity;
  if (concrete)
    capacity = capacities ? capacities->At(*concrete, point, designMoment >= 0)
                          : CalculateSpanBendingCapacity(*concrete, point.distance(), designMoment >= 0);
  CheckConcreteSection(point, c, designMoment, capacity);
  if (InputErrorCodes.Contains(icc_CalculationHalted)) return;
  CheckConcreteStresses();
  // Compression is negative in the analysis, so an axial action of -500 is passed as 500.
  if (concrete) CheckConcreteSquashLoad(point, c, -ConcreteCombinationAction(point, at_Axial, strength), *concrete);

  const bool atReaction = data.FindReactionAtDistance(point.distance()) != nullptr;
  // Away from reactions, a point with shear is marked together with its neighbours 0.001 to either
  // side, where such points exist. The first distance in the list is the point's own, so it is
  // used directly without a search.
  if (designShear > 1e-6 && !atReaction)
    for (double d : {point.distance(), point.distance() - 0.001, point.distance() + 0.001}) {
      VeskCompBasicCheckPointClass* p = d == point.distance() ? &point : data.CheckPointOnDistanceInd(false, d);
      if (!p) continue;
      if (CheckPointCombinationDataClass* pc = p->GetCombinationData(c)) pc->combData.CheckPointLoadBuckling = true;
      p->SetInternalAction(at_PointLoadBearing);
    }

  const bool cantilever = span && span->isCantilever();
  // A support is skipped since its deflection is not of interest, except on a cantilever.
  if (checkDeflection && (!atReaction || cantilever)) {
    ConcreteDeflectionInputs in = ConcreteMemberDeflectionInputs(member, lc, c, span, settings);
    // For this frame type, unless local deflection is asked for, the design length replaces the
    // span length in the span ratio.
    if (member.memberType() == mt_CompFrameAltGeo && !member.compData.CheckLocalDeflection)
      in.length = member.DesignLengthOnDistance(axis != lat_XAxis, point.distance());
    // Must come before the check: it sets stiffnessRequired, without which the plain elastic
    // deflection would be accepted.
    TakeConcreteStiffness(member, axis, data, c, in);
    CriticalValuesClass* critical =
        c <= data.numberOfCombinationData() ? data.GetCombinationData(c)->maxCriticalValues() : nullptr;
    if (!CheckCombinationDeflection(point, c, deflectionLimit, ratioLimit, in, critical)) {
      const ConcreteServiceStiffness* s = c < int(data.concreteStiffness.size()) ? &data.concreteStiffness[size_t(c)] : nullptr;
      const ConcreteServiceStiffness* d = !data.concreteStiffness.empty() ? &data.concreteStiffness[1] : nullptr;
      // The combination's own reason comes first, then that of combination 1, then the general
      // text. Slot 1 exists whenever the list is not empty, because each call above fills it.
      const QString why = s && !s->made ? s->why : d && !d->made ? d->why : QString();
      data.MarkNotChecked(why.isEmpty() ? QString::fromLatin1(kDeflectionNotWorkedOut) : why);
    }
    if (CheckPointCombinationDataClass* pc = point.GetCombinationData(c))
      if (pc->numberOfResultInfo() == 0 || pc->GetResultInfo(pc->numberOfResultInfo())->resultType() != at_Deflect)
        pc->CreateAndAddResultInfo(at_Deflect, QString::fromLatin1(kConcreteDeflectionNote));
  }
  // Tested again because the steps since the first test may have halted the calculation.
  if (!InputErrorCodes.Contains(icc_CalculationHalted)) UpdateCriticalValues(data, c, point, strength, member.allowableStress());
}
