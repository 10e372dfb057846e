/*
 * Changes one whole-number property of a span's material, either the material type itself or a
 * number held by its timber, steel or concrete data. The place of the span is recorded at
 * construction, and Execute and Reverse differ only in the value they send through Apply.
 */
#include "VeskCompMemberSpanEditIntegerCommand.h"

#include "VeskCompMaterialData.h"

VeskCompMemberSpanEditIntegerCommand::VeskCompMemberSpanEditIntegerCommand(IVeskJobModel* model,
                                                                           VeskUndoRedoEditTypeSet editType)
    : VeskEditIntegerCommand(model, editType) {
  // Name and axis are taken once, here, so making another span current before an undo does not
  // redirect the command.
  const comp_edit_command::SpanEditPlace place = comp_edit_command::CurrentSpanPlace(model);
  p_SpanName = place.spanName;
  p_LoadAxis = place.loadAxis;
}

void VeskCompMemberSpanEditIntegerCommand::Apply(IVeskJobModel* model, const qint32& value) {
  comp_edit_command::ApplyToSpanMaterial(model, p_MarkName, {p_SpanName, p_LoadAxis}, [&](VeskCompMaterialDataClass& m) {
    MemberSpanTimberDataClass* timber = m.timberData();
    MemberSpanSteelDataClass* steel = m.steelData();
    MemberSpanConcreteDataClass* concrete = m.concreteData();
    switch (p_EditType) {
      case uret_SpanMaterialType:
        // The range is tested before the cast to the enumeration: a value below smt_Timber or
        // above smt_Concrete leaves the material type as it was.
        if (value >= smt_Timber && value <= smt_Concrete) m.setSpanMaterialType(SpanMaterialTypeSet(value));
        break;
      case uret_TimberNumberOf:
        if (timber) timber->setNumberOf(value);
        break;
      case uret_TimberSpacing:
        if (timber) timber->setSpacing(value);
        break;
      case uret_StructuralApplication:
        if (timber) timber->setStructuralApplication(value);
        break;
      case uret_EMC:
        if (timber) timber->setEMC(value);
        break;
      case uret_SteelNumberOf:
        if (steel) steel->setNumberOf(value);
        break;
      case uret_SteelSpacing:
        if (steel) steel->setSpacing(value);
        break;
      case uret_ConcreteNumberOf:
        if (concrete) concrete->setNumberOf(value);
        break;
      case uret_ConcreteSpacing:
        if (concrete) concrete->setSpacing(value);
        break;
      default:
        break;
    }
  });
}

void VeskCompMemberSpanEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompMemberSpanEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
