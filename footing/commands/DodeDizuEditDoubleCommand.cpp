/*
 * Writes one real of a footing through its setter, with the redo value on Execute and the undo
 * value on Reverse. If depth pairs were given, the matching pair goes along, and for the two depth
 * kinds it takes the place of the single value. The pairs have to be set before the command runs.
 */
#include "DodeDizuEditDoubleCommand.h"

#include "FootEditCommandTarget.h"

// Either setter marks both pairs as present, so a caller gives both: with the undo pair alone,
// Execute would write the redo pair's zeros as depths.
void DodeDizuEditDoubleCommand::SetUndoDepths(double founding, double footing) {
  p_HasDepths = true;
  p_UndoDepths = {founding, footing};
}

void DodeDizuEditDoubleCommand::SetRedoDepths(double founding, double footing) {
  p_HasDepths = true;
  p_RedoDepths = {founding, footing};
}

void DodeDizuEditDoubleCommand::Apply(IVeskJobModel* model, double value, const Depths* depths) {
  foot_edit_command::ApplyToFootMark(model, p_MarkName, [&](DodeDizuModelClass&, DodeDizuMemberClass& m) {
    const bool depthKind = p_EditType == uret_FootFoundingDepth || p_EditType == uret_FootFootingDepth;
    // For other kinds, such as the upstand, a pair is ignored and the single value is set.
    if (depths && depthKind) {
      // The founding depth first: it may lower the footing depth, which is
      // then set to its own value at or above it and moves nothing else.
      m.setFoundingDepth(depths->founding);
      m.setFootingDepth(depths->footing);
      return;
    }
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

void DodeDizuEditDoubleCommand::Execute(IVeskJobModel* model) {
  Apply(model, p_Redo, p_HasDepths ? &p_RedoDepths : nullptr);
}

void DodeDizuEditDoubleCommand::Reverse(IVeskJobModel* model) {
  Apply(model, p_Undo, p_HasDepths ? &p_UndoDepths : nullptr);
}
