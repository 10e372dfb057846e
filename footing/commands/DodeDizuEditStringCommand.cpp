#include "DodeDizuEditStringCommand.h"

#include "DodeDizuSoilStrataData.h"
#include "FootEditCommandTarget.h"

void DodeDizuEditStringCommand::Apply(IVeskJobModel* model, const QString& value) {
  foot_edit_command::ApplyToFootMark(model, p_MarkName, [&](DodeDizuModelClass& foot, DodeDizuMemberClass& m) {
    switch (p_EditType) {
      case uret_FootFootSoil:
        // The soil of that name, none when it was deleted or renamed since.
        // Through the link setter: a footing on another soil is stored and
        // calculated again.
        m.setFootSoil(foot.soilStrataData()->GetFootSoilByName(value));
        break;
      default:
        break;
    }
  });
}

void DodeDizuEditStringCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void DodeDizuEditStringCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
