// A span's copes and haunches: finding them along the member, copying,
// undo snapshots, their overlap checks, repeating them on the member's
// alternatives, and the bulk replacement and mapping of library names.
#include "ConcreteData.h"
#include "ConcreteMaterialSize.h"
#include "CrossingData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "FaciaData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "MaterialDataSet.h"
#include "MaterialMissingMatch.h"
#include "VeskCommonModel.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompReinforcement.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskStream.h"

namespace span_cope_haunch {

// Handed to RegisterInputWarning by ValidatePartPair. Haunches and copes have separate codes, so
// the kind of overlap can be told apart even when no message is shown.
constexpr int kHaunchOverlapCode = 10;
constexpr int kCopeOverlapCode = 11;

// Both ends count as on the feature, with a slack of 1e-6 for rounding. For a feature from 0 to
// 300, d = 300.0000005 is on it and d = 300.00001 is not.
bool OnFeature(double d, double start, double end) { return d >= start - 1e-6 && d <= end + 1e-6; }

// Members that share copes, haunches and crossing data with their family.
bool SharesSpanFeatures(MemberTypeSet t) {
  // ForEachAlternativeSpan asks this of the owner and of each candidate, so a member of another
  // type, such as a frame, neither passes its features on nor receives them.
  return t == mt_Comp || t == mt_CompAltGeo || t == mt_CompDraft || t == mt_CompDraftAltGeo;
}

// Both parts of a pair valid, then not longer together than the span.
template <class Part>
bool ValidatePartPair(Part* left, Part* right, double leftLength, double rightLength, double span,
                      const QString& spanName, int code, QObject* owner, const VeskSystemDataClass* settings,
                      bool showError) {
  // The left part goes first and a failure returns at once, so the right part and the overlap are
  // not looked at until the left one passes.
  if (!left->ValidateAllData(owner, settings, spanName, showError)) return false;
  if (!right->ValidateAllData(owner, settings, spanName, showError)) return false;
  // Overlap matters only when both parts apply, and parts that just meet are allowed: in a span of
  // 3000, lengths of 1500 and 1500 pass, while 1500 and 1501 fail.
  if (left->apply() && right->apply() && span < leftLength + rightLength) {
    if (showError)
      ShowMessageDialog(owner, nullptr,
                        spanName + QStringLiteral(" - ") + left->caption() + QStringLiteral(" and ") +
                            right->caption() + QStringLiteral(" are overlapping."));
    // Registered outside the showError test, so a silent check leaves the code behind as well.
    RegisterInputWarning(code);
    return false;
  }
  return true;
}

}  // namespace span_cope_haunch

// ---- the section the features see ----

SpanMaterialTypeSet VeskCompMemberSpanClass::sectionMaterialType() const {
  // A span without material data answers timber, so callers need no null test, but they cannot
  // tell that case from a real timber span by this answer.
  const VeskCompMaterialDataClass* m = materialData();
  return m ? m->spanMaterialType() : smt_Timber;
}

namespace span_cope_haunch {
// Null unless steel is the span's present kind and its steel data has a size. Steel data kept from
// before a switch to another kind is therefore not seen. The steelSize getters and hasSteelSize
// all go through here, so they agree on when a steel size exists.
const SteelMaterialSizeClass* SpanSteelSize(const VeskCompMemberSpanClass& s) {
  const VeskCompMaterialDataClass* m = s.materialData();
  return m && m->spanMaterialType() == smt_Steel && m->steelData() ? m->steelData()->materialSize() : nullptr;
}
}  // namespace span_cope_haunch

bool VeskCompMemberSpanClass::hasHaunch() const { return appliedHaunch(true) || appliedHaunch(false); }

bool VeskCompMemberSpanClass::hasCope() const { return appliedCope(true) || appliedCope(false); }

bool VeskCompMemberSpanClass::hasBuildUpSection() const {
  const VeskCompMaterialDataClass* m = materialData();
  return m && m->steelData() && m->steelData()->isComposite();
}

bool VeskCompMemberSpanClass::hasSteelSize() const { return span_cope_haunch::SpanSteelSize(*this) != nullptr; }

// Zero stands for no steel size in force; hasSteelSize tells that case apart.
double VeskCompMemberSpanClass::steelSizeDepth() const {
  const SteelMaterialSizeClass* size = span_cope_haunch::SpanSteelSize(*this);
  return size ? size->depth() : 0;
}

double VeskCompMemberSpanClass::steelSizeFlangeThickness() const {
  const SteelMaterialSizeClass* size = span_cope_haunch::SpanSteelSize(*this);
  return size ? size->flange_thk() : 0;
}

SteelType VeskCompMemberSpanClass::steelSizeType() const {
  const VeskCompMaterialDataClass* m = materialData();
  // The order matters: SpanSteelSize is non-null only when both the material data and its steel
  // data exist, so m->steelData() is dereferenced only after that has been established. A size
  // without a material still ends as NotDef.
  const SteelMaterialClass* steel = span_cope_haunch::SpanSteelSize(*this) ? m->steelData()->material() : nullptr;
  return steel ? steel->typeOfSteel() : NotDef;
}

// Reads the timber data without looking at the span's present kind, so a caller that needs the
// section in use asks sectionMaterialType first. Zero is given when there is no timber data.
double VeskCompMemberSpanClass::timberSectionDepth() const {
  const VeskCompMaterialDataClass* m = materialData();
  return m && m->timberData() ? m->timberData()->currentDepth() : 0;
}

// Each link may be absent (material data, concrete data, size), and a gap at any of them gives a
// depth of zero.
double VeskCompMemberSpanClass::concreteSectionDepth() const {
  const VeskCompMaterialDataClass* m = materialData();
  const MemberSpanConcreteDataClass* c = m ? m->concreteData() : nullptr;
  return c && c->materialSize() ? c->materialSize()->depth() : 0;
}

double VeskCompMemberSpanClass::drawnTop() const { return boundingRect().Top; }
double VeskCompMemberSpanClass::drawnBottom() const { return boundingRect().Bottom; }

VeskCompCopeClass* VeskCompMemberSpanClass::FindCopeOnDistance(double d) const {
  // Applied or not: the caller decides, and the other end is not asked. A
  // span holding neither cope has none that applies.
  if (!heldCope(true) && !heldCope(false)) return nullptr;
  // The accessors make a cope that is missing, so with one end held both pointers can be used
  // without a null test. The left one is tried first and wins where both reach d.
  for (VeskCompCopeClass* c : {copeLeft(), copeRight()})
    if (span_cope_haunch::OnFeature(d, c->startOnLength(), c->endOnLength())) return c;
  return nullptr;
}

VeskCompHaunchClass* VeskCompMemberSpanClass::FindHaunchOnDistance(double d) const {
  // Unlike the cope search, this one asks only haunches that are held and applied, and it makes
  // none. The left haunch wins where both cover d.
  for (VeskCompHaunchClass* h : {heldHaunch(true), heldHaunch(false)})
    if (h && h->apply() && span_cope_haunch::OnFeature(d, h->startOnLength(), h->endOnLength())) return h;
  return nullptr;
}

void VeskCompMemberSpanClass::FixUpCopeData() {
  // Works on held copes only, so fixing up a span does not give it copes it never had.
  for (bool left : {true, false})
    if (VeskCompCopeClass* c = heldCope(left)) c->FixUp();
}

void VeskCompMemberSpanClass::FixUpHaunchData() {
  for (bool left : {true, false})
    if (VeskCompHaunchClass* h = heldHaunch(left)) h->FixUp();
}

void VeskCompMemberSpanClass::PasteCopePropertiesTo(VeskCompMemberSpanClass* target) const {
  if (!target) return;
  // Onto the target's pair of this span's kind, whatever the target is.
  const SpanMaterialTypeSet type = materialData()->spanMaterialType();
  // MadeCope is asked on both spans, so each ends up holding this pair. The kind comes from the
  // source: a steel span pasted onto a timber one fills the target's steel pair and leaves its
  // timber pair alone.
  for (bool left : {true, false}) MadeCope(type, left)->PastePropertiesTo(target->MadeCope(type, left), true);
}

void VeskCompMemberSpanClass::PasteHaunchPropertiesTo(VeskCompMemberSpanClass* target) const {
  // Pasting a span onto itself is left out, since source and target would be the same objects.
  if (!target || target == this) return;
  // Two absent haunches are two default ones; a target that holds one
  // takes this span's, made for it.
  if (p_HaunchLeft || target->p_HaunchLeft) haunchLeft()->PastePropertiesTo(target->haunchLeft(), true);
  // The two ends are decided separately: if only the right haunch exists on either span, only the
  // right pair is made and copied.
  if (p_HaunchRight || target->p_HaunchRight) haunchRight()->PastePropertiesTo(target->haunchRight(), true);
  // A haunch the target still lacks here is one this span lacks too, or the lines above would have
  // made it. Copying the defaults keeps the two absent haunches alike.
  if (!target->p_HaunchLeft || !target->p_HaunchRight) target->p_HaunchDefaults = p_HaunchDefaults;
}

void VeskCompMemberSpanClass::PasteCrossingDataPropertiesTo(VeskCompMemberSpanClass* target) const {
  if (!target || target == this) return;
  // With no crossing data on either span nothing is made. If only the target holds some, this
  // span's is made and copied over it, so the target ends up like the source rather than keeping
  // its old choice.
  if (p_CrossingData || target->p_CrossingData) crossingData()->PastePropertiesTo(target->crossingData(), true);
}

// ---- undo ----

void VeskCompMemberSpanClass::SaveItUndoRedoCopes(VeskMemoryStream& stream) {
  // Numbers and save data are brought up to date before anything is written, because SaveIt below
  // puts the parts into the stream straight afterwards.
  RenumberComponents();
  StoreSaveData();
  // Every cope, so that restoring puts each one back.
  for (SpanMaterialTypeSet type : {smt_Timber, smt_Steel, smt_Concrete})
    for (bool left : {true, false}) MadeCope(type, left)->SaveIt(stream);
  // Closes the list of items. Six copes come before it, two ends for each of three material kinds,
  // while the haunch snapshot has two items; the same RestoreItUndoRedoItems reads both.
  stream.WriteInt32(0);
}

// Asking haunchLeft and haunchRight makes the ones that are missing, so taking a snapshot leaves
// the span holding both.
void VeskCompMemberSpanClass::SaveItUndoRedoHaunchs(VeskMemoryStream& stream) {
  RenumberComponents();
  StoreSaveData();
  // Both haunches, so that restoring puts each one back.
  haunchLeft()->SaveIt(stream);
  haunchRight()->SaveIt(stream);
  // Ends the list, as in the cope snapshot.
  stream.WriteInt32(0);
}

void VeskCompMemberSpanClass::RestoreItUndoRedoCopes(VeskMemoryStream& stream) {
  // Copes and haunches share this reader. Renumbering and FixUp follow it, because they must work
  // on the restored parts and not on those being replaced.
  RestoreItUndoRedoItems(stream);
  RenumberComponents();
  FixUp();
}

void VeskCompMemberSpanClass::RestoreItUndoRedoHaunchs(VeskMemoryStream& stream) {
  RestoreItUndoRedoItems(stream);
  RenumberComponents();
  FixUp();
}

// ---- validation ----

bool VeskCompMemberSpanClass::ValidateCopeData(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  // Copes made for the check alone go again after it: the check clears its
  // codes for default copes too.
  const bool heldLeft = heldCope(true), heldRight = heldCope(false);
  // The held flags above have to be read before these calls, because the accessors make a missing
  // cope and after them both ends would look held.
  VeskCompCopeClass* l = copeLeft();
  VeskCompCopeClass* r = copeRight();
  const bool ok = span_cope_haunch::ValidatePartPair(l, r, l->actualLength(), r->actualLength(), spanLength(), name(),
                                                     span_cope_haunch::kCopeOverlapCode, owner, settings, showError);
  const SpanMaterialTypeSet type = materialData()->spanMaterialType();
  // The slots are emptied only now that l and r are no longer used, since resetting a slot
  // destroys the cope the pointer refers to. A cope held before the check stays, even when the
  // check failed.
  if (!heldLeft) CopeSlot(type, true).reset();
  if (!heldRight) CopeSlot(type, false).reset();
  return ok;
}

bool VeskCompMemberSpanClass::ValidateHaunchData(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  // As the copes: haunches made for the check alone go again after it.
  const bool heldLeft = p_HaunchLeft != nullptr, heldRight = p_HaunchRight != nullptr;
  VeskCompHaunchClass* l = haunchLeft();
  VeskCompHaunchClass* r = haunchRight();
  // The haunch pair is measured by userLength, whereas the copes are measured by actualLength. The
  // result is kept in a local so that the made haunches can be dropped before returning, whether
  // the check passed or not.
  const bool ok = span_cope_haunch::ValidatePartPair(l, r, l->userLength(), r->userLength(), spanLength(), name(),
                                                     span_cope_haunch::kHaunchOverlapCode, owner, settings, showError);
  if (!heldLeft) p_HaunchLeft.reset();
  if (!heldRight) p_HaunchRight.reset();
  return ok;
}

// ---- alternatives ----

namespace span_cope_haunch {

// Calls f with the span of each member of the family sharing span features
// that has this span's number on its current axis.
template <class F>
void ForEachAlternativeSpan(const VeskCompMemberSpanClass& span, VeskCompMemberClass* owner, F f) {
  // A span without an owner, an owner of a type that shares no features, or an owner without a
  // model leaves f uncalled, so the callers need no tests of their own.
  if (!owner || !SharesSpanFeatures(owner->memberType())) return;
  VeskCommonBaseModelClass* model = owner->model();
  if (!model) return;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* other = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    // Three filters in turn: it must be a member of this class, of a sharing type, and one that
    // the owner's ProcessAlternative accepts. The cast gives null for other member classes, and so
    // must be tested first.
    if (!other || !SharesSpanFeatures(other->memberType()) || !owner->ProcessAlternative(other)) continue;
    // Spans are matched by number, and the search stops at the first match. If this span is number
    // 3 and an alternative has only spans 1 and 2, that alternative is passed over.
    for (int k = 1; k <= other->numberOfMemberSpans(); ++k)
      if (VeskCompMemberSpanClass* s = other->GetMemberSpan(k); s->number() == span.number()) {
        f(*s);
        break;
      }
  }
}

}  // namespace span_cope_haunch

void VeskCompMemberSpanClass::UpdateAlternativeCopeData() {
  span_cope_haunch::ForEachAlternativeSpan(*this, member(), [this](VeskCompMemberSpanClass& s) {
    // PasteCopePropertiesTo fills the pair of the source's kind, so an alternative of another
    // material would receive copes its own section does not use. Haunch and crossing updates have
    // no such test.
    if (s.materialData()->spanMaterialType() != materialData()->spanMaterialType()) return;
    PasteCopePropertiesTo(&s);
    // Comes after the paste so that it works on the values just copied.
    s.FixUpCopeData();
  });
}

void VeskCompMemberSpanClass::UpdateAlternativeCrossingData() {
  span_cope_haunch::ForEachAlternativeSpan(*this, member(), [this](VeskCompMemberSpanClass& s) {
    // Alternatives are updated whatever their material kind, and one with no crossing data gets
    // none if this span has none either.
    PasteCrossingDataPropertiesTo(&s);
    s.FixUpCrossingData();
  });
}

void VeskCompMemberSpanClass::UpdateAlternativeHaunchData() {
  span_cope_haunch::ForEachAlternativeSpan(*this, member(), [this](VeskCompMemberSpanClass& s) {
    PasteHaunchPropertiesTo(&s);
    // Touches only the haunches the alternative holds after the paste, so a pair absent on both
    // spans stays absent.
    s.FixUpHaunchData();
  });
}

// ---- replacement and missing data ----

bool VeskCompMemberSpanClass::HasSameMaterialDataForReplacement(const MaterialDataSetClass& set,
                                                                const ReplaceMaterialDataRecord& record) const {
  // The kind is compared before the names, so a timber set never matches a steel span even if the
  // two libraries use the same name.
  const VeskCompMaterialDataClass* m = materialData();
  return m && m->spanMaterialType() == set.materialType() && m->HasSameDataForReplacement(set, record);
}

void VeskCompMemberSpanClass::ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                                  const ReplaceMaterialDataRecord& record) {
  // Has to be asked before the kind is switched below, because it compares the old set with the
  // span's present kind.
  if (!HasSameMaterialDataForReplacement(set, record)) return;
  const SpanMaterialTypeSet family = newSet.materialType();
  // Sets of any other kind are turned away before anything has changed.
  if (family != smt_Timber && family != smt_Steel && family != smt_Concrete) return;
  // The new family's data takes the names; the old family's data stays for
  // a switch back.
  VeskCompMaterialDataClass* m = materialData();
  // The kind goes first so that the names land in the new family's data. Replacing a steel set by
  // a timber one makes the span timber and then fills in its timber names.
  m->setSpanMaterialType(family);
  m->ReplaceMaterialData(newSet, record);
}

bool VeskCompMemberSpanClass::HasSameHaunchDataForReplacement(const MaterialDataSetClass& set,
                                                              const ReplaceMaterialDataRecord& record,
                                                              bool left) const {
  // Haunches are matched on steel spans only, so ReplaceHaunchData does nothing on timber or
  // concrete, even if haunches are held.
  if (materialData()->spanMaterialType() != smt_Steel) return false;
  // A haunch not held is asked as the one it would be.
  if (const VeskCompHaunchClass* h = heldHaunch(left)) return h->HasSameDataForReplacement(set, record);
  // A temporary, gone on return: asking about a replacement does not leave a haunch in the span.
  // It is fixed up first so that it is compared in the state a made haunch would have.
  std::unique_ptr<VeskCompHaunchClass> h = NewHaunch(left);
  FixUpMadePart(*h);
  return h->HasSameDataForReplacement(set, record);
}

void VeskCompMemberSpanClass::ReplaceHaunchData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                                bool left, const ReplaceMaterialDataRecord& record) {
  if (!HasSameHaunchDataForReplacement(set, record, left)) return;
  // Reached only after a match. The accessor makes the haunch if the span lacked it, so a default
  // haunch that matched becomes a held one with the new names. The cast gives both branches one
  // pointer type.
  VeskCompHaunchClass* h = left ? static_cast<VeskCompHaunchClass*>(haunchLeft()) : haunchRight();
  h->ReplaceMaterialData(newSet, record);
}

bool VeskCompMemberSpanClass::HasSameCopeDataForReplacement(const MaterialDataSetClass& set,
                                                            const ReplaceMaterialDataRecord& record, bool left) const {
  // There is no steel test as for haunches, because copes exist for timber, steel and concrete
  // alike.
  return (left ? copeLeft() : copeRight())->HasSameDataForReplacement(set, record);
}

void VeskCompMemberSpanClass::ReplaceCopeData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                              bool left, const ReplaceMaterialDataRecord& record) {
  // The match is against the old set, so it must come before the new names are written.
  if (HasSameCopeDataForReplacement(set, record, left))
    (left ? copeLeft() : copeRight())->ReplaceMaterialData(newSet, record);
}

void VeskCompMemberSpanClass::UpdateMissingHaunchData(const MaterialDataSetClass& current,
                                                      const MaterialDataSetClass& missing, bool left,
                                                      const MaterialDataSetClass& newSet) {
  // Only a haunch the span holds can lack library items.
  VeskCompHaunchClass* h = heldHaunch(left);
  // Returns before SetToCalculate, so a span without this haunch is not marked for calculation by
  // the mapping.
  if (!h) return;
  h->UpdateMissingMaterialData(current, missing, newSet);
  SetToCalculate();
}

void VeskCompMemberSpanClass::UpdateMissingCopeData(const MaterialDataSetClass& current,
                                                    const MaterialDataSetClass& missing, bool left,
                                                    const MaterialDataSetClass& newSet) {
  (left ? copeLeft() : copeRight())->UpdateMissingMaterialData(current, missing, newSet);
  // Set after each mapping, whether or not a name changed.
  SetToCalculate();
}

bool VeskCompMemberSpanClass::HasSameCrossingDataForReplacement(const MaterialDataSetClass& set,
                                                                const ReplaceMaterialDataRecord& record) const {
  return crossingDataInForce().HasSameDataForReplacement(set, record);
}

void VeskCompMemberSpanClass::ReplaceCrossingData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                                  const ReplaceMaterialDataRecord& record) {
  // Only a matching span reaches crossingData(), which makes the data a span lacks and so gives
  // the replacement somewhere to go.
  if (HasSameCrossingDataForReplacement(set, record)) crossingData()->ReplaceMaterialData(newSet, record);
}

namespace span_cope_haunch {
// May be null, so callers test it before use.
FaciaDataClass* SpanFacia(const VeskCompMemberSpanClass& span) { return material_missing::FaciaOf(span.materialData()); }
}  // namespace span_cope_haunch

bool VeskCompMemberSpanClass::HasSameFaciaDataForReplacement(const MaterialDataSetClass& set,
                                                             const ReplaceMaterialDataRecord& record) const {
  const FaciaDataClass* f = span_cope_haunch::SpanFacia(*this);
  return f && f->HasSameDataForReplacement(set, record);
}

void VeskCompMemberSpanClass::ReplaceFaciaData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                               const ReplaceMaterialDataRecord& record) {
  // The second SpanFacia call needs no null test: the match is true only when the span has a
  // facia.
  if (HasSameFaciaDataForReplacement(set, record))
    span_cope_haunch::SpanFacia(*this)->ReplaceMaterialData(newSet, record);
}

bool VeskCompMemberSpanClass::HasSameMissingTimberData(const VeskCompMemberSpanClass& other) const {
  return material_missing::SameMissingTimber(materialData(), other.materialData());
}

bool VeskCompMemberSpanClass::HasSameMissingSteelData(const VeskCompMemberSpanClass& other) const {
  return material_missing::SameMissingSteel(materialData(), other.materialData());
}

bool VeskCompMemberSpanClass::HasSameMissingConcreteData(const VeskCompMemberSpanClass& other) const {
  return material_missing::SameMissingConcrete(materialData(), other.materialData());
}

bool VeskCompMemberSpanClass::HasSameMissingCrossingData(const VeskCompMemberSpanClass& other) const {
  return material_missing::SameMissingChoice(&crossingDataInForce(), &other.crossingDataInForce());
}

bool VeskCompMemberSpanClass::HasSameMissingFaciaData(const VeskCompMemberSpanClass& other) const {
  return material_missing::SameMissingFacia(materialData(), other.materialData());
}

void VeskCompMemberSpanClass::UpdateMissingMaterialData(const MaterialDataSetClass& current,
                                                        const MaterialDataSetClass& missing,
                                                        const MaterialDataSetClass& newSet) {
  if (VeskCompMaterialDataClass* m = materialData()) m->UpdateMissingMaterialData(current, missing, newSet);
  SetToCalculate();
}

void VeskCompMemberSpanClass::UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& current,
                                                               const MaterialDataSetClass& missing,
                                                               const MaterialDataSetClass& newSet) {
  if (VeskCompMaterialDataClass* m = materialData()) m->UpdateMissingMaterialBuildUpData(current, missing, newSet);
  SetToCalculate();
}

void VeskCompMemberSpanClass::UpdateMissingCrossingData(const MaterialDataSetClass& current,
                                                        const MaterialDataSetClass& missing,
                                                        const MaterialDataSetClass& newSet) {
  // Only crossing data the span holds can lack library items.
  if (!p_CrossingData) return;
  p_CrossingData->UpdateMissingMaterialData(current, missing, newSet);
  SetToCalculate();
}

void VeskCompMemberSpanClass::UpdateMissingFaciaData(const MaterialDataSetClass& current,
                                                     const MaterialDataSetClass& missing,
                                                     const MaterialDataSetClass& newSet) {
  if (FaciaDataClass* f = span_cope_haunch::SpanFacia(*this)) f->UpdateMissingMaterialData(current, missing, newSet);
  SetToCalculate();
}

void VeskCompMemberSpanClass::UpdateAlternativeEndConditions(bool allSpans) {
  VeskCompMemberClass* owner = member();
  VeskCommonBaseModelClass* model = owner ? owner->model() : nullptr;
  auto* current = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  // The model's current member decides which members are reached, not the owner of this span.
  // Without a model or a current member of this class nothing is pasted.
  if (!current) return;
  const MemberTypeSet type = current->memberType();
  // The comparison relies on the order of MemberTypeSet: types placed after mt_CompDraftAltGeo are
  // left out, along with the two frame types. A type added to the enumeration falls in or out by
  // its position.
  if (type == mt_CompFrame || type == mt_CompFrameAltGeo || type > mt_CompDraftAltGeo) return;
  const VeskCompMemberSpanClass* currentSpan = current->currentMemberSpan();
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    // The same types are refused for the targets. The current member is let through without asking
    // ProcessAlternative, so its own other spans can be reached as well.
    if (!m || m->memberType() == mt_CompFrame || m->memberType() == mt_CompFrameAltGeo ||
        m->memberType() > mt_CompDraftAltGeo || (m != current && !current->ProcessAlternative(m)))
      continue;
    for (int k = 1; k <= m->numberOfMemberSpans(); ++k) {
      VeskCompMemberSpanClass* s = m->GetMemberSpan(k);
      // This span is the source of the end conditions and is not pasted onto itself.
      if (s == this) continue;
      // Without allSpans the number that counts is that of the current member's current span, not
      // of this one. If span 2 is current, span 2 of each accepted member takes the end
      // conditions; if no span is current, none does.
      if (allSpans || (currentSpan && s->number() == currentSpan->number())) PasteEndConditionsPropertiesTo(*s);
    }
  }
}

namespace span_cope_haunch {

// The span's reinforcement when steel bars of the new set may take names
// in it; none otherwise.
VeskCompReinforcementClass* BarsFor(const VeskCompMaterialDataClass* m, const MaterialDataSetClass& newSet) {
  // The span must be concrete while the new set is steel, because the names being exchanged are
  // those of bars. All four reinforcement methods below use this and do nothing when it gives
  // null.
  if (!m || m->spanMaterialType() != smt_Concrete || newSet.materialType() != smt_Steel || !m->concreteData())
    return nullptr;
  return m->concreteData()->reinforcement();
}

}  // namespace span_cope_haunch

void VeskCompMemberSpanClass::ReplaceMaterialBuildUpData(const MaterialDataSetClass& set,
                                                         const MaterialDataSetClass& newSet,
                                                         const ReplaceMaterialDataRecord& record) {
  // Marked for calculation only when the material reports that a replacement took place, unlike
  // the missing-name updates, which mark the span regardless.
  if (VeskCompMaterialDataClass* m = materialData(); m && m->ReplaceMaterialBuildUpData(set, newSet, record))
    SetToCalculate();
}

void VeskCompMemberSpanClass::ReplaceReinforcementBarData(const MaterialDataSetClass& set,
                                                          const MaterialDataSetClass& newSet, BarSubgroupTypeSet side,
                                                          const ReplaceMaterialDataRecord& record) {
  if (VeskCompReinforcementClass* bars = span_cope_haunch::BarsFor(materialData(), newSet))
    bars->ReplaceReinforcementBarData(set, newSet, side, record);
}

void VeskCompMemberSpanClass::ReplaceReinforcementGroupData(const MaterialDataSetClass& set,
                                                            const MaterialDataSetClass& newSet,
                                                            BarSubgroupTypeSet side,
                                                            const ReplaceMaterialDataRecord& record) {
  if (VeskCompReinforcementClass* bars = span_cope_haunch::BarsFor(materialData(), newSet))
    bars->ReplaceReinforcementGroupData(set, newSet, side, record);
}

void VeskCompMemberSpanClass::UpdateMissingReinforcementBarData(const MaterialDataSetClass& current,
                                                                const MaterialDataSetClass& missing,
                                                                BarSubgroupTypeSet side,
                                                                const MaterialDataSetClass& newSet) {
  if (VeskCompReinforcementClass* bars = span_cope_haunch::BarsFor(materialData(), newSet))
    bars->UpdateMissingReinforcementBarData(current, missing, side, newSet);
}

void VeskCompMemberSpanClass::UpdateMissingReinforcementGroupData(const MaterialDataSetClass& current,
                                                                  const MaterialDataSetClass& missing,
                                                                  BarSubgroupTypeSet side,
                                                                  const MaterialDataSetClass& newSet) {
  if (VeskCompReinforcementClass* bars = span_cope_haunch::BarsFor(materialData(), newSet))
    bars->UpdateMissingReinforcementGroupData(current, missing, side, newSet);
}
