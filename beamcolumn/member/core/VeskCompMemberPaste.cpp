// Copying a member, whole or by property group, and its fix-up after loading.
#include "CrossingData.h"
#include "MemberQuietModify.h"
#include "MemberRestraintData.h"
#include "Variable.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompNode.h"
#include "VeskCompWindData.h"

namespace {
using member_core::QuietModify;

bool IsDraftKind(MemberTypeSet t) { return t == mt_CompDraft || t == mt_CompDraftAltSize || t == mt_CompDraftAltGeo; }
}  // namespace

void VeskCompMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberClass*>(target);
  if (!t || t == this) return;
  QuietModify quiet(t);
  t->ClearAllLists();
  RemoveOrphanNodes();
  StoreSaveIndexes(t->compData);

  auto& d = t->compData;
  const auto& s = compData;
  d.LD_Mark = s.LD_Mark;
  d.BM_lengthXAxis = s.BM_lengthXAxis;
  d.BM_lengthYAxis = s.BM_lengthYAxis;
  d.Spacing = s.Spacing;
  d.Pitch = s.Pitch;
  d.MemberRotation = s.MemberRotation;
  d.LoadAreaEquation = s.LoadAreaEquation;
  d.SpanList = s.SpanList;
  d.IsColumn = s.IsColumn;
  d.ApplySameSpan = s.ApplySameSpan;
  d.ReverseSpanOrder = s.ReverseSpanOrder;
  d.MarkDesignMethod = s.MarkDesignMethod;
  d.UseVeskDLDLoadStructure = s.UseVeskDLDLoadStructure;
  d.AnalyseLoadsOnly = s.AnalyseLoadsOnly;
  d.TransferAxial = s.TransferAxial;
  d.ShowFFInSchedule = s.ShowFFInSchedule;
  d.ShowDesignSpans = s.ShowDesignSpans;
  d.ShowBaseSpans = s.ShowBaseSpans;
  d.ShowSpacing = s.ShowSpacing;
  d.ApplyMaterialToAllSpans = s.ApplyMaterialToAllSpans;
  d.ApplyRestraintToAllSpans = s.ApplyRestraintToAllSpans;
  d.ContinuesBeam = s.ContinuesBeam;

  p_NaturalFrequencyFactors->PastePropertiesTo(t->p_NaturalFrequencyFactors.get(), true);
  PasteHeadingsTo(*t);
  p_RestraintData->PastePropertiesTo(t->p_RestraintData.get(), true);
  p_RestraintXData->PastePropertiesTo(t->p_RestraintXData.get(), true);
  p_RestraintYData->PastePropertiesTo(t->p_RestraintYData.get(), true);
  p_RestraintColumnData->PastePropertiesTo(t->p_RestraintColumnData.get(), true);
  t->p_RestraintData->setIsDefined(true);
  if (p_MaterialData) {
    t->CreateMaterialData();
    p_MaterialData->PastePropertiesTo(t->p_MaterialData.get(), true);
  }
  for (const auto& n : p_NodeList) n->PastePropertiesTo(t->CreateAndAddNode(n->point()), true);
  for (bool x : {true, false}) {
    for (const auto& sp : x ? p_XSpans : p_YSpans) {
      if (!sp->INode() || !sp->JNode()) continue;
      VeskCompMemberSpanClass* ts = t->CreateAndAddMemberSpan(x, sp->INode()->point(), sp->JNode()->point());
      sp->PastePropertiesTo(ts, true);
    }
    for (const auto& su : x ? p_XSupports : p_YSupports)
      if (su->node()) su->PastePropertiesTo(t->CreateAndAddMemberSupport(x, su->node()->point()), true);
    for (const auto& r : x ? p_XRigidData : p_YRigidData)
      if (r->node()) r->PastePropertiesTo(t->CreateAndAddMemberRigidData(x, r->node()->point()), true);
  }
  p_AxialMemberSupport->PastePropertiesTo(t->p_AxialMemberSupport.get(), true);
  for (int index = 1; index <= 4; ++index)
    for (const auto& r : RestraintList(index))
      if (r->node()) r->PastePropertiesTo(t->CreateAndAddRestraint(r->node()->point(), index), true);
  PasteAllHolesTo(t, false);
  for (const auto& n : p_NotchList) n->PastePropertiesTo(t->CreateAndAddMemberNotch(), true);
  for (const auto& g : p_GridList) g->PastePropertiesTo(t->CreateAndAddGridElement(), true);
  if (memberType() == mt_CompFrame && (p_CrossingData || t->p_CrossingData))
    crossingData()->PastePropertiesTo(t->crossingData(), true);
  PasteLoadPropertiesTo(t);
  for (const auto& p : p_TimberProfileList) p->PastePropertiesTo(t->CreateAndTimberProfile(), true);
  t->RenumberComponents();
}

void VeskCompMemberClass::PasteAllHolesTo(VeskCompMemberClass* target, bool userOnly) const {
  for (const auto& h : p_HoleList) {
    if (userOnly && h->sourceType() != hst_User) continue;
    if (h->node()) h->PastePropertiesTo(target->CreateAndAddMemberHole(h->node()->point()), true);
  }
}

void VeskCompMemberClass::PasteGeometryPropertiesTo(VeskCompMemberClass* target) const {
  if (!target || target == this) return;
  target->setSpacing(compData.Spacing);
  if (!IsDraftKind(target->memberType())) target->setPitch(compData.Pitch);
  target->ClearGrids();
  for (const auto& g : p_GridList) g->PastePropertiesTo(target->CreateAndAddGridElement(), true);
}

void VeskCompMemberClass::PasteLoadCombinationPropertiesTo(VeskCompMemberClass* target) const {
  if (target) PasteHeadingsTo(*target);
}

void VeskCompMemberClass::PasteLoadPropertiesTo(VeskCompMemberClass* target) const {
  if (!target || target == this) return;
  p_Variables->PastePropertiesTo(target->p_Variables.get(), true);
  for (const auto& u : p_UDLoadList) {
    VeskCompMemberUDLoadClass* tu = target->GetMemberUDLoadByName(u->name());
    if (!tu) tu = target->CreateAndAddMemberUDLoad(u->name(), u->description());
    u->PastePropertiesTo(tu, true);
  }
  p_MemberLoadsX->PastePropertiesTo(target->p_MemberLoadsX.get(), true);
  p_MemberLoadsY->PastePropertiesTo(target->p_MemberLoadsY.get(), true);
  target->UpdateMultipleLoadData();
  PasteHeadingsTo(*target);
  if (compData.UseVeskDLDLoadStructure) {
    p_LCCollectionX->PastePropertiesTo(target->p_LCCollectionX.get(), true);
    p_LCCollectionY->PastePropertiesTo(target->p_LCCollectionY.get(), true);
  }
  p_WindData->PastePropertiesTo(target->p_WindData.get(), true);
}

void VeskCompMemberClass::PasteMaterialPropertiesTo(VeskCompMemberClass* target) const {
  if (!target || target == this) return;
  for (bool x : {true, false})
    for (int i = 1; i <= std::min(GetNumberOfMemberXYSpans(x), target->GetNumberOfMemberXYSpans(x)); ++i)
      GetMemberXYSpan(x, i)->PasteMaterialPropertiesTo(target->GetMemberXYSpan(x, i));
  if (!p_MaterialData) return;
  VeskCompMemberClass* receiver = target;
  if (target->memberType() == mt_CompFrameAltGeo)
    if (auto* s = dynamic_cast<VeskCompMemberClass*>(target->sourceMember())) receiver = s;
  if (receiver == this) return;
  receiver->CreateMaterialData();
  p_MaterialData->PastePropertiesTo(receiver->p_MaterialData.get(), true);
}

void VeskCompMemberClass::PasteDynamicsPropertiesTo(VeskCompMemberClass* target) const {
  if (target && target != this)
    p_NaturalFrequencyFactors->PastePropertiesTo(target->p_NaturalFrequencyFactors.get(), true);
}

void VeskCompMemberClass::PasteNotchPropertiesTo(VeskCompMemberClass* target) const {
  if (!target || target == this) return;
  target->ClearNotches();
  for (const auto& n : p_NotchList) n->PastePropertiesTo(target->CreateAndAddMemberNotch(), true);
}

// Holes made for fasteners belong to the fasteners: only the user's go.
void VeskCompMemberClass::PasteHolePropertiesTo(VeskCompMemberClass* target) const {
  if (!target || target == this) return;
  target->ClearHoles();
  PasteAllHolesTo(target, true);
}

void VeskCompMemberClass::FixUpLoadLists() {
  p_MemberLoadsX->FixUp();
  p_MemberLoadsY->FixUp();
  p_MemberSingleLoadsX->FixUp();
  if (p_LCFactorsCollection) p_LCFactorsCollection->FixUp();
  p_LCCollectionX->FixUp();
  p_LCCollectionY->FixUp();
}

void VeskCompMemberClass::FixUpLoadData() {
  {
    QuietModify quiet(this);
    UpdateMemberUDLoadList();
  }
  FixUpLoadLists();
}

void VeskCompMemberClass::UpdateMultipleLoadData() {
  QuietModify quiet(this);
  for (int i = 1; i <= p_MemberLoadsX->numberOfMemberLoads(); ++i) {
    VeskCompMemberLoadClass* load = p_MemberLoadsX->GetMemberLoad(i);
    const QString letter = load->loadCase().trimmed().toUpper();
    if (letter == QLatin1String("D") || letter == QLatin1String("M") || letter == QLatin1String("S"))
      p_MemberSingleLoadsX->UpdateLoadList(load);
  }
  p_MemberSingleLoadsX->FixUp();
}

// The standard lists come first; the module model's own lists join them
// when the member sits in one.
void VeskCompMemberClass::FixUp() {
  VeskMemberClass::FixUp();
  // A file's nodes are numbered by their place, which the parts name.
  for (int i = 1; i <= p_NodeList.count(); ++i) p_NodeList.GetItem(i)->setNumber(i);
  // A file leaves out the standard lists it did not change: making them
  // again is no edit of the mark (its edit date and user stay).
  const bool modifies = modifySelf();
  setModifySelf(false);
  UpdateMemberUDLoadList();
  setModifySelf(modifies);
  auto current = [](const VeskCompMemberSpanListClass& list, int index) -> VeskCompMemberSpanClass* {
    if (list.count() == 0) return nullptr;
    return index >= 1 && index <= list.count() ? list.GetItem(index) : list.GetItem(1);
  };
  p_CurrentXSpan = current(p_XSpans, compData.CurrentMemberXSpanIndex);
  p_CurrentYSpan = current(p_YSpans, compData.CurrentMemberYSpanIndex);
  if (compData.ApplyMaterialToAllSpans) CreateMaterialData();
  if (p_MaterialData) p_MaterialData->FixUp();
  if (p_CrossingData) p_CrossingData->FixUp();
  for (const auto& p : p_TimberProfileList) p->FixUp();
  p_CurrentTimberProfile = nullptr;
  if (compData.UseVeskDLDLoadStructure && p_TimberProfileList.count() > 0) {
    const int i = compData.CurrentTimberProfileIndex;
    p_CurrentTimberProfile = p_TimberProfileList.GetItem(i >= 1 && i <= p_TimberProfileList.count() ? i : 1);
  }
  for (bool x : {true, false}) {
    for (const auto& s : x ? p_XSupports : p_YSupports) s->FixUp();
    for (const auto& r : x ? p_XRigidData : p_YRigidData) r->FixUp();
    for (const auto& s : x ? p_XSpans : p_YSpans) s->FixUp();
  }
  if (!p_AxialMemberSupport) {
    p_AxialMemberSupport = std::make_unique<VeskCompAxialMemberSupportClass>(this);
    p_AxialMemberSupport->setUpdateDefaults(true);
  }
  p_AxialMemberSupport->FixUp();
  for (const auto& h : p_HoleList) h->FixUp();
  for (int index = 1; index <= 4; ++index)
    for (const auto& r : RestraintList(index)) r->FixUp();
  FixUpLoadLists();
  p_LCCollectionX->setMarkDesignMethod(compData.MarkDesignMethod);
  p_LCCollectionY->setMarkDesignMethod(compData.MarkDesignMethod);
  p_FrameModel = nullptr;
}
