// The descriptors of the hole reinforcement and base plate repair frames:
// both are a timber or a steel choice of their own, switched by a type.
#include "SteelSupportGrade.h"
#include "ConcreteMaterialGrade.h"
#include "TimberGrade.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompSupportMaterial.h"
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
  // Null when the part is missing or of another class. The present and hasMissing calls test for
  // that; the others dereference the result and rely on present being true.
  return dynamic_cast<Holder*>(i.part);
}

// Sets the calls that work the same for both holders; items, captions and the calls for the whole
// model are left to the caller. It overwrites what it sets, so it has to run before a caller puts
// in its own versions, as the base plate does for kind, currentSet and updateOne.
template <class Holder>
void BindTypedHolder(VeskCompUpdateMaterialDescriptor& d) {
  d.present = [](const Item& i) { return HolderOf<Holder>(i) != nullptr; };
  d.kind = [](const Item& i) { return HolderOf<Holder>(i)->materialType(); };
  d.currentSet = [](const Item& i, MaterialDataSetClass& set) {
    const Holder* h = HolderOf<Holder>(i);
    // Any type other than timber is read from the steel choice.
    if (h->materialType() == smt_Timber)
      h->timber()->UpdateCurrentDataSet(set);
    else
      h->steel()->UpdateCurrentDataSet(set);
  };
  // Goes by the kind asked for, not by the holder's present type, so a holder set to timber can
  // still be asked about its steel. Null when that choice does not exist or the kind is neither
  // timber nor steel.
  d.missingSet = [](const Item& i, SpanMaterialTypeSet kind) -> MaterialDataSetClass* {
    const Holder* h = HolderOf<Holder>(i);
    if (kind == smt_Timber) return h->timber() ? h->timber()->missingData() : nullptr;
    return kind == smt_Steel && h->steel() ? h->steel()->missingData() : nullptr;
  };
  // Picks the choice by the requested kind too; a kind other than these two has no linked object
  // here.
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

VeskCompUpdateMaterialDescriptor MakeHoleReinforcementDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.countSingular = QStringLiteral(" mark hole reinforcement in current job");
  d.countPlural = QStringLiteral(" marks hole reinforcement in current job");
  d.sameSingular = QStringLiteral(" mark hole reinforcement to be updated");
  d.samePlural = QStringLiteral(" marks hole reinforcement to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all member holes with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all member holes with same missing data");
  d.noItem = QStringLiteral("No mark");
  // Lists only holes whose reinforcement exists and is to be applied. The item holds the
  // reinforcement as its part and the hole's number as its index, with gaps kept: if hole 2 of 3
  // is not applied, the indexes are 1 and 3.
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
    // The part is the reinforcement, so the hole is fetched again by its number to get the name; a
    // hole that is not found gives an empty name.
    const VeskCompMemberHoleClass* hole = i.member->GetMemberHole(i.partIndex);
    return i.member->markName() + QStringLiteral(" - (hole ") + (hole ? hole->name() : QString()) +
           QStringLiteral(")");
  };
  // Copies the function held at this moment, so it must come after listCaption is set.
  d.topCaption = d.listCaption;
  BindTypedHolder<VeskCompHoleReinforcementClass>(d);
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingMemberHoleMaterialData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberHoleMaterialData(c, n, r); };
  return d;
}

// A steel column's plate that was never given a material (copied from a
// beam, which has none) takes the column's own family, steel: that is what
// the repair offers and, once chosen, what the plate becomes.
bool PlateTakesSteel(const Item& i) {
  // Only asks, changes nothing. All five timber names must be empty: a single one, such as a width
  // without a material, counts as a choice made, and the plate stays timber.
  const auto* plate = HolderOf<VeskCompAxialSupportMaterialDataClass>(i);
  if (!plate || !i.member->canApplyBasePlate() || plate->materialType() != smt_Timber) return false;
  const VeskBasePlateTimberDataClass* t = plate->timber();
  return t->materialName().isEmpty() && t->gradeName().isEmpty() && t->depthName().isEmpty() &&
         t->widthName().isEmpty() && t->codeName().isEmpty();
}

void MakeSteelPlate(const Item& i) {
  if (!PlateTakesSteel(i)) return;
  auto* plate = HolderOf<VeskCompAxialSupportMaterialDataClass>(i);
  // Once the type is steel the test above fails, so a further call for the same plate does
  // nothing.
  plate->setMaterialType(smt_Steel);
  plate->FixUp();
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
  // A member gives at most one item, so position and index stay 0 and the mark name alone
  // identifies the plate.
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
  // Replaces the shared version. A plate still without a material is reported as steel while its
  // stored type remains timber, so looking at it does not alter the job; the type changes only on
  // update.
  d.kind = [](const Item& i) {
    return PlateTakesSteel(i) ? smt_Steel : HolderOf<VeskCompAxialSupportMaterialDataClass>(i)->materialType();
  };
  d.currentSet = [](const Item& i, MaterialDataSetClass& set) {
    const auto* h = HolderOf<VeskCompAxialSupportMaterialDataClass>(i);
    // Uses the same test as kind, so that the data shown matches the kind reported: a timber plate
    // that takes steel is read from its steel choice.
    if (h->materialType() == smt_Timber && !PlateTakesSteel(i))
      h->timber()->UpdateCurrentDataSet(set);
    else
      h->steel()->UpdateCurrentDataSet(set);
  };
  // Narrows the offer to one type per kind: SST for timber, MSF for anything else.
  d.offered = [](SpanMaterialTypeSet kind, const VeskObjectClass* m) {
    return kind == smt_Timber ? TimberOfType(m, {SST}) : SteelOfType(m, {MSF});
  };
  // A plate of another timber (round timber) keeps its own material on offer.
  d.offerLinked = true;
  // The plate is turned to steel first, because the holder's update goes by the type it finds;
  // with the type still timber, the steel choice would not match it.
  d.updateOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) {
    MakeSteelPlate(i);
    HolderOf<VeskCompAxialSupportMaterialDataClass>(i)->UpdateMissingMaterialData(c, m, n);
    i.member->SetToCalculate();
  };
  // The items function is copied into the lambda, since d is a local that is gone by the time this
  // runs. It must already be set at this point.
  d.updateAll = [items = d.items](VeskCompModelClass& model, const MaterialDataSetClass& c,
                                  const MaterialDataSetClass& m, const MaterialDataSetClass& n) {
    // Plates without a material are converted only when the new data is steel; a timber choice
    // leaves them as they are. The conversion comes before the model's own pass, which then meets
    // them as steel.
    if (n.materialType() == smt_Steel)
      for (const Item& i : items(model)) MakeSteelPlate(i);
    model.UpdateMissingMemberAxialSupportBasePlateData(c, m, n);
  };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberAxialSupportBasePlateData(c, n, r); };
  return d;
}

// ---- support materials ----

VeskCompSupportMaterialClass* SupportOf(const Item& i) { return dynamic_cast<VeskCompSupportMaterialClass*>(i.part); }

// The support's place in its axis list and the axis: "B1 - (support 2 X)".
QString SupportCaption(const Item& i) {
  // Each axis counts from 1, so a member can have a support 1 on both; the letter tells them
  // apart.
  return i.member->markName() + QStringLiteral(" - (support ") + QString::number(i.position) +
         (i.partIndex == 1 ? QStringLiteral(" X)") : QStringLiteral(" Y)"));
}

VeskCompUpdateMaterialDescriptor MakeSupportMaterialDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.countSingular = QStringLiteral(" mark support in current job");
  d.countPlural = QStringLiteral(" mark supports in current job");
  d.sameSingular = QStringLiteral(" mark support to be updated");
  d.samePlural = QStringLiteral(" mark supports to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all supports with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all supports with same missing data");
  d.noItem = QStringLiteral("No mark supports");
  // X supports, then Y supports; partIndex 1 marks an X support.
  d.items = [](const VeskCompModelClass& model) {
    // A member with two X supports and one Y support gives positions 1, 2, 1 with part indexes 1,
    // 1, 0. Supports without material data are left out, and the numbers of the others do not
    // close up.
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      for (bool x : {true, false})
        for (int i = 1; i <= m->GetNumberOfMemberXYSupports(x); ++i)
          if (VeskCompMemberSupportClass* s = m->GetMemberXYSupport(x, i); s && s->materialData())
            items.push_back({m, nullptr, i, s->materialData(), x ? 1 : 0});
    return items;
  };
  d.listCaption = SupportCaption;
  d.topCaption = SupportCaption;
  d.present = [](const Item& i) { return SupportOf(i) != nullptr; };
  d.kind = [](const Item& i) { return SupportOf(i)->materialType(); };
  d.currentSet = [](const Item& i, MaterialDataSetClass& set) { SupportOf(i)->UpdateCurrentDataSet(set); };
  d.missingSet = [](const Item& i, SpanMaterialTypeSet kind) {
    // Supports know three kinds, unlike holes and base plates: whatever is neither timber nor
    // steel is treated as concrete.
    const VeskCompSupportMaterialClass* s = SupportOf(i);
    return kind == smt_Timber ? s->missingTimberData() : kind == smt_Steel ? s->missingSteelData()
                                                                            : s->missingConcreteData();
  };
  d.linked = [](const Item& i, SpanMaterialTypeSet kind, int level) -> VeskObjectClass* {
    const VeskCompSupportMaterialClass* s = SupportOf(i);
    // Timber links at two levels, material and grade; steel and concrete link at the grade only
    // and give null for the rest. The casts bring the different classes to one pointer type, which
    // the conditional needs.
    if (kind == smt_Timber) return level == kMaterial ? static_cast<VeskObjectClass*>(s->timberMaterial())
                                   : level == kGrade  ? static_cast<VeskObjectClass*>(s->timberGrade())
                                                      : nullptr;
    if (level != kGrade) return nullptr;
    return kind == smt_Steel ? static_cast<VeskObjectClass*>(s->steelGrade())
                             : static_cast<VeskObjectClass*>(s->concreteGrade());
  };
  d.hasMissing = [](const Item& i) { return SupportOf(i) && SupportOf(i)->hasMissingData(); };
  // Bearing timber is graded: manufactured materials are not offered.
  d.offered = [](SpanMaterialTypeSet, const VeskObjectClass* m) {
    // The kind is not looked at: the cast already turns away anything but timber, so steel and
    // concrete have no materials on offer. That fits gradeOnly below, by which those two are
    // chosen by grade alone.
    const auto* t = dynamic_cast<const TimberMaterialClass*>(m);
    return t && !t->manufactured();
  };
  d.gradeOnly = [](SpanMaterialTypeSet kind) { return kind != smt_Timber; };
  d.timberCodes = false;
  d.dimensions = false;
  d.sameMissing = [](const Item& other, const Item& current) {
    const VeskCompSupportMaterialClass* o = SupportOf(other);
    const VeskCompSupportMaterialClass* c = SupportOf(current);
    // The current item's type decides which data is compared; the other item's type is not tested
    // here.
    switch (c->materialType()) {
      case smt_Timber: return o->HasSameMissingTimberData(*c);
      case smt_Steel: return o->HasSameMissingSteelData(*c);
      default: return o->HasSameMissingConcreteData(*c);
    }
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return SupportOf(i)->HasSameMaterialDataForReplacement(set, r);
  };
  d.updateOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) {
    SupportOf(i)->UpdateMissingMaterialData(c, m, n);
    i.member->SetToCalculate();
  };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) {
    SupportOf(i)->ReplaceMaterialData(c, n, r);
    i.member->SetToCalculate();
  };
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingSupportMaterialData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceSupportMaterialData(c, n, r); };
  return d;
}

}  // namespace

// Built on the first call and kept until the program ends, so every caller shares one object and
// may hold on to the reference.
const VeskCompUpdateMaterialDescriptor& SupportMaterialUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeSupportMaterialDescriptor();
  return d;
}

const VeskCompUpdateMaterialDescriptor& HoleReinforcementUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeHoleReinforcementDescriptor();
  return d;
}

// The descriptor stores functions and texts but no items: each call lists them afresh from the
// model it is given, so the shared object does not go stale when the job changes.
const VeskCompUpdateMaterialDescriptor& BasePlateUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeBasePlateDescriptor();
  return d;
}
