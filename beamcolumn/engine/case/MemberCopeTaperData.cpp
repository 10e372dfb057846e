/*
 * Prepares one axis for design: the spans' material records first, then the load-sharing factors,
 * the notch records and the cope records. SetMemberCopeTaperData runs these steps in that order
 * because each later one reads the span records that UpdateAnalysisSpanData fills. It works on a
 * copy of the axis's design variables, which the sharing and facia factors change on the way.
 * Missing bars, or a span without material or stiffness, halt the calculation through the shared
 * InputErrorCodes instead of a return value.
 */
#include "MemberCopeTaperData.h"

#include <cmath>

#include "AxisMember.h"
#include "CopeCalcData.h"
#include "LongitudinalBarGroup.h"
#include "FaciaFactor.h"
#include "LoadSharingFactors.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "NotchCalcData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCope.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompReinforcement.h"
#include "VeskInputCheck.h"

namespace member_case {

// Fills the record from the span's material; false when the material or
// its library item is missing.
bool FillSpanRecord(const VeskCompMemberSpanClass& span, const VeskCompMemberClass& member,
                    const VeskSystemDataClass* settings, LoadAxisTypeSet axis, SpanMaterialDataClass& record) {
  const VeskCompMaterialDataClass* m = span.materialData();
  if (!m) return false;
  BasicSpanMaterialDataSaveDataType& b = record.basicData;
  b.MaterialType = m->spanMaterialType();
  b.NumberOf = m->numberOf();
  b.SpanLength = span.spanLength();
  b.Spacing = m->spacing();
  b.LaminateHorizontally = m->laminateHorizontally();
  b.NumberOfLams = b.NumberOf;
  // Three pieces laminated horizontally count as 3 horizontal and 1 vertical; otherwise as 1 and
  // 3.
  b.NumHoriLams = b.LaminateHorizontally ? b.NumberOf : 1;
  b.NumVertLams = b.LaminateHorizontally ? 1 : b.NumberOf;
  const bool ls = member.useLS();
  switch (b.MaterialType) {
    case smt_Timber:
      if (!m->timberData() || !m->timberData()->material()) return false;
      // Factors start at 1 before the timber data updates the record, so one that the update
      // leaves alone has no effect and no value from an earlier run survives.
      for (int c = 1; c <= SpanMaterialDataClass::KCombinations; ++c)
        for (int k = 1; k <= SpanMaterialDataClass::KFactors; ++k) record.SetK(c, k, 1.0);
      m->timberData()->UpdateSpanDataProperties(axis != lat_XAxis, settings, record, ls);
      break;
    case smt_Steel:
      if (!m->steelData() || !m->steelData()->material()) return false;
      m->steelData()->UpdateSpanDataProperties(axis, record, ls);
      break;
    case smt_Concrete:
      if (!m->concreteData() || !m->concreteData()->material()) return false;
      m->concreteData()->UpdateSpanDataProperties(axis, record, ls);
      break;
  }
  // True for everything except round timber without UseInGrade. The load-sharing step gives timber
  // spans where this is false a factor of 1.
  b.Complex = !b.RoundTimber || b.UseInGrade;
  return true;
}

// The bars of the axis's concrete spans that the library lacks, each named
// once as its names read.
QStringList MissingConcreteBars(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  QStringList missing;
  for (int j = 1; j <= AxisSpanCount(member, axis); ++j) {
    const VeskCompMemberSpanClass* span = AxisSpan(member, axis, j);
    const VeskCompMaterialDataClass* m = span ? span->materialData() : nullptr;
    const MemberSpanConcreteDataClass* concrete =
        m && m->spanMaterialType() == smt_Concrete ? m->concreteData() : nullptr;
    if (!concrete || !concrete->reinforcement()) continue;
    // Each group is asked which faces it uses before a subgroup is fetched. The list is shared by
    // all spans, so a bar missing in several of them is named once.
    for (const auto& group : concrete->reinforcement()->barGroupList())
      for (BarSubgroupTypeSet face : {bsgt_User, bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right}) {
        if (!group->UsesFace(face)) continue;
        for (const auto& bar : group->GetSubgroup(face)->barList())
          if (const QString text = bar->missingBarText(); !text.isEmpty() && !missing.contains(text)) missing << text;
      }
  }
  return missing;
}

bool HasStiffness(const SpanMaterialDataClass& record) {
  // Concrete keeps its modulus in a field of its own; YMod is read for timber and steel.
  const double modulus = record.basicData.MaterialType == smt_Concrete ? record.spanData.Conc_ymod
                                                                       : record.basicData.YMod;
  // A modulus must be positive, whereas the second moment of area is judged by size alone. NaN
  // fails both comparisons and counts as no stiffness.
  return modulus > 1e-6 && std::fabs(record.basicData.Ixx) > 1e-6;
}

// The span of the axis holding the notch's place (the first of two sharing
// an end); 0 for none.
int NotchSpanIndex(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskCompMemberNotchClass& notch) {
  return AxisSpanIndexAt(member, axis, notch.actualLocation());
}

// The first applied birdsmouth whose place is the given distance.
const VeskCompMemberNotchClass* BirdsmouthAt(const VeskCompMemberClass& member, double distance) {
  for (int i = 1; i <= member.numberOfMemberNotches(); ++i) {
    const VeskCompMemberNotchClass* n = member.GetMemberNotch(i);
    if (n && n->toApply() && n->notchType() == nt_Birdsmouth && std::fabs(n->notchLocation() - distance) <= 1e-6)
      return n;
  }
  return nullptr;
}

void AddNotchRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis, VariablesArray& values) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  for (int i = 1; i <= member.numberOfMemberNotches(); ++i) {
    const VeskCompMemberNotchClass* n = member.GetMemberNotch(i);
    if (!n || !n->toApply()) continue;
    const int j = NotchSpanIndex(member, axis, *n);
    SpanMaterialDataClass* record = SpanRecord(*data, j);
    const VeskCompMemberSpanClass* span = AxisSpan(member, axis, j);
    // A notch outside the axis's spans has index 0 and is skipped here when that gives no record
    // or span.
    if (!record || !span) continue;
    if (BasicWorkStressClass* ws = data->GetBasicWS(j)) ws->workStressData.Y_mod = record->basicData.YMod;
    AddNotchCalcData(member, axis, *record, *n, span->spanLength());
  }
  // The facia factors come after the loop because ApplyFaciaFactor looks for the notch record of
  // the overhang's length and writes its g45 there.
  const int spans = AxisSpanCount(member, axis);
  const auto length = [&](int j) { return AxisSpan(member, axis, j)->spanLength(); };
  // A birdsmouth over the support next to an overhang: its facia shares
  // the overhang's load.
  if (spans > 1 && BirdsmouthAt(member, length(1))) {
    // The support between spans 1 and 2 can have the overhang on either side: span 1 on the left,
    // or span 2 when it is a cantilever.
    if (member.isCantileverLeft(axis == lat_XAxis))
      ApplyFaciaFactor(member, axis, 1, length(1), values);
    else if (AxisSpan(member, axis, 2)->isCantilever())
      ApplyFaciaFactor(member, axis, 2, length(2), values);
  }
  // A member of 6000 with a last span of 900 needs its birdsmouth at 5100. With just two spans
  // that is the support already handled above, so three are required here.
  if (spans > 2 && BirdsmouthAt(member, member.memberLength() - length(spans)) && member.isCantileverRight())
    ApplyFaciaFactor(member, axis, spans, length(spans), values);
}

}  // namespace member_case

bool UpdateAnalysisSpanData(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis) {
  using namespace member_case;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  bool result = true;
  for (int j = 1; j <= AxisSpanCount(member, axis); ++j) {
    const VeskCompMemberSpanClass* span = AxisSpan(member, axis, j);
    SpanMaterialDataClass* record = SpanRecord(*data, j);
    // A span that cannot be filled ends the loop at once, leaving the records after it as they
    // were. Missing stiffness only turns the result false, and the remaining spans are still
    // filled.
    if (!span || !record || !FillSpanRecord(*span, member, settings, axis, *record)) return false;
    result = result && HasStiffness(*record);
  }
  return result;
}

void SetMemberCopeTaperData(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings) {
  using namespace member_case;
  // Any registered input error stops the preparation, including one raised here for another axis.
  if (!InputErrorCodes.IsEmpty()) return;
  VariablesArray values =
      AxisUsesXLists(member, axis) ? member.compData.DesignXVariables : member.compData.DesignYVariables;
  // Bars the library lacks carry nothing: the member is not designed, and
  // says which.
  if (const QStringList bars = MissingConcreteBars(member, axis); !bars.isEmpty()) {
    // The halt code is the one the other axis steps test before they go on, so the member is not
    // analysed with bars left out.
    RegisterInputError(icc_CalculationHalted, member.markName() + QStringLiteral(" is not designed: the steel library holds no bars ") +
                                                  bars.join(QStringLiteral(", ")));
    return;
  }
  if (!UpdateAnalysisSpanData(member, settings, axis)) {
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("Failed to set member Cope/Taper data for mark ") + member.markName());
    return;
  }
  // Neutral values first: the load reduction may hold no entry for a factor, and ApplyFaciaFactor
  // takes the smaller of its own result and the G45 found here.
  values[G42] = values[G43] = values[G45] = 1.0;
  UpdateLoadSharingFactors(member, axis, values);
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  if (MemberCanApplyNotch(member)) {
    AddNotchRecords(member, axis, values);
    const LoadAxisTypeSet saved = member.currentAxis();
    // setDesignVariables takes no axis, so the member is switched to this one for the write and
    // then put back.
    member.setCurrentAxis(axis);
    member.setDesignVariables(values);
    member.setCurrentAxis(saved);
    // Only cantilevers with a point load entry get a GBird from the sharing step. A zero elsewhere
    // becomes 1, the neutral factor.
    for (int j = 1; j <= data->numberOfCommonSpanData(); ++j)
      if (BasicWorkStressClass* ws = data->GetBasicWS(j); ws && ws->workStressData.GBird == 0)
        ws->workStressData.GBird = 1.0;
  }
  for (int j = 1; j <= AxisSpanCount(member, axis); ++j) {
    const VeskCompMemberSpanClass* span = AxisSpan(member, axis, j);
    const SpanMaterialDataClass* record = SpanRecord(*data, j);
    if (!record) continue;
    // The span pointer needs no test: UpdateAnalysisSpanData has already failed for an axis with a
    // missing span. A span can have a cope at both ends, and each adds its own records.
    if (const VeskCompCopeClass* left = span->appliedCope(true)) AddCopeCalcData(member, axis, *record, true, *left);
    if (const VeskCompCopeClass* right = span->appliedCope(false))
      AddCopeCalcData(member, axis, *record, false, *right);
  }
}
