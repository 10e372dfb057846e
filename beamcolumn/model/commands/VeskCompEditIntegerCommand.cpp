/*
 * Sends the redo or undo number through one switch to the member's setter.
 */
#include "VeskCompEditIntegerCommand.h"

#include "CompEditCommandTarget.h"
#include "VeskCompMember.h"

void VeskCompEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  comp_edit_command::ApplyToMark(model, p_MarkName, [&](VeskCompMemberClass& m) {
    switch (p_EditType) {
      case uret_Spacing:
        m.setSpacing(value);
        break;
      case uret_MarkDesignMethod:
        // Only the low byte reaches the design method set: 258 (0x102) becomes 2, and -1 becomes
        // 255.
        m.setMarkDesignMethod(DesignMethodTypeSet(value & 0xFF));
        break;
      default:
        break;
    }
  });
}

void VeskCompEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
