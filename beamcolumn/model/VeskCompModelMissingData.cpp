// Library names the members use that the libraries lack, their replacement
// and the relinking after a library changed. Deleted members are relinked
// but neither tested nor updated.
#include "CrossingData.h"
#include "FaciaData.h"
#include "MaterialDataSet.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompModel.h"
#include "VeskCompLoadCombinationFactors.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompReinforcement.h"
#include "VeskCompHaunch.h"
#include "VeskCompCope.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskProgress.h"

namespace {

// Null unless the data is there, is timber and holds timber data, so a caller needs only one test
// on the result. The facia itself may also be null, and that passes straight through.
FaciaDataClass* FaciaOf(const VeskCompMaterialDataClass* d) {
  if (!d || d->spanMaterialType() != smt_Timber || !d->timberData()) return nullptr;
  return d->timberData()->faciaData();
}

// Walks the spans of both axes, those for true first, with indexes counted from 1. The result of
// GetMemberXYSpan is dereferenced without a test, so each index up to the count must give a span.
// The count is read again on each turn, so f must not add or remove spans. Although the member is
// const, f may take a span it can change.
template <class F>
void ForEachSpanOf(const VeskCompMemberClass& m, F f) {
  for (bool x : {true, false})
    for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i) f(*m.GetMemberXYSpan(x, i));
}

// The spans of the member's current axis, as the repair form lists them.
template <class F>
void ForEachCurrentSpanOf(const VeskCompMemberClass& m, F f) {
  // Unlike the walk over both axes, this one tests each pointer and passes over an index that
  // gives no span.
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i)
    if (VeskCompMemberSpanClass* s = m.GetMemberSpan(i)) f(*s);
}

// True if f holds for at least one span of either axis. Since f may not be run on all of them, it
// should be a plain test with no side effects.
template <class F>
bool AnySpanOf(const VeskCompMemberClass& m, F f) {
  bool found = false;
  // The walk cannot be broken off, but once found is true the short circuit keeps f from being
  // called again. With three spans on one axis and two on the other and a hit on the second, f
  // runs twice while the walk still visits all five.
  ForEachSpanOf(m, [&](const VeskCompMemberSpanClass& s) { found = found || f(s); });
  return found;
}

}  // namespace

// Looks only at members with one material for all spans; hasMissingMemberSpanMaterialData takes
// the others, so a member's material is reported in one of the two categories and not in both. A
// member without material data counts as missing nothing.
bool VeskCompModelClass::hasMissingMemberMaterialData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans() && m->materialData() && m->materialData()->hasMissingData()) return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberFaciaData() const {
  // As the facia frame lists them: cantilevers whose facia names the library.
  for (VeskCompMemberClass* m : CompMembers())
    if (m->hasMissingFaciaData()) return true;
  return false;
}

// The counterpart of hasMissingMemberMaterialData for members with materials per span. Here the
// member's own material data is not looked at.
bool VeskCompModelClass::hasMissingMemberSpanMaterialData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (!m->applyMaterialToAllSpans() && AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          // A span without material data has no name to look up, so it is not missing anything.
          return s.materialData() && s.materialData()->hasMissingData();
        }))
      return true;
  return false;
}

// Members are not filtered by applyMaterialToAllSpans, since the crossing data is asked of the
// span whichever way the materials are given. UpdateMissingSpanCrossingData walks the same wide
// set.
bool VeskCompModelClass::hasMissingMemberSpanCrossingData() const {
  // A crossing member given by its modulus names nothing in the library.
  for (VeskCompMemberClass* m : CompMembers())
    if (AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          // Null when the span holds no crossing data; the test below then gives false for that
          // span.
          const CrossingDataClass* c = s.heldCrossingData();
          return c && !c->useModulas() && c->hasMissingData();
        }))
      return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberSpanFaciaData() const {
  for (VeskCompMemberClass* m : CompMembers()) {
    // Both conditions are needed: a member without a cantilever is passed over here, and one with
    // a single material belongs to the member category, asked through hasMissingMemberFaciaData.
    if (!m->hasCantilever() || m->applyMaterialToAllSpans()) continue;
    if (AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          const FaciaDataClass* f = FaciaOf(s.materialData());
          // FaciaOf gives null for spans that are not timber, and a facia given by its modulus is
          // not looked up, so neither can make the result true.
          return f && !f->useModulas() && f->hasMissingData();
        }))
      return true;
  }
  return false;
}

// Offers the three sets to the data of each member with one material and lets that data pick out
// what applies. Nothing reports back whether a name was changed, so each member with material data
// is set to calculate, and the model is marked modified even when no member qualified.
void VeskCompModelClass::UpdateMissingMemberMaterialData(const MaterialDataSetClass& currMds,
                                                         const MaterialDataSetClass& missMds,
                                                         const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans() && m->materialData()) {
      m->materialData()->UpdateMissingMaterialData(currMds, missMds, newMds);
      m->SetToCalculate();
    }
  SetModified();
}

// The per-span counterpart of UpdateMissingMemberMaterialData, covering the members that one
// skips.
void VeskCompModelClass::UpdateMissingSpanMaterialData(const MaterialDataSetClass& currMds,
                                                       const MaterialDataSetClass& missMds,
                                                       const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers()) {
    if (m->applyMaterialToAllSpans()) continue;
    // The span can be taken as const here because what changes is the data object behind its
    // pointer, not the span itself.
    ForEachSpanOf(*m, [&](const VeskCompMemberSpanClass& s) {
      if (s.materialData()) s.materialData()->UpdateMissingMaterialData(currMds, missMds, newMds);
    });
    // Done once per member after all its spans, and without regard to whether a span had data to
    // update.
    m->SetToCalculate();
  }
  SetModified();
}

// The members and spans replace through their own operation, which also
// takes the new set's family: a steel member replaced by timber becomes a
// timber member.
void VeskCompModelClass::ReplaceMemberMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                                   const ReplaceMaterialDataRecord& rmd) {
  // No match is tested and no member is set to calculate here; both are left to the member's own
  // call, unlike the span version below, which does these steps itself.
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans()) m->ReplaceMaterialData(mds, newMds, rmd);
  SetModified();
}

// Tests each span against the set being replaced before touching it, so a member of which no span
// matches is neither changed nor set to calculate.
void VeskCompModelClass::ReplaceSpanMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                                 const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers()) {
    if (m->applyMaterialToAllSpans()) continue;
    ForEachSpanOf(*m, [&](VeskCompMemberSpanClass& s) {
      // Leaves the lambda for this span only; the walk goes on to the next one. Replacing without
      // this test would also change spans that use another material.
      if (!s.HasSameMaterialDataForReplacement(mds, rmd)) return;
      s.ReplaceMaterialData(mds, newMds, rmd);
      m->SetToCalculate();
    });
  }
  SetModified();
}

// ---- the other categories: each asks or updates one holder per member,
// span or support and lets the holder decide ----

namespace {
// The sides that the tests over all reinforcement go through. A side left out of this list would
// not be noticed by hasMissingMemberReinforcementGroupsData and its three siblings, though it
// could still be asked for by itself.
constexpr BarSubgroupTypeSet kBarGroups[] = {bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right, bsgt_User};

// Null for data that is absent, is not concrete or has no concrete part. The missing tests and the
// replacements both use this to leave other spans alone.
const VeskCompReinforcementClass* ConcreteBars(const VeskCompMaterialDataClass* d) {
  return d && d->spanMaterialType() == smt_Concrete && d->concreteData() ? d->concreteData()->reinforcement()
                                                                          : nullptr;
}

// The same walk as ForEachSpanOf, for supports: both axes, indexes from 1, and a support required
// at each index because the pointer is not tested.
template <class F>
void ForEachSupportOf(const VeskCompMemberClass& m, F f) {
  for (bool x : {true, false})
    for (int i = 1; i <= m.GetNumberOfMemberXYSupports(x); ++i) f(*m.GetMemberXYSupport(x, i));
}

// Null when the member cannot apply a base plate, even if its support still holds one, and when
// there is no axial support. The test, the update and the replacement all go through here, so they
// agree on which plates count.
VeskCompAxialSupportMaterialDataClass* BasePlateOf(const VeskCompMemberClass& m) {
  return m.canApplyBasePlate() && m.axialMemberSupport() ? m.axialMemberSupport()->basePlate() : nullptr;
}

// Gives what the span holds, which may be null; the caller has to test it. The flag chooses
// between haunch one (true) and haunch two (false).
VeskCompHaunchClass* HaunchOf(const VeskCompMemberSpanClass& s, bool first) {
  return s.heldHaunch(first);
}

// Copes of timber and steel spans: a concrete span's cope names no library
// item, and a cope a span does not hold is a default one that names none.
VeskCompCopeClass* CopeNamingLibraryOf(const VeskCompMemberSpanClass& s, bool first) {
  // The material kind is tested before the cope is fetched, so a cope still held by a concrete
  // span is ignored by the test, the update and the replacement alike.
  const VeskCompMaterialDataClass* d = s.materialData();
  if (!d || (d->spanMaterialType() != smt_Steel && d->spanMaterialType() != smt_Timber)) return nullptr;
  return s.heldCope(first);
}
}  // namespace

bool VeskCompModelClass::hasMissingMemberMaterialBuildUpData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->hasMissingMaterialBuildUpData()) return true;
  return false;
}

// Asks about one side only. The member makes the decision, including which of its materials count,
// so no filter on applyMaterialToAllSpans stands here.
bool VeskCompModelClass::GetHasMissingMemberReinforcementGroupData(BarSubgroupTypeSet bsgt) const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->GetHasMissingReinforcementGroupData(bsgt)) return true;
  return false;
}

bool VeskCompModelClass::GetHasMissingMemberReinforcementBarData(BarSubgroupTypeSet bsgt) const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->GetHasMissingReinforcementBarData(bsgt)) return true;
  return false;
}

// Each side means a fresh pass over the members, and the first hit ends it. If only bsgt_Right has
// a missing group, the passes for bottom, left and top find nothing, the fourth returns true and
// bsgt_User is not asked.
bool VeskCompModelClass::hasMissingMemberReinforcementGroupsData() const {
  for (BarSubgroupTypeSet g : kBarGroups)
    if (GetHasMissingMemberReinforcementGroupData(g)) return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberReinforcementBarsData() const {
  for (BarSubgroupTypeSet g : kBarGroups)
    if (GetHasMissingMemberReinforcementBarData(g)) return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberHoleReinforcementData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->hasMissingHoleReinforcementData()) return true;
  return false;
}

// Build-up data has its own test beside hasMissingData, so a span can be complete in one and
// missing in the other. Members with one material are left to hasMissingMemberMaterialBuildUpData.
bool VeskCompModelClass::hasMissingMemberSpanMaterialBuildUpData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (!m->applyMaterialToAllSpans() && AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          return s.materialData() && s.materialData()->hasMissingBuildUpData();
        }))
      return true;
  return false;
}

// Members with one material are included, because haunches belong to the span.
bool VeskCompModelClass::HasMissingSpanHaunchData(bool first) const {
  for (VeskCompMemberClass* m : CompMembers())
    if (AnySpanOf(*m, [first](const VeskCompMemberSpanClass& s) {
          const VeskCompHaunchClass* h = HaunchOf(s, first);
          // A haunch that is held but not applied is not reported, even if its name is absent from
          // the library.
          return h && h->apply() && h->hasMissingData();
        }))
      return true;
  return false;
}

// Works as the haunch test does, but fetches the cope through CopeNamingLibraryOf, which also
// rules out spans that are neither steel nor timber.
bool VeskCompModelClass::HasMissingSpanCopeData(bool first) const {
  for (VeskCompMemberClass* m : CompMembers())
    if (AnySpanOf(*m, [first](const VeskCompMemberSpanClass& s) {
          const VeskCompCopeClass* c = CopeNamingLibraryOf(s, first);
          return c && c->apply() && c->hasMissingData();
        }))
      return true;
  return false;
}

namespace {
// A concrete span of a member with materials per span whose bars fail the
// test for the group.
bool AnySpanBarsMissing(const std::vector<VeskCompMemberClass*>& members, BarSubgroupTypeSet bsgt,
                        bool (VeskCompReinforcementClass::*missing)(BarSubgroupTypeSet) const) {
  // The test comes in as a pointer to a member function, so that groups and bars share one walk
  // and one choice of spans.
  for (VeskCompMemberClass* m : members)
    if (!m->applyMaterialToAllSpans() && AnySpanOf(*m, [&](const VeskCompMemberSpanClass& s) {
          const VeskCompReinforcementClass* r = ConcreteBars(s.materialData());
          // The null test must come first, since a span that is not concrete gives no
          // reinforcement to call through.
          return r && (r->*missing)(bsgt);
        }))
      return true;
  return false;
}
}  // namespace

// Differs from the bar version below only in the test handed to the shared walk; a change to which
// spans count belongs in AnySpanBarsMissing.
bool VeskCompModelClass::GetHasMissingMemberSpanReinforcementGroupData(BarSubgroupTypeSet bsgt) const {
  return AnySpanBarsMissing(CompMembers(), bsgt, &VeskCompReinforcementClass::GetHasMissingBarGroupData);
}

bool VeskCompModelClass::GetHasMissingMemberSpanReinforcementBarData(BarSubgroupTypeSet bsgt) const {
  return AnySpanBarsMissing(CompMembers(), bsgt, &VeskCompReinforcementClass::GetHasMissingBarData);
}

// Runs the per-span test side by side through kBarGroups, again ending at the first side with a
// hit.
bool VeskCompModelClass::hasMissingMemberSpanReinforcementGroupsData() const {
  for (BarSubgroupTypeSet g : kBarGroups)
    if (GetHasMissingMemberSpanReinforcementGroupData(g)) return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberSpanReinforcementBarsData() const {
  for (BarSubgroupTypeSet g : kBarGroups)
    if (GetHasMissingMemberSpanReinforcementBarData(g)) return true;
  return false;
}

// Supports are asked in every member of CompMembers, whether or not it has one material for its
// spans, since a support has material data of its own.
bool VeskCompModelClass::hasMissingMemberSupportMaterialData() const {
  for (VeskCompMemberClass* m : CompMembers()) {
    // Starts afresh for each member. The walk over its supports runs to the end, but the short
    // circuit below stops the asking after the first hit, and later members are then not visited.
    bool found = false;
    ForEachSupportOf(*m, [&found](const VeskCompMemberSupportClass& s) {
      found = found || (s.materialData() && s.materialData()->hasMissingData());
    });
    if (found) return true;
  }
  return false;
}

// A member for which BasePlateOf gives null is passed over, so a plate that cannot be applied is
// not reported.
bool VeskCompModelClass::hasMissingMemberSupportBasePlateData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (const VeskCompAxialSupportMaterialDataClass* plate = BasePlateOf(*m); plate && plate->hasMissingData())
      return true;
  return false;
}

bool VeskCompModelClass::hasMissingLoadUDLData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->hasMissingLoadUDLData()) return true;
  return false;
}

bool VeskCompModelClass::hasMissingLoadLCHeadingsData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->hasMissingLoadLCHeadingsData()) return true;
  return false;
}

// Joins the categories answered per member; evaluation stops at the first true one. A new category
// has to be added to this chain, or a missing name in it goes unseen by callers of this method.
bool VeskCompModelClass::hasMissingMemberData() const {
  return hasMissingMemberMaterialData() || hasMissingMemberFaciaData() || hasMissingMemberHoleReinforcementData() ||
         hasMissingMemberMaterialBuildUpData() || hasMissingMemberReinforcementGroupsData() ||
         hasMissingMemberReinforcementBarsData();
}

// Crossings, haunches and copes are found here even for members with one material, while the
// material, facia, build-up and reinforcement terms look only at members with materials per span.
bool VeskCompModelClass::hasMissingMemberSpanData() const {
  return hasMissingMemberSpanMaterialData() || hasMissingMemberSpanCrossingData() ||
         hasMissingMemberSpanFaciaData() || hasMissingMemberSpanMaterialBuildUpData() ||
         hasMissingMemberSpanHaunchOneData() || hasMissingMemberSpanHaunchTwoData() ||
         hasMissingMemberSpanCopeOneData() || hasMissingMemberSpanCopeTwoData() ||
         hasMissingMemberSpanReinforcementGroupsData() || hasMissingMemberSpanReinforcementBarsData();
}

bool VeskCompModelClass::hasMissingMemberSupportData() const {
  return hasMissingMemberSupportMaterialData() || hasMissingMemberSupportBasePlateData();
}

bool VeskCompModelClass::hasMissingLoadData() const { return hasMissingLoadUDLData() || hasMissingLoadLCHeadingsData(); }

// Answers true when there is nothing to look in: with no library, or a library without a
// collection of headings, any name passes. Only a collection that is present and lacks the name
// gives false.
bool VeskCompModelClass::HasCommonHeading(const QString& name) const {
  const VeskCompCommonDataCollectionClass* library = compCommonDataCollection();
  const VeskCompLCFactorsCollectionClass* headings = library ? library->LCFactorsCollection() : nullptr;
  // Case ignored, as every lookup of a heading by name.
  return !headings || headings->GetLoadCombinationFactorsByName(name);
}

// Every member of CompMembers gets the call, with no filter here; which facia is affected is for
// the member to decide.
void VeskCompModelClass::UpdateMissingMemberFaciaData(const MaterialDataSetClass& currMds,
                                                      const MaterialDataSetClass& missMds,
                                                      const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers()) m->UpdateMissingFaciaData(currMds, missMds, newMds);
  SetModified();
}

// Takes only members with one material; UpdateMissingSpanMaterialBuildUpData takes the rest. Both
// have to run to cover a model that mixes the two kinds.
void VeskCompModelClass::UpdateMissingMemberMaterialBuildUpData(const MaterialDataSetClass& currMds,
                                                                const MaterialDataSetClass& missMds,
                                                                const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans()) m->UpdateMissingMaterialBuildUpData(currMds, missMds, newMds);
  SetModified();
}

// Handles one side per call, so updating all sides takes one call for each. Members with materials
// per span need UpdateMissingSpanReinforcementGroupData.
void VeskCompModelClass::UpdateMissingMemberReinforcementGroupData(const MaterialDataSetClass& currMds,
                                                                   const MaterialDataSetClass& missMds,
                                                                   const MaterialDataSetClass& newMds,
                                                                   BarSubgroupTypeSet bsgt) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans()) m->UpdateMissingReinforcementGroupData(currMds, missMds, newMds, bsgt);
  SetModified();
}

void VeskCompModelClass::UpdateMissingMemberReinforcementBarData(const MaterialDataSetClass& currMds,
                                                                 const MaterialDataSetClass& missMds,
                                                                 const MaterialDataSetClass& newMds,
                                                                 BarSubgroupTypeSet bsgt) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans()) m->UpdateMissingReinforcementBarData(currMds, missMds, newMds, bsgt);
  SetModified();
}

namespace {
// Every span of the members the filter takes, each then set to calculate.
template <class Keep, class F>
void ForSpansOfMembers(const std::vector<VeskCompMemberClass*>& members, Keep keep, F f) {
  for (VeskCompMemberClass* m : members) {
    // The filter is asked once per member, before its spans, so a member is taken or left as a
    // whole.
    if (!keep(*m)) continue;
    for (bool x : {true, false})
      for (int i = 1; i <= m->GetNumberOfMemberXYSpans(x); ++i) f(*m->GetMemberXYSpan(x, i));
  }
}
// For data that a span has however the materials are given: crossings, haunches and copes.
const auto kEveryMember = [](const VeskCompMemberClass&) { return true; };
// For data that hangs on the span's own material: facia, build-up and reinforcement. It keeps
// these calls away from the members handled by the member versions.
const auto kPerSpanMaterial = [](const VeskCompMemberClass& m) { return !m.applyMaterialToAllSpans(); };
}  // namespace

void VeskCompModelClass::UpdateMissingSpanCrossingData(const MaterialDataSetClass& currMds,
                                                       const MaterialDataSetClass& missMds,
                                                       const MaterialDataSetClass& newMds) {
  ForSpansOfMembers(CompMembers(), kEveryMember,
                    [&](VeskCompMemberSpanClass& s) { s.UpdateMissingCrossingData(currMds, missMds, newMds); });
  SetModified();
}

// Spans of members with one material are left out here, as they are in
// hasMissingMemberSpanFaciaData.
void VeskCompModelClass::UpdateMissingSpanFaciaData(const MaterialDataSetClass& currMds,
                                                    const MaterialDataSetClass& missMds,
                                                    const MaterialDataSetClass& newMds) {
  ForSpansOfMembers(CompMembers(), kPerSpanMaterial,
                    [&](VeskCompMemberSpanClass& s) { s.UpdateMissingFaciaData(currMds, missMds, newMds); });
  SetModified();
}

void VeskCompModelClass::UpdateMissingSpanMaterialBuildUpData(const MaterialDataSetClass& currMds,
                                                              const MaterialDataSetClass& missMds,
                                                              const MaterialDataSetClass& newMds) {
  ForSpansOfMembers(CompMembers(), kPerSpanMaterial, [&](VeskCompMemberSpanClass& s) {
    s.UpdateMissingMaterialBuildUpData(currMds, missMds, newMds);
  });
  SetModified();
}

void VeskCompModelClass::UpdateMissingSpanHaunchData(const MaterialDataSetClass& currMds,
                                                     const MaterialDataSetClass& missMds,
                                                     const MaterialDataSetClass& newMds, bool updateHaunchOne) {
  ForSpansOfMembers(CompMembers(), kEveryMember, [&](VeskCompMemberSpanClass& s) {
    // The order of arguments differs from this method's own: the span takes the flag before
    // newMds. The cope and reinforcement calls below do the same with their flag and side.
    s.UpdateMissingHaunchData(currMds, missMds, updateHaunchOne, newMds);
  });
  SetModified();
}

void VeskCompModelClass::UpdateMissingSpanCopeData(const MaterialDataSetClass& currMds,
                                                   const MaterialDataSetClass& missMds,
                                                   const MaterialDataSetClass& newMds, bool updateCopeOne) {
  ForSpansOfMembers(CompMembers(), kEveryMember, [&](VeskCompMemberSpanClass& s) {
    // The guard limits the update to steel and timber spans that hold the cope. It does not ask
    // apply(), so a cope held but not applied is updated too, although HasMissingSpanCopeData
    // would not report it.
    if (CopeNamingLibraryOf(s, updateCopeOne)) s.UpdateMissingCopeData(currMds, missMds, updateCopeOne, newMds);
  });
  SetModified();
}

void VeskCompModelClass::UpdateMissingSpanReinforcementGroupData(const MaterialDataSetClass& currMds,
                                                                 const MaterialDataSetClass& missMds,
                                                                 const MaterialDataSetClass& newMds,
                                                                 BarSubgroupTypeSet bsgt) {
  ForSpansOfMembers(CompMembers(), kPerSpanMaterial, [&](VeskCompMemberSpanClass& s) {
    s.UpdateMissingReinforcementGroupData(currMds, missMds, bsgt, newMds);
  });
  SetModified();
}

void VeskCompModelClass::UpdateMissingSpanReinforcementBarData(const MaterialDataSetClass& currMds,
                                                               const MaterialDataSetClass& missMds,
                                                               const MaterialDataSetClass& newMds,
                                                               BarSubgroupTypeSet bsgt) {
  ForSpansOfMembers(CompMembers(), kPerSpanMaterial, [&](VeskCompMemberSpanClass& s) {
    s.UpdateMissingReinforcementBarData(currMds, missMds, bsgt, newMds);
  });
  SetModified();
}

// All supports of both axes are offered the sets, with those without material data skipped.
void VeskCompModelClass::UpdateMissingSupportMaterialData(const MaterialDataSetClass& currMds,
                                                          const MaterialDataSetClass& missMds,
                                                          const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers()) {
    ForEachSupportOf(*m, [&](const VeskCompMemberSupportClass& s) {
      if (s.materialData()) s.materialData()->UpdateMissingMaterialData(currMds, missMds, newMds);
    });
    // Each member is set to calculate here, including one whose supports had no data; the base
    // plate update below marks only members that have a plate.
    m->SetToCalculate();
  }
  SetModified();
}

void VeskCompModelClass::UpdateMissingMemberAxialSupportBasePlateData(const MaterialDataSetClass& currMds,
                                                                      const MaterialDataSetClass& missMds,
                                                                      const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers())
    if (VeskCompAxialSupportMaterialDataClass* plate = BasePlateOf(*m)) {
      plate->UpdateMissingMaterialData(currMds, missMds, newMds);
      m->SetToCalculate();
    }
  SetModified();
}

// Both the kind of member and the match are tested first, so a member with another facia, or with
// materials per span, is left as it was.
void VeskCompModelClass::ReplaceMemberFaciaData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                                const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans() && m->HasSameFaciaDataForReplacement(mds, rmd)) m->ReplaceFaciData(mds, newMds, rmd);
  SetModified();
}

// Each span is matched on its own, so two spans of one member can end differently: the one naming
// the replaced crossing is changed, the other keeps its own.
void VeskCompModelClass::ReplaceSpanCrossingData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                                 const ReplaceMaterialDataRecord& rmd) {
  ForSpansOfMembers(CompMembers(), kEveryMember, [&](VeskCompMemberSpanClass& s) {
    if (s.HasSameCrossingDataForReplacement(mds, rmd)) s.ReplaceCrossingData(mds, newMds, rmd);
  });
  SetModified();
}

void VeskCompModelClass::ReplaceSpanFaciaData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                              const ReplaceMaterialDataRecord& rmd) {
  ForSpansOfMembers(CompMembers(), kPerSpanMaterial, [&](VeskCompMemberSpanClass& s) {
    if (s.HasSameFaciaDataForReplacement(mds, rmd)) s.ReplaceFaciaData(mds, newMds, rmd);
  });
  SetModified();
}

void VeskCompModelClass::ReplaceSpanHaunchData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                               const ReplaceMaterialDataRecord& rmd, bool updateHaunchOne) {
  ForSpansOfMembers(CompMembers(), kEveryMember, [&](VeskCompMemberSpanClass& s) {
    // The flag must be the same in the test and in the replacement, or a match on one haunch would
    // change the other. It stands last in the first call but before rmd in the second.
    if (s.HasSameHaunchDataForReplacement(mds, rmd, updateHaunchOne))
      s.ReplaceHaunchData(mds, newMds, updateHaunchOne, rmd);
  });
  SetModified();
}

void VeskCompModelClass::ReplaceSpanCopeData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                             const ReplaceMaterialDataRecord& rmd, bool updateCopeOne) {
  ForSpansOfMembers(CompMembers(), kEveryMember, [&](VeskCompMemberSpanClass& s) {
    // The guard runs before the match, so a span without a cope of its own, or a concrete one, is
    // not asked at all.
    if (CopeNamingLibraryOf(s, updateCopeOne) && s.HasSameCopeDataForReplacement(mds, rmd, updateCopeOne))
      s.ReplaceCopeData(mds, newMds, updateCopeOne, rmd);
  });
  SetModified();
}

void VeskCompModelClass::ReplaceSupportMaterialData(const MaterialDataSetClass& mds,
                                                    const MaterialDataSetClass& newMds,
                                                    const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers())
    ForEachSupportOf(*m, [&](const VeskCompMemberSupportClass& s) {
      if (s.materialData() && s.materialData()->HasSameMaterialDataForReplacement(mds, rmd)) {
        // Only the new set is passed, unlike the call on spans; the match with the old one has
        // already been made in the condition above.
        s.materialData()->ReplaceMaterialData(newMds, rmd);
        m->SetToCalculate();
      }
    });
  SetModified();
}

// Follows the same steps as ReplaceSupportMaterialData, for the single plate of a member: match,
// replace, then set that member to calculate. Members whose plate does not match keep their
// results.
void VeskCompModelClass::ReplaceMemberAxialSupportBasePlateData(const MaterialDataSetClass& mds,
                                                                const MaterialDataSetClass& newMds,
                                                                const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers())
    if (VeskCompAxialSupportMaterialDataClass* plate = BasePlateOf(*m);
        plate && plate->HasSameMaterialDataForReplacement(mds, rmd)) {
      plate->ReplaceMaterialData(newMds, rmd);
      m->SetToCalculate();
    }
  SetModified();
}

// No match is tested here before the call, so the member gets rmd and has to tell for itself
// whether its build-up is concerned.
void VeskCompModelClass::ReplaceMemberMaterialBuildUpData(const MaterialDataSetClass& mds,
                                                          const MaterialDataSetClass& newMds,
                                                          const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans()) m->ReplaceMaterialBuildUpData(mds, newMds, rmd);
  SetModified();
}

void VeskCompModelClass::ReplaceSpanMaterialBuildUpData(const MaterialDataSetClass& mds,
                                                        const MaterialDataSetClass& newMds,
                                                        const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers()) {
    if (m->applyMaterialToAllSpans()) continue;
    // Goes through the spans of the current axis only, where the facia, crossing, haunch and cope
    // replacements go through both axes.
    ForEachCurrentSpanOf(*m, [&](VeskCompMemberSpanClass& s) { s.ReplaceMaterialBuildUpData(mds, newMds, rmd); });
    m->SetToCalculate();
  }
  SetModified();
}

namespace {
using MemberBarsCall = void (VeskCompMemberClass::*)(const MaterialDataSetClass&, const MaterialDataSetClass&,
                                                     BarSubgroupTypeSet, const ReplaceMaterialDataRecord&);
using SpanBarsCall = void (VeskCompMemberSpanClass::*)(const MaterialDataSetClass&, const MaterialDataSetClass&,
                                                       BarSubgroupTypeSet, const ReplaceMaterialDataRecord&);

// The bars of one side in the members of one material (their own call
// marks them to calculate), or in the concrete spans of the others.
void ReplaceBarsOf(const std::vector<VeskCompMemberClass*>& members, MemberBarsCall memberCall, SpanBarsCall spanCall,
                   const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds, BarSubgroupTypeSet bsgt,
                   const ReplaceMaterialDataRecord& rmd) {
  // Each caller gives one of the two calls and null for the other, and that choice decides which
  // kind of member is handled. With a null spanCall, members with materials per span are passed
  // over and not set to calculate.
  for (VeskCompMemberClass* m : members) {
    if (m->applyMaterialToAllSpans()) {
      if (memberCall) (m->*memberCall)(mds, newMds, bsgt, rmd);
      // Stands outside the test on memberCall, so that a member with one material does not fall
      // through to the span part when only spanCall was given.
      continue;
    }
    if (!spanCall) continue;
    ForEachCurrentSpanOf(*m, [&](VeskCompMemberSpanClass& s) {
      // Spans of other materials are skipped, so in a member with one concrete and one steel span
      // only the concrete one gets the call.
      if (ConcreteBars(s.materialData())) (s.*spanCall)(mds, newMds, bsgt, rmd);
    });
    // The member is set to calculate even if none of its spans was concrete.
    m->SetToCalculate();
  }
}
}  // namespace

// Passing null for the span call limits this to members with one material;
// ReplaceSpanReinforcementGroupData is its counterpart for the others.
void VeskCompModelClass::ReplaceMemberReinforcementGroupData(const MaterialDataSetClass& mds,
                                                             const MaterialDataSetClass& newMds,
                                                             BarSubgroupTypeSet bsgt,
                                                             const ReplaceMaterialDataRecord& rmd) {
  ReplaceBarsOf(CompMembers(), &VeskCompMemberClass::ReplaceReinforcementGroupData, nullptr, mds, newMds, bsgt, rmd);
  SetModified();
}

void VeskCompModelClass::ReplaceMemberReinforcementBarData(const MaterialDataSetClass& mds,
                                                           const MaterialDataSetClass& newMds,
                                                           BarSubgroupTypeSet bsgt,
                                                           const ReplaceMaterialDataRecord& rmd) {
  ReplaceBarsOf(CompMembers(), &VeskCompMemberClass::ReplaceReinforcementBarData, nullptr, mds, newMds, bsgt, rmd);
  SetModified();
}

void VeskCompModelClass::ReplaceSpanReinforcementGroupData(const MaterialDataSetClass& mds,
                                                           const MaterialDataSetClass& newMds,
                                                           BarSubgroupTypeSet bsgt,
                                                           const ReplaceMaterialDataRecord& rmd) {
  ReplaceBarsOf(CompMembers(), nullptr, &VeskCompMemberSpanClass::ReplaceReinforcementGroupData, mds, newMds, bsgt,
                rmd);
  SetModified();
}

// Passing null for the member call limits this to members with materials per span.
void VeskCompModelClass::ReplaceSpanReinforcementBarData(const MaterialDataSetClass& mds,
                                                         const MaterialDataSetClass& newMds,
                                                         BarSubgroupTypeSet bsgt,
                                                         const ReplaceMaterialDataRecord& rmd) {
  ReplaceBarsOf(CompMembers(), nullptr, &VeskCompMemberSpanClass::ReplaceReinforcementBarData, mds, newMds, bsgt, rmd);
  SetModified();
}

namespace {
// The reinforcement of each hole of the member that applies one.
template <class F>
void ForEachHoleReinforcementOf(const VeskCompMemberClass& m, F f) {
  // Holes count from 1. A missing hole, a hole without reinforcement and reinforcement not set to
  // apply are all passed over, so f can rely on getting one in use.
  for (int h = 1; h <= m.numberOfMemberHoles(); ++h)
    if (VeskCompMemberHoleClass* hole = m.GetMemberHole(h))
      if (VeskCompHoleReinforcementClass* r = hole->reinforcement(); r && r->toApply()) f(*r);
}
}  // namespace

// Members are not filtered by how their materials are given. Each hole is matched by itself, and
// the member is set to calculate only when at least one of its holes was replaced.
void VeskCompModelClass::ReplaceMemberHoleMaterialData(const MaterialDataSetClass& mds,
                                                       const MaterialDataSetClass& newMds,
                                                       const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers())
    ForEachHoleReinforcementOf(*m, [&](VeskCompHoleReinforcementClass& r) {
      if (!r.HasSameMaterialDataForReplacement(mds, rmd)) return;
      r.ReplaceMaterialData(mds, newMds, rmd);
      m->SetToCalculate();
    });
  SetModified();
}

void VeskCompModelClass::UpdateMissingMemberHoleMaterialData(const MaterialDataSetClass& currMds,
                                                             const MaterialDataSetClass& missMds,
                                                             const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers())
    ForEachHoleReinforcementOf(*m, [&](VeskCompHoleReinforcementClass& r) {
      r.UpdateMissingMaterialData(currMds, missMds, newMds);
      // Reached for each applied reinforcement, so a member with three such holes is marked three
      // times and a member without any is not marked.
      m->SetToCalculate();
    });
  SetModified();
}

// Stores the data of the member and of its spans without asking applyMaterialToAllSpans, so both
// levels are covered whichever is in use. It passes true to CompMembers, unlike the tests and
// updates, and does not mark the model modified.
void VeskCompModelClass::StoreSaveMaterialData() {
  for (VeskCompMemberClass* m : CompMembers(true)) {
    if (m->materialData()) m->materialData()->StoreSaveMaterialData();
    ForEachSpanOf(*m, [](const VeskCompMemberSpanClass& s) {
      if (s.materialData()) s.materialData()->StoreSaveMaterialData();
    });
  }
}

// Runs the common model's relinking, then goes through the current and the deleted members alike.
// Member, span and support data are all relinked, whether or not the member has one material for
// all spans. Nothing is set to calculate here; UpdateOnMaterialDataChanged does that afterwards.
void VeskCompModelClass::FixUpMaterialData(VeskProgressClass* progress) {
  VeskCommonModelClass::FixUpMaterialData(progress);
  for (const auto* list : {&memberList(), &deletedMemberList()}) {
    // An empty list starts no progress run, so its range is never 0 to 0.
    if (list->count() == 0) continue;
    StartProgress(progress, QStringLiteral("Update Timber Material data "), 0, list->count());
    int i = 0;
    for (const auto& member : *list) {
      // Advanced before the cast, so a member of another type also counts. With three members the
      // positions are 1, 2 and 3, and the last one meets the count given at the start.
      SetProgressPosition(progress, ++i);
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(member.get())) {
        if (m->materialData()) m->materialData()->FixUp();
        ForEachSpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          if (s.materialData()) s.materialData()->FixUp();
        });
        // Supports name their grades too: a grade an editor deleted
        // becomes their missing name.
        ForEachSupportOf(*m, [](const VeskCompMemberSupportClass& s) {
          if (s.materialData()) s.materialData()->FixUp();
        });
      }
    }
  }
}

// Takes three steps whose order matters: tell the members and flag their materials for validation,
// relink the names, then look for missing ones. Looking before the relinking would overlook names
// that only become missing through it.
void VeskCompModelClass::UpdateOnMaterialDataChanged(VeskProgressClass* progress) {
  // The object needs its name: an unnamed one would be destroyed at the end of this statement,
  // while this one lasts until the method returns and so spans all the steps below.
  const DesignUnsetHold together(this, DesignUnsetHold::Defer);
  for (const auto& member : memberList()) {
    // Called for members of any type in the list, while the flag on the next line is set only on
    // those the cast accepts.
    member->UpdateOnMaterialDataChanged();
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(member.get())) m->compData.ValidateMaterials = true;
  }
  FixUpMaterialData(progress);
  for (VeskCompMemberClass* m : CompMembers()) {
    // Both the member's own data and its spans are asked, without regard to
    // applyMaterialToAllSpans. A member whose own material is found but whose second span names a
    // missing one is therefore set to calculate.
    const bool missing = (m->materialData() && m->materialData()->hasMissingData()) ||
                         AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
                           return s.materialData() && s.materialData()->hasMissingData();
                         });
    if (missing) m->SetToCalculate();
    // Done for each member, missing data or not, and after the relinking, so it works from the
    // relinked materials.
    m->UpdateTreatmentList();
  }
}

// Only raises the flag. It neither relinks names, nor sets members to calculate, nor marks the
// model modified.
void VeskCompModelClass::SetMembersToValidateMaterial() {
  for (VeskCompMemberClass* m : CompMembers()) m->compData.ValidateMaterials = true;
}
