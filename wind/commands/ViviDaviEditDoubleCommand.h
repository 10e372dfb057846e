#pragma once
// One real of a wind mark, found again by its mark name when the command runs; the mark becomes
// the current one.
#include "VeskUndoRedo.h"

class ViviDaviEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  using VeskEditDoubleCommand::VeskEditDoubleCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, double value);
};
