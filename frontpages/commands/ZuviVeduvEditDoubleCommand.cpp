/*
 * Sets the front model's certification date from the undo or the redo value. Execute and Reverse
 * both go through Apply, which changes nothing unless the front model is the job's current model.
 */
#include "ZuviVeduvEditDoubleCommand.h"

#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvModel.h"

using namespace front_edit_command;

ZuviVeduvEditDoubleCommand::ZuviVeduvEditDoubleCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditDoubleCommand(model, editType) {
  p_MarkName = CurrentPageName(model);
}

void ZuviVeduvEditDoubleCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }
void ZuviVeduvEditDoubleCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }

void ZuviVeduvEditDoubleCommand::Apply(IVeskJobModel* model, double value) {
  if (p_EditType != uret_FrontCertificationDate) return;
  if (ZuviVeduvModelClass* front = CurrentFrontModel(model)) front->setCertificationDate(value);
}
