/*
 * Fills the tables of callbacks, texts and flags through which the shared presenter finds, shows
 * and repairs the library names of spans, members and their parts. A Make function sets the walk
 * that yields the items, then lets a Bind helper add the reading calls through a small getter, and
 * last sets what its frame does differently. The presenter hands an item back to the callbacks,
 * which reach the model through the item's pointers. Items own nothing, so a list is good for as
 * long as the model objects it points to. The functions at the end build a descriptor on first use
 * and keep it.
 */
#include "VeskCompUpdateMaterialDescriptor.h"

#include <algorithm>

#include "CrossingData.h"
#include "FaciaData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateDescriptorSupport.h"

namespace {

using namespace update_descriptor;

// The member and span frames differ only in how they reach the material
// holder and the same-missing tests; both call these with the current
// item's own kind.
template <class T>
bool SameMissingByKind(const T& other, const T& current, SpanMaterialTypeSet kind) {
  // Concrete is the default branch, so a kind that is neither timber nor steel is compared by its
  // concrete data.
  switch (kind) {
    case smt_Timber: return other.HasSameMissingTimberData(current);
    case smt_Steel: return other.HasSameMissingSteelData(current);
    default: return other.HasSameMissingConcreteData(current);
  }
}

// The calls on one item: a span or a member answers them alike.
template <class Get>
void BindItemCalls(VeskCompUpdateMaterialDescriptor& d, Get get) {
  // The kind comes from the current item's material, not the other's, so swapping the two
  // arguments can change which data is compared. A current item with no material matches nothing.
  // The getter is captured by value here and in the other Bind helpers because the callbacks live
  // on in the descriptor after the helper has returned.
  d.sameMissing = [get](const Item& other, const Item& current) {
    const VeskCompMaterialDataClass* c = get(current)->materialData();
    return c && SameMissingByKind(*get(other), *get(current), c->spanMaterialType());
  };
  d.sameForReplacement = [get](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return get(i)->HasSameMaterialDataForReplacement(set, r);
  };
  // Span and member take the same three sets in the same order: current names, missing names, new
  // names. That shared signature is what lets one template serve both.
  d.updateOne = [get](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                      const MaterialDataSetClass& n) { get(i)->UpdateMissingMaterialData(c, m, n); };
  d.replaceOne = [get](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                       const ReplaceMaterialDataRecord& r) { get(i)->ReplaceMaterialData(c, n, r); };
}

// A span's or member's own material choice.
template <class Get>
void BindMaterialData(VeskCompUpdateMaterialDescriptor& d, Get get) {
  // The other four calls bound here use the getter's result without a test, so an item must pass
  // this one before they are called. It can fail for a listed item: the span list also takes spans
  // that have no material.
  d.present = [get](const Item& i) { return get(i) != nullptr; };
  d.kind = [get](const Item& i) { return get(i)->spanMaterialType(); };
  d.currentSet = [get](const Item& i, MaterialDataSetClass& set) { get(i)->UpdateCurrentDataSet(set); };
  // The kind asked for need not be the kind the material has. A steel material without timber
  // data, asked for smt_Timber, answers nullptr, which means there are no missing names of that
  // kind to show.
  d.missingSet = [get](const Item& i, SpanMaterialTypeSet kind) -> MaterialDataSetClass* {
    const VeskCompMaterialDataClass* m = get(i);
    switch (kind) {
      case smt_Timber: return m->timberData() ? m->timberData()->missingData() : nullptr;
      case smt_Steel: return m->steelData() ? m->steelData()->missingData() : nullptr;
      default: return m->concreteData() ? m->concreteData()->missingData() : nullptr;
    }
  };
  d.linked = [get](const Item& i, SpanMaterialTypeSet kind, int level) -> VeskObjectClass* {
    const VeskCompMaterialDataClass* m = get(i);
    if (kind == smt_Timber) return LinkedTimber(m->timberData(), level);
    // Concrete shares the LinkedSteel lookup with steel and differs in the data handed over, so a
    // change to what the levels mean there has to suit both.
    return kind == smt_Steel ? LinkedSteel(m->steelData(), level) : LinkedSteel(m->concreteData(), level);
  };
}

// The timber-or-steel record of a cope, haunch, facia or crossing members.
template <class Get>
void BindMaterialSet(VeskCompUpdateMaterialDescriptor& d, Get get) {
  // As with the span and member materials, this has to hold before kind, currentSet, missingSet or
  // linked is called, since they use the record untested.
  d.present = [get](const Item& i) { return get(i) != nullptr; };
  d.kind = [get](const Item& i) { return get(i)->spanMaterialType(); };
  d.currentSet = [get](const Item& i, MaterialDataSetClass& set) { get(i)->UpdateCurrentDataSet(set); };
  d.missingSet = [get](const Item& i, SpanMaterialTypeSet kind) -> MaterialDataSetClass* {
    const VeskCommonMaterialSetClass* m = get(i);
    // These records hold timber and steel names. Concrete gets nullptr, and linked below gives the
    // same answer for it.
    return kind == smt_Timber ? m->missingTimberData() : kind == smt_Steel ? m->missingSteelData() : nullptr;
  };
  d.linked = [get](const Item& i, SpanMaterialTypeSet kind, int level) -> VeskObjectClass* {
    const VeskCommonMaterialSetClass* m = get(i);
    if (kind == smt_Timber) {
      // Three levels have a library object here. Depth and width fall to the default and give
      // nullptr, in step with the dimensions flag cleared at the end of this function.
      switch (level) {
        case kMaterial: return m->timberMaterial();
        case kCode: return m->manufacturedCode();
        case kGrade: return m->timberGrade();
        default: return nullptr;
      }
    }
    if (kind != smt_Steel) return nullptr;
    switch (level) {
      case kMaterial: return m->steelMaterial();
      // For steel the code level stands for the section size: kCode returns steelMaterialSize(),
      // where timber returns its manufactured code at the same level.
      case kCode: return m->steelMaterialSize();
      case kGrade: return m->steelMaterialGrade();
      default: return nullptr;
    }
  };
  // Depth and width of these records are typed, not library names.
  d.dimensions = false;
}

// ---- built-up pieces ----

TimberDataClass* TimberPiece(const Item& i) { return dynamic_cast<TimberDataClass*>(i.part); }
SteelDataClass* SteelPiece(const Item& i) { return dynamic_cast<SteelDataClass*>(i.part); }
// Whatever is not timber counts as steel, and that includes an item whose part is null, because a
// dynamic_cast of null gives null. The answer therefore means something only once present has
// confirmed the piece.
SpanMaterialTypeSet PieceKind(const Item& i) { return TimberPiece(i) ? smt_Timber : smt_Steel; }
// Null when the part is neither kind of piece. Callers also test the result before they read it.
MaterialDataSetClass* PieceMissing(const Item& i) {
  if (TimberDataClass* t = TimberPiece(i)) return t->missingData();
  SteelDataClass* s = SteelPiece(i);
  return s ? s->missingData() : nullptr;
}

// The pieces of one material choice, timber or steel by its kind.
void AddPieces(std::vector<Item>& items, VeskCompMemberClass* member, VeskCompMemberSpanClass* span, int position,
               const VeskCompMaterialDataClass* data) {
  // A choice without data adds nothing. The same goes for concrete, and for a timber or steel
  // choice whose own data is absent: the kind and the pointer must both fit before a branch is
  // taken.
  if (!data) return;
  if (data->spanMaterialType() == smt_Timber && data->timberData()) {
    MemberSpanTimberDataClass* t = data->timberData();
    // Pieces are numbered from 1, and that number is kept as partIndex for the captions. A section
    // of three timber pieces gives items with partIndex 1, 2 and 3, which share member, span and
    // position and differ in part, so item comparison still tells them apart.
    for (int l = 1; l <= t->numberOfCompositeTimberData(); ++l)
      items.push_back({member, span, position, t->GetCompositeTimberData(l), l});
  } else if (data->spanMaterialType() == smt_Steel && data->steelData()) {
    MemberSpanSteelDataClass* s = data->steelData();
    for (int l = 1; l <= s->numberOfCompositeSteelData(); ++l)
      items.push_back({member, span, position, s->GetCompositeSteelData(l), l});
  }
}

// Closes a bracket that the caller has opened. The second timber piece gives "ctm 2)", which the
// member list turns into the mark followed by " - (ctm 2)" and the span list, for span 3, into " -
// (span 3 ctm 2)".
QString PieceTag(const Item& i) {
  return QString::fromLatin1(TimberPiece(i) ? "ctm " : "csm ") + QString::number(i.partIndex) + QStringLiteral(")");
}

// Sets what the span and the member build-up frames have in common, texts included. The item walk,
// the list caption and the two model-wide calls are left to the Make functions, because those
// depend on where the pieces hang.
void BindPieceCalls(VeskCompUpdateMaterialDescriptor& d) {
  d.present = [](const Item& i) { return TimberPiece(i) || SteelPiece(i); };
  d.kind = PieceKind;
  // The set is left as it came in when the part is neither timber nor steel.
  d.currentSet = [](const Item& i, MaterialDataSetClass& set) {
    if (TimberDataClass* t = TimberPiece(i))
      t->UpdateCurrentDataSet(set);
    else if (SteelDataClass* s = SteelPiece(i))
      s->UpdateCurrentDataSet(set);
  };
  // A piece is of one kind: the other has no names.
  d.missingSet = [](const Item& i, SpanMaterialTypeSet kind) {
    return kind == PieceKind(i) ? PieceMissing(i) : nullptr;
  };
  d.linked = [](const Item& i, SpanMaterialTypeSet kind, int level) -> VeskObjectClass* {
    // The kind is checked before the cast is used, so a timber piece asked for steel answers
    // nullptr instead of handing LinkedSteel a failed cast.
    if (kind != PieceKind(i)) return nullptr;
    if (const TimberDataClass* t = TimberPiece(i)) return LinkedTimber(t, level);
    return LinkedSteel(SteelPiece(i), level);
  };
  // Having a missing set is not enough; it must also be filled. A piece whose set exists but is
  // not set counts as complete.
  d.hasMissing = [](const Item& i) {
    const MaterialDataSetClass* m = PieceMissing(i);
    return m && m->isSet();
  };
  // Built-up timber is sawn softwood only.
  d.offered = [](SpanMaterialTypeSet kind, const VeskObjectClass* m) {
    // The filter applies to timber alone, so steel materials all pass. For timber, an object that
    // is not a timber material fails the cast and is refused.
    const auto* t = dynamic_cast<const TimberMaterialClass*>(m);
    return kind != smt_Timber || (t && t->typeOfTimber() == SST);
  };
  d.sameMissing = [](const Item& other, const Item& current) {
    const MaterialDataSetClass* a = PieceMissing(other);
    const MaterialDataSetClass* b = PieceMissing(current);
    // The kinds are compared first, so the single mds_ choice taken from the current piece suits
    // both sets. If either piece has no missing set they do not match.
    return PieceKind(other) == PieceKind(current) && a && b &&
           a->IsSameAs(*b, PieceKind(current) == smt_Timber ? mds_TimberData : mds_SteelData);
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    // This test also guards the casts below: once the kinds agree, a set of timber names meets a
    // timber piece and a set of steel names the steel branch.
    if (set.materialType() != PieceKind(i)) return false;
    if (TimberDataClass* t = TimberPiece(i)) return t->HasSameDataForReplacement(set, r);
    return SteelPiece(i)->HasSameDataForReplacement(set, r);
  };
  // The current and missing sets are ignored. The piece is already known, so it takes the new
  // names directly; the model-wide calls are the ones that need the old names to find their
  // targets.
  d.updateOne = [](const Item& i, const MaterialDataSetClass&, const MaterialDataSetClass&,
                   const MaterialDataSetClass& n) {
    if (TimberDataClass* t = TimberPiece(i))
      t->UpdateMissingData(n);
    else if (SteelDataClass* s = SteelPiece(i))
      s->UpdateMissingData(n);
    // The piece is updated without being told its member, so the member has to be marked for
    // calculation here. Leave this out and its results could stay as they were before the names
    // changed. Both item walks fill in the member.
    i.member->SetToCalculate();
  };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass&, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) {
    if (TimberDataClass* t = TimberPiece(i))
      t->ReplaceMaterialData(n, r);
    else if (SteelDataClass* s = SteelPiece(i))
      s->ReplaceMaterialData(n, r);
    i.member->SetToCalculate();
  };
  // The leading space matters because the count, and " faulty" in update mode, go directly in
  // front: 3 faulty pieces read "3 faulty composite materials in current job".
  d.countSingular = QStringLiteral(" composite material in current job");
  d.countPlural = QStringLiteral(" composite materials in current job");
  d.sameSingular = QStringLiteral(" composite material to be updated");
  d.samePlural = QStringLiteral(" composite materials to be updated");
  d.applyToAllReplace = QStringLiteral("Apply to all members with same data");
  d.applyToAllUpdate = QStringLiteral("Apply to all members with same missing data");
  d.noItem = QStringLiteral("No mark");
  // The mark alone. Pieces of one member therefore share this caption, and the list caption is
  // what tells them apart.
  d.topCaption = [](const Item& i) { return i.member->markName(); };
  // A piece's kind is fixed by its class, and missingSet and linked answer nullptr for the other
  // kind, so a switch would have nothing to show.
  d.kindsSwitchable = false;
  d.keepLastItem = true;
  d.refreshBaseFirst = false;
}

VeskCompUpdateMaterialDescriptor MakeSpanDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  SpanTexts(d);
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    // Takes the members that give each span its own material, while the member frame takes those
    // with one material for all, so a member's choice is not offered in both. Null spans are
    // skipped but still use up their number: with three spans and the second null, the positions
    // are 1 and 3. The part stays null, since the item stands for the material itself.
    for (VeskCompMemberClass* m : MembersOf(model))
      if (!m->applyMaterialToAllSpans())
        for (int i = 1; i <= m->numberOfMemberSpans(); ++i)
          if (VeskCompMemberSpanClass* s = m->GetMemberSpan(i)) items.push_back({m, s, i});
    return items;
  };
  BindMaterialData(d, [](const Item& i) { return i.span ? i.span->materialData() : nullptr; });
  d.hasMissing = [](const Item& i) {
    return i.span && i.span->materialData() && i.span->materialData()->hasMissingData();
  };
  // This getter returns the span and the one above its material: the comparing and changing calls
  // belong to the span, the names to the material.
  BindItemCalls(d, [](const Item& i) { return i.span; });
  // The model-wide calls receive the name sets but no item list, so the model itself decides which
  // spans to change.
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingSpanMaterialData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceSpanMaterialData(c, n, r); };
  return d;
}

VeskCompUpdateMaterialDescriptor MakeMemberDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  MemberTexts(d);
  // An anchor member carries no material of its own: never listed, in
  // either mode.
  d.items = [](const VeskCompModelClass& model) {
    // A member item has no span and position 0. Its callbacks must go through i.member, which this
    // walk sets for each item.
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      if (m->applyMaterialToAllSpans() && m->memberType() != mt_CompAnc) items.push_back({m, nullptr, 0});
    return items;
  };
  BindMaterialData(d, [](const Item& i) { return i.member->materialData(); });
  // Asked of the member, not of its material choice as in the span frame, so no test for a missing
  // material is needed at this point.
  d.hasMissing = [](const Item& i) { return i.member->hasMissingMaterialData(); };
  BindItemCalls(d, [](const Item& i) { return i.member; });
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingMemberMaterialData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberMaterialData(c, n, r); };
  return d;
}
VeskCompUpdateMaterialDescriptor MakeSpanBuildUpDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    // ForEachSpan supplies the span's position along with the span, and AddPieces copies it into
    // each piece for the caption.
    ForEachSpan(model, [&](VeskCompMemberClass* m, VeskCompMemberSpanClass* s, int k) {
      if (!m->applyMaterialToAllSpans()) AddPieces(items, m, s, k, s->materialData());
    });
    return items;
  };
  BindPieceCalls(d);
  d.listCaption = [](const Item& i) {
    return i.member->markName() + QStringLiteral(" - (span ") + QString::number(i.position) + QStringLiteral(" ") +
           PieceTag(i);
  };
  // One piece is changed through its own data, but all pieces through the model's build-up calls,
  // which are separate from the calls for the span materials themselves.
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingSpanMaterialBuildUpData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceSpanMaterialBuildUpData(c, n, r); };
  return d;
}

VeskCompUpdateMaterialDescriptor MakeMemberBuildUpDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    // The pieces come from the member's one material, so they carry a null span and position 0,
    // and the list caption leaves the span out.
    for (VeskCompMemberClass* m : MembersOf(model))
      if (m->applyMaterialToAllSpans()) AddPieces(items, m, nullptr, 0, m->materialData());
    return items;
  };
  BindPieceCalls(d);
  d.listCaption = [](const Item& i) { return i.member->markName() + QStringLiteral(" - (") + PieceTag(i); };
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingMemberMaterialBuildUpData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberMaterialBuildUpData(c, n, r); };
  return d;
}

// ---- copes and haunches ----

// Only a cope the span holds: one it does not hold is a default one.
VeskCompCopeClass* CopeOf(const VeskCompMemberSpanClass* s, bool left) {
  // A null span gives null, which lets CopeListed and SetHasMissing ask without testing the span
  // first.
  return s ? s->heldCope(left) : nullptr;
}
VeskCompHaunchClass* HaunchOf(const VeskCompMemberSpanClass* s, bool left) {
  if (!s) return nullptr;
  return s->heldHaunch(left);
}
// A span with no material reads as concrete. That keeps it out of the haunch list and hides the
// kind switch of the cope frame without a separate null test.
SpanMaterialTypeSet SpanKind(const VeskCompMemberSpanClass* s) {
  return s && s->materialData() ? s->materialData()->spanMaterialType() : smt_Concrete;
}
// A cope names library items only where a web stiffener is fitted.
bool CopeListed(const VeskCompMemberSpanClass* s, bool left) {
  // The kind tested is the cope's own, not the span's: a steel stiffener on a timber span is
  // listed. A cope that is switched off, or has no stiffener, is left out even if its record still
  // holds names.
  const VeskCompCopeClass* c = CopeOf(s, left);
  return c && c->apply() && c->applyWebStiffner() &&
         (c->spanMaterialType() == smt_Timber || c->spanMaterialType() == smt_Steel);
}
bool HaunchListed(const VeskCompMemberSpanClass* s, bool left) {
  // Here the span's kind decides, unlike for copes: a haunch on a timber or concrete span is left
  // out whatever its own record says.
  const VeskCompHaunchClass* h = HaunchOf(s, left);
  return SpanKind(s) == smt_Steel && h && h->apply();
}

template <class Get>
void SetHasMissing(VeskCompUpdateMaterialDescriptor& d, Get get) {
  // The item's own record decides its icon, not the span's material.
  d.hasMissing = [get](const Item& i) { return get(i) && get(i)->hasMissingData(); };
}

// Serves one end of the span. The flag is copied into each callback that needs it, so the left and
// right descriptors are independent and an item must go back to the descriptor that listed it.
VeskCompUpdateMaterialDescriptor MakeCopeDescriptor(bool left) {
  VeskCompUpdateMaterialDescriptor d;
  SpanTexts(d);
  d.items = [left](const VeskCompModelClass& model) {
    std::vector<Item> items;
    ForEachSpan(model, [&](VeskCompMemberClass* m, VeskCompMemberSpanClass* s, int k) {
      if (CopeListed(s, left)) items.push_back({m, s, k, CopeOf(s, left), 0});
    });
    return items;
  };
  // Looks the cope up from the span again instead of using the item's part, so the callbacks read
  // the cope the span holds at that moment. The part serves to tell items apart.
  auto get = [left](const Item& i) { return CopeOf(i.span, left); };
  BindMaterialSet(d, get);
  SetHasMissing(d, get);
  d.offered = [](SpanMaterialTypeSet kind, const VeskObjectClass* m) {
    // Any kind but timber is tested against the steel list.
    return kind == smt_Timber ? TimberOfType(m, {CST, GLB, LVL, MIB, MIBCST, SST}) : SteelOfType(m, {EA, UA, MSF});
  };
  d.steelGradeNeeded = false;
  d.refreshBaseFirst = false;
  // The kind may switch only on a timber span.
  d.kindsVisible = [](const Item& i) { return SpanKind(i.span) == smt_Timber; };
  // The spans' kinds must agree as well as the missing names, so a cope on a timber span is not
  // grouped with one on a steel span even when both lack the same items. Both copes must be held,
  // which CopeListed ensures for listed items.
  d.sameMissing = [get](const Item& other, const Item& current) {
    return SpanKind(other.span) == SpanKind(current.span) && get(other)->HasSameMissingData(*get(current));
  };
  d.sameForReplacement = [left](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return i.span->HasSameCopeDataForReplacement(set, r, left);
  };
  // The end flag sits before the new set in the span's calls but last in the model's calls below.
  // Keep to each order when editing.
  d.updateOne = [left](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                       const MaterialDataSetClass& n) { i.span->UpdateMissingCopeData(c, m, left, n); };
  d.replaceOne = [left](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                        const ReplaceMaterialDataRecord& r) { i.span->ReplaceCopeData(c, n, left, r); };
  d.updateAll = [left](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                       const MaterialDataSetClass& n) { model.UpdateMissingSpanCopeData(c, m, n, left); };
  d.replaceAll = [left](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                        const ReplaceMaterialDataRecord& r) { model.ReplaceSpanCopeData(c, n, r, left); };
  return d;
}

VeskCompUpdateMaterialDescriptor MakeHaunchDescriptor(bool left) {
  VeskCompUpdateMaterialDescriptor d;
  SpanTexts(d);
  d.items = [left](const VeskCompModelClass& model) {
    std::vector<Item> items;
    ForEachSpan(model, [&](VeskCompMemberClass* m, VeskCompMemberSpanClass* s, int k) {
      if (HaunchListed(s, left)) items.push_back({m, s, k, HaunchOf(s, left), 0});
    });
    return items;
  };
  auto get = [left](const Item& i) { return HaunchOf(i.span, left); };
  // Must come before the kind is set below: this call binds kind to the record's own value, and
  // would overwrite the fixed steel answer if it ran later.
  BindMaterialSet(d, get);
  SetHasMissing(d, get);
  // A haunch is steel, whatever its record says.
  d.kind = [](const Item&) { return smt_Steel; };
  d.offered = [](SpanMaterialTypeSet, const VeskObjectClass* m) { return SteelOfType(m, {UB, UC, MSF, TFB}); };
  d.refreshBaseFirst = false;
  d.kindsSwitchable = false;
  d.kindsVisible = [](const Item&) { return false; };
  // No comparison of span kinds as for copes, because HaunchListed lets in steel spans alone.
  d.sameMissing = [get](const Item& other, const Item& current) {
    return get(other)->HasSameMissingData(*get(current));
  };
  d.sameForReplacement = [left](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return i.span->HasSameHaunchDataForReplacement(set, r, left);
  };
  d.updateOne = [left](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                       const MaterialDataSetClass& n) { i.span->UpdateMissingHaunchData(c, m, left, n); };
  d.replaceOne = [left](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                        const ReplaceMaterialDataRecord& r) { i.span->ReplaceHaunchData(c, n, left, r); };
  d.updateAll = [left](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                       const MaterialDataSetClass& n) { model.UpdateMissingSpanHaunchData(c, m, n, left); };
  d.replaceAll = [left](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                        const ReplaceMaterialDataRecord& r) { model.ReplaceSpanHaunchData(c, n, r, left); };
  return d;
}

// ---- facias and crossing members ----

FaciaDataClass* FaciaOf(const VeskCompMaterialDataClass* d) {
  // A facia is reached through timber data, so a concrete or steel choice, or a timber one without
  // data, gives null. ByLibrary turns that null into "not listed".
  return d && d->spanMaterialType() == smt_Timber && d->timberData() ? d->timberData()->faciaData() : nullptr;
}
// A record given by a modulus names nothing in the library.
bool ByLibrary(const CommonCrossingDataClass* c) { return c && !c->useModulas(); }

VeskCompUpdateMaterialDescriptor MakeSpanFaciaDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  SpanTexts(d);
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    ForEachSpan(model, [&](VeskCompMemberClass* m, VeskCompMemberSpanClass* s, int k) {
      // The cantilever is a property of the member, so each span of a cantilevered member can be
      // listed, not just the overhanging one. ByLibrary also covers a span with no material, since
      // FaciaOf then returns null.
      if (m->hasCantilever() && !m->applyMaterialToAllSpans() && ByLibrary(FaciaOf(s->materialData())))
        items.push_back({m, s, k, FaciaOf(s->materialData()), 0});
    });
    return items;
  };
  // Uses the span without a test, relying on the walk above, which fills it in for each item.
  auto get = [](const Item& i) { return FaciaOf(i.span->materialData()); };
  BindMaterialSet(d, get);
  SetHasMissing(d, get);
  d.refreshBaseFirst = false;
  d.sameMissing = [](const Item& other, const Item& current) {
    return other.span->HasSameMissingFaciaData(*current.span);
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return i.span->HasSameFaciaDataForReplacement(set, r);
  };
  d.updateOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { i.span->UpdateMissingFaciaData(c, m, n); };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { i.span->ReplaceFaciaData(c, n, r); };
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingSpanFaciaData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceSpanFaciaData(c, n, r); };
  return d;
}

VeskCompUpdateMaterialDescriptor MakeSpanCrossingDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  SpanTexts(d);
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    ForEachSpan(model, [&](VeskCompMemberClass* m, VeskCompMemberSpanClass* s, int k) {
      // The member's one-material setting plays no part here: crossing data is held by the span,
      // so spans of both sorts of member are listed.
      if (ByLibrary(s->heldCrossingData())) items.push_back({m, s, k, s->heldCrossingData(), 0});
    });
    return items;
  };
  auto get = [](const Item& i) { return i.span->heldCrossingData(); };
  BindMaterialSet(d, get);
  SetHasMissing(d, get);
  d.refreshBaseFirst = false;
  d.sameMissing = [](const Item& other, const Item& current) {
    return other.span->HasSameMissingCrossingData(*current.span);
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return i.span->HasSameCrossingDataForReplacement(set, r);
  };
  d.updateOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { i.span->UpdateMissingCrossingData(c, m, n); };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { i.span->ReplaceCrossingData(c, n, r); };
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingSpanCrossingData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceSpanCrossingData(c, n, r); };
  return d;
}

VeskCompUpdateMaterialDescriptor MakeMemberFaciaDescriptor() {
  VeskCompUpdateMaterialDescriptor d;
  MemberTexts(d);
  d.items = [](const VeskCompModelClass& model) {
    std::vector<Item> items;
    // The same conditions as the span facia list with the one-material setting reversed, so a
    // member's facia falls under one frame or the other.
    for (VeskCompMemberClass* m : MembersOf(model))
      if (m->applyMaterialToAllSpans() && m->hasCantilever() && ByLibrary(FaciaOf(m->materialData())))
        items.push_back({m, nullptr, 0, FaciaOf(m->materialData()), 0});
    return items;
  };
  // Members of one material whose facia names the library, cantilevered or not.
  d.candidates = [](const VeskCompModelClass& model) {
    // Wider than the item list by the cantilever test. With two matching members of which one is
    // cantilevered, the frame lists one item but the same-data list can show both.
    std::vector<Item> items;
    for (VeskCompMemberClass* m : MembersOf(model))
      if (m->applyMaterialToAllSpans() && ByLibrary(FaciaOf(m->materialData())))
        items.push_back({m, nullptr, 0, FaciaOf(m->materialData()), 0});
    return items;
  };
  auto get = [](const Item& i) { return FaciaOf(i.member->materialData()); };
  BindMaterialSet(d, get);
  // The member answers this itself, so SetHasMissing is not used as in the span facia frame.
  d.hasMissing = [](const Item& i) { return i.member->hasMissingFaciaData(); };
  d.steelGradeTick = false;
  d.sameMissing = [](const Item& other, const Item& current) {
    return other.member->HasSameMissingFaciaData(*current.member);
  };
  d.sameForReplacement = [](const Item& i, const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& r) {
    return i.member->HasSameFaciaDataForReplacement(set, r);
  };
  d.updateOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { i.member->UpdateMissingFaciaData(c, m, n); };
  d.replaceOne = [](const Item& i, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { i.member->ReplaceFaciData(c, n, r); };
  d.updateAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& m,
                   const MaterialDataSetClass& n) { model.UpdateMissingMemberFaciaData(c, m, n); };
  d.replaceAll = [](VeskCompModelClass& model, const MaterialDataSetClass& c, const MaterialDataSetClass& n,
                    const ReplaceMaterialDataRecord& r) { model.ReplaceMemberFaciaData(c, n, r); };
  return d;
}

}  // namespace

const VeskCompUpdateMaterialDescriptor& SpanMaterialUpdateDescriptor() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Initialisation of a local static is thread-safe, and later calls return the same object.
  static const VeskCompUpdateMaterialDescriptor d = MakeSpanDescriptor();
  return d;
}

const VeskCompUpdateMaterialDescriptor& MemberMaterialUpdateDescriptor() {
  static const VeskCompUpdateMaterialDescriptor d = MakeMemberDescriptor();
  return d;
}

// Writes out the same build-once function as the two above. Make is the whole call with its
// brackets, not just a function name, because it is pasted in as the initialiser.
#define VESK_DESCRIPTOR(Name, Make)                         \
  const VeskCompUpdateMaterialDescriptor& Name() {          \
    static const VeskCompUpdateMaterialDescriptor d = Make; \
    return d;                                               \
  }
VESK_DESCRIPTOR(SpanBuildUpUpdateDescriptor, MakeSpanBuildUpDescriptor())
VESK_DESCRIPTOR(MemberBuildUpUpdateDescriptor, MakeMemberBuildUpDescriptor())
VESK_DESCRIPTOR(SpanFaciaUpdateDescriptor, MakeSpanFaciaDescriptor())
VESK_DESCRIPTOR(SpanCrossingUpdateDescriptor, MakeSpanCrossingDescriptor())
VESK_DESCRIPTOR(MemberFaciaUpdateDescriptor, MakeMemberFaciaDescriptor())
#undef VESK_DESCRIPTOR

const VeskCompUpdateMaterialDescriptor& CopeUpdateDescriptor(bool left) {
  // Both ends are built on the first call, whichever one is asked for. The true or false given to
  // MakeCopeDescriptor must agree with the choice in the return, or edits to the left cope would
  // land on the right one.
  static const VeskCompUpdateMaterialDescriptor l = MakeCopeDescriptor(true), r = MakeCopeDescriptor(false);
  return left ? l : r;
}

const VeskCompUpdateMaterialDescriptor& HaunchUpdateDescriptor(bool left) {
  // The same pairing as for copes: l is built with true and is returned when left is true.
  static const VeskCompUpdateMaterialDescriptor l = MakeHaunchDescriptor(true), r = MakeHaunchDescriptor(false);
  return left ? l : r;
}
