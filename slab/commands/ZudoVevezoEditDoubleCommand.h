#pragma once
// One real of a slab, found again by its mark when the command runs; the
// slab becomes the current one.
#include "VeskUndoRedo.h"

class ZudoVevezoEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  using VeskEditDoubleCommand::VeskEditDoubleCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, double value);
};
