/*
 * Undoes and redoes a change to one real of a slab: both directions share Apply and differ only in
 * passing p_Redo or p_Undo, while p_EditType picks the setter.
 */
#include "ZudoVevezoEditDoubleCommand.h"

#include "SlabEditCommandTarget.h"

void ZudoVevezoEditDoubleCommand::Apply(IVeskJobModel* model, double value) {
  slab_edit_command::ApplyToSlabMark(model, p_MarkName, [&](ZudoVevezoMemberClass& m) {
    switch (p_EditType) {
      case uret_DidudiLambdaS:
        m.setLambdaS(value);
        break;
      case uret_DidudiLambdaL:
        m.setLambdaL(value);
        break;
      case uret_DidudiKcs:
        m.setKcs(value);
        break;
      case uret_DidudiDeadLoad:
        m.setDeadLoad(value);
        break;
      case uret_DidudiLiveLoad:
        m.setLiveLoad(value);
        break;
      case uret_DidudiTbm:
        m.setTbm(value);
        break;
      // An edit type not listed here changes no value, but the slab still becomes current.
      default:
        break;
    }
  });
}

void ZudoVevezoEditDoubleCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void ZudoVevezoEditDoubleCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
