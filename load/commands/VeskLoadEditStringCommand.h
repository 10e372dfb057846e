#pragma once
// A text of a load mark (its added live load), found again by its mark when
// the command runs; the mark becomes the current one. A mark that is gone
// leaves everything as it is.
#include "VeskUndoRedo.h"

class VeskLoadEditStringCommand : public VeskEditStringCommand {
 public:
  using VeskEditStringCommand::VeskEditStringCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, const QString& value);
};
