#pragma once
// One boolean property of a beam/column member, found again by its mark when
// the command runs; the member becomes the current one.
#include "VeskUndoRedo.h"

class VeskCompEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  using VeskEditBooleanCommand::VeskEditBooleanCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, bool value);
};
