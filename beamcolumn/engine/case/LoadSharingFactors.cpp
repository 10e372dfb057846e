/*
 * Gives each entry of an axis's load reduction its sharing factor. UpdateLoadSharingFactors picks
 * the calculation by entry type; G42 and G45 share PointSharing, while G43 first reduces a partial
 * load to one span. Both routes find where the load acts, take the span's timber from its
 * SpanMaterialData record and the stiffness beside it from NeighboursOf, and pass these on to the
 * sharing formulas. The span records must be filled beforehand. Results also go into the caller's
 * design values, which later entries then read.
 */
#include "LoadSharingFactors.h"

#include <algorithm>
#include <cmath>

#include "AxisMember.h"
#include "CrossingData.h"
#include "FaciaData.h"
#include "FloorLoadSharing.h"
#include "LoadReduction.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskEvaluator.h"
#include "VeskMessages.h"

namespace load_sharing_case {

// Where the entry's load acts, without neighbour points; empty without a
// load case.
QList<LoadCheckPosition> EntryPositions(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                        const LoadReductionDataClass& entry, const VariablesArray& values) {
  QList<LoadCheckPosition> list;
  const VeskCompCalcLoadCaseClass* c = entry.loadCase;
  if (!c) return list;
  const LoadCheckCase loadCase{c->location(), c->loadType(), c->mag(), c->calcData.LocationAlong};
  AddLoadCaseCheckPositions(LoadCheckMemberOf(member, axis), loadCase, values, list, false);
  return list;
}

// The span's record, refreshed into the design values; none unless the
// span is complex timber.
const SpanMaterialDataClass* SharingRecord(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int span,
                                           VariablesArray& values) {
  const SpanMaterialDataClass* record = SpanRecord(*AxisCalculationData(member, axis), span);
  if (!record) return nullptr;
  // The design values are refreshed before the material is tested, so they take on this span's
  // data even when no record is returned.
  record->UpdateDesignVals(values);
  const BasicSpanMaterialDataSaveDataType& b = record->basicData;
  return b.MaterialType == smt_Timber && b.Complex ? record : nullptr;
}

struct SpanNeighbours {
  // Stiffnesses left at zero stand for a span without a facia or crossing stiffness.
  double crossingEI = 0, crossingSpacing = 0, faciaEI = 0;
  CrossingLocationTypeSet location = clt_MiddleBeam;
};

SpanNeighbours NeighboursOf(const VeskCompMemberSpanClass& span) {
  SpanNeighbours n;
  if (const CrossingDataClass* crossing = &span.crossingDataInForce()) {
    n.crossingEI = crossing->EIxx();
    n.crossingSpacing = crossing->spacing();
    n.location = crossing->locationType();
  }
  const VeskCompMaterialDataClass* m = span.materialData();
  if (const FaciaDataClass* facia = m && m->timberData() ? m->timberData()->faciaData() : nullptr)
    n.faciaEI = facia->EIxx();
  return n;
}

double PointSharing(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values, bool g45) {
  const QList<LoadCheckPosition> list = EntryPositions(member, axis, entry, values);
  if (list.isEmpty()) return 1;
  const LoadCheckPosition& last = list.last();
  // A negative distance is no place on the member, so nothing is shared.
  if (last.distance < 0) {
    if (g45) values[G42] = values[G45] = 1;
    return 1;
  }
  const SpanMaterialDataClass* record = SharingRecord(member, axis, last.spanIndex, values);
  const VeskCompMemberSpanClass* span = AxisSpan(member, axis, last.spanIndex);
  if (!record || !span) return 1;
  const SpanNeighbours n = NeighboursOf(*span);
  PointLoadSharingInput in;
  in.g45 = g45;
  in.cantilever = span->isCantilever();
  in.L = span->spanLength();
  // The formulas want the load's place from the span's own start: 5200 along the member in a span
  // starting at 4000 gives 1200.
  in.a = last.distance - span->IOnLength();
  in.yMod = record->basicData.YMod;
  in.Ixx = record->basicData.Ixx;
  in.depth = record->basicData.Depth;
  in.bmDepth = record->basicData.BMDepth;
  in.pitch = member.pitch();
  in.spc = values[SPC];
  // On an overhang, or for a G45 entry, the facia takes the place of the crossing members as the
  // stiffness that spreads the load.
  in.crossingEI = g45 || in.cantilever ? n.faciaEI : n.crossingEI;
  in.crossingSpacing = n.crossingSpacing;
  in.designSpan = values[SPN];
  in.location = n.location;
  const PointLoadSharingResult r = CalculatePointLoadSharing(in);
  // These work stress values are written for cantilevers only; SetMemberCopeTaperData later turns
  // a GBird still at 0 into 1.
  if (in.cantilever)
    if (BasicWorkStressClass* ws = AxisCalculationData(member, axis)->GetBasicWS(last.spanIndex)) {
      ws->workStressData.GBird = r.gBird;
      ws->workStressData.Kbird = r.kBird;
    }
  // A G45 entry sets two design values: its own factor, and the birdsmouth factor in G42. A G42
  // entry after it in the list overwrites the latter.
  if (g45) {
    values[G45] = r.g;
    values[G42] = r.birdsmouth;
  } else {
    values[G42] = r.g;
  }
  return r.g;
}

// The span holding the middle of a load from x1 to x2 (spans s1 to s2);
// spread when the load covers more than one span.
int PartialLoadSpan(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double x1, double x2, int s1, int s2,
                    bool& spread) {
  // With spans of 3000 and 4000, a load from 2000 to 6000 has its middle at 4000, in span 2. One
  // from 1000 to 5000 has it at 3000, exactly on the end of span 1: spread is set and span 1
  // returned. Spread is therefore set when the middle falls on a span end or in none of the spans,
  // not for every load that crosses a support.
  spread = false;
  if (s1 == s2) return s1;
  // Half the load's length is cut to whole millimetres, which lets the exact comparison with the
  // summed span lengths succeed when those are whole too.
  const double mid = std::trunc(std::fabs(x2 - x1) / 2) + x1;
  double total = 0;
  for (int j = 1; j < s1; ++j)
    if (const VeskCompMemberSpanClass* s = AxisSpan(member, axis, j)) total += std::fabs(s->spanLength());
  for (int j = s1; j <= s2; ++j) {
    const VeskCompMemberSpanClass* s = AxisSpan(member, axis, j);
    const double before = total;
    total += s ? std::fabs(s->spanLength()) : 0;
    if (total == mid) {
      spread = true;
      return j;
    }
    if (before < mid && total > mid) return j;
  }
  spread = true;
  return s1;
}

}  // namespace load_sharing_case

double CalculateG42(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values) {
  return load_sharing_case::PointSharing(member, axis, entry, values, false);
}

double CalculateG45(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values) {
  return load_sharing_case::PointSharing(member, axis, entry, values, true);
}

double CalculateG43(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values) {
  using namespace load_sharing_case;
  QList<LoadCheckPosition> list = EntryPositions(member, axis, entry, values);
  const LoadCheckMember loadMember = LoadCheckMemberOf(member, axis);
  // A load with a single place is given a second one at the member's length, so it runs on to the
  // end.
  if (list.size() == 1) AddLoadCheckPosition(loadMember, list, false, loadMember.length, true);
  if (list.size() < 2) return 1;
  double x1 = list[list.size() - 2].distance, x2 = list.last().distance;
  if (x1 < 0 || x2 < 0) return 1;
  bool spread = false;
  const int s = PartialLoadSpan(member, axis, x1, x2, list[list.size() - 2].spanIndex, list.last().spanIndex, spread);
  const SpanMaterialDataClass* record = SharingRecord(member, axis, s, values);
  const VeskCompMemberSpanClass* span = AxisSpan(member, axis, s);
  const double L = span ? span->spanLength() : 0;
  if (!record || L <= 0) return 1;
  // Both ends become distances within the span, cut off at its ends. For a span from 3000 to 7000,
  // a load from 2000 to 6000 becomes 0 to 3000.
  x1 = x1 < span->IOnLength() ? 0 : x1 - span->IOnLength();
  x2 = x2 > span->JOnLength() ? L : L - (span->JOnLength() - x2);
  if (x2 == 0) x2 = L;
  // Set to 1 before the magnitude is parsed, so an expression naming G43 reads a neutral value and
  // not the factor of an earlier entry.
  values[PLL] = 1;
  values[G43] = 1;
  const VeskCompCalcLoadCaseClass* c = entry.loadCase;
  bool told = false;
  // The live load reduction is worked out only for a magnitude that names G43; for others PLL
  // stays 1.
  if (c->mag().toUpper().contains(QStringLiteral("G43"))) {
    ParseresultRec parsed;
    const int n = ParseExpression(c->mag(), values, parsed, false);
    // An expression that fails or yields more than one value is reported, and the entry falls back
    // to a factor of 1.
    if (!parsed.ParsErrMsg.isEmpty() || n > 1) {
      VeskMessages().showError(QStringLiteral("ERROR in Partial Load Area Determination."));
      told = true;
    } else {
      // The loaded area in m2 over the member spacing.
      const double area = (x2 - x1) * values[SPC] * 1e-6;
      // A loaded length of 3000 at a spacing of 600 gives an area of 1.8 m2.
      values[PLL] = PartialLiveLoad(area, values[FLL], member.compData.UsePll);
    }
  }
  // PLL keeps the value just found, even though no load is shared through G43.
  if (spread || told) return 1;
  const SpanNeighbours nb = NeighboursOf(*span);
  PartialLoadSharingInput in;
  in.cantilever = span->isCantilever();
  in.multiSpan = AxisSpanCount(member, axis) > 1;
  in.locationTextEmpty = c->location().trimmed().isEmpty();
  in.L = L;
  in.x1 = x1;
  in.x2 = x2;
  in.yMod = record->basicData.YMod;
  in.Ixx = record->basicData.Ixx;
  in.spc = values[SPC];
  // An overhang can have both crossing members and a facia; the stiffer one counts.
  in.crossingEI = in.cantilever ? std::max(nb.crossingEI, nb.faciaEI) : nb.crossingEI;
  in.crossingSpacing = nb.crossingSpacing;
  in.designSpan = values[SPN];
  in.location = nb.location;
  const PointLoadSharingResult r = CalculatePartialLoadSharing(in);
  values[G43] = r.g;
  return r.g;
}

void UpdateLoadSharingFactors(VeskCompMemberClass& member, LoadAxisTypeSet axis, VariablesArray& values) {
  LoadReductionClass* reduction = AxisCalculationData(member, axis)->loadReduction();
  for (int i = 1; i <= reduction->numberOfData(); ++i) {
    LoadReductionDataClass* entry = reduction->GetData(i);
    LoadReductionDataSaveDataType& d = entry->reductionData;
    switch (d.DataType) {
      case rt_G42:
        d.G = CalculateG42(member, axis, *entry, values);
        break;
      case rt_G43:
        d.G = CalculateG43(member, axis, *entry, values);
        // Copied straight after the call because the next G43 entry sets values[PLL] anew.
        d.PLL = values[PLL];
        break;
      case rt_G45:
        // With fewer than two grid elements the entry gets 1 directly and the design values are
        // not touched.
        d.G = member.numberOfGridElements() < 2 ? 1.0 : CalculateG45(member, axis, *entry, values);
        break;
    }
  }
}
