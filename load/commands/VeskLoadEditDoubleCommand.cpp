#include "VeskLoadEditDoubleCommand.h"

#include "LoadEditCommandTarget.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"

void VeskLoadEditDoubleCommand::Apply(IVeskJobModel* model, double value) {
  VeskLoadModelClass* load = load_edit_command::LoadModelOf(model);
  if (!load) return;
  VeskLoadMemberClass* m = load_edit_command::LoadMemberByMark(*load, p_MarkName);
  if (!m) return;
  if (p_EditType == uret_LoadPich) m->setPitch(value);
  if (p_EditType == uret_LoadLocationType && value >= int(lt_Roof) && value <= int(lt_Special))
    m->setLocationType(LocationTypeSet(int(value)));
  load->setCurrentMember(m);
}

void VeskLoadEditDoubleCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskLoadEditDoubleCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
