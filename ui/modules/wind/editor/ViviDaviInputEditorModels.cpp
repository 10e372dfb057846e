// A default wind model applied to the current building: the first mark of
// the model's file pasted onto it (its name kept) and the model's picture,
// as one step of the module's undo.
#include "VeskCommonEditObjectCommand.h"
#include "VeskMemberModel.h"
#include "VeskUndoRedoEditType.h"
#include "ViviDaviDefaultModelForms.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"

bool TFrameViviDaviInputEditor::ApplyMemberModel(VeskMemberModelClass* memberModel) {
  ViviDaviMemberClass* mark = currentWindMember();
  if (!mark || !memberModel || !settings() || mark->locked()) return false;
  std::unique_ptr<ViviDaviModelClass> loaded;
  try {
    loaded = LoadWindDefaultModel(jobModel(), settings(), memberModel->name());
  } catch (const std::exception&) {
    // The reader has told the user which file and why; nothing changed.
    return false;
  }
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_VeskMember), undoLimit());
  command->SetUndoValue(jobModel());
  if (loaded && loaded->numberOfMembers() > 0) {
    loaded->GetMember(1)->PastePropertiesTo(mark, false);
    mark->FixUp();
  }
  loaded.reset();
  ApplyModelPicture(*mark, *memberModel);
  mark->SetToCalculate();
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  return true;
}

bool TFrameViviDaviInputEditor::LoadDefaultModelToCurrentMark() {
  if (!currentWindMember() || !hasMemberModelEditor()) return false;
  ShowDimmer();
  VeskMemberModelClass* chosen = SelectWindDefaultModel(this, veskJob(), jobModel(), settings());
  ReleaseDimmer();
  return chosen && ApplyMemberModel(chosen);
}
