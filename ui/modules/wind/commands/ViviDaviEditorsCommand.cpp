/*
 * Keeps the whole current wind mark as one stream before a change and, if asked, another after it,
 * and writes either back into the mark found by its name. The name is taken at construction, so
 * undo reaches that mark even when another has become current since.
 */
#include "ViviDaviEditorsCommand.h"

#include "WindEditCommandTarget.h"

ViviDaviEditorsCommand::ViviDaviEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {
  p_MarkName = wind_edit_command::CurrentWindMark(dynamic_cast<IVeskJobModel*>(jobModel));
}

namespace {
void TakeCurrentWindMark(VeskObjectClass* jobModel, int kind, VeskMemoryStream& stream) {
  // Starting from an empty stream keeps a second snapshot from adding to the first, and leaves
  // size 0 when there is nothing to save.
  stream = VeskMemoryStream();
  if (kind != urest_WindMember) return;
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(dynamic_cast<IVeskJobModel*>(jobModel));
  if (VeskMemberClass* current = wind ? wind->currentMember() : nullptr) current->SaveIt(stream);
}

void PutWindMark(IVeskJobModel* model, const QString& markName, int kind, VeskMemoryStream& stream) {
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(model);
  if (!wind) return;
  ViviDaviMemberClass* mark = markName.isEmpty() ? nullptr : wind_edit_command::WindMemberByMark(*wind, markName);
  if (mark && stream.size() > 0 && kind == urest_WindMember) mark->RestoreItUndoRedo(stream);
  // Runs even when no mark was found, which then clears the current one.
  wind->setCurrentMember(mark);
}
}  // namespace

void ViviDaviEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  TakeCurrentWindMark(jobModel, p_EditorsType, p_UndoStream);
}

void ViviDaviEditorsCommand::SetRedoValue(VeskObjectClass* jobModel) {
  TakeCurrentWindMark(jobModel, p_EditorsType, p_RedoStream);
}

void ViviDaviEditorsCommand::Execute(IVeskJobModel* model) {
  VeskEditorsCommand::Execute(model);
  // An empty redo stream skips the call altogether, so the current mark stays selected too.
  if (p_RedoStream.size() > 0) PutWindMark(model, p_MarkName, p_EditorsType, p_RedoStream);
}

void ViviDaviEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  PutWindMark(model, p_MarkName, p_EditorsType, p_UndoStream);
}
