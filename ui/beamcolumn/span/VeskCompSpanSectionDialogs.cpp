/*
 * Decides which section buttons are usable for the current mark, opens the dialog behind a button
 * and carries an accepted result into the member, its alternatives and the form. A press goes
 * through Run, which checks enabling again, refuses a cope or taper on too shallow a section,
 * refills the shared hand-over record and then calls Open with the follow-up that button needs.
 * The form takes part through the optional callbacks in steps, and the edited objects are looked
 * up from the job model instead of being held. A failed validation enters by the same route: its
 * code is turned into a button and handed to Run. Two flags in the system data are lowered around
 * most follow-ups, so that validating there neither opens another dialog nor repeats a message.
 */
#include "VeskCompSpanSectionDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "ConcreteMaterialSize.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberMaterial.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCADFileSelector.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// The hourglass for the length of a scope.
struct SectionWaitCursor {
  // Qt stacks override cursors, so each set needs exactly one restore. Tying the pair to a scope
  // covers the early returns in the follow-ups below.
  SectionWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SectionWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The kinds automatic selection works on: the span kinds but the
// frame-geometry alternative.
bool AutoSelectKind(MemberTypeSet kind) { return CompSpanKind(kind) && kind != mt_CompFrameAltGeo; }

// A family's material counts here only while that family is the data's current type.
// FamilyMaterial below ignores the current type and answers for whichever family is asked.
TimberMaterialClass* TimberMaterialOf(const VeskCompMaterialDataClass& d) {
  return d.spanMaterialType() == smt_Timber && d.timberData() ? d.timberData()->material() : nullptr;
}
SteelMaterialClass* SteelMaterialOf(const VeskCompMaterialDataClass& d) {
  return d.spanMaterialType() == smt_Steel && d.steelData() ? d.steelData()->material() : nullptr;
}
ConcreteMaterialClass* ConcreteMaterialOf(const VeskCompMaterialDataClass& d) {
  return d.spanMaterialType() == smt_Concrete && d.concreteData() ? d.concreteData()->material() : nullptr;
}
bool HasSelectedMaterial(const VeskCompMaterialDataClass& d) {
  return TimberMaterialOf(d) || SteelMaterialOf(d) || ConcreteMaterialOf(d);
}

// Holes are cut in every timber but cross-laminated panels, webbed beams
// and undefined kinds, in these steel shapes, and in concrete.
bool CanTakeHoles(const VeskCompMaterialDataClass& d) {
  if (const TimberMaterialClass* t = TimberMaterialOf(d)) {
    const TimberType k = t->typeOfTimber();
    return k != MCL && k != MTB && k != NotDefTim;
  }
  if (const SteelMaterialClass* s = SteelMaterialOf(d)) {
    const SteelType k = s->typeOfSteel();
    return k == UB || k == UC || k == CH || k == ZPR || k == CPR || k == MSF;
  }
  // Reached with concrete or with no selected material at all; the second case gives false.
  return ConcreteMaterialOf(d) != nullptr;
}

// The result is the family number FamilyData takes: 0 timber, 1 steel, 2 concrete. Buttons of no
// family, such as Holes, also give 0, so a 0 does not prove a timber button.
int MaterialTypeOfButton(CompSectionButton b) {
  switch (b) {
    case CompSectionButton::SteelCope:
    case CompSectionButton::SteelTreatment:
    case CompSectionButton::SteelProperties:
      return 1;
    case CompSectionButton::ConcreteCope:
    case CompSectionButton::ConcreteTreatment:
    case CompSectionButton::ConcreteProperties:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// Any number other than 0 and 1 is taken as concrete. The result can be null when the data has no
// record for that family, so callers test it.
VeskMaterialDataClass* FamilyData(const VeskCompMaterialDataClass& d, int family) {
  if (family == 0) return d.timberData();
  if (family == 1) return d.steelData();
  return d.concreteData();
}

const VeskMaterialClass* FamilyMaterial(const VeskCompMaterialDataClass& d, int family) {
  if (family == 0) return d.timberData() ? d.timberData()->material() : nullptr;
  if (family == 1) return d.steelData() ? d.steelData()->material() : nullptr;
  return d.concreteData() ? d.concreteData()->material() : nullptr;
}

// mt_CompFrame and mt_CompAnc are not span kinds, so currentSpan gives null for them. The frame's
// geometry alternative is one, which is why the frame has to be tested before the span in
// currentMaterialData.
bool CompSpanKind(MemberTypeSet kind) {
  switch (kind) {
    case mt_Comp:
    case mt_CompAltSize:
    case mt_CompAltGeo:
    case mt_CompFrameAltGeo:
    case mt_CompDraft:
    case mt_CompDraftAltSize:
    case mt_CompDraftAltGeo:
      return true;
    default:
      return false;
  }
}

// One record serves the whole process, built on first use. Every caller shares the same reference,
// so results must be read before the next PrepareHandOver resets them.
VeskCompSectionHandOver& CompSectionHandOver() {
  static VeskCompSectionHandOver handOver;
  return handOver;
}

// ---- the objects edited ----

VeskCompModelClass* VeskCompSpanSectionDialogs::compModel() const {
  // dynamic_cast passes null through, so a missing job model and one of another type both end as
  // null and callers test only the result.
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

VeskCompMemberClass* VeskCompSpanSectionDialogs::currentMember() const {
  VeskCompModelClass* model = compModel();
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

// A frame's geometry alternative resolves to its source member, so edits made from the alternative
// land on the source. Null tells the callers that the mark is not a frame and that they should use
// the current member.
VeskCompMemberClass* VeskCompSpanSectionDialogs::frameMember() const {
  VeskCompMemberClass* member = currentMember();
  if (!member) return nullptr;
  if (member->memberType() == mt_CompFrame) return member;
  if (member->memberType() == mt_CompFrameAltGeo) return dynamic_cast<VeskCompMemberClass*>(member->sourceMember());
  return nullptr;
}

VeskCompMemberSpanClass* VeskCompSpanSectionDialogs::currentSpan() const {
  VeskCompMemberClass* member = currentMember();
  return member && CompSpanKind(member->memberType()) ? member->currentMemberSpan() : nullptr;
}

VeskCompMaterialDataClass* VeskCompSpanSectionDialogs::currentMaterialData() const {
  // The order matters. A frame's geometry alternative also has spans, and asking for the span
  // first would edit the alternative's own data instead of the source frame's. The member's own
  // data is the last resort, for marks without a usable span.
  if (VeskCompMemberClass* frame = frameMember()) return frame->materialData();
  if (VeskCompMemberSpanClass* span = currentSpan()) return span->materialData();
  if (VeskCompMemberClass* member = currentMember()) return member->materialData();
  return nullptr;
}

// ---- the table ----

std::optional<VeskCompDialogSet> VeskCompSpanSectionDialogs::DialogOf(CompSectionButton button) {
  using B = CompSectionButton;
  using D = VeskCompDialogSet;
  // Build-up and the two CAD buttons have no fixed dialog and give no value, so Enabled and Run
  // must deal with them before the result is dereferenced.
  switch (button) {
    case B::Lamination: return D::TimberLamination;
    case B::CrossingData:
    case B::FaciaData: return D::CrossingData;
    case B::Holes: return D::MemberHoles;
    case B::MemberNotch: return D::MemberNotches;
    case B::CurvedBeam: return D::CurvedBeam;
    case B::TimberReinforcement: return D::TimberReinforcement;
    case B::Haunch: return D::Haunch;
    case B::Taper:
    case B::SteelCope:
    case B::ConcreteCope: return D::CopeTaper;
    case B::ConcreteReinforcement: return D::ConcreteReinforcement;
    case B::Dynamics: return D::NaturalFrequency;
    case B::ConcreteData: return D::SpanConcreteData;
    case B::DesignFactors: return D::SteelDesignFactors;
    case B::TimberTreatment:
    case B::SteelTreatment:
    case B::ConcreteTreatment: return D::MaterialTreatment;
    case B::BuildUpSection: return std::nullopt;  // steel or timber, by the material
    case B::SelectCADFile:
    case B::ClearCADFile: return std::nullopt;
    case B::AutoSelectSingle: return D::AutoSelect;
    case B::AutoSelectMulti: return D::AutoMultiSelect;
    case B::TimberProperties: return D::TimberMaterialEditor;
    case B::SteelProperties: return D::SteelMaterialEditor;
    case B::ConcreteProperties: return D::ConcreteMaterialEditor;
    case B::MaterialListOrder: return D::MaterialListOrder;
  }
  return std::nullopt;
}

// The input-validation code belonging to a button's dialog, or -1 when it has none. The numbers
// must agree with the table in PopUpButton, for instance 5 for Holes in both; otherwise a failed
// check would open one dialog and be looked up under another's code.
int VeskCompSpanSectionDialogs::GuardCode(CompSectionButton button) {
  using B = CompSectionButton;
  switch (button) {
    case B::CrossingData: return 6;
    case B::FaciaData: return 7;
    case B::Holes: return 5;
    case B::MemberNotch: return 14;
    case B::CurvedBeam: return 12;
    case B::TimberReinforcement: return 13;
    case B::Haunch: return 10;
    case B::Taper:
    case B::SteelCope:
    case B::ConcreteCope: return 11;
    case B::ConcreteReinforcement: return 29;
    case B::Dynamics: return 8;
    default: return -1;
  }
}

// A library editor answers for several codes. PopUpButton uses the list to find the editor, and
// the library follow-ups use it to decide whether validation messages are held back.
QList<int> VeskCompSpanSectionDialogs::LibraryCodes(CompSectionButton button) {
  switch (button) {
    case CompSectionButton::TimberProperties: return {19, 20, 21, 22};
    case CompSectionButton::SteelProperties: return {23, 24, 25};
    case CompSectionButton::ConcreteProperties: return {26, 27, 28};
    default: return {};
  }
}

std::optional<CompSectionButton> VeskCompSpanSectionDialogs::PopUpButton(const VeskInputCheckSet& codes,
                                                                         SpanMaterialTypeSet type) {
  using B = CompSectionButton;
  // Code 11 is shared by three buttons, so the span's material type picks between them. Anything
  // but steel and concrete gives Taper.
  const B cope = type == smt_Steel ? B::SteelCope : type == smt_Concrete ? B::ConcreteCope : B::Taper;
  const struct {
    QList<int> codes;
    B button;
  } order[] = {
      {{6}, B::CrossingData},
      {{7}, B::FaciaData},
      {LibraryCodes(B::TimberProperties), B::TimberProperties},
      {LibraryCodes(B::SteelProperties), B::SteelProperties},
      {LibraryCodes(B::ConcreteProperties), B::ConcreteProperties},
      {{8}, B::Dynamics},
      {{5}, B::Holes},
      {{14}, B::MemberNotch},
      {{12}, B::CurvedBeam},
      {{13}, B::TimberReinforcement},
      {{10}, B::Haunch},
      {{11}, cope},
      {{29}, B::ConcreteReinforcement},
  };
  // The first matching row wins, not the lowest code: with 5 and 6 both set, CrossingData is
  // returned because its row stands above the one for Holes.
  for (const auto& row : order)
    for (int code : row.codes)
      if (codes.Contains(code)) return row.button;
  return std::nullopt;
}

QString VeskCompSpanSectionDialogs::CopeDepthMessage(const VeskCompMaterialDataClass& data) {
  // An empty result means the cope or taper is allowed. If no family branch below applies, the
  // starting values 0 and 35 remain and the message is returned.
  double depth = 0;
  double minimum = 35;
  QString text = QStringLiteral("Cope");
  if (data.spanMaterialType() == smt_Steel && data.steelData()) {
    const MemberSpanSteelDataClass* steel = data.steelData();
    // A steel record without a chosen size counts as depth 0.
    depth = steel->materialSize() ? steel->materialSize()->depth() : 0;
    minimum = steel->minCopeStartDepth();
  } else if (data.spanMaterialType() == smt_Concrete && data.concreteData()) {
    depth = data.concreteData()->actualDepth();
    minimum = data.concreteData()->minCopeStartDepth();
  } else if (data.timberData()) {
    text = QStringLiteral("Taper");
    // The code's depth for a manufactured material, else the depth size.
    depth = data.timberData()->actualDepth();
    minimum = data.timberData()->minCopeStartDepth();
  }
  // The depth must be strictly greater, so a depth equal to the minimum is refused. The comparison
  // uses the full values; only the message cuts them to whole numbers, showing 150.7 as 150.
  if (depth > minimum) return QString();
  return QStringLiteral("The value for Cross section depth (%1) must be greater than minimum start depth allowed (%2).\n"
                        "(You can NOT apply %3 for selected cross section size.)")
      .arg(qint64(std::trunc(depth)))
      .arg(qint64(std::trunc(minimum)))
      .arg(text);
}

// ---- enabling ----

bool VeskCompSpanSectionDialogs::Enabled(CompSectionButton button) const {
  // Two questions are asked in turn: whether the mark's data allows the button, then whether a
  // runner is registered for its dialog.
  if (!RowEnabled(button)) return false;
  // The CAD buttons need no registered dialog, because selecting goes through the form's
  // chooseCADFile step and clearing opens nothing.
  if (button == CompSectionButton::SelectCADFile || button == CompSectionButton::ClearCADFile) return true;
  if (button == CompSectionButton::BuildUpSection) {
    const VeskCompMaterialDataClass* d = currentMaterialData();
    return Plugged(d && SteelMaterialOf(*d) ? VeskCompDialogSet::SteelSectionBuildUp
                                            : VeskCompDialogSet::TimberSectionBuildUp);
  }
  // The three buttons without a fixed dialog have returned above, so DialogOf has a value here. A
  // new button without one needs its own branch before this line.
  return Plugged(*DialogOf(button));
}

bool VeskCompSpanSectionDialogs::Plugged(VeskCompDialogSet dialog) const {
  // With an input editor only its own dialogs count; the host's are asked for only without one.
  // Open branches on the same test, so both look at the same set of runners.
  if (editor) return HasCompDialog(dialog);
  return over && HasCompHostDialog(dialog);
}

bool VeskCompSpanSectionDialogs::RowEnabled(CompSectionButton button) const {
  using B = CompSectionButton;
  const VeskCompMemberClass* member = currentMember();
  const VeskCompMemberSpanClass* span = currentSpan();
  const VeskCompMaterialDataClass* d = currentMaterialData();
  // No mark counts as locked. Rows that test !locked may therefore use member afterwards without a
  // null test, as the automatic selection does.
  const bool locked = !member || member->locked();
  switch (button) {
    case B::Lamination: return d && d->numberOf() > 1;
    // A frame needs no span for its crossing data; any other mark does.
    case B::CrossingData: return frameMember() || (member && span);
    case B::FaciaData:
    case B::TimberReinforcement: return member && member->hasCantilever();
    case B::Holes: return member && d && CanTakeHoles(*d);
    case B::MemberNotch: return member && member->applyMaterialToAllSpans() && member->canApplyNotch() && d;
    case B::CurvedBeam: return member && member->numberOfMemberSpans() == 1;
    case B::Haunch: {
      // A haunch deepens one steel section.
      const VeskCompMaterialDataClass* s = span ? span->materialData() : nullptr;
      // This looks at the span's own data and not at d, which for a frame's geometry alternative
      // belongs to the source member.
      return member && s && s->spanMaterialType() == smt_Steel && s->numberOf() == 1;
    }
    case B::Taper:
    case B::SteelCope:
    case B::ConcreteCope:
    case B::ConcreteData:
    case B::SelectCADFile: return d != nullptr;
    case B::ConcreteReinforcement:
      return member && span && d && d->spanMaterialType() == smt_Concrete && d->numberOf() == 1;
    case B::Dynamics: return d && member && member->applyMaterialToAllSpans();
    case B::DesignFactors: return d && member && member->markDesignMethod() == dmt_LimitState;
    case B::TimberTreatment:
    case B::SteelTreatment:
    case B::ConcreteTreatment: {
      // Any treatment its material's library offers, applied or not.
      const int type = MaterialTypeOfButton(button);
      // The family follows the button and not the data's current type. A missing family record
      // disables the button; otherwise one treatment on either the data or the material is enough.
      const VeskMaterialDataClass* family = d ? FamilyData(*d, type) : nullptr;
      const VeskMaterialClass* material = d ? FamilyMaterial(*d, type) : nullptr;
      return family && (family->numberOfTreatments() >= 1 || (material && material->numberOfTreatments() >= 1));
    }
    case B::BuildUpSection:
      // Build-up exists for timber and steel only, so concrete is left out. RunBuildUp relies on
      // this row when it dereferences the material data.
      return member && member->memberType() != mt_CompAnc && d && (TimberMaterialOf(*d) || SteelMaterialOf(*d));
    case B::ClearCADFile: return d && d->hasCrossSectionFile();
    case B::AutoSelectSingle:
    case B::AutoSelectMulti:
      return d && HasSelectedMaterial(*d) && !locked && member->hasUniformMaterial() &&
             AutoSelectKind(member->memberType());
    case B::TimberProperties: return d && !locked;
    case B::SteelProperties: {
      auto* job = dynamic_cast<VeskModelClass*>(jobModel);
      return d && !locked && job && job->materialCollection();
    }
    // The concrete library's entries stay open on a locked mark.
    case B::ConcreteProperties:
    case B::MaterialListOrder: {
      auto* job = dynamic_cast<VeskModelClass*>(jobModel);
      return d && job && job->materialCollection();
    }
  }
  return false;
}

// ---- opening ----

void VeskCompSpanSectionDialogs::Step(const std::function<void()>& step) const {
  // The form may leave any step unset, and calling an empty std::function throws, so the steps go
  // through this test.
  if (step) step();
}

bool VeskCompSpanSectionDialogs::Open(VeskCompDialogSet dialog) {
  // RunBuildUp picks its dialog itself, and a button may be run without a fresh look at the form,
  // so the runner is looked up again before anything is dimmed.
  if (!Plugged(dialog)) return false;
  if (steps.dimmer) steps.dimmer(true);
  bool ok = false;
  if (editor) {
    ok = RunCompDialog(dialog, *editor, currentMember());
  } else {
    // Plugged has made sure that over is set when there is no editor. The host is copied so that
    // the model and settings filled in here last for this call only.
    VeskCompDialogHost host = *over;
    host.model = jobModel;
    host.settings = settings;
    ok = RunCompDialog(dialog, host, currentMember());
  }
  if (steps.dimmer) steps.dimmer(false);
  return ok;
}

// For a frame's geometry alternative the update starts from the source member, because that is the
// member whose material was edited.
void VeskCompSpanSectionDialogs::UpdateAlternativeMaterial() const {
  if (VeskCompMemberClass* frame = frameMember())
    frame->UpdateAlternativeMaterialData();
  else if (VeskCompMemberClass* member = currentMember())
    member->UpdateAlternativeMaterialData();
}

void VeskCompSpanSectionDialogs::MarkValidateMaterials() const {
  // The flag goes on the current mark itself, even when the data edited belongs to the source
  // frame member.
  if (VeskCompMemberClass* member = currentMember()) member->compData.ValidateMaterials = true;
}

void VeskCompSpanSectionDialogs::PrepareHandOver(CompSectionButton button) {
  VeskCompSectionHandOver& h = CompSectionHandOver();
  // The whole record is replaced, so a selection left by an earlier dialog cannot show up where
  // the present data has no record for that family.
  h = VeskCompSectionHandOver();
  const VeskCompMaterialDataClass* d = currentMaterialData();
  // Crossing and facia data share one dialog, and this flag tells it which of the two to edit. It
  // is true for every button other than FaciaData.
  h.isCrossing = button != CompSectionButton::FaciaData;
  h.materialType = MaterialTypeOfButton(button);
  h.spanMaterialType = MaterialTypeOfButton(button);
  // The list order button belongs to no family and would otherwise stand for timber, so the type
  // comes from the data itself.
  if (button == CompSectionButton::MaterialListOrder && d) h.materialType = int(d->spanMaterialType());
  if (d && d->timberData()) h.lamination = d->timberData()->lamination();
  if (auto* job = dynamic_cast<VeskModelClass*>(jobModel)) h.materialCollection = job->materialCollection();
  // Each family present is copied, not just the current type's: the Properties buttons are not
  // tied to that type, and each editor starts from its own family's fields.
  if (d && d->timberData()) {
    h.timberMaterial = d->timberData()->material();
    h.timberGrade = d->timberData()->materialGrade();
    h.timberCode = d->timberData()->materialCode();
  }
  if (d && d->steelData()) {
    h.steelMaterial = d->steelData()->material();
    h.steelSize = d->steelData()->materialSize();
  }
  if (d && d->concreteData()) {
    h.concreteMaterial = d->concreteData()->material();
    h.concreteSize = d->concreteData()->materialSize();
  }
  if (const VeskCompMemberClass* member = currentMember()) h.markDesignMethod = int(member->markDesignMethod());
}

bool VeskCompSpanSectionDialogs::RunGuarded(CompSectionButton button, const std::function<void()>& afterOK) {
  // Every button sent here has both a fixed dialog and a code of its own, so the DialogOf result
  // can be dereferenced and the code lookup has a meaning. A button giving -1 or no dialog must
  // not be routed this way.
  const int code = GuardCode(button);
  auto& sd = settings->systemData;
  // While this is false UpdateOnMaterialValidation returns at once, so a validation started from
  // here cannot open a further dialog through it.
  sd.AutoPopUpEditor = false;
  const bool ok = Open(*DialogOf(button));
  if (ok) {
    // The follow-up comes before the validation, so the alternatives, the marks for validation and
    // the limits are up to date when the form is checked.
    afterOK();
    // Data the dialog left flagged is validated again without its message.
    sd.ShowValidationError = !InputValidationCodes.Contains(code);
    Step(steps.validateAndRefresh);
    sd.ShowValidationError = true;
  } else if (!InputValidationCodes.Contains(code)) {
    // After Cancel the form is refreshed only when the dialog's own code is not set. Cancelling
    // the holes dialog with code 5 still flagged runs no validation here.
    Step(steps.validateAndRefresh);
  }
  // The flag is set to true, not put back to its earlier value, so a caller that had lowered it
  // finds it raised afterwards.
  sd.AutoPopUpEditor = true;
  return ok;
}

bool VeskCompSpanSectionDialogs::Run(CompSectionButton button) {
  using B = CompSectionButton;
  // UpdateOnMaterialValidation calls this without asking Enabled first. The branches depend on the
  // test as well: build-up, the CAD buttons, the library editors and the list order dereference
  // the material data because their rows demand it.
  if (!settings || !Enabled(button)) return false;
  VeskCompMaterialDataClass* d = currentMaterialData();
  // The depth is checked before the hand-over is filled and before any flag changes, so a refusal
  // shows its message and leaves everything else as it was.
  if ((button == B::Taper || button == B::SteelCope || button == B::ConcreteCope) && d) {
    const QString refused = CopeDepthMessage(*d);
    if (!refused.isEmpty()) {
      const VeskDimmerSettings dimming = DimmerSettingsOf(settings);
      ShowMessageDialog(owner, &dimming, refused);
      return false;
    }
  }
  // This must come before any dialog opens, because the runners take their starting selection from
  // the record.
  PrepareHandOver(button);
  switch (button) {
    case B::Lamination: {
      if (!Open(VeskCompDialogSet::TimberLamination)) return false;
      // The dialog leaves its choice in the hand-over. The data is looked up again after it closes
      // instead of using d, and it gets the new lamination before the alternatives are updated
      // from it.
      if (VeskCompMaterialDataClass* data = currentMaterialData(); data && data->timberData())
        data->timberData()->setLamination(CompSectionHandOver().lamination);
      UpdateAlternativeMaterial();
      Step(steps.setControlsDisplay);
      Step(steps.validateAndRefresh);
      return true;
    }
    case B::CrossingData:
    case B::FaciaData:
      return RunGuarded(button, [this, button] {
        SectionWaitCursor wait;
        // Crossing and facia changes spread from the source member when the mark is a frame or its
        // alternative, else from the mark itself.
        VeskCompMemberClass* target = frameMember() ? frameMember() : currentMember();
        if (!target) return;
        if (button == B::CrossingData)
          target->UpdateAlternativeCrossingData();
        else
          target->UpdateAlternativeFaciaData();
      });
    case B::Holes:
      return RunGuarded(button, [this] {
        SectionWaitCursor wait;
        // Found again: a dialog may have rebuilt what it edited.
        if (VeskCompMemberClass* m = currentMember()) m->UpdateHolesPositions();
      });
    case B::MemberNotch: return RunGuarded(button, [this] { MarkValidateMaterials(); });
    case B::CurvedBeam:
    case B::TimberReinforcement:
    case B::Dynamics:
      return RunGuarded(button, [this, button] {
        SectionWaitCursor wait;
        MarkValidateMaterials();
        VeskCompMemberClass* target = frameMember() ? frameMember() : currentMember();
        if (!target) return;
        if (button == B::CurvedBeam)
          target->UpdateAlternativeCurvedBeamData();
        else if (button == B::TimberReinforcement)
          target->UpdateAlternativeTimberReinforcementData();
        else
          target->UpdateAlternativeDynamicsData(false);
      });
    case B::Haunch:
    case B::Taper:
    case B::SteelCope:
    case B::ConcreteCope:
      return RunGuarded(button, [this] {
        MarkValidateMaterials();
        // The limits step sits in the follow-up so that it runs ahead of the validation in
        // RunGuarded.
        Step(steps.applyNumberOfLimits);
      });
    case B::ConcreteReinforcement:
      return RunGuarded(button, [this] {
        SectionWaitCursor wait;
        MarkValidateMaterials();
        VeskCompMaterialDataClass* data = currentMaterialData();
        if (data && data->concreteData()) data->concreteData()->SetToRedraw();
        // The alternatives are updated here only for marks that are neither a frame nor its
        // geometry alternative.
        if (!frameMember())
          if (VeskCompMemberClass* m = currentMember()) m->UpdateAlternativeMaterialData();
        Step(steps.applyNumberOfLimits);
      });
    case B::ConcreteData: {
      // This dialog has no validation code, so it runs outside RunGuarded and Cancel leaves
      // without a refresh.
      if (!Open(VeskCompDialogSet::SpanConcreteData)) return false;
      SectionWaitCursor wait;
      MarkValidateMaterials();
      Step(steps.validateAndRefresh);
      return true;
    }
    case B::DesignFactors: {
      const bool ok = Open(VeskCompDialogSet::SteelDesignFactors);
      // Validation and refresh run after Cancel too, unlike for the concrete data above.
      Step(steps.validateAndRefresh);
      return ok;
    }
    case B::TimberTreatment:
    case B::SteelTreatment:
    case B::ConcreteTreatment: return Open(VeskCompDialogSet::MaterialTreatment);
    case B::BuildUpSection: return RunBuildUp();
    case B::SelectCADFile: return RunSelectCADFile();
    case B::ClearCADFile: ClearCADFile(); return true;
    case B::AutoSelectSingle: {
      if (!Open(VeskCompDialogSet::AutoSelect)) return false;
      SectionWaitCursor wait;
      Step(steps.fillMaterialPage);
      return true;
    }
    case B::AutoSelectMulti: {
      if (!Open(VeskCompDialogSet::AutoMultiSelect)) return false;
      SectionWaitCursor wait;
      Step(steps.showSpan);
      return true;
    }
    case B::TimberProperties:
    case B::SteelProperties:
    case B::ConcreteProperties: return RunLibraryEditor(button);
    case B::MaterialListOrder: return RunMaterialListOrder();
  }
  return false;
}

bool VeskCompSpanSectionDialogs::RunBuildUp() {
  VeskCompMaterialDataClass* d = currentMaterialData();
  // This is the same test Enabled used to choose the dialog, so the one opened is the one that was
  // found registered.
  const bool steel = SteelMaterialOf(*d) != nullptr;
  VeskCompSectionHandOver& h = CompSectionHandOver();
  // The frame member's own material, else the span's.
  VeskCompMaterialDataClass* built = frameMember() ? frameMember()->materialData()
                                     : currentSpan() ? currentSpan()->materialData()
                                                     : nullptr;
  // PrepareHandOver leaves these two at their reset state. The build-up needs the data objects and
  // not just the selected material, and both stay null for a mark that has neither a frame member
  // nor a current span.
  h.steelData = built ? built->steelData() : nullptr;
  h.timberData = built ? built->timberData() : nullptr;
  const bool ok =
      Open(steel ? VeskCompDialogSet::SteelSectionBuildUp : VeskCompDialogSet::TimberSectionBuildUp);
  if (ok) {
    SectionWaitCursor wait;
    MarkValidateMaterials();
    if (VeskCompMemberSpanClass* span = currentSpan()) span->SetToRedraw();
    UpdateAlternativeMaterial();
  }
  // These three steps run after Cancel as well; only the marking, redrawing and alternatives above
  // depend on OK.
  Step(steps.applyNumberOfLimits);
  Step(steps.validateAndRefresh);
  Step(steps.refreshPreviewPanels);
  return ok;
}

bool VeskCompSpanSectionDialogs::RunSelectCADFile() {
  VeskCompMaterialDataClass* d = currentMaterialData();
  VeskCompMemberClass* member = currentMember();
  QString file = d->crossSectionFile();
  const QString mark = member ? member->markName() : QString();
  if (steps.dimmer) steps.dimmer(true);
  // The chooser gets the present file as its starting value and writes the choice into the same
  // variable. A missing chooser counts as Cancel.
  const bool chosen = steps.chooseCADFile && steps.chooseCADFile(file, mark);
  if (steps.dimmer) steps.dimmer(false);
  // The file is applied only after a choice, and one that no longer exists is refused, so in both
  // cases the earlier cross section stays and nothing is redrawn.
  if (!chosen || !ApplyCrossSectionFile(*d, file)) return false;
  UpdateAlternativeMaterial();
  Step(steps.refreshPreviewPanels);
  Step(steps.redraw);
  return true;
}

void VeskCompSpanSectionDialogs::ClearCADFile() {
  // Called only from Run, whose enabling test has found material data with a cross-section file;
  // hence no null test.
  currentMaterialData()->ClearCrossSection();
  UpdateAlternativeMaterial();
  Step(steps.refreshPreviewPanels);
  Step(steps.redraw);
}

bool VeskCompSpanSectionDialogs::RunLibraryEditor(CompSectionButton button) {
  VeskCompMaterialDataClass* d = currentMaterialData();
  VeskCompModelClass* model = compModel();
  // The names must be stored before the editor opens, as the Cancel branch below links from them.
  if (model) model->StoreSaveMaterialData();
  const bool ok = Open(*DialogOf(button));
  if (ok) {
    SectionWaitCursor wait;
    const VeskCompSectionHandOver& h = CompSectionHandOver();
    VeskMaterialDataClass* family = FamilyData(*d, MaterialTypeOfButton(button));
    // Only the family of the button is written back, even though the hand-over carries the
    // starting values of the others too.
    if (button == CompSectionButton::TimberProperties && d->timberData()) {
      d->timberData()->setMaterial(h.timberMaterial);
      d->timberData()->setMaterialGrade(h.timberGrade);
      d->timberData()->setMaterialCode(h.timberCode);
    } else if (button == CompSectionButton::SteelProperties && d->steelData()) {
      d->steelData()->setMaterial(h.steelMaterial);
      d->steelData()->setMaterialSize(h.steelSize);
    } else if (button == CompSectionButton::ConcreteProperties && d->concreteData()) {
      d->concreteData()->setMaterial(h.concreteMaterial);
      d->concreteData()->setMaterialSize(h.concreteSize);
    }
    if (family) family->SetToRedraw();
    UpdateAlternativeMaterial();
  } else if (model) {
    // The editor may have renamed or removed entries: every element is
    // linked again by the names stored before it opened.
    model->FixUpMaterialData(nullptr);
  }
  auto& sd = settings->systemData;
  sd.AutoPopUpEditor = false;
  bool flagged = false;
  // One set code is enough: with 24 flagged after the steel editor, flagged becomes true and the
  // steps below run with validation messages off.
  for (int code : LibraryCodes(button)) flagged = flagged || InputValidationCodes.Contains(code);
  sd.ShowValidationError = !flagged;
  const bool timber = button == CompSectionButton::TimberProperties;
  if (timber)
    if (VeskCompMemberClass* member = currentMember()) member->SetToCalculate();
  MarkValidateMaterials();
  // The steps from here on run after Cancel too, since the library's entries may have changed
  // although no selection was taken over. Both flags must stay lowered until the last of them is
  // done.
  Step(steps.refreshSortMenu);
  Step(steps.refreshPreviewPanels);
  Step(steps.showSpan);
  if (timber) Step(steps.setControlsDisplay);
  sd.AutoPopUpEditor = true;
  sd.ShowValidationError = true;
  return ok;
}

bool VeskCompSpanSectionDialogs::RunMaterialListOrder() {
  const VeskCompMaterialDataClass* d = currentMaterialData();
  VeskCompModelClass* model = compModel();
  if (model) model->StoreSaveMaterialData();
  const bool ok = Open(VeskCompDialogSet::MaterialListOrder);
  if (ok)
    Step(steps.refillMaterialList);
  else if (model)
    model->FixUpMaterialData(nullptr);
  // The list order has no codes of its own, so those of the current type's Properties button are
  // used: a concrete span looks at 26, 27 and 28. Anything but steel and concrete is treated as
  // timber.
  const CompSectionButton page = d->spanMaterialType() == smt_Steel      ? CompSectionButton::SteelProperties
                                 : d->spanMaterialType() == smt_Concrete ? CompSectionButton::ConcreteProperties
                                                                         : CompSectionButton::TimberProperties;
  auto& sd = settings->systemData;
  sd.AutoPopUpEditor = false;
  bool flagged = false;
  for (int code : LibraryCodes(page)) flagged = flagged || InputValidationCodes.Contains(code);
  sd.ShowValidationError = !flagged;
  Step(steps.refreshSortMenu);
  Step(steps.refreshPreviewPanels);
  Step(steps.showSpan);
  if (page == CompSectionButton::TimberProperties) Step(steps.setControlsDisplay);
  sd.AutoPopUpEditor = true;
  sd.ShowValidationError = true;
  return ok;
}

void VeskCompSpanSectionDialogs::UpdateOnMaterialValidation() {
  // The flag is down while the dialogs' follow-ups validate, and this test is what keeps such a
  // validation from opening a dialog again.
  if (!settings || !settings->systemData.AutoPopUpEditor) return;
  const VeskCompMaterialDataClass* d = currentMaterialData();
  const std::optional<CompSectionButton> button =
      PopUpButton(InputValidationCodes, d ? d->spanMaterialType() : smt_Timber);
  // At most one dialog opens per call, even with several codes set. Run tests enabling itself, so
  // a code whose button is off for this mark opens nothing. With no material data timber is
  // assumed, which matters only for code 11.
  if (button) Run(*button);
}

bool ApplyCrossSectionFile(VeskCompMaterialDataClass& data, const QString& fileName) {
  const QFileInfo info(fileName);
  // A file that is not there is not taken.
  if (fileName.isEmpty() || !info.isFile()) return false;
  // The path is stored absolute and with a closing separator, apart from the name, so the two join
  // directly: /cad/beam.dxf becomes /cad/ and beam.dxf. The check above also turns away
  // directories, leaving the data as it was.
  data.setCrossSectionPath(QDir::toNativeSeparators(info.absolutePath()) + QDir::separator());
  data.setCrossSectionName(info.fileName());
  return true;
}

bool ChooseCompCADFile(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                       QString& fileName, const QString& markName) {
  TFormVeskCADFileSelector selector(owner);
  // The name passed in is the selector's starting value, and it is overwritten only after OK.
  // Whether the chosen file exists is not tested here but in ApplyCrossSectionFile.
  selector.CADFileName = fileName;
  selector.captionItem = markName;
  selector.InitialiseData(job, model, settings);
  if (selector.exec() != QDialog::Accepted) return false;
  fileName = selector.CADFileName;
  return true;
}
