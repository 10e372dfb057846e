#pragma once
// Snapshots of a list of the front model, of a page's drawing data or of a
// whole page added or deleted; pages are found again by name.
#include "VeskUndoRedo.h"

class ZuviVeduvEditObjectCommand : public VeskEditObjectCommand {
 public:
  // Captures the name of the edited collection's current page.
  ZuviVeduvEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);

 private:
  void Save(IVeskJobModel* model, VeskMemoryStream& stream);
  void Restore(IVeskJobModel* model, VeskMemoryStream& stream);
  // A page is appended and read back from the snapshot, then made current.
  void AppendPage(IVeskJobModel* model, VeskMemoryStream& stream);
  void RemovePage(IVeskJobModel* model, const QString& name);

  // The page an addition made, as its snapshot names it: exactly that page
  // is removed again, whichever page is current by then.
  QString p_AddedPageName;
};
