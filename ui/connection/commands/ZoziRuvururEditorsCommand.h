#pragma once
// The snapshot a connection dialog takes before it changes anything: the
// whole current member, or its list of joint steel data taken from
// beam/column members, put back in place when the dialog is cancelled;
// its redo does nothing unless a redo snapshot was taken.
// A dialog takes it in InitialiseControls:
//   auto* c = undoController().DoCommand(std::make_unique<ZoziRuvururEditorsCommand>(jobModel, urest_ConnectMember), limit);
//   c->SetUndoValue(jobModel);
#include "VeskEditorsCommand.h"

class ZoziRuvururEditorsCommand : public VeskEditorsCommand {
 public:
  // Records the mark of the connection model's current member (none
  // without).
  ZoziRuvururEditorsCommand(VeskObjectClass* jobModel, int editorsType);

  // The snapshot of what the kind names, taken now; nothing without a
  // connection model or a current member.
  void SetUndoValue(VeskObjectClass* jobModel);
  // The whole member after an edit that has no value kind of its own (a
  // frame's click): redo puts it back. Dialogs take none; their redo does
  // nothing.
  void SetRedoValue(VeskObjectClass* jobModel);
  // Puts the snapshot back and makes the member of the mark current (none
  // when it is gone).
  void Reverse(IVeskJobModel* model) override;
  void Execute(IVeskJobModel* model) override;
  bool hasConnectSnapshot() const { return p_UndoStream.size() > 0; }
};
