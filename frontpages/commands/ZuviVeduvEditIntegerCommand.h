#pragma once
// A page margin (mm), put back on the page it was made on, found by name;
// that page becomes the current one.
#include "VeskUndoRedo.h"

class ZuviVeduvEditIntegerCommand : public VeskEditIntegerCommand {
 public:
  // Captures the name of the edited collection's current page.
  ZuviVeduvEditIntegerCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, qint32 value);
};
