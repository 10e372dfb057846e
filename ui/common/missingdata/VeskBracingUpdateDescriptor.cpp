/*
 * Builds the six tables of texts, control names and callbacks with which one presenter serves
 * walls, bracing panels and openings, each for library items and for fasteners. A builder starts
 * from an empty descriptor, takes the texts and calls common to its walk, then adds the strings
 * and tests of its own. The callbacks speak in plain name triples and copy these into the model's
 * wall or void data sets themselves, so their caller never handles those types. A descriptor is
 * built on first request and the same constant object is returned from then on, so its callbacks
 * must not hold anything belonging to one job or model.
 */
#include "VeskBracingUpdateDescriptor.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingVoid.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskTextUtils.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

namespace bracing_update_descriptor {

using Item = VeskBracingUpdateItem;
using Names = VeskBracingNames;
using Flags = VeskBracingReplaceFlags;
using D = VeskBracingUpdateDescriptor;

// ---- names to and from the model's data sets ----

Names NamesOf(const WallDataSetClass& s) { return {s.wallDefinitionName(), s.fastenerGroupName(), s.fastenerName()}; }
// The names are returned as strings of their own, so the result stays valid after a temporary data
// set is gone; the current callbacks rely on this.
Names NamesOf(const VoidDataSetClass& s) { return {s.commonVoidName(), s.fastenerGroupName(), s.fastenerName()}; }
void Fill(WallDataSetClass& s, const Names& n) {
  s.setWallDefinitionName(n.item);
  s.setFastenerGroupName(n.group);
  s.setFastenerName(n.fastener);
}
void Fill(VoidDataSetClass& s, const Names& n) {
  s.setCommonVoidName(n.item);
  s.setFastenerGroupName(n.group);
  s.setFastenerName(n.fastener);
}
// Filled by position: the record's first three members must stay in the order item, group,
// fastener, or a tick would replace the wrong name.
ReplaceWallDataRecord WallRecord(const Flags& f) { return {f.item, f.group, f.fastener}; }
ReplaceVoidDataRecord VoidRecord(const Flags& f) { return {f.item, f.group, f.fastener}; }

// ---- the texts of the two walks ----

QString WallCaption(const Item& i) { return QStringLiteral(" Wall") + QString::number(i.wall->number()); }

// The singular and plural start with a space here, so the replace infix can stay empty: 3 walls
// give "3 faulty walls in current job" in update mode and "3 walls in current job" in replace
// mode. The top caption and the two headings are not set here; each wall descriptor must set them
// itself.
void WallTexts(D& d) {
  d.countInfixUpdate = QStringLiteral(" faulty");
  d.countSingular = QStringLiteral(" wall in current job");
  d.countPlural = QStringLiteral(" walls in current job");
  d.sameSingular = QStringLiteral(" wall to be updated");
  d.samePlural = QStringLiteral(" walls to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all walls with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all walls with same missing data");
  d.noItem = QStringLiteral("No walls");
  d.listCaption = WallCaption;
  d.currentCaption = WallCaption;
  d.availableList = "lvAvaliableWalls";
  d.sameList = "lvWallsWithSameData";
}

QString VoidWord(bool bracings) { return bracings ? QStringLiteral("bracing") : QStringLiteral("opening"); }

// Here the infixes carry the spaces, unlike the wall texts: "3" + " faulty " + "bracings in
// current job", or "3" + " " + "bracings in current job". A change to one of these strings has to
// keep the other in step.
void VoidTexts(D& d, bool bracings) {
  const QString w = VoidWord(bracings);
  d.voids = true;
  d.topCaption = QStringLiteral("Void :");
  d.currentHeading = QStringLiteral("Current ") + w;
  d.availableHeading = QStringLiteral("Available ") + w + QStringLiteral("s");
  d.countInfixUpdate = QStringLiteral(" faulty ");
  d.countInfixReplace = QStringLiteral(" ");
  d.countSingular = w + QStringLiteral(" in current job");
  d.countPlural = w + QStringLiteral("s in current job");
  d.sameSingular = QStringLiteral(" ") + w + QStringLiteral(" to be updated");
  d.samePlural = QStringLiteral(" ") + w + QStringLiteral("s to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all ") + w + QStringLiteral("s with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all ") + w + QStringLiteral("s with same missing data");
  d.noItem = QStringLiteral("No ") + w + QStringLiteral("s");
  // The list counts the void in its wall; the label shows its own number.
  d.listCaption = [w](const Item& i) {
    return QStringLiteral("Wall ") + QString::number(i.wall->number()) + QStringLiteral(" - ( ") + w +
           QString::number(i.position) + QStringLiteral(")");
  };
  // For the second bracing of wall 3, numbered 7, the list shows "Wall 3 - ( bracing2)" and this
  // label "Wall 3 - (bracing 7)". The word is captured by value because the callback outlives this
  // function.
  d.currentCaption = [w](const Item& i) {
    return QStringLiteral("Wall ") + QString::number(i.wall->number()) + QStringLiteral(" - (") + w +
           QStringLiteral(" ") + QString::number(i.wallVoid->number()) + QStringLiteral(")");
  };
  d.availableList = "lvAvaliableVoids";
  d.sameList = "lvVoidsWithSameData";
}

// ---- the two walks ----

std::vector<Item> WallsOf(const VeskBracingModelClass& model) {
  std::vector<Item> items;
  // The model counts its walls from 1, so the last index is included. An index without a wall is
  // skipped, and the item has no void and position 0.
  for (int i = 1; i <= model.numberOfWallData(); ++i)
    if (VeskBracingWallDataClass* w = model.GetWallData(i)) items.push_back({w, nullptr, 0});
  return items;
}

std::vector<Item> VoidsOf(const VeskBracingModelClass& model, bool bracings) {
  std::vector<Item> items;
  for (int i = 1; i <= model.numberOfWallData(); ++i) {
    VeskBracingWallDataClass* w = model.GetWallData(i);
    if (!w) continue;
    const int n = bracings ? w->numberOfWallBracings() : w->numberOfWallOpenings();
    for (int k = 1; k <= n; ++k) {
      VeskBracingVoidClass* v = bracings ? static_cast<VeskBracingVoidClass*>(w->GetWallBracing(k))
                                         : static_cast<VeskBracingVoidClass*>(w->GetWallOpening(k));
      // The position is the index in the wall's list, not a running count: if entry 2 of 3 is
      // null, the items carry positions 1 and 3.
      if (v) items.push_back({w, v, k});
    }
  }
  return items;
}

// ---- the calls on walls and on voids, by kind ----

void WallCalls(D& d, WDSTypeSet kind) {
  // Sets every data callback except hasMissing and libraryItems, which the descriptors supply. The
  // kind is captured by value, as the callbacks live on in a static descriptor.
  d.items = WallsOf;
  d.missingHoldsKind = [kind](const Item& i) { return i.wall->missingData()->IsSetFor(kind); };
  d.current = [](const Item& i) {
    WallDataSetClass s(nullptr);
    i.wall->UpdateCurrentDataSet(s);
    return NamesOf(s);
  };
  d.missing = [](const Item& i) { return NamesOf(*i.wall->missingData()); };
  d.linked = [kind](const Item& i, int level) -> VeskObjectClass* {
    // A definition has a single level, so level 1 gives null. Any other kind is taken as
    // fasteners, with the group at level 0 and the fastener at every other level.
    if (kind == wds_Definition) return level == 0 ? i.wall->wallDefinition() : nullptr;
    return level == 0 ? static_cast<VeskObjectClass*>(i.wall->fastenerGroup()) : i.wall->fastener();
  };
  d.sameMissing = [kind](const Item& other, const Item& item) { return other.wall->HasSameMissingData(*item.wall, kind); };
  // The current names are put into a temporary data set, since the wall compares data sets; the
  // flags go along as a record so the wall knows which names are to be replaced.
  d.sameForReplacement = [kind](const Item& other, const Names& current, const Flags& f) {
    WallDataSetClass s(nullptr);
    Fill(s, current);
    return other.wall->HasSameDataForReplacement(s, kind, WallRecord(f));
  };
  d.updateOne = [kind](const Item& i, const Names& c, const Names& m, const Names& n) {
    WallDataSetClass cs(nullptr), ms(nullptr), ns(nullptr);
    // The three triples are current, missing and new. The model's call takes the new set last,
    // after the kind, while the replace calls take it before the kind; as all sets have the same
    // type, a swap would still compile.
    Fill(cs, c), Fill(ms, m), Fill(ns, n);
    i.wall->UpdateMissingWallData(cs, ms, kind, ns);
  };
  d.updateAll = [kind](VeskBracingModelClass& model, const Names& c, const Names& m, const Names& n) {
    WallDataSetClass cs(nullptr), ms(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ms, m), Fill(ns, n);
    model.UpdateMissingWallData(cs, ms, kind, ns);
  };
  d.replaceOne = [kind](const Item& i, const Names& c, const Names& n, const Flags& f) {
    WallDataSetClass cs(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ns, n);
    i.wall->ReplaceWallData(cs, ns, kind, WallRecord(f));
  };
  d.replaceAll = [kind](VeskBracingModelClass& model, const Names& c, const Names& n, const Flags& f) {
    WallDataSetClass cs(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ns, n);
    model.ReplaceWallData(cs, ns, kind, WallRecord(f));
  };
}

// The counterpart of WallCalls for voids. These callbacks dereference wallVoid without a test, so
// they may only be given items from VoidsOf, where it is never null; items from WallsOf have none.
void VoidCalls(D& d, bool bracings, VDSTypeSet kind) {
  d.items = [bracings](const VeskBracingModelClass& model) { return VoidsOf(model, bracings); };
  d.missingHoldsKind = [kind](const Item& i) { return i.wallVoid->missingData()->IsSetFor(kind); };
  d.current = [](const Item& i) {
    VoidDataSetClass s(nullptr);
    i.wallVoid->UpdateCurrentDataSet(s);
    return NamesOf(s);
  };
  d.missing = [](const Item& i) { return NamesOf(*i.wallVoid->missingData()); };
  d.linked = [kind](const Item& i, int level) -> VeskObjectClass* {
    if (kind == vds_CommonVoid) return level == 0 ? i.wallVoid->commonVoid() : nullptr;
    return level == 0 ? static_cast<VeskObjectClass*>(i.wallVoid->fastenerGroup()) : i.wallVoid->fastener();
  };
  d.sameMissing = [kind](const Item& other, const Item& item) {
    return other.wallVoid->HasSameMissingData(*item.wallVoid, kind);
  };
  d.sameForReplacement = [kind](const Item& other, const Names& current, const Flags& f) {
    VoidDataSetClass s(nullptr);
    Fill(s, current);
    return other.wallVoid->HasSameDataForReplacement(s, kind, VoidRecord(f));
  };
  d.updateOne = [kind](const Item& i, const Names& c, const Names& m, const Names& n) {
    VoidDataSetClass cs(nullptr), ms(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ms, m), Fill(ns, n);
    i.wallVoid->UpdateMissingVoidData(cs, ms, kind, ns);
  };
  d.updateAll = [bracings, kind](VeskBracingModelClass& model, const Names& c, const Names& m, const Names& n) {
    VoidDataSetClass cs(nullptr), ms(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ms, m), Fill(ns, n);
    // The call on the whole model names no single void, so the bracings flag must be passed with
    // it; updateOne needs no flag because its item already is a panel or an opening.
    model.UpdateMissingVoidData(cs, ms, bracings, kind, ns);
  };
  d.replaceOne = [kind](const Item& i, const Names& c, const Names& n, const Flags& f) {
    VoidDataSetClass cs(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ns, n);
    i.wallVoid->ReplaceVoidData(cs, ns, kind, VoidRecord(f));
  };
  d.replaceAll = [bracings, kind](VeskBracingModelClass& model, const Names& c, const Names& n, const Flags& f) {
    VoidDataSetClass cs(nullptr), ns(nullptr);
    Fill(cs, c), Fill(ns, n);
    model.ReplaceVoidData(cs, ns, bracings, kind, VoidRecord(f));
  };
}

// Index 0 is the group and index 1 the fastener, the same numbering as the level of the linked
// callback. Library item descriptors fill index 0 only and leave the control names at 1 as empty
// strings.
void FastenerControls(D& d) {
  d.fasteners = true;
  d.edits[0] = "ebFastenerGroupName";
  d.edits[1] = "ebFastenerName";
  d.lists[0] = "cbFastenerGroupList";
  d.lists[1] = "cbFastenerList";
  d.ticks[0] = "chbReplaceFastenerGroupData";
  d.ticks[1] = "chbReplaceFastenerData";
}

// The static belongs to one instantiation, and each lambda expression has a type of its own, so
// every builder gets its own descriptor. Passing function pointers instead would make all builders
// of the same signature share the first one built.
template <class Make>
const D& Built(Make make) {
  static const D d = [&] {
    D built;
    make(built);
    return built;
  }();
  return d;
}

const D& WallDefinitionDescriptor() {
  return Built([](D& d) {
    WallTexts(d);
    WallCalls(d, wds_Definition);
    d.topCaption = QStringLiteral("Wall :");
    d.currentHeading = QStringLiteral("Current wall definition");
    d.availableHeading = QStringLiteral("Available wall definitions");
    d.listLabels[0] = QStringLiteral(" Wall definition names");
    d.editCaptions[0] = QStringLiteral("Wall definition name");
    d.missingCaptions[0] = QStringLiteral("Missing wall definition name");
    d.edits[0] = "ebWallDefinitionName";
    d.lists[0] = "cbWallDefinitionList";
    d.ticks[0] = "chbReplaceDefinitionData";
    d.hasMissing = [](const Item& i) { return i.wall->hasMissingDefinitionData(); };
    d.libraryItems = [](const VeskBracingCommonDataCollectionClass& lib, update_frame::List& l) {
      for (int i = 1; i <= lib.numberOfWallDefinitions(); ++i)
        if (auto* w = lib.GetWallDefinition(i)) l.Add(w, w->name());
    };
  });
}

// The flag is a template parameter so that panels and openings get separate lambda types and with
// them separate statics. As a run-time argument it would be read on the first call only, and both
// kinds would then return that first descriptor.
template <bool Bracings>
const D& VoidDescriptor() {
  return Built([](D& d) {
    const QString w = VoidWord(Bracings);
    VoidTexts(d, Bracings);
    VoidCalls(d, Bracings, vds_CommonVoid);
    d.listLabels[0] = CapitaliseWords(w) + QStringLiteral(" names");
    d.editCaptions[0] = CapitaliseWords(w) + QStringLiteral(" name");
    d.missingCaptions[0] = QStringLiteral("Missing ") + w + QStringLiteral(" name");
    d.edits[0] = "ebVoidName";
    d.lists[0] = "cbWallVoidList";
    d.ticks[0] = "chbReplaceVoidData";
    d.hasMissing = [](const Item& i) { return i.wallVoid->hasMissingVoidData(); };
    d.libraryItems = [](const VeskBracingCommonDataCollectionClass& lib, update_frame::List& l) {
      if (Bracings) {
        for (int i = 1; i <= lib.numberOfWallBracings(); ++i)
          if (auto* v = lib.GetWallBracing(i)) l.Add(v, v->name());
      } else {
        for (int i = 1; i <= lib.numberOfWallOpenings(); ++i)
          if (auto* v = lib.GetWallOpening(i)) l.Add(v, v->name());
      }
    };
  });
}

// libraryItems stays empty for fasteners, and calling an empty std::function throws, so a user
// must look at the fasteners flag first. The same holds for the wall fastener descriptor.
template <bool Bracings>
const D& VoidFastenerDescriptor() {
  return Built([](D& d) {
    const QString w = VoidWord(Bracings);
    VoidTexts(d, Bracings);
    VoidCalls(d, Bracings, vds_Fastener);
    FastenerControls(d);
    d.listLabels[0] = QStringLiteral("Fastener group names");
    d.listLabels[1] = QStringLiteral("Fastener names");
    d.editCaptions[0] = CapitaliseWords(w) + QStringLiteral(" fastener group name");
    d.missingCaptions[0] = QStringLiteral("Missing ") + w + QStringLiteral(" fastener group name");
    d.editCaptions[1] = CapitaliseWords(w) + QStringLiteral(" fastener name");
    d.missingCaptions[1] = QStringLiteral("Missing ") + w + QStringLiteral(" fastener name");
    d.hasMissing = [](const Item& i) { return i.wallVoid->hasMissingFastenerData(); };
  });
}
const D& WallFastenerDescriptor() {
  return Built([](D& d) {
    WallTexts(d);
    WallCalls(d, wds_Fastener);
    FastenerControls(d);
    d.topCaption = QStringLiteral(" Wall :");
    d.currentHeading = QStringLiteral("Current wall fastener");
    d.availableHeading = QStringLiteral("Available wall fastener");
    d.listLabels[0] = QStringLiteral("Wall fastener group names");
    d.listLabels[1] = QStringLiteral("Wall fastener names");
    d.editCaptions[0] = QStringLiteral("Wall fastener group name");
    d.missingCaptions[0] = QStringLiteral("Missing wall fastener group name");
    d.editCaptions[1] = QStringLiteral("Wall fastener name");
    d.missingCaptions[1] = QStringLiteral("Missing wall fastener name");
    // A wall that applies no fastener of its own misses none.
    d.hasMissing = [](const Item& i) { return i.wall->hasMissingFastenerData(); };
  });
}

}  // namespace bracing_update_descriptor

namespace bud = bracing_update_descriptor;

const VeskBracingUpdateDescriptor& WallDefinitionUpdateDescriptor() { return bud::WallDefinitionDescriptor(); }

// Turns the run-time flag into the template argument; the reference returned is to a static and
// stays valid until the program ends.
const VeskBracingUpdateDescriptor& VoidUpdateDescriptor(bool bracings) {
  return bracings ? bud::VoidDescriptor<true>() : bud::VoidDescriptor<false>();
}

const VeskBracingUpdateDescriptor& VoidFastenerUpdateDescriptor(bool bracings) {
  return bracings ? bud::VoidFastenerDescriptor<true>() : bud::VoidFastenerDescriptor<false>();
}

const VeskBracingUpdateDescriptor& WallFastenerUpdateDescriptor() { return bud::WallFastenerDescriptor(); }
