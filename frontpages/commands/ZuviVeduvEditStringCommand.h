#pragma once
// A text of a page (printer, paper, its name) found by name, or the
// computation type or certifier of the front model.
#include "VeskUndoRedo.h"

class ZuviVeduvEditStringCommand : public VeskEditStringCommand {
 public:
  // Captures the name of the edited collection's current page.
  ZuviVeduvEditStringCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  // A renamed page is found under the name the step leaves behind.
  void Apply(IVeskJobModel* model, const QString& value, const QString& renamedFrom);
};
