/*
 * Copies the current load mark under a new name and description as one undoable step. setVeskModel
 * finds the load module that CreateMark later adds to, and OK runs spell check, name check and
 * creation in that order, staying open if the name or the creation fails.
 */
#include "VeskLoadCopyCurrentMemberForm.h"

#include <QLabel>

#include "LoadEditCommandTarget.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskSystemData.h"

TFormVeskLoadCopyCurrentMember::TFormVeskLoadCopyCurrentMember(QWidget* parent) : TFormVeskCopyCurrentMember(parent) {
  setObjectName(QStringLiteral("FormVeskLoadCopyCurrentMember"));
  // A load mark keeps no notes: the box goes with its caption.
  rebNotes->hide();
  btnInsertNote->hide();
  for (QLabel* label : PanelMain->findChildren<QLabel*>())
    if (label->text() == QStringLiteral("Notes")) label->hide();
  PanelSchedule->hide();
}

void TFormVeskLoadCopyCurrentMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCopyCurrentMember::setVeskModel(model);
  p_LoadModel = load_edit_command::LoadModelOf(model);
  setModuleModel(p_LoadModel);
}

void TFormVeskLoadCopyCurrentMember::ActionOKExecute() {
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckTexts(false);
  if (!ValidateMarkName(markNameText())) return;
  if (!CreateMark()) return;
  TFormVeskBaseEditor::ActionOKExecute();
}

bool TFormVeskLoadCopyCurrentMember::CreateMark() {
  auto* source = dynamic_cast<VeskLoadMemberClass*>(p_VeskMember);
  // Checked before the command is made, so a failure leaves no empty undo step.
  if (!p_LoadModel || !source) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(veskSystemData()));
  // The undo value must be taken before the mark is added, and the redo value after its last
  // change.
  command->SetUndoValue(veskModel());
  VeskLoadMemberClass* copy = p_LoadModel->CreateAndAddLoadMember();
  source->PastePropertiesTo(copy, true);
  // Set after the paste, so the dialog's entries win over the source's.
  copy->setMarkName(markNameText());
  copy->setDescription(descriptionText());
  copy->setUserNameCreated(currentUserName());
  copy->FixUp();
  command->SetRedoValue(veskModel());
  p_Copy = copy;
  return true;
}
