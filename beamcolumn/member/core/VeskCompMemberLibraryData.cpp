// Library data of the member as a whole: which names the libraries lack,
// whether another member lacks the same, the facia replacement, the steps
// of the automatic size selection and the undo snapshot of the UD-load
// list.
#include "MaterialMissingMatch.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompReinforcement.h"
#include "VeskStream.h"

// ---- missing library data ----

bool VeskCompMemberClass::hasMissingMaterialData() const {
  // Answers for the common material only: when spans have their own, this is false whatever they
  // lack.
  return memberType() != mt_CompAnc && compData.ApplyMaterialToAllSpans && materialData() &&
         materialData()->hasMissingData();
}

// The same question for the build-up data, but without the member type test.
bool VeskCompMemberClass::hasMissingMaterialBuildUpData() const {
  return compData.ApplyMaterialToAllSpans && materialData() && materialData()->hasMissingBuildUpData();
}

namespace {
const VeskCompReinforcementClass* CommonReinforcement(const VeskCompMemberClass& m) {
  // The reinforcement is reached only through a common material that is concrete and has its
  // concrete data. In every other case the result is null, and both queries below then answer
  // false.
  const VeskCompMaterialDataClass* d = m.applyMaterialToAllSpans() ? m.materialData() : nullptr;
  return d && d->spanMaterialType() == smt_Concrete && d->concreteData() ? d->concreteData()->reinforcement()
                                                                          : nullptr;
}
}  // namespace

bool VeskCompMemberClass::GetHasMissingReinforcementBarData(BarSubgroupTypeSet side) const {
  const VeskCompReinforcementClass* r = CommonReinforcement(*this);
  return r && r->GetHasMissingBarData(side);
}

bool VeskCompMemberClass::GetHasMissingReinforcementGroupData(BarSubgroupTypeSet side) const {
  const VeskCompReinforcementClass* r = CommonReinforcement(*this);
  return r && r->GetHasMissingBarGroupData(side);
}

// A facia given by its modulus names nothing in the library.
bool VeskCompMemberClass::hasMissingFaciaData() const {
  // A facia counts only where the member has a cantilever, so facia data on a member without one
  // is not reported.
  if (!compData.ApplyMaterialToAllSpans || !hasCantilever()) return false;
  const FaciaDataClass* f = material_missing::FaciaOf(materialData());
  return f && !f->useModulas() && f->hasMissingData();
}

// A hole reports only while it is applied and has reinforcement, so switching the hole off clears
// the report.
bool VeskCompMemberClass::hasMissingHoleReinforcementData() const {
  for (const auto& h : p_HoleList)
    if (h->toApply() && h->reinforcement() && h->reinforcement()->hasMissingData()) return true;
  return false;
}

bool VeskCompMemberClass::hasMissingLoadLCHeadingsData() const {
  // Without a library among the ancestors nothing can be called missing, so the answer is false.
  const auto* library = FindCompAncestor<const IVeskCompModelCommonHeadings>(this);
  if (!library || !p_LCFactorsCollection) return false;
  for (int i = 1; i <= p_LCFactorsCollection->numberOfLoadCombinationFactors(); ++i) {
    const VeskCompLoadCombinationFactorsClass* h = p_LCFactorsCollection->GetLoadCombinationFactors(i);
    // Default headings are passed over; only a heading with a name of its own is looked up in the
    // library.
    if (!h->hasDefaultHeading() && !library->HasCommonHeading(h->name())) return true;
  }
  return false;
}

bool VeskCompMemberClass::hasMissingLoadUDLData() const {
  return p_MemberLoadsX->hasMissingUDLData() || p_MemberLoadsY->hasMissingUDLData();
}

// ---- the same missing data in two members ----

bool VeskCompMemberClass::HasSameMissingTimberData(const VeskCompMemberClass& other) const {
  // This and the three comparisons after it pass the two member-level materials on as they are.
  // Unlike hasMissingMaterialData, they do not ask whether that material applies to all spans.
  return material_missing::SameMissingTimber(materialData(), other.materialData());
}

bool VeskCompMemberClass::HasSameMissingSteelData(const VeskCompMemberClass& other) const {
  return material_missing::SameMissingSteel(materialData(), other.materialData());
}

bool VeskCompMemberClass::HasSameMissingConcreteData(const VeskCompMemberClass& other) const {
  return material_missing::SameMissingConcrete(materialData(), other.materialData());
}

bool VeskCompMemberClass::HasSameMissingFaciaData(const VeskCompMemberClass& other) const {
  return material_missing::SameMissingFacia(materialData(), other.materialData());
}

// ---- replacement ----

bool VeskCompMemberClass::HasSameMaterialDataForReplacement(const MaterialDataSetClass& set,
                                                           const ReplaceMaterialDataRecord& record) const {
  // With separate span materials m is null and nothing matches. The kind is compared before the
  // data, so a set for steel is never held against a timber member.
  const VeskCompMaterialDataClass* m = compData.ApplyMaterialToAllSpans ? materialData() : nullptr;
  return m && m->spanMaterialType() == set.materialType() && m->HasSameDataForReplacement(set, record);
}

bool VeskCompMemberClass::HasSameFaciaDataForReplacement(const MaterialDataSetClass& set,
                                                        const ReplaceMaterialDataRecord& record) const {
  const FaciaDataClass* f = compData.ApplyMaterialToAllSpans ? material_missing::FaciaOf(materialData()) : nullptr;
  return f && f->HasSameDataForReplacement(set, record);
}

void VeskCompMemberClass::ReplaceFaciData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                          const ReplaceMaterialDataRecord& record) {
  // This test also guarantees that the facia used in the next statement exists, since it is true
  // only for one that was found. A member that does not match is left alone and not recalculated.
  if (!HasSameFaciaDataForReplacement(set, record)) return;
  material_missing::FaciaOf(materialData())->ReplaceMaterialData(newSet, record);
  SetToCalculate();
}

void VeskCompMemberClass::UpdateMissingFaciaData(const MaterialDataSetClass& current,
                                                 const MaterialDataSetClass& missing,
                                                 const MaterialDataSetClass& newSet) {
  // No match is tested here: the facia gets all three sets, and a recalculation is asked for
  // whenever there is a facia.
  FaciaDataClass* f = compData.ApplyMaterialToAllSpans ? material_missing::FaciaOf(materialData()) : nullptr;
  if (!f) return;
  f->UpdateMissingMaterialData(current, missing, newSet);
  SetToCalculate();
}

bool VeskCompMemberClass::HasSameDraftSpans(const VeskCompMemberClass& other) const {
  // Compares the span texts and not the lengths, so two texts that differ only by a blank are
  // different.
  return spanList().compare(other.spanList(), Qt::CaseInsensitive) == 0;
}

// ---- automatic size selection ----

namespace {
// The step of the family in force: one data object answers.
template <class Step>
bool StepMaterial(VeskCompMaterialDataClass* m, Step step) {
  if (!m) return false;
  // The step is called with a different type in each case, so it must be a generic lambda that
  // compiles for all three. False means either that the step said so or that the data for the kind
  // is missing.
  switch (m->spanMaterialType()) {
    case smt_Timber:
      return m->timberData() && step(*m->timberData());
    case smt_Steel:
      return m->steelData() && step(*m->steelData());
    case smt_Concrete:
      return m->concreteData() && step(*m->concreteData());
  }
  return false;
}
}  // namespace

void VeskCompMemberClass::SetAutoMaterialProperty() {
  // The lambda returns true itself, so the result only tells whether there was a data object to
  // set. Without one no recalculation is asked for.
  if (StepMaterial(materialData(), [](auto& d) {
        d.SetAutoMaterialProperty();
        return true;
      }))
    SetToCalculate();
}

bool VeskCompMemberClass::SetNextMaterialProperty(const VeskCompAutoSelectClass& selection,
                                                  AutoSelectItemTypeSet item) {
  // False tells the caller that no further size was available, or that there was no data to step.
  auto next = [&](auto& d) { return d.SetNextMaterialProperty(selection, item); };
  bool result = false;
  if (compData.ApplyMaterialToAllSpans) {
    result = StepMaterial(materialData(), next);
  } else {
    // Every span steps; the first that has no next size ends the step.
    result = numberOfMemberSpans() > 0;
    // The result starts as false for a member without spans, so a caller that repeats until false
    // also ends there. The loop condition stops at the first span that cannot go on, and later
    // spans are then not stepped.
    for (int i = 1; i <= numberOfMemberSpans() && result; ++i)
      result = StepMaterial(GetMemberSpan(i)->materialData(), next);
  }
  if (result) SetToCalculate();
  return result;
}

bool VeskCompMemberClass::ResetMaterialProperty(const VeskCompAutoSelectClass& selection,
                                                AutoSelectItemTypeSet item) {
  // Unlike the next-size step, the loop over the spans has no early end, so every span is reset.
  auto reset = [&](auto& d) { return d.ResetMaterialProperty(selection, item); };
  bool result = false;
  if (compData.ApplyMaterialToAllSpans)
    result = StepMaterial(materialData(), reset);
  else
    for (int i = 1; i <= numberOfMemberSpans(); ++i) result = StepMaterial(GetMemberSpan(i)->materialData(), reset);
  if (result) SetToCalculate();
  return result;
}

void VeskCompMemberClass::AutoResetMaterialProperty(AutoSelectItemTypeSet item) {
  // Returns true only because StepMaterial expects an answer; it is not used. Unlike the two steps
  // before, this one does not ask for a recalculation.
  auto keep = [&](auto& d) {
    d.AutoResetMaterialProperty(item);
    return true;
  };
  if (compData.ApplyMaterialToAllSpans)
    StepMaterial(materialData(), keep);
  else
    for (int i = 1; i <= numberOfMemberSpans(); ++i) StepMaterial(GetMemberSpan(i)->materialData(), keep);
}

// ---- undo of the UD-load list ----

void VeskCompMemberClass::SaveItUndoRedoUDLoads(VeskMemoryStream& stream) {
  // Imported lists are left out of the snapshot.
  for (const auto& u : p_UDLoadList)
    if (!u->isImported()) u->SaveIt(stream);
  // The closing 0 is written even when no list was saved, so the snapshot is never empty.
  stream.WriteInt32(0);
}

// Loads find their lists again by name; a list renamed since the snapshot
// comes back under its old name, and its loads by its number.
void VeskCompMemberClass::RestoreItUndoRedoUDLoads(VeskMemoryStream& stream) {
  // The load pointers stay good over the restore because only the list of UD-loads is cleared, not
  // the load collections. The number stands in for the UD-load list itself, whose object is
  // replaced.
  struct Link {
    VeskCompMemberLoadClass* load;
    std::int32_t number;
  };
  QList<Link> links;
  // The single loads are cast so that all three entries have one type, which the braced list
  // needs.
  for (VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get(),
                                                   static_cast<VeskCompMemberLoadCollectionClass*>(
                                                       p_MemberSingleLoadsX.get())})
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      // Has to run before the lists are cleared, as the name can then no longer be read from the
      // list.
      load->StoreSaveData();  // the name of its list while the list is there
      const VeskCompMemberUDLoadClass* list = load->UDLoad();
      // Number 0 marks a load without a list or with its own user list; the loop at the end leaves
      // these alone.
      links.append({load, list && list != load->userUDLoad() ? list->number() : 0});
    }
  // The order matters: the old lists go, the saved ones come in, the member's list is brought up
  // to date, and only then can FixUp find lists by name.
  p_UDLoadList.Clear();
  RestoreItUndoRedoItems(stream);
  UpdateMemberUDLoadList();
  p_MemberLoadsX->FixUp();
  p_MemberLoadsY->FixUp();
  p_MemberSingleLoadsX->FixUp();
  // Only loads still without a list get here. Say list 4 was "Floor" at the snapshot and is "Roof"
  // now: the load looks for "Roof", finds nothing, and number 4 leads to the restored "Floor". Its
  // name is stored in the load, and a second FixUp makes the link.
  for (const Link& link : links)
    if (!link.load->UDLoad() && link.number > 0)
      if (const VeskCompMemberUDLoadClass* list = GetMemberUDLoadByNumber(link.number)) {
        link.load->loadData.UDLVarible.Assign(list->name());
        link.load->FixUp();
      }
  // Asked for once at the end, when every load has had its chance to find its list.
  SetToCalculate();
}
