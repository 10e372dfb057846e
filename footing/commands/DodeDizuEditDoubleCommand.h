#pragma once
// One real of a footing, found again by its mark when the command runs;
// the footing becomes the current one.
#include "VeskUndoRedo.h"

class DodeDizuEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  using VeskEditDoubleCommand::VeskEditDoubleCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, double value);
};
