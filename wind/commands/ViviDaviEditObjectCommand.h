#pragma once
// A snapshot of one part object of a wind mark (its roof, free roof or
// terrain data) before and after an edit. Running it replaces the whole
// part, so every value it holds comes back at once.
#include "VeskUndoRedo.h"

class VeskObjectClass;
class ViviDaviMemberClass;

class ViviDaviEditObjectCommand : public VeskCommand {
 public:
  // Takes the mark name of the wind model's current mark, empty without one.
  ViviDaviEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  VeskUndoRedoEditTypeSet p_EditType;

  // The part object of the kind on that mark; none for other kinds.
  static VeskObjectClass* PartOf(ViviDaviMemberClass& mark, VeskUndoRedoEditTypeSet kind);

 private:
  void Take(IVeskJobModel* model, VeskMemoryStream& stream);
  void Restore(IVeskJobModel* model, VeskMemoryStream& stream);
};
