#pragma once
// The model options of a job as one step: the job model's settings (the
// material code, the stress ratio) and the open module model's own (the
// beam/column limits, the wind region, ...) taken and put back
// together, so that a later undo of an earlier mark edit never touches them.
// Undo and redo keep the material code in force (its libraries are the
// ones loaded); a cancelled dialog puts it back too, as nothing was loaded.
#include "VeskUndoRedo.h"

// The kind of the step, after the last kind the shared list names.
inline constexpr VeskUndoRedoEditTypeSet uret_ModelSettings = VeskUndoRedoEditTypeSet(uret_VeskMembers + 1);

class VeskModelSettingsCommand : public VeskEditObjectCommand {
 public:
  explicit VeskModelSettingsCommand(IVeskJobModel* model);

  // Call before the change and once it is complete.
  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  // The settings as taken first, the marks left as they are (a dialog's
  // Cancel: nothing was calculated under the other settings).
  void PutBack(IVeskJobModel* model);
  // The settings as taken first and as taken last differ.
  bool changed() const;

 private:
  static void Take(IVeskJobModel* model, VeskMemoryStream& job, VeskMemoryStream& module);
  static void Put(IVeskJobModel* model, VeskMemoryStream& job, VeskMemoryStream& module, bool marks);
  VeskMemoryStream p_UndoModule;
  VeskMemoryStream p_RedoModule;
};
