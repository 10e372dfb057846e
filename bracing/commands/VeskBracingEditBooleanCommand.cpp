/*
 * Switches one neighbouring-level flag of the plan as an undo step. The constructor remembers the
 * current wall's name; Execute and Reverse run the base class first and then Apply, which sets the
 * flag and selects that wall again. FlagOf and SetFlag are static, so a recorder can read and
 * change the same flag without going through a command.
 */
#include "VeskBracingEditBooleanCommand.h"

#include "VeskBracingEditObjectCommand.h"
#include "VeskBracingModel.h"

VeskBracingEditBooleanCommand::VeskBracingEditBooleanCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditBooleanCommand(model, editType) {
  const VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(model);
  const VeskBracingWallDataClass* wall = plan ? plan->currentWallData() : nullptr;
  // A name and not a pointer, because restoring a whole plan replaces its wall objects. Empty
  // means that no wall was current.
  p_MarkName = wall ? wall->name() : QString();
}

bool VeskBracingEditBooleanCommand::FlagOf(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType) {
  const VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(model);
  if (!plan) return false;
  switch (editType) {
    case uret_BracingShowLevelBelow: return plan->showLevelBelow();
    case uret_BracingShowLevelAbove: return plan->showLevelAbove();
    default: return false;
  }
}

void VeskBracingEditBooleanCommand::SetFlag(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType, bool value) {
  VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(model);
  if (!plan) return;
  switch (editType) {
    case uret_BracingShowLevelBelow: plan->setShowLevelBelow(value); break;
    case uret_BracingShowLevelAbove: plan->setShowLevelAbove(value); break;
    default: break;
  }
}

void VeskBracingEditBooleanCommand::Apply(IVeskJobModel* model, bool value) {
  VeskBracingModelClass* plan = VeskBracingEditObjectCommand::PlanOf(model);
  if (!plan) return;
  SetFlag(model, p_EditType, value);
  // Done after the flag, whatever its value; an empty name clears the current wall.
  VeskBracingEditObjectCommand::SelectWallByName(*plan, p_MarkName);
}

void VeskBracingEditBooleanCommand::Execute(IVeskJobModel* model) {
  VeskEditBooleanCommand::Execute(model);
  Apply(model, p_Redo);
}

void VeskBracingEditBooleanCommand::Reverse(IVeskJobModel* model) {
  VeskEditBooleanCommand::Reverse(model);
  Apply(model, p_Undo);
}
