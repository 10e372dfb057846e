// What a mark shares with its alternatives: after an edit of one member of
// a family the edited member passes one group of properties on to every
// other member of the family that shares that group. Also the frame
// member's status from its alternatives and the family's critical member.
#include "CriticalFactors.h"
#include "CrossingData.h"
#include "CurvedBeamData.h"
#include "FaciaData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompWindData.h"

namespace member_alternatives {

// The base marks mt_Comp and mt_CompDraft stand in this group and in the geometry group, so an
// edit of either can reach both sorts of alternative. The frame kinds are in neither group, which
// is why methods that also serve frame members test for mt_CompFrame before they test a group.
bool InSizeGroup(MemberTypeSet t) {
  return t == mt_Comp || t == mt_CompAltSize || t == mt_CompDraft || t == mt_CompDraftAltSize;
}
bool InGeometryGroup(MemberTypeSet t) {
  return t == mt_Comp || t == mt_CompAltGeo || t == mt_CompDraft || t == mt_CompDraftAltGeo;
}
// Callers use the same altGeo value to admit the sender and to filter the receivers. For example,
// mt_CompAltSize with altGeo true gives false, so an edit there ends before the model is walked.
bool InGroup(MemberTypeSet t, bool altGeo) { return altGeo ? InGeometryGroup(t) : InSizeGroup(t); }
bool IsFrameKind(MemberTypeSet t) { return t == mt_CompFrame || t == mt_CompFrameAltGeo; }

// Calls f with every other beam/column member of the model, in model
// order, that belongs to the sender's family and passes the filter.
template <class Filter, class F>
void ForEachFamilyMember(VeskCompMemberClass& sender, Filter filter, F f) {
  // A member outside a model has no family to reach, so nothing is called. GetMember counts from
  // 1, here and in the other loops over the model.
  VeskCommonBaseModelClass* model = sender.model();
  if (!model) return;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* other = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    // The loop makes no comparison with the sender itself: who belongs to the family, and that the
    // sender is left out, rests on ProcessAlternative. Members of another class fail the cast and
    // are passed over before either test.
    if (other && sender.ProcessAlternative(other) && filter(other->memberType())) f(*other);
  }
}

// The frame member's own geometry alternatives.
template <class Frame, class F>
void ForEachFrameAlternative(Frame& frame, F f) {
  // Frame is a template parameter so that a const frame member can be walked too, as
  // numberOfFrameAlternatives does. The callback still receives each alternative as modifiable.
  VeskCommonBaseModelClass* model = frame.model();
  if (!model) return;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* other = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    // The source is compared by address, so only alternatives made directly from this frame member
    // count, not those of another frame member in the same model.
    if (other && other->memberType() == mt_CompFrameAltGeo && other->sourceMember() == &frame) f(*other);
  }
}

// A receiver's setter reports its change again; the family has been
// reached already, so a nested report passes nothing on.
bool g_PassingOnProperties = false;

// Zero stands both for a member without factors and for a first factor of another class.
// UpdateCriticalMember accepts only ratios above zero, so such members never become critical.
double FirstCheckRatio(const VeskCompMemberClass& m) {
  if (m.numberOfCriticalStressFactors() == 0) return 0;
  const auto* f = dynamic_cast<const CriticalFactorsClass*>(m.GetCriticalStressFactor(1));
  return f ? f->factorsData.CheckRatio : 0;
}

// A record field without a setter of its own: stored when it differs,
// and the receiver marked to calculate.
template <class T>
void StoreForCalculation(VeskCompMemberClass& receiver, T& field, T value) {
  // Leaving early on an equal value keeps a receiver that already agrees from being marked
  // modified and sent to calculate for nothing.
  if (field == value) return;
  field = value;
  receiver.SetModified();
  receiver.SetToCalculate();
}

}  // namespace member_alternatives

// The meaning of ind depends on the kind of the sender: 3 passes MarkDesignMethod within a frame
// family but the X length within a family with size alternatives. A caller has to choose the
// number for the kind of member it edits.
void VeskCompMemberClass::UpdateAlternativeProperties(int ind) {
  const MemberTypeSet type = memberType();
  // The last test relies on the order of the MemberTypeSet values: every kind declared after
  // mt_CompDraftAltGeo shares nothing here. A new kind added to the enumeration is let in or shut
  // out by its position.
  if (member_alternatives::g_PassingOnProperties || type == mt_CompAnc || type > mt_CompDraftAltGeo) return;
  member_alternatives::g_PassingOnProperties = true;
  if (member_alternatives::IsFrameKind(type)) {
    // Any frame kind can be the sender, so an edit of one frame alternative also reaches the frame
    // member and the other alternatives, as far as ProcessAlternative counts them as family.
    member_alternatives::ForEachFamilyMember(*this, member_alternatives::IsFrameKind, [&](VeskCompMemberClass& r) {
      if (ind == 1)
        member_alternatives::StoreForCalculation(r, r.compData.ContinuesBeam, compData.ContinuesBeam);
      else if (ind == 2)
        r.setMemberSchedule(memberSchedule());
      else if (ind == 3)
        member_alternatives::StoreForCalculation(r, r.compData.MarkDesignMethod, compData.MarkDesignMethod);
    });
  } else if (const VeskMemberClass* primary = primaryMember()) {
    // The alternatives are counted on the primary member, so the branch chosen is the same
    // whichever member of the family was edited. Size alternatives come first: a family that has
    // them does not go on to the geometry branch below.
    if (primary->GetNumberOfAllAlternativeByType(mt_CompAltSize) > 0 ||
        primary->GetNumberOfAllAlternativeByType(mt_CompDraftAltSize) > 0) {
      member_alternatives::ForEachFamilyMember(*this, member_alternatives::InSizeGroup, [&](VeskCompMemberClass& r) {
        // A number without a case, such as 7, passes nothing on. IsColumn is written straight into
        // the record, so it needs StoreForCalculation to mark the receiver, while the other cases
        // leave that to the setters.
        switch (ind) {
          case 1:
            r.setDescription(description());
            break;
          case 2:
            r.setMemberSchedule(memberSchedule());
            break;
          case 3:
            r.setBM_lengthXAxis(BM_lengthXAxis());
            break;
          case 4:
            r.setBM_lengthYAxis(BM_lengthYAxis());
            break;
          case 5:
            r.setSpacing(spacing());
            break;
          case 6:
            r.setPitch(pitch());
            break;
          case 8:
            member_alternatives::StoreForCalculation(r, r.compData.IsColumn, compData.IsColumn);
            break;
          default:
            break;
        }
      });
    } else if (primary->GetNumberOfAllAlternativeByType(mt_CompAltGeo) > 0 && ind == 2) {
      // Geometry alternatives take only the schedule from here, and the filter is narrower than
      // InGeometryGroup: the draft kinds are left out.
      member_alternatives::ForEachFamilyMember(
          *this, [](MemberTypeSet t) { return t == mt_Comp || t == mt_CompAltGeo; },
          [&](VeskCompMemberClass& r) { r.setMemberSchedule(memberSchedule()); });
    }
  }
  // Each path that set the flag has to come through here. A return added between the two would
  // leave it set, and later edits of any member would pass nothing on.
  member_alternatives::g_PassingOnProperties = false;
}

// Counted afresh from the model at each call, with nothing stored that could go stale; any kind
// other than mt_CompFrame gives 0.
int VeskCompMemberClass::numberOfFrameAlternatives() const {
  int n = 0;
  if (memberType() == mt_CompFrame)
    member_alternatives::ForEachFrameAlternative(*this, [&n](VeskCompMemberClass&) { ++n; });
  return n;
}

void VeskCompMemberClass::UpdateCalculationStatus() {
  if (memberType() != mt_CompFrame) return;
  // The frame member itself is never analysed: it passes with its
  // alternatives, is not fully checked when one of them is not and none
  // failed, and otherwise keeps what it had. With no member designed from
  // it nothing was checked, which is never a pass.
  bool allPass = true, noneFailed = true, any = false;
  // Gathers the missing checks of all alternatives in the order they are met, each text once, so
  // two alternatives lacking the same check give one entry.
  QStringList notMade;
  member_alternatives::ForEachFrameAlternative(*this, [&](VeskCompMemberClass& a) {
    any = true;
    // Both flags begin true and can only turn false. With no alternatives they would still read as
    // a pass, which is why any is tested before them below.
    allPass = allPass && a.calculationStatus() == cst_CalculationPass;
    // Only these two statuses count as not failed; held, query and every other status turn the
    // flag false. One pass and one not fully checked give allPass false and noneFailed true, so
    // the frame member becomes not fully checked. One pass and one held give false for both, and
    // neither its status nor its list is touched.
    noneFailed = noneFailed && (a.calculationStatus() == cst_CalculationPass ||
                                a.calculationStatus() == cst_CalculationNotFullyChecked);
    for (const QString& check : a.checksNotMade())
      if (!notMade.contains(check)) notMade << check;
  });
  if (!any) {
    setCalculationStatus(cst_CalculationNotFullyChecked);
    setChecksNotMade({QString::fromLatin1(kFrameMemberNotDesigned)});
  } else if (allPass) {
    setCalculationStatus(cst_CalculationPass);
    // The list is emptied together with the pass, or the frame member would go on naming checks
    // from an earlier state.
    setChecksNotMade({});
  } else if (noneFailed) {
    setCalculationStatus(cst_CalculationNotFullyChecked);
    setChecksNotMade(notMade);
  }
}

void VeskCompMemberClass::UpdateCriticalMember() {
  const MemberTypeSet type = memberType();
  // Alternatives return here with their critical member untouched; only a base mark, frame member
  // or draft works out its own family.
  if (type != mt_Comp && type != mt_CompFrame && type != mt_CompDraft) return;
  setCriticalMember(nullptr);
  VeskCompMemberClass* critical = nullptr;
  double largest = 0;
  if (VeskCommonBaseModelClass* model = this->model())
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
      // The family here is this member and those whose source is this member. It is found by the
      // source link alone, without ProcessAlternative or a filter on kind.
      if (!m || (m != this && m->sourceMember() != this)) continue;
      // Strictly larger: on equal ratios the earlier member stays.
      if (const double r = member_alternatives::FirstCheckRatio(*m); r > 0 && r > largest) {
        // With ratios 0.80, 0.95 and 0.95 in model order, the second member is taken and the third
        // leaves it in place.
        largest = r;
        critical = m;
      }
    }
  // When no member has a ratio above zero, for instance before anything has been calculated, the
  // member names itself, so the null set at the start does not outlast the call.
  setCriticalMember(critical ? critical : this);
}

// No material is copied here: the draft family is only marked to calculate. This happens only when
// one material serves all spans and the edited member is a draft or a draft's geometry
// alternative.
void VeskCompMemberClass::UpdateOnMaterialDataModified() {
  if (!compData.ApplyMaterialToAllSpans) return;
  VeskCommonBaseModelClass* model = this->model();
  if (!model) return;
  const MemberTypeSet type = memberType();
  if (type != mt_CompDraft && type != mt_CompDraftAltGeo) return;
  // Draft and alternative are both reduced to the same source, so one comparison in the loop finds
  // all the alternatives, including the edited one when the edit was made there.
  VeskMemberClass* source = type == mt_CompDraft ? this : sourceMember();
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    VeskMemberClass* m = model->GetMember(i);
    if (m->memberType() == mt_CompDraftAltGeo && source && m->sourceMember() == source) m->SetToCalculate();
  }
  // The loop picks out alternatives only, so the draft they come from has to be marked separately
  // when the edit was made on one of them.
  if (type == mt_CompDraftAltGeo && source) source->SetToCalculate();
}

void VeskCompMemberClass::UpdateAlternativeCrossingData() {
  if (memberType() == mt_CompFrame) {
    // A frame member hands its single crossing record to every span of each alternative, whereas
    // the size group below is matched span by span.
    member_alternatives::ForEachFrameAlternative(*this, [&](VeskCompMemberClass& r) {
      for (int k = 1; k <= r.numberOfMemberSpans(); ++k)
        // Default onto default changes nothing: neither is made for it.
        if (VeskCompMemberSpanClass* s = r.GetMemberSpan(k); p_CrossingData || s->heldCrossingData())
          crossingData()->PastePropertiesTo(s->crossingData(), true);
    });
    return;
  }
  if (!member_alternatives::InSizeGroup(memberType())) return;
  member_alternatives::ForEachFamilyMember(*this, member_alternatives::InSizeGroup, [&](VeskCompMemberClass& r) {
    // Spans are paired by number up to the shorter member: with 3 spans here and 2 in the
    // receiver, spans 1 and 2 are pasted and the third has no partner.
    const int n = std::min(numberOfMemberSpans(), r.numberOfMemberSpans());
    for (int k = 1; k <= n; ++k) GetMemberSpan(k)->PasteCrossingDataPropertiesTo(r.GetMemberSpan(k));
  });
}

void VeskCompMemberClass::UpdateAlternativeDynamicsData(bool altGeo) {
  if (memberType() == mt_CompFrame) {
    // Frame members are served first because they belong to neither group and would be turned away
    // by the test below.
    member_alternatives::ForEachFrameAlternative(*this, [&](VeskCompMemberClass& r) { PasteDynamicsPropertiesTo(&r); });
    return;
  }
  if (!member_alternatives::InSizeGroup(memberType())) return;
  member_alternatives::ForEachFamilyMember(
      *this, [altGeo](MemberTypeSet t) { return member_alternatives::InGroup(t, altGeo); },
      [&](VeskCompMemberClass& r) { PasteDynamicsPropertiesTo(&r); });
}

void VeskCompMemberClass::UpdateAlternativeGeometryData(bool altGeo) {
  // A call with altGeo false does nothing at all, so a caller need not ask beforehand which sort
  // of alternative is meant.
  if (!altGeo || !member_alternatives::InGeometryGroup(memberType())) return;
  member_alternatives::ForEachFamilyMember(*this, member_alternatives::InGeometryGroup,
                                           [&](VeskCompMemberClass& r) { PasteGeometryPropertiesTo(&r); });
}

namespace member_alternatives {
// Wider than either group: size and geometry alternatives and drafts all take part, so a hole or
// notch edited on one of them is passed to both sorts at once.
bool SharesHoles(MemberTypeSet t) { return !IsFrameKind(t) && t != mt_CompAnc; }
}  // namespace member_alternatives

void VeskCompMemberClass::UpdateAlternativeHoleData() {
  if (!member_alternatives::SharesHoles(memberType())) return;
  member_alternatives::ForEachFamilyMember(*this, member_alternatives::SharesHoles,
                                           [&](VeskCompMemberClass& r) { PasteHolePropertiesTo(&r); });
}

void VeskCompMemberClass::UpdateAlternativeNotchData() {
  if (!member_alternatives::SharesHoles(memberType())) return;
  member_alternatives::ForEachFamilyMember(*this, member_alternatives::SharesHoles,
                                           [&](VeskCompMemberClass& r) { PasteNotchPropertiesTo(&r); });
}

void VeskCompMemberClass::UpdateAlternativeLoadCombinationData(bool altGeo) {
  if (!member_alternatives::InGroup(memberType(), altGeo)) return;
  member_alternatives::ForEachFamilyMember(
      *this, [altGeo](MemberTypeSet t) { return member_alternatives::InGroup(t, altGeo); },
      [&](VeskCompMemberClass& r) { PasteLoadCombinationPropertiesTo(&r); });
}

void VeskCompMemberClass::UpdateAlternativeLoadData() {
  if (!member_alternatives::InSizeGroup(memberType())) return;
  member_alternatives::ForEachFamilyMember(*this, member_alternatives::InSizeGroup,
                                           [&](VeskCompMemberClass& r) { CopyLoadsTo(r); });
}

void VeskCompMemberClass::CopyLoadsTo(VeskCompMemberClass& r) const {
  // The receiver is cleared before the first paste; clearing any later would remove loads just
  // copied.
  r.ClearLoads();
  p_MemberLoadsX->PastePropertiesTo(r.p_MemberLoadsX.get(), true);
  p_MemberLoadsY->PastePropertiesTo(r.p_MemberLoadsY.get(), true);
  p_MemberSingleLoadsX->PastePropertiesTo(r.p_MemberSingleLoadsX.get(), true);
  // Fix-ups wait until all three lists have been pasted, and they run on the receiver's lists,
  // since the sender's have not changed.
  r.p_MemberLoadsX->FixUp();
  r.p_MemberLoadsY->FixUp();
  r.p_MemberSingleLoadsX->FixUp();
}

// The lists "UDL1" and "UDL2", the second and third of the member.
void VeskCompMemberClass::CopyUDLListsTo(VeskCompMemberClass& r) const {
  // The first list is left alone. Both counts are checked for each list, so a sender with 3 lists
  // and a receiver with 2 share only the second.
  for (int i = 2; i <= 3; ++i)
    if (i <= numberOfMemberUDLoads() && i <= r.numberOfMemberUDLoads())
      GetMemberUDLoad(i)->PastePropertiesTo(r.GetMemberUDLoad(i), true);
}

void VeskCompMemberClass::UpdateAlternativeLoadProperties(bool altGeo) {
  using namespace member_alternatives;
  if (!InGroup(memberType(), altGeo)) return;
  ForEachFamilyMember(
      *this, [altGeo](MemberTypeSet t) { return InGroup(t, altGeo); },
      [&](VeskCompMemberClass& r) {
        CopyUDLListsTo(r);
        CopyLoadsTo(r);
        PasteLoadCombinationPropertiesTo(&r);
        // The sender's own flag decides whether the load case collections go along; the wind data
        // below follows in either case.
        if (compData.UseVeskDLDLoadStructure) {
          p_LCCollectionX->PastePropertiesTo(r.p_LCCollectionX.get(), true);
          p_LCCollectionY->PastePropertiesTo(r.p_LCCollectionY.get(), true);
        }
        p_WindData->PastePropertiesTo(r.p_WindData.get(), true);
      });
}

void VeskCompMemberClass::UpdateAlternativeMaterialData() {
  // One test serves as gate and filter, so members are served only if they could also send. Frame
  // kinds share material with mt_Comp and mt_CompAltGeo, but drafts and size alternatives do not.
  const auto shares = [](MemberTypeSet t) {
    return t == mt_Comp || t == mt_CompAltGeo || t == mt_CompFrame || t == mt_CompFrameAltGeo;
  };
  if (shares(memberType()))
    member_alternatives::ForEachFamilyMember(*this, shares, [&](VeskCompMemberClass& r) {
      VeskCompMaterialDataClass* from = materialData();
      VeskCompMaterialDataClass* to = r.materialData();
      // Two members may return the same record or none; pasting a record onto itself is avoided,
      // and such a receiver is not marked to calculate either.
      if (!from || !to || from == to) return;
      from->PastePropertiesTo(to, true);
      to->FixUp();
      r.SetToCalculate();
    });
  // Outside the test on purpose of order: the edited member is marked to calculate even when its
  // kind shares no material or its family is empty.
  SetToCalculate();
}

void VeskCompMemberClass::UpdateAlternativeSupportData() {
  if (!member_alternatives::InSizeGroup(memberType())) return;
  member_alternatives::ForEachFamilyMember(*this, member_alternatives::InSizeGroup, [&](VeskCompMemberClass& r) {
    for (bool x : {true, false}) {
      // The X supports are handled first. When the same spans serve both axes the Y lists are
      // skipped, and break is enough because false is the last value of the loop.
      if (!x && compData.ApplySameSpan) break;
      const int n = std::min(GetNumberOfMemberXYSupports(x), r.GetNumberOfMemberXYSupports(x));
      for (int k = 1; k <= n; ++k) {
        VeskCompMemberSupportClass* to = r.GetMemberXYSupport(x, k);
        GetMemberXYSupport(x, k)->PastePropertiesTo(to, true);
        to->FixUp();
      }
    }
  });
}

void VeskCompMemberClass::UpdateLoadCombinationFactors() {
  if (memberType() != mt_CompFrame) return;
  member_alternatives::ForEachFrameAlternative(*this,
                                               [&](VeskCompMemberClass& r) { PasteLoadCombinationPropertiesTo(&r); });
}

namespace member_alternatives {

// The timber choice of a material; none for other materials.
MemberSpanCommonTimberDataClass* TimberOf(VeskCompMaterialDataClass* m) {
  // The material type is tested as well as the pointer, so timber data held while another material
  // is in force is not passed on.
  return m && m->spanMaterialType() == smt_Timber ? m->timberData() : nullptr;
}

template <class Part>
void PastePart(Part* from, Part* to) {
  // Either part may be missing, and both may be the same record; in each case the receiver keeps
  // what it has and no fix-up runs.
  if (!from || !to || from == to) return;
  from->PastePropertiesTo(to, true);
  to->FixUp();
}

}  // namespace member_alternatives

// Does the work for the curved beam, facia and reinforcement data. The get function picks one part
// out of a timber record, and sizeGroup chooses which alternatives share it.
template <class Get>
void VeskCompMemberClass::PassTimberPart(Get get, bool sizeGroup) {
  using namespace member_alternatives;
  // The member's own record serves frame members and members with one material for all spans. It
  // is null for other materials, and the lambdas then paste nothing.
  MemberSpanCommonTimberDataClass* own = TimberOf(p_MaterialData.get());
  if (memberType() == mt_CompFrame) {
    ForEachFrameAlternative(*this, [&](VeskCompMemberClass& r) {
      if (MemberSpanCommonTimberDataClass* to = TimberOf(r.materialData()); own && to) PastePart(get(*own), get(*to));
    });
    return;
  }
  const auto group = [sizeGroup](MemberTypeSet t) {
    // The geometry choice is limited to mt_Comp and mt_CompAltGeo, so drafts share only the part
    // passed with sizeGroup true.
    return sizeGroup ? InSizeGroup(t) : (t == mt_Comp || t == mt_CompAltGeo);
  };
  if (!group(memberType())) return;
  ForEachFamilyMember(*this, group, [&](VeskCompMemberClass& r) {
    // The sender's setting governs the pair, whatever the receiver's own setting is: member record
    // to member record here, span to span below.
    if (compData.ApplyMaterialToAllSpans) {
      if (MemberSpanCommonTimberDataClass* to = TimberOf(r.materialData()); own && to) PastePart(get(*own), get(*to));
      return;
    }
    // A pair is skipped when either span is not timber, without ending the loop: if span 1 is
    // steel and span 2 timber on both members, span 2 is still passed.
    for (int k = 1; k <= std::min(numberOfMemberSpans(), r.numberOfMemberSpans()); ++k) {
      MemberSpanCommonTimberDataClass* from = TimberOf(GetMemberSpan(k)->materialData());
      MemberSpanCommonTimberDataClass* to = TimberOf(r.GetMemberSpan(k)->materialData());
      if (from && to) PastePart(get(*from), get(*to));
    }
  });
}

void VeskCompMemberClass::UpdateAlternativeCurvedBeamData() {
  PassTimberPart([](MemberSpanCommonTimberDataClass& t) { return t.curvedBeamData(); }, false);
}

void VeskCompMemberClass::UpdateAlternativeFaciaData() {
  PassTimberPart([](MemberSpanCommonTimberDataClass& t) { return t.faciaData(); }, true);
}

void VeskCompMemberClass::UpdateAlternativeTimberReinforcementData() {
  PassTimberPart([](MemberSpanCommonTimberDataClass& t) { return t.reinforcementData(); }, false);
}

void VeskCompMemberClass::UpdateAlternativeUDLLoads(bool altGeo) {
  using namespace member_alternatives;
  if (!InGroup(memberType(), altGeo)) return;
  ForEachFamilyMember(
      *this, [altGeo](MemberTypeSet t) { return InGroup(t, altGeo); },
      [&](VeskCompMemberClass& r) { CopyUDLListsTo(r); });
}

void VeskCompMemberClass::UpdateAlternativeDefaultRigidData(bool xSet, const VeskSystemDataClass* settings) {
  using namespace member_alternatives;
  if (!InSizeGroup(memberType())) return;
  // Nothing is pasted here: every receiver works out its default rigid data from its own state and
  // the given settings.
  ForEachFamilyMember(*this, InSizeGroup, [&](VeskCompMemberClass& r) { r.UpdateDefaultRigidData(xSet, settings); });
}

void VeskCompMemberClass::UpdateAlternativeRestraintDefinitionPropertiesData(bool altGeo) {
  using namespace member_alternatives;
  if (!InGroup(memberType(), altGeo)) return;
  ForEachFamilyMember(
      *this, [altGeo](MemberTypeSet t) { return InGroup(t, altGeo); },
      [&](VeskCompMemberClass& r) { PasteRestraintDefinitionPropertiesTo(&r); });
}

void VeskCompMemberClass::UpdateAlternativeRestraintLocationPropertiesData(bool altGeo) {
  using namespace member_alternatives;
  if (!InGroup(memberType(), altGeo)) return;
  ForEachFamilyMember(
      *this, [altGeo](MemberTypeSet t) { return InGroup(t, altGeo); },
      [&](VeskCompMemberClass& r) { PasteRestraintLocationsPropertiesTo(&r); });
}

void VeskCompMemberClass::UpdateCalculationQueryStatus() {
  if (memberType() != mt_CompFrame) return;
  auto* frame = dynamic_cast<IVeskCompFrameModel*>(frameModel());
  // Only ever raises the refresh query; when the frame model does not ask for one, the status
  // stays as it was.
  if (frame && frame->GetCalculationRefreshQuery()) setCalculationStatus(cst_CalculationRefreshQuery);
}

void VeskCompMemberClass::UpdateFrameModelLoadCombinationFactors(const VeskCompMemberClass* member) {
  // Takes the factors the other way, from a member into the frame model, which then spreads them
  // itself. All three objects have to exist before anything is pasted, so a missing collection
  // leaves the frame model unchanged.
  if (memberType() != mt_CompFrame || !member) return;
  auto* frame = dynamic_cast<IVeskCompFrameModel*>(frameModel());
  if (!frame || !frame->LCFactorsCollection() || !member->LCFactorsCollection()) return;
  member->LCFactorsCollection()->PastePropertiesTo(frame->LCFactorsCollection(), true);
  frame->UpdateLoadCombinationFactors();
}
