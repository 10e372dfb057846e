#pragma once
// One double property of a beam/column member, found again by its mark when
// the command runs; the member becomes the current one.
#include "VeskUndoRedo.h"

class VeskCompEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  using VeskEditDoubleCommand::VeskEditDoubleCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, double value);
};
