/*
 * Sets a whole number of a footing or the design method of its model, with undo and redo differing
 * only in the value passed to Apply.
 */
#include "DodeDizuEditIntegerCommand.h"

#include "FootEditCommandTarget.h"

void DodeDizuEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  foot_edit_command::ApplyToFootMark(model, p_MarkName, [&](DodeDizuModelClass& foot, DodeDizuMemberClass& m) {
    switch (p_EditType) {
      case uret_FootMarkDesignMethod:
        // Concerns the whole model, not just the footing found; the mask takes 258 as 2.
        foot_edit_command::ChangeFootDesignMethod(model, foot, value & 0xFF);
        break;
      case uret_FootFootingType:
        m.setFootingType(ElementShapeTypeSet(value & 0xFF));
        break;
      case uret_FootNumberOfMembers:
        m.setNumberOf(value);
        break;
      default:
        break;
    }
  });
}

void DodeDizuEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void DodeDizuEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
