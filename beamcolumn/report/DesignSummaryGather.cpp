// The design summary's record filled from a calculated member.
#include <cmath>

#include "AxisCombinationActions.h"
#include "DesignSummary.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "VeskClickResult.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompSupport.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "BeamAxisRules.h"  // DeflectionLimitValues
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "MemberDiagrams.h"
#include "ServiceabilityTexts.h"
#include "VeskCompCheckPoint.h"

namespace design_summary_gather {


// Missing span, missing material data and a material other than steel all give null, so callers
// need to test just the one pointer.
const MemberSpanSteelDataClass* SteelOfSpan(const VeskCompMemberSpanClass* span) {
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  return material && material->spanMaterialType() == smt_Steel ? material->steelData() : nullptr;
}

// A null steel record or a material of another class gives NotDef, so the comparisons with UB, UC,
// ZPR and CPR in this file need no null test of their own.
SteelType SteelKindOf(const MemberSpanSteelDataClass* steel) {
  const SteelMaterialClass* material = steel ? dynamic_cast<const SteelMaterialClass*>(steel->material()) : nullptr;
  return material ? material->typeOfSteel() : NotDef;
}

// The search does not stop at the first span that holds the distance. Where two neighbouring spans
// both claim a shared end point, one UB or UC among them is enough for true. A distance on no span
// gives false.
bool OnIBeamSpan(const VeskCompMemberClass& m, bool xLists, double distance) {
  for (int i = 1; i <= m.GetNumberOfMemberXYSpans(xLists); ++i) {
    const VeskCompMemberSpanClass* span = m.GetMemberXYSpan(xLists, i);
    if (!span || !span->IsDistanceOnSpan(distance)) continue;
    const SteelType kind = SteelKindOf(SteelOfSpan(span));
    if (kind == UB || kind == UC) return true;
  }
  return false;
}

// An infinite or NaN value is printed as 0.00, so "nan" or "inf" never reaches the page. A value
// of 2 becomes "2.00".
QString FactorValueText(double v) { return QString::number(std::isfinite(v) ? v : 0.0, 'f', 2); }

// Span 1's user-defined effective-length factors under limit state
// (AS 4100:1998 Cl 5.6.3).
QString EffectiveLengthFactors(const VeskCompMemberClass& m, const MemberSpanSteelDataClass& steel) {
  // Outside limit state the text is empty, the same result as when no factor is applied.
  if (!m.useLS()) return QString();
  QStringList set;
  // An applied 0 is left to the check to determine (as the calculation
  // takes it): no factor of 0 is listed as used.
  if (steel.applyOverRideKt() && steel.overRideKt() > 0)
    set << QStringLiteral("K\u00C8t\u00C8 = ") + FactorValueText(steel.overRideKt());
  if (steel.applyOverRideKl() && steel.overRideKl() > 0)
    set << QStringLiteral("K\u00C8l\u00C8 = ") + FactorValueText(steel.overRideKl());
  if (steel.applyOverRideKr() && steel.overRideKr() > 0)
    set << QStringLiteral("K\u00C8r\u00C8 = ") + FactorValueText(steel.overRideKr());
  // Unlike the three K factors, this one has no test for a value above 0, so it is listed whenever
  // it is applied.
  if (steel.applyOverRideBm()) set << QStringLiteral("B\u00C8m\u00C8 = ") + FactorValueText(steel.overRideBm());
  return set.join(QStringLiteral(", "));
}

// Supports whose bearings are not set, and whether any supported point
// is of steel (for the web-connection hint).
void SupportNotes(const VeskCompMemberClass& m, bool xLists, DesignSummaryMember& d) {
  QStringList unset;
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(xLists); ++i) {
    const VeskCompMemberSupportClass* s = m.GetMemberXYSupport(xLists, i);
    // A free support is passed over but still counts in i. With support 1 free and support 2
    // lacking bearings, the note reads "2", the position in the member's support list.
    if (!s || s->isActualFree()) continue;
    const VeskCompMemberRigidDataClass* point = m.FindMemberRigidDataOnDistance(xLists, s->distance());
    if (!point) continue;
    // This stands before the bearing tests, so a steel support raises the hint even when its
    // bearings are set. The flag is only ever raised here; one steel support is enough.
    if (point->spanMaterialType() == smt_Steel) d.suggestWebConnections = true;
    const VeskCompMemberBearingClass* up = point->bearingUp();
    const VeskCompMemberBearingClass* down = point->bearingDown();
    // Fasteners both above and below count as a set bearing even if neither is marked to apply. A
    // fastener on one side only does not: it needs toApply() on at least one side to keep the
    // support out of the list.
    const bool bothFastened = up && down && up->bearingType() == bst_Fastener && down->bearingType() == bst_Fastener;
    const bool anyApplied = (up && up->toApply()) || (down && down->toApply());
    if (!bothFastened && !anyApplied) unset << QString::number(i);
  }
  d.unsetBearingSupports = unset.join(QStringLiteral(", "));
}

void WebStiffenerSites(const VeskCompMemberClass& m, bool xLists, const VeskCompCalculationDataClass& data,
                       DesignSummaryMember& d) {
  const VeskCompMemberSupportClass* first = m.GetMemberXYSupport(xLists, 1);
  // This is the shift between reaction numbers and printed numbers. With a free first support, the
  // reaction at j = 2 is stored as 1; with no free first support it stays 2.
  const int firstFree = first && first->isActualFree() ? 1 : 0;
  for (int i = 1; i <= m.GetNumberOfMemberXYRigidData(xLists); ++i) {
    const VeskCompMemberRigidDataClass* point = m.GetMemberXYRigidData(xLists, i);
    const VeskCompMemberWebStiffnerClass* stiffener = point ? point->webStiffner() : nullptr;
    // A point without stiffener data adds no site. A point with data that is not to be applied is
    // still added, with apply false, so the reader of the record must test that flag.
    if (!stiffener) continue;
    // The reaction number keeps its default when no reaction lies within 1e-6 of the point. If
    // several do, the last one found stays.
    WebStiffenerSite site;
    site.distance = point->distance();
    site.apply = stiffener->toApply();
    site.width = stiffener->width();
    site.length = stiffener->length();
    // Reactions are numbered over all supports; a free first one carries none.
    for (int j = 1; j <= data.numberOfReactions(); ++j)
      if (const CalcReactionClass* r = data.GetReaction(j); r && std::fabs(r->distance() - site.distance) < 1e-6)
        site.reaction = j - firstFree;
    // A support stands on an I-beam when a span just before or after it is one.
    site.onIBeam = OnIBeamSpan(m, xLists, site.distance - 0.001) || OnIBeamSpan(m, xLists, site.distance + 0.001);
    d.webStiffeners.push_back(site);
  }
}

// The global displacements of the frame nodes at the member's supports,
// for the directions the frame model's report shows.
void FrameNodeDisplacements(const VeskCompMemberClass& m, LoadAxisTypeSet axis, bool xLists, DesignSummaryMember& d) {
  if (d.memberType != mt_CompFrameAltGeo) return;
  // The cast also covers a member without a frame model, since a null pointer casts to null. The
  // node results need this concrete class, while the creep factor is read through the interface.
  const auto* frame = dynamic_cast<const VeskCompFrameModelClass*>(m.frameModel());
  if (!frame) return;
  d.showNodeX = frame->viewFlag(fvf_ShowNodeResultsX);
  d.showNodeY = frame->viewFlag(fvf_ShowNodeResultsY);
  d.showNodeZ = frame->viewFlag(fvf_ShowNodeResultsZ);
  // With no direction to show, the node list stays empty and no results are summed.
  if (!d.showNodeX && !d.showNodeY && !d.showNodeZ) return;
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(xLists); ++i) {
    const VeskCompMemberSupportClass* s = m.GetMemberXYSupport(xLists, i);
    // A row is added for every support, even one with no node name or an unknown node. The rows
    // thus stay in step with the support numbers, and such a row keeps its default values.
    DesignSummaryNode row;
    row.name = s ? s->gridNode() : QString();
    const VeskCompFrameNodeClass* node = row.name.trimmed().isEmpty() ? nullptr : frame->GetNodeByName(row.name);
    // Combinations count from 1 and index the arrays directly, so slot 0 is not used here. The
    // applied flags must already be filled when this runs.
    for (int c = 1; node && c <= kLoadCombinationCount; ++c) {
      if (!d.applied[size_t(c)]) continue;
      // The action type selects the direction: fat_Px fills x, fat_Vy fills y and fat_Vz fills z.
      row.x[size_t(c)] = frame->GetTotalResultSum(m, axis, c, node, fat_Px, true, false);
      row.y[size_t(c)] = frame->GetTotalResultSum(m, axis, c, node, fat_Vy, true, false);
      row.z[size_t(c)] = frame->GetTotalResultSum(m, axis, c, node, fat_Vz, true, false);
    }
    d.nodes.push_back(row);
  }
}

// Each applied combination's deflection limit: the point that comes closest
// to its limit gives the limit and the total deflection shown; a combination
// without limits on any span was not checked.
void DeflectionLimits(const VeskCompMemberClass& m, LoadAxisTypeSet axis, const VeskCompCalculationDataClass& data,
                      int combinations, DesignSummaryMember& d) {
  const VeskCompLoadCaseCollectionClass* cases = data.LCCollection();
  // The other axis's load cases go into the combined total below. That axis may have no
  // calculation data, in which case null is passed.
  const VeskCompCalculationDataClass* other = axis == lat_YAxis ? m.calculationDataX() : m.calculationDataY();
  if (!cases) return;
  const bool xLists = m.usesXLists(axis);
  for (int c = 1; c <= combinations; ++c) {
    if (!d.applied[size_t(c)]) continue;
    bool checked = false;
    // Starting at -1 lets a point with a score of 0 win, so a member that does not deflect still
    // gets its limit recorded.
    double worst = -1, largestTotal = 0;
    for (int i = 1; i <= data.numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = data.GetCheckPoint(i);
      const InternalActionsClass* deflect = p ? p->GetIntAct(at_Deflect) : nullptr;
      if (!deflect || !data.CheckDeflectionAtPoint(p)) continue;
      const double total = std::fabs(GetCombinedActionAtPoint(m, at_Deflect, *cases, 0, c, nullptr, *p,
                                                              other ? other->LCCollection() : nullptr));
      // This is taken before the limit tests, so that a combination without limits still has a
      // total to show.
      largestTotal = std::max(largestTotal, total);
      const VeskCompMemberSpanClass* span = m.GetMemberXYSpan(xLists, p->spanIndex());
      DeflectionLimitValues v;
      // A span whose limits cannot be found, or do not apply to it, leaves the combination's
      // checked flag as it was. One span with limits is enough to count the combination as
      // checked.
      if (!span || !GetDeflectionLimits(m, *cases, c, span->spanLength(), m.desStr2(), v) ||
          !DeflectionLimitsApply(span->isCantilever(), v.CantileverMaximum, v.Maximum, v.Ratio))
        continue;
      checked = true;
      const double limit = GoverningDeflectionLimit(span->isCantilever(), v.CantileverMaximum, v.Maximum, v.Ratio,
                                                    std::fabs(m.DesignLengthOnDistance(xLists, p->distance())));
      // The deflection record may hold fewer combinations than the load cases do, hence the range
      // test. Without data the deflection counts as 0.
      const InternalActionsCombinationDataClass* comb =
          c <= deflect->numberOfCombinationData() ? deflect->GetCombinationData(c) : nullptr;
      const double delta = comb ? std::fabs(comb->resultValue()) : 0;
      // The ratio decides, not the size: 9 against a limit of 12 scores 0.75 and beats 12 against
      // a limit of 20, which scores 0.6. With a limit of 0 the deflection itself is the score,
      // which avoids a division by zero.
      const double score = limit > 0 ? delta / limit : delta;
      // Only a strictly higher score replaces the held one, so the first of several equal points
      // is kept. Limit and total are stored together and thus belong to the same point.
      if (std::isfinite(score) && score > worst) {
        worst = score;
        d.deflectionLimit[size_t(c)] = limit;
        d.totalDeflection[size_t(c)] = total;
      }
    }
    d.deflectionNotChecked[size_t(c)] = !checked;
    if (!checked) d.totalDeflection[size_t(c)] = largestTotal;
  }
}

}  // namespace design_summary_gather

// Uses the member's own choice of lists, as no axis is passed in, whereas the gathering below
// works on the axis it is given.
bool IsDistanceOnIBeamSpan(double distance, const VeskCompMemberClass& member) {
  return design_summary_gather::OnIBeamSpan(member, member.usesXLists(), distance);
}

// The order of the steps matters. The combination loop fills the applied flags, and the reactions,
// deflection limits and frame nodes read them afterwards; memberType and steel must also be set
// before the steps that test them.
DesignSummaryMember GatherDesignSummaryMember(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace design_summary_gather;
  DesignSummaryMember d;
  const auto& c = member.compData;
  d.calculated = member.calculated();
  d.notFullyChecked = member.notFullyCheckedText();
  d.isColumn = member.isColumn();
  d.useLS = member.useLS();
  d.analyseLoadsOnly = c.AnalyseLoadsOnly;
  d.pitch = c.Pitch;
  d.memberType = member.memberType();
  d.liveLoadDeflectionOnly = c.LiveLoadDeflectionOnly;
  d.checkLocalDeflection = c.CheckLocalDeflection;
  d.showFFInSchedule = c.ShowFFInSchedule;
  d.allowableStress = member.allowableStress();
  d.continuousBeam = c.ContinuesBeam;
  const bool xLists = member.usesXLists(axis);
  d.numberOfSpans = member.GetNumberOfMemberXYSpans(xLists);
  if (const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors()) {
    d.checkStaticPointLoad = nf->checkStaticPointLoad();
    d.checkNaturalFrequency = nf->checkNaturalFrequency();
    d.allowableFrequency = nf->dyna(9);
  }
  d.hasSpanBetweenSupports = false;
  for (int i = 1; i <= d.numberOfSpans; ++i)
    if (const VeskCompMemberSpanClass* span = member.GetMemberXYSpan(xLists, i)) {
      // If several spans amplify the static load, the last one's factor is kept; factors of 1 or
      // less leave the record's default.
      if (span->kAmp() > 1) d.staticLoadAmplifier = span->kAmp();
      if (!span->isCantilever()) d.hasSpanBetweenSupports = true;
    }
  if (const auto* frame = dynamic_cast<const IVeskCompFrameModel*>(member.frameModel())) {
    d.hasFrameModel = true;
    d.frameCreepFactor = frame->frameCreepFactor();
  }
  d.nonManufacturedTimber = member.GetHasTimberType({CST, GLB, LVL, RT, SST});
  d.steel = member.hasSteel();
  d.concrete = member.hasConcrete();
  d.manufactured = member.hasManufactured();

  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  // Both axes are counted whichever one is being gathered. An axis without calculation data or
  // load cases counts as 0.
  auto setCount = [](const VeskCompCalculationDataClass* g) {
    return g && g->LCCollection() ? g->LCCollection()->numberOfSetLoadCombinations() : 0;
  };
  d.setCombinationsX = setCount(member.calculationDataX());
  d.setCombinationsY = setCount(member.calculationDataY());
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  // The cap keeps k within the range the record's arrays are indexed by. Without load cases the
  // count is 0, and the loops over combinations do nothing.
  const int combinations = cases ? std::min(cases->numberOfLoadCombinations(), kLoadCombinationCount) : 0;
  for (int k = 1; k <= combinations; ++k) {
    const VeskCompLoadCombinationDataClass* lc = cases->GetLoadCombination(k);
    if (!lc) continue;
    d.applied[size_t(k)] = lc->appliedAxis();
    d.headings[size_t(k)] = GetAppliedCombinationHeading(axis, member, k);
    // The k1 the timber check used: the combination's own, not a heading's
    // that may carry another name.
    d.k1Beam[size_t(k)] = cases->GetK1Beam(k, member.desStr1());
  }
  if (data) {
    for (int j = 1; j <= data->numberOfReactions(); ++j) {
      const CalcReactionClass* r = data->GetReaction(j);
      // A missing reaction adds no row, so a row's position in the list can differ from its number
      // j.
      if (!r) continue;
      DesignSummaryReaction row;
      row.showString = r->showString();
      row.applied = r->isApplied();
      for (int k = 1; k <= combinations; ++k) {
        // Forces, moments and the failed flag of combinations that are not applied stay at the
        // row's defaults.
        if (!d.applied[size_t(k)]) continue;
        row.force[size_t(k)] = GetCombinationLateralReaction(member, axis, k, j, true);
        row.moment[size_t(k)] = GetCombinationLateralMoment(member, axis, k, j, true);
        const CombCalcReactionDataClass* comb = r->GetCombData(k);
        row.failed[size_t(k)] = comb && comb->failed();
      }
      d.reactions.push_back(row);
    }
    if (d.steel) WebStiffenerSites(member, xLists, *data, d);
    if (!d.analyseLoadsOnly) DeflectionLimits(member, axis, *data, combinations, d);
  }
  SupportNotes(member, xLists, d);
  FrameNodeDisplacements(member, axis, xLists, d);
  member.UpdateConnectionsStrings(d.connectionStrings);
  // The first span speaks for the whole member: its steel alone decides the effective-length text,
  // the purlin flag and the multiple-sections flag.
  const VeskCompMemberSpanClass* first = member.GetMemberXYSpan(xLists, 1);
  if (const MemberSpanSteelDataClass* steel = SteelOfSpan(first)) {
    d.effectiveLengthFactors = EffectiveLengthFactors(member, *steel);
    const SteelType kind = SteelKindOf(steel);
    d.purlin = kind == ZPR || kind == CPR;
    d.multipleSections = steel->numberOf() > 1;
  }
  // Each f/F value drawn on screen answers a click with its combination.
  VeskCompMemberClass* target = &member;
  // The pointer is captured by value, so the callback still works after this function has
  // returned. It does not own the member, which must outlive the record.
  d.addClick = [target](const QRect& rect, ActionTypeSet type, int combination) {
    target->AddClickResult(VeskCompClickResultClass::CreateClickResult(target, rect, combination, type));
  };
  return d;
}

void DrawCompDesignSummary(TReportCursor& rc, const TVeskRect& area, int axis, const VeskSystemDataClass& settings,
                           VeskCompMemberClass& member, TVeskRect& out) {
  // The range is tested before the cast, so only 0 and 1 become an axis.
  if (axis < 0 || axis > 1) return;
  const auto a = LoadAxisTypeSet(axis);
  const VeskCompCalculationDataClass* data = a == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  // Without calculation data nothing changes: the earlier click results and the output rectangle
  // stay as they were.
  if (!data) return;
  // Drawing adds a click result for the values through addClick, so the old ones must go first, or
  // each redraw would add to them.
  member.ClearClickResults();
  DrawCompDesignSummary(rc, area, axis, settings, GatherDesignSummaryMember(member, a), *data, out);
}
