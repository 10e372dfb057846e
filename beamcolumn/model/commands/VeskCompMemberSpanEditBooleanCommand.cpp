/*
 * Sets one yes/no property in the timber or steel data of a span. The constructor records the name
 * and load axis of the current span; Execute and Reverse later give Apply the redo or undo value,
 * and p_EditType picks the setter inside the callback handed to ApplyToSpanMaterial.
 */
#include "VeskCompMemberSpanEditBooleanCommand.h"

#include "VeskCompMaterialData.h"

VeskCompMemberSpanEditBooleanCommand::VeskCompMemberSpanEditBooleanCommand(IVeskJobModel* model,
                                                                           VeskUndoRedoEditTypeSet editType)
    : VeskEditBooleanCommand(model, editType) {
  const comp_edit_command::SpanEditPlace place = comp_edit_command::CurrentSpanPlace(model);
  p_SpanName = place.spanName;
  p_LoadAxis = place.loadAxis;
}

void VeskCompMemberSpanEditBooleanCommand::Apply(IVeskJobModel* model, const bool& value) {
  comp_edit_command::ApplyToSpanMaterial(model, p_MarkName, {p_SpanName, p_LoadAxis}, [&](VeskCompMaterialDataClass& m) {
    MemberSpanTimberDataClass* timber = m.timberData();
    MemberSpanSteelDataClass* steel = m.steelData();
    // A new edit type needs a case of its own, since default drops the value without a message. A
    // case whose timber or steel pointer is null writes nothing either.
    switch (p_EditType) {
      case uret_TimberLaminateHorizontally:
        if (timber) timber->setLaminateHorizontally(value);
        break;
      case uret_SteelLaminateHorizontally:
        if (steel) steel->setLaminateHorizontally(value);
        break;
      case uret_TimberRemainGreen:
        if (timber) timber->setTimberRemainGreen(value);
        break;
      case uret_PoleShaved:
        if (timber) timber->setPoleShaved(value);
        break;
      default:
        break;
    }
  });
}

void VeskCompMemberSpanEditBooleanCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompMemberSpanEditBooleanCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
