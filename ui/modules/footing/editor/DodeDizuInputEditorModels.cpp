// A default footing model applied to the current footing: the first
// footing of the model's file pasted onto it (its name kept) and the
// model's picture, as one step of the module's undo.
#include <QFileInfo>

#include "DodeDizuDefaultModelForms.h"
#include "DodeDizuInputEditor.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompModel.h"
#include "VeskDefaultModelFiles.h"
#include "VeskMemberModel.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

// False comes back with nothing changed when there is no current footing, model or settings, when
// the footing is locked, or when the model's file cannot be read. The read comes before DoCommand,
// so a failed read leaves no undo step behind.
bool TFrameDodeDizuInputEditor::ApplyMemberModel(VeskMemberModelClass* memberModel) {
  DodeDizuMemberClass* mark = currentFootMember();
  VeskSystemDataClass* s = settings();
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  if (!mark || !memberModel || !s || mark->locked()) return false;
  std::unique_ptr<DodeDizuModelClass> loaded;
  if (!ReadFootDefaultModel(*memberModel, jobModel(), s, loaded)) return false;
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_VeskMember), undoLimit());
  command->SetUndoValue(jobModel());
  // A successful read can still leave loaded empty; then the step changes only the picture.
  if (loaded && loaded->numberOfMembers() > 0) {
    loaded->GetMember(1)->PastePropertiesTo(mark, false);
    mark->UpdateReactionData(job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr);
    mark->FixUp();
  }
  loaded.reset();
  ApplyModelPicture(*mark, *memberModel);
  mark->SetToCalculate();
  // The redo state is taken after the last change to the footing, its need for calculation
  // included, so redo brings back the whole step.
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  return true;
}

bool TFrameDodeDizuInputEditor::LoadDefaultModelToCurrentMark() {
  if (!currentFootMember() || !hasMemberModelEditor()) return false;
  ShowDimmer();
  VeskMemberModelClass* chosen = SelectFootDefaultModel(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  // No choice ends as false, the same answer as a model that could not be applied.
  return chosen && ApplyMemberModel(chosen);
}
