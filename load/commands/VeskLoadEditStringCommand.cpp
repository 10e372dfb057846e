#include "VeskLoadEditStringCommand.h"

#include "LoadEditCommandTarget.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"

void VeskLoadEditStringCommand::Apply(IVeskJobModel* model, const QString& value) {
  VeskLoadModelClass* load = load_edit_command::LoadModelOf(model);
  if (!load) return;
  VeskLoadMemberClass* m = load_edit_command::LoadMemberByMark(*load, p_MarkName);
  if (!m) return;
  if (p_EditType == uret_LoadLiveLoadAdd) m->setLiveLoadAdd(value);
  load->setCurrentMember(m);
}

void VeskLoadEditStringCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskLoadEditStringCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
