/*
 * Writes p_Redo on Execute and p_Undo on Reverse through the same switch, so both directions use
 * the same member setter. An edit type outside the switch leaves the values alone.
 */
#include "VeskCompEditDoubleCommand.h"

#include "CompEditCommandTarget.h"
#include "VeskCompMember.h"

void VeskCompEditDoubleCommand::Apply(IVeskJobModel* model, double value) {
  comp_edit_command::ApplyToMark(model, p_MarkName, [&](VeskCompMemberClass& m) {
    switch (p_EditType) {
      case uret_Pitch:
        m.setPitch(value);
        break;
      case uret_MemberRotation:
        m.setMemberRotation(value);
        break;
      default:
        break;
    }
  });
}

void VeskCompEditDoubleCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompEditDoubleCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
