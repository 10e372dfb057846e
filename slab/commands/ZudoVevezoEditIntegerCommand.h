#pragma once
// One whole number or choice of a slab, found again by its mark when the
// command runs; the slab becomes the current one. The two choices take the
// low byte of the value.
#include "VeskUndoRedo.h"

class ZudoVevezoEditIntegerCommand : public VeskEditIntegerCommand {
 public:
  using VeskEditIntegerCommand::VeskEditIntegerCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, qint32 value);
};
