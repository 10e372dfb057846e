#pragma once
// The snapshot a dialog of the bracing and framing-plan model takes before
// it changes anything: its bracing library, an item of the library, a list
// of the plan or its current item, put back when the dialog is cancelled.
// Its redo does nothing. A dialog takes it in InitialiseControls, on its
// own controller:
//   auto* c = undoController().DoCommand(
//       std::make_unique<VeskBracingEditorsCommand>(jobModel, urest_BracingWallDefinition), undoLimit());
//   c->SetUndoValue(jobModel);
#include "BracingLibraryUsers.h"
#include "VeskEditorsCommand.h"

class VeskBracingModelClass;

class VeskBracingEditorsCommand : public VeskEditorsCommand {
 public:
  VeskBracingEditorsCommand(VeskObjectClass* jobModel, int editorsType);

  // The snapshot of what the kind names, taken now; nothing without a
  // bracing model, without the object or for a kind not of this command.
  void SetUndoValue(VeskObjectClass* jobModel);
  // Puts the snapshot back into what the kind names now.
  void Reverse(IVeskJobModel* model) override;
  bool hasBracingSnapshot() const { return p_Taken; }

  // The bracing model of a job model, none without.
  static VeskBracingModelClass* BracingModelOf(VeskObjectClass* jobModel);
  // The kinds this command takes, from the whole library to a blocking.
  static bool IsBracingKind(int editorsType);

  // What the walls and voids linked when the whole library was taken: the
  // library read back is new objects, bound again by these names.
  bracing_library_users::PlanLinkedNames p_LinkedNames;

 private:
  bool p_Taken = false;
};
