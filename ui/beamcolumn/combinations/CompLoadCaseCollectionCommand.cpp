/*
 * Saves one axis's load cases of a mark into the undo stream and reads them back on Reverse.
 * SetUndoValue must run before the edits, and both steps look the member up by name instead of
 * keeping a pointer.
 */
#include "CompLoadCaseCollectionCommand.h"

#include "VeskCompEditorsCommand.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskModel.h"

CompLoadCaseCollectionCommand::CompLoadCaseCollectionCommand(IVeskJobModel* model, LoadAxisTypeSet axis)
    : p_Axis(axis) {
  TakeCurrentMark(model);
}

// Any axis other than lat_YAxis gives the X collection.
VeskCompLoadCaseCollectionClass* CompLoadCaseCollectionCommand::CollectionOf(VeskCompMemberClass* member,
                                                                            LoadAxisTypeSet axis) {
  if (!member) return nullptr;
  return axis == lat_YAxis ? member->LCCollectionY() : member->LCCollectionX();
}

void CompLoadCaseCollectionCommand::SetUndoValue(IVeskJobModel* model) {
  VeskCompLoadCaseCollectionClass* cases =
      CollectionOf(FindCompMember(dynamic_cast<VeskObjectClass*>(model), p_MarkName), p_Axis);
  // Records whether the stream was filled, so that Reverse does not read from an empty one.
  p_Taken = cases != nullptr;
  if (p_Taken) cases->SaveIt(p_UndoStream);
}

void CompLoadCaseCollectionCommand::Reverse(IVeskJobModel* model) {
  auto* jobModel = dynamic_cast<VeskObjectClass*>(model);
  VeskCompMemberClass* member = FindCompMember(jobModel, p_MarkName);
  VeskCompLoadCaseCollectionClass* cases = CollectionOf(member, p_Axis);
  if (!p_Taken || !cases) return;
  cases->RestoreItUndoRedo(p_UndoStream);
  if (auto* job = dynamic_cast<VeskModelClass*>(jobModel); job && job->compModel())
    job->compModel()->setCurrentMember(member);
}
