/*
 * Carries the job's and the current module's settings as two pairs of memory streams, one pair
 * taken before a change and one after. Take fills a pair and Put restores it; the public methods
 * differ in which pair they pass and whether the marks are set to be calculated again. An empty
 * stream stands for settings that could not be taken.
 */
#include "VeskModelSettingsCommand.h"

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonModelSystemData.h"
#include "VeskModel.h"
#include "VeskModelSystemData.h"

VeskModelSettingsCommand::VeskModelSettingsCommand(IVeskJobModel* model)
    : VeskEditObjectCommand(model, uret_ModelSettings) {}

void VeskModelSettingsCommand::Take(IVeskJobModel* model, VeskMemoryStream& job, VeskMemoryStream& module) {
  // Starting from fresh streams drops an earlier snapshot, and a model without settings then
  // leaves size 0, which Put skips.
  job = VeskMemoryStream();
  module = VeskMemoryStream();
  if (auto* jobModel = dynamic_cast<VeskModelClass*>(model); jobModel && jobModel->modelSystemData())
    jobModel->modelSystemData()->SaveIt(job);
  if (VeskCommonBaseModelClass* m = CurrentModuleModel(model); m && m->modelSystemData())
    m->modelSystemData()->SaveIt(module);
}

void VeskModelSettingsCommand::Put(IVeskJobModel* model, VeskMemoryStream& job, VeskMemoryStream& module,
                                       bool marks) {
  auto* jobModel = dynamic_cast<VeskModelClass*>(model);
  if (jobModel && jobModel->modelSystemData() && job.size() > 0) {
    // Read before the restore overwrites it. PutBack passes marks as false, so there the restored
    // code stands.
    const MaterialCodeTypeSet code = jobModel->materialCodeType();
    jobModel->modelSystemData()->RestoreItUndoRedo(job);
    // The material code stays with the libraries loaded for it: an undo
    // cannot load the other code's libraries, and marks must never be
    // checked against one code with the other's materials.
    if (marks && jobModel->materialCodeType() != code) jobModel->modelSystemData()->setMaterialCodeType(code);
  }
  VeskCommonBaseModelClass* m = CurrentModuleModel(model);
  if (!m) return;
  if (m->modelSystemData() && module.size() > 0) m->modelSystemData()->RestoreItUndoRedo(module);
  if (!marks) return;
  // Every result was worked out under the settings now gone.
  for (const auto& mark : m->memberList()) mark->SetToCalculate();
}

void VeskModelSettingsCommand::SetUndoValue(IVeskJobModel* model) { Take(model, p_UndoStream, p_UndoModule); }
void VeskModelSettingsCommand::SetRedoValue(IVeskJobModel* model) { Take(model, p_RedoStream, p_RedoModule); }
void VeskModelSettingsCommand::Execute(IVeskJobModel* model) { Put(model, p_RedoStream, p_RedoModule, true); }
void VeskModelSettingsCommand::Reverse(IVeskJobModel* model) { Put(model, p_UndoStream, p_UndoModule, true); }
void VeskModelSettingsCommand::PutBack(IVeskJobModel* model) { Put(model, p_UndoStream, p_UndoModule, false); }

// Compares the saved bytes, so it means something only after both SetUndoValue and SetRedoValue
// have run.
bool VeskModelSettingsCommand::changed() const {
  return p_UndoStream.data() != p_RedoStream.data() || p_UndoModule.data() != p_RedoModule.data();
}
