/*
 * Sets one flag of a footing. Execute hands Apply the redo value and Reverse the undo value, and
 * the edit kind picks the setter, so both directions run the same code.
 */
#include "DodeDizuEditBooleanCommand.h"

#include "FootEditCommandTarget.h"

void DodeDizuEditBooleanCommand::Apply(IVeskJobModel* model, bool value) {
  foot_edit_command::ApplyToFootMark(model, p_MarkName, [&](DodeDizuModelClass&, DodeDizuMemberClass& m) {
    switch (p_EditType) {
      case uret_FootLockDepth:
        m.setLockDepth(value);
        break;
      case uret_FootModifyDepth:
        m.setModifyDepth(value);
        break;
      case uret_FootCheckForUpLift:
        m.setCheckForUpLift(value);
        break;
      case uret_FootCheckAsLateral:
        m.setCheckAsLateral(value);
        break;
      case uret_FootIncludeWtFooting:
        m.setIncludeWtFooting(value);
        break;
      case uret_FootCheckSkinFriction:
        m.setCheckSkinFriction(value);
        break;
      case uret_FootAutoSelect:
        m.setAutoSelect(value);
        break;
      // A kind that is no flag of a footing sets nothing, yet the footing found still becomes the
      // current one.
      default:
        break;
    }
  });
}

void DodeDizuEditBooleanCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void DodeDizuEditBooleanCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
