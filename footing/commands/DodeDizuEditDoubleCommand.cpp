#include "DodeDizuEditDoubleCommand.h"

#include "FootEditCommandTarget.h"

void DodeDizuEditDoubleCommand::Apply(IVeskJobModel* model, double value) {
  foot_edit_command::ApplyToFootMark(model, p_MarkName, [&](DodeDizuModelClass&, DodeDizuMemberClass& m) {
    switch (p_EditType) {
      case uret_FootFoundingDepth:
        m.setFoundingDepth(value);
        break;
      case uret_FootFootingDepth:
        m.setFootingDepth(value);
        break;
      case uret_FootUpStand:
        m.setUpStand(value);
        break;
      case uret_FootMinBredth:
        m.setMinBredth(value);
        break;
      case uret_FootMinWidth:
        m.setMinWidth(value);
        break;
      case uret_FootDisturbedSoilDepth:
        m.setDisturbedSoilDepth(value);
        break;
      case uret_FootOverBurdenHeight:
        m.setOverBurdenHeight(value);
        break;
      case uret_FootMassOfConcrete:
        m.setMassOfConcrete(value);
        break;
      case uret_FootAddUpliftLoad:
        m.setAddUpliftLoad(value);
        break;
      default:
        break;
    }
  });
}

void DodeDizuEditDoubleCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void DodeDizuEditDoubleCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
