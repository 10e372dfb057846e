// A member's defaults from the settings and the library names of its
// materials: kept before a save, refreshed after a library changed, and
// mapped onto the replacements chosen for names a library lacks.
#include "CrossingData.h"
#include "MemberQuietModify.h"
#include "MemberRestraintData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompDeflection.h"
#include "VeskCompMaterialData.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompMember.h"
#include "VeskCompReinforcement.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

using member_core::QuietModify;

// ---- defaults ----

void VeskCompMemberClass::UpdateDefaultData(VeskSystemDataClass* settings) {
  VeskMemberClass::UpdateDefaultData(settings);
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  const VeskCompScheduleViewDataClass* view = comp ? comp->compScheduleViewData() : nullptr;
  // Without settings, or without their schedule view, the member keeps its present display
  // choices; the base class defaults above have been taken by then.
  if (!view) return;
  setShowWeights(view->showWeights());
  setShowMaterialCost(view->showMaterialCost());
  setShowTreatmentCost(view->showTreatmentCost());
  setShowEmbodiedEnergy(view->showEmbodiedEnergy());
  compData.ShowFFInSchedule = view->showFFInSchedule();
  compData.ShowDesignSpans = view->showDesignSpans();
  compData.ShowBaseSpans = view->showBaseSpans();
  compData.ShowSpacing = view->showSpacing();
}

void VeskCompMemberClass::UpdateDefaultDataTemp(VeskSystemDataClass* settings) {
  // The base class goes first, then the rigid data of both axes.
  VeskMemberClass::UpdateDefaultDataTemp(settings);
  UpdateDefaultRigidData(settings);
}

void VeskCompMemberClass::UpdateDefaultRigidData(const VeskSystemDataClass* settings) {
  UpdateDefaultRigidData(true, settings);
  UpdateDefaultRigidData(false, settings);
}

void VeskCompMemberClass::UpdateDefaultRigidData(bool xSet, const VeskSystemDataClass* settings) {
  for (const auto& r : xSet ? p_XRigidData : p_YRigidData) r->UpdateDefaultData(xSet, settings);
}

void VeskCompMemberClass::UpdateDefaultMaterialData(bool xSet, const VeskSystemDataClass* settings) {
  // A member with its material data set keeps its materials here, but its supports and base plate
  // below still take the defaults. Otherwise the defaults overwrite materials already chosen,
  // which the overload without an axis avoids.
  if (!compData.HasMaterialDataSet) {
    // The common material has no axis, so it is refreshed whichever axis is asked for, as is the
    // base plate below.
    if (p_MaterialData) p_MaterialData->UpdateDefaultMaterialData(settings);
    for (const auto& s : xSet ? p_XSpans : p_YSpans) s->UpdateDefaultMaterialData(settings);
  }
  for (const auto& s : xSet ? p_XSupports : p_YSupports) s->material()->UpdateDefaultMaterialData(settings);
  // A member may have no axial support, or one without a base plate, so both are tested.
  if (p_AxialMemberSupport && p_AxialMemberSupport->basePlate())
    p_AxialMemberSupport->basePlate()->UpdateDefaultMaterialData(settings);
}

// Only what has no library material yet takes the default.
void VeskCompMemberClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  // Accepts null, so the common material and spans without their own data can be passed straight
  // in.
  auto fill = [settings](VeskCompMaterialDataClass* data) {
    if (data && !data->hasChosenMaterial()) data->UpdateDefaultMaterialData(settings);
  };
  // Only the material in force is filled: the common one, or else each span's own on both axes.
  // With a common material, a span's own empty data therefore stays empty.
  if (compData.ApplyMaterialToAllSpans) {
    fill(p_MaterialData.get());
  } else {
    for (const auto* spans : {&p_XSpans, &p_YSpans})
      for (const auto& s : *spans) fill(s->ownMaterialData());
  }
  // Goes over the common material and all spans' own data, including what is not in force and was
  // not filled above.
  FixUpMaterialProperties();
}

void VeskCompMemberClass::UpdateDefaultRestraintsData(bool xSet, const VeskSystemDataClass* settings) {
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  // These four sets belong to the member and not to an axis, so they are refreshed with the x axis
  // alone. A caller doing both axes touches them once, and a call for y changes only the y spans.
  if (xSet) {
    p_RestraintData->UpdateDefaultData(comp);
    p_RestraintXData->UpdateDefaultData(comp);
    p_RestraintYData->UpdateDefaultData(comp);
    p_RestraintColumnData->UpdateDefaultData(comp);
  }
  for (const auto& s : xSet ? p_XSpans : p_YSpans) s->UpdateDefaultRestraintsData(comp);
}

void VeskCompMemberClass::UpdateDefaultSupportMaterialData(bool xSet, const VeskSystemDataClass* settings) {
  for (const auto& s : xSet ? p_XSupports : p_YSupports) {
    // The flag works once: a support asking for defaults takes them, the flag is cleared, and
    // later calls leave the user's changes alone.
    if (!s->updateDefaults()) continue;
    s->material()->UpdateDefaultMaterialData(settings);
    s->setUpdateDefaults(false);
  }
  // With no base plate yet, the flag stays set, so the plate takes its defaults on the first call
  // after it exists.
  if (p_AxialMemberSupport && p_AxialMemberSupport->updateDefaults() && p_AxialMemberSupport->basePlate()) {
    p_AxialMemberSupport->basePlate()->UpdateDefaultMaterialData(settings);
    p_AxialMemberSupport->basePlate()->FixUp();
    p_AxialMemberSupport->setUpdateDefaults(false);
  }
}

void VeskCompMemberClass::UpdateDefaultSupportMaterialData(const VeskSystemDataClass* settings) {
  for (const auto* supports : {&p_XSupports, &p_YSupports})
    for (const auto& s : *supports) {
      // Unlike the overload with an axis, this neither asks nor clears updateDefaults: each
      // support on both axes is refreshed, and fixed up afterwards so that it works from the new
      // material.
      s->material()->UpdateDefaultMaterialData(settings);
      s->FixUp();
    }
  if (p_AxialMemberSupport && p_AxialMemberSupport->basePlate()) {
    p_AxialMemberSupport->basePlate()->UpdateDefaultMaterialData(settings);
    p_AxialMemberSupport->basePlate()->FixUp();
  }
}

void VeskCompMemberClass::FixUpMaterialProperties() {
  for (const auto* spans : {&p_XSpans, &p_YSpans})
    for (const auto& s : *spans)
      if (s->ownMaterialData()) s->ownMaterialData()->FixUp();
  if (p_MaterialData) p_MaterialData->FixUp();
}

// ---- library data ----

void VeskCompMemberClass::StoreSaveIndexes(VeskCompMemberSaveDataType& record) const {
  // Pointers cannot be saved, so positions in the lists are kept instead, with zero when there is
  // no current span.
  record.CurrentMemberXSpanIndex = p_CurrentXSpan ? p_XSpans.IndexOf(p_CurrentXSpan) : 0;
  record.CurrentMemberYSpanIndex = p_CurrentYSpan ? p_YSpans.IndexOf(p_CurrentYSpan) : 0;
  record.CurrentTimberProfileIndex =
      p_CurrentTimberProfile ? p_TimberProfileList.IndexOf(p_CurrentTimberProfile) : 0;
  // Without a linked frame model, the index already in the member's data is written back, so
  // saving in that state does not lose the reference.
  record.FrameModelIndex = p_FrameModel ? p_FrameModel->number() : compData.FrameModelIndex;
}

void VeskCompMemberClass::StoreSaveMaterialData() {
  // Only the material in force stores its names; data kept aside, such as spans' own materials
  // under a common one, is not refreshed.
  if (compData.ApplyMaterialToAllSpans) {
    if (p_MaterialData) p_MaterialData->StoreSaveMaterialData();
  } else {
    for (const auto* spans : {&p_XSpans, &p_YSpans})
      for (const auto& s : *spans)
        if (s->ownMaterialData()) s->ownMaterialData()->StoreSaveMaterialData();
  }
  // Crossing data and supports do not depend on the common-material choice, so they are stored in
  // both cases, for both axes. Spans holding no crossing data are passed over and none is made for
  // them.
  for (bool x : {true, false}) {
    for (const auto& s : x ? p_XSpans : p_YSpans)
      if (CrossingDataClass* c = s->heldCrossingData()) c->StoreSaveData();
    for (const auto& s : x ? p_XSupports : p_YSupports) s->StoreSaveData();
  }
}

void VeskCompMemberClass::StoreSaveTreatmentData(bool xSet) {
  // Unlike the material names, treatments are stored for the common and the spans' own data alike,
  // whichever is in force. The common one is stored again on a call for the other axis.
  if (p_MaterialData) p_MaterialData->StoreSaveTreatmentData();
  for (const auto& s : xSet ? p_XSpans : p_YSpans)
    if (s->ownMaterialData()) s->ownMaterialData()->StoreSaveTreatmentData();
}

// Calls f once with the common material, or else with each span's own, x spans before y spans.
// Materials that are absent are skipped, so f gets a reference and needs no null test. The body
// stands in this source file, so only callers here can instantiate it.
template <class F>
void VeskCompMemberClass::ForEachMaterialInForce(F f) {
  if (compData.ApplyMaterialToAllSpans) {
    if (p_MaterialData) f(*p_MaterialData);
    return;
  }
  for (const auto* spans : {&p_XSpans, &p_YSpans})
    for (const auto& s : *spans)
      if (s->ownMaterialData()) f(*s->ownMaterialData());
}

void VeskCompMemberClass::UpdateOnMaterialDataChanged() {
  VeskMemberClass::UpdateOnMaterialDataChanged();
  ForEachMaterialInForce([](VeskCompMaterialDataClass& m) { m.UpdateOnMaterialDataChanged(); });
}

void VeskCompMemberClass::UpdateTreatmentList() {
  VeskMemberClass::UpdateTreatmentList();
  // The guard lasts until the method returns, so it covers the materials' updates below but not
  // the base class call above.
  QuietModify quiet(this);
  ForEachMaterialInForce([](VeskCompMaterialDataClass& m) { m.UpdateTreatmentList(); });
}

void VeskCompMemberClass::UpdateTimberProfile(const QString& name, const QString& deflection) {
  // The loop does not stop at the first match, so profiles sharing a name all get the deflection.
  // The text is cut to its first 80 characters; shorter text passes unchanged.
  for (const auto& p : p_TimberProfileList)
    if (VeskSameText(p->name(), name)) p->UpdateDeflection(deflection.left(80));
}

// ---- names the libraries lack ----

void VeskCompMemberClass::UpdateMissingMaterialData(const MaterialDataSetClass& currMds,
                                                    const MaterialDataSetClass& missMds,
                                                    const MaterialDataSetClass& newMds) {
  // Runs on the common material even when the spans use their own, whereas the build-up update
  // below requires the common material to be in force.
  if (!p_MaterialData) return;
  p_MaterialData->UpdateMissingMaterialData(currMds, missMds, newMds);
  SetToCalculate();
}

void VeskCompMemberClass::UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& currMds,
                                                           const MaterialDataSetClass& missMds,
                                                           const MaterialDataSetClass& newMds) {
  // Timber pieces are repaired as steel ones are: by the member's own kind.
  if (!compData.ApplyMaterialToAllSpans || !p_MaterialData) return;
  const SpanMaterialTypeSet kind = p_MaterialData->spanMaterialType();
  // The new set must be of the member's own kind: a steel set offered to a timber member changes
  // nothing and does not mark it for calculation.
  if ((kind != smt_Steel && kind != smt_Timber) || newMds.materialType() != kind) return;
  p_MaterialData->UpdateMissingMaterialBuildUpData(currMds, missMds, newMds);
  SetToCalculate();
}

// The common concrete's reinforcement, when the bars of a steel set may
// replace names in it; none otherwise.
VeskCompReinforcementClass* VeskCompMemberClass::CommonReinforcementFor(const MaterialDataSetClass& newSet) const {
  // Null when the spans carry their own materials, as their bars are then reached through the
  // span's own methods. It also needs a concrete kind with concrete data, and a steel set to
  // supply the bar names. The four reinforcement methods below depend on this one test.
  if (!compData.ApplyMaterialToAllSpans || !p_MaterialData || p_MaterialData->spanMaterialType() != smt_Concrete ||
      newSet.materialType() != smt_Steel || !p_MaterialData->concreteData())
    return nullptr;
  return p_MaterialData->concreteData()->reinforcement();
}

void VeskCompMemberClass::UpdateMissingReinforcementBarData(const MaterialDataSetClass& currMds,
                                                            const MaterialDataSetClass& missMds,
                                                            const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt) {
  if (VeskCompReinforcementClass* bars = CommonReinforcementFor(newMds))
    bars->UpdateMissingReinforcementBarData(currMds, missMds, bsgt, newMds);
}

void VeskCompMemberClass::UpdateMissingReinforcementGroupData(const MaterialDataSetClass& currMds,
                                                              const MaterialDataSetClass& missMds,
                                                              const MaterialDataSetClass& newMds,
                                                              BarSubgroupTypeSet bsgt) {
  if (VeskCompReinforcementClass* bars = CommonReinforcementFor(newMds))
    bars->UpdateMissingReinforcementGroupData(currMds, missMds, bsgt, newMds);
}

void VeskCompMemberClass::ReplaceReinforcementBarData(const MaterialDataSetClass& set,
                                                      const MaterialDataSetClass& newSet, BarSubgroupTypeSet bsgt,
                                                      const ReplaceMaterialDataRecord& record) {
  VeskCompReinforcementClass* bars = CommonReinforcementFor(newSet);
  // A member with no common reinforcement returns here, without being marked for calculation.
  if (!bars) return;
  bars->ReplaceReinforcementBarData(set, newSet, bsgt, record);
  // Marks the member whether or not a bar name matched, since the replacement's outcome is not
  // looked at here.
  SetToCalculate();
}

void VeskCompMemberClass::ReplaceReinforcementGroupData(const MaterialDataSetClass& set,
                                                        const MaterialDataSetClass& newSet, BarSubgroupTypeSet bsgt,
                                                        const ReplaceMaterialDataRecord& record) {
  VeskCompReinforcementClass* bars = CommonReinforcementFor(newSet);
  if (!bars) return;
  // Works as the bar replacement above, on the group names.
  bars->ReplaceReinforcementGroupData(set, newSet, bsgt, record);
  SetToCalculate();
}
