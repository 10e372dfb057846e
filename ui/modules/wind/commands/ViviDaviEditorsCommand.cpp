#include "ViviDaviEditorsCommand.h"

#include "WindEditCommandTarget.h"

ViviDaviEditorsCommand::ViviDaviEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {
  p_MarkName = wind_edit_command::CurrentWindMark(dynamic_cast<IVeskJobModel*>(jobModel));
}

void ViviDaviEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  p_UndoStream = VeskMemoryStream();
  if (p_EditorsType != urest_WindMember) return;
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(dynamic_cast<IVeskJobModel*>(jobModel));
  if (VeskMemberClass* current = wind ? wind->currentMember() : nullptr) current->SaveIt(p_UndoStream);
}

void ViviDaviEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(model);
  if (!wind) return;
  ViviDaviMemberClass* mark =
      p_MarkName.isEmpty() ? nullptr : wind_edit_command::WindMemberByMark(*wind, p_MarkName);
  if (mark && hasWindSnapshot() && p_EditorsType == urest_WindMember) mark->RestoreItUndoRedo(p_UndoStream);
  wind->setCurrentMember(mark);
}
