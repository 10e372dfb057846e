/*
 * Copies a wind mark into the job's wind model. setVeskModel finds that model and hands it to the
 * base form, and CreateMark then pastes the source into a new member and lays the form's own
 * entries over it. Without a wind model or a wind source mark, CreateMark returns false before any
 * undo command is started.
 */
#include "ViviDaviCopyCurrentMember.h"

#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"

TFormViviDaviCopyCurrentMember::TFormViviDaviCopyCurrentMember(QWidget* parent) : TFormVeskCopyCurrentMember(parent) {
  setObjectName(QStringLiteral("FormViviDaviCopyCurrentMember"));
  helpKeyword = QStringLiteral("Copying_Wind_Data");
}

void TFormViviDaviCopyCurrentMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCopyCurrentMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_WindModel = job ? dynamic_cast<ViviDaviModelClass*>(job->windModel()) : nullptr;
  setModuleModel(p_WindModel);
}

bool TFormViviDaviCopyCurrentMember::CreateMark() {
  auto* source = dynamic_cast<ViviDaviMemberClass*>(p_VeskMember);
  if (!p_WindModel || !source) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(veskModel());
  auto* copy = static_cast<ViviDaviMemberClass*>(p_WindModel->CreateAndAddMember(false));
  // Pasted before the setters, so the name and texts of the form replace those of the source.
  // FixUp and the redo value follow once everything is in place.
  source->PastePropertiesTo(copy, true);
  copy->setMarkName(markNameText());
  copy->setDescription(descriptionText());
  copy->setNote(notesText());
  copy->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) copy->setMemberSchedule(schedule);
  copy->FixUp();
  command->SetRedoValue(veskModel());
  p_Copy = copy;
  return true;
}
