/*
 * Keeps a plan edit as two memory streams and reads one of them back into the plan on Undo or
 * Redo. The edit type chooses between points and whole plan in both Take and Restore, so the two
 * switches must handle the same kinds in matching formats. SetUndoValue has to run before the edit
 * and SetRedoValue after it. TakePlan and RestorePlanAsTaken work without a command, for bringing
 * back a plan whose edit failed.
 */
#include "VeskBracingEditObjectCommand.h"

#include "VeskBracingModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskModel.h"

namespace {

// Puts the library back however the snapshot ends.
struct LibraryAside {
  // Moves the library out of the plan, so SaveIt finds none to write; the destructor hands it back
  // even when SaveIt raises.
  explicit LibraryAside(VeskBracingModelClass& plan) : plan(plan), library(plan.takeCommonDataCollection()) {}
  ~LibraryAside() { plan.setCommonDataCollection(std::move(library)); }
  LibraryAside(const LibraryAside&) = delete;
  LibraryAside& operator=(const LibraryAside&) = delete;
  VeskBracingModelClass& plan;
  std::unique_ptr<VeskCommonDataCollectionClass> library;
};

QString CurrentWallName(IVeskJobModel* model) {
  const VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(model);
  const VeskBracingWallDataClass* wall = plan ? plan->currentWallData() : nullptr;
  return wall ? wall->name() : QString();
}

}  // namespace

VeskBracingEditObjectCommand::VeskBracingEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditObjectCommand(model, editType) {
  p_MarkName = CurrentWallName(model);
}

VeskBracingModelClass* VeskBracingEditObjectCommand::PlanOf(IVeskJobModel* model) {
  // Either cast can fail: a null model, a model of another class or a job without a plan all give
  // null, which the methods here take as nothing to do.
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

void VeskBracingEditObjectCommand::TakePlan(VeskBracingModelClass& plan, VeskMemoryStream& stream) {
  LibraryAside aside(plan);
  stream.Clear();
  plan.SaveIt(stream);
}

void VeskBracingEditObjectCommand::RestorePlanAsTaken(VeskBracingModelClass& plan, VeskMemoryStream& stream) {
  // The snapshot holds no library: the plan keeps its own and links to it.
  plan.RestoreItAsTaken(stream);
}

void VeskBracingEditObjectCommand::SelectWallByName(VeskBracingModelClass& plan, const QString& name) {
  // The empty name is caught before the lookup, so a wall that has no name cannot be picked by
  // accident.
  plan.setCurrentWallData(name.isEmpty() ? nullptr : plan.GetWallDataByName(name));
}

void VeskBracingEditObjectCommand::Take(IVeskJobModel* model, VeskMemoryStream& stream) {
  VeskBracingModelClass* plan = PlanOf(model);
  if (!plan) return;
  switch (p_EditType) {
    case uret_BracingNodes:
      stream.Clear();
      plan->SaveItUndoRedoNodes(stream);
      break;
    case uret_BracingModel: TakePlan(*plan, stream); break;
    default: break;
  }
}

void VeskBracingEditObjectCommand::Restore(IVeskJobModel* model, VeskMemoryStream& stream) {
  VeskBracingModelClass* plan = PlanOf(model);
  if (!plan) return;
  // An empty stream means that side was not taken: the plan's contents stay, and only the wall
  // selection is renewed.
  if (stream.size() > 0) switch (p_EditType) {
      case uret_BracingNodes: plan->RestoreItUndoRedoNodes(stream); break;
      case uret_BracingModel:
        plan->RestoreItUndoRedo(stream);
        plan->SetModified();
        break;
      default: break;
    }
  // The lookup is made on the restored plan: its walls are new objects.
  SelectWallByName(*plan, p_MarkName);
}

void VeskBracingEditObjectCommand::SetUndoValue(IVeskJobModel* model) { Take(model, p_UndoStream); }
void VeskBracingEditObjectCommand::SetRedoValue(IVeskJobModel* model) { Take(model, p_RedoStream); }

void VeskBracingEditObjectCommand::Execute(IVeskJobModel* model) {
  VeskEditObjectCommand::Execute(model);
  Restore(model, p_RedoStream);
}

void VeskBracingEditObjectCommand::Reverse(IVeskJobModel* model) {
  VeskEditObjectCommand::Reverse(model);
  Restore(model, p_UndoStream);
}
