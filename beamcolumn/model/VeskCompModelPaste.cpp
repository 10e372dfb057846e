// Which kinds of input may be pasted from the copy-from member into the
// current member, and the paste itself.
#include "VeskCompMaterialData.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompModel.h"

namespace {

// Decides which input may go from the copy-from member, span or support to the current one, and
// carries out the paste. The CanPaste and canCopyPaste methods answer from member types, source
// links and material without changing anything. The Paste methods check only that the objects they
// need exist, so permission has to be asked first. Each paste writes to the current item, repairs
// the data where a FixUp exists, hands it on to alternatives where that applies, and then sets the
// member to be calculated again.
bool InPasteGroup1(int t) { return t <= 7 && t != mt_CompFrame && t != mt_CompFrameAltGeo; }
// The types for which geometry and load pastes also look at the source links.
bool InPasteGroup2(int t) { return t == mt_Comp || t == mt_CompAltSize || t == mt_CompDraft || t == mt_CompDraftAltSize; }
// Leaves out the two size alternatives; a pair containing one of them skips the source test in the
// material, span and support rules.
bool InPasteGroup3(int t) { return t <= 7 && t != mt_CompAltSize && t != mt_CompDraftAltSize; }

bool OneIsSourceOfOther(const VeskMemberClass* c, const VeskMemberClass* f) {
  // Both arguments must be non-null. A missing source is null and so never equals the other
  // member.
  return f->sourceMember() == c || c->sourceMember() == f;
}

// Two alternatives of one primary may not paste into each other.
bool PasteSourceRule(const VeskMemberClass* c, const VeskMemberClass* f) {
  // A primary and its own alternative are refused in both directions. Two primaries pass, as does
  // a primary with another primary's alternative; two alternatives pass only when their sources
  // differ.
  if (OneIsSourceOfOther(c, f)) return false;
  if (!c->sourceMember() || !f->sourceMember()) return true;
  return c->sourceMember() != f->sourceMember();
}

// Both members must use one material for all their spans, and that material must be timber, or
// steel where steelToo is set. A member without material data does not qualify.
bool BothAllSpansOf(const VeskCompMemberClass* c, const VeskCompMemberClass* f, bool steelToo) {
  if (!c->applyMaterialToAllSpans() || !f->applyMaterialToAllSpans()) return false;
  auto fits = [&](const VeskCompMemberClass* m) {
    const VeskCompMaterialDataClass* d = m->materialData();
    if (!d) return false;
    return d->spanMaterialType() == smt_Timber || (steelToo && d->spanMaterialType() == smt_Steel);
  };
  return fits(c) && fits(f);
}

// Span and support kinds without altGeo: the same type test.
bool PastePartTypeRule(const VeskMemberClass* c, const VeskMemberClass* f) {
  const int ct = c->memberType(), ft = f->memberType();
  // With either type outside the group, the source link is not looked at and any two types below 8
  // will do.
  if (!InPasteGroup3(ct) || !InPasteGroup3(ft)) return ct < 8 && ft < 8;
  return !OneIsSourceOfOther(c, f);
}

}  // namespace

bool VeskCompModelClass::CanPasteMemberProperties(bool altGeo, PasteMemberPropertiesType kind) const {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  auto* f = dynamic_cast<VeskCompMemberClass*>(copyFromMember());
  // Pasting a member into itself is refused, as is a current or copy-from member that is missing
  // or not composite.
  if (!c || !f || c == f) return false;
  const int ct = c->memberType(), ft = f->memberType();
  switch (kind) {
    case pmpt_Geometry:
    case pmpt_Combination:
    case pmpt_AddLoad:
    case pmpt_ReplaceLoad:
      if (altGeo) {
        // For alternatives, the copy-from type is tested first. A primary target then needs at
        // least one geometry alternative to receive the data, while a geometry alternative
        // qualifies by itself.
        if (!InPasteGroup1(ft)) return false;
        if (ct == mt_Comp) return NumberOfMembersByType(mt_CompAltGeo, c) > 0;
        if (ct == mt_CompDraft) return NumberOfMembersByType(mt_CompDraftAltGeo, c) > 0;
        return ct == mt_CompAltGeo || ct == mt_CompDraftAltGeo;
      }
      // Source links are compared only when both types are in group 2. Otherwise both must be in
      // group 1, and that settles it.
      if (!InPasteGroup2(ct) || !InPasteGroup2(ft)) return InPasteGroup1(ct) && InPasteGroup1(ft);
      return PasteSourceRule(c, f);
    case pmpt_Material:
      // Material is not offered for alternatives; accordingly, PasteMemberProperties does not hand
      // it on to them.
      if (altGeo) return false;
      if (!InPasteGroup3(ct) || !InPasteGroup3(ft)) return ct < 8 && ft < 8;
      return PasteSourceRule(c, f);
    case pmpt_RestraintDefinition:
    case pmpt_RestraintLocation:
    case pmpt_Dynamics:
      // With altGeo these kinds are allowed for any two different composite members, whatever
      // their types.
      return altGeo || (InPasteGroup3(ct) && InPasteGroup3(ft) && !OneIsSourceOfOther(c, f));
    case pmpt_Notch:
      // Notches need timber in both members, while holes below also accept steel. altGeo plays no
      // part in either.
      return BothAllSpansOf(c, f, false);
    case pmpt_Hole:
      return BothAllSpansOf(c, f, true);
  }
  // Reached by a kind that none of the cases names.
  return false;
}

bool VeskCompModelClass::CanPasteMemberProperties(bool altGeo) const {
  // Counts through the enum, so a new kind is covered only if its value lies between these two.
  for (int k = pmpt_Geometry; k <= pmpt_Hole; ++k)
    if (CanPasteMemberProperties(altGeo, PasteMemberPropertiesType(k))) return true;
  return false;
}

bool VeskCompModelClass::CanPasteMemberSpanProperties(bool altGeo, PasteSpanPropertiesType kind) const {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  auto* f = dynamic_cast<VeskCompMemberClass*>(copyFromMember());
  // The two spans must differ, but they may belong to the same member; the members are not
  // compared here.
  if (!c || !f || !c->currentMemberSpan() || !copyFromMemberSpan || c->currentMemberSpan() == copyFromMemberSpan)
    return false;
  if (kind > pspt_EndConditions) return false;
  // For alternatives, all span kinds except material are allowed without a type test.
  if (altGeo) return kind != pspt_Material;
  return PastePartTypeRule(c, f);
}

bool VeskCompModelClass::CanPasteMemberSpanProperties(bool altGeo) const {
  for (int k = pspt_Material; k <= pspt_EndConditions; ++k)
    if (CanPasteMemberSpanProperties(altGeo, PasteSpanPropertiesType(k))) return true;
  return false;
}

bool VeskCompModelClass::CanPasteMemberSupportProperties(bool altGeo, PasteSupportPropertiesType kind) const {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  auto* f = dynamic_cast<VeskCompMemberClass*>(copyFromMember());
  // As with spans, two supports of one member may exchange data.
  if (!c || !f || !currentMemberSupport || !copyFromMemberSupport || currentMemberSupport == copyFromMemberSupport)
    return false;
  if (kind > psupt_Type) return false;
  return altGeo || PastePartTypeRule(c, f);
}

bool VeskCompModelClass::CanPasteMemberSupportProperties(bool altGeo) const {
  return CanPasteMemberSupportProperties(altGeo, psupt_Material) || CanPasteMemberSupportProperties(altGeo, psupt_Type);
}

void VeskCompModelClass::PasteMemberProperties(bool altGeo, PasteMemberPropertiesTypeSet kinds) {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  auto* f = dynamic_cast<VeskCompMemberClass*>(copyFromMember());
  // Nothing happens when either member is missing, and the modified flag is then left alone too.
  if (!c || !f) return;
  // The kinds arrive as a bit set, so one call can paste several groups.
  auto chosen = [&](PasteMemberPropertiesType k) { return (kinds & PasteBit(k)) != 0; };
  // Each group goes to the current member and on to its alternatives.
  if (chosen(pmpt_Geometry)) {
    // The current member is filled first because the update after it passes that member's data on
    // to the alternatives.
    f->PasteGeometryPropertiesTo(c);
    c->UpdateAlternativeGeometryData(altGeo);
  }
  if (chosen(pmpt_Combination)) {
    f->PasteLoadCombinationPropertiesTo(c);
    // The UDL lists travel with the load combinations, both to the current member and on to the
    // alternatives.
    f->CopyUDLListsTo(*c);
    c->UpdateAlternativeLoadCombinationData(altGeo);
    c->UpdateAlternativeUDLLoads(altGeo);
  }
  // Add and replace together paste the loads once, after clearing.
  if (chosen(pmpt_AddLoad) || chosen(pmpt_ReplaceLoad)) {
    // Clearing has to come before the paste, or it would remove the loads just added. With add
    // alone, the existing loads stay.
    if (chosen(pmpt_ReplaceLoad)) c->ClearLoads();
    f->PasteLoadPropertiesTo(c);
    // The pasted loads are put in order on the current member before they go to the alternatives,
    // so that those receive the repaired data.
    c->FixUpLoadData();
    c->UpdateMultipleLoadData();
    c->UpdateAlternativeLoadProperties(altGeo);
  }
  if (chosen(pmpt_Material)) {
    f->PasteMaterialPropertiesTo(c);
    // Material stops at the current member: it is repaired there and not passed on.
    c->FixUpMaterialProperties();
  }
  if (chosen(pmpt_RestraintDefinition)) {
    f->PasteRestraintDefinitionPropertiesTo(c);
    c->UpdateAlternativeRestraintDefinitionPropertiesData(altGeo);
  }
  if (chosen(pmpt_RestraintLocation)) {
    f->PasteRestraintLocationsPropertiesTo(c);
    c->UpdateAlternativeRestraintLocationPropertiesData(altGeo);
  }
  if (chosen(pmpt_Dynamics)) {
    f->PasteDynamicsPropertiesTo(c);
    c->UpdateAlternativeDynamicsData(altGeo);
  }
  if (chosen(pmpt_Notch)) {
    f->PasteNotchPropertiesTo(c);
    c->UpdateAlternativeNotchData();
  }
  if (chosen(pmpt_Hole)) {
    f->PasteHolePropertiesTo(c);
    c->UpdateAlternativeHoleData();
  }
  // Runs whichever kinds were chosen, even for an empty set.
  c->SetModified();
  c->SetToCalculate();
}

void VeskCompModelClass::PasteMemberSpanProperties(bool allSpans, bool altGeo, PasteSpanPropertiesTypeSet kinds) {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  VeskCompMemberSpanClass* s = copyFromMemberSpan;
  VeskCompMemberSpanClass* t = c ? c->currentMemberSpan() : nullptr;
  // Needs both spans and both members, but does not check whether the spans differ.
  if (!c || !copyFromMember() || !s || !t) return;
  auto chosen = [&](PasteSpanPropertiesType k) { return (kinds & PasteBit(k)) != 0; };
  if (chosen(pspt_Material)) {
    s->PasteMaterialPropertiesTo(t);
    // Material is repaired over the whole member, whereas haunch, cope and crossing data are
    // repaired on the target span.
    c->FixUpMaterialProperties();
  }
  if (chosen(pspt_Haunch)) {
    s->PasteHaunchPropertiesTo(t);
    t->FixUpHaunchData();
    if (altGeo) t->UpdateAlternativeHaunchData();
  }
  if (chosen(pspt_Cope)) {
    s->PasteCopePropertiesTo(t);
    t->FixUpCopeData();
    if (altGeo) t->UpdateAlternativeCopeData();
  }
  if (chosen(pspt_CrossingData)) {
    s->PasteCrossingDataPropertiesTo(t);
    t->FixUpCrossingData();
    if (altGeo) t->UpdateAlternativeCrossingData();
  }
  if (chosen(pspt_EndConditions)) {
    if (altGeo) {
      s->UpdateAlternativeEndConditions(allSpans);
    } else if (allSpans) {
      // The copied span may belong to this member, so it is skipped instead of being pasted into
      // itself. With three spans and span 2 copied, spans 1 and 3 are filled.
      for (int i = 1; i <= c->numberOfMemberSpans(); ++i)
        if (VeskCompMemberSpanClass* other = c->GetMemberSpan(i); other != s) s->PasteEndConditionsPropertiesTo(*other);
    } else {
      s->PasteEndConditionsPropertiesTo(*t);
    }
  }
  c->SetToCalculate();
}

void VeskCompModelClass::PasteMemberSupportProperties(bool allSupports, bool altGeo,
                                                      PasteSupportPropertiesTypeSet kinds) {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  VeskCompMemberSupportClass* p = copyFromMemberSupport;
  if (!c || !copyFromMember() || !p) return;
  if (altGeo) {
    // The current member's supports and those of its alternatives, by number.
    QList<QList<VeskCompSupportClass*>> lists;
    // Supports are numbered from 1, so 0 means the current support was not found in the current
    // member.
    int currentNumber = 0;
    for (VeskCompMemberClass* m : CompMembers()) {
      // Takes the current member and those it accepts as its alternatives, and no others.
      if (m != c && !c->ProcessAlternative(m)) continue;
      QList<VeskCompSupportClass*> supports;
      for (int i = 1; i <= m->numberOfMemberSupports(); ++i) {
        supports << m->GetMemberSupport(i);
        if (m == c && m->GetMemberSupport(i) == currentMemberSupport) currentNumber = i;
      }
      lists << supports;
    }
    QList<PasteSupportPropertiesType> what;
    for (PasteSupportPropertiesType k : {psupt_Material, psupt_Type})
      if (kinds & PasteBit(k)) what << k;
    p->UpdateAlternativeMaterialData(lists, currentNumber, allSupports, what);
    // The same members that supplied the lists above are reset, as the update may have changed the
    // supports of any of them.
    for (VeskCompMemberClass* m : CompMembers())
      if (m == c || c->ProcessAlternative(m)) m->SetToCalculate();
    return;
  }
  auto pasteTo = [&](VeskCompMemberSupportClass* q) {
    // Setting the type needs no repair step; a material paste is followed by FixUp on the same
    // support.
    if (kinds & PasteBit(psupt_Type)) q->setSupportType(p->supportType());
    if (kinds & PasteBit(psupt_Material)) {
      p->PasteMaterialPropertiesTo(q);
      q->FixUp();
    }
  };
  if (allSupports) {
    // The source support is left out, as it may be one of this member's own.
    for (int i = 1; i <= c->numberOfMemberSupports(); ++i)
      if (VeskCompMemberSupportClass* q = c->GetMemberSupport(i); q != p) pasteTo(q);
  } else if (currentMemberSupport) {
    pasteTo(currentMemberSupport);
  }
  c->SetToCalculate();
}

void VeskCompModelClass::CopyPasteGeometryDataFrom(bool altGeo) {
  auto* c = dynamic_cast<VeskCompMemberClass*>(currentMember());
  auto* f = dynamic_cast<VeskCompMemberClass*>(copyFromMember());
  if (!c || !f) return;
  // Copies spacing and pitch and no other geometry. Draft targets take the spacing but keep their
  // own pitch.
  c->setSpacing(f->spacing());
  const int t = c->memberType();
  if (t != mt_CompDraft && t != mt_CompDraftAltSize && t != mt_CompDraftAltGeo) c->setPitch(f->pitch());
  c->UpdateAlternativeGeometryData(altGeo);
}

bool VeskCompModelClass::canCopyPasteGroupLoadData() const {
  // Asks about adding loads, which has the same rule as replacing them.
  return CanPasteMemberProperties(true, pmpt_AddLoad);
}

bool VeskCompModelClass::canCopyPasteLCData() const {
  const VeskMemberClass *c = currentMember(), *f = copyFromMember();
  if (!c || !f || c == f) return false;
  // Combinations are judged by source links alone, with no test of member type.
  return PasteSourceRule(c, f);
}

bool VeskCompModelClass::canCopyPasteLoadData() const { return CanPasteMemberProperties(false, pmpt_AddLoad); }

bool VeskCompModelClass::canCopyPasteMaterialData() const {
  const VeskMemberClass *c = currentMember(), *f = copyFromMember();
  if (!c || !f || c == f) return false;
  auto frame = [](const VeskMemberClass* m) {
    return m->memberType() == mt_CompFrame || m->memberType() == mt_CompFrameAltGeo;
  };
  // The source rule counts only between two frame members; any other pair of different members may
  // exchange material.
  if (!frame(c) || !frame(f)) return true;
  return PasteSourceRule(c, f);
}

bool VeskCompModelClass::canCopyPasteRestraintData() const {
  const VeskMemberClass *c = currentMember(), *f = copyFromMember();
  if (!c || !f || c == f || OneIsSourceOfOther(c, f)) return false;
  const int ct = c->memberType();
  // Two size alternatives of one source are refused. The test needs both sources to be present;
  // without them, being separate and not directly linked is enough.
  if ((ct == mt_CompAltSize || ct == mt_CompDraftAltSize) && c->sourceMember() && f->sourceMember())
    return c->sourceMember() != f->sourceMember();
  return true;
}
