#pragma once
// One whole number of a footing, or the design method of its model, found
// again by the footing's mark when the command runs; the footing becomes
// the current one. The two choices take the low byte of the value.
#include "VeskUndoRedo.h"

class DodeDizuEditIntegerCommand : public VeskEditIntegerCommand {
 public:
  using VeskEditIntegerCommand::VeskEditIntegerCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, qint32 value);
};
