#pragma once
// The commands of an editing frame hosted in a dialog. The frame pushes one
// command per edit onto the module window's global undo controller, as it
// does on a screen; the dialog holds those commands apart from the older
// ones from the moment it shows the frame until it closes:
//  - OK keeps them on the global controller in their order, one Undo each;
//  - Cancel takes them off without running them and gives back the redo
//    stack as it was, so neither Undo nor Redo brings a cancelled state
//    back. The member itself comes back through the dialog's own snapshot
//    command (VeskEditorsCommand or VeskCompEditorsCommand).
// Use, with the global controller VeskModuleUndoController():
//   - a VeskHostedFrameCommands member of the dialog;
//   - Begin(global) in InitialiseControls, after pushing the snapshot
//     command and before the frame can edit;
//   - Finish(result() == QDialog::Accepted) in UndoUnconfirmedChanges,
//     after the base's (which undoes the snapshot on Cancel).
// Dialogs nest: each holds its own frame's commands (newest first out).
class TController;

class VeskHostedFrameCommands {
 public:
  VeskHostedFrameCommands() = default;
  VeskHostedFrameCommands(const VeskHostedFrameCommands&) = delete;
  VeskHostedFrameCommands& operator=(const VeskHostedFrameCommands&) = delete;
  // Not finished: the commands are kept, as the member keeps the edits.
  ~VeskHostedFrameCommands();

  // Starts holding what is pushed onto the global controller from now on;
  // a second Begin keeps what the first held and starts again.
  void Begin(TController& global);
  // OK keeps the held commands, anything else takes them off; once.
  void Finish(bool accepted);
  bool isHolding() const { return p_Global != nullptr; }

 private:
  TController* p_Global = nullptr;
};
