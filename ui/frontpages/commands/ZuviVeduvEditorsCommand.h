#pragma once
// The snapshot of a page's item tree taken when an item dialog opens, put
// back on the page it was taken of when the dialog is cancelled. It is
// never redone: only a Cancel runs it.
#include "VeskEditorsCommand.h"

class ZuviVeduvEditorsCommand : public VeskEditorsCommand {
 public:
  // Captures the name of the edited collection's current page in place of
  // the member's mark.
  ZuviVeduvEditorsCommand(VeskObjectClass* model, int editorsType);
  void Reverse(IVeskJobModel* model) override;
  // The current page's root item; nothing without a current page.
  void SetUndoValue(IVeskJobModel* model);
};
