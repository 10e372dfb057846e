#pragma once
// One text of a footing, found again by its mark when the command runs;
// the footing becomes the current one.
#include "VeskUndoRedo.h"

class DodeDizuEditStringCommand : public VeskEditStringCommand {
 public:
  using VeskEditStringCommand::VeskEditStringCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, const QString& value);
};
