#pragma once
// A snapshot of a load mark's dead-load or live-load list, taken before and
// after the change; undo and redo put the list back in its order. The mark
// is found again by its name; the load model's current mark becomes the one
// found, none when it is gone.
#include "VeskUndoRedo.h"

class VeskLoadEditObjectCommand : public VeskCommand {
 public:
  VeskLoadEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  VeskUndoRedoEditTypeSet p_EditType;

 private:
  void Take(IVeskJobModel* model, VeskMemoryStream& stream);
  void Apply(IVeskJobModel* model, VeskMemoryStream& stream);
};
