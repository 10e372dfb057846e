/*
 * Turns the form's entries and a source footing into a new footing in the same model. setVeskModel
 * has to come first, since it finds the footing model that CreateMark adds to. OK then runs
 * through spelling, name and CreateMark, and each failed check leaves the dialog open.
 */
#include "DodeDizuCopyCurrentMember.h"

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

TFormDodeDizuCopyCurrentMember::TFormDodeDizuCopyCurrentMember(QWidget* parent) : TFormVeskCopyCurrentMember(parent) {
  setObjectName(QStringLiteral("FormDodeDizuCopyCurrentMember"));
  helpKeyword = QStringLiteral("Copy_footing");
}

void TFormDodeDizuCopyCurrentMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCopyCurrentMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_FootModel = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  setModuleModel(p_FootModel);
}

void TFormDodeDizuCopyCurrentMember::ActionOKExecute() {
  // The copied texts are checked for spelling before the name is checked.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckTexts(false);
  // A refused name returns before CreateMark, so no command has been put on the undo controller
  // yet.
  if (!ValidateMarkName(markNameText())) return;
  if (!CreateMark()) return;
  TFormVeskBaseEditor::ActionOKExecute();
}

bool TFormDodeDizuCopyCurrentMember::CreateMark() {
  auto* source = dynamic_cast<DodeDizuMemberClass*>(p_VeskMember);
  if (!p_FootModel || !source) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(veskModel());
  auto* copy = static_cast<DodeDizuMemberClass*>(p_FootModel->CreateAndAddMember(false));
  source->PastePropertiesTo(copy, true);
  // The form's texts are set after the paste, which would otherwise write the source's over them.
  copy->setMarkName(markNameText());
  copy->setDescription(descriptionText());
  copy->setNote(notesText());
  copy->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) copy->setMemberSchedule(schedule);
  copy->FixUp();
  // Taken after FixUp, so that redo restores the finished copy.
  command->SetRedoValue(veskModel());
  p_Copy = copy;
  return true;
}
