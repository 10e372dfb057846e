/*
 * Finds the footing and beam/column models behind a job interface with checked casts, and pushes a
 * dialog's one snapshot command on its undo controller.
 */
#include "DodeDizuFootingSnapshot.h"

#include "DodeDizuEditorsCommand.h"
#include "DodeDizuModel.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

DodeDizuModelClass* FootModelOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  if (!job) return nullptr;
  // The job's own footing model comes first; the current model is tried when that one is absent or
  // of another type.
  if (auto* foot = dynamic_cast<DodeDizuModelClass*>(job->footModel())) return foot;
  return dynamic_cast<DodeDizuModelClass*>(job->currentModel());
}

VeskCompModelClass* CompModelOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void TakeFootingSnapshot(TFormVeskBaseEmptyEditor& dialog, FootingSnapshotKind kind) {
  auto* job = dynamic_cast<VeskModelClass*>(dialog.veskModel());
  if (!job || !FootModelOf(job)) return;
  const int editors = kind == FootingSnapshotKind::CurrentMember ? urest_FootMember : urest_FootLoadCollection;
  auto* command =
      dialog.undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(job, editors), dialog.undoLimit());
  // DoCommand takes over the command, so the undo side is filled through the pointer it hands
  // back.
  command->SetUndoValue(job);
}
