// The descriptors of the reinforcement repair frames: steel reinforcement
// bars named by the sides of the bar groups of concrete members and spans,
// and by each bar of a side.
#include <array>

#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompReinforcementData.h"
#include "VeskCompUpdateDescriptorSupport.h"
#include "VeskReinforcementMaterial.h"

namespace {

using namespace update_descriptor;

// The part is either a whole side or a single bar, and both are handled through this one class.
// Null for another kind of part; most descriptor calls below use the result untested, so they need
// an item for which present is true.
VeskReinforcementMaterialClass* Bars(const Item& i) { return dynamic_cast<VeskReinforcementMaterialClass*>(i.part); }

// Null for spans of another material or without concrete data, which AddReinforcement takes as
// nothing to add.
VeskCompReinforcementClass* ConcreteReinforcementOf(const VeskCompMaterialDataClass* d) {
  return d && d->spanMaterialType() == smt_Concrete && d->concreteData() ? d->concreteData()->reinforcement()
                                                                          : nullptr;
}

// One side of every bar group, or every bar of it, in group order.
void AddReinforcement(std::vector<Item>& items, VeskCompMemberClass* member, VeskCompMemberSpanClass* span,
                      int position, const VeskCompReinforcementClass* r, bool bars, BarSubgroupTypeSet side) {
  if (!r) return;
  for (int g = 1; g <= r->numberOfBarGroups(); ++g) {
    VeskCompReinforcementDataClass* face = r->GetBarGroup(g) ? r->GetBarGroup(g)->GetSubgroup(side) : nullptr;
    if (!face) continue;
    // The last field of the item is the group number here, but the bar's number within its side
    // below, so it restarts at 1 in each group. Two groups with 3 and 2 bars on this side give two
    // items numbered 1, 2, or five numbered 1, 2, 3, 1, 2.
    if (!bars) {
      items.push_back({member, span, position, face, g});
      continue;
    }
    for (int b = 1; b <= face->numberOfBars(); ++b)
      if (VeskObjectClass* bar = face->GetBar(b)) items.push_back({member, span, position, bar, b});
  }
}

// The name of the bar group (group frames) or of the bar.
QString ReinforcementName(const Item& i) {
  // A side is shown under the name of the group it belongs to. A side without such a parent, like
  // any other part, gives its own name.
  if (auto* face = dynamic_cast<const VeskCompReinforcementDataClass*>(i.part))
    if (auto* group = face->GetParent<LongitudinalBarGroupClass>()) return group->name();
  return i.part ? i.part->name() : QString();
}

// Builds the descriptor for one combination of place, detail and side. The lambdas capture these
// choices by value, as they are stored in the descriptor and run long after this call has
// returned.
VeskCompUpdateMaterialDescriptor MakeReinforcementDescriptor(bool spans, bool bars, BarSubgroupTypeSet side) {
  VeskCompUpdateMaterialDescriptor d;
  if (spans)
    SpanTexts(d);
  else
    MemberTexts(d);
  const QString word = bars ? QStringLiteral(" Reinforcement bar") : QStringLiteral(" Reinforcement group");
  d.countSingular = word + QStringLiteral(" in current job");
  d.countPlural = word + QStringLiteral("s in current job");
  d.sameSingular = word + QStringLiteral(" to be updated");
  d.samePlural = word + QStringLiteral("s to be updated");
  // The two branches divide the members by applyMaterialToAllSpans(): the span frames list those
  // with a material per span, the member frames those with one for all spans. A member's bars thus
  // appear in one of the two, never in both.
  if (spans) {
    d.items = [bars, side](const VeskCompModelClass& model) {
      std::vector<Item> items;
      ForEachSpan(model, [&](VeskCompMemberClass* m, VeskCompMemberSpanClass* s, int k) {
        if (!m->applyMaterialToAllSpans())
          AddReinforcement(items, m, s, k, ConcreteReinforcementOf(s->materialData()), bars, side);
      });
      return items;
    };
    // Mark B1, span 2 and a group named Top give "B1 - (sp 2 - Top)"; the member frames leave out
    // the span and give "B1 - (Top)".
    d.listCaption = [](const Item& i) {
      return i.member->markName() + QStringLiteral(" - (sp ") + QString::number(i.position) + QStringLiteral(" - ") +
             ReinforcementName(i) + QStringLiteral(")");
    };
  } else {
    d.items = [bars, side](const VeskCompModelClass& model) {
      std::vector<Item> items;
      for (VeskCompMemberClass* m : MembersOf(model))
        if (m->applyMaterialToAllSpans())
          AddReinforcement(items, m, nullptr, 0, ConcreteReinforcementOf(m->materialData()), bars, side);
      return items;
    };
    d.listCaption = [](const Item& i) {
      return i.member->markName() + QStringLiteral(" - (") + ReinforcementName(i) + QStringLiteral(")");
    };
  }
  d.present = [](const Item& i) { return Bars(i) != nullptr; };
  // Every item counts as steel, so missingSet and linked answer null for another kind.
  d.kind = [](const Item&) { return smt_Steel; };
  d.currentSet = [](const Item& i, MaterialDataSetClass& set) { Bars(i)->UpdateCurrentDataSet(set); };
  d.missingSet = [](const Item& i, SpanMaterialTypeSet kind) {
    return kind == smt_Steel ? Bars(i)->missingData() : nullptr;
  };
  d.linked = [](const Item& i, SpanMaterialTypeSet kind, int level) -> VeskObjectClass* {
    return kind == smt_Steel ? LinkedSteel(Bars(i), level) : nullptr;
  };
  d.hasMissing = [](const Item& i) { return Bars(i) && Bars(i)->hasMissingData(); };
  // Reinforcement is round bar.
  d.offered = [](SpanMaterialTypeSet, const VeskObjectClass* m) { return SteelOfType(m, {RB}); };
  // Compares only the steel part of the two sets. Both items must have a missing-data set, since
  // the two are dereferenced directly.
  d.sameMissing = [](const Item& other, const Item& current) {
    return Bars(other)->missingData()->IsSameAs(*Bars(current)->missingData(), mds_SteelData);
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return Bars(i)->HasSameDataForReplacement(set, r);
  };
  // Only the new data is used: for a single item the current and missing sets have nothing to
  // select.
  d.updateOne = [](const Item& i, const MaterialDataSetClass&, const MaterialDataSetClass&,
                   const MaterialDataSetClass& n) {
    Bars(i)->UpdateMissingData(n);
    i.member->SetToCalculate();
  };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass&, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) {
    Bars(i)->ReplaceMaterialData(n, r);
    i.member->SetToCalculate();
  };
  using Update = void (VeskCompModelClass::*)(const MaterialDataSetClass&, const MaterialDataSetClass&,
                                              const MaterialDataSetClass&, BarSubgroupTypeSet);
  // The four model methods share one signature, so the choice is made once here and the lambda
  // keeps just the pointer. Spans without bars, for example, picks
  // UpdateMissingSpanReinforcementGroupData.
  const Update update = spans ? (bars ? &VeskCompModelClass::UpdateMissingSpanReinforcementBarData
                                      : &VeskCompModelClass::UpdateMissingSpanReinforcementGroupData)
                              : (bars ? &VeskCompModelClass::UpdateMissingMemberReinforcementBarData
                                      : &VeskCompModelClass::UpdateMissingMemberReinforcementGroupData);
  d.updateAll = [update, side](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                               const MaterialDataSetClass& n) { (model.*update)(c, m, n, side); };
  using Replace = void (VeskCompModelClass::*)(const MaterialDataSetClass&, const MaterialDataSetClass&,
                                               BarSubgroupTypeSet, const ReplaceMaterialDataRecord&);
  // Chosen in the same way, but these methods take the side before the replacement record, not as
  // the last argument.
  const Replace replace = spans ? (bars ? &VeskCompModelClass::ReplaceSpanReinforcementBarData
                                        : &VeskCompModelClass::ReplaceSpanReinforcementGroupData)
                                : (bars ? &VeskCompModelClass::ReplaceMemberReinforcementBarData
                                        : &VeskCompModelClass::ReplaceMemberReinforcementGroupData);
  d.replaceAll = [replace, side](VeskCompModelClass& model, const MaterialDataSetClass& c,
                                 const MaterialDataSetClass& n, const ReplaceMaterialDataRecord& r) {
    (model.*replace)(c, n, side, r);
  };
  d.dimensions = false;
  // There is no other kind to switch to, as kind is fixed at steel.
  d.kindsSwitchable = false;
  d.kindsVisible = [](const Item&) { return false; };
  d.refreshBaseFirst = false;
  return d;
}

}  // namespace

// The descriptors are built together on the first call and live until the program ends, so callers
// may keep the reference.
const VeskCompUpdateMaterialDescriptor& ReinforcementUpdateDescriptor(bool spans, bool bars, BarSubgroupTypeSet side) {
  static const auto all = [] {
    std::array<VeskCompUpdateMaterialDescriptor, 20> d;
    // The index packs the three choices: 10 for spans, 5 for bars, plus the side from 0 to 4. Slot
    // 17 is spans (17 >= 10), bars (17 / 5 = 3, odd) and side 2. The lookup below computes 10 + 5
    // + 2 = 17, so the two formulas must change together.
    for (int i = 0; i < 20; ++i) d[size_t(i)] = MakeReinforcementDescriptor(i >= 10, (i / 5) % 2 == 1, BarSubgroupTypeSet(i % 5));
    return d;
  }();
  return all[size_t((spans ? 10 : 0) + (bars ? 5 : 0) + int(side) % 5)];
}
