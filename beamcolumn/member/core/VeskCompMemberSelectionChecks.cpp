// Two member-level checks the editors ask: whether the automatic size
// selection has a preferred value for every step it takes, and whether
// another framing-plan member bears on this one.
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "TimberMaterial.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskJobModelServices.h"
#include "VeskLine.h"
#include "VeskNode.h"

namespace member_selection_checks {

AutoSelectTypeSet SelectionKindOf(const VeskCompMaterialDataClass& data) {
  switch (data.spanMaterialType()) {
    case smt_Timber: {
      const TimberMaterialClass* m = data.timberData() ? data.timberData()->material() : nullptr;
      // Every manufactured product is chosen by its codes, as the dialogs
      // offer it: webbed beams and panels as well as I-beams.
      if (m && m->manufactured()) return ast_ITimber;
      if (m && m->typeOfTimber() == RT) return ast_RoundTimber;
      return ast_Timber;
    }
    case smt_Steel:
      return ast_Steel;
    case smt_Concrete:
      return ast_Concrete;
    default:
      return ast_None;
  }
}

// A candidate without a library item has no preferred value.
template <class T>
bool Preferred(const T* item) {
  return item && item->preference();
}

// The preference of the step's candidate; `unchanged` for a step whose
// kind has none.
bool StepPreference(const VeskCompMaterialDataClass& data, AutoSelectItemTypeSet step, bool unchanged) {
  const MemberSpanTimberDataClass* t = data.timberData();
  const MemberSpanSteelDataClass* s = data.steelData();
  switch (step) {
    case asit_TimberDepth:
    case asit_TimberRoundMin:
      return t && Preferred(t->autoMaterialDepth());
    case asit_TimberWidth:
    case asit_TimberRoundMax:
      return t && Preferred(t->autoMaterialWidth());
    case asit_TimberGrade:
      return t && Preferred(t->autoMaterialGrade());
    case asit_TimberICode:
      return t && Preferred(t->autoMaterialCode());
    case asit_SteelSize:
      return s && Preferred(s->autoMaterialSize());
    case asit_SteelGrade:
      return true;
    default:
      return unchanged;
  }
}

// The first and the last support's plan nodes, when both exist.
bool PlanLine(const VeskCompMemberClass& m, const IVeskJobModelServices& job, TPoint3D& a, TPoint3D& b) {
  const int n = m.numberOfMemberSupports();
  if (n == 0) return false;
  const VeskNodeClass* first = job.FindPlanNodeByName(m.GetMemberSupport(1)->gridNode());
  const VeskNodeClass* last = job.FindPlanNodeByName(m.GetMemberSupport(n)->gridNode());
  if (!first || !last) return false;
  a = first->point();
  b = last->point();
  return true;
}

}  // namespace member_selection_checks

bool VeskCompMemberClass::ValidateAutoMaterialProperty() const {
  using namespace member_selection_checks;
  // The member's own material, also for an alternative that reports its
  // source's.
  if (!p_MaterialData) return false;
  VeskCommonBaseModelClass* owner = model();
  const auto* library =
      owner ? dynamic_cast<const VeskCompCommonDataCollectionClass*>(owner->commonDataCollection()) : nullptr;
  const VeskCompAutoSelectClass* selection =
      library ? library->GetAutoSelectByType(SelectionKindOf(*p_MaterialData)) : nullptr;
  if (!selection) return false;
  bool result = false;
  for (int i = 1; i <= selection->numberOfAutoSelectItems(); ++i) {
    const VeskCompAutoSelectItemClass* step = selection->GetAutoSelectItem(i);
    if (!step->apply()) continue;
    result = StepPreference(*p_MaterialData, step->selectType(), result);
    if (!result) break;
  }
  return result;
}

AutoSelectTypeSet VeskCompMemberClass::autoSelectType() const {
  return p_MaterialData ? member_selection_checks::SelectionKindOf(*p_MaterialData) : ast_None;
}

bool VeskCompMemberClass::MemberIntersectWithMember(const VeskCompMemberClass* member) const {
  using namespace member_selection_checks;
  const MemberTypeSet type = memberType();
  if (type != mt_CompDraft && type != mt_CompDraftAltSize) return false;
  if (!member || member == this) return false;
  if (member->memberType() != mt_CompDraft && member->memberType() != mt_CompDraftAltGeo) return false;
  const IVeskJobModelServices* job = FindJobModel(this);
  TPoint3D a, b;
  if (!job || !PlanLine(*this, *job, a, b)) return false;
  const VeskLineClass line(nullptr, a, b);
  for (int i = 1; i <= member->numberOfMemberSupports(); ++i)
    if (const VeskNodeClass* node = job->FindPlanNodeByName(member->GetMemberSupport(i)->gridNode());
        node && line.OnLineSegment(node->point(), 10))
      return true;
  return false;
}
