/*
 * Makes the item current in the plan before recording, then sets the new command's undo value from
 * the job; a missing plan or item returns before either step.
 */
#include "VeskItemDialogSnapshot.h"

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"

void TakeItemSnapshot(TFormVeskBaseEmptyEditor& dialog, VeskObjectClass* item, int kind) {
  auto* job = dynamic_cast<VeskObjectClass*>(dialog.veskModel());
  VeskBracingModelClass* m = VeskBracingEditorsCommand::BracingModelOf(job);
  if (!m || !item) return;
  m->setCurrentDrawingItem(item);
  auto* command = dialog.undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, kind), dialog.undoLimit());
  command->SetUndoValue(job);
}
