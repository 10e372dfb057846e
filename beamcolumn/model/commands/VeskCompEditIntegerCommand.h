#pragma once
// One integer property of a beam/column member, found again by its mark when
// the command runs; the member becomes the current one.
#include "VeskUndoRedo.h"

class VeskCompEditIntegerCommand : public VeskEditIntegerCommand {
 public:
  using VeskEditIntegerCommand::VeskEditIntegerCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, qint32 value);
};
