#pragma once
// A binary snapshot of one of a beam/column member's lists (its X or Y
// loads, its variables, its UD-load lists), restored in place on the
// member found again by mark; or the applied loads of the current frame
// member's Multiframe model.
#include "VeskUndoRedo.h"

class VeskCompMemberClass;

class VeskCompEditObjectCommand : public VeskEditObjectCommand {
 public:
  using VeskEditObjectCommand::VeskEditObjectCommand;

  // Call after pushing the command and before the change.
  void SetUndoValue(IVeskJobModel* model);
  // Call once the change is complete.
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  // The spans of the axes whose span text names a dimension variable, and
  // then the restraints, laid out again from the variables' values: what a
  // variable edit does, and its Undo and Redo with it. Only X when the
  // member applies the same span both ways. True when anything was rebuilt.
  static bool RecalculateVariableSpans(VeskCompMemberClass& member);

 private:
  void Take(IVeskJobModel* model, VeskMemoryStream& stream);
  void Restore(IVeskJobModel* model, VeskMemoryStream& stream, bool redo);
};
