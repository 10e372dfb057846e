/*
 * Links a joint's steel to a member, span and reaction chosen in a calculated model.
 * UpdateMaterialData does the reading: it looks the choice up step by step, copies the steel names
 * and the reactions, and leaves a set of flags telling how far it got. The validation methods do
 * not ask the model again but report those flags, so they are as current as the last update. The
 * rafter link adds a pointer to its joint together with the joint's name, which is the part that
 * gets saved.
 */
#include "SteelDataFromComp.h"

#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "ConnectCommonSteelData.h"
#include "VeskCompMemberReads.h"
#include "VeskJointPartInterfaces.h"
#include "VeskMessageDialogs.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SteelDataFromCompClass, SteelDataClass)
VESK_CLASS_IMPL(ColumnSteelDataFromCompClass, SteelDataFromCompClass)
VESK_CLASS_IMPL(RafterSteelDataFromCompClass, SteelDataFromCompClass)

IVeskMaterialLibraries* SteelDataFromCompClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = ConnectJobMaterialCollection(this)) return libraries;
  return SteelDataClass::materialCollection();
}

namespace {
// The highest reaction number a span's set of end supports can hold.
constexpr int kMaxEndSupportNumber = 15;
}  // namespace

SteelDataFromCompClass::SteelDataFromCompClass(VeskObjectClass* parent) : SteelDataClass(parent) {}

void SteelDataFromCompClass::setMarkName(const QString& value) {
  // Just the first 25 characters are compared, so a longer text that begins with the stored
  // 25-character mark is no change and leaves span and reaction alone.
  if (value.left(25) == markName()) return;
  linkData.MarkName.Assign(value);
  // Span and reaction are numbers within the former member, so they go back to 0, which counts as
  // not selected. Code that sets all three must set the mark first.
  linkData.SpanNumber = 0;
  linkData.ReactionNumber = 0;
  SetModified();
  SetToCalculate();
}

QString SteelDataFromCompClass::steelSize() const { return materialSize() ? materialSize()->name() : QString(); }

ReactioDataClass* SteelDataFromCompClass::CreateAndAddReactioData() {
  return p_Reactions.Add(std::make_unique<ReactioDataClass>(this));
}

void SteelDataFromCompClass::ClearAllData() {
  SteelDataClass::ClearAllData();
  p_Reactions.Clear();
}

// Starts from failure: everything counts as missing until UpdateMaterialData proves otherwise, so
// a lookup that breaks off early leaves the later steps flagged.
void SteelDataFromCompClass::ResetValidationVariables() {
  SteelDataFromCompSaveDataType& l = linkData;
  l.MarkNotSelected = l.MarkNotFound = l.SpanNotSelected = l.SpanNotFound = true;
  l.SpanNotOfSteel = l.ReactionNotSelected = l.ReactionNotFound = l.ReactionNotValid = true;
  l.CompCalculated = false;
}

void SteelDataFromCompClass::UpdateMaterialData(const IVeskCompReadModel* compModel) {
  ClearAllData();
  ResetValidationVariables();
  SteelDataFromCompSaveDataType& l = linkData;
  l.MarkNotSelected = markName().trimmed().isEmpty();
  const std::unique_ptr<IVeskCompReadMember> member = compModel ? compModel->MemberByMark(markName()) : nullptr;
  if (member) {
    setMarkDescription(member->description());
    l.MarkNotFound = false;
    // Not selected and not found are separate: span 0 sets both flags, while span 5 of a member
    // with 3 is selected but not found.
    l.SpanNotSelected = l.SpanNumber <= 0;
    if (l.SpanNumber >= 1 && l.SpanNumber <= member->numberOfSpans()) {
      l.SpanNotFound = false;
      const VeskCompReadSpanSteel steel = member->spanSteel(l.SpanNumber);
      if (steel.isSteel) {
        l.SpanNotOfSteel = false;
        steelData.MaterialName.Assign(steel.materialName);
        steelData.MaterialSizeName.Assign(steel.sizeName);
        steelData.MaterialGradeName.Assign(steel.gradeName);
      }
      l.ReactionNotSelected = l.ReactionNumber <= 0;
      // The chosen reaction number is turned into a support index. Results are read by that index,
      // whereas the end support test below uses the number itself.
      const int support = l.ReactionNumber > 0 ? member->GetReactionIndex(l.ReactionNumber) : 0;
      if (support > 0 && support <= member->numberOfSupports()) {
        l.ReactionNotFound = false;
        // A number above 15 is ruled out before the set is asked. The flag does not by itself stop
        // the reading: the reactions of such a support can still be loaded.
        l.ReactionNotValid = l.ReactionNumber > kMaxEndSupportNumber ||
                             !member->endSupports(l.SpanNumber).contains(l.ReactionNumber);
        if (!member->isHeld()) {
          bool results = false;
          for (int i = 1; i <= member->numberOfHeadings(); ++i) {
            const VeskCompReadHeading h = member->heading(i);
            // Unnamed headings get no entry, so an entry's place in p_Reactions can differ from
            // its heading's: with heading 2 unnamed, heading 3 becomes entry 2.
            if (h.name.trimmed().isEmpty()) continue;
            ReactioDataClass* r = CreateAndAddReactioData();
            r->setName(h.combinedHeading);
            r->setAxial(h.actualAxialLoad);
            double force = 0, moment = 0;
            // Just the X axis decides whether the member counts as calculated; a Y result fills in
            // its values but does not set the flag.
            if (member->reaction(VeskCompReadAxis::X, h.combinationNumber, support, force, moment)) {
              results = true;
              r->setShearX(force);
              r->setMomentX(moment);
            }
            if (member->reaction(VeskCompReadAxis::Y, h.combinationNumber, support, force, moment)) {
              r->setShearY(force);
              r->setMomentY(moment);
            }
          }
          // A mark not calculated since the job was opened has headings but
          // no results: its reactions are not zero, they are not known.
          if (results) {
            l.CompCalculated = true;
            l.CriticalCase = member->criticalCombination(VeskCompReadAxis::X);
          } else {
            p_Reactions.Clear();
          }
        }
      }
    }
  }
  FixUp();
}

// Returns false in every case, so a check can report and fail in one statement. With showError off
// the same checks run without a message.
bool SteelDataFromCompClass::Fail(QObject* owner, const QString& text, bool showError) const {
  if (showError) ShowMessageDialog(owner, nullptr, text);
  return false;
}

// The checks go from mark to span to steel and stop at the first that fails, so at most one
// message appears. Reactions are left to ValidateCompSelection.
bool SteelDataFromCompClass::ValidateCompSelectionUTR(QObject* owner, const QString& prefix, bool showError) const {
  const SteelDataFromCompSaveDataType& l = linkData;
  // The mark a joint reads is named: a deleted or renamed one is found again
  // by what it was called.
  if (l.MarkNotFound)
    return Fail(owner,
                prefix + (markName().trimmed().isEmpty()
                              ? QStringLiteral("Selected member from VESKcomp can not be found.")
                              : QStringLiteral("Selected member %1 from VESKcomp can not be found.").arg(markName())),
                showError);
  if (l.MarkNotSelected) return Fail(owner, prefix + QStringLiteral("No member from VESKcomp has been selected."), showError);
  if (l.SpanNotFound)
    return Fail(owner, prefix + QStringLiteral("Selected member span from VESKcomp can not be found."), showError);
  if (l.SpanNotSelected)
    return Fail(owner, prefix + QStringLiteral("No member span from VESKcomp has been selected."), showError);
  if (l.SpanNotOfSteel)
    return Fail(owner, prefix + QStringLiteral("Selected member span from VESKcomp is not of steel material type."),
                showError);
  return true;
}

bool SteelDataFromCompClass::ValidateCompSelection(QObject* owner, const QString& prefix, bool showError) const {
  if (!ValidateCompSelectionUTR(owner, prefix, showError)) return false;
  if (linkData.ReactionNotFound)
    return Fail(owner, prefix + QStringLiteral("Selected member reaction from VESKcomp can not be found."), showError);
  if (linkData.ReactionNotSelected)
    return Fail(owner, prefix + QStringLiteral("No member reaction from VESKcomp has been selected."), showError);
  return true;
}

// Passes when there is no connection member, as there is then no set of allowed steels to test
// against. With checkKind off a found material is enough: neither its kind nor the base class's
// checks are run.
bool SteelDataFromCompClass::ValidateMaterialKind(QObject* owner, const VeskSystemDataClass* settings,
                                                  const QString& prefix, bool showError, bool checkKind) {
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  if (!member) return true;
  if (!material())
    return Fail(owner,
                QStringLiteral("CANNOT design joint for selected span.\rYou have to select span with Steel material type."),
                showError);
  if (!checkKind) return true;
  if (!member->steelKindAllowed(material()->typeOfSteel()))
    return Fail(owner,
                QStringLiteral("CANNOT design joint for selected span material type.\rYou have to select material type "
                               "of either \r") +
                    member->steelSetString() + QStringLiteral("."),
                showError);
  return SteelDataClass::Validate(owner, settings, prefix, showError);
}

bool SteelDataFromCompClass::ValidateCompMaterial(QObject* owner, const VeskSystemDataClass* settings,
                                                  const QString& prefix, bool showError) {
  // The selection comes first and a failure there skips the material test, so the user does not
  // get two messages for one cause.
  return ValidateCompSelection(owner, prefix, showError) && ValidateMaterialKind(owner, settings, prefix, showError, true);
}

bool SteelDataFromCompClass::ValidateCompMaterialUTR(QObject* owner, const VeskSystemDataClass* settings,
                                                     const QString& prefix, bool showError) {
  // The kind of steel is tested just when ApplyMaterial is set; under a connection member a
  // material must be found either way.
  return ValidateCompSelectionUTR(owner, prefix, showError) &&
         ValidateMaterialKind(owner, settings, prefix, showError, linkData.ApplyMaterial);
}

void SteelDataFromCompClass::CreateLists() {
  SteelDataClass::CreateLists();
  p_Reactions.Clear();
}

void SteelDataFromCompClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& r : p_Reactions) r->SaveIt(stream);
  SteelDataClass::SaveItObjects(stream);
}

void SteelDataFromCompClass::SaveIt(VeskMemoryStream& stream) {
  SteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, linkData);
}

void SteelDataFromCompClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  SteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, linkData, "SteelDataFromCompClass");
}

void SteelDataFromCompClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  SteelDataClass::SaveXMLAttributes(attributes);
  SteelDataFromCompSaveDataTypeFields().SaveAttributes(&linkData, attributes);
}

void SteelDataFromCompClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!SteelDataFromCompSaveDataTypeFields().RestoreAttribute(&linkData, name, value))
    SteelDataClass::RestoreAttribute(name, value);
}

void SteelDataFromCompClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ReactioDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Reactions.Add(std::unique_ptr<ReactioDataClass>(static_cast<ReactioDataClass*>(child.release())));
    return;
  }
  SteelDataClass::RestoreObject(std::move(child));
}

void SteelDataFromCompClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  SteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<SteelDataFromCompClass*>(target);
  if (!t || t == this) return;
  // The mark goes first because a new one zeroes the target's span and reaction: with span 2 and
  // reaction 3 copied before a different mark, the target would end with 0 and 0.
  t->setMarkName(markName());
  t->setMarkDescription(markDescription());
  t->setSpanNumber(spanNumber());
  t->setReactionNumber(reactionNumber());
  t->setApplyMaterial(applyMaterial());
  // These three are written straight into the record. The not-found flags are not copied here, so
  // the target depends on its own next UpdateMaterialData for them.
  t->linkData.CompCalculated = linkData.CompCalculated;
  t->linkData.CriticalCase = linkData.CriticalCase;
  t->linkData.StateIndex = linkData.StateIndex;
  for (int i = 1; i <= numberOfReactioData(); ++i) {
    ReactioDataClass* r = t->GetReactioData(i);
    if (!r) r = t->CreateAndAddReactioData();
    GetReactioData(i)->PastePropertiesTo(r, true);
  }
}

// ---- rafter link ----

void RafterSteelDataFromCompClass::setConnectJoint(VeskObjectClass* joint) {
  if (joint == p_Joint) return;
  p_Joint = joint;
  // On null the stored name stays, so the owning entry's FixUp can find the joint by name once it
  // is back.
  if (p_Joint) rafterLinkData.ConnectJointName.Assign(p_Joint->name());
}

void RafterSteelDataFromCompClass::StoreSaveData() {
  SteelDataFromCompClass::StoreSaveData();
  // The joint may have been renamed since it was linked, and setConnectJoint returns early for the
  // same pointer, so the name is refreshed here.
  if (p_Joint) rafterLinkData.ConnectJointName.Assign(p_Joint->name());
}

void RafterSteelDataFromCompClass::SaveIt(VeskMemoryStream& stream) {
  SteelDataFromCompClass::SaveIt(stream);
  WriteSaveRecord(stream, rafterLinkData);
}

void RafterSteelDataFromCompClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  SteelDataFromCompClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, rafterLinkData, "RafterSteelDataFromCompClass");
}

void RafterSteelDataFromCompClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  SteelDataFromCompClass::SaveXMLAttributes(attributes);
  RafterSteelDataFromCompSaveDataTypeFields().SaveAttributes(&rafterLinkData, attributes);
}

void RafterSteelDataFromCompClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!RafterSteelDataFromCompSaveDataTypeFields().RestoreAttribute(&rafterLinkData, name, value))
    SteelDataFromCompClass::RestoreAttribute(name, value);
}

void RafterSteelDataFromCompClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  SteelDataFromCompClass::PastePropertiesTo(target, copyName);
  // The joint itself is not copied; JointSteelDataFromCompClass sets it after this call.
  if (auto* t = dynamic_cast<RafterSteelDataFromCompClass*>(target); t && t != this) t->setToApply(toApply());
}
