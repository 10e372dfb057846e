#pragma once
// A mark-level command whose undo side is taken before an edit that may not
// be kept, and which goes onto the module window's undo controller only
// when it is:
//  - a dialog that edits the current member in place until OK
//    (uret_VeskMember): OK records the member as it was on opening and as
//    OK leaves it, one Undo; Cancel records nothing (the dialog's own
//    snapshot puts the member back). Without it, an Undo of an older
//    whole-member command would silently put back the member as it was
//    before the dialog;
//  - members a frame editor tries to make (uret_AddMember, uret_AddMembers):
//    recorded only when one was made.
// Use: Begin before the first change (the command takes the current mark
// then), Finish once it is known whether the change stays.
#include <memory>

#include "VeskUndoRedoEditType.h"

class IVeskJobModel;
class VeskCommonEditObjectCommand;

class VeskPendingEditCommand {
 public:
  VeskPendingEditCommand();
  VeskPendingEditCommand(const VeskPendingEditCommand&) = delete;
  VeskPendingEditCommand& operator=(const VeskPendingEditCommand&) = delete;
  // Not finished: dropped.
  ~VeskPendingEditCommand();

  // Makes the command on the job model's current mark and takes its undo
  // side now; a second Begin drops the first.
  void Begin(IVeskJobModel* model, VeskUndoRedoEditTypeSet kind = uret_VeskMember);
  // Kept: takes the redo side and pushes the command on the module window's
  // undo controller (at most `limit` kept). Not kept: dropped. The command
  // pushed, or none; once.
  VeskCommonEditObjectCommand* Finish(bool kept, int limit);
  bool isPending() const { return p_Command != nullptr; }

 private:
  IVeskJobModel* p_Model = nullptr;
  std::unique_ptr<VeskCommonEditObjectCommand> p_Command;
};
