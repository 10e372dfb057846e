/*
 * Execute and Reverse share one path here: they pass p_Redo or p_Undo to Apply, which picks the
 * member setter from p_EditType.
 */
#include "VeskCompEditBooleanCommand.h"

#include "CompEditCommandTarget.h"
#include "VeskCompMember.h"

// The value is written through the member's setter inside the lambda, which ApplyToMark runs only
// when the mark is found. An edit type without a case changes no property, yet the member still
// becomes current.
void VeskCompEditBooleanCommand::Apply(IVeskJobModel* model, bool value) {
  comp_edit_command::ApplyToMark(model, p_MarkName, [&](VeskCompMemberClass& m) {
    switch (p_EditType) {
      case uret_ApplySameSpan:
        m.setApplySameSpan(value);
        break;
      case uret_IsColumn:
        m.setIsColumn(value);
        break;
      case uret_ApplyMaterialToAllSpans:
        m.setApplyMaterialToAllSpans(value);
        break;
      case uret_AnalyseLoadsOnly:
        m.setAnalyseLoadsOnly(value);
        break;
      case uret_TransferAxial:
        m.setTransferAxial(value);
        break;
      case uret_UseVeskDLDLoadStructure:
        m.setUseVeskDLDLoadStructure(value);
        break;
      case uret_ContinuesBeam:
        m.setContinuousBeam(value);
        break;
      case uret_ShowFFInSchedule:
        m.setShowFFInSchedule(value);
        break;
      default:
        break;
    }
  });
}

void VeskCompEditBooleanCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompEditBooleanCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
