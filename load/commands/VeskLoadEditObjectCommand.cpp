#include "VeskLoadEditObjectCommand.h"

#include "LoadEditCommandTarget.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"

VeskLoadEditObjectCommand::VeskLoadEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : p_EditType(editType) {
  p_MarkName = load_edit_command::CurrentLoadMark(model);
}

void VeskLoadEditObjectCommand::Take(IVeskJobModel* model, VeskMemoryStream& stream) {
  VeskLoadModelClass* load = load_edit_command::LoadModelOf(model);
  if (!load) return;
  auto* m = dynamic_cast<VeskLoadMemberClass*>(load->currentMember());
  if (!m) return;
  stream.Clear();
  if (p_EditType == uret_LoadMemberDeadLoads) m->SaveItUndoRedoDeadLoads(stream);
  if (p_EditType == uret_LoadMemberLiveLoads) m->SaveItUndoRedoLiveLoads(stream);
}

void VeskLoadEditObjectCommand::SetUndoValue(IVeskJobModel* model) { Take(model, p_UndoStream); }

void VeskLoadEditObjectCommand::SetRedoValue(IVeskJobModel* model) { Take(model, p_RedoStream); }

void VeskLoadEditObjectCommand::Apply(IVeskJobModel* model, VeskMemoryStream& stream) {
  VeskLoadModelClass* load = load_edit_command::LoadModelOf(model);
  if (!load) return;
  VeskLoadMemberClass* m = load_edit_command::LoadMemberByMark(*load, p_MarkName);
  // An empty stream is a snapshot never taken: it would empty the list.
  if (m && stream.size() > 0) {
    stream.Seek(0);
    if (p_EditType == uret_LoadMemberDeadLoads) m->RestoreItUndoRedoDeadLoads(stream);
    if (p_EditType == uret_LoadMemberLiveLoads) m->RestoreItUndoRedoLiveLoads(stream);
  }
  load->setCurrentMember(m);
}

void VeskLoadEditObjectCommand::Execute(IVeskJobModel* model) { Apply(model, p_RedoStream); }

void VeskLoadEditObjectCommand::Reverse(IVeskJobModel* model) { Apply(model, p_UndoStream); }
