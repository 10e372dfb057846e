/*
 * Begin fills p_Command and Finish moves it out whatever the outcome, so a second Finish finds
 * nothing and returns null.
 */
#include "VeskPendingEditCommand.h"

#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"

VeskPendingEditCommand::VeskPendingEditCommand() = default;
VeskPendingEditCommand::~VeskPendingEditCommand() = default;

void VeskPendingEditCommand::Begin(IVeskJobModel* model, VeskUndoRedoEditTypeSet kind) {
  p_Command.reset();
  p_Model = model;
  // Without a current module no command is made, and Finish then returns null even for a kept
  // edit.
  if (!CurrentModuleModel(model)) return;
  p_Command = std::make_unique<VeskCommonEditObjectCommand>(model, kind);
  p_Command->SetUndoValue(model);
}

VeskCommonEditObjectCommand* VeskPendingEditCommand::Finish(bool kept, int limit) {
  std::unique_ptr<VeskCommonEditObjectCommand> command = std::move(p_Command);
  if (!command || !kept) return nullptr;
  command->SetRedoValue(p_Model);
  return VeskModuleUndoController().DoCommand(std::move(command), limit);
}
