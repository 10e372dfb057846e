#include "VeskUndoRedo.h"

void TCommand::TakeCurrentMark(IVeskJobModel* model) {
  if (!model) return;
  if (IVeskModuleModel* current = model->currentModel())
    if (IVeskMember* member = current->currentMember()) p_MarkName = member->markName();
}

VeskEditObjectCommand::VeskEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : p_EditType(editType) {
  TakeCurrentMark(model);
}

VeskEditCommand::VeskEditCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : p_EditType(editType) {
  TakeCurrentMark(model);
}

void TController::DoCommandImpl(std::unique_ptr<TCommand> command, int limit) {
  FU.push_back(std::move(command));
  // A limit of 0 still keeps the newest: its caller is about to fill it.
  const size_t keep = size_t(std::max(limit, 1));
  if (FU.size() > keep) FU.erase(FU.begin(), FU.end() - std::ptrdiff_t(keep));
  FR.clear();
}

void TController::Undo(IVeskJobModel* model) {
  if (FU.empty()) return;
  std::unique_ptr<TCommand> c = std::move(FU.back());
  FU.pop_back();
  c->Reverse(model);
  FR.push_back(std::move(c));
}

void TController::Redo(IVeskJobModel* model) {
  if (FR.empty()) return;
  std::unique_ptr<TCommand> c = std::move(FR.back());
  FR.pop_back();
  c->Execute(model);
  FU.push_back(std::move(c));
}

void TController::Clear() {
  while (!FU.empty()) FU.pop_back();
  while (!FR.empty()) FR.pop_back();
}
