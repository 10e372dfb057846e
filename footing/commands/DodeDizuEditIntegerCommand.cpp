#include "DodeDizuEditIntegerCommand.h"

#include "FootEditCommandTarget.h"

namespace {

// A footing's results depend on the model's design method: each is
// calculated again once the method changes.
void SetFootDesignMethod(DodeDizuModelClass& model, DesignMethodTypeSet method) {
  if (model.markDesignMethod() == method) return;
  model.setMarkDesignMethod(method);
  for (const auto& m : model.memberList()) m->SetToCalculate();
  for (const auto& m : model.deletedMemberList()) m->SetToCalculate();
}

}  // namespace

void DodeDizuEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  foot_edit_command::ApplyToFootMark(model, p_MarkName, [&](DodeDizuModelClass& foot, DodeDizuMemberClass& m) {
    switch (p_EditType) {
      case uret_FootMarkDesignMethod:
        SetFootDesignMethod(foot, DesignMethodTypeSet(value & 0xFF));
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
