#include "VeskCompUpdateMaterialDescriptor.h"

#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"

namespace {

using Item = VeskCompUpdateMaterialItem;

// The member and span frames differ only in how they reach the material
// holder and the same-missing tests; both call these with the current
// item's own kind.
// The model's live members in order.
std::vector<VeskCompMemberClass*> MembersOf(const VeskCompModelClass& model) {
  std::vector<VeskCompMemberClass*> members;
  for (int i = 1; i <= model.numberOfMembers(); ++i)
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(model.GetMember(i))) members.push_back(m);
  return members;
}

template <class T>
bool SameMissingByKind(const T& other, const T& current, SpanMaterialTypeSet kind) {
  switch (kind) {
    case smt_Timber: return other.HasSameMissingTimberData(current);
    case smt_Steel: return other.HasSameMissingSteelData(current);
    default: return other.HasSameMissingConcreteData(current);
  }
}

// The calls on one item: a span or a member answers them alike.
template <class Get>
void BindItemCalls(VeskCompUpdateMaterialDescriptor& d, Get get) {
  d.sameMissing = [get](const Item& other, const Item& current) {
    const VeskCompMaterialDataClass* c = get(current)->materialData();
    return c && SameMissingByKind(*get(other), *get(current), c->spanMaterialType());
  };
  d.sameForReplacement = [get](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return get(i)->HasSameMaterialDataForReplacement(set, r);
  };
  d.updateOne = [get](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                      const MaterialDataSetClass& n) { get(i)->UpdateMissingMaterialData(c, m, n); };
  d.replaceOne = [get](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                       const ReplaceMaterialDataRecord& r) { get(i)->ReplaceMaterialData(c, n, r); };
}

VeskCompUpdateMaterialDescriptor MakeSpanDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.countSingular = QStringLiteral(" mark span in current job");
  d.countPlural = QStringLiteral(" mark spans in current job");
  d.sameSingular = QStringLiteral(" mark span to be updated");
  d.samePlural = QStringLiteral(" mark spans to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all spans with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all spans with same missing data");
  d.noItem = QStringLiteral("No mark spans");
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      if (!m->applyMaterialToAllSpans())
        for (int i = 1; i <= m->numberOfMemberSpans(); ++i)
          if (VeskCompMemberSpanClass* s = m->GetMemberSpan(i)) items.push_back({m, s, i});
    return items;
  };
  d.data = [](const Item& i) { return i.span ? i.span->materialData() : nullptr; };
  d.hasMissing = [](const Item& i) {
    return i.span && i.span->materialData() && i.span->materialData()->hasMissingData();
  };
  d.listCaption = [](const Item& i) {
    return i.member->markName() + QStringLiteral(" - (span ") + QString::number(i.position) + QStringLiteral(")");
  };
  d.topCaption = d.listCaption;
  BindItemCalls(d, [](const Item& i) { return i.span; });
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingSpanMaterialData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceSpanMaterialData(c, n, r); };
  return d;
}

VeskCompUpdateMaterialDescriptor MakeMemberDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.countSingular = QStringLiteral(" mark in current job");
  d.countPlural = QStringLiteral(" marks in current job");
  d.sameSingular = QStringLiteral(" mark to be updated");
  d.samePlural = QStringLiteral(" marks to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all members with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all members with same missing data");
  d.noItem = QStringLiteral("No mark");
  // An anchor member carries no material of its own: never listed, in
  // either mode.
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      if (m->applyMaterialToAllSpans() && m->memberType() != mt_CompAnc) items.push_back({m, nullptr, 0});
    return items;
  };
  d.data = [](const Item& i) { return i.member->materialData(); };
  d.hasMissing = [](const Item& i) { return i.member->hasMissingMaterialData(); };
  d.listCaption = [](const Item& i) { return i.member->markName(); };
  d.topCaption = d.listCaption;
  BindItemCalls(d, [](const Item& i) { return i.member; });
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingMemberMaterialData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberMaterialData(c, n, r); };
  return d;
}

}  // namespace

const VeskCompUpdateMaterialDescriptor& SpanMaterialUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeSpanDescriptor();
  return d;
}

const VeskCompUpdateMaterialDescriptor& MemberMaterialUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeMemberDescriptor();
  return d;
}
