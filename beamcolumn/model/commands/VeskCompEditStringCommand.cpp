/*
 * Puts the redo or undo text back through the member setter chosen by p_EditType. The text is
 * handed over as stored, with no parsing or check here, so an empty string reaches the setter too.
 */
#include "VeskCompEditStringCommand.h"

#include "CompEditCommandTarget.h"
#include "VeskCompMember.h"

void VeskCompEditStringCommand::Apply(IVeskJobModel* model, const QString& value) {
  comp_edit_command::ApplyToMark(model, p_MarkName, [&](VeskCompMemberClass& m) {
    switch (p_EditType) {
      case uret_lengthXAxis:
        m.setBM_lengthXAxis(value);
        break;
      case uret_lengthYAxis:
        m.setBM_lengthYAxis(value);
        break;
      case uret_LoadAreaEquation:
        m.setLoadAreaEquation(value);
        break;
      default:
        break;
    }
  });
}

void VeskCompEditStringCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompEditStringCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
