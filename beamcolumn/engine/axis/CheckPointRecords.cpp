/*
 * Equips check points with what the member has at their place and links them to their material
 * state. AddCheckPointFeatureRecords works on one point: it finds the point's span, sets the
 * feature flags and creates result records in the point's combinations. Notch and cope records are
 * kept once in the axis's results and copied into the combinations from there. The point therefore
 * needs its distance, span index and combination list before the call, since combinations added
 * later would miss the copies. AssignCheckPointMaterials then runs over a whole list and shares
 * material records between points.
 */
#include "CheckPointRecords.h"

#include "AxisMember.h"
#include "CommonMaterial.h"
#include "CopeCalcData.h"
#include "NotchCalcData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCope.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberSpan.h"
#include "VeskPlane.h"

namespace check_point_records {

// No plane gives 0, which the lap tests below read as no lap.
double PlaneOffset(const VeskCuttingPlaneClass* plane) { return plane ? plane->offset() : 0; }

// Every combination gets a whole copy of the record: a fresh one has no
// values of its own to keep.
void CopyIntoCombinations(VeskCompBasicCheckPointClass& point, const CalcNotchDataClass& record) {
  for (int c = 1; c <= point.numberOfCombinationData(); ++c)
    point.GetCombinationData(c)->CreateNotchData()->notchData = record.notchData;
}
void CopyIntoCombinations(VeskCompBasicCheckPointClass& point, const CalcCopeDataClass& record) {
  for (int c = 1; c <= point.numberOfCombinationData(); ++c)
    point.GetCombinationData(c)->CreateCopeData()->copeData = record.copeData;
}

void AddNotchRecord(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompBasicCheckPointClass& point) {
  const double d = point.distance();
  const VeskCompMemberNotchClass* notch = member.FindNotchOnDistance(d);
  if (!notch || !notch->toApply()) return;
  // The flag is set before the record is sought, so it stands even when no record can be filled.
  point.pointData.HasNotch = true;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  CalcNotchDataClass* record = data->FindNotchOnDistance(d);
  if (!record) {
    // The length handed to the fill is that of the span holding the notch's own location, which on
    // a shared node is the lower span; the material record is that of the point's span.
    const VeskCompMemberSpanClass* notchSpan =
        AxisSpan(member, axis, AxisSpanIndexAt(member, axis, notch->actualLocation()));
    const SpanMaterialDataClass* spanRecord = SpanRecord(*data, point.spanIndex());
    // Leaving before the record is created keeps an unfilled entry out of the axis's results,
    // where a later point would find it and copy it.
    if (!notchSpan || !spanRecord) return;
    record = data->CreateAndAddNotchData();
    record->notchData.Location = notch->actualLocation();
    FillNotchCalcData(*record, *spanRecord, *notch, member, axis, notchSpan->spanLength());
  }
  CopyIntoCombinations(point, *record);
}

void AddCopeRecord(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskCompMemberSpanClass& span,
                   VeskCompBasicCheckPointClass& point) {
  const double d = point.distance();
  // The cope is sought on the point's own span, so at a node shared by two spans a point does not
  // pick up the neighbour's cope.
  const VeskCompCopeClass* cope = span.FindCopeOnDistance(d);
  if (!cope || !cope->apply()) return;
  point.pointData.HasCope = true;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  CalcCopeDataClass* record = data->FindCopeOnDistance(d);
  if (!record) {
    const SpanMaterialDataClass* spanRecord = SpanRecord(*data, point.spanIndex());
    if (!spanRecord) return;
    record = data->CreateAndAddCopeData();
    record->copeData.Location = d;
    FillCopeCalcData(*record, *spanRecord, *cope);
  }
  CopyIntoCombinations(point, *record);
}

}  // namespace check_point_records

void AddCheckPointFeatureRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 VeskCompBasicCheckPointClass& point) {
  using namespace check_point_records;
  const int j = point.spanIndex();
  const VeskCompMemberSpanClass* span = AxisSpan(member, axis, j);
  if (!span) return;
  if (point.pointData.HasHole)
    if (auto* design = dynamic_cast<VeskCompCheckPointClass*>(&point)) design->CreateHoleData();
  AddNotchRecord(member, axis, point);
  AddCopeRecord(member, axis, *span, point);
  if (span->FindHaunchOnDistance(point.distance())) point.pointData.HasHaunch = true;
  const VeskCompMaterialDataClass* material = span->materialData();
  // A span without material data counts as timber and so gets neither a steel nor a concrete
  // record.
  const SpanMaterialTypeSet kind = material ? material->spanMaterialType() : smt_Timber;
  for (int c = 1; c <= point.numberOfCombinationData(); ++c) {
    if (kind == smt_Steel) point.GetCombinationData(c)->CreateSteelData4100();
    if (kind == smt_Concrete) point.GetCombinationData(c)->CreateConcreteData3600();
  }
  const double d = point.distance();
  const int spans = AxisSpanCount(member, axis);
  // A span cut to lap over its neighbour carries the neighbour's section
  // over the lap.
  if (j < spans) {
    const double lap = PlaneOffset(AxisSpan(member, axis, j + 1)->ICuttingPlane());
    if (lap > 0 && span->JOnLength() - lap <= d) point.pointData.HasOverlap = point.pointData.OverlapBefore = true;
  }
  if (j > 1) {
    const double lap = PlaneOffset(AxisSpan(member, axis, j - 1)->JCuttingPlane());
    if (lap > 0 && lap + span->IOnLength() >= d) point.pointData.HasOverlap = true;
  }
}

void AssignCheckPointMaterials(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const VeskSystemDataClass* systemData, bool drawing) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  CheckPointMaterialClass scratch(nullptr);
  // The span's record fill reads the settings only.
  auto* settings = const_cast<VeskSystemDataClass*>(systemData);
  for (int i = 1; i <= CheckPointCount(*data, drawing); ++i) {
    VeskCompBasicCheckPointClass* p = CheckPointAt(*data, drawing, i);
    const VeskCompMemberSpanClass* span = AxisSpan(member, axis, p->spanIndex());
    if (!span) continue;
    // One scratch object serves all points, so it is emptied first to keep the previous point's
    // state out of the comparison.
    scratch.ClearData();
    span->UpdateCheckPointMaterial(scratch, p->distance());
    bool created = false;
    CheckPointMaterialDataClass* entry = data->AddCheckPointMaterialData(scratch, p->distance(), &created);
    // An entry is filled once, when its state first appears. The axis passed is the member's
    // current one, not the parameter, so the caller must have set it to the axis being assigned.
    if (created) span->UpdateCheckPointMaterialData(member.currentAxis(), settings, p->distance(), *entry->spanMaterialData());
    p->spanMaterialData = entry->spanMaterialData();
  }
}
