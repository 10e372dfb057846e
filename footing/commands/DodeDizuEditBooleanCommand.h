#pragma once
// One flag of a footing, found again by its mark when the command runs;
// the footing becomes the current one.
#include "VeskUndoRedo.h"

class DodeDizuEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  using VeskEditBooleanCommand::VeskEditBooleanCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, bool value);
};
