// The descriptors of the hole reinforcement and base plate repair frames:
// both are a timber or a steel choice of their own, switched by a type.
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompSupport.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompUpdateDescriptorSupport.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"

namespace {

using namespace update_descriptor;

// A holder of a timber and a steel choice with its type: a hole's
// reinforcement or a base plate. Its own calls test the type and names.
template <class Holder>
Holder* HolderOf(const Item& i) {
  return dynamic_cast<Holder*>(i.part);
}

template <class Holder>
void BindTypedHolder(VeskCompUpdateMaterialDescriptor& d) {
  d.present = [](const Item& i) { return HolderOf<Holder>(i) != nullptr; };
  d.kind = [](const Item& i) { return HolderOf<Holder>(i)->materialType(); };
  d.currentSet = [](const Item& i, MaterialDataSetClass& set) {
    const Holder* h = HolderOf<Holder>(i);
    if (h->materialType() == smt_Timber)
      h->timber()->UpdateCurrentDataSet(set);
    else
      h->steel()->UpdateCurrentDataSet(set);
  };
  d.missingSet = [](const Item& i, SpanMaterialTypeSet kind) -> MaterialDataSetClass* {
    const Holder* h = HolderOf<Holder>(i);
    if (kind == smt_Timber) return h->timber() ? h->timber()->missingData() : nullptr;
    return kind == smt_Steel && h->steel() ? h->steel()->missingData() : nullptr;
  };
  d.linked = [](const Item& i, SpanMaterialTypeSet kind, int level) -> VeskObjectClass* {
    const Holder* h = HolderOf<Holder>(i);
    if (kind == smt_Timber) return LinkedTimber(h->timber(), level);
    return kind == smt_Steel ? LinkedSteel(h->steel(), level) : nullptr;
  };
  d.hasMissing = [](const Item& i) { return HolderOf<Holder>(i) && HolderOf<Holder>(i)->hasMissingData(); };
  d.sameMissing = [](const Item& other, const Item& current) {
    return HolderOf<Holder>(other)->HasSameMissingData(*HolderOf<Holder>(current));
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return HolderOf<Holder>(i)->HasSameMaterialDataForReplacement(set, r);
  };
  d.updateOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) {
    HolderOf<Holder>(i)->UpdateMissingMaterialData(c, m, n);
    i.member->SetToCalculate();
  };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) {
    HolderOf<Holder>(i)->ReplaceMaterialData(c, n, r);
    i.member->SetToCalculate();
  };
  d.steelGradeNeeded = false;
  d.steelGradeTick = false;
}

// Every item of the frame alike, through the item's own call, which tests
// the type, the current names and the missing names itself.
void AllThroughTheItems(VeskCompUpdateMaterialDescriptor& d) {
  d.updateAll = [items = d.items, one = d.updateOne](VeskCompModelClass& model, const MaterialDataSetClass& c,
                                                     const MaterialDataSetClass& m, const MaterialDataSetClass& n) {
    for (const Item& i : items(model)) one(i, c, m, n);
    model.SetModified();
  };
  d.replaceAll = [items = d.items, one = d.replaceOne](VeskCompModelClass& model, const MaterialDataSetClass& c,
                                                       const MaterialDataSetClass& n,
                                                       const ReplaceMaterialDataRecord& r) {
    for (const Item& i : items(model)) one(i, c, n, r);
    model.SetModified();
  };
}

VeskCompUpdateMaterialDescriptor MakeHoleReinforcementDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.countSingular = QStringLiteral(" mark hole reinforcement in current job");
  d.countPlural = QStringLiteral(" marks hole reinforcement in current job");
  d.sameSingular = QStringLiteral(" mark hole reinforcement to be updated");
  d.samePlural = QStringLiteral(" marks hole reinforcement to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all member holes with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all member holes with same missing data");
  d.noItem = QStringLiteral("No mark");
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      for (int h = 1; h <= m->numberOfMemberHoles(); ++h)
        if (VeskCompMemberHoleClass* hole = m->GetMemberHole(h))
          if (VeskCompHoleReinforcementClass* r = hole->reinforcement(); r && r->toApply())
            items.push_back({m, nullptr, 0, r, h});
    return items;
  };
  d.listCaption = [](const Item& i) {
    const VeskCompMemberHoleClass* hole = i.member->GetMemberHole(i.partIndex);
    return i.member->markName() + QStringLiteral(" - (hole ") + (hole ? hole->name() : QString()) +
           QStringLiteral(")");
  };
  d.topCaption = d.listCaption;
  BindTypedHolder<VeskCompHoleReinforcementClass>(d);
  AllThroughTheItems(d);
  return d;
}

VeskCompUpdateMaterialDescriptor MakeBasePlateDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.countSingular = QStringLiteral(" mark base plate in current job");
  d.countPlural = QStringLiteral(" marks base plate in current job");
  d.sameSingular = QStringLiteral(" mark base plate to be updated");
  d.samePlural = QStringLiteral(" marks base plate to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all member base plates with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all member base plates with same missing data");
  d.noItem = QStringLiteral("No mark");
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      if (m->canApplyBasePlate() && m->axialMemberSupport())
        if (VeskCompAxialSupportMaterialDataClass* plate = m->axialMemberSupport()->basePlate())
          items.push_back({m, nullptr, 0, plate, 0});
    return items;
  };
  d.listCaption = [](const Item& i) { return i.member->markName(); };
  d.topCaption = d.listCaption;
  BindTypedHolder<VeskCompAxialSupportMaterialDataClass>(d);
  d.offered = [](SpanMaterialTypeSet kind, const VeskObjectClass* m) {
    return kind == smt_Timber ? TimberOfType(m, {SST}) : SteelOfType(m, {MSF});
  };
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingMemberAxialSupportBasePlateData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberAxialSupportBasePlateData(c, n, r); };
  return d;
}

}  // namespace

const VeskCompUpdateMaterialDescriptor& HoleReinforcementUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeHoleReinforcementDescriptor();
  return d;
}

const VeskCompUpdateMaterialDescriptor& BasePlateUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeBasePlateDescriptor();
  return d;
}
