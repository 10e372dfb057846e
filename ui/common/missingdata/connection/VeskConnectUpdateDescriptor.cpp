/*
 * Builds the descriptors that let one presenter repair or replace bolts, steel and welds on joints
 * and members alike. Each public function returns a kept descriptor, made on first request by one
 * of the Make functions. A Make function first fills in the texts and control names, then the
 * callbacks that list items, read their names and links, compare them and change one item or the
 * whole model. Names and ticks travel as three slots, from the widest choice to the narrowest, and
 * are turned into the model's own data sets just before each call.
 */
#include "VeskConnectUpdateDescriptor.h"

#include <algorithm>
#include <map>
#include <memory>

#include "BoltData.h"
#include "BoltDataSet.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "MaterialDataSet.h"
#include "RafterHaunchSteelData.h"
#include "SteelMaterial.h"
#include "VeskBolt.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "WeldDataSet.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace connect_update_descriptor {

using Item = VeskConnectUpdateItem;
using Names = VeskConnectNames;
using Flags = VeskConnectReplaceFlags;
using D = VeskConnectUpdateDescriptor;

// Members are numbered from 1 and null ones are left out. The joint of each item is null, so
// callbacks and captions used with these items must not read it.
std::vector<Item> MembersOf(const ZoziRuvururModelClass& model) {
  std::vector<Item> items;
  for (int i = 1; i <= model.numberOfConnectMembers(); ++i)
    if (ZoziRuvururMemberClass* m = model.GetMember(i)) items.push_back({m, nullptr});
  return items;
}

// Gives one item per joint, in member order: a first member with two joints and a second with one
// give three items, the first two sharing their member. Each item has both pointers set, which the
// joint callbacks rely on.
std::vector<Item> JointsOf(const ZoziRuvururModelClass& model) {
  std::vector<Item> items;
  for (const Item& m : MembersOf(model))
    for (int j = 1; j <= m.member->numberOfConnectJoints(); ++j)
      if (ZoziRuvururJointClass* joint = m.member->GetConnectJoint(j)) items.push_back({m.member, joint});
  return items;
}

// ---- the data sets the model calls take ----

std::unique_ptr<BoltDataSetClass> BoltSet(const Names& n) {
  // The callers pass get() of the temporary returned here, so the set lives until the model call
  // has returned. A pointer kept by the callee beyond that would dangle.
  auto set = std::make_unique<BoltDataSetClass>(nullptr);
  set->setBoltGroupName(n.slot[0]);
  set->setBoltName(n.slot[1]);
  set->setBoltLengthName(n.slot[2]);
  return set;
}
// The slot order is group, bolt, length, the same as the levels of the frame. BoltSet, BoltFlags
// and LinkedBolt have to keep it too, or a name would land in the wrong field.
Names BoltNames(const BoltDataSetClass& s) { return {{s.boltGroupName(), s.boltName(), s.boltLengthName()}}; }
ReplaceBoltDataRecord BoltFlags(const Flags& f) { return {f.slot[0], f.slot[1], f.slot[2]}; }

// Slot 1, shown to the user as the size, is the material code name in the data set. The type is
// set to steel here because the names alone do not carry it.
std::unique_ptr<MaterialDataSetClass> SteelSet(const Names& n) {
  auto set = std::make_unique<MaterialDataSetClass>(nullptr);
  set->setMaterialType(smt_Steel);
  set->setMaterialName(n.slot[0]);
  set->setMaterialCodeName(n.slot[1]);
  set->setGradeName(n.slot[2]);
  return set;
}
Names SteelNames(const MaterialDataSetClass& s) { return {{s.materialName(), s.materialCodeName(), s.gradeName()}}; }
// As in SteelSet, slot 1 is the size and goes to ReplaceCode. The fields are set by name, so their
// order in the record does not matter here.
ReplaceMaterialDataRecord SteelFlags(const Flags& f) {
  ReplaceMaterialDataRecord r;
  r.ReplaceMaterial = f.slot[0];
  r.ReplaceCode = f.slot[1];
  r.ReplaceGrade = f.slot[2];
  return r;
}

// A weld has a single name, so slots 1 and 2 are ignored.
std::unique_ptr<WeldDataSetClass> WeldSet(const Names& n) {
  auto set = std::make_unique<WeldDataSetClass>(nullptr);
  set->setWeldName(n.slot[0]);
  return set;
}

// ---- texts ----

QString JointCaption(const Item& i) {
  return i.member->markName() + QStringLiteral(" - (") + i.joint->name() + QStringLiteral(")");
}
// Differs from JointCaption in its first part: the name comes from the joint's memberName()
// instead of the member's mark. Both read the joint and so need items made by JointsOf.
QString JointTopCaption(const Item& i) {
  return i.joint->memberName() + QStringLiteral(" - (") + i.joint->name() + QStringLiteral(")");
}
QString MarkCaption(const Item& i) { return i.member->markName(); }

// Sets texts and captions for items that have a joint. The Make functions call it before their own
// assignments, so that they can replace single texts afterwards.
void JointTexts(D& d) {
  d.countSingular = QStringLiteral(" mark joint in current job");
  d.countPlural = QStringLiteral(" mark joints in current job");
  d.sameSingular = QStringLiteral(" mark joint to be updated");
  d.samePlural = QStringLiteral(" mark joints to be updated");
  d.noItem = QStringLiteral("No mark joints");
  d.listCaption = JointCaption;
  d.sameCaption = JointCaption;
  d.topCaption = JointTopCaption;
}

// Fills only what depends on the bolt library: headings, the captions of the three levels and the
// control names. Index 0 is the group, 1 the bolt and 2 the length in each of the arrays, matching
// the slots.
void BoltTexts(D& d) {
  d.library = VeskConnectLibrary::Bolts;
  d.currentHeading = QStringLiteral("Current bolt data");
  d.availableHeading = QStringLiteral("Available bolt data");
  const char* labels[] = {"Bolt group names", "Bolt names", "Bolt lengths"};
  const char* plain[] = {"Bolt group name", "Bolt name", "Bolt length name"};
  const char* missing[] = {"Missing bolt group name", "Missing bolt name", "Missing bolt length name"};
  for (int l = 0; l < 3; ++l) {
    d.listLabels[l] = QLatin1String(labels[l]);
    d.editCaptions[l] = QLatin1String(plain[l]);
    d.missingCaptions[l] = QLatin1String(missing[l]);
  }
  d.sameList = "lvMarksWithSameBolt";
  d.updateAction = "ActionUpdateBoltData";
  d.edits[0] = "ebBoltGroupName", d.edits[1] = "ebBoltName", d.edits[2] = "ebBoltLengthName";
  d.ticks[0] = "chbReplaceBoltGroup", d.ticks[1] = "chbReplaceBolt", d.ticks[2] = "chbReplaceBoltLength";
  d.lists[0] = "cbBoltGroupList", d.lists[1] = "cbBoltList", d.lists[2] = "cbBoltLengthList";
}

// The steel counterpart of BoltTexts, with material, size and grade at indexes 0, 1 and 2. The
// library value set here also selects the steel branches in the presenter's list filling and match
// lookup.
void SteelTexts(D& d) {
  d.library = VeskConnectLibrary::Steel;
  d.currentHeading = QStringLiteral("Current material data");
  d.availableHeading = QStringLiteral("Available material data");
  const char* labels[] = {"Material names", "Size", "Grade"};
  const char* plain[] = {"Material name", "Material size", "Grade"};
  const char* missing[] = {"Missing material name", "Missing material size", "Missing grade"};
  for (int l = 0; l < 3; ++l) {
    d.listLabels[l] = QLatin1String(labels[l]);
    d.editCaptions[l] = QLatin1String(plain[l]);
    d.missingCaptions[l] = QLatin1String(missing[l]);
  }
  d.sameList = "lvMarksWithSameMaterial";
  d.updateAction = "ActionUpdateMaterialData";
  d.edits[0] = "ebSteelMaterialName", d.edits[1] = "ebSteelMaterialSize", d.edits[2] = "ebSteelMaterialGrade";
  d.ticks[0] = "chbReplaceMaterial", d.ticks[1] = "chbReplaceCode", d.ticks[2] = "chbReplaceGrade";
  d.lists[0] = "cbMaterialList", d.lists[1] = "cbSteelSizes", d.lists[2] = "cbSteelGrade";
}

// Only index 0 is filled, because a weld has neither a second nor a third name.
void WeldTexts(D& d) {
  d.library = VeskConnectLibrary::Welds;
  d.currentHeading = QStringLiteral("Current weld data");
  d.availableHeading = QStringLiteral("Available weld data");
  d.listLabels[0] = QStringLiteral("Weld names");
  d.editCaptions[0] = QStringLiteral("Weld name");
  d.missingCaptions[0] = QStringLiteral("Missing Weld name");
  d.sameList = "lvMarksWithSameWeld";
  d.updateAction = "ActionUpdateWeldData";
  d.edits[0] = "ebWeldName";
  d.ticks[0] = "chbReplaceWeld";
  d.lists[0] = "cbWeldList";
}

// The cleat is an angle or a flat; every other part a section.
std::function<bool(const VeskObjectClass*)> SteelOffered(JointElementTypeSet kind) {
  // The returned function holds its own copy of the types, since the descriptor keeps it long
  // after this call. An object that is not a SteelMaterialClass is refused, and MSF is offered in
  // both cases.
  const std::vector<SteelType> types = kind == jet_Cleat
                                           ? std::vector<SteelType>{EA, UA, MSF}
                                           : std::vector<SteelType>{UB, UC, CH, CHS, RHS, SHS, IT, MSF, TFB};
  return [types](const VeskObjectClass* m) {
    const auto* s = dynamic_cast<const SteelMaterialClass*>(m);
    return s && std::find(types.begin(), types.end(), s->typeOfSteel()) != types.end();
  };
}

// ---- the part's data of each frame class ----

template <class Data>
VeskObjectClass* LinkedBolt(const Data* b, int level) {
  // Null for an item without data, which the presenter treats as not linked: in update mode the
  // list of that level is then open for a choice. Any level other than 0 and 1 is taken as the
  // length.
  if (!b) return nullptr;
  // The casts give the branches of the conditional one common pointer type.
  return level == 0 ? static_cast<VeskObjectClass*>(b->boltGroup())
                    : level == 1 ? static_cast<VeskObjectClass*>(b->bolt()) : b->boltLength();
}
VeskObjectClass* LinkedSteel(const SteelDataClass* s, int level) {
  if (!s) return nullptr;
  return level == 0 ? static_cast<VeskObjectClass*>(s->material())
                    : level == 1 ? static_cast<VeskObjectClass*>(s->materialSize()) : s->materialGrade();
}

// Sets the callbacks that need nothing but the part's steel data, found for an item by the given
// function. An item without data has nothing missing and is never the same as another. iconMissing
// and the four update and replace calls are left to the caller.
void SteelData(D& d, std::function<SteelDataClass*(const Item&)> data) {
  d.hasMissing = [data](const Item& i) { return data(i) && data(i)->hasMissingData(); };
  d.current = [data](const Item& i) {
    // UpdateCurrentDataSet fills a local set, which is turned into names at once. Without data the
    // names are those of a newly made set.
    MaterialDataSetClass set(nullptr);
    if (data(i)) data(i)->UpdateCurrentDataSet(set);
    return SteelNames(set);
  };
  d.missing = [data](const Item& i) { return data(i) ? SteelNames(*data(i)->missingData()) : Names{}; };
  d.linked = [data](const Item& i, int level) { return LinkedSteel(data(i), level); };
  // Both items need data before they can be compared, so two items that lack it do not count as
  // the same.
  d.sameMissing = [data](const Item& o, const Item& c) {
    return data(o) && data(c) && data(o)->HasSameMissingData(*data(c));
  };
  // The temporary set is destroyed once the comparison has returned.
  d.sameForReplacement = [data](const Item& o, const Names& n, const Flags& f) {
    return data(o) && data(o)->HasSameDataForReplacement(*SteelSet(n), SteelFlags(f));
  };
}

// Unlike SteelData this sets iconMissing itself, from the same test as hasMissing. The two
// comparisons are left to the caller, because joints and columns ask different objects for them.
void WeldData(D& d, std::function<WeldDataClass*(const Item&)> data) {
  d.hasMissing = [data](const Item& i) { return data(i) && data(i)->hasMissingData(); };
  d.iconMissing = d.hasMissing;
  d.current = [data](const Item& i) {
    WeldDataSetClass set(nullptr);
    if (data(i)) data(i)->UpdateCurrentDataSet(&set);
    return Names{{set.weldName()}};
  };
  d.missing = [data](const Item& i) { return data(i) ? Names{{data(i)->missingWeldData()->weldName()}} : Names{}; };
  // Only level 0 has a link. The return type is spelled out because the branches, a weld pointer
  // and nullptr, have to become a VeskObjectClass pointer.
  d.linked = [data](const Item& i, int level) -> VeskObjectClass* {
    return level == 0 && data(i) ? data(i)->weld() : nullptr;
  };
}

D MakeJointBolt(JointElementTypeSet kind) {
  D d;
  d.kind = kind;
  BoltTexts(d);
  JointTexts(d);
  // Captures only the kind, by value, so every callback can keep its own copy after this function
  // has returned.
  auto data = [kind](const Item& i) { return i.joint ? i.joint->BoltDataOf(kind) : nullptr; };
  d.items = JointsOf;
  d.hasMissing = [data](const Item& i) { return data(i) && data(i)->hasMissingData(); };
  d.iconMissing = d.hasMissing;
  d.current = [data](const Item& i) {
    BoltDataSetClass set(nullptr);
    if (data(i)) data(i)->UpdateCurrentDataSet(&set);
    return BoltNames(set);
  };
  d.missing = [data](const Item& i) { return data(i) ? BoltNames(*data(i)->missingBoltData()) : Names{}; };
  d.linked = [data](const Item& i, int level) { return LinkedBolt(data(i), level); };
  // Reads the joints without a test, which holds because d.items is JointsOf and that yields only
  // items with a joint.
  d.sameMissing = [kind](const Item& o, const Item& c) { return o.joint->HasSameMissingBoltData(c.joint, kind); };
  d.sameForReplacement = [kind](const Item& o, const Names& n, const Flags& f) {
    return o.joint->HasSameDataForReplacement(BoltSet(n).get(), kind, BoltFlags(f));
  };
  // The three name sets have the same type, so the compiler would not notice a swap. The order is
  // current, missing, new here and in updateAll.
  d.updateOne = [kind](const Item& i, const Names& c, const Names& m, const Names& n) {
    i.joint->UpdateMissingBoltData(BoltSet(c).get(), BoltSet(m).get(), BoltSet(n).get(), kind);
  };
  // Takes the model instead of an item; the names and the kind tell the model which bolts are
  // meant.
  d.updateAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& m, const Names& n) {
    model.UpdateMissingJointBoltData(BoltSet(c).get(), BoltSet(m).get(), BoltSet(n).get(), kind);
  };
  // Replacing passes no missing names. The ticks go along instead and say which of the three names
  // are to be exchanged.
  d.replaceOne = [kind](const Item& i, const Names& c, const Names& n, const Flags& f) {
    i.joint->ReplaceBoltData(BoltSet(c).get(), BoltSet(n).get(), BoltFlags(f), kind);
  };
  d.replaceAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& n, const Flags& f) {
    model.ReplaceJointBoltData(BoltSet(c).get(), BoltSet(n).get(), BoltFlags(f), kind);
  };
  return d;
}

D MakeJointMaterial(JointElementTypeSet kind) {
  D d;
  d.kind = kind;
  SteelTexts(d);
  JointTexts(d);
  // Has to follow JointTexts, which sets a different text for the empty list.
  d.noItem = QStringLiteral("No mark");
  d.offered = SteelOffered(kind);
  auto data = [kind](const Item& i) { return i.joint ? i.joint->MaterialDataOf(kind) : nullptr; };
  // A rafter taken from a beam/column member is repaired there; a haunch
  // not applied names nothing the joint uses.
  d.items = [kind](const ZoziRuvururModelClass& model) {
    std::vector<Item> items = JointsOf(model);
    // The filter shapes what is listed and shown as having the same data. With three joints of
    // which one applies its column haunch, the column haunch frame lists that one joint. For kinds
    // not named in the switch every joint stays.
    std::erase_if(items, [kind](const Item& i) {
      switch (kind) {
        case jet_Rafter: return i.joint->useCompForRafter();
        case jet_RafterHaunch: return !i.joint->rafterHaunchSteelData()->applyHaunch();
        case jet_ColumnHaunch: return !i.joint->columnHaunchSteelData()->applyHaunch();
        default: return false;
      }
    });
    return items;
  };
  SteelData(d, data);
  // The icon asks the joint itself by kind, while hasMissing from SteelData asks the part's steel
  // data.
  d.iconMissing = [kind](const Item& i) { return i.joint->HasMissingData(kind); };
  d.updateOne = [kind](const Item& i, const Names& c, const Names& m, const Names& n) {
    i.joint->UpdateMissingMaterialData(*SteelSet(c), *SteelSet(m), *SteelSet(n), kind);
  };
  // Works on the whole model and does not go through the filtered items above.
  d.updateAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& m, const Names& n) {
    model.UpdateMissingJointMaterialData(*SteelSet(c), *SteelSet(m), *SteelSet(n), kind);
  };
  d.replaceOne = [kind](const Item& i, const Names& c, const Names& n, const Flags& f) {
    i.joint->ReplaceMaterialData(*SteelSet(c), *SteelSet(n), SteelFlags(f), kind);
  };
  d.replaceAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& n, const Flags& f) {
    model.ReplaceJointMaterialData(*SteelSet(c), *SteelSet(n), SteelFlags(f), kind);
  };
  return d;
}

// Texts for items without a joint: all captions come from the member's mark.
void MemberTexts(D& d) {
  d.countSingular = QStringLiteral(" mark in current job");
  d.countPlural = QStringLiteral(" marks in current job");
  d.sameSingular = QStringLiteral(" mark to be updated");
  d.samePlural = QStringLiteral(" marks to be updated");
  d.listCaption = MarkCaption;
  d.sameCaption = MarkCaption;
  d.topCaption = MarkCaption;
}

D MakeMemberMaterial() {
  D d;
  // No callback of this descriptor uses the kind, so the value does not steer any model call.
  d.kind = jet_ColumnWeld;  // no joint kind: the member's own column
  SteelTexts(d);
  MemberTexts(d);
  d.noItem = QStringLiteral("No mark");
  // The kind is passed only to get the list of sections; any kind except jet_Cleat would give the
  // same one.
  d.offered = SteelOffered(jet_Rafter);
  // A column taken from a beam/column member is repaired there.
  d.items = [](const ZoziRuvururModelClass& model) {
    std::vector<Item> items = MembersOf(model);
    std::erase_if(items, [](const Item& i) { return i.member->useCompForColumn(); });
    return items;
  };
  // The same column data serves every callback set by SteelData; the changes below go through the
  // member or the model.
  SteelData(d, [](const Item& i) -> SteelDataClass* { return i.member->columnSteelData(); });
  d.iconMissing = [](const Item& i) { return i.member->hasMissingMaterialData(); };
  d.updateOne = [](const Item& i, const Names& c, const Names& m, const Names& n) {
    i.member->UpdateMissingMaterialData(*SteelSet(c), *SteelSet(m), *SteelSet(n));
  };
  d.updateAll = [](ZoziRuvururModelClass& model, const Names& c, const Names& m, const Names& n) {
    model.UpdateMissingMemberMaterialData(*SteelSet(c), *SteelSet(m), *SteelSet(n));
  };
  d.replaceOne = [](const Item& i, const Names& c, const Names& n, const Flags& f) {
    i.member->ReplaceMaterialData(*SteelSet(c), *SteelSet(n), SteelFlags(f));
  };
  d.replaceAll = [](ZoziRuvururModelClass& model, const Names& c, const Names& n, const Flags& f) {
    model.ReplaceMemberMaterialData(*SteelSet(c), *SteelSet(n), SteelFlags(f));
  };
  return d;
}

// Joint welds need two callbacks on top of WeldData, because the comparisons are made between
// joints and take the kind.
D MakeJointWeld(JointElementTypeSet kind) {
  D d;
  d.kind = kind;
  WeldTexts(d);
  JointTexts(d);
  d.items = JointsOf;
  WeldData(d, [kind](const Item& i) { return i.joint ? i.joint->WeldDataOf(kind) : nullptr; });
  d.sameMissing = [kind](const Item& o, const Item& c) { return o.joint->HasSameMissingWeldData(c.joint, kind); };
  // A weld has one name and so one tick: just the first flag is passed, here and in both replace
  // calls.
  d.sameForReplacement = [kind](const Item& o, const Names& n, const Flags& f) {
    return o.joint->HasSameWeldDataForReplacement(WeldSet(n).get(), f.slot[0], kind);
  };
  d.updateOne = [kind](const Item& i, const Names& c, const Names& m, const Names& n) {
    i.joint->UpdateMissingWeldData(WeldSet(c).get(), WeldSet(m).get(), WeldSet(n).get(), kind);
  };
  d.updateAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& m, const Names& n) {
    model.UpdateMissingWeldData(WeldSet(c).get(), WeldSet(m).get(), WeldSet(n).get(), kind);
  };
  d.replaceOne = [kind](const Item& i, const Names& c, const Names& n, const Flags& f) {
    i.joint->ReplaceWeldData(WeldSet(c).get(), WeldSet(n).get(), f.slot[0], kind);
  };
  d.replaceAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& n, const Flags& f) {
    model.ReplaceWeldData(WeldSet(c).get(), WeldSet(n).get(), f.slot[0], kind);
  };
  return d;
}

D MakeMemberWeld(JointElementTypeSet kind) {
  D d;
  d.kind = kind;
  WeldTexts(d);
  JointTexts(d);
  // JointTexts has set captions that read the joint, which is null for the items of MembersOf. All
  // three have to be replaced, or showing the list would dereference null. The counts and the
  // empty text keep the joint wording.
  d.listCaption = [](const Item& i) {
    return i.member->markName() + QStringLiteral(" - (") + i.member->name() + QStringLiteral(")");
  };
  d.sameCaption = MarkCaption;
  d.topCaption = MarkCaption;
  d.items = MembersOf;
  // Finds the weld data in the member's column. jet_ColumnFlangeWeld selects the flange weld and
  // every other kind the web weld, so a new kind passed in would silently work on the web.
  WeldData(d, [kind](const Item& i) -> WeldDataClass* {
    ColumnSteelDataClass* c = i.member->columnSteelData();
    if (!c) return nullptr;
    return kind == jet_ColumnFlangeWeld ? static_cast<WeldDataClass*>(c->flangeWeldData()) : c->webWeldData();
  });
  d.sameMissing = [kind](const Item& o, const Item& c) {
    return o.member->columnSteelData()->HasSameMissingWeldData(c.member->columnSteelData(), kind);
  };
  d.sameForReplacement = [kind](const Item& o, const Names& n, const Flags& f) {
    return o.member->columnSteelData()->HasSameWeldDataForReplacement(WeldSet(n).get(), f.slot[0], kind);
  };
  // One item is changed through its member, whereas the joint version goes through the joint.
  d.updateOne = [kind](const Item& i, const Names& c, const Names& m, const Names& n) {
    i.member->UpdateMissingWeldData(WeldSet(c).get(), WeldSet(m).get(), WeldSet(n).get(), kind);
  };
  // The same model call as for joint welds; only the kind tells the model that a column weld is
  // meant.
  d.updateAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& m, const Names& n) {
    model.UpdateMissingWeldData(WeldSet(c).get(), WeldSet(m).get(), WeldSet(n).get(), kind);
  };
  d.replaceOne = [kind](const Item& i, const Names& c, const Names& n, const Flags& f) {
    i.member->ReplaceWeldData(WeldSet(c).get(), WeldSet(n).get(), f.slot[0], kind);
  };
  d.replaceAll = [kind](ZoziRuvururModelClass& model, const Names& c, const Names& n, const Flags& f) {
    model.ReplaceWeldData(WeldSet(c).get(), WeldSet(n).get(), f.slot[0], kind);
  };
  return d;
}

// One descriptor per kind, made on first use and kept.
template <class Make>
const D& Cached(std::map<int, D>& cache, JointElementTypeSet kind, Make make) {
  // The first request for a kind builds its descriptor and later ones get the same object.
  // Presenters hold it by reference, and std::map keeps its elements in place when others are
  // added, so those references stay valid. A container that moves its elements would break them.
  auto it = cache.find(int(kind));
  if (it == cache.end()) it = cache.emplace(int(kind), make(kind)).first;
  return it->second;
}

}  // namespace connect_update_descriptor

using namespace connect_update_descriptor;

// Each of these functions needs its own map, because the key is the kind alone: with a shared map,
// a kind asked for first as bolts would come back as bolts when asked for as steel or weld.
const VeskConnectUpdateDescriptor& ConnectJointBoltUpdateDescriptor(JointElementTypeSet kind) {
  static std::map<int, D> cache;
  return Cached(cache, kind, MakeJointBolt);
}

const VeskConnectUpdateDescriptor& ConnectJointMaterialUpdateDescriptor(JointElementTypeSet kind) {
  static std::map<int, D> cache;
  return Cached(cache, kind, MakeJointMaterial);
}

// There is only one such descriptor, so a single static object takes the place of a map.
const VeskConnectUpdateDescriptor& ConnectMemberMaterialUpdateDescriptor() {
  static const D d = MakeMemberMaterial();
  return d;
}

const VeskConnectUpdateDescriptor& ConnectJointWeldUpdateDescriptor(JointElementTypeSet kind) {
  static std::map<int, D> cache;
  return Cached(cache, kind, MakeJointWeld);
}

// Expects a column weld kind; the kind selects the weld inside the column and is passed on to the
// model calls.
const VeskConnectUpdateDescriptor& ConnectMemberWeldUpdateDescriptor(JointElementTypeSet kind) {
  static std::map<int, D> cache;
  return Cached(cache, kind, MakeMemberWeld);
}
