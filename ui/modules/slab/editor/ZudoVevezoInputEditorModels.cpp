// The slab editor's mark forms and default models: a new or copied slab
// through its form, the current slab saved as a default model, and a
// default model applied to the current slab as one step of the undo.
#include "VeskCommonEditObjectCommand.h"
#include "VeskMemberModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"
#include "ZudoVevezoDefaultModelForms.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMarkForms.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

VeskMemberClass* TFrameZudoVevezoInputEditor::RunNewMemberForm(VeskMemberClass* lastMember) {
  return RunNewMarkForm<TFormZudoVevezoCreateNewMember>(lastMember);
}

// copyAlternative is written only once the form is accepted; on cancel the caller's value stays as
// it was and null is returned.
VeskMemberClass* TFrameZudoVevezoInputEditor::RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) {
  TFormZudoVevezoCopyCurrentMember form(this);
  form.setVeskMember(source);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  copyAlternative = false;
  return form.copiedMember();
}

// Also the gate of RunMemberModelEditor and LoadDefaultModelToCurrentMark, which go on to use the
// collection and settings checked here.
bool TFrameZudoVevezoInputEditor::hasMemberModelEditor() const {
  return slabModel() && slabModel()->commonModelCollection() && settings();
}

bool TFrameZudoVevezoInputEditor::RunMemberModelEditor() {
  if (!hasMemberModelEditor() || !currentSlab()) return false;
  TFormZudoVevezoMemberModelEditor dialog(this);
  dialog.setEditModeType(fem_Create);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

// Guards and reading come before the undo command is made, so a locked slab or an exception from
// the reader leaves no empty step on the undo stack.
bool TFrameZudoVevezoInputEditor::ApplyMemberModel(VeskMemberModelClass* memberModel) {
  ZudoVevezoMemberClass* mark = currentSlab();
  VeskSystemDataClass* s = settings();
  if (!mark || !memberModel || !s || mark->locked()) return false;
  std::unique_ptr<ZudoVevezoModelClass> loaded;
  try {
    loaded = ReadDidudiDefaultModel(jobModel(), s, *memberModel);
  } catch (const std::exception&) {
    // The reader has told the user which file and why; nothing changed.
    return false;
  }
  // The undo value must be taken before the mark is touched and the redo value after the last
  // change. Paste, picture and calculation flag lie between the two and are therefore undone
  // together.
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_VeskMember), undoLimit());
  command->SetUndoValue(jobModel());
  if (loaded && loaded->numberOfMembers() > 0) {
    // Members count from 1, so this is the first slab of the file. FixUp follows the paste, as it
    // does when a model is saved.
    loaded->GetMember(1)->PastePropertiesTo(mark, false);
    mark->FixUp();
  }
  loaded.reset();
  // An empty path is set too: a model without a usable picture clears the one the mark had.
  mark->setMemberBitmap(DidudiDefaultModelPicture(this, *memberModel, mark->markName(), s));
  mark->SetToCalculate();
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  return true;
}

// The dimmer is released before the model is applied, so it covers the selection only. A cancelled
// selection gives null and changes nothing.
bool TFrameZudoVevezoInputEditor::LoadDefaultModelToCurrentMark() {
  if (!currentSlab() || !hasMemberModelEditor()) return false;
  ShowDimmer();
  VeskMemberModelClass* chosen = SelectDidudiDefaultModel(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  return chosen && ApplyMemberModel(chosen);
}
