#pragma once
// A switch of a page or of its drawing data, put back on the page it was
// made on, found by name; that page becomes the current one.
#include "VeskUndoRedo.h"

class ZuviVeduvEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  // Captures the name of the edited collection's current page.
  ZuviVeduvEditBooleanCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, bool value);
};
