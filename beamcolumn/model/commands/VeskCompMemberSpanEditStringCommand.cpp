/*
 * Stores one material name, such as a grade or size, in the timber, steel or concrete data of a
 * span. The constructor fixes which span is meant, and Execute and Reverse send the new or the old
 * text through the same Apply, so both directions reach the same setter.
 */
#include "VeskCompMemberSpanEditStringCommand.h"

#include "VeskCompMaterialData.h"

VeskCompMemberSpanEditStringCommand::VeskCompMemberSpanEditStringCommand(IVeskJobModel* model,
                                                                         VeskUndoRedoEditTypeSet editType)
    : VeskEditStringCommand(model, editType) {
  // Captured now because the current span may be a different one by the time the command is undone
  // or redone.
  const comp_edit_command::SpanEditPlace place = comp_edit_command::CurrentSpanPlace(model);
  p_SpanName = place.spanName;
  p_LoadAxis = place.loadAxis;
}

void VeskCompMemberSpanEditStringCommand::Apply(IVeskJobModel* model, const QString& value) {
  comp_edit_command::ApplyToSpanMaterial(model, p_MarkName, {p_SpanName, p_LoadAxis}, [&](VeskCompMaterialDataClass& m) {
    MemberSpanTimberDataClass* timber = m.timberData();
    MemberSpanSteelDataClass* steel = m.steelData();
    MemberSpanConcreteDataClass* concrete = m.concreteData();
    // Steel and concrete share setter names, so the edit type alone decides which object gets the
    // text: both grade kinds call setMaterialGradeName, one on steel and one on concrete. A
    // command writes a single name; the related names are not touched here.
    switch (p_EditType) {
      case uret_TimberMaterial:
        if (timber) timber->setMaterialMGDWName(value);
        break;
      case uret_TimberGrade:
        if (timber) timber->setMaterialGradeName(value);
        break;
      case uret_DepthDimension:
        if (timber) timber->setMaterialDepthName(value);
        break;
      case uret_WidthDimension:
        if (timber) timber->setMaterialWidthName(value);
        break;
      case uret_ManufacturedCode:
        if (timber) timber->setMaterialCodeName(value);
        break;
      case uret_SteelMaterial:
        if (steel) steel->setMaterialMSGName(value);
        break;
      case uret_SteelMaterialSize:
        if (steel) steel->setMaterialSGName(value);
        break;
      case uret_SteelMaterialGrade:
        if (steel) steel->setMaterialGradeName(value);
        break;
      case uret_ConcreteMaterial:
        if (concrete) concrete->setMaterialMSGName(value);
        break;
      case uret_ConcreteMaterialSize:
        if (concrete) concrete->setMaterialSGName(value);
        break;
      case uret_ConcreteMaterialGrade:
        if (concrete) concrete->setMaterialGradeName(value);
        break;
      default:
        break;
    }
  });
}

void VeskCompMemberSpanEditStringCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompMemberSpanEditStringCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
