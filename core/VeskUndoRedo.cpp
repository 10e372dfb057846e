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
  FR.clear();
  for (Mark& m : FMarks) m.limit = limit;
  // Trimming would shift the marks: it waits until the last is released.
  if (FMarks.empty()) Trim(limit);
}

void TController::Trim(int limit) {
  // A limit of 0 still keeps the newest: its caller is about to fill it.
  const size_t keep = size_t(std::max(limit, 1));
  if (FU.size() > keep) FU.erase(FU.begin(), FU.end() - std::ptrdiff_t(keep));
}

void TController::SetMark() {
  Mark m;
  m.undoCount = FU.size();
  m.redo = std::move(FR);
  FR.clear();
  FMarks.push_back(std::move(m));
}

void TController::ReleaseMark() {
  if (FMarks.empty()) return;
  Mark m = std::move(FMarks.back());
  FMarks.pop_back();
  // The redo stack is empty at the mark and Undo stops there: anything
  // above the mark or on the redo stack was pushed after it.
  const bool pushed = FU.size() > m.undoCount || !FR.empty();
  if (!pushed)
    FR = std::move(m.redo);
  else if (FMarks.empty())
    Trim(m.limit);
}

void TController::TruncateToMark() {
  if (FMarks.empty()) return;
  Mark m = std::move(FMarks.back());
  FMarks.pop_back();
  while (FU.size() > m.undoCount) FU.pop_back();
  FR = std::move(m.redo);
}

void TController::Undo(IVeskJobModel* model) {
  if (FU.empty()) return;
  if (!FMarks.empty() && FU.size() <= FMarks.back().undoCount) return;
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
  FMarks.clear();
  while (!FU.empty()) FU.pop_back();
  while (!FR.empty()) FR.pop_back();
}
