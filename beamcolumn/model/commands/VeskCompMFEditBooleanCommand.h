#pragma once
// The apply flag of one frame load of the current frame member's Multiframe
// model, held by its combination and load numbers (1-based, 0 none).
#include "VeskUndoRedo.h"

class VeskCompMFEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  // Kind uret_FrameLoadApply: takes the numbers of the frame model's
  // current combination and its current load.
  VeskCompMFEditBooleanCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  qint32 p_FrameLoadCombination = 0;
  qint32 p_FrameLoad = 0;

 private:
  void Apply(IVeskJobModel* model, bool value);
};
