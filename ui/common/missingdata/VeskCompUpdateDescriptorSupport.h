#pragma once
// What the repair frames' descriptors share: the walk over the model's
// members and spans, the texts of span and member frames, the levels of a
// choice and the library type tests.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMaterialDescriptor.h"

namespace update_descriptor {

using Item = VeskCompUpdateMaterialItem;

// The model's live members in order.
inline std::vector<VeskCompMemberClass*> MembersOf(const VeskCompModelClass& model) {
  std::vector<VeskCompMemberClass*> members;
  for (int i = 1; i <= model.numberOfMembers(); ++i)
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(model.GetMember(i))) members.push_back(m);
  return members;
}

// The levels of a choice, in the presenter's order.
enum { kMaterial = 0, kCode, kGrade, kDepth, kWidth };

// The spans of the model's members in order, each with its member and place.
template <class F>
void ForEachSpan(const VeskCompModelClass& model, F f) {
  for (VeskCompMemberClass* m : MembersOf(model))
    for (int k = 1; k <= m->numberOfMemberSpans(); ++k)
      if (VeskCompMemberSpanClass* s = m->GetMemberSpan(k)) f(m, s, k);
}

inline QString SpanCaption(const Item& i) {
  return i.member->markName() + QStringLiteral(" - (span ") + QString::number(i.position) + QStringLiteral(")");
}

inline void SpanTexts(VeskCompUpdateMaterialDescriptor& d) {
  d.countSingular = QStringLiteral(" mark span in current job");
  d.countPlural = QStringLiteral(" mark spans in current job");
  d.sameSingular = QStringLiteral(" mark span to be updated");
  d.samePlural = QStringLiteral(" mark spans to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all spans with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all spans with same missing data");
  d.noItem = QStringLiteral("No mark spans");
  d.listCaption = SpanCaption;
  d.topCaption = SpanCaption;
}

inline void MemberTexts(VeskCompUpdateMaterialDescriptor& d) {
  d.countSingular = QStringLiteral(" mark in current job");
  d.countPlural = QStringLiteral(" marks in current job");
  d.sameSingular = QStringLiteral(" mark to be updated");
  d.samePlural = QStringLiteral(" marks to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all members with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all members with same missing data");
  d.noItem = QStringLiteral("No mark");
  d.listCaption = [](const Item& i) { return i.member->markName(); };
  d.topCaption = d.listCaption;
}

inline bool TimberOfType(const VeskObjectClass* m, std::initializer_list<TimberType> types) {
  const auto* t = dynamic_cast<const TimberMaterialClass*>(m);
  return t && std::find(types.begin(), types.end(), t->typeOfTimber()) != types.end();
}
inline bool SteelOfType(const VeskObjectClass* m, std::initializer_list<SteelType> types) {
  const auto* s = dynamic_cast<const SteelMaterialClass*>(m);
  return s && std::find(types.begin(), types.end(), s->typeOfSteel()) != types.end();
}

// The linked library object of a timber or steel choice at a level.
template <class Timber>
VeskObjectClass* LinkedTimber(const Timber* t, int level) {
  if (!t) return nullptr;
  switch (level) {
    case kMaterial: return t->material();
    case kCode: return t->materialCode();
    case kGrade: return t->materialGrade();
    case kDepth: return t->materialDepth();
    case kWidth: return t->materialWidth();
    default: return nullptr;
  }
}
template <class Steel>
VeskObjectClass* LinkedSteel(const Steel* s, int level) {
  if (!s) return nullptr;
  switch (level) {
    case kMaterial: return s->material();
    case kCode: return s->materialSize();
    case kGrade: return s->materialGrade();
    default: return nullptr;
  }
}

}  // namespace update_descriptor
