/*
 * Saves one object to a stream and reads it back on Reverse. The editors type picks the part saved
 * in SetUndoValue and the part restored in Reverse, so a kind added to one needs its match in the
 * other. Without a snapshot Reverse does no more than the base command.
 */
#include "VeskEditorsCommand.h"

#include "VeskClientCollection.h"
#include "VeskJob.h"
#include "VeskModel.h"

VeskEditorsCommand::VeskEditorsCommand(VeskObjectClass* object, int editorsType) : p_EditorsType(editorsType) {
  if (auto* model = dynamic_cast<VeskModelClass*>(object)) TakeCurrentMark(model);
}

void VeskEditorsCommand::Execute(IVeskJobModel* model) { VeskCommand::Execute(model); }

void VeskEditorsCommand::SetUndoValue(VeskObjectClass* object) {
  // Cleared first, so a null or unfitting object leaves no earlier snapshot behind.
  p_Object = nullptr;
  p_UndoStream = VeskMemoryStream();
  if (!object) return;
  auto* model = dynamic_cast<VeskModelClass*>(object);
  if ((p_EditorsType == urest_ClientCollection && dynamic_cast<VeskClientCollectionClass*>(object)) ||
      (p_EditorsType == urest_VeskJob && dynamic_cast<VeskJobClass*>(object))) {
    object->SaveIt(p_UndoStream);
  } else if (model && p_EditorsType == urest_ModelSystemData && model->modelSystemData()) {
    // The job model's own settings and revisions are snapshot whether or
    // not a module model is current: Cancel must always put them back.
    model->modelSystemData()->SaveIt(p_UndoStream);
  } else if (model && p_EditorsType == urest_VeskRevision) {
    model->SaveItUndoRedoRevisions(p_UndoStream);
  } else {
    return;
  }
  // Kept as a plain pointer, so the object must still exist when Reverse runs.
  p_Object = object;
}

void VeskEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskCommand::Reverse(model);
  if (!p_Object) return;
  // Reading starts at the beginning, also when Reverse runs again.
  p_UndoStream.Seek(0);
  auto* jobModel = dynamic_cast<VeskModelClass*>(p_Object);
  if (jobModel && p_EditorsType == urest_ModelSystemData)
    jobModel->modelSystemData()->RestoreItUndoRedo(p_UndoStream);
  else if (jobModel && p_EditorsType == urest_VeskRevision)
    jobModel->RestoreItUndoRedoRevisions(p_UndoStream);
  else
    p_Object->RestoreItUndoRedo(p_UndoStream);
}
