/*
 * Takes a snapshot of the connection model's current member into a stream and later reads it back
 * into the member of the same mark. SetUndoValue fills the undo stream before an edit and
 * SetRedoValue may fill the redo stream after it; Reverse and Execute read them back. The member
 * is found again by its mark name at that time, not held by pointer, so a member that is gone is
 * simply not restored.
 */
#include "ZoziRuvururEditorsCommand.h"

#include "ConnectEditCommandTarget.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

ZoziRuvururModelClass* ConnectModelOfJob(VeskObjectClass* jobModel) {
  return connect_edit_command::ConnectModelOf(dynamic_cast<IVeskJobModel*>(jobModel));
}

ZoziRuvururMemberClass* CurrentMemberOf(const ZoziRuvururModelClass& model) {
  return dynamic_cast<ZoziRuvururMemberClass*>(model.currentMember());
}

}  // namespace

ZoziRuvururEditorsCommand::ZoziRuvururEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {
  const ZoziRuvururModelClass* connect = ConnectModelOfJob(jobModel);
  const ZoziRuvururMemberClass* current = connect ? CurrentMemberOf(*connect) : nullptr;
  p_MarkName = current ? current->markName() : QString();
}

void ZoziRuvururEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  // The stream is emptied first, so without a current member, or with another kind,
  // hasConnectSnapshot says no and Reverse restores nothing.
  p_UndoStream = VeskMemoryStream();
  ZoziRuvururModelClass* connect = ConnectModelOfJob(jobModel);
  ZoziRuvururMemberClass* current = connect ? CurrentMemberOf(*connect) : nullptr;
  if (!current) return;
  switch (p_EditorsType) {
    case urest_ConnectMember:
      current->SaveIt(p_UndoStream);
      break;
    case urest_ConnectMemberDataFromComp:
      current->SaveItUndoRedoDataFromComp(p_UndoStream);
      break;
    default:
      break;
  }
}

void ZoziRuvururEditorsCommand::SetRedoValue(VeskObjectClass* jobModel) {
  p_RedoStream = VeskMemoryStream();
  ZoziRuvururModelClass* connect = ConnectModelOfJob(jobModel);
  ZoziRuvururMemberClass* current = connect ? CurrentMemberOf(*connect) : nullptr;
  // Taken for the whole-member kind, and only while the member recorded at the start is still
  // current; otherwise another member's data would be redone under this mark.
  if (current && p_EditorsType == urest_ConnectMember && current->HasMarkName(p_MarkName))
    current->SaveIt(p_RedoStream);
}

namespace {

// The member of the mark read back in place from a whole snapshot.
void RestoreMember(ZoziRuvururMemberClass& member, VeskMemoryStream& stream) {
  // Read back in place: its joints come back on the one current.
  member.RestoreItUndoRedo(stream);
  member.DoAfterRestoreItUndoRedo();
  member.SetToRedraw();
}

}  // namespace

void ZoziRuvururEditorsCommand::Execute(IVeskJobModel* model) {
  VeskEditorsCommand::Execute(model);
  ZoziRuvururModelClass* connect = connect_edit_command::ConnectModelOf(model);
  // Without a redo snapshot it stops here, before the current member is touched.
  if (!connect || p_RedoStream.size() == 0) return;
  auto* member = dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(p_MarkName));
  if (member) RestoreMember(*member, p_RedoStream);
  connect->setCurrentMember(member);
}

void ZoziRuvururEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  ZoziRuvururModelClass* connect = connect_edit_command::ConnectModelOf(model);
  if (!connect) return;
  auto* member =
      p_MarkName.isEmpty() ? nullptr : dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(p_MarkName));
  if (member && hasConnectSnapshot()) {
    switch (p_EditorsType) {
      case urest_ConnectMember:
        RestoreMember(*member, p_UndoStream);
        break;
      case urest_ConnectMemberDataFromComp:
        // This stream holds the list alone, so it needs its own reader.
        member->RestoreItUndoRedoDataFromComp(p_UndoStream);
        member->SetToRedraw();
        break;
      default:
        break;
    }
  }
  // Runs in either case: with the mark gone the model is left without a current member.
  connect->setCurrentMember(member);
}
