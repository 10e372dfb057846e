#pragma once
// One flag of a wind mark, found again by its mark name when the command runs; the mark becomes
// the current one.
#include "VeskUndoRedo.h"

class ViviDaviEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  using VeskEditBooleanCommand::VeskEditBooleanCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, bool value);
};
