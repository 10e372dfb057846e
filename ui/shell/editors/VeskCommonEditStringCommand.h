#pragma once
// Mark-level text edits of the module model in use: the mark itself, its
// description and its note. Marks are found by name, so the command stays
// good across snapshots that rebuild the members.
#include "VeskUndoRedo.h"

class VeskCommonEditStringCommand : public VeskEditStringCommand {
 public:
  // Kinds uret_MarkName, uret_Description, uret_Note.
  VeskCommonEditStringCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);

  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, const QString& from, const QString& to);
};
