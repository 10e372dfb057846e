#pragma once
// The one way a plan edit is recorded, at every site of the plan editor:
// the command is pushed with the settings' undo depth, the snapshot taken
// before, the edit made, the snapshot taken after. An edit that raises
// puts the plan back as it was before (byte for byte), leaves no command
// and the undo and redo stacks as they were, and raises again for its
// caller to tell.
#include <functional>

#include "VeskBracingEditBooleanCommand.h"
#include "VeskBracingEditObjectCommand.h"
#include "VeskBracingLibraryCommand.h"

class VeskBracingModelClass;

// An edit of the points (uret_BracingNodes) or of the whole plan
// (uret_BracingModel); the edit answers whether it changed anything (a
// dialog closed with Cancel did not: it leaves no command). Without a plan
// nothing is edited nor recorded (none); otherwise the command pushed.
VeskBracingEditObjectCommand* RecordBracingEdit(TController& controller, IVeskJobModel* jobModel,
                                                VeskUndoRedoEditTypeSet kind, int undoDepth,
                                                const std::function<bool(VeskBracingModelClass&)>& edit);

// A flag of the plan set to value (uret_BracingShowLevelBelow, ..Above);
// a value the flag already has records nothing (none).
VeskBracingEditBooleanCommand* RecordBracingFlag(TController& controller, IVeskJobModel* jobModel,
                                                 VeskUndoRedoEditTypeSet kind, int undoDepth, bool value);

// A dialog's edit of the whole plan that may change its bracing library
// too, as one command: the library is written to its file in
// databaseFolder whenever Undo or Redo puts another one back. An edit that
// raises puts the library back as well as the plan.
VeskBracingLibraryCommand* RecordBracingLibraryEdit(TController& controller, IVeskJobModel* jobModel, int undoDepth,
                                                    const QString& databaseFolder,
                                                    const std::function<bool(VeskBracingModelClass&)>& edit);
