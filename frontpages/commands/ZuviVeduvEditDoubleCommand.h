#pragma once
// The certification date of the front model.
#include "VeskUndoRedo.h"

class ZuviVeduvEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  // Captures the name of the edited collection's current page.
  ZuviVeduvEditDoubleCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, double value);
};
