// Editing a member: the property setters and what each keeps in step, the
// removal and numbering of parts, library replacement, resets, selection
// and the member's change propagation.
#include <cmath>

#include "CriticalFactors.h"
#include "MemberQuietModify.h"
#include "MemberRestraintData.h"
#include "Variable.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompNode.h"
#include "VeskCompSystemData.h"
#include "VeskCompWindData.h"
#include "VeskJobModelServices.h"
#include "VeskSystemData.h"
#include "MemberSpanSteelData.h"
#include "VeskTextUtils.h"

using member_core::QuietModify;

namespace {
// A real property changes only beyond a millionth, so a value typed again
// after a round trip through its text does not recalculate the member.
bool EditStoreReal(double& field, double value) {
  // The test is against the stored value, so a run of tiny edits cannot creep in unnoticed: with
  // 5.0 stored, 5.0000005 is dropped and the field stays 5.0, while 5.00001 is stored. The result
  // tells the setter whether to go on with its updates.
  if (std::fabs(field - value) <= 1e-6) return false;
  field = value;
  return true;
}

// The exact counterpart for flags, integers and enumerations. Both arguments must have the same
// type, because T is deduced from each of them.
template <class T>
bool EditStoreValue(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

// ---- span texts ----

void VeskCompMemberClass::setBM_lengthXAxis(const QString& value) {
  // Everything below is skipped unless VeskStoreText reports a change, so storing the same text
  // again rebuilds nothing.
  if (!VeskStoreText(compData.BM_lengthXAxis, value)) return;
  if (!BM_lengthXAxis().trimmed().isEmpty()) {
    RecalculateSpans(lat_XAxis);
    RecalculateRestraints();
  } else {
    // A text of nothing but blanks counts as empty too. The member then has no spans to rebuild,
    // so its parts are cleared instead.
    ClearLists();
  }
  UpdateAlternativeProperties(3);
  SetModified();
  SetToCalculate();
  compData.UpdateRigid = true;
}

void VeskCompMemberClass::setBM_lengthYAxis(const QString& value) {
  // Only the first 80 characters are compared: a stored text of 80 characters counts as equal to a
  // longer one that begins with it.
  if (value.left(80) == BM_lengthYAxis()) return;
  // A member with no X text takes the Y text for X as well. This goes through the X setter, so the
  // X spans and restraints are rebuilt before the Y spans are.
  if (BM_lengthXAxis().trimmed().isEmpty()) setBM_lengthXAxis(value);
  VeskStoreText(compData.BM_lengthYAxis, value);
  RecalculateSpans(lat_YAxis);
  RecalculateRestraints();
  UpdateAlternativeProperties(4);
  SetModified();
  SetToCalculate();
  compData.UpdateRigid = true;
}

// ---- flags ----

void VeskCompMemberClass::setApplySameSpan(bool value) {
  if (!EditStoreValue(compData.ApplySameSpan, value)) return;
  if (value) {
    for (const auto* spans : {&p_XSpans, &p_YSpans})
      for (const auto& s : *spans) s->CreateSpanYRestraintData();
  } else if (p_YSpans.count() == 0) {
    // Y needs spans of its own once it stops following X. They are built from the Y text only if
    // the list is empty; Y spans already there are kept. The new spans start out sharing the
    // member's material.
    RecalculateSpans(lat_YAxis);
    setApplyMaterialToAllSpans(true);
  }
  RecalculateRestraints();
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setApplyMaterialToAllSpans(bool value) {
  if (!EditStoreValue(compData.ApplyMaterialToAllSpans, value)) return;
  if (value) {
    CreateMaterialData();
    VeskCompMemberSpanClass* current = currentMemberSpan();
    // The current span decides the common material: its own record is pasted over the member's.
    // With no current span, or one without its own record, the member's data stays as
    // CreateMaterialData left it. PastePropertiesTo copies from the object it is called on to its
    // argument.
    if (current && current->ownMaterialData()) current->ownMaterialData()->PastePropertiesTo(p_MaterialData.get(), true);
    p_MaterialData->FixUp();
    for (const auto* spans : {&p_XSpans, &p_YSpans})
      for (const auto& s : *spans) s->setSpanAlignementType(sat_CenterToCenter);
  } else {
    for (const auto* spans : {&p_XSpans, &p_YSpans})
      for (const auto& s : *spans) {
        // The span's own record has to exist before the member's material can be pasted into it.
        // Each span thus starts from the common material and can differ from there on. The
        // member's own record is kept.
        s->CreateMaterialData();
        if (p_MaterialData) p_MaterialData->PastePropertiesTo(s->ownMaterialData(), true);
        s->ownMaterialData()->FixUp();
      }
  }
  SetModified();
  SetToCalculate();
}

// A flag the calculation reads and nothing else follows.
void VeskCompMemberClass::SetCalculationFlag(bool& field, bool value) {
  if (!EditStoreValue(field, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setApplyRestraintToAllSpans(bool value) {
  SetCalculationFlag(compData.ApplyRestraintToAllSpans, value);
}

void VeskCompMemberClass::setTransferAxial(bool value) { SetCalculationFlag(compData.TransferAxial, value); }

void VeskCompMemberClass::setUpdateFrameLoads(bool value) { SetCalculationFlag(compData.UpdateFrameLoads, value); }

void VeskCompMemberClass::setAnalyseLoadsOnly(bool value) {
  if (!EditStoreValue(compData.AnalyseLoadsOnly, value)) return;
  // Works one way: switching the flag off leaves the restraint data marked as defined.
  if (value) p_RestraintData->setIsDefined(true);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setCurrentTimberProfile(VeskCompTimberProfileClass* profile) {
  // The lists count from 1 and IndexOf gives 0 for an item they do not hold, so a result below 1
  // means the profile is not one of this member's. Null, the present profile and a foreign one are
  // all ignored.
  if (!profile || profile == p_CurrentTimberProfile || p_TimberProfileList.IndexOf(profile) < 1) return;
  p_CurrentTimberProfile = profile;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setUseVeskDLDLoadStructure(bool value) {
  if (!EditStoreValue(compData.UseVeskDLDLoadStructure, value)) return;
  if (value) {
    // Makes sure the list has a first item for the next line to take. Switching the structure on
    // always goes back to that first profile; switching it off leaves the current one alone.
    if (p_TimberProfileList.count() == 0) CreateAndTimberProfile()->setName(QStringLiteral("Standard"));
    p_CurrentTimberProfile = p_TimberProfileList.GetItem(1);
  }
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setContinuousBeam(bool value) {
  if (!EditStoreValue(compData.ContinuesBeam, value)) return;
  UpdateAlternativeProperties(1);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setSpacing(std::int32_t value) {
  if (!EditStoreValue(compData.Spacing, value)) return;
  UpdateAlternativeProperties(5);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setPitch(double value) {
  if (!EditStoreReal(compData.Pitch, value)) return;
  // The nodes are moved first, then the rotations, restraints, holes and axial support are brought
  // in line with the stored pitch. Keep this order when adding a step.
  UpdateNodesPositions();
  UpdateAlternativeProperties(6);
  UpdateElementRotations();
  RecalculateRestraints();
  UpdateHolesPositions();
  UpdateAxialSupport();
  UpdateCoordinateSystem();
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setIsColumn(bool value) {
  if (!EditStoreValue(compData.IsColumn, value)) return;
  UpdateNodesPositions();
  UpdateElementRotations();
  UpdateAxialSupport();
  UpdateAlternativeProperties(8);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setMarkDesignMethod(DesignMethodTypeSet value) {
  if (!EditStoreValue(compData.MarkDesignMethod, value)) return;
  // The mark is held in several places: here, in the load combination collections of both axes and
  // in those inside the calculation data, where these exist. All must agree, which is also why
  // ClearCalculationResults applies the mark again after a reset.
  p_LCCollectionX->setMarkDesignMethod(value);
  p_LCCollectionY->setMarkDesignMethod(value);
  for (VeskCompCalculationDataClass* c : {p_CalculationDataX.get(), p_CalculationDataY.get()})
    if (c && c->LCCollection()) c->LCCollection()->setMarkDesignMethod(value);
  UpdateAlternativeProperties(3);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::setMemberRotation(double value) {
  if (!EditStoreReal(compData.MemberRotation, value)) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCompMemberClass::setLoadAreaEquation(const QString& value) {
  if (!VeskStoreText(compData.LoadAreaEquation, value)) return;
  SetModified();
  SetToCalculate();
}

// ---- what only marks the member modified, or is only stored ----

void VeskCompMemberClass::setLD_Mark(const QString& value) {
  if (VeskStoreText(compData.LD_Mark, value)) SetModified();
}
void VeskCompMemberClass::setSpanList(const QString& value) {
  if (VeskStoreText(compData.SpanList, value)) SetModified();
}
void VeskCompMemberClass::setReverseSpanOrder(bool value) {
  if (EditStoreValue(compData.ReverseSpanOrder, value)) SetModified();
}
void VeskCompMemberClass::setShowFFInSchedule(bool value) {
  if (EditStoreValue(compData.ShowFFInSchedule, value)) SetModified();
}
void VeskCompMemberClass::setShowDesignSpans(bool value) {
  if (EditStoreValue(compData.ShowDesignSpans, value)) SetModified();
}
void VeskCompMemberClass::setShowBaseSpans(bool value) {
  if (EditStoreValue(compData.ShowBaseSpans, value)) SetModified();
}
void VeskCompMemberClass::setShowSpacing(bool value) {
  if (EditStoreValue(compData.ShowSpacing, value)) SetModified();
}
void VeskCompMemberClass::setSupportReaction(double value) {
  EditStoreReal(compData.SupportReaction, value);
}
void VeskCompMemberClass::setMaxf_F(double value) {
  EditStoreReal(compData.Maxf_F, value);
}
void VeskCompMemberClass::setMaxf_FFrom(const QString& value) { VeskStoreText(compData.Maxf_FFrom, value); }
void VeskCompMemberClass::setMaxDeflectionFrom(const QString& value) { VeskStoreText(compData.MaxDeflectionFrom, value); }
void VeskCompMemberClass::setMaxf_FAxis(const QString& value) { VeskStoreText(compData.Maxf_FAxis, value); }
void VeskCompMemberClass::setMaxDynamicsAxis(const QString& value) { VeskStoreText(compData.MaxDynamicsAxis, value); }
void VeskCompMemberClass::setMaxDeflectionAxis(const QString& value) { VeskStoreText(compData.MaxDeflectionAxis, value); }

void VeskCompMemberClass::setDesignVariables(const VariablesArray& values) {
  // Y has variables of its own only while its spans differ from X. With the same spans on both
  // axes, the X array serves both, whichever axis is current.
  if (compData.currentAxis == lat_YAxis && !compData.ApplySameSpan)
    compData.DesignYVariables = values;
  else
    compData.DesignXVariables = values;
}

void VeskCompMemberClass::setCurrentMemberSpan(VeskCompMemberSpanClass* span) {
  SetCurrentMemberXYSpan(usesXLists(), span);
}

// Pointer and index are set together so that they cannot disagree. The third span of the list
// gives index 3; null or a span from the other axis's list gives a null pointer and index 0.
void VeskCompMemberClass::SetCurrentMemberXYSpan(bool xSet, VeskCompMemberSpanClass* span) {
  const auto& list = xSet ? p_XSpans : p_YSpans;
  // Only a span of that axis's list can be current.
  const int index = span ? list.IndexOf(span) : 0;
  (xSet ? p_CurrentXSpan : p_CurrentYSpan) = index > 0 ? span : nullptr;
  (xSet ? compData.CurrentMemberXSpanIndex : compData.CurrentMemberYSpanIndex) = index;
}

void VeskCompMemberClass::LinkFrameModel(VeskObjectClass* model) {
  if (!model) {
    compData.FrameModelIndex = -1;
  } else {
    // Must run before p_FrameModel is overwritten, because RemoveReferences takes this member off
    // whatever model the pointer names at that moment.
    RemoveReferences();
    p_FrameModel = model;
    compData.FrameModelIndex = model->number();
    // A model that does not offer the frame interface, or has no factors, is still linked; only
    // the copying of the factors is left out.
    if (auto* frame = dynamic_cast<IVeskCompFrameModel*>(model))
      if (VeskCompLCFactorsCollectionClass* factors = frame->LCFactorsCollection()) {
        // The copy goes from the frame to the member, and the combinations are then refreshed from
        // the factors just received.
        factors->PastePropertiesTo(LCFactorsCollection(), true);
        UpdateLoadCombinationFactors();
      }
    model->AddReference(this);
  }
  SetModified();
}

void VeskCompMemberClass::SetCriticalStressFactorsList(int n) {
  // The list only grows: with 3 entries, n = 5 adds two and n = 2 changes nothing. Existing
  // entries keep their contents.
  while (p_CriticalStressFactorsList.count() < n)
    p_CriticalStressFactorsList.Add(std::make_unique<CriticalFactorsClass>(this));
}

// ---- clearing and removal ----

void VeskCompMemberClass::ClearLists() {
  VeskMemberClass::ClearLists();
  ClearMemberParts();
}

void VeskCompMemberClass::ClearRestraints(int listIndex) {
  switch (listIndex) {
    case 1: case 5: case 2: case 6: {
      // Indexes 1 and 2 release the top side of the restraints, 5 and 6 the bottom side. A
      // restraint is deleted only when neither side holds any more, so one whose bottom is still
      // set survives the clearing of its top.
      const bool top = listIndex == 1 || listIndex == 2;
      auto& list = RestraintList(listIndex);
      // Runs from the end because Delete moves the later items down; counting upwards would skip
      // the item after each one deleted.
      for (int i = list.count(); i >= 1; --i) {
        VeskCompMemberRestraintClass* r = list.GetItem(i);
        if (top) r->setTopType(mrt_Unrestrained);
        else r->setBottomType(mrt_Unrestrained);
        if (r->topType() == mrt_Unrestrained && r->bottomType() == mrt_Unrestrained) {
          // The node must forget the restraint before it is deleted, or it would keep a reference
          // to an object that is gone.
          r->ClearNodeReferences();
          list.Delete(i);
        }
      }
      break;
    }
    case 3: case 4: case 15: case 26:
      ClearRestraintList(listIndex);
      break;
    default:
      // An index not listed above changes nothing, so the member is not marked modified or set to
      // calculate either.
      return;
  }
  // The nodes are swept once at the end, when all the restraints that had to go have let go of
  // theirs.
  RemoveOrphanNodes();
  SetModified();
  SetToCalculate();
}

// The node goes when nothing else hangs on it; the others keep their place
// and take their new numbers.
void VeskCompMemberClass::ReleaseNode(VeskNodeClass* node) {
  // The caller must clear the removed part's references first; otherwise the node still counts as
  // in use and stays.
  if (!node || NodeReferenced(node)) return;
  const int i = p_NodeList.IndexOf(node);
  if (i == 0) return;
  p_NodeList.Delete(i);
  // With nodes 1 to 5, deleting node 3 turns 4 into 3 and 5 into 4. The numbers the parts store
  // must follow, so they are written again after the renumbering, not before it.
  RenumberComponents();
  StoreNodeNumbers();
}

template <class List, class T>
void VeskCompMemberClass::RemovePlacedPart(List& list, T* part) {
  if (!part || list.IndexOf(part) == 0) return;
  // The node is read while the part still exists. After list.Remove the part may not be touched,
  // and ReleaseNode can judge the node only once the part has let go of it.
  VeskNodeClass* node = part->node();
  part->ClearNodeReferences();
  list.Remove(part);
  ReleaseNode(node);
}

void VeskCompMemberClass::RemoveMemberHole(VeskCompMemberHoleClass* hole) {
  // RemovePlacedPart makes the same check but does not report it. Without the check here, a hole
  // that is not in the list would still mark the member modified and set it to calculate.
  if (!hole || p_HoleList.IndexOf(hole) == 0) return;
  RemovePlacedPart(p_HoleList, hole);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::RemoveMemberNotch(VeskCompMemberNotchClass* notch) {
  // A notch has no node to release, so it is taken straight out of the list. Remove reports
  // whether it was there.
  if (!p_NotchList.Remove(notch)) return;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::RemoveRestraint(int index, VeskCompMemberRestraintClass* restraint) {
  auto& list = RestraintList(index);
  // As with holes, a restraint that is not in the chosen list must not trigger a recalculation.
  if (!restraint || list.IndexOf(restraint) == 0) return;
  RemovePlacedPart(list, restraint);
  SetModified();
  SetToCalculate();
}

void VeskCompMemberClass::RemoveMemberSpan(bool xSet, VeskCompMemberSpanClass* span) {
  auto& list = xSet ? p_XSpans : p_YSpans;
  if (!span || list.IndexOf(span) == 0) return;
  // Both end nodes are noted now because the span cannot be asked for them once it has been
  // removed.
  VeskNodeClass* i = span->INode();
  VeskNodeClass* j = span->JNode();
  // The current span must never point at a freed span.
  if (p_CurrentXSpan == span) p_CurrentXSpan = nullptr;
  if (p_CurrentYSpan == span) p_CurrentYSpan = nullptr;
  span->ClearNodeReferences();
  list.Remove(span);
  ReleaseNode(i);
  // When both ends share one node, the first call may already have deleted it, and a second call
  // would work on a freed pointer.
  if (j != i) ReleaseNode(j);
}

void VeskCompMemberClass::RemoveMemberSupport(bool xSet, VeskCompMemberSupportClass* support) {
  RemovePlacedPart(xSet ? p_XSupports : p_YSupports, support);
}

void VeskCompMemberClass::RemoveMemberRigidData(bool xSet, VeskCompMemberRigidDataClass* item) {
  // The rigid data's ClearNodeReferences takes its bearings and stiffener
  // out of their nodes too.
  RemovePlacedPart(xSet ? p_XRigidData : p_YRigidData, item);
}

void VeskCompMemberClass::RemoveGridElement(VeskCompMemberGridElementClass* element) {
  // The drawing pointer is cleared before the element leaves the list, so it never names a removed
  // element.
  if (element == p_DrawGridElement) p_DrawGridElement = nullptr;
  p_GridList.Remove(element);
}
void VeskCompMemberClass::RemoveMemberUDLoad(VeskCompMemberUDLoadClass* load) { p_UDLoadList.Remove(load); }

// A node a part still hangs on stays: freeing it would leave the part
// pointing at nothing.
void VeskCompMemberClass::RemoveNode(VeskNodeClass* node) {
  if (!node || NodeReferenced(node)) return;
  p_NodeList.Remove(node);
}

void VeskCompMemberClass::RemoveReferences() {
  VeskMemberClass::RemoveReferences();
  // Only the model forgets the member; p_FrameModel itself keeps its value. LinkFrameModel
  // overwrites it afterwards, and ResetOnConvert sets it to null.
  if (p_FrameModel) p_FrameModel->RemoveReference(this);
}

// ---- library replacement ----

void VeskCompMemberClass::ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                              const ReplaceMaterialDataRecord& record) {
  // Does nothing unless the member's material matches the old set in the respects the record asks
  // for.
  if (!p_MaterialData || !p_MaterialData->HasSameDataForReplacement(set, record)) return;
  p_MaterialData->setSpanMaterialType(newSet.materialType());
  p_MaterialData->ReplaceMaterialData(newSet, record);
  SetToCalculate();
}

void VeskCompMemberClass::ReplaceMaterialBuildUpData(const MaterialDataSetClass& set,
                                                     const MaterialDataSetClass& newSet,
                                                     const ReplaceMaterialDataRecord& record) {
  // The last operand carries out the replacement itself and reports whether it did anything. It is
  // reached only when the member's common material is in use, so the order of the three operands
  // matters.
  if (!compData.ApplyMaterialToAllSpans || !p_MaterialData ||
      !p_MaterialData->ReplaceMaterialBuildUpData(set, newSet, record))
    return;
  SetToCalculate();
}

// ---- names in loads ----

namespace {
// Every word of the text starting with the token whose mark (from the
// token's place plus skip) is exactly oldName takes newName instead.
QString RenameReferencedMark(const QString& text, const QString& token, int skip, const QString& oldName,
                             const QString& newName) {
  QString result;
  QString rest = text;
  while (rest.contains(token)) {
    const VeskTokenSplit split = SplitAtToken(rest, token);
    QString word = split.Word;
    // With skip 3, "R>1B5" splits into "R>1" and "B5", so renaming B5 to B7 gives "R>1B7".
    // "R>1B52" is left alone, since the whole remainder has to match and not just its beginning.
    if (word.mid(skip) == oldName) word = word.left(skip) + newName;
    result += split.Before + word;
    // The loop depends on the remaining text getting shorter each time round. If it does not, the
    // result built so far is returned instead of looping for ever.
    if (split.After.size() >= rest.size()) return result;
    rest = split.After;
  }
  // What is left holds no token any more and is appended unchanged.
  return result + rest;
}
}  // namespace

void VeskCompMemberClass::ReplaceMemberNameInLoads(const QString& oldName, const QString& newName) {
  // An empty old name would match a reference with nothing after its token, such as a bare "A>",
  // and give it the new name.
  if (oldName.isEmpty()) return;
  for (VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()})
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      const QString text = load->loadData.Magnitude.ToString();
      // "R>" words carry a one-digit support number before the mark.
      const QString renamed = RenameReferencedMark(RenameReferencedMark(text, QStringLiteral("R>"), 3, oldName, newName),
                                                   QStringLiteral("A>"), 2, oldName, newName);
      // Loads whose text did not change are not set again, so they cause no change of their own.
      if (renamed != text) load->setMagnitude(renamed);
    }
  UpdateAlternativeLoadData();
}

// ---- resets ----

void VeskCompMemberClass::ResetCalculationResults(bool xSet, bool drawing) {
  VeskCompCalculationDataClass* data = xSet ? p_CalculationDataX.get() : p_CalculationDataY.get();
  if (data) data->ResetData(drawing);
}

void VeskCompMemberClass::ResetOnConvert(bool stayAlternative) {
  // The type as it was on entry. The steps below all test this copy, so they do not depend on when
  // setMemberType is called.
  const MemberTypeSet t = memberType();
  auto clearGridNodes = [this] {
    for (const auto* supports : {&p_XSupports, &p_YSupports})
      for (const auto& s : *supports) s->setGridNode(QString());
  };
  if (stayAlternative) {
    if (t != mt_CompFrameAltGeo && t != mt_CompDraftAltSize && t != mt_CompDraftAltGeo) return;
    // The frame and draft origins fall away but the kind of alternative stays: mt_CompDraftAltSize
    // becomes mt_CompAltSize, and the two AltGeo types become mt_CompAltGeo. Any other type has
    // already returned untouched.
    setMemberType(t == mt_CompDraftAltSize ? mt_CompAltSize : mt_CompAltGeo);
    compData.SpanList = QString();
    clearGridNodes();
    return;
  }
  // Goes through the setter, so spans and restraints are rebuilt for the new text. The type is
  // still mt_CompFrame here, which lets SetToCalculate pass the change on to the alternatives that
  // have this member as their source.
  if (t == mt_CompFrame) setBM_lengthXAxis(QStringLiteral("2000"));
  if (t == mt_CompFrameAltGeo || t == mt_CompDraft || t == mt_CompDraftAltSize || t == mt_CompDraftAltGeo) {
    compData.SpanList = QString();
    clearGridNodes();
    setSourceMember(nullptr);
  }
  if (t == mt_CompAltSize || t == mt_CompAltGeo) setSourceMember(nullptr);
  if (t == mt_CompFrame || t == mt_CompFrameAltGeo) {
    // The model has to be told while the pointer is still set; after the next line there would be
    // nothing left to tell. A member of type mt_CompFrameAltGeo passes through this block as well
    // as the one for drafts above.
    RemoveReferences();
    p_FrameModel = nullptr;
    compData.FrameModelIndex = 0;
    setSourceMember(nullptr);
  }
  if (t == mt_CompAnc) CreateDefaultLoad();
  setMemberType(mt_Comp);
}

void VeskCompMemberClass::ResetOpenGL() {
  VeskMemberClass::ResetOpenGL();
  for (const auto* spans : {&p_XSpans, &p_YSpans})
    for (const auto& s : *spans) {
      s->ResetOpenGL();
      // Only the material in use is reset: the spans' own records while they differ, or the
      // member's record when it covers all spans.
      if (!compData.ApplyMaterialToAllSpans && s->ownMaterialData()) s->ownMaterialData()->ResetOpenGL();
    }
  if (compData.ApplyMaterialToAllSpans && p_MaterialData) p_MaterialData->ResetOpenGL();
  for (const auto& n : p_NotchList) n->ResetOpenGL();
}

void VeskCompMemberClass::ResetScheduleDrawingProperties() {
  compData.PageIndex = 0;
  for (const auto* spans : {&p_XSpans, &p_YSpans})
    for (const auto& s : *spans) s->spanData2.PageIndex = 0;
}

// ---- selection ----

void VeskCompMemberClass::SetSpanSelected(bool state, int n) {
  // The axes can have different numbers of spans, so n may exist on one of them only; the missing
  // one is skipped.
  for (bool x : {true, false})
    if (VeskCompMemberSpanClass* s = GetMemberXYSpan(x, n)) s->setSelected(state);
}

void VeskCompMemberClass::SetSpansSelected(bool state) {
  SetSpansSelected(true, state);
  SetSpansSelected(false, state);
}

void VeskCompMemberClass::SetSpansSelected(bool xSet, bool state) {
  for (const auto& s : xSet ? p_XSpans : p_YSpans) s->setSelected(state);
}

void VeskCompMemberClass::SetSupportSelected(bool state, int n) {
  for (bool x : {true, false})
    if (VeskCompMemberSupportClass* s = GetMemberXYSupport(x, n)) s->setSelected(state);
}

void VeskCompMemberClass::SetSupportsSelected(bool state) {
  for (const auto* supports : {&p_XSupports, &p_YSupports})
    for (const auto& s : *supports) s->setSelected(state);
  SetAxialSupportSelected(state);
}

void VeskCompMemberClass::SetSupportsSelected(bool xSet, bool state) {
  for (const auto& s : xSet ? p_XSupports : p_YSupports) s->setSelected(state);
  // The axial support is in neither axis's list, so it follows the selection of either axis.
  SetAxialSupportSelected(state);
}

void VeskCompMemberClass::SetAxialSupportSelected(bool state) {
  if (p_AxialMemberSupport) p_AxialMemberSupport->setSelected(state);
}

void VeskCompMemberClass::SetRigidDataSelected(bool xSet, bool state, MemberRigidDataTypeSet type) {
  for (const auto& r : xSet ? p_XRigidData : p_YRigidData)
    if (r->rigidDataType() == type) r->setSelected(state);
}

void VeskCompMemberClass::SetRigidDataSelected(bool xSet, bool state) {
  for (const auto& r : xSet ? p_XRigidData : p_YRigidData) r->setSelected(state);
}

void VeskCompMemberClass::SetRestraintsSelected(bool state) {
  for (int index = 1; index <= 4; ++index)
    for (const auto& r : RestraintList(index)) r->setSelected(state);
}

// ---- numbering ----

// Numbers follow list positions. The parts store their node numbers when
// they are saved, not here: a snapshot renumbers before its fix-up links
// them.
void VeskCompMemberClass::RenumberComponents() {
  VeskMemberClass::RenumberComponents();
  auto renumber = [](auto& list) {
    for (int i = 1; i <= list.count(); ++i) list.GetItem(i)->setNumber(i);
  };
  if (p_AxialMemberSupport) p_AxialMemberSupport->setNumber(1);
  for (bool x : {true, false}) {
    renumber(x ? p_XSpans : p_YSpans);
    auto& supports = x ? p_XSupports : p_YSupports;
    renumber(supports);
    // Reactions are shown only at supports that hold the member.
    int shown = 0;
    // Of three supports with the second one free, the first is shown as 1 and the third as 2. The
    // free support keeps whatever show number it had, so that number means nothing while the
    // support is free.
    for (const auto& s : supports)
      if (!s->isFree()) s->setShowNumber(++shown);
    renumber(x ? p_XRigidData : p_YRigidData);
  }
  renumber(p_HoleList);
  renumber(p_NodeList);
  for (int index = 1; index <= 4; ++index) renumber(RestraintList(index));
  renumber(p_NotchList);
  renumber(p_TimberProfileList);
  p_MemberLoadsX->RenumberComponents();
  p_MemberLoadsY->RenumberComponents();
  p_MemberSingleLoadsX->RenumberComponents();
  p_Variables->RenumberComponents();
  p_LCCollectionX->RenumberComponents();
  p_LCCollectionY->RenumberComponents();
}

// ---- change propagation ----

void VeskCompMemberClass::SetModified() {
  // While modifySelf() is false the member ignores change messages, its own and those coming up
  // from its parts. SetToCalculate and SetToRedraw start with the same test.
  if (!modifySelf()) return;
  VeskMemberClass::SetModified();
  // The stored critical case belongs to the state before the change, so it is set back to 0.
  compData.CurrentCriticalCase = 0;
}

void VeskCompMemberClass::SetToCalculate() {
  if (!modifySelf()) return;
  VeskMemberClass::SetToCalculate();
  // A member that is not a frame only drops its own results: the calculation is held and the wind
  // data has to be worked out again. A frame goes on below, because other members may depend on
  // it.
  if (memberType() != mt_CompFrame) {
    setCalculationStatus(cst_CalculationHeld);
    compData.CalculateCriticalCase = false;
    p_WindData->setCalculated(false);
    return;
  }
  if (VeskCommonBaseModelClass* m = model())
    for (int i = 1; i <= m->numberOfMembers(); ++i) {
      VeskMemberClass* other = m->GetMember(i);
      // The members told here are of type mt_CompFrameAltGeo, so they end in the branch for other
      // types above and do not search the model again.
      if (other != this && other->memberType() == mt_CompFrameAltGeo && other->sourceMember() == this)
        other->SetToCalculate();
    }
}

void VeskCompMemberClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskMemberClass::SetToRedraw();
  {
    // The parts tell their parent, which is this member: once is enough.
    QuietModify quiet(this);
    for (int index = 1; index <= 4; ++index)
      for (const auto& r : RestraintList(index)) r->SetToRedraw();
    if (p_MaterialData) p_MaterialData->SetToRedraw();
    // Only the spans of the axis in use are told, whereas supports and rigid data are told on both
    // axes.
    for (const auto& s : usesXLists() ? p_XSpans : p_YSpans) s->SetToRedraw();
    for (bool x : {true, false}) {
      for (const auto& s : x ? p_XSupports : p_YSupports) s->SetToRedraw();
      for (const auto& r : x ? p_XRigidData : p_YRigidData) r->SetToRedraw();
    }
    for (const auto& h : p_HoleList) h->SetToRedraw();
    for (const auto& n : p_NotchList) n->SetToRedraw();
    if (p_AxialMemberSupport) p_AxialMemberSupport->SetToRedraw();
  }
  // Comes after the block above has closed, so the quiet period covers the member's own parts
  // only.
  SetToRedrawDraft();
}

void VeskCompMemberClass::SetToRedrawDraft() {
  const IVeskJobModelServices* job = FindJobModel(this);
  if (!job) return;
  // The list holds names separated by blanks, and runs of blanks are skipped: "S1  S2" gives two
  // names. A name the job does not find is passed over.
  for (const QString& name : spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (VeskObjectClass* span = job->FindPlanSpanByName(name)) span->SetToRedraw();
}

// ---- calculation results ----

void VeskCompMemberClass::ClearCalculationResults() {
  // The supports let go of their span material data before the calculation data is reset, so that
  // none keeps pointing at a record from before the reset.
  ForgetSupportSpanRecords();
  for (VeskCompCalculationDataClass* c : {p_CalculationDataX.get(), p_CalculationDataY.get()}) {
    c->SetDefaultData();
    c->LCCollection()->setMarkDesignMethod(compData.MarkDesignMethod);
  }
  // Has to follow the reset above, because it adds a record for each span to what is already
  // there; calling it twice without a reset would double them.
  InitializeCalculationData();
  for (const auto* items : {&p_XRigidData, &p_YRigidData})
    for (const auto& r : *items) r->clearRigidLoadTypes();
}

void VeskCompMemberClass::ForgetSupportSpanRecords() {
  for (const auto* supports : {&p_XSupports, &p_YSupports})
    for (const auto& s : *supports) s->setSpanMaterialData(nullptr);
}

void VeskCompMemberClass::InitializeCalculationData() {
  for (const auto& s : p_XSpans) {
    const SpanMaterialTypeSet type = s->materialData()->spanMaterialType();
    p_CalculationDataX->CreateAndAddCommonSpanData(type);
    // With three X spans and the same spans on both axes, X and Y get three records each. If Y has
    // two spans of its own, X gets three and Y two, in span order.
    if (compData.ApplySameSpan) p_CalculationDataY->CreateAndAddCommonSpanData(type);
  }
  if (!compData.ApplySameSpan)
    for (const auto& s : p_YSpans) p_CalculationDataY->CreateAndAddCommonSpanData(s->materialData()->spanMaterialType());
  p_AppliedLCFactorsCollection->ClearLists();
}

bool VeskCompMemberClass::DimensionVariableUsed(const DimensionVariableClass* dv) const {
  if (!dv) return false;
  QStringList texts{BM_lengthXAxis()};
  // While both axes share the X spans, a variable named only in the Y text does not count as used.
  if (!compData.ApplySameSpan) texts << BM_lengthYAxis();
  // Each text is taken by value because replace changes it in place. Commas count as blanks, so
  // "3000,L1 L2" gives 3000, L1 and L2, and each is looked up as a variable name.
  for (QString text : texts)
    for (const QString& item : text.replace(QLatin1Char(','), QLatin1Char(' ')).split(QLatin1Char(' ')))
      if (p_Variables->GetDimensionVariableByName(item.trimmed()) == dv) return true;
  return false;
}

// ---- calculation settings ----

bool VeskCompMemberClass::SingleSpanMaterialType(SpanMaterialTypeSet& type) const {
  if (compData.ApplyMaterialToAllSpans && p_MaterialData) {
    type = p_MaterialData->spanMaterialType();
    return true;
  }
  bool any = false;
  for (const auto* spans : {&p_XSpans, &p_YSpans})
    for (const auto& s : *spans) {
      const SpanMaterialTypeSet t = s->materialData()->spanMaterialType();
      // The first span that differs ends the search, and type then still holds the earlier span's
      // value. Callers may use type only when the result is true; a member without spans gives
      // false and leaves it unchanged.
      if (any && t != type) return false;
      type = t;
      any = true;
    }
  return any;
}

void VeskCompMemberClass::UpdateCalculationSettings(VeskSystemDataClass* settings) {
  VeskMemberClass::UpdateCalculationSettings(settings);
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  // Without these settings the member keeps the values it already has.
  if (!comp) return;
  const auto& c = comp->compData;
  // The general values are set first and stand for a member that mixes materials, has no spans to
  // judge by or is in no model. The switch below replaces only the two deflection settings.
  compData.UseHalfLay = c.UseHalfLayEqn;
  compData.CheckLocalDeflection = c.CheckLocalDeflection;
  compData.LiveLoadDeflectionOnly = c.LiveLoadDeflectionOnly;
  compData.DeflectionSpanLimit = c.DeflectionSpanLimit;
  compData.ApplyLoadSharing = c.ApplyLoadSharing;
  SpanMaterialTypeSet type = smt_Timber;
  // In a model a member of one material takes that material's limits.
  if (!model() || !SingleSpanMaterialType(type)) return;
  switch (type) {
    case smt_Timber:
      compData.LiveLoadDeflectionOnly = c.LiveLoadDeflectionOnlyT;
      compData.DeflectionSpanLimit = c.DeflectionSpanLimitT;
      break;
    case smt_Steel:
      compData.LiveLoadDeflectionOnly = c.LiveLoadDeflectionOnlyS;
      compData.DeflectionSpanLimit = c.DeflectionSpanLimitS;
      break;
    // Takes every material type other than timber and steel, so a type added later lands here too.
    default:
      compData.LiveLoadDeflectionOnly = c.LiveLoadDeflectionOnlyC;
      compData.DeflectionSpanLimit = c.DeflectionSpanLimitC;
      break;
  }
}
