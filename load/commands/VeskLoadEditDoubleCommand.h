#pragma once
// A real of a load mark (its roof pitch, or its location as a number),
// found again by its mark when the command runs; the mark becomes the
// current one. A mark that is gone leaves everything as it is.
#include "VeskUndoRedo.h"

class VeskLoadEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  using VeskEditDoubleCommand::VeskEditDoubleCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, double value);
};
