/*
 * Sets the schedule index of the mark named p_MarkName in the current module. Execute and Reverse
 * share Apply and differ in the value passed, p_Redo or p_Undo.
 */
#include "VeskCommonEditIntegerCommand.h"

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"

VeskCommonEditIntegerCommand::VeskCommonEditIntegerCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditIntegerCommand(model, editType) {}

void VeskCommonEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  if (!module) return;
  VeskMemberClass* member = module->GetMemberByMarkName(p_MarkName);
  if (member && p_EditType == uret_MemberSchedule) member->SetMemberScheduleIndex(value);
  // Also reached when the mark is not found; null is passed then.
  module->setCurrentMember(member);
}

void VeskCommonEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCommonEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
