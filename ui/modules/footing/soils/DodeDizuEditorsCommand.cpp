/*
 * Keeps a snapshot of the soil library or of its current soil in the undo stream and restores it
 * from there. SetUndoValue has to run before Reverse, which does nothing while the stream is
 * empty.
 */
#include "DodeDizuEditorsCommand.h"

#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskModel.h"

namespace {

VeskObjectClass* SnapshotTarget(VeskObjectClass* jobModel, int editorsType) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  auto* foot = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  if (!foot || !foot->soilStrataData()) return nullptr;
  if (editorsType == urest_FootSoilStrataData) return foot->soilStrataData();
  return editorsType == urest_FootSoilData ? foot->soilStrataData()->currentSoil() : nullptr;
}

}  // namespace

DodeDizuEditorsCommand::DodeDizuEditorsCommand(VeskObjectClass* /*jobModel*/, int editorsType)
    : p_EditorsType(editorsType) {}

void DodeDizuEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  p_UndoStream.Clear();
  if (VeskObjectClass* target = SnapshotTarget(jobModel, p_EditorsType)) target->SaveIt(p_UndoStream);
}

void DodeDizuEditorsCommand::Reverse(IVeskJobModel* model) {
  if (p_UndoStream.size() == 0) return;
  // The target is looked up anew, so after a soil snapshot currentSoil must still be the soil that
  // was saved.
  if (VeskObjectClass* target = SnapshotTarget(dynamic_cast<VeskObjectClass*>(model), p_EditorsType))
    target->RestoreItUndoRedo(p_UndoStream);
}
