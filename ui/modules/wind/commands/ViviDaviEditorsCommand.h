#pragma once
// The snapshot a wind dialog takes of the current wind mark before it
// changes anything (its bays, say), put back in place when the dialog is
// cancelled. Its redo does nothing.
//   auto* c = undoController().DoCommand(std::make_unique<ViviDaviEditorsCommand>(jobModel, urest_WindMember), limit);
//   c->SetUndoValue(jobModel);
#include "VeskEditorsCommand.h"

// The whole wind mark. Only this command reads its kind, so the number
// another command's kind shares does not meet it.
inline constexpr int urest_WindMember = 89;

class ViviDaviEditorsCommand : public VeskEditorsCommand {
 public:
  // Records the mark of the wind model's current mark (none without).
  ViviDaviEditorsCommand(VeskObjectClass* jobModel, int editorsType);

  // The current wind mark's snapshot, taken now; nothing without one.
  void SetUndoValue(VeskObjectClass* jobModel);
  // Puts the mark of the name back in place and makes it current; when it
  // is gone nothing is restored and no mark is current.
  void Reverse(IVeskJobModel* model) override;
  // The mark as a dialog's OK kept it: a window's undo step then redoes it.
  // Without it redo does nothing, as a dialog's own snapshot needs.
  void SetRedoValue(VeskObjectClass* jobModel);
  void Execute(IVeskJobModel* model) override;
  // Undo and redo snapshots differ.
  bool changed() const { return p_UndoStream.data() != p_RedoStream.data(); }
  bool hasWindSnapshot() const { return p_UndoStream.size() > 0; }
};
