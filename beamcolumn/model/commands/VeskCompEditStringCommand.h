#pragma once
// One string property of a beam/column member, found again by its mark when
// the command runs; the member becomes the current one.
#include "VeskUndoRedo.h"

class VeskCompEditStringCommand : public VeskEditStringCommand {
 public:
  using VeskEditStringCommand::VeskEditStringCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, const QString& value);
};
