/*
 * Undo and redo share one routine: Execute and Reverse call Apply with the old and new text
 * swapped, and Apply finds the member by mark, sets the text and passes the member on as current.
 */
#include "VeskCommonEditStringCommand.h"

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"

VeskCommonEditStringCommand::VeskCommonEditStringCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditStringCommand(model, editType) {}

void VeskCommonEditStringCommand::Apply(IVeskJobModel* model, const QString& from, const QString& to) {
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  if (!module) return;
  VeskMemberClass* member = nullptr;
  if (p_EditType == uret_MarkName) {
    member = module->GetMemberByMarkName(from);
    if (member) {
      // Copied before setMarkName, because the alternatives are renamed from the old mark.
      const QString old = member->markName();
      member->setMarkName(to);
      module->RenameAlternativeMembers(member, old);
    }
  } else {
    member = module->GetMemberByMarkName(p_MarkName);
    if (member && p_EditType == uret_Description) member->setDescription(to);
    if (member && p_EditType == uret_Note) member->setNote(to);
  }
  // A mark that is not found passes null here.
  module->setCurrentMember(member);
}

void VeskCommonEditStringCommand::Execute(IVeskJobModel* model) { Apply(model, p_Undo, p_Redo); }

void VeskCommonEditStringCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Redo, p_Undo); }
