// Restraint rules and placed restraints copied between lists of a member or
// onto another member, and the geometry alternative of a frame member.
#include "CrossingData.h"
#include "MemberQuietModify.h"
#include "MemberRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompNode.h"
#include "VeskMaths.h"

namespace {
bool RestraintIndexOnX(int index) { return index == 1 || index == 3 || index == 5; }
bool RestraintIndexOnTop(int index) { return index == 1 || index == 2; }
bool RestraintIndexOnBottom(int index) { return index == 5 || index == 6; }

// The rule of a span for a list index: top or bottom rule of the axis, or a
// column rule.
CommonRestraintDataClass* SpanRuleOfIndex(const VeskCompMemberSpanClass* span, int index) {
  if (!span) return nullptr;
  if (index == 3) return span->columnRestraintData()->xAxisData();
  if (index == 4) return span->columnRestraintData()->yAxisData();
  SpanRestraintDataClass* data = span->GetSpanXYRestraintData(RestraintIndexOnX(index));
  if (!data) return nullptr;
  if (RestraintIndexOnTop(index)) return data->topData();
  return data->bottomData();
}
}  // namespace

MemberCommonRestraintDataClass* VeskCompMemberClass::MemberRestraintFlagsOf(int index) const {
  if (index == 3 || index == 4) return p_RestraintColumnData.get();
  if (RestraintIndexOnX(index)) return p_RestraintXData.get();
  return p_RestraintYData.get();
}

void VeskCompMemberClass::CopyPasteRestraintProperties(int listIndexTo) {
  const int from = compData.CopyRestraintIndex;
  const bool sourceX = compData.ApplySameSpan || RestraintIndexOnX(from);
  const bool targetX = compData.ApplySameSpan || RestraintIndexOnX(listIndexTo);
  CommonRestraintDataClass* source = SpanRuleOfIndex(GetMemberXYSpan(sourceX, compData.CopySpanNumber), from);
  if (!source) return;
  if (from != listIndexTo) {
    // The column settings keep the top flags for 3 and the bottom for 4.
    const bool sourceBottom = RestraintIndexOnBottom(from) || from == 4;
    const bool targetBottom = RestraintIndexOnBottom(listIndexTo) || listIndexTo == 4;
    const MemberCommonRestraintDataClass* flags = MemberRestraintFlagsOf(from);
    const bool whole = sourceBottom ? flags->applyToWholeBottom() : flags->applyToWholeTop();
    const bool atPointLoad = sourceBottom ? flags->applyAtPointLoadBottom() : flags->applyAtPointLoadTop();
    MemberCommonRestraintDataClass* to = MemberRestraintFlagsOf(listIndexTo);
    if (targetBottom) {
      to->setApplyToWholeBottom(whole);
      to->setApplyAtPointLoadBottom(atPointLoad);
    } else {
      to->setApplyToWholeTop(whole);
      to->setApplyAtPointLoadTop(atPointLoad);
    }
  }
  auto pasteInto = [&](const VeskCompMemberSpanClass* span) {
    CommonRestraintDataClass* target = SpanRuleOfIndex(span, listIndexTo);
    if (target && target != source) source->PastePropertiesTo(target, true);
  };
  if (compData.ApplyRestraintToAllSpans) {
    for (const auto& s : targetX ? p_XSpans : p_YSpans) pasteInto(s.get());
  } else {
    pasteInto(GetCurrentMemberXYSpan(targetX));
  }
  if (from == listIndexTo || !source->discreteLocations() || source->locationType() != mrlt_UniqueLocations) return;
  const auto& sourceList = RestraintList(from);
  const int count = sourceList.count();
  for (int i = 1; i <= count; ++i) {
    const VeskCompMemberRestraintClass* r = sourceList.GetItem(i);
    if (!r->node()) continue;
    const TPoint3D point = r->node()->point();
    VeskCompMemberRestraintClass* target = nullptr;
    for (const auto& t : RestraintList(listIndexTo))
      if (t->node() && Distance3D(t->node()->point(), point) < 1e-6) target = t.get();
    if (!target) target = CreateAndAddRestraint(point, listIndexTo);
    const MemberRestraintTypeSet type = from <= 4 ? r->topType() : r->bottomType();
    MemberRestraintSourceSet sources = target->sourceType();
    if (RestraintIndexOnTop(listIndexTo)) {
      target->setTopType(type);
      sources.include(mrst_UserDefinedTop);
    } else if (listIndexTo == 3 || listIndexTo == 4) {
      target->setTopType(mrt_Lateral);
      sources.include(mrst_UserDefined);
    } else if (RestraintIndexOnBottom(listIndexTo)) {
      target->setBottomType(type);
      sources.include(mrst_UserDefinedBottom);
    } else {
      sources.include(mrst_UserDefinedTop);
    }
    target->setSourceType(sources);
  }
}

// Steps shared by both restraint pastes: the target's lists emptied and the
// member-wide settings copied.
void VeskCompMemberClass::PasteRestraintSettingsTo(VeskCompMemberClass* target) {
  RenumberComponents();
  for (int index : {15, 26, 3, 4}) target->ClearRestraintList(index);
  target->compData.ApplyRestraintToAllSpans = compData.ApplyRestraintToAllSpans;
  p_RestraintData->PastePropertiesTo(target->p_RestraintData.get(), true);
  p_RestraintXData->PastePropertiesTo(target->p_RestraintXData.get(), true);
  p_RestraintYData->PastePropertiesTo(target->p_RestraintYData.get(), true);
  p_RestraintColumnData->PastePropertiesTo(target->p_RestraintColumnData.get(), true);
  target->p_RestraintData->setIsDefined(true);
}

// A copied restraint keeps its place on the target: its own node number,
// not the source's.
void VeskCompMemberClass::PlacePastedRestraint(const VeskCompMemberRestraintClass* source,
                                               VeskCompMemberRestraintClass* placed) {
  const_cast<VeskCompMemberRestraintClass*>(source)->PastePropertiesTo(placed, false);
  placed->StoreSaveData();
  placed->setRotationAngle(currentPitch());
}

void VeskCompMemberClass::PasteRestraintDefinitionPropertiesTo(VeskCompMemberClass* target) {
  if (!target || target == this) return;
  PasteRestraintSettingsTo(target);
  for (bool x : {true, false}) {
    const int sourceSpans = GetNumberOfMemberXYSpans(x);
    for (int i = 1; i <= target->GetNumberOfMemberXYSpans(x); ++i) {
      VeskCompMemberSpanClass* from = i <= sourceSpans ? GetMemberXYSpan(x, i)
                                      : compData.ApplyRestraintToAllSpans && sourceSpans > 0 ? GetMemberXYSpan(x, 1)
                                                                                              : nullptr;
      if (from) from->PasteRestraintPropertiesTo(target->GetMemberXYSpan(x, i));
    }
  }
  target->RecalculateRestraints();
  const double sourceLength = memberLength();
  // A member without length has nowhere to scale from.
  if (sourceLength > 0) {
    const double scale = target->memberLength() / sourceLength;
    for (int index = 1; index <= 4; ++index)
      for (const auto& r : RestraintList(index)) {
        if (!r->uniqueLocation() || r->atPointLoad() || !r->node()) continue;
        const double d = r->distance() * scale;
        if (!target->IsDistanceOnMember(d)) continue;
        VeskCompMemberRestraintClass* placed = target->GetRestraintOnDistance(index, d);
        if (!placed) placed = target->CreateAndAddRestraint(target->GetPointOnDistance(d), index);
        target->PlacePastedRestraint(r.get(), placed);
      }
  }
  target->RenumberComponents();
}

void VeskCompMemberClass::PasteRestraintLocationsPropertiesTo(VeskCompMemberClass* target) {
  if (!target || target == this) return;
  PasteRestraintSettingsTo(target);
  for (bool x : {true, false}) {
    const int sourceSpans = GetNumberOfMemberXYSpans(x);
    for (int i = 1; i <= target->GetNumberOfMemberXYSpans(x); ++i) {
      if (i > sourceSpans && !compData.ApplyRestraintToAllSpans) break;
      const VeskCompMemberSpanClass* span = target->GetMemberXYSpan(x, i);
      for (SpanRestraintDataClass* data : {static_cast<SpanRestraintDataClass*>(span->spanXRestraintData()),
                                           static_cast<SpanRestraintDataClass*>(span->spanYRestraintData())})
        if (data)
          for (CommonRestraintDataClass* rule : {static_cast<CommonRestraintDataClass*>(data->topData()),
                                                 static_cast<CommonRestraintDataClass*>(data->bottomData())}) {
            rule->setDiscreteLocations(true);
            rule->setLocationType(mrlt_UniqueLocations);
          }
      for (CommonRestraintDataClass* rule :
           {static_cast<CommonRestraintDataClass*>(span->columnRestraintData()->xAxisData()),
            static_cast<CommonRestraintDataClass*>(span->columnRestraintData()->yAxisData())}) {
        rule->setDiscreteLocations(true);
        rule->setLocationType(mrlt_UniqueLocations);
      }
    }
  }
  for (int index = 1; index <= 4; ++index)
    for (const auto& r : RestraintList(index)) {
      if (r->atPointLoad() || !r->node()) continue;
      const double d = r->distance();
      if (!target->IsDistanceOnMember(d)) continue;
      target->PlacePastedRestraint(r.get(), target->CreateAndAddRestraint(target->GetPointOnDistance(d), index));
    }
  target->RenumberComponents();
}

VeskCompMemberClass* VeskCompMemberClass::CreateAndAddNewMember(bool doMultiple) {
  auto* frame = dynamic_cast<IVeskCompFrameModel*>(frameModel());
  VeskCommonBaseModelClass* owner = model();
  if (!frame || !owner) return nullptr;
  auto* added = dynamic_cast<VeskCompMemberClass*>(owner->CreateAndAddMember(false));
  if (!added) return nullptr;
  added->setMarkName(owner->GetNextAlternativeMemberMarkName(markName(), mt_CompFrameAltGeo));
  added->compData.ApplySameSpan = false;
  added->setMemberType(mt_CompFrameAltGeo);
  added->setMemberSchedule(memberSchedule());
  added->setSourceMember(this);
  frame->UpdateMemberData(added, doMultiple);
  owner->UpdateAlternativeIndexes(added);
  for (bool x : {true, false})
    for (int i = 1; i <= added->GetNumberOfMemberXYSpans(x); ++i) {
      VeskCompMemberSpanClass* span = added->GetMemberXYSpan(x, i);
      span->CreateMaterialData();
      if (p_MaterialData) p_MaterialData->PastePropertiesTo(span->ownMaterialData(), true);
      if (p_CrossingData || span->heldCrossingData()) crossingData()->PastePropertiesTo(span->crossingData(), true);
    }
  p_NaturalFrequencyFactors->PastePropertiesTo(added->p_NaturalFrequencyFactors.get(), true);
  PasteHeadingsTo(*added);
  added->p_RestraintData->setIsDefined(doMultiple);
  added->UpdateCoordinateSystem();
  added->setDescription(frameModel()->name() + QStringLiteral(" - member ") + added->spanList());
  SetModified();
  return added;
}
