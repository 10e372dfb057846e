#pragma once
// One whole value of a wind mark (an enumerated one in its low byte), found again by its mark name when the command runs; the mark becomes
// the current one.
#include "VeskUndoRedo.h"

class ViviDaviEditIntegerCommand : public VeskEditIntegerCommand {
 public:
  using VeskEditIntegerCommand::VeskEditIntegerCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, qint32 value);
};
