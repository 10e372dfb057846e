// Library names the members use that the libraries lack, their replacement
// and the relinking after a library changed. Deleted members are relinked
// but neither tested nor updated.
#include "CrossingData.h"
#include "FaciaData.h"
#include "MaterialDataSet.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompModel.h"
#include "VeskProgress.h"

namespace {

FaciaDataClass* FaciaOf(const VeskCompMaterialDataClass* d) {
  if (!d || d->spanMaterialType() != smt_Timber || !d->timberData()) return nullptr;
  return d->timberData()->faciaData();
}

template <class F>
void ForEachSpanOf(const VeskCompMemberClass& m, F f) {
  for (bool x : {true, false})
    for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i) f(*m.GetMemberXYSpan(x, i));
}

template <class F>
bool AnySpanOf(const VeskCompMemberClass& m, F f) {
  bool found = false;
  ForEachSpanOf(m, [&](const VeskCompMemberSpanClass& s) { found = found || f(s); });
  return found;
}

}  // namespace

bool VeskCompModelClass::hasMissingMemberMaterialData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans() && m->materialData() && m->materialData()->hasMissingData()) return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberFaciaData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans())
      if (FaciaDataClass* f = FaciaOf(m->materialData()); f && f->hasMissingData()) return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberSpanMaterialData() const {
  for (VeskCompMemberClass* m : CompMembers())
    if (!m->applyMaterialToAllSpans() && AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          return s.materialData() && s.materialData()->hasMissingData();
        }))
      return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberSpanCrossingData() const {
  // A crossing member given by its modulus names nothing in the library.
  for (VeskCompMemberClass* m : CompMembers())
    if (AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          const CrossingDataClass* c = s.crossingData();
          return c && !c->useModulas() && c->hasMissingData();
        }))
      return true;
  return false;
}

bool VeskCompModelClass::hasMissingMemberSpanFaciaData() const {
  for (VeskCompMemberClass* m : CompMembers()) {
    if (!m->hasCantilever() || m->applyMaterialToAllSpans()) continue;
    if (AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          const FaciaDataClass* f = FaciaOf(s.materialData());
          return f && !f->useModulas() && f->hasMissingData();
        }))
      return true;
  }
  return false;
}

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

void VeskCompModelClass::UpdateMissingSpanMaterialData(const MaterialDataSetClass& currMds,
                                                       const MaterialDataSetClass& missMds,
                                                       const MaterialDataSetClass& newMds) {
  for (VeskCompMemberClass* m : CompMembers()) {
    if (m->applyMaterialToAllSpans()) continue;
    ForEachSpanOf(*m, [&](const VeskCompMemberSpanClass& s) {
      if (s.materialData()) s.materialData()->UpdateMissingMaterialData(currMds, missMds, newMds);
    });
    m->SetToCalculate();
  }
  SetModified();
}

void VeskCompModelClass::ReplaceMemberMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                                   const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers())
    if (m->applyMaterialToAllSpans() && m->materialData() && m->materialData()->HasSameDataForReplacement(mds, rmd)) {
      m->materialData()->ReplaceMaterialData(newMds, rmd);
      m->SetToCalculate();
    }
  SetModified();
}

void VeskCompModelClass::ReplaceSpanMaterialData(const MaterialDataSetClass& mds, const MaterialDataSetClass& newMds,
                                                 const ReplaceMaterialDataRecord& rmd) {
  for (VeskCompMemberClass* m : CompMembers()) {
    if (m->applyMaterialToAllSpans()) continue;
    ForEachSpanOf(*m, [&](const VeskCompMemberSpanClass& s) {
      if (s.materialData() && s.materialData()->HasSameDataForReplacement(mds, rmd)) {
        s.materialData()->ReplaceMaterialData(newMds, rmd);
        m->SetToCalculate();
      }
    });
  }
  SetModified();
}

void VeskCompModelClass::StoreSaveMaterialData() {
  for (const auto* list : {&memberList(), &deletedMemberList()})
    for (const auto& member : *list)
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(member.get())) {
        if (m->materialData()) m->materialData()->StoreSaveMaterialData();
        ForEachSpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          if (s.materialData()) s.materialData()->StoreSaveMaterialData();
        });
      }
}

void VeskCompModelClass::FixUpMaterialData(VeskProgressClass* progress) {
  VeskCommonModelClass::FixUpMaterialData(progress);
  for (const auto* list : {&memberList(), &deletedMemberList()}) {
    if (list->count() == 0) continue;
    StartProgress(progress, QStringLiteral("Update Timber Material data "), 0, list->count());
    int i = 0;
    for (const auto& member : *list) {
      SetProgressPosition(progress, ++i);
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(member.get())) {
        if (m->materialData()) m->materialData()->FixUp();
        ForEachSpanOf(*m, [](const VeskCompMemberSpanClass& s) {
          if (s.materialData()) s.materialData()->FixUp();
        });
      }
    }
  }
}

void VeskCompModelClass::UpdateOnMaterialDataChanged(VeskProgressClass* progress) {
  for (const auto& member : memberList()) {
    member->UpdateOnMaterialDataChanged();
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(member.get())) m->compData.ValidateMaterials = true;
  }
  FixUpMaterialData(progress);
  for (VeskCompMemberClass* m : CompMembers()) {
    const bool missing = (m->materialData() && m->materialData()->hasMissingData()) ||
                         AnySpanOf(*m, [](const VeskCompMemberSpanClass& s) {
                           return s.materialData() && s.materialData()->hasMissingData();
                         });
    if (missing) m->SetToCalculate();
    m->UpdateTreatmentList();
  }
}

void VeskCompModelClass::SetMembersToValidateMaterial() {
  for (VeskCompMemberClass* m : CompMembers()) m->compData.ValidateMaterials = true;
}
