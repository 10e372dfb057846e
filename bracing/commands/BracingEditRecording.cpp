/*
 * Runs a plan edit between two snapshots and leaves either one finished command on the controller
 * or none. The entry points find the plan, build their own type of command and hand Record three
 * callables: one fills the undo side, one makes the edit, one fills the redo side. Record pushes
 * the command first, so the callables work on the object the controller already holds. A refused
 * edit and a raised one both cut the stacks back to the mark, but only the raised one puts the
 * plan back.
 */
#include "BracingEditRecording.h"

#include <memory>

#include "VeskBracingModel.h"

namespace {

// Pushes the command inside a mark of the controller so that a failed
// edit takes it off again with the redo stack it dropped.
template <class Command, class Before, class Edit, class After>
Command* Record(TController& controller, VeskBracingModelClass& plan, std::unique_ptr<Command> command, int undoDepth,
                Before before, Edit edit, After after) {
  // Taken for every type of command: a command's own undo value may hold just the points or one
  // flag, too little to bring back a plan the edit left half changed.
  VeskMemoryStream guard;
  VeskBracingEditObjectCommand::TakePlan(plan, guard);
  controller.SetMark();
  Command* pushed = controller.DoCommand(std::move(command), undoDepth);
  try {
    before(*pushed);
    // The plan is not restored on this path, so an edit may answer false only if it left the plan
    // untouched.
    if (!edit()) {
      controller.TruncateToMark();
      return nullptr;
    }
    after(*pushed);
  } catch (...) {
    VeskBracingEditObjectCommand::RestorePlanAsTaken(plan, guard);
    controller.TruncateToMark();
    throw;
  }
  controller.ReleaseMark();
  return pushed;
}

}  // namespace

VeskBracingEditObjectCommand* RecordBracingEdit(TController& controller, IVeskJobModel* jobModel,
                                                VeskUndoRedoEditTypeSet kind, int undoDepth,
                                                const std::function<bool(VeskBracingModelClass&)>& edit) {
  VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(jobModel);
  if (!plan) return nullptr;
  return Record(
      controller, *plan, std::make_unique<VeskBracingEditObjectCommand>(jobModel, kind), undoDepth,
      [jobModel](VeskBracingEditObjectCommand& c) { c.SetUndoValue(jobModel); }, [&] { return edit(*plan); },
      [jobModel](VeskBracingEditObjectCommand& c) { c.SetRedoValue(jobModel); });
}

VeskBracingEditBooleanCommand* RecordBracingFlag(TController& controller, IVeskJobModel* jobModel,
                                                 VeskUndoRedoEditTypeSet kind, int undoDepth, bool value) {
  VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(jobModel);
  if (!plan) return nullptr;
  const bool was = VeskBracingEditBooleanCommand::FlagOf(jobModel, kind);
  // Compared before Record is entered, so setting a flag to the value it has does not touch the
  // redo stack.
  if (was == value) return nullptr;
  return Record(
      controller, *plan, std::make_unique<VeskBracingEditBooleanCommand>(jobModel, kind), undoDepth,
      [was](VeskBracingEditBooleanCommand& c) { c.SetUndoValue(was); },
      [&] {
        VeskBracingEditBooleanCommand::SetFlag(jobModel, kind, value);
        return true;
      },
      [value](VeskBracingEditBooleanCommand& c) { c.SetRedoValue(value); });
}

VeskBracingLibraryCommand* RecordBracingLibraryEdit(TController& controller, IVeskJobModel* jobModel, int undoDepth,
                                                    const QString& databaseFolder,
                                                    const std::function<bool(VeskBracingModelClass&)>& edit) {
  VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(jobModel);
  if (!plan) return nullptr;
  // Filled by the before step and read only when the edit raises; Record runs them in that order,
  // so it is set by then.
  VeskBracingLibraryCommand* taken = nullptr;
  return Record(
      controller, *plan, std::make_unique<VeskBracingLibraryCommand>(jobModel, databaseFolder), undoDepth,
      [&](VeskBracingLibraryCommand& c) {
        c.SetUndoValue(jobModel);
        taken = &c;
      },
      [&] {
        // This catch runs ahead of the one in Record, while the command that holds the library
        // snapshot is still alive.
        try {
          return edit(*plan);
        } catch (...) {
          // Before the plan is put back: it links to the library by name.
          taken->RestoreLibraryBefore(jobModel);
          throw;
        }
      },
      [jobModel](VeskBracingLibraryCommand& c) { c.SetRedoValue(jobModel); });
}
