#pragma once
// One flag of the plan before and after an edit: the outline of the level
// below (uret_BracingShowLevelBelow) or above (uret_BracingShowLevelAbove).
// After either the wall current when the edit began is current again.
#include "VeskUndoRedo.h"

class VeskBracingEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  VeskBracingEditBooleanCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  // The flag of the kind on the plan, false for any other kind.
  static bool FlagOf(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  static void SetFlag(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType, bool value);

 private:
  void Apply(IVeskJobModel* model, bool value);
};
